#include "app/lunar_return_table.h"

#include <algorithm>
#include <cstdio>
#include <string>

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
constexpr int firstHitColumn = 49, hitWidth = 14, lastHitColumn = 67;
constexpr int moonColumn = 19, midheavenColumn = 27, ascendantColumn = 34, siderealTimeColumn = 41;
constexpr double lunarRate = 1;  // the progressed sidereal time turns with the Moon's right ascension

const char* const columnLine = "Progressed date    Moon    M.C.    Asc   RAMC   a=Asc, d=desc, i=IC, m=MC";

// A set of positions whose points the progressed sidereal time may reach, with the hit labels for
// the targets m, i, a and d.
struct HitSet {
    const Positions& positions;
    int leftOut;  // the body this set has no hits for
    std::array<const char*, 4> labels;
};

std::size_t labelIndex(char label) {
    switch (label) {
        case 'm': return 0;
        case 'i': return 1;
        case 'a': return 2;
        default: return 3;
    }
}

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

class HitLine {
public:
    HitLine(Program& p, ReportPages& pages) : p_(p), pages_(pages) {}
    // Prints one hit; false when the user cancelled at a page end.
    bool add(const std::string& text) {
        if (column_ > lastHitColumn) {
            if (!pages_.endLine()) return false;
            column_ = firstHitColumn;
        }
        printAt(p_.report, column_, text);
        column_ += hitWidth;
        return true;
    }

private:
    Program& p_;
    ReportPages& pages_;
    int column_ = firstHitColumn;
};

bool printHits(Program& p, ReportPages& pages, const std::array<HitSet, 3>& sets, double theta, int direction) {
    HitLine line(p, pages);
    const int last = std::min(p.state.bodyCount, tableBodies);
    for (int j = 1; j <= last; ++j) {
        const auto n = static_cast<std::size_t>(j);
        const std::string name = p.tables.points[n].name.substr(0, 3) + "=";
        for (const HitSet& set : sets) {
            const auto& row = set.positions[n];
            if (j == set.leftOut || row[col::distance] == 0) continue;
            const double semiArc = diurnalArc(p.chart, row[col::rightAscension], row[col::declination]).diurnalSemiArc;
            for (const AngleTarget& target : angleTargets(row[col::rightAscension], semiArc)) {
                if (!sweptDuringDay(theta, lunarRate, direction, target.siderealTime)) continue;
                if (!line.add(name + fixedText(target.siderealTime, 5, 1) + set.labels[labelIndex(target.label)]))
                    return false;
            }
        }
    }
    return true;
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
        if (!printHits(p, pages, sets, theta, dir)) break;
        if (!pages.endLine() || stopPressed(p.report)) break;
    }
    p.ui.showReportButton(ReportButton::Stop, false);
    pages.finish();
}

}  // namespace orvel
