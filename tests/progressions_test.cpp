// Symbolic time: progressed instants, the aspects progressed points will perfect, the order of the
// solar-arc histories, the years of a directed solar arc, and the angle hits of the quotidian table.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/progressions.h"
#include "chart/quotidian.h"
#include "chart/solar_arcs.h"
#include "support/moon_chart.h"

namespace orvel {
namespace {

using namespace progression;

const AspectTable& aspects() { return test::moonTables().builtin.aspects; }

constexpr double birth = 719334.845602;  // a day number
constexpr double tropicalYear = 365.2421896698, sidRatio = 1.00273790935;

TEST(ProgressedInstant, OneDayOfEphemerisForEachYearOfLifeOrMonth) {
    const double target = birth + 30 * tropicalYear;
    EXPECT_NEAR(progressedInstant(birth, target, tropicalYear, secondaryDirect), birth + 30, 1e-9);
    EXPECT_NEAR(progressedInstant(birth, target, tropicalYear, secondaryConverse), birth - 30, 1e-9);
    EXPECT_EQ(progressedInstant(birth, birth, tropicalYear, secondaryDirect), birth);
    // With PRECESSED or SIDEREAL a year of life lasts tropicalYear x sidRatio days: the progressed date
    // moves less.
    const ProgressionKey precessed{true, sidRatio};
    const double lengthened = birth + 20 * tropicalYear * sidRatio;
    EXPECT_NEAR(progressedInstant(birth, lengthened, precessed(tropicalYear), secondaryDirect), birth + 20, 1e-9);
    EXPECT_LT(progressedInstant(birth, target, precessed(tropicalYear), secondaryDirect), birth + 30);
    EXPECT_EQ(ProgressionKey{}(tropicalYear), tropicalYear);
}

TEST(ProgressedInstant, ConverseMirrorsTheDirectDateAboutTheBirth) {
    for (double years : {-12.5, 0.25, 7.0, 85.0})
        for (int mode : {secondaryDirect, tertiaryDirect}) {
            const double period = mode == secondaryDirect ? tropicalYear : 27.32158224;
            const double target = birth + years * tropicalYear;
            EXPECT_NEAR(progressedInstant(birth, target, period, mode) + progressedInstant(birth, target, period, -mode),
                        2 * birth, 1e-9)
                << years << " years, mode " << mode;
        }
}

TEST(ProgressedAspect, TimeUntilExactInTheProgressionsDirection) {
    const ProgressionKey key;
    struct Case {
        double arc, window, motion;
        int mode, limit;
        int row;       // 0: none
        double time;   // years or months
    };
    const Case cases[] = {
        {88, pointWindow, 1, secondaryDirect, 3, 3, 2},       // square 2 degrees ahead: applying
        {92, pointWindow, 1, secondaryDirect, 3, 3, -2},      // past it by 2 degrees
        {268, pointWindow, 1, secondaryDirect, 3, 3, 2},      // the other side: separation 92 shrinking
        {88, pointWindow, 1, secondaryConverse, 3, 3, -2},    // converse: the ephemeris runs backwards
        {88, pointWindow, 1, secondaryDirect, 2, 0, 0},       // the square is beyond the limiting aspect
        {84, pointWindow, 1, secondaryDirect, 3, 0, 0},       // outside the window of 3 degrees
        {84, moonWindow, 13, secondaryDirect, 3, 3, 6 / 13.0},  // the Moon's window of 12 degrees
        {3.5, moonWindow, 13, secondaryDirect, 3, 1, -3.5 / 13.0},  // the first row that holds wins
        {88, pointWindow, 0.5, secondaryDirect, 3, 0, 0},     // 4 years away: beyond the 3 of secondaries
        {88, pointWindow, 0.5, tertiaryDirect, 3, 3, 4},      // 4 months: within the 12 of tertiaries
        {88, pointWindow, 0, secondaryDirect, 3, 0, 0},       // equal motions: never exact
    };
    for (const Case& c : cases) {
        const auto a = progressedAspect(aspects(), c.limit, c.arc, c.window, c.motion, c.mode, key);
        SCOPED_TRACE("arc " + std::to_string(c.arc) + " motion " + std::to_string(c.motion));
        if (c.row == 0) {
            EXPECT_FALSE(a);
            continue;
        }
        ASSERT_TRUE(a);
        EXPECT_EQ(a->row, c.row);
        EXPECT_NEAR(a->time, c.time, 1e-12);
    }
    // The key lengthens the time with PRECESSED or SIDEREAL.
    const auto a = progressedAspect(aspects(), 3, 88, pointWindow, 1, secondaryDirect, ProgressionKey{true, sidRatio});
    ASSERT_TRUE(a);
    EXPECT_NEAR(a->time, 2 * sidRatio, 1e-12);
}

TEST(SolarArcHistory, LinesInOrderOfTheDirectYearsNegativeFirst) {
    // Arcs timed as arc - 20 years, so that the smallest arcs fall before the birth.
    const ArcTime yearsOf = [](double arc) { return arc - 20; };
    const std::vector<ArcPoint> walk = {{1, "Moon", 100}, {2, "Sun", 10}, {3, "Merc", 25}, {5, "Mars", 200}};
    const auto lines = solarArcHistory(walk, {2}, aspects(), 3, yearsOf);
    ASSERT_EQ(lines.size(), 6u);  // Mercury and Mars, three aspects each; the Moon comes before the Sun
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_LE(lines[i - 1].direct.key, lines[i].direct.key);
    // Mars 190 degrees ahead: the Sun reaches the opposition by moving on 10 degrees (-10 years).
    EXPECT_EQ(lines[0].direct.label, "Sun OPP Mars");
    EXPECT_EQ(lines[0].direct.key, -100000);
    EXPECT_EQ(lines[0].converse.label, "Marsc OPP Sun");
    EXPECT_EQ(lines[1].direct.label, "Sun CON Merc");  // 15 degrees: -5 years
    EXPECT_EQ(lines[1].converse.label, "Mercc CON Sun");
    // The square needs Mars, directed, to go 80 degrees further.
    bool square = false;
    for (const auto& l : lines) square |= l.direct.label == "Mars SQU Sun" && l.converse.label == "Sunc SQU Mars";
    EXPECT_TRUE(square);
}

TEST(YearsForArc, NoArcNoTimeAndTheSignFollowsTheArc) {
    const ChartRecord radix = test::moonChart(EngineOptions{}, 719334.845602);
    const ProgressionKey key;
    EXPECT_NEAR(yearsForArc(radix, key, 0), 0, 1e-12);
    // Near aphelion (July) the Sun is slow: an arc of 1 degree takes longer than its mean time.
    EXPECT_GT(yearsForArc(radix, key, 1), 1 / radix.solarRate);
    EXPECT_LT(yearsForArc(radix, key, -1), 0);
    EXPECT_NEAR(yearsForArc(radix, ProgressionKey{true, sidRatio}, 30), sidRatio * yearsForArc(radix, key, 30), 1e-9);
}

TEST(Quotidian, TheSiderealTimeSweepsTargetsAcrossZero) {
    struct Case {
        double theta, rate;
        int direction;
        double target;
        bool swept;
    };
    const Case cases[] = {
        {100, 1.2, 1, 100.5, true},   {100, 1.2, 1, 101.3, false}, {100, 1.2, 1, 99.9, false},
        {359.8, 1.2, 1, 0.3, true},   {0.2, 1.2, -1, 359.5, true}, {0.2, 1.2, -1, 0.5, false},
        {100, 1.0, -1, 99.5, true},   {100, 1.0, 1, 100.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sweptDuringDay(c.theta, c.rate, c.direction, c.target), c.swept)
            << c.theta << " " << c.direction << " " << c.target;

    const auto targets = angleTargets(350, 100);
    EXPECT_EQ(std::string({targets[0].label, targets[1].label, targets[2].label, targets[3].label}), "miad");
    EXPECT_DOUBLE_EQ(targets[1].siderealTime, 170);
    EXPECT_DOUBLE_EQ(targets[2].siderealTime, 250);
    EXPECT_DOUBLE_EQ(targets[3].siderealTime, 90);
}

TEST(Quotidian, ProgressedReturnRateIsOneCirclePlusTheGain) {
    EXPECT_NEAR(progressedReturnRate(100, 187, 1), 1 + 87 / 360.0, 1e-12);
    EXPECT_NEAR(progressedReturnRate(300, 27, 1), 1 + 87 / 360.0, 1e-12);  // across 0 degrees
    EXPECT_NEAR(progressedReturnRate(187, 100, -1), 1 + 87 / 360.0, 1e-12);
    // Day 0 is the return itself: nothing travelled, the return's sidereal time and instant.
    EXPECT_EQ(progressedSiderealTime(123.4, 0, 1.24, 1), 123.4);
    EXPECT_EQ(quotidianInstant(730000.3, 0, 1.24, sidRatio, -1), 730000.3);
    // A converse table runs back: the Sun's right ascension less than the return's is travelled ahead.
    EXPECT_NEAR(travelledRightAscension(99, 100, -1), 1, 1e-12);
    EXPECT_NEAR(quotidianInstant(730000, 1, 1, 1, -1), 730000 - 1 / 360.0, 1e-12);
    EXPECT_NEAR(progressedSiderealTime(0.5, 1, 1.5, -1), 359, 1e-12);
}

}  // namespace
}  // namespace orvel
