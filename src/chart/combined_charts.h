#pragma once
// Charts combined from two charts: the Davison relationship chart, cast for the mean instant and the
// mean place of the two, and the composite, the midpoints of their longitudes point by point.

namespace orvel {

// An instant and a place: day number of universal time, geographic longitude (degrees, west
// positive) and latitude (degrees, north positive).
struct ChartMoment {
    double dayNumber = 0;
    double longitude = 0;
    double latitude = 0;
};

// The Davison moment: the plain means of the two instants, longitudes and latitudes (10 W with 170 E
// gives 80 E: the mean does not take the shorter way round the globe).
ChartMoment davisonMoment(const ChartMoment& first, const ChartMoment& second);

// The composite longitude of a point: half the sum of its two longitudes, reduced to 0..360 (350 and
// 10 give 180).
double compositeLongitude(double a, double b);

}  // namespace orvel
