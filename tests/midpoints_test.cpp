// Midpoint arithmetic: the dial midpoint, the pair table, the pictures' orb limit, the sequence, the
// point walk and the three-column pages.
#include <gtest/gtest.h>

#include <cmath>

#include "chart/midpoints.h"

namespace orvel {
namespace {

TEST(Midpoints, DialMidpointIsHalfTheReducedSum) {
    EXPECT_DOUBLE_EQ(dialMidpoint(350, 10), 0);
    EXPECT_DOUBLE_EQ(dialMidpoint(10, 350), 0);
    EXPECT_DOUBLE_EQ(dialMidpoint(100, 300), 20);
    EXPECT_DOUBLE_EQ(dialMidpoint(200, 250), 45);
}

TEST(Midpoints, PairTableTakesTheGreaterLongitudeFirst) {
    for (auto [a, b] : {std::pair{10.0, 350.0}, std::pair{350.0, 10.0}}) {
        const MidpointPair m = midpointPair(a, b);
        EXPECT_DOUBLE_EQ(m.midpoint, 180);
        EXPECT_DOUBLE_EQ(m.sum, 0);
        EXPECT_DOUBLE_EQ(m.difference, 340);
        EXPECT_DOUBLE_EQ(m.dexter, 330);
        EXPECT_DOUBLE_EQ(m.sinister, 30);
    }
}

// A point P at 10 degrees (S = 20) against the pair K, L: D = |S - T|.
std::vector<MidpointPicture> picturesWithPair(double k, double l) {
    return midpointPictures({{1, 10}, {2, k}, {3, l}});
}

TEST(Midpoints, PictureOrbMustBeBelowOneDegree) {
    EXPECT_TRUE(picturesWithPair(5, 17).empty());  // T = 22, D = 2: an orb of exactly 1 degree
    const auto found = picturesWithPair(5, 16.98);  // D = 1.98
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].i, 1);
    EXPECT_EQ(found[0].j, 1);
    EXPECT_EQ(found[0].k, 2);
    EXPECT_EQ(found[0].l, 3);
    EXPECT_DOUBLE_EQ(found[0].leftMidpoint, 10);
    EXPECT_NEAR(found[0].rightMidpoint, 10.99, 1e-12);
    EXPECT_NEAR(found[0].orb, 0.99, 1e-12);
}

TEST(Midpoints, PictureAcrossZeroOfTheDial) {
    // S = 359, T = 0.75: D = 358.25, the midpoints 179.5 and 0.375 are 0.875 apart on the dial.
    const auto found = midpointPictures({{1, 179.5}, {2, 0.25}, {3, 0.5}});
    ASSERT_EQ(found.size(), 1u);
    EXPECT_NEAR(found[0].orb, 0.875, 1e-12);
}

TEST(Midpoints, PicturesNeedExactlyOneSinglePointAndDistinctPoints) {
    // Four points at one longitude: every side meets every other. Counted by hand with k after i:
    // 1 | 23, 24, 34; 12 | 3, 4; 13 | 2, 4; 14 | 2, 3; 2 | 34; 23 | 4; 24 | 3: twelve pictures.
    const auto found = midpointPictures({{1, 40}, {2, 40}, {3, 40}, {4, 40}});
    EXPECT_EQ(found.size(), 12u);
    for (const MidpointPicture& m : found) {
        EXPECT_NE(m.i == m.j, m.k == m.l);
        EXPECT_GT(m.k, m.i);
        for (int x : {m.k, m.l}) EXPECT_TRUE(x != m.i && x != m.j);
    }
}

TEST(Midpoints, SearchStopsWhenAsked) {
    EXPECT_TRUE(midpointPictures({{1, 10}, {2, 5}, {3, 16.98}}, [] { return true; }).empty());
}

TEST(Midpoints, SequenceHoldsThePointsTheMidpointsAndTheirOpposites) {
    const auto entries = midpointSequence({{1, 0}, {2, 10}, {3, 100}});
    ASSERT_EQ(entries.size(), 9u);
    const double expected[] = {0, 5, 10, 50, 55, 100, 185, 230, 235};
    for (std::size_t k = 0; k < entries.size(); ++k) {
        EXPECT_DOUBLE_EQ(entries[k].longitude, expected[k]);
        EXPECT_EQ(entries[k].key, std::lround(expected[k] * 10000));
    }
    EXPECT_EQ(entries[1].first, 1);
    EXPECT_EQ(entries[1].second, 2);
    EXPECT_EQ(entries[2].second, 0);  // the point 2 itself
}

TEST(Midpoints, SequenceWrapsTheOppositeMidpoint) {
    const auto entries = midpointSequence({{1, 300}, {2, 340}});
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_DOUBLE_EQ(entries[0].longitude, 140);  // 320 + 180 reduced
    EXPECT_DOUBLE_EQ(entries[1].longitude, 300);
}

TEST(Midpoints, WalkTakesSelectedBodiesThenTheLunarPointsSwitchedOnAndTheAngles) {
    PointWalkRule rule;
    rule.bodyCount = 10;
    rule.node = true;
    for (int n : {1, 2, 3, 5, 45, 98, 99}) rule.selection.set(static_cast<std::size_t>(n));
    EXPECT_EQ(pointWalk(rule), (std::vector<int>{1, 2, 3, 5, 98, 100, 101, 102}));
    rule.bodyCount = 45;
    rule.node = false;
    rule.apogee = true;
    EXPECT_EQ(pointWalk(rule), (std::vector<int>{1, 2, 3, 5, 45, 99, 100, 101, 102}));
}

TEST(Midpoints, ThreeColumnPagesShowEveryEntry) {
    struct Case {
        int entries, pageLength, rows, pages;
    };
    for (const Case& c : {Case{9, 27, 9, 1}, Case{27, 27, 9, 1}, Case{28, 27, 9, 2}, Case{0, 27, 9, 1},
                          Case{28, 28, 9, 2}, Case{5, 2, 1, 2}}) {
        const ThreeColumnPages pages = threeColumnPages(c.entries, c.pageLength);
        EXPECT_EQ(pages.rowsPerPage, c.rows) << c.entries << " " << c.pageLength;
        EXPECT_EQ(pages.pages, c.pages) << c.entries << " " << c.pageLength;
    }
}

}  // namespace
}  // namespace orvel
