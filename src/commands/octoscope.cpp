#include "commands/octoscope.h"

#include "app/menu_index.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "chart/houses.h"
#include "chart/octoscope.h"
#include "io/text.h"
#include "report/channel.h"
#include "report/notation.h"

namespace orvel {

namespace {

const Rgb placeLineText{0, 0, 0};
const Rgb placeLineBackground{0, 200, 200};

const char* const rowLabels[octoscopeRowCount + 1] = {
    "",
    "Regiomontanus octotopos 3",
    "              octotopos 2",
    "              octotopos 1",
    "              octotopos 8",
    "              MC/ASC     ",
    "              MC/DESC    ",
    "     Campanus octotopos 3",
    "              octotopos 2",
    "              octotopos 1",
    "              octotopos 8",
    "              MC/ASC     ",
    "              MC/DESC    ",
};

// An angle with a "+" before a value that is not negative.
std::string signedAngle(const Notation& nt, double x) {
    std::string text = trimmed(angleText(nt, x, 360, 1));
    return x >= 0 ? "+" + text : text;
}

}  // namespace

void octoscopeCommand(Program& p) {
    const ChartRecord& c = p.chart;
    reportHeading(p, " OCTOSCOPE");
    Notation nt = notationOf(p);
    nt.report = nullptr;
    // The Zodiacal house system keeps its points on the signs' beginnings: they are shown as they are.
    double shown = p.state.houseMenuIndex == menu::houseSystemItem(house::zodiacal) ? -c.zodiacOffset : 0.0;

    setTextColour(p.report, placeLineText);
    setTextBackground(p.report, placeLineBackground);
    printAt(p.report, 13, "ARMC=" + trimmed(angleText(nt, c.armc / 15.0, 24, -1)) + "   Lon=" +
                              signedAngle(nt, c.observer.longitude) + "   Lat=" + signedAngle(nt, c.observer.latitude));
    setTextColour(p.report, screenText);
    setTextBackground(p.report, std::nullopt);
    newLines(p.report, 4);

    for (int entry : {cusp::ascendant, cusp::midheaven}) {
        printAt(p.report, 28, p.tables.houseLabels[static_cast<std::size_t>(entry)] + "  = " +
                                  zodiacSecondsText(nt, c.houseCusps[static_cast<std::size_t>(entry)] + shown));
        newLines(p.report, 1);
    }
    newLines(p.report, 1);
    auto points = octoscopePoints(c);
    for (int row = 1; row <= octoscopeRowCount; ++row) {
        printAt(p.report, 14, std::string(rowLabels[row]) + " = " + zodiacSecondsText(nt, points[static_cast<std::size_t>(row)] + shown));
        newLines(p.report, row == 6 ? 2 : 1);
    }
    finishReport(p.report);
}

}  // namespace orvel
