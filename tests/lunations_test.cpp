// The mean-phase method against the published worked examples (J. Meeus, Astronomical Algorithms,
// 2nd ed., examples 49.a and 49.b), and the counting of the mean new moons from a chart.
#include <gtest/gtest.h>

#include <cmath>

#include "astro/fundamental_arguments.h"
#include "astro/lunations.h"

namespace orvel {
namespace {

constexpr double j2000 = 2451545.0;
constexpr double secondsPerDay = 86400;

LunationArguments argumentsAtJulianDay(double jdTT) {
    const double T = (jdTT - j2000) / 36525;
    return lunationArguments(T, fundamentalArguments(T));
}

TEST(Lunations, NewMoonOf1977February18) {
    // Example 49.a: JDE 2443192.65118, of which the 14 planetary corrections left out here make
    // -0.00068 day (-59 s).
    constexpr double chart = 2443184.5;  // 1977 February 10, 0h TT
    const LunationArguments a = argumentsAtJulianDay(chart);
    const double t = lunationInstant(a, phase::newMoon, meanNewMoon(a, 1));
    const double seconds = (chart + t - 2443192.65118) * secondsPerDay;
    EXPECT_LT(std::fabs(seconds), 90) << seconds;
}

TEST(Lunations, LastQuarterOf2044January21) {
    // Example 49.b: JDE 2467636.49186.
    constexpr double chart = 2467615.5;  // 2044 January 1, 0h TT: the new moon before is k = 0
    const LunationArguments a = argumentsAtJulianDay(chart);
    const double mean = meanNewMoon(a, 0) + 3 * synodicMonth(a.T) / 4;
    const double seconds = (chart + lunationInstant(a, phase::lastQuarter, mean) - 2467636.49186) * secondsPerDay;
    EXPECT_LT(std::fabs(seconds), 30) << seconds;
}

TEST(Lunations, MeanNewMoonsAreCountedFromTheChart) {
    LunationArguments a = argumentsAtJulianDay(2451545.0);
    // The k = 0 mean new moon is the last at or before the chart: within one month before it.
    EXPECT_LE(meanNewMoon(a, 0), 0);
    EXPECT_GT(meanNewMoon(a, 0), -synodicMonth(a.T));
    EXPECT_NEAR(meanNewMoon(a, 3) - meanNewMoon(a, 2), synodicMonth(a.T), 1e-12);
    // A chart at the mean new moon (seen from the Earth: 19.8" of mean elongation short of 0) has it at
    // t = 0; one a little before it has the one before.
    a.elongation = 360 - 19.8 / 3600;
    EXPECT_NEAR(meanNewMoon(a, 0), 0, 1e-12);
    a.elongation -= 0.01;
    EXPECT_NEAR(meanNewMoon(a, 0), -synodicMonth(a.T), 0.01);
}

TEST(Lunations, QuartersTakeTheCorrectionWBothWays) {
    const LunationArguments a = argumentsAtJulianDay(2451545.0);
    const double mean = meanNewMoon(a, 1) + synodicMonth(a.T) / 4;
    const double first = lunationInstant(a, phase::firstQuarter, mean);
    const double last = lunationInstant(a, phase::lastQuarter, mean);
    // W is 0.00306 day give or take 0.0007.
    EXPECT_NEAR((first - last) / 2, 0.00306, 0.0007);
}

}  // namespace
}  // namespace orvel
