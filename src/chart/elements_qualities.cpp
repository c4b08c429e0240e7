#include "chart/elements_qualities.h"

#include "astro/engine.h"
#include "chart/houses.h"

namespace orvel {

namespace {

constexpr int water = 4, fire = 5, earth = 6, air = 7, extensive = 8, intensive = 9;

void count(QualityCounters& counters, const SignClassTable& classes, int sign, int share) {
    counters[static_cast<std::size_t>(classes[static_cast<std::size_t>(sign)].quality)] += share;
    counters[static_cast<std::size_t>(classes[static_cast<std::size_t>(sign)].element)] += share;
}

}  // namespace

QualityCounters qualityCounters(const ChartRecord& chart, const SignClassTable& classes) {
    QualityCounters counters{};
    for (int point = body::moon; point <= body::pluto; ++point) {
        const bool light = point == body::moon || point == body::sun;
        const double longitude = chart.positions[static_cast<std::size_t>(point)][col::longitude];
        count(counters, classes, zodiacSignOf(longitude, chart.zodiacOffset), light ? lightShare : planetShare);
    }
    count(counters, classes, zodiacSignOf(chart.houseCusps[cusp::ascendant], chart.zodiacOffset), lightShare);
    counters[extensive] = counters[air] + counters[fire];
    counters[intensive] = counters[earth] + counters[water];
    return counters;
}

}  // namespace orvel
