#pragma once
// The order in which the aspect reports walk a chart's points.
#include <vector>

namespace orvel {

struct Program;
struct ChartRecord;

// The selected bodies up to bodyCount that the chart has positions for, the node and the apogee when
// their options are on, then the Ascendant, the Vertex and the Midheaven.
std::vector<int> displayOrder(const Program& p, const ChartRecord& chart);

}  // namespace orvel
