// The fast paths of the series against the scalar series, term by term in the order of the files:
// the vector units (planets, Moon, nutation, the Placidus iteration), the rotation of the terms along
// fixed steps and the Chebyshev segments of a timeline, each at a thousand instants or more.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "astro/engine.h"
#include "astro/lunar_theory.h"
#include "astro/precession.h"
#include "astro/series_timeline.h"
#include "astro/sine_arcsine.h"
#include "astro/time_scales.h"
#include "support/installed_tables.h"

namespace orvel {
namespace {

using test::tables;

constexpr double positionTolerance = 1e-12;  // AU
constexpr double velocityTolerance = 1e-12;  // AU per day
constexpr double lunarAngleTolerance = 1e-9;  // degrees, and degrees per day for the rates

// Beyond the years 1000 to 3000 the scalar sums round each argument B + C tau at its size, which
// grows with tau: there the two agree to 1.5e-12 AU per millennium of tau.
double positionToleranceAt(double tau) { return std::max(positionTolerance, 1.5e-12 * std::fabs(tau)); }

const PlanetTables& planets() { return tables().ephemeris.planets; }

std::vector<VectorUnit> vectorUnits() {
    std::vector<VectorUnit> units = availableVectorUnits();
    units.erase(std::remove(units.begin(), units.end(), VectorUnit::scalar), units.end());
    return units;
}

// Instants spread over the years 1000 to 3000, and a few over -3000 to 5000 where the series
// serve the giant planets after the outer-planet table.
std::vector<double> instants(int count) {
    std::mt19937_64 random(20240611);
    std::uniform_real_distribution<double> near(-1, 1), far(-5, 3);
    std::vector<double> tau;
    for (int k = 0; k < count; ++k) tau.push_back(k % 10 == 9 ? far(random) : near(random));
    return tau;
}

void expectClose(const StateVector& reference, const StateVector& fast, const std::string& what,
                 double tolerance = positionTolerance) {
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(fast.position[k], reference.position[k], tolerance) << what << " x" << k;
        EXPECT_NEAR(fast.velocity[k], reference.velocity[k], velocityTolerance) << what << " v" << k;
    }
}

TEST(VectorSeries, EveryUnitGivesTheScalarSeries) {
    ASSERT_FALSE(vectorUnits().empty()) << "no vector unit on this processor";
    for (int body = 2; body <= seriesBodyCount; ++body)
        for (double tau : instants(1000)) {
            const StateVector reference = seriesState(planets(), body, tau, VectorUnit::scalar);
            for (VectorUnit unit : vectorUnits())
                expectClose(reference, seriesState(planets(), body, tau, unit),
                            std::string(vectorUnitName(unit)) + " body " + std::to_string(body) +
                                " tau " + std::to_string(tau),
                            positionToleranceAt(tau));
        }
}

// A frequency that occurs twice in one group, and tables whose terms differ from the installed ones.
TEST(VectorSeries, ArrangesRepeatedFrequenciesAndTheTermsOfEachTables) {
    PlanetTables changed = planets();
    const int first = changed.index[3][1][0] - 1;
    changed.terms[first + 1].frequency = changed.terms[first].frequency;
    changed.terms[first + 1].amplitude *= 0.5;
    for (double tau : {-0.3, 0.0, 0.25}) {
        const StateVector reference = seriesState(changed, 3, tau, VectorUnit::scalar);
        for (VectorUnit unit : vectorUnits()) {
            expectClose(reference, seriesState(changed, 3, tau, unit), "changed tables");
            expectClose(seriesState(planets(), 3, tau, VectorUnit::scalar), seriesState(planets(), 3, tau, unit),
                        "installed tables");
        }
    }
}

TEST(VectorSeries, EveryUnitGivesTheScalarMoonAndNutation) {
    const LunarTables& moon = tables().ephemeris.moon;
    for (double tau : instants(1000)) {
        const double T = 10 * tau;
        const MoonMotion reference = moonWithSpeed(T, 3, moon, VectorUnit::scalar);
        const FundamentalArguments arguments = fundamentalArguments(T);
        const Nutation nutation = nutationOfDate(arguments, T, tables().ephemeris.time, VectorUnit::scalar);
        for (VectorUnit unit : vectorUnits()) {
            const std::string what = std::string(vectorUnitName(unit)) + " T " + std::to_string(T);
            const MoonMotion fast = moonWithSpeed(T, 3, moon, unit);
            for (int c : {lunarCoordinate::longitude, lunarCoordinate::latitude}) {
                EXPECT_NEAR(fast.position[c], reference.position[c], lunarAngleTolerance) << what;
                EXPECT_NEAR(fast.rate[c], reference.rate[c], lunarAngleTolerance) << what;
            }
            EXPECT_NEAR(fast.position[lunarCoordinate::distance], reference.position[lunarCoordinate::distance],
                        positionTolerance)
                << what;
            EXPECT_NEAR(fast.rate[lunarCoordinate::distance], reference.rate[lunarCoordinate::distance],
                        velocityTolerance)
                << what;
            EXPECT_EQ(lunarSeries(T, 1, moon, unit)[lunarCoordinate::longitude], fast.position[0]) << what;
            const Nutation n = nutationOfDate(arguments, T, tables().ephemeris.time, unit);
            EXPECT_NEAR(n.longitude, nutation.longitude, 1e-12) << what;
            EXPECT_NEAR(n.obliquity, nutation.obliquity, 1e-12) << what;
        }
    }
}

// The Placidus circles at a thousand sidereal times and latitudes inside the polar circles: the
// vector units' sine and arcsine round differently, which can make an iteration stop one step
// sooner or later, by less than the stopping step of 1e-9 degree.
TEST(VectorSeries, EveryUnitFindsThePlacidusFixedPointsOfTheScalarIteration) {
    constexpr std::array<double, 10> arcs{1, 2, 4, 5, 0.5, 1.5, 2.5, 3.5, 4.5, 5.5};
    constexpr std::array<double, 10> fractions{1, 2, 2, 1, 0.5, 1.5, 2.5, 2.5, 1.5, 0.5};
    std::mt19937_64 random(66);
    std::uniform_real_distribution<double> latitude(-66, 66), siderealTime(0, 360);
    for (int chart = 0; chart < 1000; ++chart) {
        const double k = tanDeg(23.44) * tanDeg(latitude(random)), theta = siderealTime(random);
        std::array<double, 10> starts{};
        for (std::size_t c = 0; c < starts.size(); ++c) starts[c] = theta + 30 * arcs[c];
        const std::vector<double> reference =
            sineArcsineFixedPoints(starts, fractions, k, 3, 1e-9, 200, VectorUnit::scalar);
        for (VectorUnit unit : vectorUnits()) {
            const std::vector<double> fast = sineArcsineFixedPoints(starts, fractions, k, 3, 1e-9, 200, unit);
            for (std::size_t c = 0; c < starts.size(); ++c)
                EXPECT_NEAR(fast[c], reference[c], 1e-9) << vectorUnitName(unit) << " k " << k << " theta " << theta;
        }
    }
}

// Tau of a day number in universal time: the steps of a table in universal time vary with Delta T.
double tauOfDay(double dayNumber) {
    return computeTimeArguments(dayNumber, true, false, tables().ephemeris.time).tauPowers[1];
}

// What a search asks of a timeline: a scan by days, a bisection of every twentieth step, the rate
// over 1/24000 day at every scanned instant, and a stretch of steps of 0.05 day.
TEST(SeriesTimeline, StepsSegmentsAndNearbyInstantsGiveTheScalarSeries) {
    SeriesTimeline::Counts total;
    for (int body : {2, 3, 5, 9}) {
        SeriesTimeline timeline(planets());
        auto check = [&](double dayNumber) {
            const double tau = tauOfDay(dayNumber);
            expectClose(seriesState(planets(), body, tau, VectorUnit::scalar), timeline.state(body, tau),
                        "body " + std::to_string(body) + " day " + std::to_string(dayNumber));
        };
        const double start = 740000.3;
        for (int day = 0; day < 1200; ++day) {
            const double t = start + day;
            check(t);
            check(t + 1.0 / 24000);
            if (day % 20 == 19) {
                double lo = t - 1, h = 1;
                for (int halving = 0; halving < 20; ++halving) {
                    h /= 2;
                    check(lo + h);
                    if (halving % 3 == 0) lo += h;
                }
            }
        }
        for (double t = start + 2000; t < start + 2050; t += 0.05) check(t);
        const SeriesTimeline::Counts counts = timeline.counts();
        total.stepped += counts.stepped;
        total.nearby += counts.nearby;
        total.chebyshev += counts.chebyshev;
    }
    // Each way was taken a thousand times at least (Mars takes its days from segments of 32 days).
    EXPECT_GE(total.stepped, 1000);
    EXPECT_GE(total.nearby, 1000);
    EXPECT_GE(total.chebyshev, 1000);
}

}  // namespace
}  // namespace orvel
