#include "commands/combined_charts.h"

#include <optional>

#include "app/chart_computation.h"
#include "app/entry.h"
#include "app/guards.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "app/sort_table.h"
#include "chart/combined_charts.h"
#include "report/channel.h"

namespace orvel {

namespace {

constexpr int secondChartKind = 4, derivedChartKind = 0, universalTimeKind = 1;

// The prompt stands on the first line of the report screen while the entry dialogs ask for the
// second chart (in batch it is a line of the output, ahead of the dialogs' prompts).
void showSecondChartPrompt(Program& p, const std::string& prompt) {
    p.ui.clearScreen();
    p.ui.drawText(p.report.charWidth, 0, prompt, screenText, std::nullopt);
}

// The date, time, longitude and latitude of the second chart, entered into the working chart; false
// when one of the dialogs was cancelled.
bool askSecondChart(Program& p, const std::string& prompt) {
    showSecondChartPrompt(p, prompt);
    return askDate(p) && askTime(p) && askLongitude(p) && askLatitude(p);
}

ChartMoment radixMoment(const Program& p) {
    return {p.state.radixJD, p.state.radixLongitude, p.state.radixLatitude};
}

// The second chart's instant in universal time: an apparent-time, sunrise or sunset entry is
// converted at its own place first.
ChartMoment enteredMoment(Program& p) {
    computeChart(p, 0, 0);
    return {p.chart.chartJD, p.chart.observer.longitude, p.chart.observer.latitude};
}

}  // namespace

void davisonCommand(Program& p) {
    if (!askSecondChart(p, "Davison relationship chart. Enter data for the second chart:")) {
        reinstateRadixCopies(p);
        return;
    }
    const ChartMoment davison = davisonMoment(radixMoment(p), enteredMoment(p));
    ChartRecord& c = p.chart;
    c.chartJD = davison.dayNumber;
    c.timeKind = universalTimeKind;
    c.observer.longitude = davison.longitude;
    c.observer.latitude = davison.latitude;
    c.observer.zoneOffset = 0;
    p.state.chartName = "DAVISON";
    buildHeaderTexts(p);
    reportHeading(p, "   DAVISON");
    c.chartKind = secondChartKind;
    computeChart(p, 2, p.state.bodyCount);
    finishReport(p.report);
}

void compositeCommand(Program& p) {
    RadixGuard radix(p);
    if (!askSecondChart(p, "Composite. Enter data for the second chart:")) return;
    reportHeading(p, "   COMPOSITE");
    p.chart.chartKind = derivedChartKind;
    computeChart(p, 2, p.state.bodyCount);
    computeChartHouses(p);
    SortTable table;
    for (int point : pointWalkOf(p)) {
        const double radixLongitude = p.radix.chart.positions[static_cast<std::size_t>(point)][col::longitude];
        addSortEntry(p, table, point, compositeLongitude(longitudeOf(p, point), radixLongitude));
    }
    sortedPairListing(p, table);
    finishReport(p.report);
}

}  // namespace orvel
