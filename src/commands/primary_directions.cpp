#include "commands/primary_directions.h"

#include <vector>

#include "app/display_order.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "app/shell.h"
#include "astro/horizon.h"
#include "astro/precession.h"
#include "chart/houses.h"
#include "chart/parans.h"
#include "chart/primary_directions.h"
#include "chart/sky_tables.h"
#include "chart/speculum.h"
#include "io/text.h"
#include "report/channel.h"
#include "report/notation.h"

namespace orvel {

namespace {

constexpr int inZodiaco = 1, inMundo = 2;
constexpr int cancelKey = 5;
constexpr int cuspCount = 12;
constexpr int converseColumn = 41;
constexpr std::size_t directionLabelWidth = 15;
constexpr double halfSecond = 0.5 / 3600;

const ChartRecord& radixChart(const Program& p) { return p.state.radixJD != 0 ? p.radix.chart : p.chart; }

bool computed(const ChartRecord& chart, int point) {
    return chart.positions[static_cast<std::size_t>(point)][col::distance] != 0;
}

Equatorial equatorialOf(const ChartRecord& chart, int point) {
    const auto& row = chart.positions[static_cast<std::size_t>(point)];
    return {row[col::rightAscension], row[col::declination]};
}

const std::string& pointName(const Program& p, int point) { return p.tables.points[static_cast<std::size_t>(point)].name; }

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

// ---- Primaries ---------------------------------------------------------------------------------------

std::vector<DirectedPoint> directedPoints(const Program& p, bool inZodiacoMode) {
    const ChartRecord& chart = p.chart;
    std::vector<DirectedPoint> points;
    for (int n = 1; n <= speculumPointCount(p.state.bodyCount); ++n) {
        if (!computed(chart, n)) continue;
        const Equatorial e = inZodiacoMode
                                 ? equatorialOfEclipticPoint(chart, chart.positions[static_cast<std::size_t>(n)][col::longitude])
                                 : equatorialOf(chart, n);
        points.push_back({pointName(p, n), speculumRow(chart, e.rightAscension, e.declination)});
    }
    return points;
}

std::string directionText(const DirectionEvent& event, double years) {
    return fixedText(event.arc, 6, 2) + " " + padded(event.label, directionLabelWidth) + fixedText(years, 6, 2) + " years";
}

// ---- Speculum ----------------------------------------------------------------------------------------

// A right ascension and declination referred to the radix's date when SIDEREAL or PRECESSED is on.
Equatorial atRadixDate(const Program& p, const Equatorial& e) {
    if (!p.options.sidereal && !p.options.precessed) return e;
    const RadixNutationStep step{p.options.precessed, p.state.radixJD, p.chart.frames.nutationMatrix,
                                 radixChart(p).frames.nutationMatrix};
    return precessEquatorial(p.state.radixJD, p.chart.chartJD, e.rightAscension, e.declination, step);
}

struct SpeculumPoint {
    int point = 0;
    Equatorial place;  // referred to the radix's date under SIDEREAL or PRECESSED
    SpeculumRow row;
};

const std::string& cuspLabel(const Program& p, int n) { return p.tables.houseLabels[static_cast<std::size_t>(n)]; }

Equatorial cuspPlace(const Program& p, int n) {
    return equatorialOfEclipticPoint(p.chart, p.chart.houseCusps[static_cast<std::size_t>(n)]);
}

void printSpeculumRow(Program& p, const Notation& nt, const SpeculumRow& row) {
    ReportChannel& r = p.report;
    printAt(r, 15, angleText(nt, row.meridianDistance, 360, 1));
    if (circumpolar(row)) {
        printAt(r, 28, "--- circunpolar ---");
    } else {
        printAt(r, 27, angleText(nt, row.proportionalDistance, 360, 1));
        printAt(r, 40, angleText(nt, row.horizonArc, 360, 1));
    }
    printAt(r, 52, numberText(row.semiArc, 3, 3));
    printAt(r, 61, "(" + numberText(180 - row.semiArc, 3, 3) + ")");
    printAt(r, 72, row.below ? "N" : "D");
    scrollLine(r);
}

// Ends a screen; false when the user cancelled.
bool screenFinished(Program& p) {
    finishReport(p.report);
    return !p.report.cancelled;
}

// Each screen starts with the screen as the command found it (a scrolling screen leaves it suppressed).
void startScreen(Program& p, bool screenSuppressed) {
    p.report.screenSuppressed = screenSuppressed;
    reportHeading(p, "  SPECULUM");
    beginScrollingReport(p.report);
}

bool meridianScreen(Program& p, const Notation& nt, const std::vector<SpeculumPoint>& points, bool suppressed) {
    ReportChannel& r = p.report;
    startScreen(p, suppressed);
    printAt(r, 15, "Meridian");
    printAt(r, 28, "  OMD");
    printAt(r, 40, "Horizon");
    printAt(r, 58, "SemiArcs");
    scrollLine(r);
    scrollLine(r);
    for (const SpeculumPoint& s : points) {
        printAt(r, 4, pointName(p, s.point).substr(0, 6) + " =");
        printSpeculumRow(p, nt, s.row);
    }
    for (int n = 1; n <= cuspCount; ++n) {
        printAt(r, 6, cuspLabel(p, n).substr(0, 5) + " =");
        const Equatorial e = cuspPlace(p, n);
        printSpeculumRow(p, nt, speculumRow(p.chart, e.rightAscension, e.declination));
    }
    return screenFinished(p);
}

bool poleScreen(Program& p, const Notation& nt, const std::vector<SpeculumPoint>& points, bool suppressed) {
    ReportChannel& r = p.report;
    startScreen(p, suppressed);
    printAt(r, 20, "RightAsc");
    printAt(r, 34, "AscDiff");
    printAt(r, 49, "OA/OD");
    printAt(r, 64, "  Pole");
    scrollLine(r);
    scrollLine(r);
    for (const SpeculumPoint& s : points) {
        printAt(r, 4, pointName(p, s.point) + " =");
        printAt(r, 19, angleText(nt, s.place.rightAscension, 360, 1));
        const PlacidianPole pole = placidianPole(p.chart, s.row, s.place.declination);
        if (pole.ascensionalDifference != 0) {
            printAt(r, 32, angleText(nt, pole.ascensionalDifference, 360, 1));
            printAt(r, 47, angleText(nt, normalize(s.place.rightAscension + pole.ascensionalDifference), 360, 1));
        }
        if (pole.pole != 0) printAt(r, 62, angleText(nt, pole.pole, 360, 1));
        scrollLine(r);
    }
    return screenFinished(p);
}

// An azimuth that the seconds of the notation would round to 360 is shown as 0.
double shownAzimuth(double azimuth) { return azimuth >= 360 - halfSecond ? 0 : azimuth; }

void printHorizontal(Program& p, const Notation& nt, const Equatorial& e) {
    const HorizontalPosition h = horizontalPosition(e.rightAscension, e.declination, localSkyOf(p.chart));
    printAt(p.report, 11, angleText(nt, shownAzimuth(h.azimuth), 360, 1));
    printAt(p.report, 24, angleText(nt, h.altitude, 360, 1));
}

void mundaneScreen(Program& p, const Notation& nt, const std::vector<SpeculumPoint>& points, bool suppressed) {
    ReportChannel& r = p.report;
    const ChartRecord& chart = p.chart;
    const int system = p.state.houseSystem;
    startScreen(p, suppressed);
    printAt(r, 13, "Azimuth");
    printAt(r, 25, "Altitude");
    printAt(r, 40, "Mundo" + trimmed(p.state.houseName.at(static_cast<std::size_t>(system)).substr(0, 4)));
    printAt(r, 53, "MundoLong");
    printAt(r, 67, "Zodiac");
    scrollLine(r);
    scrollLine(r);
    for (const SpeculumPoint& s : points) {
        const auto& row = chart.positions[static_cast<std::size_t>(s.point)];
        printAt(r, 2, pointName(p, s.point).substr(0, 5) + " =");
        printHorizontal(p, nt, s.place);
        const double m = mundanePosition(chart, system, row[col::rightAscension], row[col::declination]);
        const double l =
            mundaneLongitude(chart, system, m, row[col::longitude], row[col::latitude], row[col::rightAscension]);
        printAt(r, 40, zodiacText(nt, m - chart.zodiacOffset, 0).longForm);
        printAt(r, 53, zodiacText(nt, l, 0).longForm);
        printAt(r, 66, zodiacText(nt, row[col::longitude], 0).longForm);
        scrollLine(r);
    }
    for (int n = 1; n <= cuspCount; ++n) {
        printAt(r, 3, cuspLabel(p, n).substr(0, 5) + " =");
        printHorizontal(p, nt, cuspPlace(p, n));
        scrollLine(r);
    }
    finishReport(r);
}

// ---- Parans ------------------------------------------------------------------------------------------

constexpr double orbMinutes[] = {1, 2, 4};
constexpr int defaultOrbButton = 2;
constexpr int paranColumns[] = {1, 41};

ParanPoint paranPoint(const ChartRecord& chart, std::string name, const Equatorial& e) {
    return {std::move(name), e.rightAscension, diurnalArc(chart, e.rightAscension, e.declination).diurnalSemiArc};
}

// A radix point's name in the parans: its first seven characters and "r".
std::string radixPointName(const std::string& name) { return padded(name.substr(0, 7), 8) + "r"; }

std::vector<ParanPoint> paranPoints(const Program& p) {
    const ChartRecord& chart = p.chart;
    std::vector<ParanPoint> points;
    for (int n = 1; n <= p.state.bodyCount; ++n)
        if (computed(chart, n)) points.push_back(paranPoint(chart, pointName(p, n), equatorialOf(chart, n)));
    if (radixState(p) != 2) return points;
    const ChartRecord& radix = p.radix.chart;
    const bool precessed = p.options.sidereal || p.options.precessed;
    for (int n = 1; n <= p.state.bodyCount; ++n) {
        if (!computed(radix, n)) continue;
        Equatorial e = equatorialOf(radix, n);
        if (precessed) e = precessEquatorial(chart.chartJD, p.state.radixJD, e.rightAscension, e.declination);
        points.push_back(paranPoint(chart, radixPointName(pointName(p, n)), e));
    }
    return points;
}

}  // namespace

void primariesCommand(Program& p) {
    const int mode = p.ui.messageBox("  PLANETS WITH OR WITHOUT LATITUDE?", " in zodiaco | in mundo | cancel ", inMundo);
    if (mode != inZodiaco && mode != inMundo) return;
    const int key = p.ui.messageBox("||KEY|TO|CONVERT|ARC|INTO|TIME?",
                                    "1 degree = 1 year|NAIBOD ARC|BIRTH RATE IN R.A.|SOLAR ARC IN R.A.|cancel", 1);
    if (key < 1 || key >= cancelKey) return;
    reportHeading(p, " PRIMARIES");
    const Directions directions = primaryDirections(directedPoints(p, mode == inZodiaco), p.tables.aspects[1].name);
    const ArcKey arcKey{static_cast<DirectionKey>(key), &radixChart(p), p.options.precessed || p.options.sidereal};
    ReportChannel& r = p.report;
    beginScrollingReport(r);
    for (const DirectionLine& line : directionLines(directions)) {
        if (line.direct) printAt(r, 2, directionText(*line.direct, yearsOfArc(arcKey, line.direct->arc)));
        if (line.converse)
            printAt(r, converseColumn, directionText(*line.converse, yearsOfArc(arcKey, line.converse->arc)));
        scrollLine(r);
    }
    finishReport(r);
}

void speculumCommand(Program& p) {
    p.report.degreeSign = ",";
    Notation nt = notationOf(p);
    nt.report = nullptr;
    std::vector<SpeculumPoint> points;
    for (int n : displayOrder(p, p.chart)) {
        const Equatorial place = atRadixDate(p, equatorialOf(p.chart, n));
        points.push_back({n, place, speculumRow(p.chart, place.rightAscension, place.declination)});
    }
    const bool suppressed = p.report.screenSuppressed;
    if (!meridianScreen(p, nt, points, suppressed)) return;
    if (!poleScreen(p, nt, points, suppressed)) return;
    mundaneScreen(p, nt, points, suppressed);
}

void paransCommand(Program& p) {
    reportHeading(p, "  PARANS");
    const int answer = p.ui.messageBox(" |PLEASE CHOOSE THE|TIME ORB ALLOWED|", " 1 minute | 2 minutes | 4 minutes ",
                                       defaultOrbButton);
    const double orb = orbMinutes[answer >= 1 && answer <= 3 ? answer - 1 : defaultOrbButton - 1];
    const std::vector<ParanPoint> points = paranPoints(p);
    Notation nt = notationOf(p);
    nt.report = nullptr;
    ReportChannel& r = p.report;
    beginScrollingReport(r);
    std::size_t column = 0;
    for (const Paran& paran : findParans(points, p.chart.armc, orb)) {
        const std::string text = padded(points[static_cast<std::size_t>(paran.first.point)].name, 9) + " " +
                                 paran.first.letter + "  " +
                                 padded(points[static_cast<std::size_t>(paran.second.point)].name, 9) + " " +
                                 paran.second.letter + " " + degMinText(nt, paran.hours, 24, 0);
        printAt(r, paranColumns[column], text);
        column = 1 - column;
        if (column == 0) scrollLine(r);
    }
    if (column == 1) scrollLine(r);
    finishReport(r);
}

}  // namespace orvel
