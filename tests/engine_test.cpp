// The ephemeris engine's routes: the planetary series and its velocities, the Sun, the outer-planet
// table and the switch to the series, the dispatcher, the osculating elements, the mean elements of
// fast mode, the equation of centre and the long-range check.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <string>

#include "astro/calendar.h"
#include "astro/engine.h"
#include "astro/series_frame.h"
#include "chart/time_setup.h"
#include "io/csv.h"
#include "io/table_file.h"
#include "support/fixtures.h"
#include "support/scratch_dir.h"
#include "support/session.h"
#include "support/installed_tables.h"
#include "support/test_data.h"
#include "astro/angles.h"

namespace orvel {
namespace {


using test::tables;

// A chart of day number `chartJD` with its time set-up done.
ChartRecord chartAt(double chartJD, const EngineOptions& options = {}) {
    ChartRecord chart;
    chart.chartJD = chartJD;
    computeTimeQuantities(tables().ephemeris, tables().ayanamsas, options, TimeSetup{}, chart);
    return chart;
}

EngineContext engineWith(const EngineOptions& options) { return {tables().ephemeris, tables().points, options}; }

EngineOptions dynamicalTime() {
    EngineOptions o;
    o.ephemerisTime = true;
    return o;
}

double number(const std::string& field) { return parseNumber(field).value(); }

double angleBetween(const Vec3& a, const Vec3& b) {
    double d = (a[0] * b[0] + a[1] * b[1] + a[2] * b[2]) / (vectorLength(a) * vectorLength(b));
    return std::acos(std::min(1.0, d));
}

// ---- Series ------------------------------------------------------------------------------------------

TEST(PlanetSeriesState, ReproducesTheAuthorsCheckValuesWithVelocities) {
    for (const auto& c : readTableFile(test::fixturePath("vsop87a_check.txt"))) {
        const int b = static_cast<int>(number(c[0]));
        const StateVector s = seriesState(tables().ephemeris.planets, b, (number(c[1]) - 2451545.0) / 365250);
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(s.position[k], number(c[2 + k]), 1e-10) << "body " << b << " JD " << c[1];
            EXPECT_NEAR(s.velocity[k], number(c[5 + k]), 1e-10) << "body " << b << " JD " << c[1];
        }
    }
}

// At tau = 0 a coordinate is the sum of its tau^0 terms, A cos B, and its derivative per millennium the
// sum of -A C sin B over the tau^0 terms plus the sum of A cos B over the tau^1 terms. The terms are
// added in the order of the file, as the scalar unit adds them: in another order the sums differ by
// a few 1e-15 (the vector units are compared with it in vector_series_test).
TEST(PlanetSeriesState, AtJ2000IsTheSumOfTheFirstGroups) {
    const PlanetTables& p = tables().ephemeris.planets;
    for (int b = 2; b <= 10; ++b) {
        const StateVector s = seriesState(p, b, 0, VectorUnit::scalar);
        int term = p.index[b][1][0] - 1;
        for (int c = 1; c <= 3; ++c) {
            double value = 0, derivative = 0;
            const auto& counts = p.index[b][c];
            for (int k = 0; k < counts[1]; ++k, ++term) {
                value += p.terms[term].amplitude * std::cos(p.terms[term].phase);
                derivative -= p.terms[term].amplitude * p.terms[term].frequency * std::sin(p.terms[term].phase);
            }
            for (int k = 0; k < counts[2]; ++k, ++term) derivative += p.terms[term].amplitude * std::cos(p.terms[term].phase);
            for (int n = 3; n <= 6; ++n) term += counts[n];
            EXPECT_NEAR(s.position[c - 1], value, 1e-15) << "body " << b << " coordinate " << c;
            EXPECT_NEAR(s.velocity[c - 1], derivative / 365250, 1e-16)
                << "body " << b << " coordinate " << c;
        }
    }
}

// The theory's description (vsop87.doc) gives its rotation to the FK5 equator as a matrix; the tie
// turned from the engine's J2000.0 ecliptic to the equator must be that matrix.
TEST(PlanetSeries, FrameTieIsThePublishedRotationToFk5) {
    constexpr Matrix3 published{{{1, 0.000000440360, -0.000000190919},
                                 {-0.000000479966, 0.917482137087, -0.397776982902},
                                 {0, 0.397776982902, 0.917482137087}}};
    const double e0 = 84381.406 / 3600 * std::numbers::pi / 180;
    const Matrix3 toEquator{{{1, 0, 0}, {0, std::cos(e0), -std::sin(e0)}, {0, std::sin(e0), std::cos(e0)}}};
    const Matrix3 tie = multiply(toEquator, seriesFrameTie());
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(tie[i][j], published[i][j], 1e-12) << i << " " << j;
    // In longitude a point of the ecliptic moves by about -0.09".
    const Polar p = toPolar(multiply(seriesFrameTie(), Vec3{0, 1, 0}));
    EXPECT_NEAR((p.longitude - 90) * 3600, -0.0908, 0.0005);
}

TEST(PlanetSeries, SunIsExactlyTheNegatedEarth) {
    for (double chartJD : {730456.0, 650000.25, 800000.75}) {
        ChartRecord chart = chartAt(chartJD);
        const StateVector sun = planetSeries(tables().ephemeris, chart, body::sun);
        const StateVector earth =
            inEngineFrame(seriesState(tables().ephemeris.planets, body::sun, chart.tauPowers[1]));
        const Vec3 earthOfDate = multiply(chart.frames.eclipticPrecession, earth.position);
        const Vec3 earthVelocityOfDate = multiply(chart.frames.eclipticPrecession, earth.velocity);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(sun.position[k], -earthOfDate[k]);
            EXPECT_EQ(sun.velocity[k], -earthVelocityOfDate[k]);
        }
    }
}

TEST(PlanetSeries, RotatesTheJ2000StateToTheDate) {
    ChartRecord chart = chartAt(693931.0);  // 1900: the equinox has moved about 1.4 degrees
    const StateVector j2000 = seriesState(tables().ephemeris.planets, body::mars, chart.tauPowers[1]);
    const StateVector ofDate = planetSeries(tables().ephemeris, chart, body::mars);
    const double shift = toPolar(ofDate.position).longitude - toPolar(j2000.position).longitude;
    EXPECT_NEAR(shift, -1.397, 0.005);  // general precession over a century, back in time
    EXPECT_NEAR(vectorLength(ofDate.position), vectorLength(j2000.position), 1e-15);
}

TEST(BarycentreSun, IsTheNegatedBarycentreOfDateInPolarForm) {
    ChartRecord chart = chartAt(730456.0, dynamicalTime());
    barycentreSun(tables().ephemeris, chart);
    const StateVector emb = inEngineFrame(seriesState(tables().ephemeris.planets, 10, 0));
    const Polar expected = toPolar({-emb.position[0], -emb.position[1], -emb.position[2]});
    const auto& row = chart.helioPositions[97];
    EXPECT_NEAR(row[helioCol::longitude], expected.longitude, 1e-12);
    EXPECT_NEAR(row[helioCol::latitude], expected.latitude, 1e-12);
    EXPECT_NEAR(row[helioCol::distance], expected.distance, 1e-15);
    EXPECT_NEAR(row[helioCol::lonSpeed], 1.019, 0.001);  // the Sun's motion in early January
    EXPECT_LT(std::fabs(row[helioCol::distSpeed]), 1e-4);  // near perihelion
}

// ---- Outer-planet table ------------------------------------------------------------------------------

// The record as stored in pluton.fle, read here from the bytes of the file.
Vec3 storedRecord(int b, int record) {
    std::ifstream in(test::sourceDataDir() + "pluton.fle", std::ios::binary);
    const std::streamoff offset = 4 * (52827LL * (b - 6) + 3LL * record);
    in.seekg(offset);
    Vec3 v{};
    for (double& x : v) {
        unsigned char bytes[4];
        in.read(reinterpret_cast<char*>(bytes), 4);
        const std::uint32_t u = bytes[0] | bytes[1] << 8 | bytes[2] << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
        x = static_cast<std::int32_t>(u) * 1e-7;
    }
    return v;
}

TEST(OuterPlanetTable, EqualsTheStoredRecordAtARecordEpoch) {
    for (int b = 6; b <= 10; ++b) {
        for (int record : {2, 9000, 17605}) {
            const auto s = outerPlanetState(tables().ephemeris.outer, b, -332.5 + 160.0 * record);
            ASSERT_TRUE(s.has_value()) << b << " " << record;
            const Vec3 stored = storedRecord(b, record);
            for (int k = 0; k < 3; ++k) EXPECT_EQ(s->position[k], stored[k]) << "body " << b << " record " << record;
        }
    }
}

// Over one 160-day step the velocity turns by a tenth of itself or more; across a record the six-point
// formula leaves jumps below 1e-4 of it.
TEST(OuterPlanetTable, VelocityIsContinuousAcrossARecordBoundary) {
    for (int record : {3, 9000, 14000, 17604}) {
        const double boundary = -332.5 + 160.0 * record;
        for (int b = 6; b <= 10; ++b) {
            const auto before = outerPlanetState(tables().ephemeris.outer, b, boundary - 1e-7);
            const auto after = outerPlanetState(tables().ephemeris.outer, b, boundary + 1e-7);
            ASSERT_TRUE(before && after);
            const double speed = vectorLength(after->velocity);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(before->position[k], after->position[k], 1e-8) << b << " " << record;
                EXPECT_NEAR(before->velocity[k], after->velocity[k], 1e-4 * speed) << b << " " << record;
            }
        }
    }
}

TEST(OuterPlanetTable, VelocityIsTheRateOfThePosition) {
    const double jd = 2451545.0;
    for (int b = 6; b <= 10; ++b) {
        const auto early = outerPlanetState(tables().ephemeris.outer, b, jd - 0.5);
        const auto late = outerPlanetState(tables().ephemeris.outer, b, jd + 0.5);
        const auto now = outerPlanetState(tables().ephemeris.outer, b, jd);
        for (int k = 0; k < 3; ++k) EXPECT_NEAR(late->position[k] - early->position[k], now->velocity[k], 1e-9) << b;
    }
}

TEST(OuterPlanetTable, RefusesWhatWouldReadOutsideTheTable) {
    const OuterPlanetTable& t = tables().ephemeris.outer;
    const double lastStart = -332.5 + 160.0 * 17606;  // n = 17606 would read record 17609
    EXPECT_TRUE(outerPlanetState(t, body::pluto, lastStart - 1e-6).has_value());
    EXPECT_FALSE(outerPlanetState(t, body::pluto, lastStart).has_value());
    EXPECT_FALSE(outerPlanetState(t, body::pluto, 1e7).has_value());
    EXPECT_TRUE(outerPlanetState(t, body::pluto, -0.5).has_value());  // the earliest date the program takes
    EXPECT_FALSE(outerPlanetState(t, body::pluto, -332.5 + 160.0 * 2 - 1e-6).has_value());
    EXPECT_FALSE(outerPlanetState(t, 5, 2451545.0).has_value());
    EXPECT_FALSE(outerPlanetState(t, 11, 2451545.0).has_value());
}

TEST(OuterPlanetTable, LoaderRejectsAShortFile) {
    test::ScratchDir dir;
    dir.writeTruncated("pluton.fle", 1056536);
    EXPECT_THROW(loadOuterPlanetTable(dir.path() + "pluton.fle"), InstallationError);
    EXPECT_THROW(loadOuterPlanetTable(dir.path() + "missing.fle"), InstallationError);
}

TEST(OuterPlanetTable, ADamagedFileEndsTheStartUpWithTheInstallationMessage) {
    const std::string message = "message \"INSTALLATION FILE|   READ ERROR|PROGRAM WILL END\"";
    for (const std::string& content : {std::string(1000, '\0'), std::string(1056544, '\0')}) {
        test::TempDataDir dir;
        dir.write("pluton.fle", content);
        auto s = test::runSession("menu about... \n", dir);
        EXPECT_EQ(s->status, 1);
        EXPECT_NE(s->traceText().find(message), std::string::npos) << s->traceText();
    }
}

// ---- Dispatch -----------------------------------------------------------------------------------------

TEST(Dispatch, JupiterSwitchesFromTheTableToTheSeriesAtTheTableEnd) {
    const EngineContext engine = engineWith(dynamicalTime());
    ChartRecord below = chartAt(outerTableEnd - 0.01, engine.options);
    ChartRecord at = chartAt(outerTableEnd, engine.options);
    ChartRecord copy = below;
    const StateVector fromRoute = *bodyState(engine, below, body::jupiter);
    const StateVector fromTable = *outerPlanetTable(engine.tables, copy, body::jupiter);
    EXPECT_EQ(fromRoute.position, fromTable.position);

    ChartRecord atCopy = at;
    const StateVector fromRouteAt = *bodyState(engine, at, body::jupiter);
    const StateVector fromSeries = planetSeries(engine.tables, atCopy, body::jupiter);
    EXPECT_EQ(fromRouteAt.position, fromSeries.position);

    // At the switch the two routes agree to the accuracy of the table and the series (about 0.5").
    const StateVector seriesBelow = planetSeries(engine.tables, copy, body::jupiter);
    EXPECT_LT(angleBetween(fromTable.position, seriesBelow.position) / radiansPerDegree * 3600, 1.0);
    EXPECT_LT(angleBetween(fromTable.velocity, seriesBelow.velocity) / radiansPerDegree, 0.01);
}

TEST(Dispatch, PlutoAfterTheTableIsSkippedAndCounted) {
    const EngineContext engine = engineWith(dynamicalTime());
    ChartRecord chart = chartAt(outerTableEnd + 100, engine.options);
    computeBodies(engine, chart, body::sun, body::pluto);
    EXPECT_EQ(chart.skippedBodies, 1);
    EXPECT_EQ(chart.positions[body::pluto][col::longitude], 0);
    EXPECT_NE(chart.positions[body::neptune][col::longitude], 0);
}

TEST(Dispatch, GiantPlanetsGoOnWithTheSeriesWhenDeltaTCarriesThemPastTheTable) {
    // In universal time ΔT moves the table's instant beyond its last stencil shortly before the switch.
    const EngineContext engine = engineWith(EngineOptions{});
    ChartRecord chart = chartAt(outerTableEnd - 1e-4, engine.options);
    ASSERT_GT(chart.deltaT, 1e-4);
    EXPECT_TRUE(bodyState(engine, chart, body::saturn).has_value());
    EXPECT_FALSE(bodyState(engine, chart, body::pluto).has_value());
}

TEST(Dispatch, BodiesWithoutARouteAreCountedAndLeftEmpty) {
    const EngineContext engine = engineWith(EngineOptions{});
    ChartRecord chart = chartAt(730456.0);
    computeBodies(engine, chart, body::sun, body::sun);
    computeBodies(engine, chart, 11, 13);
    computeBodies(engine, chart, 1, 1);
    EXPECT_EQ(chart.skippedBodies, 4);
    for (int b : {1, 11, 12, 13}) EXPECT_EQ(chart.positions[b][col::longitude], 0);
}

TEST(Dispatch, SingleBodyEntryComputesTheSunFirst) {
    const EngineContext engine = engineWith(EngineOptions{});
    ChartRecord chart = chartAt(730456.0);
    EXPECT_TRUE(computeOneBody(engine, chart, body::venus));
    EXPECT_NE(chart.positions[body::sun][col::distance], 0);
    EXPECT_NE(chart.positions[body::venus][col::distance], 0);
    EXPECT_FALSE(computeOneBody(engine, chart, 50));
}

// ---- Osculating elements ------------------------------------------------------------------------------

TEST(OsculatingElements, TwoBodyOrbitOfAMinorBodyIsRecovered) {
    const ElementRecord orbit{2.77, 1.3, 0.0785, 2.6, 0.185, 1.4};
    const StateVector s = elementsToState(orbit, gaussianConstant);
    const ElementRecord back = elementsOfState(97, s, gaussianConstant);
    EXPECT_NEAR(back.a, orbit.a, 1e-9);
    EXPECT_NEAR(back.e, orbit.e, 1e-9);
    EXPECT_NEAR(back.inclination, orbit.inclination, 1e-12);
    EXPECT_NEAR(back.node, orbit.node, 1e-12);
    EXPECT_NEAR(back.perihelion, orbit.perihelion, 1e-9);
    EXPECT_NEAR(back.L, orbit.L, 2e-6);  // the Kepler solution of the state is good to 1e-6
}

TEST(OsculatingElements, MoonUsesItsMeanMotionSquared) {
    // A circular orbit of radius 1 and speed n is bound with mu = n^2, whatever k says.
    const double n = 0.23;
    const StateVector s{{1, 0, 0}, {0, n, 0}};
    const ElementRecord el = elementsOfState(body::moon, s, n);
    EXPECT_NEAR(el.a, 1, 1e-12);
    EXPECT_NEAR(el.e, 0, 1e-12);
}

TEST(OsculatingElements, EarthAtJ2000HasItsKnownOrbit) {
    ChartRecord chart = chartAt(730456.0, dynamicalTime());
    planetSeries(tables().ephemeris, chart, body::sun);
    const ElementRecord& el = chart.elementRecords[body::sun];
    // The Earth's monthly motion about the barycentre (12 m/s) moves its osculating a and e by up to
    // 1e-3 from the barycentre's mean orbit.
    EXPECT_NEAR(el.a, 1.0000, 1e-3);
    EXPECT_NEAR(el.e, 0.0167, 1e-3);
    EXPECT_NEAR(el.inclination / radiansPerDegree, 0, 1e-3);
    // Elements of the geocentric Sun: perigee opposite the Earth's perihelion (102.9 degrees).
    EXPECT_NEAR(el.perihelion / radiansPerDegree, 282.9, 3);
}

// ---- Fast mode --------------------------------------------------------------------------------------

TEST(MeanElements, TellingRowsAtJ2000) {
    const ElementRecord earth = meanElements(tables().ephemeris.planets, body::sun, 0);
    EXPECT_DOUBLE_EQ(earth.a, 1.0000010178);
    EXPECT_NEAR(earth.L / radiansPerDegree, 100.46645683, 1e-12);
    EXPECT_NEAR(earth.node / radiansPerDegree, 174.87317577, 1e-12);
    const ElementRecord mercury = meanElements(tables().ephemeris.planets, body::mercury, 1);
    EXPECT_NEAR(mercury.e, 0.2056317526 + 0.0002040653 - 28349e-10 - 1805e-10 + 23e-10 - 2e-10, 1e-15);
}

TEST(FastMode, AgreesWithTheSeriesWithinTwoArcMinutes1600To2400) {
    EngineOptions fast;
    fast.fastMode = true;
    const EngineContext seriesEngine = engineWith(EngineOptions{});
    const EngineContext fastEngine = engineWith(fast);
    const double first = dateToDayNumber(1, 1, 1600, true), last = dateToDayNumber(1, 1, 2400, true);
    std::array<double, 10> worst{};
    for (int k = 0; k < 300; ++k) {
        const double jd = first + (last - first) * (k + 0.37) / 300;
        ChartRecord a = chartAt(jd), b = chartAt(jd);
        computeBodies(seriesEngine, a, body::sun, body::neptune);
        computeBodies(fastEngine, b, body::sun, body::neptune);
        for (int p = body::mercury; p <= body::neptune; ++p) {
            const double d = std::fabs(std::remainder(a.positions[p][col::longitude] - b.positions[p][col::longitude], 360));
            worst[p] = std::max(worst[p], d * 3600);
            EXPECT_LT(std::fabs(a.positions[p][col::latitude] - b.positions[p][col::latitude]) * 3600, 120) << p;
        }
    }
    for (int p = body::mercury; p <= body::neptune; ++p) EXPECT_LT(worst[p], 120) << "body " << p;
}

TEST(FastMode, FillsTheElementRecordOfDate) {
    ChartRecord chart = chartAt(730456.0);
    meanElementState(tables().ephemeris, chart, body::mars);
    EXPECT_NEAR(chart.elementRecords[body::mars].a, 1.5237, 1e-3);
    EXPECT_NEAR(chart.elementRecords[body::mars].e, 0.0934, 1e-4);
}

// ---- Equation of centre -------------------------------------------------------------------------------

// The exact equation of centre from Kepler's equation, degrees.
double exactCentre(double e, double meanAnomaly) {
    const double m = meanAnomaly * radiansPerDegree;
    double E = m;
    for (int k = 0; k < 60; ++k) E -= (E - e * std::sin(E) - m) / (1 - e * std::cos(E));
    const double nu = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(E / 2));
    return std::remainder(nu - m, 2 * std::numbers::pi) / radiansPerDegree;
}

TEST(EquationOfCentre, SeriesFollowsKeplersEquation) {
    EXPECT_EQ(equationOfCentre(0, 123.0, 1), 0);
    for (double e : {0.0167, 0.0934, 0.2056})
        for (double m : {10.0, 90.0, 200.0, 333.0})
            EXPECT_NEAR(equationOfCentre(e, m, 1), exactCentre(e, m), 1.5 * std::pow(e, 6) / radiansPerDegree) << e << " " << m;
}

// The closed form takes the true anomaly: it gives nu - M for true anomaly nu.
TEST(EquationOfCentre, ClosedFormIsExactForTheTrueAnomaly) {
    for (double e : {0.0167, 0.2056, 0.5})
        for (double m : {10.0, 90.0, 200.0, 333.0}) {
            const double c = exactCentre(e, m);
            EXPECT_NEAR(equationOfCentre(e, m + c, 0), c, 1e-9) << e << " " << m;
        }
}

TEST(EquationOfCentre, SunUsesTheEarthsEccentricityOfTheTimeSetUp) {
    ChartRecord chart = chartAt(730456.0, dynamicalTime());
    chart.earthMeanElements.e = 0.02;
    EXPECT_DOUBLE_EQ(equationOfCentre(tables().ephemeris.planets, chart, body::sun, 50, 1),
                     equationOfCentre(0.02, 50, 1));
    EXPECT_DOUBLE_EQ(equationOfCentre(tables().ephemeris.planets, chart, body::mercury, 50, 1),
                     equationOfCentre(0.2056317526, 50, 1));
}

// ---- Long-range check ---------------------------------------------------------------------------------

TEST(LongRangeAvailable, AsksForTheFileOnlyForMinorBodiesOutside1701To2018) {
    const std::string missing = "/nonexistent/long.fle";
    int messages = 0;
    std::string text, buttons;
    const EngineMessage show = [&](const std::string& t, const std::string& b) {
        ++messages;
        text = t;
        buttons = b;
    };
    const double before = 600000, inside0 = 700000, inside1 = 730000, after = 800000;
    EXPECT_TRUE(longRangeAvailable(before, after, 10, missing, show));
    EXPECT_TRUE(longRangeAvailable(inside0, inside1, 11, missing, show));
    EXPECT_TRUE(longRangeAvailable(621283.6, 737283.5, 11, missing, show));
    EXPECT_EQ(messages, 0);
    EXPECT_FALSE(longRangeAvailable(621283.5, inside1, 11, missing, show));
    EXPECT_FALSE(longRangeAvailable(inside0, 737283.6, 11, missing, show));
    EXPECT_EQ(messages, 2);
    EXPECT_EQ(text,
              "for dates before 6 Feb 1701 or after 10 Sep 2018,|the file 'long.fle' must be in the program's "
              "directory.||");
    EXPECT_EQ(buttons, "  OK  ");
    EXPECT_TRUE(longRangeAvailable(before, after, 11, test::sourceDataDir() + "long.fle", show));
    EXPECT_EQ(messages, 2);
}

}  // namespace
}  // namespace orvel
