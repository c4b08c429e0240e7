// Positions seen from Mars and from Jupiter against the Swiss Ephemeris's planetocentric positions
// (swe_calc_pctr: true positions, no nutation, aberration or deflection: the mean ecliptic of date),
// the Earth, the Sun and Mercury to Pluto at 20 dates in 1800-2200.
#include <swephexp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "astro/calendar.h"
#include "astro/engine.h"
#include "chart/harmonics.h"
#include "chart/time_setup.h"
#include "support/installed_tables.h"

namespace orvel {
namespace {

using test::tables;

class PlanetocentricReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() { swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe")); }
    static void TearDownTestSuite() { swe_close(); }
};

constexpr int swissBody[11] = {0, SE_EARTH, SE_SUN, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN,
                               SE_URANUS, SE_NEPTUNE, SE_PLUTO};

std::vector<double> datesBetween(double first, double last, int count) {
    std::mt19937_64 generator(1984);
    std::uniform_real_distribution<double> jd(first, last);
    std::vector<double> dates(static_cast<std::size_t>(count));
    for (double& d : dates) d = jd(generator);
    return dates;
}

double arcSeconds(double a, double b) { return std::remainder(a - b, 360.0) * 3600; }

// The chart's heliocentric vectors of the Sun (geocentric) to Pluto at a Julian Day of dynamical time.
ChartRecord helioChart(double jdTT) {
    EngineOptions options;
    options.ephemerisTime = true;
    const EngineContext engine{tables().ephemeris, tables().points, options};
    ChartRecord chart;
    chart.chartJD = jdTT - julianDayOffset;
    computeTimeQuantities(tables().ephemeris, tables().ayanamsas, options, TimeSetup{}, chart);
    computeBodies(engine, chart, body::sun, body::pluto);
    return chart;
}

TEST_F(PlanetocentricReference, EarthSunAndPlanetsFromMarsAndJupiterWithinAnArcSecond) {
    constexpr int flags = SEFLG_SWIEPH | SEFLG_TRUEPOS | SEFLG_NONUT | SEFLG_NOABERR | SEFLG_NOGDEFL;
    double worstLongitude = 0, worstLatitude = 0;
    for (double jd : datesBetween(2378496.5, 2524593.5, 20)) {
        const ChartRecord chart = helioChart(jd);
        for (int centre : {body::mars, body::jupiter}) {
            for (int k = earthRow; k <= body::pluto; ++k) {
                if (k == centre) continue;
                const Polar ours = toPolar(planetocentricVector(chart.helioVectors, k, centre));
                double x[6];
                char error[AS_MAXCH];
                ASSERT_GE(swe_calc_pctr(jd, swissBody[k], swissBody[centre], flags, x, error), 0) << error;
                const double dLongitude = std::fabs(arcSeconds(ours.longitude, x[0]));
                const double dLatitude = std::fabs(ours.latitude - x[1]) * 3600;
                worstLongitude = std::max(worstLongitude, dLongitude);
                worstLatitude = std::max(worstLatitude, dLatitude);
                EXPECT_LT(dLongitude, 1.0) << "body " << k << " from " << centre << " JD " << jd;
                EXPECT_LT(dLatitude, 1.0) << "body " << k << " from " << centre << " JD " << jd;
                EXPECT_NEAR(ours.distance, x[2], 2e-5 * x[2]) << "body " << k << " from " << centre << " JD " << jd;
            }
        }
    }
    std::printf("worst difference: longitude %.3f\", latitude %.3f\"\n", worstLongitude, worstLatitude);
}

}  // namespace
}  // namespace orvel
