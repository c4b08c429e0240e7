#pragma once
// The built-in tables of time and frames, read once at start-up: the yearly ΔT table and the observed
// values after it, the IAU 2000B nutation series and the two fixed B1950.0 rotations.
#include <array>
#include <string>
#include <vector>

#include "astro/angle_series.h"
#include "astro/derived_once.h"
#include "astro/frames.h"

namespace orvel {

inline constexpr int deltaTFirstYear = 1620;
inline constexpr int deltaTTableSize = 400;  // 1620..2019
inline constexpr int nutationTermCount = 77;

// Multipliers of l, l', F, D, Omega, then A, A', A'', B, B', B'' in units of 0.1 microarcsecond.
using NutationTerm = std::array<int, 11>;

struct YearlyDeltaT {
    int year = 0;
    double seconds = 0;
};

struct TimeTables {
    std::array<int, deltaTTableSize + 1> deltaT{};  // element k (1..400): ΔT of the year 1619 + k, 0.01 s
    std::vector<YearlyDeltaT> recentDeltaT;         // the years after the table, consecutive
    std::array<NutationTerm, nutationTermCount> nutation{};
    DerivedOnce<AngleSeries> arrangedNutation;  // arrangedNutationOf, on first use
    Matrix3 equatorialB1950{};  // mean equator and equinox B1950.0 -> J2000.0
    Matrix3 eclipticB1950{};    // mean ecliptic and equinox B1950.0 -> J2000.0
};

// The nutation series for the vector units (angle_series.h): one group over the arguments l, l', F,
// D, Omega, with four coefficient pairs: (A, A'') and (A', 0) of the longitude, (B'', B) and (0, B')
// of the obliquity, the second of each to be multiplied by T.
AngleSeries arrangeNutation(const std::array<NutationTerm, nutationTermCount>& terms);

// The nutation of the tables arranged, made on first use.
const AngleSeries& arrangedNutationOf(const TimeTables& tables);

// Reads deltat.txt, deltat_recent.txt, nutation.txt and b1950.txt. Throws InstallationError on a
// missing, short or malformed file.
TimeTables loadTimeTables(const std::string& installDir);

}  // namespace orvel
