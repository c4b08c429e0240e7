#include "commands/harmonics.h"

#include <optional>
#include <vector>

#include "app/configuration.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "app/sort_table.h"
#include "astro/moon.h"
#include "chart/harmonics.h"
#include "io/numeric_value.h"
#include "io/text.h"
#include "report/channel.h"

namespace orvel {

namespace {

constexpr int offeredPoints = 102;  // the bodies, the lunar points and the angles
constexpr double harmonicLimit = 1000;
constexpr int navamsaButton = 1, novienButton = 2;

enum class NinthMode { Navamsa, Novien };

// The harmonic typed on the report screen, with the text as typed (blanks trimmed); nothing when the
// user ends the command (0, a text that reads as 0, or no answer).
struct TypedHarmonic {
    double value = 0;
    std::string text;
};

std::optional<TypedHarmonic> askHarmonic(Program& p) {
    for (;;) {
        const std::optional<std::string> typed = p.ui.askReportText("Harmonic 1-999 ==> ('0'=exit) ");
        if (!typed) return std::nullopt;
        const double h = numericValue(*typed);
        if (h == 0) return std::nullopt;
        if (h > 0 && h < harmonicLimit) return TypedHarmonic{h, trimmed(*typed)};
    }
}

NinthMode ninthMode(Program& p) {
    return p.ui.messageBox("", " NAVAMSA | NOVIEN", navamsaButton) == novienButton ? NinthMode::Novien
                                                                                   : NinthMode::Navamsa;
}

// The points chosen in the selection dialog, in increasing number.
std::vector<int> choosePoints(Program& p, const std::string& prompt, int count, int maximum) {
    std::vector<int> points;
    const std::optional<PointSet> chosen = selectionDialog(p, prompt, count, maximum, PointSet{});
    if (!chosen) return points;
    for (int n = 1; n <= count; ++n)
        if (chosen->test(static_cast<std::size_t>(n))) points.push_back(n);
    return points;
}

template <class Mapping>
void listMappedWalk(Program& p, const std::string& title, Mapping map) {
    reportHeading(p, title);
    SortTable table;
    for (int point : pointWalkOf(p)) addSortEntry(p, table, point, map(longitudeOf(p, point)));
    sortedPairListing(p, table);
    finishReport(p.report);
}

// ---- Planetocentric ---------------------------------------------------------------------------------

constexpr int nameColumn = 1, equalsColumn = 11, longitudeColumn = 27, latitudeColumn = 43, distanceColumn = 57;

// Bodies without a route at the chart's date have no heliocentric vector (rows 1 and 2 always have one).
bool hasHelioVector(const Program& p, int body) {
    return body <= 2 || p.chart.helioVectors[static_cast<std::size_t>(body)].position != Vec3{};
}

void printPlanetocentricRow(Program& p, const Notation& nt, int body, int centre) {
    const Polar place = toPolar(planetocentricVector(p.chart.helioVectors, body, centre));
    const std::string name = body == earthRow ? "Earth    " : p.tables.points[static_cast<std::size_t>(body)].name;
    printAt(p.report, nameColumn, name);
    printAt(p.report, equalsColumn, "  =");
    zodiacText(nt, place.longitude, 1, longitudeColumn);
    degMinText(nt, place.latitude, 360, 0, latitudeColumn);
    printAt(p.report, distanceColumn, fixedText(place.distance, 6, 2));
    scrollLine(p.report);
}

}  // namespace

void harmonicsCommand(Program& p) {
    const std::optional<TypedHarmonic> typed = askHarmonic(p);
    if (!typed) return;
    const double h = typed->value;
    const NinthMode mode = h == 9 ? ninthMode(p) : NinthMode::Navamsa;
    p.state.harmonic = h;
    const double offset = p.chart.zodiacOffset;
    listMappedWalk(p, "  RADIX" + typed->text, [&](double longitude) {
        return mode == NinthMode::Novien ? novienLongitude(longitude, h, offset) : harmonicLongitude(longitude, h, offset);
    });
}

void alternativeZodiacCommand(Program& p) {
    const std::vector<int> chosen = choosePoints(p, "the zero point", offeredPoints, 1);
    if (chosen.size() != 1) return;
    const double zeroPoint = longitudeOf(p, chosen.front());
    listMappedWalk(p, "  ALTZODIAC",
                   [zeroPoint](double longitude) { return alternativeZodiacLongitude(longitude, zeroPoint); });
}

void microscopeCommand(Program& p) {
    const std::vector<int> chosen = choosePoints(p, "the harmonic pair", offeredPoints, 2);
    if (chosen.size() != 2) return;
    const double h = microscopeHarmonic(longitudeOf(p, chosen[0]), longitudeOf(p, chosen[1]));
    p.state.harmonic = h;
    listMappedWalk(p, "  MICROSCOPE", [h](double longitude) { return microscopeLongitude(longitude, h); });
}

void planetocentricCommand(Program& p) {
    const std::vector<int> chosen = choosePoints(p, "the center planet", p.state.bodyCount, 1);
    if (chosen.empty() || chosen.front() >= nodePoint) {
        p.ui.messageBox("    OUT OF RANGE", "OK", 1);
        return;
    }
    const int centre = chosen.front();
    p.report.degreeSign = ",";
    reportHeading(p, " PLANETOCENTRIC");
    beginScrollingReport(p.report);
    printAt(p.report, 3, "center: " + upperCased(trimmed(p.tables.points[static_cast<std::size_t>(centre)].name)));
    printAt(p.report, 28, "Longitude");
    printAt(p.report, 44, "Latitude");
    printAt(p.report, 56, "Distance");
    scrollLine(p.report);
    scrollLine(p.report);
    setBodyRange(p, p.state.bodyCount);
    Notation nt = notationOf(p);
    nt.report = &p.report;
    for (int body = 1; body <= p.state.bodyCount; ++body) {
        // The first row is the Earth's, which is never the centre (the Moon as centre keeps it).
        if (body == centre && body != earthRow) continue;
        if (!hasHelioVector(p, body)) continue;
        printPlanetocentricRow(p, nt, body, centre);
    }
    finishReport(p.report);
}

}  // namespace orvel
