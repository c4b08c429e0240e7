#pragma once
// The "hits" columns of the return tables (progressed solar return, solar quotidian, progressed lunar
// return): the points of a few position sets whose angle targets the progressed sidereal time sweeps
// during a row's day, printed side by side and continued on further lines.
#include <array>
#include <span>
#include <string>

#include "astro/chart_record.h"

namespace orvel {

struct Program;
class ReportPages;

// A set of positions with the texts that follow a hit's sidereal time for the targets on the upper
// meridian, the lower meridian, rising and setting ('m', 'i', 'a', 'd').
struct HitSet {
    const decltype(ChartRecord::positions)& positions;
    int leftOut;  // the body this set has no hits for
    std::array<std::string, 4> labels;
};

// Where the hits stand on a line: the first column, the width of one, the last column one may start in.
struct HitColumns {
    int first = 0;
    int width = 0;
    int last = 0;
};

// Prints the hits of bodies 1..lastBody during the day whose progressed sidereal time starts at theta
// and moves by rate per day in the direction; false when the user cancelled at a page end.
bool printAngleHits(Program& p, ReportPages& pages, const HitColumns& columns, std::span<const HitSet> sets,
                    double theta, double rate, int direction, int lastBody);

}  // namespace orvel
