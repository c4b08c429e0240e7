#include "app/display_order.h"

#include "app/chart_computation.h"
#include "app/program.h"
#include "astro/moon.h"

namespace orvel {

namespace {

constexpr int anglePoints[] = {100, 101, 102};

}  // namespace

std::vector<int> displayOrder(const Program& p, const ChartRecord& chart) {
    std::vector<int> points;
    for (int n = 1; n <= p.state.bodyCount; ++n) {
        const bool computed = chart.positions[static_cast<std::size_t>(n)][col::distance] != 0;
        if (pointSelected(p, n) && computed) points.push_back(n);
    }
    if (p.options.nodeMode > 0) points.push_back(nodePoint);
    if (p.options.apogeeMode > 0) points.push_back(apogeePoint);
    for (int n : anglePoints) points.push_back(n);
    return points;
}

}  // namespace orvel
