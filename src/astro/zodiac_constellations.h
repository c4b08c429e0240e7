#pragma once
// The twelve zodiacal constellations along the ecliptic: how many degrees of ecliptic longitude each
// one covers between its IAU boundaries. The sidereal sign band of the chart wheel draws the signs with
// these widths.
#include <array>
#include <vector>

#include "astro/constellations.h"

namespace orvel {

// Widths in degrees of longitude on the mean ecliptic of J2000.0, Aries to Pisces at [1..12] (entry 0
// unused); they add up to 360. The ecliptic also crosses Ophiuchus, between Scorpius and Sagittarius:
// that stretch is counted with Scorpio. Any other constellation the ecliptic grazes is counted with the
// sign before it.
std::array<double, 13> zodiacConstellationWidths(const std::vector<ConstellationBoundary>& table);

}  // namespace orvel
