#pragma once
// The progressed solar return and the solar quotidian: after a solar return, every day of the year
// that follows stands for the progressed instant at which the Sun's right ascension has moved on as
// far as on that day, and the progressed sidereal time sweeps the angles of the chart points.
// Degrees; `direction` is +1 for a direct return, -1 for a converse one.
#include <array>

namespace orvel {

// The rate k (1 <= k < 2) at which the progressed sidereal time turns, in circles per circle of the
// Sun's right ascension: one circle plus the sidereal time the next return gains on this one
// (direct), or this one gains on the next (converse).
double progressedReturnRate(double returnSiderealTime, double nextSiderealTime, int direction);

// The right ascension the Sun has moved from the return's in the table's direction, 0..360.
double travelledRightAscension(double rightAscension, double returnRightAscension, int direction);

// The progressed instant (day number) and sidereal time for a travelled right ascension.
double quotidianInstant(double returnInstant, double travelled, double rate, double sidRatio, int direction);
double progressedSiderealTime(double returnSiderealTime, double travelled, double rate, int direction);

// The four angle targets of a point: on the upper meridian ('m', its right ascension), on the lower
// ('i'), rising ('a', one diurnal semi-arc before) and setting ('d', one after), each 0..360.
struct AngleTarget {
    char label = 'm';
    double siderealTime = 0;
};
std::array<AngleTarget, 4> angleTargets(double rightAscension, double diurnalSemiArc);

// Whether the sidereal time sweeps the target during the row's day: strictly between theta and
// theta + rate (direct) or theta - rate and theta (converse), across 0 degrees.
bool sweptDuringDay(double theta, double rate, int direction, double target);

}  // namespace orvel
