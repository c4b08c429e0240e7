#include "app/report_pages.h"

#include <algorithm>
#include <utility>

#include "app/program.h"
#include "app/report_commands.h"
#include "report/channel.h"

namespace orvel {

namespace {

constexpr int menuAndButtonsHeight = 65;  // the menu bar above the screen and the report buttons below
constexpr int headingRows = 2;

}  // namespace

int pageLength(const Program& p) {
    return std::max(1, (reportWindowHeight(p) - menuAndButtonsHeight) / p.report.lineHeight - headingRows);
}

bool pageBreak(Program& p) {
    endOfScreen(p.report);
    return !p.report.cancelled;
}

ReportPages::ReportPages(Program& p, std::string title, std::function<void()> columnLines)
    : p_(p), title_(std::move(title)), columnLines_(std::move(columnLines)) {}

void ReportPages::start() { startScreen(); }

void ReportPages::startScreen() {
    reportHeading(p_, title_);
    if (columnLines_) columnLines_();
}

bool ReportPages::endLine(int n) {
    for (int i = 0; i < n; ++i) {
        if (p_.report.cancelled) return false;
        newLines(p_.report, 1);
        const bool full = p_.report.screenY / p_.report.lineHeight >= pageLength(p_) + headingRows;
        if (!full || p_.report.outputRedirected) continue;
        finishReport(p_.report);
        if (p_.report.cancelled) return false;
        startScreen();
    }
    return !p_.report.cancelled;
}

bool ReportPages::finish() {
    if (p_.report.cancelled) return false;
    finishReport(p_.report);
    return !p_.report.cancelled;
}

}  // namespace orvel
