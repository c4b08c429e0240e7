#include "chart/returns.h"

#include <cmath>

#include "astro/frames.h"
#include "astro/lunar_theory.h"
#include "chart/transit_search.h"

namespace orvel {

namespace {

constexpr double julianYear = 365.25;

}  // namespace

double returnCorrection(double target, double current) { return reducedAngle(normalize(target) - normalize(current)); }

double siderealSunTarget(double target, int mode, double siderealOffset, double radixSiderealOffset) {
    if (mode != 0) return normalize(target + 360 - siderealOffset);
    return normalize(target + radixSiderealOffset - siderealOffset);
}

double solarReturnStart(double radixJD, int year, int radixYear, int direction) {
    return radixJD + direction * (year - radixYear) * julianYear;
}

double placedDemiReturn(double t, double t0, int direction, double siderealYear) {
    if (direction > 0 && t > t0) return t - siderealYear;
    if (direction < 0 && t < t0) return t + siderealYear;
    return t;
}

std::optional<double> lunarReturnTime(const LunarTables& tables, double target, double T, double nutationLongitude) {
    for (int step = 0; step < maximumReturnSteps; ++step) {
        const double longitude = lunarSeries(T, 1, tables)[lunarCoordinate::longitude];
        const double delta = returnCorrection(target, longitude + nutationLongitude);
        if (!std::isfinite(delta)) return std::nullopt;
        T += delta / lunarCenturyMotion;
        if (std::fabs(delta) <= lunarReturnTolerance) return T;
    }
    return std::nullopt;
}

}  // namespace orvel
