#include "app/quotidian.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "app/angle_hits.h"
#include "app/chart_computation.h"
#include "app/minor_body_points.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "app/report_pages.h"
#include "astro/calendar.h"
#include "astro/frames.h"
#include "chart/houses.h"
#include "chart/quotidian.h"
#include "report/channel.h"
#include "report/notation.h"

namespace orvel {

namespace {

using Positions = decltype(ChartRecord::positions);

constexpr int maximumBodies = 45;
constexpr int searchInstantKind = 8;          // no Moon, no listing
constexpr double daysToNextReturn = 365.25;
// The fast mean-elements route holds between these day numbers (1 January 599 and 3401, 0h).
constexpr double fastRouteFirst = 218753.5, fastRouteLast = 1242160.5;
constexpr HitColumns hitColumns{46, 14, 67};
constexpr int dateColumn = 2, moonColumn = 15, midheavenColumn = 23, ascendantColumn = 30, timeColumn = 36;

const char* const columnLine = "Progr. date   Moon    M.C.   Asc     GMT    hits: a=Asc, d=desc, i=IC, m=MC";

double signedAngle(double x) {
    const double a = normalize(x);
    return a > 180 ? a - 360 : a;
}

// The sidereal time (armc) of the next return, a year on: one correction step of the Sun towards the
// return's longitude, or, for a sidereal return (PRECESSED on), towards its sidereal longitude.
double nextReturnSiderealTime(Program& p, const ChartRecord& ret, int direction) {
    const std::size_t sun = body::sun;
    p.chart.chartKind = searchInstantKind;
    p.chart.chartJD = ret.chartJD + direction * daysToNextReturn;
    computeChart(p, body::sun, body::sun);
    double target = ret.positions[sun][col::longitude];
    if (p.options.precessed) target += ret.siderealOffset - p.chart.siderealOffset;
    const double step = signedAngle(target - p.chart.positions[sun][col::longitude]);
    p.chart.chartJD += step / p.chart.positions[sun][col::lonSpeed];
    computeChart(p, 0, 0);
    return p.chart.armc;
}

// The day's chart: the Sun and the bodies up to 45, by the fast route where it holds. The minor-body
// files are held open by the caller.
void computeDayChart(Program& p, double day) {
    p.chart.chartKind = searchInstantKind;
    p.chart.chartJD = day;
    ChartContext context = chartContextOf(p);
    context.engine.options.fastMode = day > fastRouteFirst && day < fastRouteLast;
    computeChart(context, p.chart, {body::sun, maximumBodies, false});
}

std::string dateWithWeekday(Program& p, const Notation& nt, double dayNumber) {
    const auto weekday = static_cast<std::size_t>(weekdayOf(dayNumber + 0.5));
    return p.tables.weekdays[weekday].substr(0, 2) + dateShortText(nt, dayNumber);
}

}  // namespace

void quotidianTable(Program& p, QuotidianKind kind, int direction) {
    const MinorBodyFiles::Holder files = openMinorBodyFiles(p);
    const ChartRecord ret = p.chart;
    const std::size_t sun = body::sun;
    const double returnDay0h = ret.chartJD - direction * ret.utHours / 24;
    const double rate = kind == QuotidianKind::ProgressedReturn
                            ? progressedReturnRate(ret.armc, nextReturnSiderealTime(p, ret, direction), direction)
                            : 1.0;
    const double returnRightAscension = ret.positions[sun][col::rightAscension];

    ReportPages pages(p, p.report.reportTitle, [&p] {
        printAt(p.report, 1, columnLine);
        newLines(p.report, 1);
    });
    pages.start();
    p.report.stopRequested = false;
    p.ui.showReportButton(ReportButton::Stop, true);
    double lastTravelled = 0;
    for (int n = 0;; ++n) {
        const double day = n == 0 ? ret.chartJD : returnDay0h + direction * n;
        computeDayChart(p, day);
        const Positions today = p.chart.positions;
        const double travelled =
            n == 0 ? 0.0 : travelledRightAscension(today[sun][col::rightAscension], returnRightAscension, direction);
        if (travelled < lastTravelled) break;  // the Sun has come round: a year of rows
        lastTravelled = travelled;

        const double theta = progressedSiderealTime(ret.armc, travelled, rate, direction);
        p.chart.chartJD = quotidianInstant(ret.chartJD, travelled, rate, p.chart.sidRatio, direction);
        computeOneBody(p, body::moon);
        Notation nt = notationOf(p);
        nt.report = nullptr;
        const double shownDay = direction >= 0 ? day : 2 * p.state.radixJD - day;
        printAt(p.report, dateColumn, dateWithWeekday(p, nt, shownDay));
        printAt(p.report, moonColumn, zodiacText(nt, p.chart.positions[body::moon][col::longitude], 0).compact);
        printAt(p.report, midheavenColumn, zodiacText(nt, longitudeOfRightAscension(p.chart, theta), 0).compact);
        printAt(p.report, ascendantColumn,
                zodiacText(nt, ascendantOf(p.chart, theta, houseTangent(p.chart)), 0).compact);
        const double universalTime =
            normalize(p.chart.observer.longitude + theta - p.chart.siderealTime0) / p.chart.sidRatio / 15;
        printAt(p.report, timeColumn, degMinText(nt, universalTime, 24, 0));

        const std::array<HitSet, 3> sets{{{ret.positions, 0, {"mS", "iS", "aS", "dS"}},
                                          {p.radix.chart.positions, body::sun, {"mR", "iR", "aR", "dR"}},
                                          {today, body::moon, {"mT", "iT", "aT", "dT"}}}};
        if (!printAngleHits(p, pages, hitColumns, sets, theta, rate, direction, std::min(p.state.bodyCount, maximumBodies)))
            break;
        if (!pages.endLine() || stopPressed(p.report)) break;
    }
    p.ui.showReportButton(ReportButton::Stop, false);
    pages.finish();
}

}  // namespace orvel
