#include "chart/octoscope.h"

#include <cmath>

#include "chart/houses.h"

namespace orvel {

std::array<double, octoscopeRowCount + 1> octoscopePoints(const ChartRecord& chart) {
    constexpr double offsets[] = {22.5, 67.5, 112.5, 157.5, 45.0, 135.0};  // degrees from the meridian
    constexpr double radiansPerDegree = M_PI / 180.0;
    const double t = houseTangent(chart);
    std::array<double, octoscopeRowCount + 1> points{};
    for (std::size_t k = 0; k < std::size(offsets); ++k) {
        double regiomontanus = offsets[k] * radiansPerDegree;
        // tan P' = cos φ tan P, P' taken in the same half of the circle as P: the equator point of the
        // house circle through the prime vertical's point, not the opposite one.
        double campanus = std::atan2(chart.observer.cosLatitude * std::sin(regiomontanus), std::cos(regiomontanus));
        points[k + 1] = poleCusp(chart, chart.armc, t, regiomontanus);
        points[k + 7] = poleCusp(chart, chart.armc, t, campanus);
    }
    return points;
}

}  // namespace orvel
