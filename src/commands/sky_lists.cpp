#include "commands/sky_lists.h"

#include "app/program.h"
#include "app/report_commands.h"
#include "astro/deep_space.h"
#include "chart/sky_tables.h"
#include "report/channel.h"
#include "report/list_views.h"
#include "report/sky_rows.h"

namespace orvel {

namespace {

constexpr int fixedStarsView = 3, deepSpaceView = 6;
constexpr int defaultMagnitudeButton = 3;
const char* const deepSpaceFile = "deep_space.txt";

}  // namespace

void fixedStarsCommand(Program& p) {
    ListView view = tabularView(fixedStarsView);
    const int button = p.ui.messageBox("|limiting magnitude?", "1|2|3|4|5", defaultMagnitudeButton);
    const double limit = limitingMagnitude(button);
    const Notation nt = listNotation(p);
    const int entries = static_cast<int>(p.tables.stars.size()) + p.state.bodyCount;
    for (int e = 1; e <= entries; ++e) {
        if (stopPressed(p.report)) break;
        if (auto row = fixedStarRow(p.chart, p.tables.stars, p.tables.points, e, limit))
            view.rows.push_back(fixedStarRow(nt, *row));
    }
    showListUntilClosed(p, view);
}

void deepSpaceCommand(Program& p) {
    ListView view = tabularView(deepSpaceView);
    const Notation nt = listNotation(p);
    const auto& boundaries = p.tables.constellations;
    for (const DeepSpaceObject& object : loadDeepSpaceTable(p.state.installDir + deepSpaceFile))
        view.rows.push_back(deepSpaceRow(nt, deepSpaceRow(p.chart, object, boundaries)));
    for (int point = 1; point <= deepSpaceChartPoints; ++point)
        view.rows.push_back(deepSpaceRow(nt, deepSpacePointRow(p.chart, p.tables.points, point, boundaries)));
    showListUntilClosed(p, view);
}

}  // namespace orvel
