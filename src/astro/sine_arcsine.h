#pragma once
// Fixed points r = s + a asin(c sin r) / b (degrees) found by iteration, several at once: the
// equation of the Placidus house circles, whose ten circles iterate together on a vector unit.
#include <span>
#include <vector>

#include "astro/vector_units.h"

namespace orvel {

// For each k: from r = starts[k], r = starts[k] + factors[k] asinDeg(c sinDeg(r)) / divisor until a
// step changes r by less than `tolerance` or `maximumSteps` steps are made. On the scalar unit the
// steps are those of the C library's functions; a vector unit's sine and arcsine round a little
// differently, which moves a result by a few 1e-15 degrees.
std::vector<double> sineArcsineFixedPoints(std::span<const double> starts, std::span<const double> factors, double c,
                                           double divisor, double tolerance, int maximumSteps,
                                           VectorUnit unit = widestVectorUnit());

}  // namespace orvel
