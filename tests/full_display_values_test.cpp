// The quantities the Full Display and the Astronomical Data compute from a chart: phase and visual
// magnitude, the geocentric projections of orbit points, the heliocentric index and flight-path
// angle, and the planetary hour.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/engine.h"
#include "astro/frames.h"
#include "astro/kepler.h"
#include "chart/orbit_points.h"
#include "chart/phase.h"
#include "chart/planetary_hour.h"

namespace orvel {
namespace {

constexpr int chironPoint = 11;

// A chart holding body b at geocentric distance delta and heliocentric distance r, with the Sun at
// distance R; right ascensions and declinations are left at 0.
ChartRecord triangle(int b, double r, double delta, double R) {
    ChartRecord c;
    c.positions[body::sun][col::distance] = R;
    c.positions[static_cast<std::size_t>(b)][col::distance] = delta;
    c.helioPositions[static_cast<std::size_t>(b)][helioCol::distance] = r;
    return c;
}

PointTable constantsOf(int b, std::array<double, 3> constants) {
    PointTable points{};
    points[static_cast<std::size_t>(b)].constants = constants;
    return points;
}

TEST(Phase, RoundingBeyondTheTriangleGivesExactlyFullOrNew) {
    struct Case {
        double r, delta, R;  // |c| a hair above 1
        double phaseAngle, illuminated;
    };
    for (const Case k : {Case{2, 1, 1 - 1e-12, 0, 1}, Case{1, 1, 2 + 1e-12, 180, 0}}) {
        ChartRecord c = triangle(body::mars, k.r, k.delta, k.R);
        computePhase(c, constantsOf(body::mars, {-1.52, 0.016, 4.68}), body::mars);
        EXPECT_EQ(c.phaseData[body::mars][phaseCol::phaseAngle], k.phaseAngle);
        EXPECT_EQ(c.phaseData[body::mars][phaseCol::illuminated], k.illuminated);
        EXPECT_TRUE(std::isfinite(c.phaseData[body::mars][phaseCol::magnitude]));
    }
}

TEST(Phase, QuarterPhaseOfARightAngledTriangle) {
    // Sun-body-Earth with the right angle at the body: r = 3, delta = 4, R = 5; the phase angle is 90.
    ChartRecord c = triangle(body::mars, 3, 4, 5);
    computePhase(c, constantsOf(body::mars, {-1.52, 0.016, 4.68}), body::mars);
    const auto& phase = c.phaseData[body::mars];
    EXPECT_NEAR(phase[phaseCol::phaseAngle], 90, 1e-12);
    EXPECT_NEAR(phase[phaseCol::illuminated], 0.5, 1e-12);
    EXPECT_NEAR(phase[phaseCol::brightness], 0, 1e-12);
    EXPECT_NEAR(phase[phaseCol::magnitude], 5 * std::log10(12.0) - 1.52 + 0.016 * 90, 1e-12);
}

TEST(Phase, MoonFractionTermOnlyInsideTheOpenInterval) {
    MagnitudeInput moon{body::moon, 1, 0.0025, 0, 1, {0.21, 0.026, 2.4}};
    const double base = 5 * std::log10(0.0025) + 0.21;
    EXPECT_DOUBLE_EQ(visualMagnitude(moon), base);  // k = 1: full Moon
    moon.phaseAngle = 180;
    moon.illuminated = 0;                            // k = 0: no log10(0)
    EXPECT_DOUBLE_EQ(visualMagnitude(moon), base + 0.026 * 180);
    moon.phaseAngle = 90;
    moon.illuminated = 0.5;
    EXPECT_NEAR(visualMagnitude(moon), base + 0.026 * 90 - 2.5 * std::log10(0.5), 1e-12);
}

TEST(Phase, MinorBodyAtOppositionIsItsAbsoluteMagnitudeAtItsDistances) {
    MagnitudeInput chiron{chironPoint, 13.5, 12.6, 0, 1, {6.5, 0.15, 0.1}};
    EXPECT_NEAR(visualMagnitude(chiron), 6.5 + 5 * std::log10(13.5 * 12.6), 1e-12);
    // Away from opposition the H, G law dims it, and G is no phase coefficient per degree.
    chiron.phaseAngle = 4;
    const double t = std::tan(2 * radiansPerDegree);
    const double phi = 0.85 * std::exp(-3.33 * std::pow(t, 0.63)) + 0.15 * std::exp(-1.87 * std::pow(t, 1.22));
    EXPECT_NEAR(visualMagnitude(chiron), 6.5 + 5 * std::log10(13.5 * 12.6) - 2.5 * std::log10(phi), 1e-12);
}

// ---- Orbit points ------------------------------------------------------------------------------

ElementRecord orbit(double a, double e, double perihelionDeg, double inclinationDeg, double nodeDeg,
                    double meanAnomalyDeg = 0) {
    ElementRecord o;
    o.a = a;
    o.e = e;
    o.perihelion = perihelionDeg * radiansPerDegree;
    o.inclination = inclinationDeg * radiansPerDegree;
    o.node = nodeDeg * radiansPerDegree;
    o.L = o.perihelion + meanAnomalyDeg * radiansPerDegree;
    return o;
}

// The direction from the Earth of a heliocentric point laid into the ecliptic at its longitude and
// its full radius (the projections ignore the latitude), by vectors.
double seenFromEarth(const Vec3& helio, const SunPlace& sun) {
    const Polar h = toPolar(helio);
    const Vec3 inEcliptic = toVector(h.longitude, 0, h.distance);
    const Vec3 sunFromEarth = toVector(sun.longitude, 0, sun.distance);
    return toPolar(sunFromEarth + inEcliptic).longitude;
}

TEST(OrbitPoints, NodeOfAnOrbitInTheEclipticPlaneSeenFromTheEarth) {
    const SunPlace sun{0, 1};
    const ElementRecord circle = orbit(1.5, 0, 40, 0, 90);
    EXPECT_NEAR(geoNode(circle, sun, 0), atan2Deg(1.5, 1), 1e-9);
    EXPECT_NEAR(geoNode(circle, sun, 180), normalize(atan2Deg(-1.5, 1)), 1e-9);
}

TEST(OrbitPoints, ApsidesAreTheOrbitsPerihelionAndAphelionProjected) {
    const SunPlace sun{123, 0.99};
    // An inclined, eccentric orbit: the perihelion is where the two-body motion is at mean anomaly 0,
    // the aphelion at 180.
    for (const ElementRecord o : {orbit(2.7, 0.25, 150, 30, 80), orbit(39.5, 0.25, 224, 17.1, 110.3),
                                  orbit(5.2, 0.05, 14, 1.3, 100)}) {
        for (double theta : {0.0, 180.0}) {
            ElementRecord at = o;
            at.L = o.perihelion + theta * radiansPerDegree;
            const Vec3 helio = elementsToState(at, gaussianConstant).position;
            EXPECT_NEAR(geoApsis(o, sun, theta), seenFromEarth(helio, sun), 1e-7) << o.a << " " << theta;
        }
    }
}

TEST(OrbitPoints, EmptyFocusOfACircleIsTheSun) {
    const SunPlace sun{211.5, 1.01};
    EXPECT_NEAR(geoEmptyFocus(orbit(5.2, 0, 14, 1.3, 100), sun, 180), 211.5, 1e-12);
    // Otherwise it lies 2 a e from the Sun toward the aphelion.
    const ElementRecord o = orbit(2.7, 0.25, 150, 0, 80);
    EXPECT_NEAR(geoEmptyFocus(o, sun, 180), seenFromEarth(toVector(330, 0, 2 * 2.7 * 0.25), sun), 1e-9);
}

TEST(OrbitPoints, WithoutElementsEverythingIsZero) {
    const ElementRecord none;
    const SunPlace sun{100, 1};
    EXPECT_EQ(geoNode(none, sun, 0), 0);
    EXPECT_EQ(geoApsis(none, sun, 180), 0);
    EXPECT_EQ(geoEmptyFocus(none, sun, 180), 0);
    EXPECT_EQ(helioIndex(none, 1), 0);
    EXPECT_EQ(flightPathAngle(none), 0);
}

TEST(OrbitPoints, HelioIndexRunsFromPerihelionToAphelion) {
    const ElementRecord o = orbit(10, 0.2, 0, 0, 0);
    EXPECT_DOUBLE_EQ(helioIndex(o, 8), 100);
    EXPECT_DOUBLE_EQ(helioIndex(o, 12), 0);
    EXPECT_DOUBLE_EQ(helioIndex(o, 10), 50);
}

TEST(OrbitPoints, FlightPathAngleAgreesWithTheTrueAnomalyForm) {
    // tan(gamma) = e sin(nu) / (1 + e cos(nu)), nu the true anomaly of the two-body position.
    for (double e : {0.05, 0.25, 0.7}) {
        for (double meanAnomaly : {0.0, 30.0, 120.0, 200.0, 330.0}) {
            const ElementRecord o = orbit(3, e, 70, 10, 20, meanAnomaly);
            const double E = solveKepler(o);
            const double nu = 2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(E / 2));
            const double expected = atanDeg(e * std::sin(nu) / (1 + e * std::cos(nu)));
            EXPECT_NEAR(flightPathAngle(o), expected, 1e-9) << e << " " << meanAnomaly;
        }
    }
}

// ---- Planetary hours -------------------------------------------------------------------------

TEST(PlanetaryHour, TheChaldeanHoursCarryOneDayIntoTheNext) {
    // Hour 24 of each day is followed by hour 1 of the next: the rulers of the week's days arise
    // from the Chaldean order.
    constexpr int chaldean[] = {body::saturn, body::jupiter, body::mars, body::sun, body::venus, body::mercury, body::moon};
    auto nextInOrder = [&](int ruler) {
        int k = 0;
        while (chaldean[k] != ruler) ++k;
        return chaldean[(k + 1) % 7];
    };
    for (int weekday = 1; weekday <= 7; ++weekday) {
        EXPECT_EQ(hourRuler(weekday, 1), dayRuler(weekday));
        EXPECT_EQ(nextInOrder(hourRuler(weekday, 24)), dayRuler(weekday % 7 + 1)) << weekday;
    }
    EXPECT_EQ(dayRuler(7), body::sun);
    EXPECT_EQ(hourRuler(7, 2), body::venus);
}

TEST(PlanetaryHour, HoursOfTheDayAndOfTheNight) {
    const double semiArc = 105;  // a summer day: 14 hours of sidereal turn
    EXPECT_EQ(hourOfDay(360 - semiArc + 1e-9, semiArc), 1);    // sunrise
    EXPECT_EQ(hourOfDay(0, semiArc), 7);                       // noon opens the seventh hour
    EXPECT_EQ(hourOfDay(semiArc - 1e-9, semiArc), 12);         // before sunset
    EXPECT_EQ(hourOfDay(semiArc + 1e-9, semiArc), 13);         // after sunset
    EXPECT_EQ(hourOfDay(180, semiArc), 19);                    // midnight opens the seventh night hour
    EXPECT_EQ(hourOfDay(360 - semiArc - 1e-9, semiArc), 24);   // before sunrise
}

}  // namespace
}  // namespace orvel
