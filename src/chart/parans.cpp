#include "chart/parans.h"

#include <algorithm>
#include <cmath>

#include "astro/frames.h"
#include "astro/horizon.h"

namespace orvel {

namespace {

constexpr double minutesPerDegree = 4;  // of sidereal time

double turn(double x) {
    const double a = normalize(x);
    return a >= 360 ? 0 : a;
}

bool risesAndSets(double diurnalSemiArc) { return diurnalSemiArc > 0 && diurnalSemiArc < 180; }

}  // namespace

std::vector<ParanEvent> paranEvents(const std::vector<ParanPoint>& points) {
    std::vector<ParanEvent> events;
    for (std::size_t k = 0; k < points.size(); ++k) {
        const ParanPoint& p = points[k];
        const int n = static_cast<int>(k);
        events.push_back({n, 'm', turn(p.rightAscension)});
        events.push_back({n, 'i', turn(p.rightAscension + 180)});
        if (!risesAndSets(p.diurnalSemiArc)) continue;
        events.push_back({n, 'a', turn(p.rightAscension - p.diurnalSemiArc)});
        events.push_back({n, 'd', turn(p.rightAscension + p.diurnalSemiArc)});
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const ParanEvent& a, const ParanEvent& b) { return a.angle < b.angle; });
    return events;
}

std::vector<Paran> findParans(const std::vector<ParanPoint>& points, double armc, double orbMinutes) {
    const std::vector<ParanEvent> events = paranEvents(points);
    const double orb = orbMinutes / minutesPerDegree;
    const std::size_t count = events.size();
    std::vector<Paran> parans;
    for (std::size_t i = 0; i < count; ++i) {
        // The following passages, around the circle, while they are within the orb.
        for (std::size_t step = 1; step < count; ++step) {
            const ParanEvent& other = events[(i + step) % count];
            if (turn(other.angle - events[i].angle) >= orb) break;
            if (other.point != events[i].point)
                parans.push_back({events[i], other, angleTime(events[i].angle, armc)});
        }
    }
    return parans;
}

}  // namespace orvel
