#include "chart/point_walk.h"

#include <algorithm>

#include "astro/moon.h"

namespace orvel {

namespace {

constexpr int lastAngle = 102;

bool bodyComputed(const ChartRecord& chart, int point) {
    return chart.positions[static_cast<std::size_t>(point)][col::distance] != 0;
}

}  // namespace

std::vector<int> pointWalk(const ChartRecord& chart, const PointSelection& selection, const PointWalkOptions& options) {
    std::vector<int> points;
    auto visit = [&](int point) {
        if (point <= options.last && selection.test(static_cast<std::size_t>(point))) points.push_back(point);
    };
    for (int point = 1; point <= std::min(options.bodyCount, nodePoint - 1); ++point)
        if (bodyComputed(chart, point)) visit(point);
    if (options.nodeMode > 0) visit(nodePoint);
    if (options.apogeeMode > 0) visit(apogeePoint);
    for (int point = apogeePoint + 1; point <= lastAngle; ++point) visit(point);
    return points;
}

}  // namespace orvel
