// The chart analysis tables: the elements and qualities with their bar picture, the degree of a
// symbol, and the planetary weighting's dignities, point rules, patterns and listing layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app/builtin_tables.h"
#include "astro/engine.h"
#include "astro/moon.h"
#include "chart/chart_core.h"
#include "chart/degree_symbols.h"
#include "chart/elements_qualities.h"
#include "chart/houses.h"
#include "chart/weighting.h"
#include "graphics/elements_qualities.h"
#include "io/text.h"
#include "support/test_data.h"

namespace orvel {
namespace {

const BuiltinTables& builtin() {
    static const BuiltinTables tables = loadBuiltinTables(test::sourceDataDir());
    return tables;
}

constexpr int ascendantPoint = 100, midheavenPoint = 102;

// A chart with the points 1..10 at the given longitudes (declination 0 unless set, distance 1,
// direct), equal houses from the Ascendant, the Midheaven 90 degrees before it.
ChartRecord chartWith(const std::array<double, 11>& longitudes, double ascendant) {
    ChartRecord c;
    for (int p = 1; p <= 10; ++p) {
        auto& row = c.positions[static_cast<std::size_t>(p)];
        row[col::longitude] = longitudes[static_cast<std::size_t>(p)];
        row[col::distance] = 1;
        c.motionCode[static_cast<std::size_t>(p)] = 3;
    }
    c.sunApparentLongitude = longitudes[body::sun];
    c.positions[ascendantPoint][col::longitude] = ascendant;
    c.positions[midheavenPoint][col::longitude] = normalize(ascendant - 90);
    for (int h = 1; h <= 12; ++h) c.houseCusps[static_cast<std::size_t>(cuspOfHouse(h))] = normalize(ascendant + 30 * (h - 1));
    c.houseCusps[cusp::ascendant] = ascendant;
    c.houseCusps[cusp::midheaven] = normalize(ascendant - 90);
    c.housePositionTable = housePositionTable(c.houseCusps);
    return c;
}

int count(const std::string& labels, const std::string& label) {
    int n = 0;
    for (const std::string& part : splitAt(labels, ' '))
        if (part == label) ++n;
    return n;
}

// ---- Elements and qualities -------------------------------------------------------------------

TEST(ElementsQualities, AnAllFireChartIsFireThroughAndThrough) {
    // Aries, Leo and Sagittarius: cardinal, fixed and mutable fire; the Ascendant in Leo.
    const ChartRecord c = chartWith({0, 10, 130, 250, 5, 125, 245, 15, 135, 255, 20}, 140);
    const QualityCounters q = qualityCounters(c, builtin().signClasses);
    EXPECT_EQ(q[5], 101);  // fire
    EXPECT_EQ(q[4] + q[6] + q[7], 0);
    EXPECT_EQ(q[8], 101);  // fire and air
    EXPECT_EQ(q[9], 0);
    EXPECT_EQ(q[1] + q[2] + q[3], 101);
    EXPECT_EQ(q[3], 15 + 15 + 7 + 7);  // in Leo: the Sun, the Ascendant, Mars and Uranus
}

TEST(ElementsQualities, TheZodiacOffsetMovesPointsAcrossSigns) {
    ChartRecord c = chartWith({0, 29.5, 29.5, 29.5, 29.5, 29.5, 29.5, 29.5, 29.5, 29.5, 29.5}, 29.5);
    EXPECT_EQ(qualityCounters(c, builtin().signClasses)[5], 101);  // all in Aries
    c.zodiacOffset = 1;
    EXPECT_EQ(qualityCounters(c, builtin().signClasses)[6], 101);  // all in Taurus, earth
}

TEST(ElementsQualitiesDrawing, BarsInYellowAndHalfBlocksForEmptyCounters) {
    QualityCounters q{};
    q[2] = 50;
    q[5] = 101;
    ElementsQualitiesTexts texts;
    texts.heading = "ORVEL heading";
    texts.labels = builtin().labels.quality;
    ReportScreenLayout layout;  // 28 rows of 18 pixels, cells 10 wide
    const Drawing d = elementsQualitiesDrawing(q, texts, layout);

    const auto bars = d.all<PolygonShape>();
    std::vector<PolygonShape> yellow;
    std::copy_if(bars.begin(), bars.end(), std::back_inserter(yellow), [](const PolygonShape& s) { return s.fill == barColour; });
    ASSERT_EQ(yellow.size(), 2u);
    // Fire, counter 5 at column 38: 21 rows (28 / 135 * 101 = 20.9) ending 4 pixels above row 28.
    const PolygonShape& fire = yellow[1];
    EXPECT_EQ(fire.points[0], (Point{370, (28 - 21 - 2) * 18.0}));
    EXPECT_EQ(fire.points[2], (Point{420, 27 * 18.0 - 4}));

    const auto texts_ = d.all<TextShape>();
    int halfBlocks = 0;
    for (const TextShape& t : texts_) halfBlocks += t.text == emptyBar;
    EXPECT_EQ(halfBlocks, 7);  // all counters but 2 and 5
    auto has = [&](const std::string& text) {
        return std::any_of(texts_.begin(), texts_.end(), [&](const TextShape& t) { return t.text == text; });
    };
    EXPECT_TRUE(has("101%"));
    EXPECT_TRUE(has("0%"));
    EXPECT_TRUE(has("fire"));
    EXPECT_TRUE(has("inten"));
    EXPECT_TRUE(has(sharesLine));
}

// ---- Degree symbols ----------------------------------------------------------------------------

TEST(SymbolDegree, WholeDegreesFromOneToThreeHundredSixty) {
    struct Case {
        double longitude, offset;
        int degree;
    };
    for (const Case c : {Case{0.5, 0, 1}, Case{359 + 59 / 60.0, 0, 360}, Case{0, 0, 1}, Case{359.5, 1, 1},
                         Case{29.99, 0, 30}, Case{30, 0, 31}, Case{-0.25, 0, 360}})
        EXPECT_EQ(symbolDegree(c.longitude, c.offset), c.degree) << c.longitude;
}

// ---- Planetary weighting -----------------------------------------------------------------------

const WeightingTables& weightingTables() {
    static const WeightingTables tables{builtin().dignities, builtin().labels, builtin().points};
    return tables;
}

Weighting planetsOnly() {
    Weighting w;
    for (int p = 1; p <= 10; ++p) w.points.push_back(p);
    return w;
}

// The Moon in Taurus (exalted), the Sun in Gemini, Mercury in Gemini (at home), Venus in Libra (at
// home), Mars and Jupiter in Virgo, Saturn, Neptune and Pluto in Capricorn, Uranus in Libra.
// Mercury disposes of the Sun, Mars, Jupiter and itself in both schemes; Venus only of three.
ChartRecord dignityChart() { return chartWith({0, 40, 70, 80, 190, 160, 170, 280, 200, 290, 295}, 100); }

TEST(Weighting, DomicileScoresInBothPassesExaltationInTheModernOne) {
    Weighting w = planetsOnly();
    const ChartRecord c = dignityChart();
    weighDignities(w, c, weightingTables(), traditionalScheme);
    EXPECT_EQ(w.weight[body::venus], 100);
    EXPECT_EQ(w.weight[body::moon], 0);
    EXPECT_EQ(w.dignities[traditionalScheme][3], builtin().points[body::moon].name + " ");  // exaltation listed
    weighDignities(w, c, weightingTables(), modernScheme);
    EXPECT_EQ(w.weight[body::venus], 200);
    EXPECT_EQ(count(w.labels[body::venus], "dom"), 2);
    EXPECT_EQ(w.weight[body::moon], 100);
    EXPECT_EQ(count(w.labels[body::moon], "exa"), 1);
}

TEST(Weighting, FinalDispositorOfFourScoresEightyAPass) {
    Weighting w = planetsOnly();
    weighDignities(w, dignityChart(), weightingTables(), traditionalScheme);
    EXPECT_EQ(w.weight[body::mercury], 100 + 80);  // at home, and the dispositor of four
    EXPECT_EQ(w.labels[body::mercury], " dom disp");
    EXPECT_EQ(w.dignities[traditionalScheme][6], builtin().points[body::mercury].name + " (40%)  ");
    EXPECT_EQ(count(w.labels[body::venus], "disp"), 0);
}

TEST(Weighting, MutualReceptionAndSingletonScoreInTheModernPass) {
    // Mars in Taurus and Venus in Aries receive each other; Saturn alone in Capricorn.
    const ChartRecord c = chartWith({0, 100, 130, 135, 10, 40, 250, 280, 160, 165, 170}, 200);
    Weighting w = planetsOnly();
    weighDignities(w, c, weightingTables(), traditionalScheme);
    EXPECT_EQ(w.dignities[traditionalScheme][5], "Ven-Mar ");
    EXPECT_EQ(w.weight[body::venus] + w.weight[body::mars], 0);
    weighDignities(w, c, weightingTables(), modernScheme);
    EXPECT_EQ(w.labels[body::venus], " MuMar");
    EXPECT_EQ(w.labels[body::mars], " MuVen");
    EXPECT_EQ(count(w.labels[body::saturn], "singletone"), 1);
    EXPECT_EQ(w.weight[body::saturn], 100 + 100 + 100);  // at home twice, and the singleton
}

TEST(Weighting, TheLightsSkipTheirOwnRules) {
    // The Moon squares the Sun exactly.
    ChartRecord c = chartWith({0, 190, 100, 130, 135, 10, 40, 250, 280, 160, 165}, 20);
    c.positions[body::sun][col::declination] = 20;
    c.positions[body::moon][col::declination] = -5;
    Weighting w = planetsOnly();
    weighPoint(w, c, weightingTables(), body::moon);
    weighPoint(w, c, weightingTables(), body::sun);
    EXPECT_EQ(count(w.labels[body::moon], "hardS"), 1);
    EXPECT_EQ(count(w.labels[body::moon], "hardM"), 0);
    EXPECT_EQ(count(w.labels[body::sun], "hardM"), 1);
    EXPECT_EQ(count(w.labels[body::sun], "hardS"), 0);
    EXPECT_EQ(count(w.labels[body::sun], "2.5"), 0);
    // An exact square is within 2.5 degrees of the square and within a degree of a multiple of 30:
    // twice each light gives the other "+" 100.
    EXPECT_EQ(count(w.labels[body::sun], "+"), 2);
    EXPECT_EQ(count(w.labels[body::moon], "+"), 2);
}

TEST(Weighting, BaseWeightAnglesAndStations) {
    // Mars 3 degrees past the Ascendant in Aries, in the first house, stationary, declination -12.4,
    // index 37.6.
    ChartRecord c = chartWith({0, 190, 100, 130, 135, 23, 40, 250, 280, 160, 165}, 20);
    c.positions[body::mars][col::declination] = -12.4;
    c.positions[body::mars][col::distanceIndex] = 37.6;
    c.motionCode[body::mars] = 4;
    c.houseCusps[cusp::fortuna] = 200;
    c.positions[nodePoint][col::longitude] = 300;
    Weighting w = planetsOnly();
    weighPoint(w, c, weightingTables(), body::mars);
    EXPECT_EQ(w.house[body::mars], 1);
    EXPECT_EQ(w.labels[body::mars], " stat ang 1st rulAsc 15\u00B0Asc 5\u00B0Asc sgAsc");
    EXPECT_EQ(w.weight[body::mars], 38 + 25 + 100 + 60 + 60 + 90 + 90 + 60 + 50);
}

TEST(Weighting, LonePlanetsAndEmptyArcs) {
    // Nine planets within 80 degrees, Jupiter alone at 200: a lone planet in two hemispheres, leading
    // the empty arc of 120 degrees before the group and received by the Moon across 160 degrees.
    ChartRecord c = chartWith({0, 0, 10, 20, 30, 40, 200, 50, 60, 70, 80}, 0);
    Weighting w = planetsOnly();
    for (int p = 1; p <= 10; ++p) w.house[static_cast<std::size_t>(p)] = houseOfLongitude(c, c.positions[static_cast<std::size_t>(p)][col::longitude]);
    weighPatterns(w, c, weightingTables());
    EXPECT_EQ(w.labels[body::jupiter], " HEM HEM lead hand rec");
    EXPECT_EQ(w.weight[body::jupiter], 200 + 200 + 100 + 200 + 100);
    EXPECT_EQ(w.labels[body::moon], " orie lead");
    EXPECT_EQ(w.labels[body::pluto], " rec");
    EXPECT_EQ(w.labels[body::mercury], "");
}

TEST(Weighting, HouseOfALongitudeAcrossTheStartOfTheZodiac) {
    const ChartRecord c = chartWith({}, 350);
    EXPECT_EQ(houseOfLongitude(c, 350), 1);
    EXPECT_EQ(houseOfLongitude(c, 5), 1);
    EXPECT_EQ(houseOfLongitude(c, 20), 2);
    EXPECT_EQ(houseOfLongitude(c, 349.99), 12);
}

TEST(Weighting, RankingFromTheHeaviestDown) {
    Weighting w;
    w.points = {1, 2, 3, 4};
    w.weight = {};
    w.weight[1] = 50;
    w.weight[2] = 300;
    w.weight[3] = 50;
    w.weight[4] = 120;
    EXPECT_EQ(w.ranking(), (std::vector<int>{2, 4, 3, 1}));
}

TEST(Weighting, LongLabelTextsWrapWithoutLoss) {
    std::string labels;
    for (int k = 0; k < 30; ++k) labels += " hardS";
    const std::vector<std::string> lines = labelLines(labels);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_LE(textLength(lines[0]), 60u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(textLength(line), 64u);
        EXPECT_EQ(line.front(), ' ');  // each part starts at a blank
        joined += line;
    }
    EXPECT_EQ(joined, labels);
    EXPECT_EQ(labelLines(" dom dom"), (std::vector<std::string>{" dom dom"}));
}

}  // namespace
}  // namespace orvel
