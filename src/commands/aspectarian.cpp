#include "commands/aspectarian.h"

#include <cmath>
#include <vector>

#include "app/display_order.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "astro/frames.h"
#include "chart/aspects.h"
#include "app/chart_computation.h"
#include "report/channel.h"
#include "report/list_views.h"
#include "report/notation.h"
#include "io/text.h"

namespace orvel {

namespace {

double semiMajorAxis(const Program& p, int point) {
    return point < 97 ? p.chart.elementRecords[static_cast<std::size_t>(point)].a : 0.0;
}

}  // namespace

void aspectarianCommand(Program& p) {
    reportHeading(p, "  ASPECTAR");
    p.report.degreeSign = std::string(1, ',');  // the aspectarian writes degrees as "5,30"
    Notation nt = notationOf(p);
    nt.report = nullptr;
    beginScrollingReport(p.report);
    printAt(p.report, 11, "F  true   dist   Aspect");
    printAt(p.report, 50, "F  true   dist   Aspect");
    scrollLine(p.report);
    scrollLine(p.report);

    ListView view = tabularView(1);
    const auto& pos = p.chart.positions;
    std::vector<int> points = displayOrder(p, p.chart);
    bool right = false;
    for (std::size_t i = 0; i < points.size() && !p.report.cancelled; ++i) {
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            auto a = static_cast<std::size_t>(points[i]);
            auto b = static_cast<std::size_t>(points[j]);
            int offset = right ? 39 : 0;
            std::string name1 = p.tables.points[a].name.substr(0, 3);
            std::string name2 = p.tables.points[b].name.substr(0, 3);
            int phase = phaseDigit(pos[a][col::longitude], pos[b][col::longitude], semiMajorAxis(p, points[i]),
                                   semiMajorAxis(p, points[j]));
            double trueDistance = separation(pos[a][col::rightAscension], pos[a][col::declination],
                                             pos[b][col::rightAscension], pos[b][col::declination]);
            double s = arcBetween(pos[b][col::longitude], pos[a][col::longitude]);
            std::vector<std::string> row = {p.tables.points[a].name, p.tables.points[b].name, std::to_string(phase),
                                            numberText(trueDistance, 3, 2), numberText(s, 3, 1), "", "", ""};
            printAt(p.report, offset + 1, name1 + "/" + name2);
            printAt(p.report, offset + 11, std::to_string(phase));
            printAt(p.report, offset + 13, row[3]);
            printAt(p.report, offset + 20, row[4]);
            if (auto aspect = aspectOf(p.tables.aspects, s)) {
                row[5] = p.tables.aspects[static_cast<std::size_t>(aspect->row)].name;
                row[6] = trimmed(degMinText(nt, aspect->deviation, 360, 0));
                printAt(p.report, offset + 27, row[6] + " " + row[5]);
            }
            if (parallel(pos[a][col::declination], pos[b][col::declination])) {
                double minutes = std::fabs(std::fabs(pos[a][col::declination]) - std::fabs(pos[b][col::declination])) * 60;
                row[7] = intText(std::lround(minutes), 2) + "'*";
                printAt(p.report, offset + 36, row[7]);
            }
            view.rows.push_back(row);
            if (right) scrollLine(p.report);
            right = !right;
        }
    }
    if (right) scrollLine(p.report);
    finishReport(p.report);
    if (p.report.cancelled) return;
    p.ui.showList(view);
    finishReport(p.report);
    p.ui.hideList();
}

}  // namespace orvel
