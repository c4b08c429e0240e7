#pragma once
// The octoscope: the eight-fold divisions of the Regiomontanus and Campanus kinds, the ecliptic
// longitudes where the house circles at odd multiples of 22.5° and at 45° and 135° from the meridian
// meet the ecliptic.
#include <array>

#include "astro/chart_record.h"

namespace orvel {

inline constexpr int octoscopeRowCount = 12;

// Rows 1..12 (entry 0 unused), longitudes in degrees: Regiomontanus octotopos 3, 2, 1, 8, MC/ASC and
// MC/DESC (equator offsets P = 22.5°, 67.5°, 112.5°, 157.5°, 45° and 135° east of the meridian),
// then the same six for Campanus (the prime vertical divided at P from the zenith: equator offsets P'
// with tan P' = cos φ · tan P in the same half circle as P, φ the latitude). Each is the cusp of a
// Regiomontanus-type house circle at the chart's ARMC and latitude.
std::array<double, octoscopeRowCount + 1> octoscopePoints(const ChartRecord& chart);

}  // namespace orvel
