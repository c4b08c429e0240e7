#pragma once
// Parans: pairs of points that reach the four angles of the place (rising, culminating, setting,
// anti-culminating) at nearly the same sidereal time. Each point's passages are the sidereal angles
// (the right ascensions of the meridian) at which they happen, with its place held fixed.
#include <string>
#include <vector>

namespace orvel {

// A point taking part: its right ascension and diurnal semi-arc (degrees; 180 always above the
// horizon, 0 never above it).
struct ParanPoint {
    std::string name;
    double rightAscension = 0;
    double diurnalSemiArc = 0;
};

// One passage of point `point` (an index into the points): culmination "m", anti-culmination "i",
// rising "a", setting "d", at sidereal angle `angle` (0 <= angle < 360).
struct ParanEvent {
    int point = 0;
    char letter = 'm';
    double angle = 0;
};

// The passages of every point, sorted by sidereal angle: the culmination α and anti-culmination
// α + 180 of each, its rising α − S and setting α + S only when it rises and sets (0 < S < 180).
std::vector<ParanEvent> paranEvents(const std::vector<ParanPoint>& points);

struct Paran {
    ParanEvent first, second;  // in the order of the sidereal angle, across 0 from the last to the first
    double hours = 0;          // the first passage as a time from the sidereal time armc, -12..12
};

// Every pair of passages of two different points less than `orbMinutes` of sidereal time apart, in
// the order of the first passage's sidereal angle.
std::vector<Paran> findParans(const std::vector<ParanPoint>& points, double armc, double orbMinutes);

}  // namespace orvel
