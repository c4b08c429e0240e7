#include "app/lunar_return_table.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/angle_hits.h"
#include "app/event_search.h"
#include "app/minor_body_points.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "app/report_pages.h"
#include "astro/engine.h"
#include "astro/frames.h"
#include "chart/houses.h"
#include "chart/quotidian.h"
#include "report/channel.h"
#include "report/notation.h"

namespace orvel {

namespace {

using Positions = decltype(ChartRecord::positions);

constexpr int tableBodies = 45;  // bodies 1..45 at most
constexpr HitColumns hitColumns{49, 14, 67};
constexpr int moonColumn = 19, midheavenColumn = 27, ascendantColumn = 34, siderealTimeColumn = 41;
constexpr double lunarRate = 1;  // the progressed sidereal time turns with the Moon's right ascension

const char* const columnLine = "Progressed date    Moon    M.C.    Asc   RAMC   a=Asc, d=desc, i=IC, m=MC";

// Degrees and minutes within the sign with the sign's two letters: " 5Ar30".
std::string shortZodiac(const Notation& nt, double longitude) {
    const ZodiacText z = zodiacText(nt, longitude, 0);
    return zodiacCompact(nt, z.longForm.substr(0, 5), z.sign);
}

std::string clockText(double hours) {
    const auto minutes = static_cast<long>(hours * 60);
    char text[48];
    std::snprintf(text, sizeof text, "%02ld:%02ld", minutes / 60 % 24, minutes % 60);
    return text;
}

}  // namespace

ReturnChart returnChartOf(const ChartRecord& chart, int direction) {
    ReturnChart r;
    r.instant = chart.chartJD;
    r.utHours = chart.utHours;
    r.armc = chart.armc;
    r.direction = direction;
    r.positions = chart.positions;
    return r;
}

void progressedLunarReturnTable(Program& p, const ReturnChart& lunarReturn) {
    const MinorBodyFiles::Holder files = openMinorBodyFiles(p);
    const int dir = lunarReturn.direction;
    const double returnDay0h = lunarReturn.instant - dir * lunarReturn.utHours / 24;
    const double returnMoon = lunarReturn.positions[body::moon][col::rightAscension];
    const double month = p.chart.siderealMonth;
    ChartRecord& c = p.chart;

    ReportPages pages(p, p.report.reportTitle, [&p] {
        printAt(p.report, 0, columnLine);
        newLines(p.report, 1);
    });
    pages.start();
    p.ui.showReportButton(ReportButton::Stop, true);
    for (int n = 0; n <= month; ++n) {
        const double day = n == 0 ? lunarReturn.instant : returnDay0h + dir * n;
        const bool fast = fastModeSpan.contains(day);
        c.chartJD = day;
        c.chartKind = 0;
        computeSearchChart(p, body::sun, std::min(p.state.bodyCount, tableBodies), fast);
        const Positions today = c.positions;
        const double siderealTime0 = c.siderealTime0;
        const double travelled =
            n == 0 ? 0.0 : travelledRightAscension(today[body::moon][col::rightAscension], returnMoon, dir);
        const double theta = progressedSiderealTime(lunarReturn.armc, travelled, lunarRate, dir);
        c.chartJD = quotidianInstant(lunarReturn.instant, travelled, lunarRate, c.sidRatio, dir);
        computeSearchPoint(p, body::moon, fast);

        Notation nt = notationOf(p);
        nt.report = nullptr;
        const double hours = normalize(c.observer.longitude + theta - siderealTime0) / c.sidRatio / 15;
        const double shownDay = dir > 0 ? day : 2 * p.state.radixJD - day;
        printAt(p.report, 0, dateShortText(nt, shownDay) + " " + clockText(hours));
        printAt(p.report, moonColumn, shortZodiac(nt, c.positions[body::moon][col::longitude]));
        printAt(p.report, midheavenColumn, shortZodiac(nt, longitudeOfRightAscension(c, theta)));
        printAt(p.report, ascendantColumn, shortZodiac(nt, ascendantOf(c, theta, houseTangent(c))));
        printAt(p.report, siderealTimeColumn, fixedText(theta, 6, 2));

        const std::array<HitSet, 3> sets{{{lunarReturn.positions, 0, {" mS", " iL", " aL", " dL"}},
                                          {p.radix.chart.positions, body::sun, {" mR", " iR", " aR", " dR"}},
                                          {today, body::moon, {" mT", " iT", " aT", " dT"}}}};
        if (!printAngleHits(p, pages, hitColumns, sets, theta, lunarRate, dir, std::min(p.state.bodyCount, tableBodies)))
            break;
        if (!pages.endLine() || stopPressed(p.report)) break;
    }
    p.ui.showReportButton(ReportButton::Stop, false);
    pages.finish();
}

}  // namespace orvel
