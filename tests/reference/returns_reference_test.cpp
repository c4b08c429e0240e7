// Returns and transit events against the Swiss Ephemeris (its JPL-based files), compared in dynamical
// time (the ΔT of the program and of the library part after the present): solar returns, equinoxes
// and solstices against swe_solcross, lunar returns against swe_mooncross, "high precision longitude"
// events of Mars against the instants at which the library's Mars reaches the same longitude, and the
// same kind of events found with the mean-elements route.
#include <swephexp.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>

#include "app/chart_computation.h"
#include "app/event_search.h"
#include "app/return_steps.h"
#include "astro/calendar.h"
#include "astro/engine.h"
#include "support/session.h"

namespace orvel {
namespace {

using test::startedProgram;
using test::TempDataDir;

constexpr double secondsPerDay = 86400;

class ReturnsReference : public ::testing::Test {
protected:
    static void SetUpTestSuite() { swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe")); }
    static void TearDownTestSuite() { swe_close(); }

    void SetUp() override {
        session_ = startedProgram("", dir_);
        Program& p = program();
        p.options.universalTime = true;  // ΔT applied: day numbers are universal time
        p.chart.timeKind = 1;
    }

    Program& program() { return *session_->program; }


private:
    TempDataDir dir_;
    std::unique_ptr<test::Session> session_;
};

std::mt19937_64& generator() {
    static std::mt19937_64 g(6032);
    return g;
}

// The working chart's instant in dynamical time, as a Julian Day.
double dynamicalJD(const Program& p) { return p.chart.chartJD + p.chart.deltaT + julianDayOffset; }

double uniform(double a, double b) { return std::uniform_real_distribution<double>(a, b)(generator()); }

double swissLongitudeTT(double jd, int body, double* speed = nullptr) {
    double x[6];
    char error[AS_MAXCH];
    EXPECT_GE(swe_calc(jd, body, SEFLG_SWIEPH | SEFLG_SPEED, x, error), 0) << error;
    if (speed) *speed = x[3];
    return x[0];
}

// The instant near `jd` (dynamical time) at which the library's body is at the longitude.
double swissCrossing(int body, double longitude, double jd) {
    for (int k = 0; k < 8; ++k) {
        double speed = 0;
        const double lambda = swissLongitudeTT(jd, body, &speed);
        jd += std::remainder(longitude - lambda, 360.0) / speed;
    }
    return jd;
}

// Solar returns to random longitudes and the equinoxes and solstices (the ingress path), 1900-2100:
// the Sun of the series is within 0.06" of the library's, 1.3 s of time.
TEST_F(ReturnsReference, SolarReturnsAndIngressesWithinThreeSeconds) {
    Program& p = program();
    double worst = 0;
    for (int k = 0; k < 48; ++k) {
        const int mode = k % 6 < 4 ? k % 6 + 1 : 0;
        const double target = mode ? (mode - 1) * 90.0 : uniform(0, 360);
        const double start = dateToDayNumber(1, 1, static_cast<int>(uniform(1900, 2100)), true) + uniform(0, 365);
        const std::optional<double> instant = solarReturnInstant(p, start, target, false, mode);
        ASSERT_TRUE(instant) << target;
        p.chart.chartJD = *instant;
        computeTimeQuantities(p);
        const double ours = dynamicalJD(p);
        char error[AS_MAXCH];
        const double reference = swe_solcross(target, ours - 2, SEFLG_SWIEPH, error);
        ASSERT_GT(reference, 0) << error;
        const double seconds = (ours - reference) * secondsPerDay;
        worst = std::max(worst, std::fabs(seconds));
        EXPECT_LT(std::fabs(seconds), 3) << "target " << target << " JD " << reference;
    }
    std::printf("solar returns and ingresses: largest difference %.2f s\n", worst);
}

// Lunar returns to random longitudes from random dates 1900-2100. The nutation is the start's (the
// command starts within a day of the return; here up to half a month away).
TEST_F(ReturnsReference, LunarReturnsWithinFiveSeconds) {
    Program& p = program();
    double worst = 0;
    for (int k = 0; k < 48; ++k) {
        const double target = uniform(0, 360);
        p.chart.chartJD = dateToDayNumber(1, 1, static_cast<int>(uniform(1900, 2100)), true) + uniform(0, 365);
        computeTimeQuantities(p);
        const std::optional<double> instant = moonReturnStep(p, target, p.chart.T);
        ASSERT_TRUE(instant) << target;
        const double ours = *instant + p.chart.deltaT + julianDayOffset;
        char error[AS_MAXCH];
        const double reference = swe_mooncross(target, ours - 1, SEFLG_SWIEPH, error);
        ASSERT_GT(reference, 0) << error;
        const double seconds = (ours - reference) * secondsPerDay;
        worst = std::max(worst, std::fabs(seconds));
        EXPECT_LT(std::fabs(seconds), 5) << "target " << target << " JD " << reference;
    }
    std::printf("lunar returns: largest difference %.2f s\n", worst);
}

struct CrossingDifference {
    double seconds = 0;       // largest |ours - reference|
    double arcSeconds = 0;    // the same as an arc of the body's motion
    int events = 0;
};

// The events of `kind` of Mars (or the Sun) over a fixed longitude in a year, against the library:
// the instants at which the body reaches the longitude and the opposite one.
CrossingDifference crossings(Program& p, int kind, int point, int swissBody, double longitude, int year) {
    EventSearch search = transitSearch(p, kind, point, point, false, 0);
    search.targetValue = longitude;
    p.chart.chartKind = 8;
    const double end = dateToDayNumber(1, 1, year + 1, true);
    CrossingDifference d;
    for (double t = dateToDayNumber(1, 1, year, true);;) {
        const SearchEvent e = findEvent(p, search, t, 3, end);
        if (!e.found()) break;
        t = e.t;
        // The jump of F from 180 to -180 is the opposition.
        const bool opposition = std::fabs(eventValue(p, search, t)) > 90;
        const double ours = dynamicalJD(p);
        const double reference = swissCrossing(swissBody, longitude + (opposition ? 180 : 0), ours);
        double speed = 0;
        swissLongitudeTT(reference, swissBody, &speed);
        const double seconds = std::fabs(ours - reference) * secondsPerDay;
        d.seconds = std::max(d.seconds, seconds);
        d.arcSeconds = std::max(d.arcSeconds, seconds / secondsPerDay * std::fabs(speed) * 3600);
        ++d.events;
    }
    return d;
}

// "High precision longitude": Mars within the time it needs to move 1" (its series is within 1" of
// the library from 1800 to 2200).
TEST_F(ReturnsReference, HighPrecisionMarsEventsWithinOneArcSecondOfMotion) {
    Program& p = program();
    CrossingDifference worst;
    for (int k = 0; k < 12; ++k) {
        const CrossingDifference d =
            crossings(p, highPrecisionKind, body::mars, SE_MARS, uniform(0, 360), static_cast<int>(uniform(1900, 2100)));
        worst.seconds = std::max(worst.seconds, d.seconds);
        worst.arcSeconds = std::max(worst.arcSeconds, d.arcSeconds);
        worst.events += d.events;
    }
    EXPECT_GT(worst.events, 6);
    EXPECT_LT(worst.arcSeconds, 1.0);
    std::printf("high precision Mars: %d events, largest %.1f s of time, %.3f\" of motion\n", worst.events,
                worst.seconds, worst.arcSeconds);
}

// The same events with the mean-elements route (kind 1): over 200 sampled years the Sun's instants
// part from the library's by up to 12.4" of its motion (311 s), Mars's by up to 33" (73 minutes near a
// station); the listing then shows hours and minutes only.
TEST_F(ReturnsReference, FastRouteEventsWithinTheRoutesAccuracy) {
    Program& p = program();
    CrossingDifference sun, mars;
    for (int k = 0; k < 24; ++k) {
        const int year = static_cast<int>(uniform(1900, 2100));
        const double longitude = uniform(0, 360);
        const CrossingDifference s = crossings(p, 1, body::sun, SE_SUN, longitude, year);
        const CrossingDifference m = crossings(p, 1, body::mars, SE_MARS, longitude, year);
        sun.arcSeconds = std::max(sun.arcSeconds, s.arcSeconds);
        sun.seconds = std::max(sun.seconds, s.seconds);
        mars.arcSeconds = std::max(mars.arcSeconds, m.arcSeconds);
        mars.seconds = std::max(mars.seconds, m.seconds);
    }
    std::printf("mean-elements route: Sun largest %.0f s of time, %.1f\"; Mars largest %.0f s, %.1f\"\n", sun.seconds,
                sun.arcSeconds, mars.seconds, mars.arcSeconds);
    EXPECT_LT(sun.arcSeconds, 15);
    EXPECT_LT(mars.arcSeconds, 40);
}

}  // namespace
}  // namespace orvel
