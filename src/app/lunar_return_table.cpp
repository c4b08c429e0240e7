#include "app/lunar_return_table.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/event_search.h"
#include "app/program.h"
#include "app/report_commands.h"
#include "astro/engine.h"
#include "astro/frames.h"
#include "chart/houses.h"
#include "chart/returns.h"
#include "report/channel.h"
#include "report/notation.h"

namespace orvel {

namespace {

constexpr int tableBodies = 45;  // bodies 1..45 at most
constexpr int firstHitColumn = 49, hitWidth = 14, lastHitStart = 67;
constexpr double hitRate = 1;    // degrees of sidereal time a row's hits cover

struct HitSet {
    const std::array<std::array<double, 13>, chartPointCount + 1>* positions;
    int leftOut;                // the body this set does not test
    std::array<const char*, 4> labels;  // for m, i, a, d
};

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

std::size_t labelIndex(char label) {
    switch (label) {
        case 'm': return 0;
        case 'i': return 1;
        case 'a': return 2;
        default: return 3;
    }
}

class HitLine {
public:
    explicit HitLine(Program& p) : p_(p) {}

    void add(const std::string& text) {
        if (column_ > lastHitStart) {
            scrollLine(p_.report);
            column_ = firstHitColumn;
        }
        printAt(p_.report, column_, text);
        column_ += hitWidth;
    }

private:
    Program& p_;
    int column_ = firstHitColumn;
};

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
    const int dir = lunarReturn.direction;
    const double returnDay = lunarReturn.instant - dir * lunarReturn.utHours / 24;
    const double returnMoon = lunarReturn.positions[body::moon][col::rightAscension];
    const double month = p.chart.siderealMonth;
    const int last = std::min(p.state.bodyCount, tableBodies);
    const HitSet sets[] = {{&lunarReturn.positions, 0, {" mS", " iL", " aL", " dL"}},
                           {&p.radix.chart.positions, body::sun, {" mR", " iR", " aR", " dR"}},
                           {nullptr, body::moon, {" mT", " iT", " aT", " dT"}}};

    reportHeading(p, "  LUNReturn");
    beginScrollingReport(p.report);
    printAt(p.report, 0, "Progressed date    Moon    M.C.    Asc   RAMC   a=Asc, d=desc, i=IC, m=MC");
    scrollLine(p.report);
    ChartRecord& c = p.chart;
    for (int n = 0; n <= month && !stopPressed(p.report); ++n) {
        const double day = returnDay + dir * n;
        const bool fast = fastModeSpan.contains(day);
        c.chartJD = day;
        c.chartKind = 0;
        computeSearchChart(p, body::sun, last, fast);
        const auto dayPositions = c.positions;
        const double siderealTime0 = c.siderealTime0;
        double deltaAlpha = dayPositions[body::moon][col::rightAscension] - returnMoon;
        if (n >= 2) deltaAlpha = normalize(deltaAlpha);

        c.chartJD = lunarReturn.instant + deltaAlpha / c.sidRatio / 360;
        computeSearchPoint(p, body::moon, fast);
        const double theta = normalize(dir * deltaAlpha + lunarReturn.armc);
        Notation nt = notationOf(p);
        nt.report = nullptr;
        const double hours = normalize(c.observer.longitude + theta - siderealTime0) / c.sidRatio / 15;
        const double shownDay = dir > 0 ? day : 2 * p.state.radixJD - day;
        printAt(p.report, 0, dateShortText(nt, shownDay) + " " + clockText(hours));
        printAt(p.report, 19, shortZodiac(nt, c.positions[body::moon][col::longitude]));
        printAt(p.report, 27, shortZodiac(nt, longitudeOfRightAscension(c, theta)));
        printAt(p.report, 34, shortZodiac(nt, ascendantOf(c, theta, houseTangent(c))));
        printAt(p.report, 41, fixedText(theta, 6, 2));

        HitLine hits(p);
        for (int j = 1; j <= last; ++j) {
            const std::string name = p.tables.points[static_cast<std::size_t>(j)].name.substr(0, 3) + "=";
            for (const HitSet& set : sets) {
                if (j == set.leftOut) continue;
                const auto& row = (set.positions ? *set.positions : dayPositions)[static_cast<std::size_t>(j)];
                if (row[col::distance] == 0) continue;  // the body had no route at that instant
                const double semiArc = diurnalArc(c, row[col::rightAscension], row[col::declination]).diurnalSemiArc;
                for (const AngleTarget& target : angleTargets(row[col::rightAscension], semiArc))
                    if (angleHit(target.siderealTime, theta, hitRate, dir))
                        hits.add(name + fixedText(target.siderealTime, 5, 1) + set.labels[labelIndex(target.label)]);
            }
        }
        scrollLine(p.report);
    }
    finishReport(p.report);
}

}  // namespace orvel
