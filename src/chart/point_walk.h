#pragma once
// The walk of the listings over a chart's points: the selected points in increasing number, the
// bodies up to the chart's last body, then straight on to the lunar node (98), the apogee (99) and the
// angles (100 Ascendant, 101 Vertex, 102 Midheaven). The node and the apogee are left out when their
// options are off; a body the chart has no position for is left out.
#include <bitset>
#include <vector>

#include "astro/chart_record.h"

namespace orvel {

using PointSelection = std::bitset<chartPointCount + 1>;  // bit n: point n

struct PointWalkOptions {
    int bodyCount = 10;  // the chart's last body
    int nodeMode = 0;    // 0: no node
    int apogeeMode = 0;  // 0: no apogee
    int last = 102;      // the walk stops after this point
};

std::vector<int> pointWalk(const ChartRecord& chart, const PointSelection& selection, const PointWalkOptions& options);

}  // namespace orvel
