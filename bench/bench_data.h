#pragma once
// What the benchmarks share: the installation tables, loaded once; dates stepping through 1800-2200
// so that successive iterations do not repeat one instant; random dates of 1900-2100, the same for
// the program and the Swiss Ephemeris; the Swiss Ephemeris' data directory.
#include <random>
#include <string>
#include <vector>

#include "astro/ephemeris_tables.h"
#include "chart/ayanamsa_table.h"
#include "astro/point_table.h"

namespace orvel::bench {

struct Data {
    EphemerisTables tables = loadEphemerisTables(ORVEL_SOURCE_DATA_DIR);
    PointTable points = loadPointTable(std::string(ORVEL_SOURCE_DATA_DIR) + "points.csv");
    AyanamsaTable ayanamsas = loadAyanamsaTable(std::string(ORVEL_SOURCE_DATA_DIR) + "ayanamsas.txt");
};

inline const Data& data() {
    static const Data loaded;
    return loaded;
}

inline constexpr const char* swissDataDir = "/usr/share/libswe/ephe";
inline constexpr double firstJD1800 = 2378496.5;
inline constexpr double firstJD1900 = 2415020.5;
inline constexpr double firstJD2100 = 2488069.5;

// The next Julian Day after the one at `offset` days from 1800, wrapping after 400 years.
inline double nextDate(double& offset, double step = 1.2345678) {
    constexpr double span = 146097;  // 400 years
    offset += step;
    if (offset > span) offset -= span;
    return firstJD1800 + offset;
}

// Julian Days (universal time) drawn at random from 1900-2100, always the same ones.
inline const std::vector<double>& randomDates() {
    static const std::vector<double> dates = [] {
        std::mt19937_64 random(19002100);
        std::uniform_real_distribution<double> day(firstJD1900, firstJD2100);
        std::vector<double> d(4096);
        for (double& jd : d) jd = day(random);
        return d;
    }();
    return dates;
}

}  // namespace orvel::bench
