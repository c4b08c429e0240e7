#pragma once
// The planetary weighting: every body of a chart scored by fixed rules, each rule that holds adding
// its score and its label to the body. The rules: dignities of the signs in the traditional and the
// modern scheme (domicile, exaltation, mutual reception, singleton, final dispositor), the distance
// index and the declination, stations, angularity and the angles, aspects to the Sun and the Moon in
// the 4th and 12th harmonics, parallels, the Part of Fortune and the node, then the patterns of the
// planets (a lone planet in a hemisphere, the planets at the edges of the empty sectors).
#include <array>
#include <string>
#include <vector>

#include "astro/chart_record.h"
#include "astro/point_table.h"
#include "chart/analysis_tables.h"

namespace orvel {

inline constexpr int traditionalScheme = 0, modernScheme = 1;

// What the dignity pass of one scheme lists: rows 1..7 of the label table (domicile, detriment,
// exaltation, fall, reception, dispositor, singleton), each the texts of the planets concerned.
using DignityLists = std::array<std::string, 8>;

struct Weighting {
    std::array<int, chartPointCount + 1> weight{};
    std::array<std::string, chartPointCount + 1> labels;  // each label preceded by a blank
    std::array<int, chartPointCount + 1> house{};         // 1..12; 0 for a point not weighed
    std::array<DignityLists, 2> dignities;                // by scheme
    std::vector<int> points;                              // the points weighed, in increasing number

    // When the condition holds: the score is added to the point's weight and the label to its labels.
    void addWeight(int point, bool condition, int score, const std::string& label);
    // The points weighed from the heaviest down; equal weights keep the higher number first.
    std::vector<int> ranking() const;
};

// The house 1..12 of a longitude: the one whose cusp distance from cusp I (housePositionTable) is at
// most normalize(longitude - cusp I) and whose successor's is above it.
int houseOfLongitude(const ChartRecord& chart, double longitude);

struct WeightingTables {
    const DignityTable& dignities;
    const LabelTable& labels;
    const PointTable& points;  // the stored names
};

// The weights of the bodies 1..bodyCount that the chart has positions for; the chart's angles and
// houses must be computed. The steps below, in this order: the dignities of the traditional and of
// the modern scheme, the rules of each point, the patterns.
Weighting weighChart(const ChartRecord& chart, const WeightingTables& tables, int bodyCount);

// The dignity pass of one scheme over the planets among `w.points`: domicile (scoring 100 in each
// pass) and exaltation (100 in the modern pass), listed with detriment and fall; mutual receptions
// and singletons (60 and 100, modern pass); a final dispositor of n > 3 planets scores 20 n.
void weighDignities(Weighting& w, const ChartRecord& chart, const WeightingTables& tables, int scheme);

// The distance index and declination of a point, its house, station, angles, aspects to the Sun and
// the Moon, parallels, the Part of Fortune and the node. `w.house` of the point is set.
void weighPoint(Weighting& w, const ChartRecord& chart, const WeightingTables& tables, int point);

// The patterns of the planets among `w.points`, whose houses are set: a lone planet in the six
// houses from house 1, 4, 7 or 10, and the planets around the empty arcs.
void weighPatterns(Weighting& w, const ChartRecord& chart, const WeightingTables& tables);

// The label text of a point laid out for the listing: the first part of at most 60 characters (the
// rest of its line holds the name and the weight), the others of at most 64 (they start after 15
// blanks); each cut falls before a blank.
std::vector<std::string> labelLines(const std::string& labels);

}  // namespace orvel
