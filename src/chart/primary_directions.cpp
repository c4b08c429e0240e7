#include "chart/primary_directions.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "astro/engine.h"
#include "astro/frames.h"
#include "chart/houses.h"
#include "chart/solar_arcs.h"
#include "io/text.h"

namespace orvel {

namespace {

constexpr int housesStepped = 12;
constexpr std::size_t labelNameLength = 4;
constexpr std::array<const char*, 13> romanHouses = {"",   "I",   "II", "III", "IV", "V",  "VI",
                                                     "VII", "VIII", "IX", "X",   "XI", "XII"};
constexpr int upperMeridianHouse = 10;

std::string labelName(const std::string& name) { return name.substr(0, labelNameLength); }

// An angle reduced to 0 <= a < 360.
double turn(double a) {
    const double r = normalize(a);
    return r >= 360 ? 0 : r;
}

bool risesAndSets(const SpeculumRow& row) { return row.diurnalSemiArc != 0 && row.diurnalSemiArc != 180; }

bool above(const SpeculumRow& row) { return row.mundanePosition >= 180; }

// The years in which the progressed Sun's right ascension moves by `arc` from that of its radix
// longitude: the years of the longitude arc that gives the same right ascension.
double yearsForRightAscensionArc(const ChartRecord& radix, double arc, bool precessedOrSidereal) {
    const double sunLongitude = radix.positions[body::sun][col::longitude];
    const double rightAscension = rightAscensionOfLongitude(radix, sunLongitude);
    const double progressed = longitudeOfRightAscension(radix, rightAscension + arc);
    const double longitudeArc = arc + std::remainder(progressed - sunLongitude - arc, 360.0);
    return yearsForArc(radix, ProgressionKey{precessedOrSidereal, radix.sidRatio}, longitudeArc);
}

std::string conjunctionLabel(const DirectedPoint& directed, bool converse, const std::string& aspect,
                             const DirectedPoint& to) {
    return trimmed(labelName(directed.name) + (converse ? "c " : " ") + aspect + " " + labelName(to.name));
}

// The hour angle at which a point's circle meets cusp `house` (house position 30 (house - 1)).
double cuspHourAngle(const SpeculumRow& row, int house) {
    const double d = row.diurnalSemiArc, n = 180 - d;
    const double m = 30.0 * (house - 1);  // the cusp's house position
    if (m >= 270) return 360 - (m - 270) / 90 * d;  // above the horizon, east
    if (m >= 180) return (270 - m) / 90 * d;        // above, west
    if (m >= 90) return d + (180 - m) / 90 * n;     // below, west
    return 360 - d - m / 90 * n;                    // below, east
}

}  // namespace

void addHouseDirections(const DirectedPoint& point, Directions& directions) {
    if (!risesAndSets(point.row)) return;
    const std::string name = labelName(point.name);
    for (int k = 0; k < housesStepped; ++k) {
        const int house = (upperMeridianHouse + k - 1) % housesStepped + 1;
        const double westward = turn(cuspHourAngle(point.row, house) - point.row.hourAngle);
        const std::string roman = romanHouses[static_cast<std::size_t>(house)];
        directions.direct.push_back({westward, name + " " + roman});
        directions.converse.push_back({westward == 0 ? 0 : 360 - westward, name + "c " + roman});
    }
}

double directionArc(const SpeculumRow& a, const SpeculumRow& b, double angle) {
    const double target = turn(b.hourAngle + angle);
    const double m = target > 180 ? 360 - target : target;  // from the upper meridian
    const bool opposite = (a.hourAngle > 180) != (target > 180);
    const double saA = a.diurnalSemiArc, saB = b.diurnalSemiArc;
    if (m > saB) {  // B's place below the horizon
        if (above(a)) {
            const double arc = (180 - saA) * std::abs(m - saB) / (180 - saB);
            return opposite ? saA + arc + a.meridianDistance : arc + a.horizonDistance;
        }
        const double arc = (180 - saA) * (180 - m) / (180 - saB);
        return opposite ? a.meridianDistance + arc : std::abs(a.meridianDistance - arc);
    }
    if (above(a)) {
        // B's place above the horizon at m from the upper meridian: as far from it on A's circle, in
        // proportion to the diurnal semi-arcs.
        const double arc = saA * m / saB;
        return opposite ? a.meridianDistance + arc : std::abs(a.meridianDistance - arc);
    }
    const double arc = saA * std::abs(saB - m) / saB;
    return opposite ? (180 - saA) + arc + a.meridianDistance : arc + a.horizonDistance;
}

Directions primaryDirections(const std::vector<DirectedPoint>& points, const std::string& conjunctionName) {
    constexpr double conjunction = 0;
    Directions directions;
    for (const DirectedPoint& p : points) addHouseDirections(p, directions);
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!risesAndSets(points[i].row)) continue;
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const DirectedPoint &pi = points[i], &pj = points[j];
            directions.direct.push_back(
                {directionArc(pj.row, pi.row, conjunction), conjunctionLabel(pj, false, conjunctionName, pi)});
            if (risesAndSets(pj.row))
                directions.converse.push_back(
                    {directionArc(pi.row, pj.row, -conjunction), conjunctionLabel(pi, true, conjunctionName, pj)});
        }
    }
    return directions;
}

std::vector<DirectionLine> directionLines(const Directions& directions) {
    auto listed = [](std::vector<DirectionEvent> events) {
        std::erase_if(events, [](const DirectionEvent& e) { return !(e.arc < listedArcLimit); });
        std::stable_sort(events.begin(), events.end(),
                         [](const DirectionEvent& a, const DirectionEvent& b) { return a.arc < b.arc; });
        return events;
    };
    const std::vector<DirectionEvent> direct = listed(directions.direct), converse = listed(directions.converse);
    std::vector<DirectionLine> lines(std::max(direct.size(), converse.size()));
    for (std::size_t n = 0; n < direct.size(); ++n) lines[n].direct = direct[n];
    for (std::size_t n = 0; n < converse.size(); ++n) lines[n].converse = converse[n];
    return lines;
}

double yearsOfArc(const ArcKey& key, double arc) {
    switch (key.key) {
        case DirectionKey::naibod:
            return arc / key.radix->sunMeanMotion;
        case DirectionKey::birthRate:
            return arc / key.radix->positions[body::sun][col::raSpeed];
        case DirectionKey::solarArcRightAscension:
            return yearsForRightAscensionArc(*key.radix, arc, key.precessedOrSidereal);
        case DirectionKey::degreeForYear:
            break;
    }
    return arc;
}

}  // namespace orvel
