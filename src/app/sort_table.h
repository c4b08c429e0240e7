#pragma once
// The sort table of the derived listings (composite, harmonics, alternative zodiac, microscope, Sort
// All): points with a position text, keyed by the degree within the sign and printed sorted in two
// columns; and the point walk of the working chart that fills it.
#include <string>
#include <vector>

#include "chart/midpoints.h"

namespace orvel {

struct Program;

struct SortEntry {
    int key = 0;    // the degree within the sign in units of 0.0001 degree (listKey)
    int point = 0;
    std::string text;
};

struct SortTable {
    std::vector<SortEntry> entries;
};

// Appends point b at a longitude: its key with the chart's zodiac offset, and its compact position.
SortEntry& addSortEntry(Program& p, SortTable& table, int point, double longitude);

// Sorts the entries by key; entries of equal key keep their order.
void sortByKey(SortTable& table);

// Sorts the table by key (entries of equal key keep their order) and prints it in two columns after
// ending the current line: entry r on the left and entry h + r on the right (h = half the count);
// with an odd count the last entry stands alone in the right column of one more line. Each entry is
// the point's stored name and " = " at column 13 (43 on the right) and its text at column 26 (56), in
// the point's colour.
void sortedPairListing(Program& p, SortTable& table);

// The walk of the working chart: its selected bodies, then the lunar points switched on and the angles.
std::vector<int> pointWalkOf(const Program& p);

// Every point of the working chart's body range and the lunar points and angles, whatever the selection.
std::vector<int> allPointsOf(const Program& p);

// The points of a walk with the working chart's longitudes of the last angle step (radixLongitudes).
std::vector<WalkPoint> savedLongitudes(const Program& p, const std::vector<int>& walk);

// The longitude of a point in the working chart's position table.
double longitudeOf(const Program& p, int point);

}  // namespace orvel
