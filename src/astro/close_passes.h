#pragma once
// Close passes of the long-range bodies. Passing near a giant planet, a centaur's path bends within a
// few weeks, which the 200-day records of long.fle cannot follow. close_passes.txt holds finer records
// over such spans, and the long-range route takes them wherever they cover the date.
//
// The records are heliocentric positions, ecliptic and equinox J2000.0, dynamical time, as in
// long.fle, and are interpolated the same way: Everett's formula over six records.
//
// The file is a text table ("#" starts a comment line). Each pass is one line
//     body, Julian Day (TT) of the first record, step in days, number of records, unit in AU
// followed by that many lines of integers "x, y, z" (the position divided by the unit). A pass of N
// records serves the dates from its record 2 up to (not including) its record N - 3.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "astro/kepler.h"

namespace orvel {

// One span of finer records of one body: record r (counting from 0) lies at Julian Day (TT)
// firstJD + step r.
struct ClosePass {
    int body = 0;
    double firstJD = 0;
    double step = 0;  // days
    double unit = 0;  // AU per stored unit
    std::vector<std::int32_t> records;  // x, y, z of each record

    std::size_t recordCount() const { return records.size() / 3; }
};

// Reads close_passes.txt. A missing, unreadable or malformed file gives no passes at all (the
// long-range route then takes long.fle alone): the finer records only refine long.fle.
std::vector<ClosePass> loadClosePasses(const std::string& path);

// Heliocentric position and velocity of body b at a dynamical-time day number from the first pass of
// that body that serves the date; nothing when none does.
std::optional<StateVector> closePassState(const std::vector<ClosePass>& passes, int b, double dynamicalDay);

}  // namespace orvel
