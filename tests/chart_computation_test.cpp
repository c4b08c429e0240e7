#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astro/calendar.h"
#include "app/configuration.h"
#include "app/chart_computation.h"
#include "app/radix.h"
#include "support/session.h"
#include "astro/angles.h"

namespace orvel {
namespace {

using test::startedProgram;
using test::TempDataDir;


// A working chart of a date, universal time of day and place (longitude west positive).
void enterChart(Program& p, int day, int month, int year, double hours, double longitude, double latitude,
                int timeKind = 1) {
    p.state.gregorianReform = year >= 1582;
    p.chart.chartJD = dateToDayNumber(day, month, year, p.state.gregorianReform) + hours / 24;
    p.chart.timeKind = timeKind;
    p.chart.observer.longitude = longitude;
    p.chart.observer.latitude = latitude;
    p.state.bodyCount = bodyCountForOptions(p);
}

double sunAltitude(const ChartRecord& c) {
    double hourAngle = (c.armc - c.positions[2][col::rightAscension]) * radiansPerDegree;
    double dec = c.positions[2][col::declination] * radiansPerDegree;
    double phi = c.observer.latitude * radiansPerDegree;
    return std::asin(std::sin(phi) * std::sin(dec) + std::cos(phi) * std::cos(dec) * std::cos(hourAngle)) / radiansPerDegree;
}

TEST(ChartComputation, SunriseEntryIsMovedOnceToTheSunsRising) {
    TempDataDir dir;
    auto s = startedProgram("", dir);
    Program& p = *s->program;
    p.options.centaurs = false;
    // 6h local mean time at 84 degrees west: 11h36m UT.
    enterChart(p, 15, 3, 2000, 6 + 84 / 15.0, 84.0, 40.0, 6);
    computeChart(p, 2, 10);
    EXPECT_EQ(p.chart.timeKind, -6);
    EXPECT_NEAR(sunAltitude(p.chart), 0.0, 0.1);  // the Sun's centre is on the horizon
    double converted = p.chart.chartJD;
    EXPECT_GT(std::fabs(converted - (dateToDayNumber(15, 3, 2000, true) + (6 + 84 / 15.0) / 24)), 1e-4);
    const double armc = p.chart.armc;
    computeChart(p, 2, 10);
    EXPECT_DOUBLE_EQ(p.chart.chartJD, converted);
    // The sidereal time of the converted instant is that of the rising: the houses stay.
    EXPECT_NEAR(p.chart.armc, armc, 1e-6);
}

TEST(ChartComputation, SunsetAndApparentSolarTime) {
    TempDataDir dir;
    auto s = startedProgram("", dir);
    Program& p = *s->program;
    p.options.centaurs = false;
    enterChart(p, 21, 6, 2010, 18 - 10 / 15.0, -10.0, 50.0, 7);
    computeChart(p, 2, 10);
    EXPECT_NEAR(sunAltitude(p.chart), 0.0, 0.1);
    // Apparent solar time: the Sun crosses the meridian at 12h apparent time.
    enterChart(p, 3, 11, 2010, 12 - 10 / 15.0, -10.0, 50.0, 5);
    computeChart(p, 2, 10);
    EXPECT_EQ(p.chart.timeKind, -5);
    double hourAngle = std::remainder(p.chart.armc - p.chart.positions[2][col::rightAscension], 360.0);
    EXPECT_NEAR(hourAngle, 0.0, 0.02);
}

TEST(ChartComputation, BodyRangeFollowsTheOptionsAndTheDate) {
    TempDataDir dir;
    auto s = startedProgram("", dir);
    Program& p = *s->program;
    p.options.centaurs = false;
    enterChart(p, 1, 1, 2000, 0, 0, 51.5);
    computeChart(p, 2, 96);
    EXPECT_EQ(p.state.bodyCount, 10);
    EXPECT_NE(p.chart.positions[10][col::distance], 0);
    EXPECT_EQ(p.chart.positions[93][col::distance], 0);
    enterChart(p, 1, 1, 3100, 0, 0, 51.5);  // Pluto's table ends in 2999
    computeChart(p, 2, 96);
    EXPECT_EQ(p.state.bodyCount, 9);
    EXPECT_EQ(p.chart.positions[10][col::distance], 0);
    EXPECT_NE(p.chart.positions[9][col::distance], 0);
}

TEST(ChartComputation, TimeOnlyLeavesPositionsAndTransitsHaveNoMoon) {
    TempDataDir dir;
    auto s = startedProgram("", dir);
    Program& p = *s->program;
    p.options.centaurs = false;
    enterChart(p, 1, 1, 2000, 12, 0, 51.5);
    computeChart(p, 2, 10);
    auto before = p.chart.positions;
    p.chart.chartJD += 100;
    computeChart(p, 0, 0);
    EXPECT_EQ(p.chart.positions, before);
    EXPECT_NE(p.chart.T, 0);
    p.chart.chartKind = 8;
    computeChart(p, 2, 10);
    EXPECT_EQ(p.chart.positions[1][col::distance], 0);
    EXPECT_NE(p.chart.positions[5][col::distance], 0);
    EXPECT_TRUE(p.listing.entries.empty());
}

TEST(ChartComputation, ListingLeavesUnselectedPointsOutButKeepsSunMercuryAndAngles) {
    TempDataDir dir;
    auto s = startedProgram("", dir);
    Program& p = *s->program;
    p.options.centaurs = false;
    p.options.nodeMode = 0;
    p.options.apogeeMode = 2;
    p.state.selection.reset();
    p.state.selection.set(5);
    enterChart(p, 1, 1, 2000, 12, 0, 51.5);
    p.chart.chartKind = 1;
    computeChart(p, 2, 10);
    std::vector<int> listed;
    for (const auto& e : p.listing.entries) listed.push_back(e.second);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, (std::vector<int>{2, 3, 5, 99, 100, 101, 102}));
}

TEST(ChartComputation, RestoredRadixIsCalledRadix) {
    TempDataDir dir;
    auto s = startedProgram("", dir);
    Program& p = *s->program;
    p.options.centaurs = false;
    enterChart(p, 20, 7, 1969, 20.294444, 95.09, 29.5593);
    p.state.chartName = "Apollo 11";
    p.chart.chartKind = 1;
    computeChart(p, 2, 10);
    storeRadix(p);
    double sun = p.chart.positions[2][col::longitude];
    enterChart(p, 1, 1, 2000, 0, 0, 0);
    p.chart.chartKind = 4;
    computeChart(p, 2, 10);
    ASSERT_NE(p.chart.positions[2][col::longitude], sun);
    restoreRadix(p);
    EXPECT_DOUBLE_EQ(p.chart.positions[2][col::longitude], sun);
    EXPECT_DOUBLE_EQ(p.chart.observer.longitude, 95.09);
    EXPECT_EQ(p.state.chartName, "radix");
}

}  // namespace
}  // namespace orvel
