// Primary directions: the mundane directions to the houses, the arc operation in each of its cases,
// the listing of the arcs below 100° and the keys.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "chart/primary_directions.h"
#include "support/house_chart.h"

namespace orvel {
namespace {

// Rows of points of declination 10 at latitude 40 (diurnal semi-arc 98.5°) at hour angles.
const ChartRecord chart = test::houseChart(40, 0);

SpeculumRow atHourAngle(double hourAngle, double declination = 10) {
    return speculumRow(chart, normalize(-hourAngle), declination);
}

TEST(HouseDirections, ArcsOnThePointsCircleToEachCusp) {
    const DirectedPoint sun{"Sun      ", atHourAngle(330)};  // 30° east of the upper meridian, above
    const double d = sun.row.diurnalSemiArc, n = 180 - d;
    Directions directions;
    addHouseDirections(sun, directions);
    ASSERT_EQ(directions.direct.size(), 12u);
    ASSERT_EQ(directions.converse.size(), 12u);
    // Westward: X, then IX to VII a third of the diurnal semi-arc apart, VI to IV of the nocturnal.
    const double westward[] = {30, 30 + d / 3, 30 + 2 * d / 3, 30 + d, 30 + d + n / 3, 30 + d + 2 * n / 3, 210};
    const char* houses[] = {"X", "XI", "XII", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"};
    for (std::size_t k = 0; k < 12; ++k) {
        EXPECT_EQ(directions.direct[k].label, std::string("Sun  ") + houses[k]);
        EXPECT_EQ(directions.converse[k].label, std::string("Sun c ") + houses[k]);
        EXPECT_NEAR(directions.direct[k].arc + directions.converse[k].arc, 360, 1e-9) << houses[k];
    }
    EXPECT_NEAR(directions.direct[0].arc, westward[0], 1e-9);
    for (std::size_t k = 1; k < 7; ++k) EXPECT_NEAR(directions.direct[12 - k].arc, westward[k], 1e-9) << houses[12 - k];
    EXPECT_NEAR(directions.converse[1].arc, d / 3 - 30, 1e-9);  // back east to XI, a third of the arc east
}

// Moved by a direction's arc along its circle, the point stands on the cusp.
TEST(HouseDirections, TheArcBringsThePointToTheCusp) {
    std::mt19937 generator(12);
    std::uniform_real_distribution<double> hourAngle(0, 360), declination(-40, 40);
    for (int k = 0; k < 200; ++k) {
        const double h = hourAngle(generator), dec = declination(generator);
        Directions directions;
        addHouseDirections({"Mars     ", atHourAngle(h, dec)}, directions);
        ASSERT_EQ(directions.direct.size(), 12u);
        for (int c = 0; c < 12; ++c) {
            const double expected = std::fmod(270 + 30.0 * c, 360);  // X, XI, ...
            const SpeculumRow direct = atHourAngle(h + directions.direct[static_cast<std::size_t>(c)].arc, dec);
            const SpeculumRow converse = atHourAngle(h - directions.converse[static_cast<std::size_t>(c)].arc, dec);
            EXPECT_NEAR(std::remainder(direct.mundanePosition - expected, 360.0), 0, 1e-7) << h << " " << dec << " " << c;
            EXPECT_NEAR(std::remainder(converse.mundanePosition - expected, 360.0), 0, 1e-7) << h << " " << dec << " " << c;
        }
    }
}

TEST(HouseDirections, OnTheMeridianAtNoArcFromTheTenthAndNoneWithoutRisingOrSetting) {
    Directions d;
    addHouseDirections({"Mars     ", atHourAngle(0)}, d);
    ASSERT_EQ(d.direct.size(), 12u);
    EXPECT_NEAR(d.direct[0].arc, 0, 1e-9);
    EXPECT_NEAR(d.converse[0].arc, 0, 1e-9);
    Directions none;
    addHouseDirections({"Kochab   ", speculumRow(chart, 10, 70)}, none);   // always above the horizon
    addHouseDirections({"Canopus  ", speculumRow(chart, 10, -70)}, none);  // never above it
    EXPECT_TRUE(none.direct.empty());
    EXPECT_TRUE(none.converse.empty());
}

// Two points on the same diurnal circle: the arc is the difference of their hour angles along the path
// each case takes (through A's nearer meridian when B's place is on the other side of the meridian).
TEST(DirectionArc, EveryCaseOnOneDiurnalCircle) {
    const double semiArc = atHourAngle(0).diurnalSemiArc;
    struct Case {
        double a, b, expected;
        const char* what;
    } cases[] = {
        {330, 10, 40, "3: both above, across the upper meridian"},
        {330, 350, 20, "3: both above, east"},
        {350, 330, 20, "3: both above, A nearer the meridian"},
        {330, 120, 150, "1: B below west, A above east"},
        {60, 120, 60, "1: B below west, A above west"},
        {200, 170, 30, "2: both below, across the lower meridian"},
        {250, 200, 50, "2: both below, east"},
        {250, 330, 80, "4: A below east, B above east"},
        {250, 10, 240, "4: A below east, B above west: through the lower meridian"},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(directionArc(atHourAngle(c.a), atHourAngle(c.b), 0), c.expected, 1e-9)
            << c.what << " (semi-arc " << semiArc << ")";
    // The angle turns B's place: A 20° east of the meridian reaches B's place 40° further west.
    EXPECT_NEAR(directionArc(atHourAngle(340), atHourAngle(340), 40), 40, 1e-9);
}

TEST(DirectionArc, APointReachesItsOwnPlaceWithoutArc) {
    std::mt19937 generator(27);
    std::uniform_real_distribution<double> hourAngle(0, 360), declination(-30, 30);
    for (int k = 0; k < 500; ++k) {
        const SpeculumRow row = atHourAngle(hourAngle(generator), declination(generator));
        EXPECT_NEAR(directionArc(row, row, 0), 0, 1e-9) << row.hourAngle;
    }
}

TEST(DirectionArc, ConjunctionsOfPairsWhoseSecondPointRisesAndSets) {
    const SpeculumRow circumpolar = speculumRow(chart, 10, 70);
    const std::vector<DirectedPoint> points = {
        {"Sun      ", atHourAngle(330)}, {"Moon     ", atHourAngle(10)}, {"Kochab   ", circumpolar}};
    const Directions d = primaryDirections(points, "CON");
    std::vector<std::string> direct, converse;
    for (const auto& e : d.direct)
        if (e.label.find("CON") != std::string::npos) direct.push_back(e.label);
    for (const auto& e : d.converse)
        if (e.label.find("CON") != std::string::npos) converse.push_back(e.label);
    // The circumpolar point is directed to the others but never serves as a place to reach.
    EXPECT_EQ(direct, (std::vector<std::string>{"Moon CON Sun", "Koch CON Sun", "Koch CON Moon"}));
    EXPECT_EQ(converse, (std::vector<std::string>{"Sun c CON Moon"}));
    EXPECT_NEAR(d.direct[d.direct.size() - 3].arc, 40, 1e-9);  // the Moon back to the Sun's place
}

TEST(DirectionLines, ArcsBelowAHundredDegreesSortedByKind) {
    Directions d;
    d.direct = {{45, "b"}, {120, "x"}, {3, "a"}, {99.99, "c"}};
    d.converse = {{100, "y"}, {7, "q"}};
    const auto lines = directionLines(d);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].direct->label, "a");
    EXPECT_EQ(lines[1].direct->label, "b");
    EXPECT_EQ(lines[2].direct->label, "c");
    EXPECT_EQ(lines[0].converse->label, "q");
    EXPECT_FALSE(lines[1].converse);
}

TEST(DirectionKeys, DegreeNaibodAndBirthRate) {
    ChartRecord radix = test::houseChart(40, 0);
    radix.positions[2][col::raSpeed] = 1.1;
    EXPECT_DOUBLE_EQ(yearsOfArc({DirectionKey::degreeForYear}, 30.5), 30.5);
    EXPECT_NEAR(yearsOfArc({DirectionKey::naibod, &radix}, 30.5), 30.5 / 0.98561228188, 1e-12);
    EXPECT_NEAR(yearsOfArc({DirectionKey::birthRate, &radix}, 30.5), 30.5 / 1.1, 1e-12);
}

}  // namespace
}  // namespace orvel
