#include "commands/comparison.h"

#include "app/chart_computation.h"
#include "app/entry.h"
#include "app/guards.h"
#include "app/program.h"
#include "app/radix.h"
#include "app/report_commands.h"
#include "report/channel.h"

namespace orvel {

namespace {

constexpr int secondChartKind = 4;

enum Mode { direct = 1, converse1 = 2, converse2 = 3 };

int askMode(Program& p) {
    const bool precessed = p.options.sidereal || p.options.precessed;
    const std::string text = std::string(precessed ? "PRECESSION|CORRECTED||" : "UNPRECESSED||") + "TRANSITS|   or|SYNASTRY";
    return p.ui.messageBox(text, "  Direct  |  Converse 1 | Converse 2 | cancel ", 4);
}

// The second chart's instant: as entered, mirrored about the birth (converse 1), or twice as far from
// the birth (converse 2).
double secondChartInstant(int mode, double entered, double radixJD) {
    if (mode == converse1) return 2 * radixJD - entered;
    if (mode == converse2) return 2 * entered - radixJD;
    return entered;
}

}  // namespace

void comparisonCommand(Program& p) {
    restoreRadix(p);
    const int mode = askMode(p);
    if (mode < direct || mode > converse2) return;
    if (!askDate(p) || !askTime(p) || !askLongitude(p) || !askLatitude(p)) {
        reinstateRadixCopies(p);
        return;
    }
    ChartRecord& c = p.chart;
    c.chartJD = secondChartInstant(mode, c.chartJD, p.state.radixJD);
    buildHeaderTexts(p);
    reportHeading(p, "  TRANSITS");
    p.state.chartName = "transits";
    c.chartKind = secondChartKind;
    computeChart(p, 2, p.state.bodyCount);
    finishReport(p.report);
}

}  // namespace orvel
