#include "commands/midpoints.h"

#include <cmath>

#include "app/chart_computation.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "app/report_pages.h"
#include "app/sort_table.h"
#include "astro/angles.h"
#include "astro/minor_bodies.h"
#include "chart/body_range.h"
#include "chart/midpoints.h"
#include "io/text.h"
#include "report/channel.h"
#include "report/list_views.h"

namespace orvel {

namespace {

constexpr int lastCentaur = 92;
const std::string ansiDegree = "\u00B0";

std::string storedName(const Program& p, int point) { return p.tables.points[static_cast<std::size_t>(point)].name; }
std::string firstLetters(const Program& p, int point, std::size_t n) { return storedName(p, point).substr(0, n); }
std::string pairLabel(const Program& p, int a, int b, const std::string& joint) {
    return firstLetters(p, a, 3) + joint + firstLetters(p, b, 3);
}

Notation plainNotation(Program& p) {
    Notation nt = notationOf(p);
    nt.report = nullptr;
    return nt;
}

std::string longPosition(Program& p, double longitude) { return zodiacText(plainNotation(p), longitude, 0).longForm; }

// ---- Sort All -------------------------------------------------------------------------------------

bool isBody(int point) { return point < userObjectPoint || point >= firstDamocloidPoint; }

// Degrees and minutes of a latitude or declination in six characters, the degree sign between them.
std::string degreesAndMinutes(const Notation& nt, double x) {
    std::string t = fixedText(toDegMin(x, 0), 6, 2);
    return t.replace(t.find('.'), 1, nt.degreeSign);
}

// The row of Sort All after the compact position: motion, latitude, declination, constellation; for
// the bodies the heliocentric distance, period and inclination; for the minor bodies and Pluto the
// perihelion and aphelion distances.
std::string sortAllDetails(Program& p, int point) {
    const Notation nt = plainNotation(p);
    const auto n = static_cast<std::size_t>(point);
    const auto& row = p.chart.positions[n];
    const int motion = p.chart.motionCode[n];
    std::string text = " " + (motion >= 1 && motion <= 4 ? motionMarks[static_cast<std::size_t>(motion)] : "  ");
    text += "  " + degreesAndMinutes(nt, row[col::latitude]);
    text += "   " + degreesAndMinutes(nt, row[col::declination]);
    text += "   " + constellationOf(p.tables.constellations, row[col::rightAscension], row[col::declination],
                                    p.chart.chartJD);
    if (!isBody(point)) return text;
    const ElementRecord& orbit = p.chart.elementRecords[n];
    text += "    " + fixedText(p.chart.helioPositions[n][helioCol::distance], 5, 1);
    text += " " + fixedText(std::pow(orbit.a, 1.5), 4, 0);
    text += " " + fixedText(orbit.inclination * degreesPerRadian, 5, 1);
    if (point > body::neptune) {
        text += "  " + trimmed(fixedText(orbit.a * (1 - orbit.e), 3, 1)) + "->" +
                trimmed(fixedText(orbit.a * (1 + orbit.e), 3, 1));
    }
    return text;
}

void addSortAllEntry(Program& p, SortTable& table, int point, double longitude) {
    SortEntry& entry = addSortEntry(p, table, point, longitude);
    entry.text += sortAllDetails(p, point);
}

// ---- Midpoint Pictures ----------------------------------------------------------------------------

std::string pictureSide(const Program& p, int a, int b) {
    return a == b ? firstLetters(p, a, 7) : pairLabel(p, a, b, "+");
}

std::string pictureLine(Program& p, const MidpointPicture& m) {
    return pictureSide(p, m.i, m.j) + " (" + longPosition(p, m.leftMidpoint) + ")=" + pictureSide(p, m.k, m.l) + " (" +
           longPosition(p, m.rightMidpoint) + ")" + degMinText(plainNotation(p), m.orb, 360, 0);
}

ListRow pictureRow(Program& p, const MidpointPicture& m) {
    auto name = [&](int point) { return trimmed(storedName(p, point)); };
    return {name(m.i),
            m.i == m.j ? std::string() : name(m.j),
            longPosition(p, m.leftMidpoint),
            fixedText(normalize(m.leftMidpoint + p.chart.zodiacOffset), 6, 2),
            name(m.k),
            m.k == m.l ? std::string() : name(m.l),
            longPosition(p, m.rightMidpoint),
            degMinText(plainNotation(p), m.orb, 360, 0)};
}

// ---- Midpoint Pairs -------------------------------------------------------------------------------

constexpr int pairsColumnLine = 16, pairsLabelColumn = 4;
constexpr int pairsColumns[] = {15, 27, 39, 51, 63};

void pairsHeading(Program& p) {
    reportHeading(p, "   PAIRS");
    printAt(p.report, pairsColumnLine, "Midpoint     Sum         Subtr      Dexter     Sinister");
    newLines(p.report, 1);
}

void printPair(Program& p, int a, int b) {
    const MidpointPair m = midpointPair(p.chart.radixLongitudes[static_cast<std::size_t>(a)],
                                        p.chart.radixLongitudes[static_cast<std::size_t>(b)]);
    printAt(p.report, pairsLabelColumn, pairLabel(p, a, b, "/"));
    const double values[] = {m.midpoint, m.sum, m.difference, m.dexter, m.sinister};
    for (std::size_t k = 0; k < std::size(values); ++k) printAt(p.report, pairsColumns[k], longPosition(p, values[k]));
    newLines(p.report, 1);
}

// ---- Midpoint Sequence ----------------------------------------------------------------------------

constexpr int sequenceCellWidth = 25, sequencePositionOffset = 5, sequenceLabelOffset = 15;

std::string sequenceLabel(const Program& p, const SequenceEntry& e) {
    return e.second == 0 ? firstLetters(p, e.first, 3) : pairLabel(p, e.first, e.second, "/");
}

void printSequencePage(Program& p, const std::vector<SequenceEntry>& entries, int page, int rows) {
    const std::size_t first = static_cast<std::size_t>(page) * 3 * static_cast<std::size_t>(rows);
    for (int r = 0; r < rows; ++r) {
        bool printed = false;
        for (int column = 0; column < 3; ++column) {
            const std::size_t k = first + static_cast<std::size_t>(column * rows + r);
            if (k >= entries.size()) continue;
            const int left = column * sequenceCellWidth;
            printAt(p.report, left + sequencePositionOffset, longPosition(p, entries[k].longitude));
            printAt(p.report, left + sequenceLabelOffset, sequenceLabel(p, entries[k]));
            printed = true;
        }
        if (!printed) break;
        newLines(p.report, 1);
    }
}

}  // namespace

void sortAllCommand(Program& p) {
    if (!p.options.centaurs || !pointComputable(lastCentaur, p.chart.chartJD, p.chart.decimalYear)) return;
    SortTable table;
    p.report.degreeSign = ",";
    for (int point : allPointsOf(p))
        addSortAllEntry(p, table, point, p.chart.radixLongitudes[static_cast<std::size_t>(point)]);
    for (int point = firstDamocloidPoint; point <= lastDamocloidPoint; ++point)
        if (computeOneBody(p, point)) addSortAllEntry(p, table, point, longitudeOf(p, point));
    p.report.degreeSign = ansiDegree;
    if (p.report.cancelled) return;

    reportHeading(p, "   SORT ALL");
    sortByKey(table);
    printAt(p.report, 0, std::string(13, ' ') + "Lon       Lat     Dec            Hdis   Yrs    i    range");
    newLines(p.report, 1);
    for (const SortEntry& entry : table.entries) {
        printAt(p.report, 6, storedName(p, entry.point) + "= " + entry.text);
        newLines(p.report, 1);
    }
    finishReport(p.report);
}

void midpointPicturesCommand(Program& p) {
    computeChartHouses(p);
    p.report.degreeSign = ansiDegree;
    reportHeading(p, "  MIDPOINTS");
    const auto pictures = midpointPictures(savedLongitudes(p, pointWalkOf(p)), [&p] { return stopPressed(p.report); });
    ListView view = tabularView(2);
    for (const MidpointPicture& m : pictures) {
        printAt(p.report, 13, pictureLine(p, m));
        newLines(p.report, 1);
        view.rows.push_back(pictureRow(p, m));
    }
    p.ui.showList(view);
    finishReport(p.report);
    p.ui.hideList();
}

void midpointPairsCommand(Program& p) {
    computeChartHouses(p);
    pairsHeading(p);
    const std::vector<int> walk = pointWalkOf(p);
    const int page = pageLength(p);
    int lines = 1;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        for (std::size_t j = i + 1; j < walk.size(); ++j) {
            if (lines >= page && !p.report.outputRedirected) {
                if (!pageBreak(p)) return;
                pairsHeading(p);
                lines = 1;
            }
            printPair(p, walk[i], walk[j]);
            ++lines;
        }
    }
    finishReport(p.report);
}

void midpointSequenceCommand(Program& p) {
    reportHeading(p, "   SEQUENCE");
    const std::vector<SequenceEntry> entries = midpointSequence(savedLongitudes(p, pointWalkOf(p)));
    const ThreeColumnPages layout = threeColumnPages(static_cast<int>(entries.size()), pageLength(p));
    for (int page = 0; page < layout.pages; ++page) {
        if (page > 0) {
            if (p.report.outputRedirected) {
                newLines(p.report, 1);
            } else {
                if (!pageBreak(p)) return;
                reportHeading(p, "   SEQUENCE");
            }
        }
        printSequencePage(p, entries, page, layout.rowsPerPage);
    }
    finishReport(p.report);
}

}  // namespace orvel
