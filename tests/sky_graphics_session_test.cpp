// The sky and map drawings in the running program, driven by batch scripts: the cartography map's
// choices, refusals, pointer read-out and right click; the views of the constellations and the
// horizon one after the other; the sphere; the transit graph's run, refusals, stop and radix lines;
// every drawing of a polar chart; and the precession of the map's positions to the radix's date.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/sky_graphics.h"
#include "graphics/transit_graph.h"
#include "support/session.h"

namespace orvel {
namespace {

using test::runSession;
using test::TempDataDir;

const std::string sampleChart = "menu sample database\nanswer 1\n";

bool hasText(const Drawing& d, const std::string& text) {
    for (const TextShape& t : d.all<TextShape>())
        if (t.text == text) return true;
    return false;
}

std::string lastText(const Drawing& d) { return std::get<TextShape>(d.shapes.back()).text; }

bool stopped(const test::Session& s) { return s.traceText().find("THE COMMAND STOPPED") != std::string::npos; }

TEST(CartographySession, AstroCartographyMapWithPointerReadOutLeftByARightClick) {
    TempDataDir dir;
    auto s = runSession(sampleChart + "menu Cartography\nanswer 2,10\nanswer 2\n"
                                      "mouse 200 150 move\nmouse 700 500 move\nmouse 5 5 right\nmenu Radix\n",
                        dir);
    const auto& drawings = s->ui->drawings();
    ASSERT_GE(drawings.size(), 3u);
    EXPECT_TRUE(s->traced("form selectionDialog caption \" - choose 10 planets maximum (not recommended):\""));
    EXPECT_TRUE(s->traced("message \"\u00BFGEODETIC EQUIVALENTS|                    or|  ASTRO-CARTOGRAPHY?|\" "
                          "buttons \"geodetic|acg| cancel \" default 2"));
    EXPECT_EQ(lastText(drawings[0]), "");
    EXPECT_EQ(lastText(drawings[1]), "45n00    90w00");
    EXPECT_EQ(lastText(drawings[2]), "60s00   135e00");
    for (const char* label : {"Su-M", "Pl-I", "ASTRO-CARTOGRAPHY", "IC-rise-MC-set-IC"})
        EXPECT_TRUE(hasText(drawings[0], label)) << label;
    EXPECT_FALSE(hasText(drawings[0], "Mo-M"));  // the range runs from the Sun to Pluto
    EXPECT_EQ(s->traceText().find("popup"), std::string::npos);  // the right click leaves
    EXPECT_EQ(s->program->ui.drawingSize().width, drawings[0].width);
    EXPECT_FALSE(stopped(*s));
}

TEST(CartographySession, GeodeticEquivalentsOfTheSelectedPointsOnly) {
    TempDataDir dir;
    auto s = runSession(sampleChart + "menu Cartography\nanswer 1,5\nanswer 1\nkey Enter\n", dir,
                        [](Program&) {});
    ASSERT_EQ(s->ui->drawings().size(), 1u);
    const Drawing& map = s->ui->drawings()[0];
    EXPECT_TRUE(hasText(map, "GEODETIC EQUIVALENTS"));
    for (const char* label : {"Mo-M", "Su-M", "Me-M", "Ve-M", "Ma-M"}) EXPECT_TRUE(hasText(map, label)) << label;

    auto unselected = runSession(sampleChart + "menu selection of planets\nanswer 1,2,3,4,6,7,8,9,10\n"
                                               "menu Cartography\nanswer 1,5\nanswer 1\nkey Enter\n",
                                 dir);
    ASSERT_EQ(unselected->ui->drawings().size(), 1u);
    EXPECT_FALSE(hasText(unselected->ui->drawings()[0], "Ma-M"));
    EXPECT_TRUE(hasText(unselected->ui->drawings()[0], "Ve-M"));
}

TEST(CartographySession, RangeEndsFromTheUserObjectOnAreOutOfRangeAndCancelEnds) {
    TempDataDir dir;
    auto refused = runSession(sampleChart + "menu Cartography\nanswer 2,97\n", dir);
    EXPECT_TRUE(refused->traced("message \"    OUT OF RANGE\" buttons \"OK\" default 1"));
    EXPECT_TRUE(refused->ui->drawings().empty());
    auto cancelled = runSession(sampleChart + "menu Cartography\nanswer 2\nanswer 3\n", dir);
    EXPECT_TRUE(cancelled->ui->drawings().empty());
    auto none = runSession(sampleChart + "menu Cartography\nanswer ;press=cmdQuit\n", dir);
    EXPECT_TRUE(none->ui->drawings().empty());
}

TEST(SkyViewsSession, ConstellationViewsOneAfterTheOther) {
    TempDataDir dir;
    auto s = runSession(sampleChart + "menu Constellations\nanswer 3\n", dir);
    EXPECT_TRUE(s->traced("message \" |Horizontal field?\" buttons \" 180 | 90 | 60 \" default 1"));
    ASSERT_EQ(s->ui->drawings().size(), 6u);  // 60° of right ascension each
    EXPECT_EQ(s->ui->drawings()[0].background, (Rgb{0, 0, 0}));
    EXPECT_TRUE(hasText(s->ui->drawings()[5], "RIGHT ASCENSION 300\u00B0 - 360\u00B0"));
    auto cancelled = runSession(sampleChart + "menu Constellations\nanswer 1\nkey Esc\n", dir);
    EXPECT_EQ(cancelled->ui->drawings().size(), 1u);
}

TEST(SkyViewsSession, HorizonFiveViewsAndTheSphere) {
    TempDataDir dir;
    auto s = runSession(sampleChart + "menu Horizon\nmenu Sphere\nanswer 5\n", dir);
    const auto& drawings = s->ui->drawings();
    ASSERT_EQ(drawings.size(), 6u);
    EXPECT_TRUE(hasText(drawings[0], "S___WEST___N "));
    EXPECT_TRUE(hasText(drawings[3], "W___NORTH___E"));
    EXPECT_TRUE(hasText(drawings[4], "Z"));
    EXPECT_TRUE(hasText(drawings[5], "Asc"));
    EXPECT_TRUE(hasText(drawings[5], "\u2642"));  // Mars, the chosen point
    EXPECT_TRUE(s->traced("form selectionDialog caption \" - choose 10 planets maximum:\""));
}

// Every drawing of the chart at Svalbard, 78° north, where the houses fail for part of the day.
TEST(SkyViewsSession, PolarChartDrawsEverything) {
    TempDataDir dir;
    auto s = runSession("menu sample database\nanswer 3\n"
                        "menu Cartography\nanswer 1,10\nanswer 2\nkey Enter\n"
                        "menu Cartography\nanswer 1,10\nanswer 1\nkey Enter\n"
                        "menu Constellations\nanswer 2\n"
                        "menu Horizon\n"
                        "menu Sphere\nanswer 1\n"
                        "menu Graphic Transits\nanswer 3\nanswer 1\nanswer 1;Text1b=3;Text1c=2015;Text2a=1;"
                        "Text2b=4;Text2c=2015;step=0.5\n",
                        dir);
    EXPECT_EQ(s->ui->drawings().size(), 2u + 4 + 5 + 1 + 1);
    EXPECT_FALSE(stopped(*s)) << s->traceText();
    for (const Drawing& d : s->ui->drawings())
        for (const TextShape& t : d.all<TextShape>()) ASSERT_TRUE(std::isfinite(t.at.x) && std::isfinite(t.at.y));
}

// The dots of a transit graph in a colour, by their centres.
std::vector<Point> dotsOf(const Drawing& d, Rgb colour) {
    std::vector<Point> found;
    for (const DotShape& dot : d.all<DotShape>())
        if (dot.colour == colour) found.push_back({dot.at.x + dot.size / 2, dot.at.y + dot.size / 2});
    return found;
}

TEST(GraphicTransitsSession, RunAcrossTheWindowWithRadixLinesAndTheRadixBack) {
    TempDataDir dir;
    auto s = runSession(sampleChart + "menu Graphic Transits\nanswer 1\nanswer 5,6\n"
                                      "answer 1;Text1b=1;Text1c=1969;Text2a=1;Text2b=1;Text2c=1971;step=5\n"
                                      "mouse 3 3 right\n",
                        dir);
    EXPECT_TRUE(s->traced("form selectionDialog caption \" - choose only 1 or 2 planets:\""));
    ASSERT_EQ(s->ui->drawings().size(), 1u);
    const Drawing& graph = s->ui->drawings()[0];
    const auto mars = dotsOf(graph, {0, 255, 255}), jupiter = dotsOf(graph, {255, 255, 64});
    ASSERT_EQ(mars.size(), 147u);  // 730 days in steps of 5
    EXPECT_EQ(jupiter.size(), mars.size());
    EXPECT_DOUBLE_EQ(mars.front().x, 0);
    EXPECT_DOUBLE_EQ(mars.back().x, std::nearbyint(730.0 / 5 * 5 * 800 / 730));
    EXPECT_TRUE(hasText(graph, "LONGITUDE OF Mars"));
    EXPECT_TRUE(hasText(graph, "Jupiter"));
    int radixLines = 0;
    for (const LineShape& l : graph.all<LineShape>()) radixLines += l.stroke.colour == Rgb{153, 102, 51};
    EXPECT_EQ(radixLines, 10);  // the Moon to Pluto, all between the guide lines
    EXPECT_EQ(s->program->chart.chartJD, s->program->state.radixJD);
    EXPECT_EQ(s->traceText().find("popup"), std::string::npos);
}

TEST(GraphicTransitsSession, RefusalsCancelsAndTheStop) {
    TempDataDir dir;
    const std::string range2200 = "answer 1;Text1b=1;Text1c=2100;Text2a=1;Text2b=1;Text2c=2200;step=10\n";
    auto refused = runSession(sampleChart + "menu Graphic Transits\nanswer 2\nanswer 11\n" + range2200, dir);
    EXPECT_TRUE(refused->traced("message \"    OUT OF RANGE\" buttons \"OK\" default 1"));  // Chiron ends in 2103
    EXPECT_TRUE(refused->ui->drawings().empty());
    auto zeroStep = runSession(sampleChart + "menu Graphic Transits\nanswer 1\nanswer 5\nanswer ;step=0\n", dir);
    EXPECT_TRUE(zeroStep->ui->drawings().empty());
    auto cancelled = runSession(sampleChart + "menu Graphic Transits\nanswer 7\n", dir);
    EXPECT_TRUE(cancelled->ui->drawings().empty());
    // A key during the run ends it: the graph is shown without radix lines.
    auto stoppedRun = runSession(sampleChart + "menu Graphic Transits\nanswer 1\nanswer 5\nanswer\nkey Space\n", dir);
    ASSERT_EQ(stoppedRun->ui->drawings().size(), 1u);
    EXPECT_TRUE(dotsOf(stoppedRun->ui->drawings()[0], {0, 255, 255}).empty());
    EXPECT_FALSE(hasText(stoppedRun->ui->drawings()[0], "\u2609"));
}

// The semi-major axis with a second body plots the pair's distance, on the first body's full scale
// 1.2 a (1 + e): the Sun's (the Earth's orbit) holds its distance from Mercury.
TEST(GraphicTransitsSession, SemiMajorAxisWithTheDistanceOfThePair) {
    TempDataDir dir;
    auto s = runSession(sampleChart + "menu Graphic Transits\nanswer 6\nanswer 2,3\n"
                                      "answer 1;Text1b=1;Text1c=1970;Text2a=1;Text2b=1;Text2c=1971;step=30\n",
                        dir);
    ASSERT_EQ(s->ui->drawings().size(), 1u);
    const Drawing& graph = s->ui->drawings()[0];
    EXPECT_TRUE(hasText(graph, "SEMIMAJOR AXIS OF Sun"));
    EXPECT_TRUE(hasText(graph, "DISTANCE FROM Mercury"));
    const auto earth = dotsOf(graph, {0, 255, 255}), pair = dotsOf(graph, {255, 255, 64});
    ASSERT_EQ(pair.size(), 13u);
    // a = 1 AU at 1 / (1.2 × 1.0167) of the plot's height above the baseline.
    for (Point p : earth) EXPECT_NEAR(p.y, 568 - 568 / (1.2 * 1.0167), 2);
    for (Point p : pair) {  // 0.3 to 0.5 AU
        EXPECT_LT(p.y, 568 - 568 * 0.3 / (1.2 * 1.0167) + 2);
        EXPECT_GT(p.y, 568 - 568 * 0.5 / (1.2 * 1.0167) - 2);
    }
}

// SIDEREAL refers the map's positions to the radix's date: a century after the radix, the equinox of
// the chart's date lies 1.281° of right ascension (100 × 46.1″) and 0.557° of declination (100 × 20.04″)
// further on.
TEST(CartographySession, PositionsPrecessedToTheRadixDate) {
    TempDataDir dir;
    auto s = runSession(sampleChart, dir);
    Program& p = *s->program;
    const Equatorial equinox{0, 0};
    Equatorial same = atRadixDate(p, equinox);
    EXPECT_EQ(same.rightAscension, 0);
    p.options.sidereal = true;
    p.chart.chartJD = p.state.radixJD + 36525;
    Equatorial back = atRadixDate(p, equinox);
    EXPECT_NEAR(std::remainder(back.rightAscension, 360), -1.281, 0.005);
    EXPECT_NEAR(back.declination, -0.557, 0.005);
}

}  // namespace
}  // namespace orvel
