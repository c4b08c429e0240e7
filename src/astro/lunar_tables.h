#pragma once
// The built-in tables of the lunar theory, read once at start-up: the truncated ELP/MPP02 series
// (main problem and perturbations), the periodic terms of the true node and apogee whose time
// derivatives give their speeds, and the periodic terms of the instants of apogee and perigee.
#include <array>
#include <string>
#include <vector>

#include "astro/angle_series.h"
#include "astro/derived_once.h"
#include "astro/planet_tables.h"

namespace orvel {

// The coordinates of the lunar series, in their order.
namespace lunarCoordinate {
inline constexpr int longitude = 0;
inline constexpr int latitude = 1;
inline constexpr int distance = 2;
}  // namespace lunarCoordinate
inline constexpr int lunarCoordinateCount = 3;
inline constexpr int lunarPerturbationPowers = 4;  // T^0..T^3

// coefficient x sin (longitude, latitude; arc seconds) or cos (distance; km) of n_D D + n_F F + n_l l + n_l' l'.
struct LunarMainTerm {
    std::array<int, 4> multipliers{};  // D, F, l, l'
    double coefficient = 0;
};

// sine x sin(b) + cosine x cos(b), b = the multipliers times the argument vector (D, F, l, l', Mercury,
// Venus, Earth-Moon barycentre, Mars, Jupiter, Saturn, Uranus, Neptune, zeta).
struct LunarPerturbationTerm {
    std::array<int, 13> multipliers{};
    double sine = 0;
    double cosine = 0;
};

struct LunarCoordinateSeries {
    std::vector<LunarMainTerm> mainProblem;
    std::array<std::vector<LunarPerturbationTerm>, lunarPerturbationPowers> perturbations;  // by power of T
};

// amplitude x sin(argument(T)), argument = c0 + c1 T + ... + c4 T^4; all in radians (per century^k).
struct ApsisRateTerm {
    double amplitude = 0;
    std::array<double, 5> argument{};
};

// Terms 1..22 of the rate table belong to the true node, 23..80 to the true apogee.
inline constexpr int nodeRateTermCount = 22;
inline constexpr int apsisRateTermCount = 80;

// coefficient x sin(d D + m M + f F) days, with a coefficient for the apogee and one for the perigee.
struct ApsidesTerm {
    int d = 0;
    int m = 0;
    int f = 0;
    double apogee = 0;
    double perigee = 0;
};

inline constexpr int apsidesTermCount = 63;

// The series arranged for the vector units (angle_series.h): for each coordinate one group for the
// main problem and one for the perturbations of each power of T, over the 13 arguments of
// argumentVector; one coefficient pair per term, the sine (longitude, latitude) or the cosine
// (distance) coefficient of the main problem.
inline constexpr std::size_t lunarGroupsPerCoordinate = 1 + lunarPerturbationPowers;

struct LunarTables {
    std::array<LunarCoordinateSeries, lunarCoordinateCount> series;  // longitude, latitude, distance
    std::vector<ApsisRateTerm> apsisRates;                            // 80 terms
    std::vector<ApsidesTerm> apsides;                                 // 63 terms
    DerivedOnce<AngleSeries> arranged;                                // arrangedLunarSeries, on first use
};

AngleSeries arrangeLunarSeries(const std::array<LunarCoordinateSeries, lunarCoordinateCount>& series);

// The series of the tables arranged for the vector units, made on first use.
const AngleSeries& arrangedLunarSeries(const LunarTables& tables);

// Reads lunar_main.txt and lunar_perturbations.txt in the group sizes of the Moon's rows of `index`,
// node_apogee_rates.txt and lunar_apsides.txt. Throws InstallationError on a missing, short or
// malformed file.
LunarTables loadLunarTables(const std::string& installDir, const SeriesIndex& index);

}  // namespace orvel
