#include "app/report_commands.h"

#include <fstream>

#include "app/menu.h"
#include "app/menu_index.h"
#include "app/program.h"

namespace orvel {

void reportHeading(Program& p, const std::string& title) {
    reportHeading(p.report, title, p.state.chartName, p.options.universalTime);
}

Notation notationOf(Program& p) {
    Notation nt;
    nt.degreeSign = p.report.degreeSign;
    nt.signs = &p.tables.signs;
    nt.weekdays = &p.tables.weekdays;
    nt.zodiacOffset = p.chart.zodiacOffset;
    nt.gregorianReform = p.state.gregorianReform;
    nt.report = &p.report;
    return nt;
}

Notation listNotation(Program& p) {
    p.report.degreeSign = "\u00B0";
    Notation nt = notationOf(p);
    nt.report = nullptr;
    return nt;
}

void showListUntilClosed(Program& p, const ListView& view, const std::function<void(int row)>& activate) {
    p.ui.hideProgress();
    p.ui.showList(view, activate);
    finishReport(p.report);
    p.ui.hideList();
}

namespace {
constexpr int normalWindow = 600, smallScreenWindow = 576, tallWindowMargin = 50;
}  // namespace

int reportWindowHeight(const Program& p) {
    const int screen = p.ui.screenHeight();
    if (screen <= normalWindow) return smallScreenWindow;
    return p.state.tallWindow ? screen - tallWindowMargin : normalWindow;
}

void chooseOutputFile(Program& p) {
    ReportChannel& r = p.report;
    if (!r.outputRedirected) {
        auto name = p.ui.chooseSaveFile("*.txt", "orveldat.txt");
        if (!name || name->empty()) return;
        int answer = p.ui.messageBox("ORVEL will write to:|" + *name + "|",
                                     "           OK           |           Cancel           ", 1);
        if (answer != 1) return;
        std::ofstream probe(*name, std::ios::app | std::ios::binary);
        if (!probe) {
            p.ui.messageBox("The report file cannot be written:|" + *name, "OK", 1);
            return;
        }
        r.outputFileName = *name;
        r.outputToPrinter = false;
        r.outputRedirected = true;
        setMenuItem(p, menu::printerOutput, MenuItemState::Normal);
        setMenuItem(p, menu::fileOutput, MenuItemState::Checked);
    } else {
        r.outputRedirected = false;
        setMenuItem(p, menu::fileOutput, MenuItemState::Normal);
        if (r.reportFile.is_open()) r.reportFile.close();
        r.reportFile.clear();
    }
}

void togglePrinter(Program& p) {
    ReportChannel& r = p.report;
    if (!r.outputToPrinter) {
        if (!p.ui.choosePrinter()) return;
        if (r.reportFile.is_open()) r.reportFile.close();
        r.outputToPrinter = true;
        setMenuItem(p, menu::printerOutput, MenuItemState::Checked);
        setMenuItem(p, menu::fileOutput, MenuItemState::Normal);
    } else {
        r.outputToPrinter = false;
        setMenuItem(p, menu::printerOutput, MenuItemState::Normal);
        p.ui.endPrintJob();
    }
    r.outputRedirected = r.outputToPrinter;
}

void layOutWindow(Program& p, bool tall) {
    p.state.tallWindow = tall && p.ui.screenHeight() > normalWindow;
    p.ui.setWindowHeight(reportWindowHeight(p));
}

void extendScreen(Program& p) { layOutWindow(p, !p.state.tallWindow); }

}  // namespace orvel
