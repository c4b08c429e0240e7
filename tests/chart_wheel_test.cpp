// The chart wheel's drawing primitives: the polar mapping, the angle of a longitude in the house
// frame, which points a ring draws, the spreading of crowded labels, and the four wheels built from
// small charts whose every position is known.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "app/builtin_tables.h"
#include "astro/zodiac_constellations.h"
#include "chart/chart_core.h"
#include "graphics/chart_wheel.h"
#include "graphics/wheel_symbols.h"
#include "io/text.h"
#include "report/notation.h"
#include "support/test_data.h"

namespace orvel {
namespace {

const BuiltinTables& builtin() {
    static const BuiltinTables loaded = loadBuiltinTables(test::sourceDataDir());
    return loaded;
}

WheelTables tables() { return {builtin().points, builtin().signs, {}}; }

// Unequal houses from an Ascendant of 200°: cusps I..XII, opposite cusps 180° apart.
constexpr double cusps[13] = {0, 200, 228, 260, 295, 330, 358, 20, 48, 80, 115, 150, 178};

ChartRecord wheelChart() {
    ChartRecord c;
    for (int house = 1; house <= 12; ++house) {
        c.houseCusps[static_cast<std::size_t>(cuspOfHouse(house))] = cusps[house];
        c.housePositionTable[static_cast<std::size_t>(house)] = std::fmod(cusps[house] - cusps[1] + 360.0, 360.0);
    }
    c.housePositionTable[13] = 360;
    c.houseCusps[cusp::ascendant] = cusps[1];
    c.houseCusps[cusp::midheaven] = cusps[10];
    c.positions[100][col::longitude] = cusps[1];
    c.positions[102][col::longitude] = cusps[10];
    c.positions[101][col::longitude] = 70;
    for (int n = 1; n <= 99; ++n) c.positions[static_cast<std::size_t>(n)][col::longitude] = std::fmod(n * 37.3, 360.0);
    return c;
}

PointChoice allPoints(int bodyCount) {
    PointChoice choice;
    choice.bodyCount = bodyCount;
    choice.selection.set();
    choice.nodeShown = choice.apogeeShown = true;
    return choice;
}

std::vector<int> pointsOf(const std::vector<WheelLabel>& labels) {
    std::vector<int> points;
    for (const WheelLabel& l : labels) points.push_back(l.point);
    std::sort(points.begin(), points.end());
    return points;
}

const WheelLabel& labelOf(const std::vector<WheelLabel>& labels, int point) {
    for (const WheelLabel& l : labels)
        if (l.point == point) return l;
    throw std::out_of_range("no label of point " + std::to_string(point));
}

TEST(WheelGeometry, PolarMappingScaleAndStretch) {
    WheelGeometry g = wheelGeometry(800, 600);
    EXPECT_EQ(g.cx, 400);
    EXPECT_EQ(g.cy, 300);
    EXPECT_DOUBLE_EQ(wheelRadius(g, 90), 279);  // (90 + 3) × 600 / 100 × 0.5
    EXPECT_EQ(wheelPoint(g, 0, 100), (Point{290, 300}));    // the Ascendant's side: left, 1.1 × r
    EXPECT_EQ(wheelPoint(g, 90, 100), (Point{400, 200}));   // the top
    EXPECT_EQ(wheelPoint(g, 180, 100), (Point{510, 300}));  // the right
    EXPECT_EQ(wheelPoint(g, 0, 15), (Point{384, 300}));     // 16.5 goes to the even 16
    g.innerRing = true;
    EXPECT_DOUBLE_EQ(wheelRadius(g, 90), 189);  // 30 units less
    EXPECT_EQ(wheelGeometry(800, 600, true).cx, 360);        // the compass sits 40 pixels left
    EXPECT_DOUBLE_EQ(wheelGeometry(1600, 500).unit, 2.5);    // the height decides
    EXPECT_LT(wheelGeometry(600, 800).unit, 3);              // a narrow window: the width does
}

TEST(WheelAngle, HousesZodiacAndTheZodiacalSystem) {
    ChartRecord chart = wheelChart();
    WheelFrame houses = wheelFrame(chart, false, false);
    WheelFrame zodiacal = wheelFrame(chart, true, false);
    EXPECT_DOUBLE_EQ(wheelAngle(houses, 200), 0);  // on the Ascendant: the left
    EXPECT_DOUBLE_EQ(wheelAngle(zodiacal, 200), 0);
    for (int house = 1; house <= 12; ++house)  // a point on a cusp lies on its house's line
        EXPECT_NEAR(wheelAngle(houses, cusps[house]), std::fmod(360.0 - (house - 1) * 30.0, 360.0), 1e-9) << house;
    EXPECT_NEAR(wheelAngle(houses, 244), 315, 1e-9);   // halfway through house II (228..260)
    EXPECT_NEAR(wheelAngle(houses, 189), 15, 1e-9);    // halfway through house XII (178..200)
    EXPECT_NEAR(wheelAngle(zodiacal, 290), 270, 1e-9); // 90° after the Ascendant
    // Another chart's longitudes are referred to the frame's zodiac first.
    chart.zodiacOffset = 5;
    WheelFrame offset = wheelFrame(chart, false, false);
    EXPECT_NEAR(wheelAngle(offset, 205), 0, 1e-9);
    WheelFrame signs = wheelFrame(chart, false, true);
    EXPECT_NEAR(wheelAngle(signs, 30), 330, 1e-9);     // 0° Taurus: 30° below the left
    EXPECT_NEAR(wheelAngle(signs, 0), 0, 1e-9);
}

TEST(WheelPoints, AnglesOfTheFrameAndTheOptionalBodies) {
    ChartRecord chart = wheelChart();
    WheelFrame own = wheelFrame(chart, false, false);
    PointChoice choice = allPoints(10);
    // The chart's own Ascendant and Midheaven are the frame: 100 and 102 are left out; the bodies
    // after bodyCount jump to 98.
    EXPECT_EQ(wheelPoints(choice, chart, own), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 98, 99, 101}));
    // Another chart's angles are drawn in the frame of this one.
    ChartRecord other = chart;
    other.positions[100][col::longitude] = 210;
    other.positions[102][col::longitude] = 116;
    EXPECT_EQ(wheelPoints(choice, other, own).size(), 15u);
    // Optional bodies and the selection.
    choice.nodeShown = false;
    choice.selection.reset(3);
    EXPECT_EQ(wheelPoints(choice, chart, own), (std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 99, 101}));
    // The Zodiacal house system stops at 99, and at bodyCount when the apogee is not shown.
    choice = allPoints(10);
    WheelFrame signs = wheelFrame(chart, false, true);
    EXPECT_EQ(wheelPoints(choice, chart, signs).back(), 99);
    choice.apogeeShown = false;
    EXPECT_EQ(wheelPoints(choice, chart, signs).back(), 10);
}

TEST(WheelLabels, SpreadingKeepsNeighboursApartAndTheEndsInside) {
    struct Case {
        const char* what;
        std::vector<int> angles;
        int separation;
        std::vector<int> spread;
    };
    const Case cases[] = {
        {"1 degree apart", {1010000, 1000000}, labelSeparation, {1010000, 970000}},
        {"inner ring", {1010000, 1000000}, innerLabelSeparation, {1010000, 950000}},
        {"near 359.99 and 0.01", {3599900, 100}, labelSeparation, {3580000, 20000}},
        {"a cluster at the top end", {3599900, 3595000, 3590000}, labelSeparation, {3580000, 3540000, 3500000}},
        {"a cluster at 0", {30000, 20000, 100}, labelSeparation, {100000, 60000, 20000}},
        {"far apart", {3000000, 1000000}, labelSeparation, {3000000, 1000000}},
    };
    for (const Case& c : cases) {
        std::vector<int> angles = c.angles;
        spreadLabelAngles(angles, c.separation);
        EXPECT_EQ(angles, c.spread) << c.what;
    }
}

TEST(WheelLabels, TextsMotionMarksAndOrder) {
    ChartRecord chart = wheelChart();
    chart.positions[2][col::longitude] = 125.5;  // 5°30' Leo
    chart.motionCode[2] = 1;                    // retrograde
    WheelFrame frame = wheelFrame(chart, false, false);
    auto outer = collectWheelPoints({2, 3, 4}, chart, frame, tables(), false, true);
    ASSERT_EQ(outer.size(), 3u);
    EXPECT_TRUE(outer[0].angle >= outer[1].angle && outer[1].angle >= outer[2].angle);
    const WheelLabel& sun = labelOf(outer, 2);
    EXPECT_EQ(sun.symbol, "Su");
    EXPECT_EQ(sun.degrees, " 5");
    EXPECT_EQ(sun.sign, "Le");
    EXPECT_EQ(sun.minutes, "30");
    EXPECT_EQ(sun.motion, "r ");
    EXPECT_EQ(sun.angle, static_cast<int>(std::nearbyint(10000 * wheelAngle(frame, 125.5))));
    auto inner = collectWheelPoints({2}, chart, frame, tables(), true, false);
    EXPECT_EQ(inner[0].motion, "  ");
    EXPECT_EQ(inner[0].symbol, "\u2609");
    EXPECT_EQ(inner[0].sign, "\u264C");
}

TEST(WheelBuilders, HeliocentricWheelHasTheEarthAndNoMoon) {
    ChartRecord chart = wheelChart();
    chart.helioPositions[2][helioCol::longitude] = 100;  // the geocentric Sun: the Earth is at 280°
    for (int n = 3; n <= 10; ++n) chart.helioPositions[static_cast<std::size_t>(n)][helioCol::longitude] = 20.0 * n;
    chart.zodiacOffset = 2;
    WheelRequest request;
    request.choice = allPoints(10);
    request.style.glyphs = true;
    WheelPicture picture = heliocentricWheel(request, tables(), chart);
    EXPECT_EQ(pointsOf(picture.outer), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10}));
    const WheelLabel& earth = labelOf(picture.outer, 2);
    EXPECT_EQ(earth.symbol, "\u2641");
    EXPECT_EQ(earth.angle, static_cast<int>(std::nearbyint(10000 * (360.0 - 282.0))));
    EXPECT_EQ(earth.degrees + earth.sign + earth.minutes, "12\u2651" "00");  // 282° shown: 12° Capricorn
}

TEST(WheelBuilders, BiWheelHoldsTheRadixInsideInTheRadixFrame) {
    ChartRecord radix = wheelChart();
    ChartRecord working = wheelChart();
    for (int n = 1; n <= 10; ++n) working.positions[static_cast<std::size_t>(n)][col::longitude] += 90;
    working.houseCusps[cusp::ascendant] = working.positions[100][col::longitude] = 250;
    WheelRequest request;
    request.choice = allPoints(10);
    WheelPicture picture = biWheel(request, tables(), working, radix);
    WheelFrame frame = wheelFrame(radix, false, false);
    EXPECT_EQ(pointsOf(picture.inner), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 98, 99, 101}));
    EXPECT_EQ(pointsOf(picture.outer).size(), 14u);  // the working chart's Ascendant is not the radix's
    for (int n = 1; n <= 10; ++n) {
        double inner = radix.positions[static_cast<std::size_t>(n)][col::longitude];
        double outer = working.positions[static_cast<std::size_t>(n)][col::longitude];
        EXPECT_EQ(labelOf(picture.inner, n).angle, static_cast<int>(std::nearbyint(10000 * wheelAngle(frame, inner))));
        EXPECT_EQ(labelOf(picture.outer, n).angle, static_cast<int>(std::nearbyint(10000 * wheelAngle(frame, outer))));
    }
    // The inner ring's labels keep 6° apart.
    for (std::size_t i = 0; i + 1 < picture.inner.size(); ++i)
        EXPECT_GE(picture.inner[i].spreadAngle - picture.inner[i + 1].spreadAngle, innerLabelSeparation);
}

TEST(WheelBuilders, BiWheelRingsShowTheirOwnZodiacsInOneFrame) {
    // The sidereal zodiac: each chart has its own offset. The same tropical positions land on the same
    // wheel angle in both rings; each ring's texts show its own chart's offset.
    ChartRecord radix = wheelChart();
    radix.zodiacOffset = 336.0;
    ChartRecord working = radix;
    working.zodiacOffset = 336.5;
    working.positions[100][col::longitude] = working.houseCusps[cusp::ascendant] = 201;
    WheelRequest request;
    request.choice = allPoints(10);
    request.style.sidereal = true;
    WheelPicture picture = biWheel(request, tables(), working, radix);
    WheelFrame frame = wheelFrame(radix, false, false);
    const double sun = radix.positions[2][col::longitude];  // 74.6°, in house IX (48°..80°)
    EXPECT_EQ(labelOf(picture.inner, 2).angle, static_cast<int>(std::nearbyint(10000 * wheelAngle(frame, sun + 336.0))));
    // The working chart's zodiac is 0.5° further on: 0.5° of the house's 32° on the wheel.
    EXPECT_NEAR(labelOf(picture.outer, 2).angle - labelOf(picture.inner, 2).angle, -10000 * 0.5 * 30 / 32, 1);
    Notation nt;
    nt.signs = &builtin().signs;
    nt.zodiacOffset = 336.5;
    std::u32string shown = decodeUtf8(zodiacText(nt, sun, 0).compact);
    EXPECT_EQ(labelOf(picture.outer, 2).minutes, encodeUtf8(shown.substr(shown.size() - 2)));
}

TEST(WheelBuilders, CompassPutsNorthAtTheTopAndWestAtTheLeft) {
    ChartRecord chart = wheelChart();
    chart.armc = 100;
    chart.observer.latitude = 30;
    auto place = [&](int point, double rightAscension, double declination) {
        chart.positions[static_cast<std::size_t>(point)][col::rightAscension] = rightAscension;
        chart.positions[static_cast<std::size_t>(point)][col::declination] = declination;
    };
    place(1, 100, 60);  // culminating north of the zenith: due north
    place(2, 190, 0);   // rising: due east
    place(3, 10, 0);    // setting: due west
    WheelRequest request;
    request.choice = allPoints(3);
    WheelPicture picture = compassWheel(request, tables(), chart);
    EXPECT_NEAR(labelOf(picture.outer, 1).angle, 900000, 1);
    EXPECT_NEAR(labelOf(picture.outer, 2).angle, 1800000, 1);
    EXPECT_NEAR(labelOf(picture.outer, 3).angle % fullCircleAngle, 0, 1);
    // The letters stand where those points are drawn.
    auto letter = [&](const std::string& text) {
        for (const TextShape& t : picture.drawing.all<TextShape>())
            if (t.text == text) return t.at;
        throw std::out_of_range(text);
    };
    const double cx = wheelGeometry(800, 600, true).cx, cy = 300;
    EXPECT_LT(letter("N").y, cy);
    EXPECT_GT(letter("S").y, cy);
    EXPECT_LT(letter("W").x, cx);
    EXPECT_GT(letter("E").x, cx);
}

// Everything of a 96-body chart is drawn inside the window, whatever the window's shape.
TEST(WheelBuilders, ACrowdedChartStaysInsideTheWindow) {
    ChartRecord chart = wheelChart();
    for (int n = 1; n <= 96; ++n) {
        auto i = static_cast<std::size_t>(n);
        chart.positions[i][col::longitude] = n <= 30 ? 100 + n * 0.2 : std::fmod(n * 53.7, 360.0);
        chart.helioPositions[i][helioCol::longitude] = chart.positions[i][col::longitude];
        chart.positions[i][col::rightAscension] = std::fmod(n * 41.0, 360.0);
        chart.positions[i][col::declination] = std::fmod(n * 7.0, 120.0) - 60;
    }
    chart.observer.latitude = 45;
    const std::pair<int, int> sizes[] = {{800, 600}, {600, 800}, {1600, 500}, {400, 300}};
    for (auto [w, h] : sizes) {
        WheelRequest request;
        request.width = w;
        request.height = h;
        request.choice = allPoints(96);
        request.texts = {"A VERY LONG NAME", "20 Jul 1969", "20h17m40s UT", "29n34/95w05", "9h51m02s", "Placidus"};
        for (bool unequal : {false, true}) {
            request.style.unequal = unequal;
            const WheelPicture pictures[] = {natalWheel(request, tables(), chart), biWheel(request, tables(), chart, chart),
                                             heliocentricWheel(request, tables(), chart), compassWheel(request, tables(), chart)};
            for (const WheelPicture& picture : pictures) {
                for (const TextShape& t : picture.drawing.all<TextShape>()) {
                    EXPECT_TRUE(t.at.x >= 0 && t.at.x <= w && t.at.y >= 0 && t.at.y <= h)
                        << w << "x" << h << " \"" << t.text << "\" at " << t.at.x << "," << t.at.y;
                }
                for (const PolygonShape& s : picture.drawing.all<PolygonShape>())
                    for (const Point& p : s.points) EXPECT_TRUE(p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h);
            }
        }
    }
}

TEST(WheelSymbols, GlyphsLettersAndPointsWithoutASymbol) {
    const PointTable& points = builtin().points;
    const SignTable& signs = builtin().signs;
    struct Case {
        int point;
        const char* glyph;
        const char* letters;
    };
    const Case cases[] = {
        {1, "\u263D", "Mo"},  {2, "\u2609", "Su"},  {10, "\u2647", "Pl"}, {11, "\u26B7", "Chi"},
        {12, "Pho", "Pho"},   // Pholus has no symbol in DejaVu Sans
        {62, "?", "?"},       // an object without a symbol
        {93, "\u26B3", "Ce"}, {98, "\u260A", "No"}, {99, "\u26B8", "Ap"}, {100, "AC", "AC"},
        {101, "Vx", "Vx"},    {102, "MC", "MC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pointSymbol(c.point, points, true), c.glyph) << c.point;
        EXPECT_EQ(pointSymbol(c.point, points, false), c.letters) << c.point;
    }
    EXPECT_EQ(signSymbol(1, signs, true), "\u2648");
    EXPECT_EQ(signSymbol(12, signs, true), "\u2653");
    EXPECT_EQ(signSymbol(10, signs, false), "Cp");
}

TEST(ZodiacConstellations, WidthsAlongTheEcliptic) {
    auto widths = zodiacConstellationWidths(builtin().constellations);
    // The published widths of Aries, Taurus and Gemini.
    EXPECT_NEAR(widths[1], 24.7308, 0.003);
    EXPECT_NEAR(widths[2], 36.7239, 0.003);
    EXPECT_NEAR(widths[3], 27.8489, 0.003);
    double sum = 0;
    for (int sign = 1; sign <= 12; ++sign) {
        EXPECT_GT(widths[static_cast<std::size_t>(sign)], 10) << sign;
        sum += widths[static_cast<std::size_t>(sign)];
    }
    EXPECT_NEAR(sum, 360, 1e-9);
    EXPECT_NEAR(widths[8], 6.59 + 18.60, 0.02);  // Scorpius with Ophiuchus
}

}  // namespace
}  // namespace orvel
