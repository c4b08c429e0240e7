// Parans: the passages of each point, the pairs within the time orb, and the orbs' nesting.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <tuple>

#include "chart/parans.h"

namespace orvel {
namespace {

std::string lettersOf(const std::vector<ParanEvent>& events, int point) {
    std::string letters;
    for (const ParanEvent& e : events)
        if (e.point == point) letters += e.letter;
    std::sort(letters.begin(), letters.end());
    return letters;
}

TEST(Parans, OnlyPointsThatRiseAndSetHaveHorizonPassages) {
    const std::vector<ParanPoint> points = {{"rises", 100, 80}, {"always up", 50, 180}, {"never up", 200, 0}};
    const auto events = paranEvents(points);
    EXPECT_EQ(lettersOf(events, 0), "adim");
    EXPECT_EQ(lettersOf(events, 1), "im");
    EXPECT_EQ(lettersOf(events, 2), "im");
    for (std::size_t k = 1; k < events.size(); ++k) EXPECT_LE(events[k - 1].angle, events[k].angle);
    const ParanEvent rising = *std::find_if(events.begin(), events.end(), [](const ParanEvent& e) { return e.letter == 'a'; });
    EXPECT_DOUBLE_EQ(rising.angle, 20);
}

TEST(Parans, PairsCloserThanTheOrb) {
    // A rises at sidereal angle 20 while B culminates at 20.5 (two minutes later).
    const std::vector<ParanPoint> points = {{"A", 100, 80}, {"B", 20.5, 60}};
    EXPECT_TRUE(findParans(points, 10, 1).empty());
    EXPECT_TRUE(findParans(points, 10, 2).empty());  // exactly the orb apart
    const auto parans = findParans(points, 10, 4);
    ASSERT_EQ(parans.size(), 1u);
    EXPECT_EQ(parans[0].first.point, 0);
    EXPECT_EQ(parans[0].first.letter, 'a');
    EXPECT_EQ(parans[0].second.point, 1);
    EXPECT_EQ(parans[0].second.letter, 'm');
    EXPECT_NEAR(parans[0].hours, 10.0 / 15, 1e-12);

    // Across 0: the passage at 359.9 comes first.
    const std::vector<ParanPoint> across = {{"C", 359.9, 90}, {"D", 180.05, 90}};
    const auto wrapped = findParans(across, 0, 1);
    ASSERT_EQ(wrapped.size(), 4u);  // each passage of C with the one of D a tenth of a degree on
    EXPECT_EQ(wrapped[3].first.letter, 'm');
    EXPECT_EQ(wrapped[3].first.point, 0);
    EXPECT_EQ(wrapped[3].second.letter, 'i');
    EXPECT_EQ(wrapped[3].second.point, 1);

    // A point's own passages never pair, however close.
    EXPECT_TRUE(findParans({{"E", 100, 0.01}}, 0, 4).empty());
}

TEST(Parans, EveryPairOfASmallerOrbIsFoundWithALargerOne) {
    std::mt19937 generator(45);
    std::uniform_real_distribution<double> angle(0, 360), semiArc(0, 180);
    std::vector<ParanPoint> points;
    for (int k = 0; k < 40; ++k) points.push_back({"P" + std::to_string(k), angle(generator), k % 10 == 0 ? 180 : semiArc(generator)});
    auto pairs = [&](double orb) {
        std::set<std::tuple<int, char, int, char>> found;
        for (const Paran& p : findParans(points, 123, orb))
            found.insert({p.first.point, p.first.letter, p.second.point, p.second.letter});
        return found;
    };
    const auto one = pairs(1), two = pairs(2), four = pairs(4);
    EXPECT_FALSE(one.empty());
    EXPECT_TRUE(std::includes(two.begin(), two.end(), one.begin(), one.end()));
    EXPECT_TRUE(std::includes(four.begin(), four.end(), two.begin(), two.end()));
    EXPECT_GT(four.size(), two.size());
    // Three passages within the orb give all three pairs, not only the neighbouring ones.
    const std::vector<ParanPoint> three = {{"F", 10, 180}, {"G", 10.3, 180}, {"H", 10.6, 180}};
    EXPECT_EQ(findParans(three, 0, 4).size(), 6u);  // at culmination and at anti-culmination
}

}  // namespace
}  // namespace orvel
