// The pure rules of the transit search and of the returns: kinds, steps, passes, coverage, values,
// the return corrections and the lunar iteration's limit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "astro/calendar.h"
#include "astro/engine.h"
#include "astro/moon.h"
#include "chart/returns.h"
#include "chart/transit_search.h"
#include "support/installed_tables.h"

namespace orvel {
namespace {

TEST(TransitSearch, ChooserOffersTheTenKindsThenCancel) {
    EXPECT_EQ(transitKindButtons(),
              " conjunction / opposition |  4th harmonic  |5th harmonic|7th harmonic|12th harmonic|declination|"
              "right ascension|high precision longitude|heliocentric longitude|user-defined longitude|CANCEL");
    struct Case {
        int kind;
        double harmonic;
        int column;
        bool angular, heliocentric, fastRoute;
    };
    for (const Case& c : {Case{1, 1, col::longitude, true, false, true}, Case{2, 2, col::longitude, true, false, true},
                          Case{3, 5, col::longitude, true, false, true}, Case{4, 7, col::longitude, true, false, true},
                          Case{5, 6, col::longitude, true, false, true}, Case{6, 1, col::declination, false, false, true},
                          Case{7, 1, col::rightAscension, true, false, true}, Case{8, 1, col::longitude, true, false, false},
                          Case{9, 1, col::longitude, true, true, true}, Case{10, 1, col::longitude, true, false, true}}) {
        const TransitKind& k = transitKind(c.kind);
        EXPECT_EQ(k.harmonic, c.harmonic) << c.kind;
        EXPECT_EQ(k.column, c.column) << c.kind;
        EXPECT_EQ(k.angular, c.angular) << c.kind;
        EXPECT_EQ(k.heliocentric, c.heliocentric) << c.kind;
        EXPECT_EQ(k.fastRoute, c.fastRoute) << c.kind;
    }
    EXPECT_TRUE(transitKind(userLongitudeKind).userLongitude);
}

TEST(TransitSearch, DefaultStepReplacesOneAndDoublesForHeliocentricSearches) {
    struct Case {
        int point;
        double step;
    };
    for (const Case& c : {Case{99, 1.0 / 3}, Case{100, 0.01}, Case{101, 0.01}, Case{102, 0.01}, Case{1, 0.6}, Case{2, 3},
                          Case{5, 3}, Case{98, 3}, Case{93, 3}, Case{105, 3}, Case{6, 10}, Case{7, 10}, Case{8, 20},
                          Case{10, 20}, Case{15, 20}, Case{97, 20}}) {
        EXPECT_DOUBLE_EQ(transitStep(1, defaultTransitStep(c.point), false), c.step) << c.point;
        EXPECT_DOUBLE_EQ(transitStep(1, defaultTransitStep(c.point), true), 2 * c.step) << c.point;
    }
    EXPECT_EQ(transitStep(2, defaultTransitStep(body::moon), false), 2);
    EXPECT_EQ(transitStep(2, defaultTransitStep(body::moon), true), 2);
    EXPECT_EQ(transitStep(-1, defaultTransitStep(body::sun), false), -1);
}

TEST(TransitSearch, PassesMirrorTheRangeAboutTheBirthAndHalveItsDistance) {
    const double R = 1000, first = 1100, last = 1400;
    const auto passes = transitPasses(first, last, R);
    EXPECT_STREQ(passes[0].marker, "c1");
    EXPECT_STREQ(passes[1].marker, "d.");
    EXPECT_STREQ(passes[2].marker, "c2");
    EXPECT_EQ(passes[0].interval.first, 600);   // 2R - last
    EXPECT_EQ(passes[0].interval.last, 900);    // 2R - first
    EXPECT_EQ(passes[1].interval.first, first);
    EXPECT_EQ(passes[1].interval.last, last);
    EXPECT_EQ(passes[2].interval.first, 1200);  // 2 first - R
    EXPECT_EQ(passes[2].interval.last, 1800);   // 2 last - R
    // An event 250 days before the birth is reported 250 days after it; one 600 days after the birth
    // half-way, 300 days after it.
    EXPECT_EQ(reportedInstant(passes[0], 750, R), 1250);
    EXPECT_EQ(reportedInstant(passes[1], 1250, R), 1250);
    EXPECT_EQ(reportedInstant(passes[2], 1600, R), 1300);
}

TEST(TransitSearch, MinorBodiesAreSearchedInsideTheirCoverageOnly) {
    const DaySpan wide{-10000, 900000};
    EXPECT_EQ(coveredPart(wide, body::mars)->first, wide.first);
    const std::optional<DaySpan> chiron = coveredPart(wide, 15);
    ASSERT_TRUE(chiron);
    EXPECT_TRUE(longRangeCoverage.contains(chiron->first));
    EXPECT_TRUE(longRangeCoverage.contains(chiron->last));
    EXPECT_NEAR(chiron->last, longRangeCoverage.last, 1e-6);
    const std::optional<DaySpan> ceres = coveredPart({700000, 900000}, 93);
    ASSERT_TRUE(ceres);
    EXPECT_EQ(ceres->first, 700000);
    EXPECT_NEAR(ceres->last, mainAsteroidCoverage.last, 1e-6);
    EXPECT_FALSE(coveredPart({850000, 900000}, 104));
}

TEST(TransitSearch, ValuesOfLongitudeHarmonicsAndTheirDifferences) {
    ChartRecord radix, chart;
    radix.positions[2][col::longitude] = 100;
    radix.zodiacOffset = 5;
    radix.positions[5][col::declination] = -12;
    chart.positions[5][col::longitude] = 200;
    chart.positions[5][col::declination] = -11;
    chart.positions[6][col::longitude] = 10;
    chart.zodiacOffset = 5;
    chart.helioPositions[5][helioCol::longitude] = 300;

    EXPECT_DOUBLE_EQ(radixTarget(radix, 2, transitKind(1)), 105);
    EXPECT_DOUBLE_EQ(radixTarget(radix, 2, transitKind(5)), 270);  // 6 x 105 = 630
    EXPECT_DOUBLE_EQ(radixTarget(radix, 5, transitKind(6)), 12);    // |declination|
    EXPECT_DOUBLE_EQ(transitingValue(chart, 5, transitKind(2), {}), 50);  // 2 x 205 = 410
    EXPECT_DOUBLE_EQ(transitingValue(chart, 5, transitKind(9), {}), 305);
    EXPECT_DOUBLE_EQ(transitingValue(chart, 5, transitKind(6), {}), 11);
    EXPECT_DOUBLE_EQ(transitingPairValue(chart, 6, 5, 1), 170);  // 15 - 205
    // Differences of angles are taken the short way, both sides of the jump at 180 degrees.
    EXPECT_DOUBLE_EQ(eventDifference(10, 350, true), 20);
    EXPECT_DOUBLE_EQ(eventDifference(350, 10, true), -20);
    EXPECT_DOUBLE_EQ(eventDifference(170, 349, true), 181 - 360);
    EXPECT_DOUBLE_EQ(eventDifference(11, 12, false), -1);
    EXPECT_DOUBLE_EQ(eventDifference(350, 10, false), 340);
}

// With SIDEREAL or PRECESSED the equatorial kinds compare the transiting place precessed back to
// the radix: fifty years of general precession move a point of the equinox by m = 3.075 s of right
// ascension a year, 0.641 degree, and its declination by n = 20.04" a year, 0.278 degree (Meeus,
// Astronomical Algorithms, 21.1); the declination is compared as its absolute value.
TEST(TransitSearch, EquatorialKindsPrecessBackToTheRadix) {
    ChartRecord chart;
    chart.chartJD = j2000 + 50 * 365.25;
    chart.positions[3][col::rightAscension] = 0.0;
    chart.positions[3][col::declination] = 0.0;
    const RadixEquator radix{true, false, j2000, identityMatrix};
    EXPECT_NEAR(transitingValue(chart, 3, transitKind(7), radix), 360 - 50 * 3.075 * 15 / 3600, 0.002);
    EXPECT_NEAR(transitingValue(chart, 3, transitKind(6), radix), 50 * 20.04 / 3600, 0.002);
    EXPECT_DOUBLE_EQ(transitingValue(chart, 3, transitKind(7), {}), 0.0);
}

TEST(Returns, CorrectionsTakeTheShortWayRound) {
    EXPECT_NEAR(returnCorrection(359.9, 0.1), -0.2, 1e-12);
    EXPECT_NEAR(returnCorrection(0.1, 359.9), 0.2, 1e-12);
    EXPECT_NEAR(returnCorrection(370, 5), 5, 1e-12);
    // A sidereal return: the radix Sun moved by the precession since the birth (the sidereal offsets
    // fall by it); an ingress: 0 sidereal Aries in the tropical zodiac.
    EXPECT_NEAR(siderealSunTarget(100, 0, 335.5, 335.9), 100.4, 1e-12);
    EXPECT_NEAR(siderealSunTarget(0, 1, 335.9, 0), 24.1, 1e-12);
}

TEST(Returns, StartsAndDemiReturns) {
    EXPECT_EQ(solarReturnStart(1000, 1990, 1970, 1), 1000 + 20 * 365.25);
    EXPECT_EQ(solarReturnStart(1000, 1990, 1970, -1), 1000 - 20 * 365.25);
    EXPECT_EQ(solarReturnStart(1000, 1970, 1970, 1), 1000);
    const double year = 365.2564;
    EXPECT_EQ(placedDemiReturn(1180, 1000, 1, year), 1180 - year);  // direct: the half year before t0
    EXPECT_EQ(placedDemiReturn(820, 1000, 1, year), 820);
    EXPECT_EQ(placedDemiReturn(820, 1000, -1, year), 820 + year);   // converse: the half year after t0
    EXPECT_EQ(placedDemiReturn(1180, 1000, -1, year), 1180);
}

TEST(Returns, LunarIterationStopsWithoutConvergence) {
    const LunarTables& moon = test::tables().ephemeris.moon;
    const double T = 0.1;
    const std::optional<double> found = lunarReturnTime(moon, 123.0, T, 0.004);
    ASSERT_TRUE(found);
    const double longitude = lunarSeries(*found, 1, moon)[lunarCoordinate::longitude] + 0.004;
    EXPECT_LT(std::fabs(std::remainder(longitude - 123.0, 360.0)), 1.0 / 3600);
    EXPECT_FALSE(lunarReturnTime(moon, std::numeric_limits<double>::quiet_NaN(), T, 0));
}

}  // namespace
}  // namespace orvel
