#include "chart/weighting.h"

#include <algorithm>
#include <cmath>

#include "astro/engine.h"
#include "astro/frames.h"
#include "astro/moon.h"
#include "chart/houses.h"
#include "io/text.h"

namespace orvel {

namespace {

constexpr int domicile = 1, exaltation = 3, dignityKinds = 4;
constexpr int receptionRow = 5, dispositorRow = 6, singletonRow = 7;
constexpr int lastPlanet = body::pluto;
constexpr int ascendantPoint = 100, midheavenPoint = 102;
constexpr int maxDispositorSteps = 11;
constexpr std::size_t firstLabelWidth = 60, laterLabelWidth = 64;

// Longitudes in units of 0.0001 degree for the gaps between the planets.
constexpr long unitsPerDegree = 10000;
constexpr long fullCircle = 360 * unitsPerDegree;

bool hasPosition(const ChartRecord& chart, int point) {
    return chart.positions[static_cast<std::size_t>(point)][col::distance] != 0;
}

// arcBetween in the n-th harmonic: the separation of n x and n y.
double harmonicSeparation(double x, double y, int n) { return arcBetween(normalize(n * x), normalize(n * y)); }

class Weigher {
public:
    Weigher(const ChartRecord& chart, const WeightingTables& tables, Weighting& w)
        : chart_(chart), tables_(tables), w_(w) {}

    void dignityPass(int scheme);
    void pointRules(int point);
    void hemispheres();
    void gaps();

private:
    double longitude(int point) const { return chart_.positions[static_cast<std::size_t>(point)][col::longitude]; }
    double declination(int point) const {
        return chart_.positions[static_cast<std::size_t>(point)][col::declination];
    }
    int sign(int point) const { return zodiacSignOf(longitude(point), chart_.zodiacOffset); }
    int ruler(int scheme, int sign) const {
        return tables_.dignities[static_cast<std::size_t>(scheme)][domicile][static_cast<std::size_t>(sign)];
    }
    int rulerOf(int scheme, int point) const { return ruler(scheme, sign(point)); }
    const std::string& name(int point) const { return tables_.points[static_cast<std::size_t>(point)].name; }
    std::string firstThree(int point) const { return name(point).substr(0, 3); }
    std::vector<int> planets() const;

    void sunRules(int point);
    void moonRules(int point);

    const ChartRecord& chart_;
    const WeightingTables& tables_;
    Weighting& w_;
};

std::vector<int> Weigher::planets() const {
    std::vector<int> found;
    for (int p : w_.points)
        if (p <= lastPlanet) found.push_back(p);
    return found;
}

void Weigher::dignityPass(int scheme) {
    DignityLists& lists = w_.dignities[static_cast<std::size_t>(scheme)];
    const std::vector<int> planetList = planets();
    const auto& table = tables_.dignities[static_cast<std::size_t>(scheme)];
    for (int p : planetList) {
        for (int t = 1; t <= dignityKinds; ++t) {
            if (table[static_cast<std::size_t>(t)][static_cast<std::size_t>(sign(p))] != p) continue;
            lists[static_cast<std::size_t>(t)] += name(p) + " ";
            const bool scores = t == domicile || (scheme == modernScheme && t == exaltation);
            w_.addWeight(p, scores, 100, tables_.labels.dignity[static_cast<std::size_t>(t)].substr(0, 3));
        }
    }
    for (std::size_t a = 0; a < planetList.size(); ++a) {
        for (std::size_t b = a + 1; b < planetList.size(); ++b) {
            const int p = planetList[a], q = planetList[b];
            if (rulerOf(scheme, q) != p || rulerOf(scheme, p) != q) continue;
            lists[receptionRow] += firstThree(p) + "-" + firstThree(q) + " ";
            w_.addWeight(p, scheme == modernScheme, 60, "Mu" + firstThree(q));
            w_.addWeight(q, scheme == modernScheme, 60, "Mu" + firstThree(p));
        }
    }
    std::array<int, 13> inSign{};
    for (int p : planetList) ++inSign[static_cast<std::size_t>(sign(p))];
    for (int p : planetList) {
        if (rulerOf(scheme, p) != p || inSign[static_cast<std::size_t>(sign(p))] != 1) continue;
        lists[singletonRow] += name(p) + " ";
        w_.addWeight(p, scheme == modernScheme, 100, trimmed(tables_.labels.dignity[singletonRow]));
    }
    std::array<int, lastPlanet + 1> disposed{};
    for (int p : planetList) {
        int x = p;
        for (int step = 0; step < maxDispositorSteps && x >= 1 && x <= lastPlanet && hasPosition(chart_, x); ++step) {
            const int r = rulerOf(scheme, x);
            if (r == x) {
                ++disposed[static_cast<std::size_t>(x)];
                break;
            }
            x = r;
        }
    }
    for (int x : planetList) {
        const int count = disposed[static_cast<std::size_t>(x)];
        if (count <= 3) continue;
        const int share = count * 10;
        lists[dispositorRow] += name(x) + " (" + std::to_string(share) + "%)  ";
        w_.addWeight(x, true, 2 * share, "disp");
    }
}

void Weigher::pointRules(int i) {
    const int h = houseOfLongitude(chart_, longitude(i));
    w_.house[static_cast<std::size_t>(i)] = h;
    const auto& row = chart_.positions[static_cast<std::size_t>(i)];
    w_.weight[static_cast<std::size_t>(i)] +=
        static_cast<int>(std::lround(std::fabs(row[col::distanceIndex])) + std::lround(2 * std::fabs(row[col::declination])));

    const int motion = chart_.motionCode[static_cast<std::size_t>(i)];
    w_.addWeight(i, motion == 2 || motion == 4, 100, "stat");
    w_.addWeight(i, h == 1 || h == 4 || h == 7 || h == 10, 60, "ang");
    w_.addWeight(i, h == 1, 60, "1st");
    w_.addWeight(i, h == 10, 60, "10th");

    const double dAsc = arcBetween(longitude(i), longitude(ascendantPoint));
    const double dMC = arcBetween(longitude(i), longitude(midheavenPoint));
    w_.addWeight(i, ruler(modernScheme, sign(ascendantPoint)) == i, 90, "rulAsc");
    w_.addWeight(i, dAsc < 15, 90, "15\u00B0Asc");
    w_.addWeight(i, dAsc < 5, 60, "5\u00B0Asc");
    w_.addWeight(i, sign(i) == sign(ascendantPoint), 50, "sgAsc");
    w_.addWeight(i, dAsc > 175, 90, "5\u00B0Des");
    w_.addWeight(i, dMC < 24, 90, "24\u00B0MC");
    w_.addWeight(i, dMC < 5, 60, "5\u00B0MC");
    w_.addWeight(i, sign(i) == sign(midheavenPoint), 50, "sgMC");
    w_.addWeight(i, dMC > 175, 90, "5\u00B0IC");

    if (i != body::sun) sunRules(i);
    if (i != body::moon) moonRules(i);

    w_.addWeight(i, arcBetween(longitude(i), chart_.houseCusps[cusp::fortuna]) < 2, 100, "Fort");
    w_.addWeight(i, harmonicSeparation(longitude(nodePoint), longitude(i), 4) < 6, 100, "Node");
}

void Weigher::sunRules(int i) {
    const double sun = chart_.sunApparentLongitude;
    const double separation = arcBetween(sun, longitude(i));
    const double square = harmonicSeparation(sun, longitude(i), 4);
    w_.addWeight(i, ruler(modernScheme, sign(body::sun)) == i, 50, "rulS");
    w_.addWeight(i, square < 32, 200, "hardS");
    w_.addWeight(i, square < 10, 100, "2.5");
    w_.addWeight(body::sun, square < 10, 100, "+");
    w_.addWeight(i, separation > 114 && separation < 126, 200, "triS");
    w_.addWeight(i, separation > 58 && separation < 62, 200, "sexS");
    w_.addWeight(i, separation < 0.5, 100, "caz");
    const bool twelfth = harmonicSeparation(sun, longitude(i), 12) < 12;
    w_.addWeight(i, twelfth, 100, "1\u00B0S");
    w_.addWeight(body::sun, twelfth, 100, "+");
    w_.addWeight(i, std::fabs(std::fabs(declination(i)) - std::fabs(declination(body::sun))) < 1, 90, "pSun");
}

void Weigher::moonRules(int i) {
    const double moon = longitude(body::moon);
    const double separation = arcBetween(moon, longitude(i));
    const double square = harmonicSeparation(moon, longitude(i), 4);
    w_.addWeight(i, ruler(modernScheme, sign(body::moon)) == i, 50, "rulM");
    w_.addWeight(i, square < 12, 200, "hardM");
    w_.addWeight(i, square < 6, 100, "1.5");
    w_.addWeight(body::moon, square < 6, 100, "+");
    w_.addWeight(i, separation > 117 && separation < 123, 200, "triM");
    w_.addWeight(i, separation > 58 && separation < 62, 200, "sexM");
    const bool twelfth = harmonicSeparation(moon, longitude(i), 12) < 12;
    w_.addWeight(i, twelfth, 100, "1\u00B0M");
    w_.addWeight(body::moon, twelfth, 100, "+");
    w_.addWeight(i, std::fabs(std::fabs(declination(i)) - std::fabs(declination(body::moon))) < 1, 90, "pMoon");
}

// A planet alone in the six houses from house 1, 4, 7 or 10 on.
void Weigher::hemispheres() {
    for (int start : {1, 4, 7, 10}) {
        std::vector<int> inside;
        for (int p : planets())
            if ((w_.house[static_cast<std::size_t>(p)] - start + 12) % 12 < 6) inside.push_back(p);
        if (inside.size() == 1) w_.addWeight(inside.front(), true, 200, "HEM");
    }
}

// The planets in order of decreasing longitude and the empty arcs between them.
void Weigher::gaps() {
    std::vector<std::pair<long, int>> order;  // ((360 - longitude) in 0.0001 degree, planet)
    for (int p : planets()) order.emplace_back(std::lround((360 - longitude(p)) * unitsPerDegree), p);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const std::size_t n = order.size();
    if (n == 0) return;
    std::vector<long> after(n);
    for (std::size_t j = 0; j < n; ++j) {
        after[j] = order[(j + 1) % n].first - order[j].first;
        if (after[j] < 0) after[j] += fullCircle;
    }
    constexpr long wide = 180 * unitsPerDegree, leading = 100 * unitsPerDegree, open = 80 * unitsPerDegree,
                   close = 2 * unitsPerDegree;
    for (std::size_t j = 0; j < n; ++j) {
        const int planet = order[j].second;
        const int next = order[(j + 1) % n].second;
        const int previous = order[(j + n - 1) % n].second;
        const long ga = after[j], gb = after[(j + n - 1) % n];
        if (ga > wide) {
            w_.addWeight(planet, true, 100, "wing");
            w_.addWeight(next, true, 100, "wing");
        } else if (ga > leading) {
            w_.addWeight(planet, true, 100, "lead");
            w_.addWeight(next, true, 100, "rec");
        }
        if (ga > leading && gb < close) w_.addWeight(previous, true, 100, "l/wing");
        if (gb > open && ga > open) w_.addWeight(planet, true, 200, "hand");
        if (planet == body::sun && ga < open) w_.addWeight(next, true, 90, "orie");
    }
}

}  // namespace

void Weighting::addWeight(int point, bool condition, int score, const std::string& label) {
    if (!condition) return;
    weight[static_cast<std::size_t>(point)] += score;
    labels[static_cast<std::size_t>(point)] += " " + label;
}

std::vector<int> Weighting::ranking() const {
    std::vector<int> order = points;
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return weight[static_cast<std::size_t>(a)] < weight[static_cast<std::size_t>(b)];
    });
    std::reverse(order.begin(), order.end());
    return order;
}

int houseOfLongitude(const ChartRecord& chart, double longitude) {
    double r = normalize(longitude - chart.houseCusps[cusp::i]);
    if (r >= 360) r = 0;
    const HousePositionTable& table = chart.housePositionTable;
    for (int h = 1; h <= 12; ++h)
        if (table[static_cast<std::size_t>(h)] <= r && r < table[static_cast<std::size_t>(h + 1)]) return h;
    return 12;
}

Weighting weighChart(const ChartRecord& chart, const WeightingTables& tables, int bodyCount) {
    Weighting w;
    for (int point = 1; point <= std::min(bodyCount, nodePoint - 1); ++point)
        if (hasPosition(chart, point)) w.points.push_back(point);
    weighDignities(w, chart, tables, traditionalScheme);
    weighDignities(w, chart, tables, modernScheme);
    for (int point : w.points) weighPoint(w, chart, tables, point);
    weighPatterns(w, chart, tables);
    return w;
}

void weighDignities(Weighting& w, const ChartRecord& chart, const WeightingTables& tables, int scheme) {
    Weigher(chart, tables, w).dignityPass(scheme);
}

void weighPoint(Weighting& w, const ChartRecord& chart, const WeightingTables& tables, int point) {
    Weigher(chart, tables, w).pointRules(point);
}

void weighPatterns(Weighting& w, const ChartRecord& chart, const WeightingTables& tables) {
    Weigher weigher(chart, tables, w);
    weigher.hemispheres();
    weigher.gaps();
}

std::vector<std::string> labelLines(const std::string& labels) {
    return wrapAtBlanks(labels, firstLabelWidth, laterLabelWidth);
}

}  // namespace orvel
