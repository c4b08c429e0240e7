// The pure parts of ephemeris generation: date stepping with the page-back and Escape keys, the
// precession correction, the sign letters of the planets' month table, the pair and orbit values.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/frames.h"
#include "chart/ephemeris_generation.h"

namespace orvel {
namespace {

DateStepRequest request(double step, double last, int kind, char key = 0, bool extended = false) {
    return {step, last, kind, key, extended, true};
}

TEST(EphemerisDates, StepForwardAndBackwardUntilTheLastDateIsPassed) {
    EphemerisDate d = nextEphemerisDate(request(1, 10, ephemerisKind::oneObject), 9);
    EXPECT_EQ(d.t, 10);
    EXPECT_FALSE(d.done);
    EXPECT_TRUE(nextEphemerisDate(request(1, 10, ephemerisKind::oneObject), 10).done);
    d = nextEphemerisDate(request(-2, 0, ephemerisKind::group), 1);  // a negative step runs backwards
    EXPECT_EQ(d.t, -1);
    EXPECT_TRUE(d.done);
    EXPECT_FALSE(nextEphemerisDate(request(-2, 0, ephemerisKind::group), 3).done);
    EXPECT_TRUE(nextEphemerisDate(request(1, 100, ephemerisKind::precession, escapeKey), 5).done);
}

TEST(EphemerisDates, PageBackGoesOnePageOfTheTableBack) {
    struct Case {
        int kind;
        bool extended;
        double back;  // steps back from the last line printed
    };
    const Case cases[] = {{ephemerisKind::oneObject, false, 85}, {ephemerisKind::oneObject, true, 101},
                          {ephemerisKind::barycentre, false, 85}, {ephemerisKind::group, false, 53},
                          {ephemerisKind::pair, true, 63},        {ephemerisKind::physical, false, 53}};
    for (const Case& c : cases) {
        const EphemerisDate d = nextEphemerisDate(request(2, 1000, c.kind, pageBackKey, c.extended), 500);
        EXPECT_EQ(d.t, 500 - 2 * c.back) << c.kind;
        EXPECT_TRUE(d.pagedBack);
        EXPECT_FALSE(d.done);
    }
}

TEST(EphemerisDates, MonthTableGoesDayByDayOrBackToTheMonthBefore) {
    const double march15 = dateToDayNumber(15, 3, 2024, true);
    EXPECT_EQ(nextEphemerisDate(request(5, march15 + 100, ephemerisKind::regularPlanets), march15).t, march15 + 1);
    EXPECT_EQ(nextEphemerisDate(request(1, march15 + 100, ephemerisKind::regularPlanets, pageBackKey), march15).t,
              dateToDayNumber(1, 2, 2024, true));
    const double january3 = dateToDayNumber(3, 1, 2024, true);
    EXPECT_EQ(nextEphemerisDate(request(1, march15, ephemerisKind::regularPlanets, pageBackKey), january3).t,
              dateToDayNumber(1, 12, 2023, true));
}

TEST(PrecessionCorrection, ZeroAtTheRadixAndThePrecessionAwayFromIt) {
    const double radix = 730456.0;
    EXPECT_DOUBLE_EQ(precessionCorrection(radix, 0.004, radix, 0.004), 0);
    // Fifty years later: about -50.29" a year, and the nutations' difference.
    const double later = radix + 50 * 365.25;
    const double c = precessionCorrection(radix, 0.004, later, -0.001);
    EXPECT_NEAR(c, -50 * 50.29 / 3600 - (-0.001) + 0.004, 0.2 / 3600);
}

TEST(SignLetters, StationsThenMonthStartThenSignChanges) {
    const PlanetDay direct{3, 0.2}, retrograde{3, -0.1}, nextSign{4, 0.2};
    EXPECT_EQ(signLetters(retrograde, &direct, false), SignLetters::retrograde);
    EXPECT_EQ(signLetters(direct, &retrograde, true), SignLetters::direct);
    EXPECT_EQ(signLetters(direct, &direct, true), SignLetters::sign);
    EXPECT_EQ(signLetters(direct, nullptr, false), SignLetters::sign);
    EXPECT_EQ(signLetters(direct, &direct, false), SignLetters::blank);
    EXPECT_EQ(signLetters(nextSign, &direct, false), SignLetters::sign);
}

TEST(PairValues, SeparationAndMidpointAcrossAries) {
    EXPECT_DOUBLE_EQ(eclipticSeparation(350, 10), 20);
    EXPECT_DOUBLE_EQ(eclipticSeparation(10, 350), 20);
    EXPECT_DOUBLE_EQ(eclipticSeparation(100, 280), 180);
    EXPECT_DOUBLE_EQ(eclipticMidpoint(100, 140), 120);
    EXPECT_DOUBLE_EQ(eclipticMidpoint(350, 20), 185);  // the arithmetic mean, whatever the arc
}

TEST(OrbitLongitudes, AphelionAndNodeFromTheElementsAndNothingWithoutThem) {
    ChartRecord chart;
    EXPECT_EQ(orbitLongitudes(chart, 3)[0], 0);
    chart.elementRecords[3] = {0.387, 0, 0.2056, 77.46 * radiansPerDegree, 7.0 * radiansPerDegree,
                               48.33 * radiansPerDegree};
    chart.positions[2][1] = 280;  // the Sun
    chart.positions[2][3] = 0.983;
    const auto l = orbitLongitudes(chart, 3);
    EXPECT_NEAR(l[0], 257.46, 1e-9);
    EXPECT_NEAR(l[1], 48.33, 1e-9);
    // Seen from the Earth the ascending and descending nodes lie on either side of the Sun.
    EXPECT_LT(std::fabs(std::remainder(l[2] - 280, 360.0)), 30);
    EXPECT_LT(std::fabs(std::remainder(l[3] - 280, 360.0)), 30);
}

}  // namespace
}  // namespace orvel
