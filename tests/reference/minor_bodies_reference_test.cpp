// The minor bodies against the Swiss Ephemeris (its JPL-based files): apparent geocentric positions
// of Chiron and Pholus (long.fle) and of the four main asteroids (their element table, 300 dates
// each over its coverage), Chiron over the whole of the reference's range through its pass of Saturn
// (long.fle with close_passes.txt), and an orbit carried twenty years by the integrator.
#include <swephexp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <vector>

#include "astro/calendar.h"
#include "astro/engine.h"
#include "astro/minor_bodies.h"
#include "astro/orbit_integrator.h"
#include "chart/ephemeris_positions.h"
#include "chart/time_setup.h"
#include "support/installed_tables.h"
#include "support/test_data.h"

namespace orvel {
namespace {

using test::tables;

class MinorBodiesReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() { swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe")); }
    static void TearDownTestSuite() { swe_close(); }
};

std::vector<double> datesBetween(double first, double last, int count) {
    std::mt19937_64 generator(1969);
    std::uniform_real_distribution<double> jd(first, last);
    std::vector<double> dates(static_cast<std::size_t>(count));
    for (double& d : dates) d = jd(generator);
    return dates;
}

double arcSeconds(double a, double b) { return std::remainder(a - b, 360.0) * 3600; }

std::array<double, 6> library(double jdTT, int swissNumber, int flags = 0) {
    std::array<double, 6> x{};
    char error[AS_MAXCH];
    EXPECT_GE(swe_calc(jdTT, swissNumber, SEFLG_SWIEPH | SEFLG_SPEED | flags, x.data(), error), 0) << error;
    return x;
}

TEST_F(MinorBodiesReference, ApparentPositionsOfTheTabulatedBodies) {
    MinorBodyFiles files;
    const MinorBodyFiles::Holder open = files.open(test::sourceDataDir());
    const EphemerisData data{tables().ephemeris, tables().points, tables().ayanamsas, &files};
    EphemerisRequest request;
    request.dynamicalTime = true;
    struct Body {
        int point, swissNumber;
        double firstJD, lastJD;
        int dates;
        double limit;  // arc seconds
    };
    // Ceres to Vesta over their whole coverage, 10 June 1700 to the end of 2199. Worst found in
    // longitude / latitude: Ceres 0.11" / 0.09", Pallas 0.24" / 0.13", Juno 0.20" / 0.19", Vesta
    // 0.20" / 0.14"; most of it the library's light deflection and precession model, not the table.
    const double firstJD = mainAsteroidCoverage.first + julianDayOffset, lastJD = mainAsteroidCoverage.last + julianDayOffset;
    const Body bodies[] = {{11, SE_CHIRON, 2378496.5, 2488069.5, 30, 0.5}, {12, SE_PHOLUS, 2378496.5, 2488069.5, 30, 0.5},
                           {93, SE_CERES, firstJD, lastJD, 300, 1},        {94, SE_PALLAS, firstJD, lastJD, 300, 1},
                           {95, SE_JUNO, firstJD, lastJD, 300, 1},         {96, SE_VESTA, firstJD, lastJD, 300, 1}};
    for (const Body& b : bodies) {
        for (double jd : datesBetween(b.firstJD, b.lastJD, b.dates)) {
            const auto ours = ephemerisPositions(data, request, jd, {b.point});
            ASSERT_EQ(ours.size(), 1u) << b.point << " JD " << jd;
            const auto x = library(jd, b.swissNumber);
            EXPECT_LT(std::fabs(arcSeconds(ours[0].longitude, x[0])), b.limit) << b.point << " JD " << jd;
            EXPECT_LT(std::fabs(ours[0].latitude - x[1]) * 3600, b.limit) << b.point << " JD " << jd;
            EXPECT_NEAR(ours[0].distance, x[2], 1e-5 * x[2]) << b.point << " JD " << jd;
        }
    }
}

// Chiron from AD 675, where the reference starts, to 2103: every 2 days through its pass of Saturn at
// 0.17 AU in AD 720, whose bend the 200-day records of long.fle miss by up to 94" (the finer records
// of close_passes.txt serve there), and on 400 dates elsewhere. Worst found, heliocentric / apparent
// geocentric: 0.11" / 0.12" through the pass, 0.21" / 0.20" elsewhere (long.fle near perihelion).
TEST_F(MinorBodiesReference, ChironFollowsTheReferenceThroughItsPassOfSaturn) {
    MinorBodyFiles files;
    const MinorBodyFiles::Holder open = files.open(test::sourceDataDir());
    const EphemerisData data{tables().ephemeris, tables().points, tables().ayanamsas, &files};
    EphemerisRequest request;
    request.dynamicalTime = true;
    std::vector<double> dates = datesBetween(1967601.5, 2489507.5, 400);
    for (double jd = 1983300.5; jd <= 1985100.5; jd += 2) dates.push_back(jd);
    constexpr double limit = 0.5;  // arc seconds
    for (double jd : dates) {
        const auto s = longRangeState(files, 11, jd - julianDayOffset);
        ASSERT_TRUE(s) << "JD " << jd;
        const auto x = library(jd, SE_CHIRON, SEFLG_HELCTR | SEFLG_J2000 | SEFLG_NONUT | SEFLG_XYZ | SEFLG_TRUEPOS |
                                                  SEFLG_NOABERR | SEFLG_NOGDEFL);
        const Vec3 reference{x[0], x[1], x[2]};
        EXPECT_LT(vectorLength(s->position - reference) / vectorLength(reference) / arcsecondsToRadians, limit) << "JD " << jd;
        const auto ours = ephemerisPositions(data, request, jd, {11});
        ASSERT_EQ(ours.size(), 1u) << "JD " << jd;
        const auto apparent = library(jd, SE_CHIRON);
        EXPECT_LT(std::fabs(arcSeconds(ours[0].longitude, apparent[0])), limit) << "JD " << jd;
        EXPECT_LT(std::fabs(ours[0].latitude - apparent[1]) * 3600, limit) << "JD " << jd;
    }
}

// Ceres's osculating state of 1 January 1990 carried to 2000 and 2010 by the integrator. Point masses
// of the Sun and planets reproduce the reference to about 9" after twenty years at best (the
// reference's own model has more); the planets from their mean elements add about 2".
TEST_F(MinorBodiesReference, IntegratedOrbitFollowsCeresForTwentyYears) {
    const double epoch = 2447892.5;
    const auto x = library(epoch, SE_CERES,
                           SEFLG_HELCTR | SEFLG_J2000 | SEFLG_NONUT | SEFLG_XYZ | SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL);
    const StateVector start{{x[0], x[1], x[2]}, {x[3], x[4], x[5]}};
    EngineOptions options;
    options.ephemerisTime = true;
    const EngineContext engine{tables().ephemeris, tables().points, options};
    struct Case {
        double years, limit;
    };
    for (const Case c : {Case{10, 10}, Case{20, 14}}) {
        const double jd = epoch + 365.25 * c.years;
        ChartRecord chart;
        chart.chartJD = jd - julianDayOffset;
        computeTimeQuantities(tables().ephemeris, tables().ayanamsas, options, TimeSetup{}, chart);
        computeBodies(engine, chart, body::sun, body::sun);
        const StateVector end = integrateOrbit(tables().ephemeris.planets, start, epoch - julianDayOffset,
                                               jd - julianDayOffset, 24, [](double day) { return (day - j2000) / 365250; });
        placeUserObject(engine, chart, end);
        const auto reference = library(jd, SE_CERES);
        EXPECT_LT(std::fabs(arcSeconds(chart.positions[userObjectPoint][col::longitude], reference[0])), c.limit) << c.years;
        EXPECT_LT(std::fabs(chart.positions[userObjectPoint][col::latitude] - reference[1]) * 3600, c.limit) << c.years;
        // Without the planets Ceres would be degrees away by then.
        ElementRecord twoBody = elementsOfState(userObjectPoint, start, gaussianConstant);
        twoBody.L += gaussianConstant / std::pow(twoBody.a, 1.5) * (jd - epoch);
        placeUserObject(engine, chart, elementsToState(twoBody, gaussianConstant));
        EXPECT_GT(std::fabs(arcSeconds(chart.positions[userObjectPoint][col::longitude], reference[0])), 600) << c.years;
    }
}

}  // namespace
}  // namespace orvel
