#include "commands/table_of_houses.h"

#include <string>

#include "app/chart_computation.h"
#include "app/entry.h"
#include "app/guards.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "app/report_pages.h"
#include "chart/table_of_houses.h"
#include "io/text.h"
#include "report/channel.h"
#include "report/house_table_rows.h"

namespace orvel {

namespace {

constexpr int timeColumn = 1, firstCellColumn = 12, cellSpacing = 11;
constexpr int stepButtons = 8, defaultStepButton = 4;
constexpr std::size_t houseNameLetters = 8;

ListView houseTableView() {
    return {"houses", {"T.S.", "X", "XI", "XII", "I", "II", "III"}, {}};
}

// The latitude in degrees and minutes and the house system's name.
std::string tableTitle(Program& p) {
    Notation nt = notationOf(p);
    nt.report = nullptr;
    const std::string& name = p.state.houseName.at(static_cast<std::size_t>(p.state.houseSystem));
    return "  " + trimmed(degMinText(nt, p.chart.observer.latitude, 360, 0)) + "  " +
           trimmed(name.substr(0, houseNameLetters));
}

void printRow(Program& p, const ListRow& cells) {
    printAt(p.report, timeColumn, cells[0]);
    for (std::size_t k = 1; k < cells.size(); ++k)
        printAt(p.report, firstCellColumn + cellSpacing * static_cast<int>(k - 1), cells[k]);
}

}  // namespace

void tableOfHousesCommand(Program& p) {
    RadixGuard radixBack(p);
    if (!askDate(p) || !askLatitude(p)) return;
    p.chart.timeKind = 1;
    p.chart.utHours = 0;
    computeChart(p, 0, 0);
    const int minutes = p.ui.messageBox("choose STEP in minutes of sidereal time...|'ESC' = CANCEL", "1|2|3|4|5|6|7|8",
                                        defaultStepButton);
    if (minutes < 1 || minutes > stepButtons) return;

    buildHeaderTexts(p);
    ReportPages pages(p, tableTitle(p), [&p] {
        printAt(p.report, 0, houseTableHeader);
        newLines(p.report, 1);
    });
    pages.start();
    Notation nt = notationOf(p);
    nt.report = nullptr;
    HouseTableRows rows(nt);
    const HouseRequest request = chartContextOf(p, true).houses;
    ListView view = houseTableView();
    p.report.stopRequested = false;
    p.ui.showReportButton(ReportButton::Stop, true);
    for (double theta : houseTableSiderealTimes(houseTableStep(minutes))) {
        const ListRow cells = rows.cells(houseTableRow(p.chart, request, theta));
        printRow(p, cells);
        view.rows.push_back(cells);
        if (!pages.endLine() || stopPressed(p.report)) break;
    }
    p.ui.showReportButton(ReportButton::Stop, false);
    p.ui.showList(view);
    pages.finish();
    p.ui.hideList();
}

}  // namespace orvel
