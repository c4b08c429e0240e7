#pragma once
// The distribution of a chart over the three qualities, the four elements and the two polarities:
// the Moon, the Sun, the planets to Pluto and the Ascendant each raise the counter of their sign's
// quality and of its element, the planets by 7, the Moon, the Sun and the Ascendant by 15, so that
// the counters read as percentages (the eleven points total 101).
#include <array>

#include "astro/chart_record.h"
#include "chart/analysis_tables.h"

namespace orvel {

// Counters 1..9 (entry 0 unused), numbered as the quality column of the label table: 1 common,
// 2 cardinal, 3 fixed, 4 water, 5 fire, 6 earth, 7 air, 8 fire and air ("exten"), 9 earth and water
// ("inten").
inline constexpr int qualityCounterCount = 9;
using QualityCounters = std::array<int, qualityCounterCount + 1>;

inline constexpr int planetShare = 7;
inline constexpr int lightShare = 15;  // the Moon, the Sun and the Ascendant

// From `positions` of points 1..10 and the Ascendant (houseCusps 13), in the chart's zodiac.
QualityCounters qualityCounters(const ChartRecord& chart, const SignClassTable& classes);

}  // namespace orvel
