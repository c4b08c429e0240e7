// The time a directed solar arc takes against the Swiss Ephemeris: the days after the birth at which
// its apparent Sun has moved on by the arc.
#include <gtest/gtest.h>
#include <swephexp.h>

#include <cmath>
#include <iostream>

#include "chart/solar_arcs.h"
#include "support/moon_chart.h"

namespace orvel {
namespace {

double swissSun(double jdTT) {
    double x[6];
    char error[AS_MAXCH];
    EXPECT_GE(swe_calc(jdTT, SE_SUN, SEFLG_SWIEPH | SEFLG_SPEED, x, error), 0) << error;
    return x[0];
}

// The days after jdTT at which the Sun's apparent longitude has moved by the arc.
double swissDaysForArc(double jdTT, double arc) {
    const double target = swissSun(jdTT) + arc;
    double t = arc / 0.9856;
    for (int i = 0; i < 20; ++i) {
        const double step = std::remainder(target - swissSun(jdTT + t), 360.0) / 0.9856;
        t += step;
        if (std::fabs(step) < 1e-9) break;
    }
    return t;
}

TEST(SolarArcsReference, YearsForArcFollowTheApparentSun) {
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    EngineOptions dynamical;
    dynamical.ephemerisTime = true;
    double worst = 0;
    // Births from 1800 to 2100 at every season; arcs before and after the birth.
    for (int k = 0; k < 40; ++k) {
        const double jd = 2378496.5 + k * 2791.37;
        const ChartRecord radix = test::moonChart(dynamical, jd - julianDayOffset);
        for (double arc : {-60.0, -5.0, 0.5, 12.0, 45.0, 90.0}) {
            const double days = yearsForArc(radix, ProgressionKey{}, arc);
            const double reference = swissDaysForArc(jd, arc);
            worst = std::max(worst, std::fabs(days - reference));
            EXPECT_NEAR(days, reference, 0.012) << "JD " << jd << " arc " << arc;
        }
    }
    std::cout << "worst difference " << worst << " days (years of life)\n";
}

}  // namespace
}  // namespace orvel
