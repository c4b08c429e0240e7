#pragma once
// Midpoints of a chart's longitudes: the point walk that the midpoint and derived listings take, the
// midpoint on the 180-degree dial, the midpoint pictures, the pair table and the midpoint sequence.
// Longitudes are degrees 0..360 of the chart's own frame (the zodiac offset is the notation's).
#include <bitset>
#include <functional>
#include <vector>

#include "astro/chart_record.h"

namespace orvel {

using PointSelection = std::bitset<chartPointCount + 1>;  // bit n is point n

inline constexpr int lastWalkPoint = 102;  // the Midheaven

// What decides the walk: the chart's body range, the lunar points switched on, the selection.
struct PointWalkRule {
    int bodyCount = 10;    // the chart's last body
    bool node = false;     // point 98 is switched on
    bool apogee = false;   // point 99 is switched on
    PointSelection selection;  // the bodies to take
};

// The selected bodies 1..bodyCount in increasing number, then the lunar points and angles 98..102
// (the node and the apogee only when switched on), as the radix listing takes them.
std::vector<int> pointWalk(const PointWalkRule& rule);

// A point of the walk with its longitude.
struct WalkPoint {
    int point = 0;
    double longitude = 0;
};

// Half the sum of two longitudes reduced to 0..360: the midpoint on the 180-degree dial, 0 <= m < 180
// (350 and 10 give 0, 100 and 300 give 20).
double dialMidpoint(double a, double b);

// A row of the pair table for two longitudes taken as A >= B (exchanged when needed), D = A - B: the
// midpoint (A + B) / 2, the sum A + B, the difference D, dexter A + D and sinister B - D, each reduced
// to 0..360.
struct MidpointPair {
    double midpoint = 0, sum = 0, difference = 0, dexter = 0, sinister = 0;
};
MidpointPair midpointPair(double a, double b);

// A midpoint picture: the midpoint of i and j (i == j: the point i itself) within 1 degree of the
// midpoint of k and l on the 180-degree dial; exactly one side is a single point.
struct MidpointPicture {
    int i = 0, j = 0, k = 0, l = 0;   // point numbers
    double leftMidpoint = 0;          // S / 2, S = (longitude i + longitude j) reduced to 0..360
    double rightMidpoint = 0;         // T / 2 likewise
    double orb = 0;                   // degrees, below 1
};

// The pictures of the walk: every pair (i, j) with j at or after i against every pair (k, l) with k
// after i, l at or after k, k and l both other than i and j, where |S - T| < 2 or > 358. `stop` is
// asked once for every first point; true ends the search with the pictures found so far.
std::vector<MidpointPicture> midpointPictures(const std::vector<WalkPoint>& walk,
                                              const std::function<bool()>& stop = {});

// An entry of the midpoint sequence: a point of the walk (second = 0) or the midpoint m of a pair,
// or its opposite m + 180, with key longitude x 10000 to the nearest integer.
struct SequenceEntry {
    long key = 0;
    double longitude = 0;
    int first = 0, second = 0;  // point numbers
};

// Every point of the walk, and for every pair the midpoint and its opposite, sorted by key (entries
// of equal key keep the order of the walk).
std::vector<SequenceEntry> midpointSequence(const std::vector<WalkPoint>& walk);

// How a sorted list is laid out page by page in three columns, column-major: a page holds
// 3 x rowsPerPage entries, row r of a page shows the entries r, r + rows and r + 2 rows of it.
struct ThreeColumnPages {
    int rowsPerPage = 1;
    int pages = 1;  // at least one page, even for no entries
};
ThreeColumnPages threeColumnPages(int entries, int pageLength);

}  // namespace orvel
