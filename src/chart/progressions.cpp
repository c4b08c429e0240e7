#include "chart/progressions.h"

#include <cmath>

namespace orvel {

namespace {

constexpr double secondaryHorizon = 3, tertiaryHorizon = 12;

}  // namespace

double progressedInstant(double radixJD, double target, double keyedPeriod, int mode) {
    return radixJD + directionOf(mode) * (target - radixJD) / keyedPeriod;
}

double progressionHorizon(int mode) { return secondary(mode) ? secondaryHorizon : tertiaryHorizon; }

std::optional<ProgressedAspect> progressedAspect(const AspectTable& aspects, int limit, double arc, double window,
                                                 double relativeMotion, int mode, const ProgressionKey& key) {
    const double separation = arc > 180 ? 360 - arc : arc;
    // Which way the separation grows as the progressed point moves on.
    const double sense = (arc < 180 ? 1.0 : arc > 180 ? -1.0 : 0.0) * directionOf(mode);
    for (int r = 1; r <= limit; ++r) {
        const double angle = aspects[static_cast<std::size_t>(r)].angle / 100.0;
        if (!(angle - window < separation && separation < angle + window)) continue;
        const double time = key(sense * (angle - separation) / relativeMotion);
        if (!std::isfinite(time) || std::fabs(time) >= progressionHorizon(mode)) return std::nullopt;
        return ProgressedAspect{r, time};
    }
    return std::nullopt;
}

}  // namespace orvel
