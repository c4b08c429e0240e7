#pragma once
// Symbolic time: the key that turns days of ephemeris into time of life, the time the progressed Sun
// of a radix takes to move by an arc (the solar arc), and the events of the solar-arc histories.
//
// One day of ephemeris after (or before) the birth stands for one year of life in secondary
// progressions and for one month in tertiary ones; with the PRECESSED or SIDEREAL option the day is
// lengthened by the ratio of sidereal to solar time.
#include <functional>
#include <string>
#include <vector>

#include "astro/chart_record.h"
#include "chart/aspect_table.h"

namespace orvel {

// A length of time in days, unchanged or multiplied by `sidRatio` when `scaled` (the PRECESSED or
// SIDEREAL option is on). Every conversion between days of ephemeris and time of life goes through it.
struct ProgressionKey {
    bool scaled = false;
    double sidRatio = 1;
    double operator()(double days) const { return scaled ? days * sidRatio : days; }
};

// The years (days of ephemeris through the key) after which the progressed Sun of `radix` has moved by
// `arc` degrees (negative: before the birth). The Sun moves on its Keplerian orbit: the true anomaly
// of the radix Sun (its apparent longitude less the mean longitude plus the mean anomaly) advances by
// the arc, the mean anomaly follows through the equation of centre of the Earth's eccentricity, and
// the mean anomaly's change is timed at `solarRate`. An arc of 0 takes 0 years. Reads the radix's
// Sun row, its Sun's mean longitude and anomaly, the eccentricity and `solarRate`.
double yearsForArc(const ChartRecord& radix, const ProgressionKey& key, double arc);

// ---- Solar-arc histories ---------------------------------------------------------------------------

// A point of the histories: its number, the first four letters of its name (trailing blanks removed)
// and its radix longitude.
struct ArcPoint {
    int point = 0;
    std::string name;
    double longitude = 0;
};

// One event: the years (negative before the birth), its sort key (years x 10000 to the nearest
// integer) and its label ("Sun SQU Mars": the directed point first; a "c" after it marks a converse
// direction, "Sunc SQU Mars").
struct ArcEvent {
    double years = 0;
    long key = 0;
    std::string label;
};

// A printed line: a direct event and the converse event of the same pair and aspect.
struct ArcHistoryLine {
    ArcEvent direct;
    ArcEvent converse;
};

// The time a directed arc takes, in years (yearsForArc of the radix).
using ArcTime = std::function<double(double arc)>;

// The history of the moving points: for each mover, each point of `walk` with a higher number, and
// the aspects 1..limit of the table, the direct direction that perfects the aspect and the converse
// one; the lines sorted by the direct events' keys (stable, negative years first).
std::vector<ArcHistoryLine> solarArcHistory(const std::vector<ArcPoint>& walk, const std::vector<int>& movers,
                                            const AspectTable& aspects, int limit, const ArcTime& yearsOf);

}  // namespace orvel
