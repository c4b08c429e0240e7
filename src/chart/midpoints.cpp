#include "chart/midpoints.h"

#include <algorithm>
#include <cmath>

#include "astro/frames.h"
#include "astro/moon.h"

namespace orvel {

namespace {

constexpr double pictureSumLimit = 2;  // |S - T| below 2 degrees: the midpoints within 1 degree

bool nearOnTheDial(double difference) {
    return difference < pictureSumLimit || difference > 360 - pictureSumLimit;
}

double orbOf(double difference) { return difference < pictureSumLimit ? difference / 2 : (360 - difference) / 2; }

long sequenceKey(double longitude) { return std::lround(longitude * 10000); }

}  // namespace

std::vector<int> pointWalk(const PointWalkRule& rule) {
    std::vector<int> walk;
    for (int point = 1; point <= rule.bodyCount && point < nodePoint; ++point)
        if (rule.selection.test(static_cast<std::size_t>(point))) walk.push_back(point);
    for (int point = nodePoint; point <= lastWalkPoint; ++point) {
        if ((point == nodePoint && !rule.node) || (point == apogeePoint && !rule.apogee)) continue;
        walk.push_back(point);
    }
    return walk;
}

double dialMidpoint(double a, double b) { return normalize(a + b) / 2; }

MidpointPair midpointPair(double a, double b) {
    if (a < b) std::swap(a, b);
    const double d = a - b;
    return {normalize((a + b) / 2), normalize(a + b), normalize(d), normalize(a + d), normalize(b - d)};
}

std::vector<MidpointPicture> midpointPictures(const std::vector<WalkPoint>& walk, const std::function<bool()>& stop) {
    std::vector<MidpointPicture> pictures;
    const std::size_t n = walk.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (stop && stop()) break;
        for (std::size_t j = i; j < n; ++j) {
            const double s = normalize(walk[i].longitude + walk[j].longitude);
            for (std::size_t k = i + 1; k < n; ++k) {
                if (k == j) continue;
                for (std::size_t l = k; l < n; ++l) {
                    if (l == i || l == j) continue;
                    if ((i == j) == (k == l)) continue;  // exactly one side is a single point
                    const double t = normalize(walk[k].longitude + walk[l].longitude);
                    const double d = std::fabs(s - t);
                    if (!nearOnTheDial(d)) continue;
                    pictures.push_back({walk[i].point, walk[j].point, walk[k].point, walk[l].point, s / 2, t / 2, orbOf(d)});
                }
            }
        }
    }
    return pictures;
}

std::vector<SequenceEntry> midpointSequence(const std::vector<WalkPoint>& walk) {
    std::vector<SequenceEntry> entries;
    for (const WalkPoint& w : walk) entries.push_back({sequenceKey(w.longitude), w.longitude, w.point, 0});
    for (std::size_t i = 0; i < walk.size(); ++i) {
        for (std::size_t j = i + 1; j < walk.size(); ++j) {
            const double m = normalize((walk[i].longitude + walk[j].longitude) / 2);
            const double opposite = normalize(m + 180);
            entries.push_back({sequenceKey(m), m, walk[i].point, walk[j].point});
            entries.push_back({sequenceKey(opposite), opposite, walk[i].point, walk[j].point});
        }
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const SequenceEntry& a, const SequenceEntry& b) { return a.key < b.key; });
    return entries;
}

ThreeColumnPages threeColumnPages(int entries, int pageLength) {
    const int rows = std::max(1, pageLength / 3);
    const int perPage = 3 * rows;
    return {rows, std::max(1, (entries + perPage - 1) / perPage)};
}

}  // namespace orvel
