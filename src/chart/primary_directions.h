#pragma once
// Primary directions: the arcs of the diurnal motion that bring a point to the cusps of the houses in
// mundo, or to the conjunction of another point, measured on the points' diurnal circles in
// proportion to their semi-arcs (the speculum rows); the arcs turned into years by a key.
#include <optional>
#include <string>
#include <vector>

#include "astro/chart_record.h"
#include "chart/speculum.h"

namespace orvel {

struct DirectedPoint {
    std::string name;  // the point's name; labels use its first four characters
    SpeculumRow row;
};

struct DirectionEvent {
    double arc = 0;     // degrees
    std::string label;  // the directed point first; "c" after its name marks a converse direction
};

struct Directions {
    std::vector<DirectionEvent> direct, converse;
};

// The mundane directions of a point to the twelve cusps, X to IX: the hour angle it travels on its
// diurnal circle, westward (direct) or eastward (converse), to the place where its house position is the
// cusp's, with the cusps a third of its diurnal semi-arc apart above the horizon and a third of the
// nocturnal one below. Nothing for a point that never rises or sets. Labels: the first four letters of
// the name and the house ("Sun  XI", converse "Sun c XI").
void addHouseDirections(const DirectedPoint& point, Directions& directions);

// The arc that brings point A to the place of point B turned by `angle` along B's diurnal circle,
// measured on A's circle in proportion to the semi-arcs: from A's meridian distance or its distance
// to the horizon, through the half of the circle (above or below the horizon) where B's place lies.
// B's diurnal semi-arc must be neither 0 nor 180.
double directionArc(const SpeculumRow& a, const SpeculumRow& b, double angle);

// Every house direction, and the conjunction directions of each pair i < j whose second point B rises
// and sets: direct, j to i's conjunction; converse, i to j's (with the angle negated).
Directions primaryDirections(const std::vector<DirectedPoint>& points, const std::string& conjunctionName);

// The arcs below 100° of the direct and of the converse events, each sorted by arc: line n holds the
// n-th of each, or nothing where one kind has run out.
inline constexpr double listedArcLimit = 100;

struct DirectionLine {
    std::optional<DirectionEvent> direct, converse;
};

std::vector<DirectionLine> directionLines(const Directions& directions);

// The keys that turn an arc into years.
enum class DirectionKey {
    degreeForYear = 1,      // "1 degree = 1 year"
    naibod,                 // "NAIBOD ARC": the Sun's mean daily motion a year
    birthRate,              // "BIRTH RATE IN R.A.": the Sun's daily motion in right ascension at birth
    solarArcRightAscension  // "SOLAR ARC IN R.A.": the progressed Sun's right ascension
};

struct ArcKey {
    DirectionKey key = DirectionKey::degreeForYear;
    const ChartRecord* radix = nullptr;  // the birth chart: its Sun, mean motion and time quantities
    bool precessedOrSidereal = false;    // the progressions' key counts sidereal days
};

double yearsOfArc(const ArcKey& key, double arc);

}  // namespace orvel
