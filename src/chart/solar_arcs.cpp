#include "chart/solar_arcs.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "astro/engine.h"
#include "astro/frames.h"

namespace orvel {

namespace {

constexpr double eventKeyScale = 10000;  // sort keys count ten-thousandths of a year
constexpr int closedForm = 0;            // equationOfCentre of a true anomaly

// The mean anomaly of a true anomaly on the Earth's orbit (not reduced, so that it runs on with it).
double meanAnomalyOfTrue(double eccentricity, double trueAnomaly) {
    return trueAnomaly - equationOfCentre(eccentricity, trueAnomaly, closedForm);
}

std::string eventLabel(const std::string& directed, bool converse, const std::string& aspect,
                       const std::string& partner) {
    return directed + (converse ? "c" : "") + " " + aspect + " " + partner;
}

ArcEvent event(double years, std::string label) {
    return {years, std::lround(years * eventKeyScale), std::move(label)};
}

}  // namespace

double yearsForArc(const ChartRecord& radix, const ProgressionKey& key, double arc) {
    const double e = radix.earthMeanElements.e;
    const double sunLongitude = radix.positions[body::sun][col::longitude];
    const double trueAnomaly = normalize(sunLongitude - radix.lunar.sunMeanLongitude + radix.fundamentals.lPrime);
    const double m0 = meanAnomalyOfTrue(e, trueAnomaly);
    const double m1 = meanAnomalyOfTrue(e, trueAnomaly + arc);
    return key((m1 - m0) / radix.solarRate);
}

std::vector<ArcHistoryLine> solarArcHistory(const std::vector<ArcPoint>& walk, const std::vector<int>& movers,
                                            const AspectTable& aspects, int limit, const ArcTime& yearsOf) {
    std::vector<ArcHistoryLine> lines;
    for (int mover : movers) {
        auto moving = std::find_if(walk.begin(), walk.end(), [&](const ArcPoint& a) { return a.point == mover; });
        if (moving == walk.end()) continue;
        const ArcPoint& m = *moving;
        for (const ArcPoint& j : walk) {
            if (j.point <= m.point) continue;
            const double d = normalize(j.longitude - m.longitude);
            const double s = d > 180 ? 360 - d : d;
            for (int r = 1; r <= limit; ++r) {
                const std::string& name = aspects[static_cast<std::size_t>(r)].name;
                const double need = s - aspects[static_cast<std::size_t>(r)].angle / 100.0;
                const double arc = std::fabs(need);
                const double direct = yearsOf(arc);
                const double converse = std::fabs(yearsOf(-arc));
                // Whether the partner is the point that moves towards the aspect when directed forwards.
                const bool partnerDirected = (need < 0 && d < 180) || (need >= 0 && d >= 180);
                if (partnerDirected)
                    lines.push_back({event(direct, eventLabel(j.name, false, name, m.name)),
                                     event(converse, eventLabel(m.name, true, name, j.name))});
                else
                    lines.push_back({event(direct, eventLabel(m.name, false, name, j.name)),
                                     event(converse, eventLabel(j.name, true, name, m.name))});
            }
        }
    }
    std::stable_sort(lines.begin(), lines.end(),
                     [](const ArcHistoryLine& a, const ArcHistoryLine& b) { return a.direct.key < b.direct.key; });
    return lines;
}

}  // namespace orvel
