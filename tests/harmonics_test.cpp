// Harmonic, alternative-zodiac, microscope and planetocentric arithmetic; the Davison moment and the
// composite longitude.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "chart/combined_charts.h"
#include "chart/harmonics.h"

namespace orvel {
namespace {

TEST(Harmonics, FirstHarmonicIsTheChartItself) {
    for (double offset : {0.0, -24.1})
        for (double lambda : {0.0, 29.99, 125.5, 359.9}) EXPECT_NEAR(harmonicLongitude(lambda, 1, offset), lambda, 1e-12);
}

TEST(Harmonics, NinthHarmonicNavamsaAndNovien) {
    EXPECT_NEAR(harmonicLongitude(30, 9, 0), 270, 1e-12);  // 0 Taurus to 0 Capricorn
    EXPECT_NEAR(novienLongitude(30, 9, 0), 30, 1e-12);     // 0 Taurus stays
    EXPECT_NEAR(novienLongitude(0, 9, 0), 120, 1e-12);     // 0 Aries to 0 Leo
}

TEST(Harmonics, MultipliesInTheChartsOwnZodiac) {
    // Sidereal offset -24: tropical 54 is sidereal 30; twice that is sidereal 60, tropical 84.
    EXPECT_NEAR(harmonicLongitude(54, 2, -24), 84, 1e-12);
    EXPECT_NEAR(novienLongitude(54, 9, -24), 54, 1e-12);  // sidereal 0 Taurus stays
    EXPECT_NEAR(harmonicLongitude(100, 2.5, 0), 250, 1e-12);
}

TEST(Harmonics, AlternativeZodiacCountsFromTheZeroPoint) {
    EXPECT_DOUBLE_EQ(alternativeZodiacLongitude(10, 20), 350);
    EXPECT_DOUBLE_EQ(alternativeZodiacLongitude(20, 20), 0);
}

TEST(Harmonics, MicroscopeBringsThePairTogether) {
    const double h = microscopeHarmonic(10, 100);
    EXPECT_DOUBLE_EQ(h, 4);
    EXPECT_NEAR(microscopeLongitude(10, h), microscopeLongitude(100, h), 1e-9);
    EXPECT_NEAR(microscopeHarmonic(350, 20), 12, 1e-12);  // 30 degrees apart across 0
    EXPECT_EQ(microscopeHarmonic(123.4, 123.4), 1);       // one longitude: conjunct in the chart itself
}

TEST(Harmonics, PlanetocentricVectors) {
    HelioVectors helio{};
    helio[2].position = {-1, 0, 0};     // the geocentric Sun: the Earth at (1, 0, 0)
    helio[5].position = {0, 1.5, 0.1};  // Mars
    helio[6].position = {-5, 0, 0};     // Jupiter
    const Polar earth = toPolar(planetocentricVector(helio, earthRow, 5));
    const Polar sun = toPolar(planetocentricVector(helio, 2, 5));
    const Polar mars = toPolar(helio[5].position);
    EXPECT_NEAR(sun.longitude, normalize(mars.longitude + 180), 1e-12);
    EXPECT_NEAR(sun.latitude, -mars.latitude, 1e-12);
    EXPECT_NEAR(earth.longitude, normalize(std::atan2(-1.5, 1.0) * 180 / std::numbers::pi), 1e-12);
    EXPECT_NEAR(toPolar(planetocentricVector(helio, 6, 5)).longitude, 180 + std::atan2(1.5, 5.0) * 180 / std::numbers::pi,
                1e-12);
    // The Sun as the centre gives heliocentric directions.
    EXPECT_NEAR(toPolar(planetocentricVector(helio, earthRow, 2)).longitude, 0, 1e-12);
    EXPECT_NEAR(toPolar(planetocentricVector(helio, 6, 2)).longitude, 180, 1e-12);
}

TEST(CombinedCharts, DavisonTakesPlainMeans) {
    const ChartMoment d = davisonMoment({700000.0, 10, 50}, {700000.5, -170, -10});
    EXPECT_DOUBLE_EQ(d.longitude, -80);        // 80 east, not the shorter way round
    EXPECT_DOUBLE_EQ(d.latitude, 20);
    EXPECT_DOUBLE_EQ(d.dayNumber, 700000.25);  // twelve hours apart: six hours after the earlier
}

TEST(CombinedCharts, CompositeIsTheHalfSum) {
    EXPECT_DOUBLE_EQ(compositeLongitude(350, 10), 180);
    EXPECT_DOUBLE_EQ(compositeLongitude(123.25, 123.25), 123.25);
    EXPECT_DOUBLE_EQ(compositeLongitude(100, 300), 200);
}

}  // namespace
}  // namespace orvel
