#pragma once
// Secondary progressions (a day of ephemeris for a year of life) and tertiary ones (a day for a
// month), direct and converse: the instant of the progressed chart, and the aspects that progressed
// points are about to perfect, with the time until exact.
#include <optional>

#include "chart/aspect_table.h"
#include "chart/solar_arcs.h"

namespace orvel {

// The modes of a progressed chart.
namespace progression {
inline constexpr int secondaryDirect = 1, secondaryConverse = -1, tertiaryDirect = 2, tertiaryConverse = -2;
}  // namespace progression

inline bool secondary(int mode) { return mode == progression::secondaryDirect || mode == progression::secondaryConverse; }
inline int directionOf(int mode) { return mode < 0 ? -1 : 1; }

// The progressed chart's day number for a target day number: the time of life from the birth to the
// target, divided by the period that one day of ephemeris stands for (the tropical year or the
// sidereal month, through the progression key), after the birth (direct) or before it (converse).
double progressedInstant(double radixJD, double target, double keyedPeriod, int mode);

// How close a progressed point must come to an aspect to be listed: 12 degrees for the Moon, 3 for
// the other points.
inline constexpr double moonWindow = 12, pointWindow = 3;

// The horizon of the listing: 3 years for secondary progressions, 12 months for tertiary ones.
double progressionHorizon(int mode);

struct ProgressedAspect {
    int row = 0;      // aspect table row, 1..limit
    double time = 0;  // until exact: years (secondary) or months (tertiary); negative once past
};

// The aspect a progressed point is closest to perfecting with a partner: `arc` is the progressed
// point's longitude less the partner's (0..360, each in its own zodiac), `relativeMotion` the
// progressed point's daily motion less the partner's (the partner's is 0 for a radix point). The
// first table row 1..limit whose angle lies within the window of the separation is taken; the time
// until exact runs through the key and, converse, backwards. Nothing when no row is near, when the
// motions are equal, or when exactness lies beyond the horizon.
std::optional<ProgressedAspect> progressedAspect(const AspectTable& aspects, int limit, double arc, double window,
                                                 double relativeMotion, int mode, const ProgressionKey& key);

}  // namespace orvel
