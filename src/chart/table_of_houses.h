#pragma once
// The table of houses: for one latitude and house system, the cusps X, XI, XII, I, II and III at
// every step of sidereal time from 0h to 24h and one step beyond (a printed table's last rows repeat
// its first). The chart record brings the obliquity and nutation of its date and the latitude.
#include <array>
#include <vector>

#include "astro/chart_record.h"
#include "chart/houses.h"

namespace orvel {

inline constexpr int houseTableCusps = 6;  // X, XI, XII, I, II, III: houseCusps entries 1..6
inline constexpr double houseTableEnd = 361;  // degrees of sidereal time: the last row is at most this

// The step of the chooser's button 1..8, minutes of sidereal time: a quarter of a degree a minute.
double houseTableStep(int minutes);

// The sidereal times of the rows, degrees: 0, s, 2s, ... up to houseTableEnd.
std::vector<double> houseTableSiderealTimes(double step);

struct HouseTableRow {
    double siderealTime = 0;                       // degrees
    std::array<double, houseTableCusps> cusps{};   // longitudes of date, degrees
    // Polar Placidus: the sampled solution found the cusp more than once, or not at all.
    std::array<bool, houseTableCusps> ambiguous{};
    bool inverted = false;                         // the polar chart's houses turned by 180 degrees
};

// The cusps at sidereal time theta: `armc` is set, the angles and cusps computed with the polar case
// marked instead of told. The record keeps the cusps of that row.
HouseTableRow houseTableRow(ChartRecord& chart, HouseRequest request, double theta);

}  // namespace orvel
