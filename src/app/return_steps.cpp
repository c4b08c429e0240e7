#include "app/return_steps.h"

#include <cmath>

#include "app/chart_computation.h"
#include "app/program.h"
#include "astro/calendar.h"
#include "chart/returns.h"

namespace orvel {

namespace {

constexpr int returnSearchKind = 8;
constexpr double daysPerCentury = 36525;

}  // namespace

double sunReturnStep(Program& p, double t, double target, bool sidereal, int mode) {
    ChartRecord& c = p.chart;
    c.chartJD = t;
    c.chartKind = returnSearchKind;
    computeChart(chartContextOf(p), c, {body::sun, body::sun, false});
    if (sidereal) target = siderealSunTarget(target, mode, c.siderealOffset, p.radix.chart.siderealOffset);
    const auto& sun = c.positions[body::sun];
    return t + returnCorrection(target, sun[col::longitude]) / sun[col::lonSpeed];
}

std::optional<double> solarReturnInstant(Program& p, double t0, double target, bool sidereal, int mode) {
    double t = t0;
    for (int step = 0; step < maximumReturnSteps; ++step) {
        const double next = sunReturnStep(p, t, target, sidereal, mode);
        if (!std::isfinite(next)) return std::nullopt;
        if (std::fabs(next - t) < solarReturnTolerance) return next;
        t = next;
    }
    return std::nullopt;
}

std::optional<double> moonReturnStep(Program& p, double target, double T) {
    ChartRecord& c = p.chart;
    const std::optional<double> found = lunarReturnTime(p.ephemeris.moon, target, T, c.nutationLongitude);
    if (!found) return std::nullopt;
    c.chartJD = *found * daysPerCentury + j2000 - c.deltaT;
    return c.chartJD;
}

}  // namespace orvel
