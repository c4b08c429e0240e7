#pragma once
// The event function of the time searches and the next event after an instant, computed through the
// program on the working chart. The working chart must be set up for the search beforehand: its kind
// (a transit instant, 8), its time kind (universal time) and its place; every evaluation moves its
// `chartJD` and recomputes its time set-up and the bodies searched.
#include "astro/search.h"
#include "chart/transit_search.h"

namespace orvel {

struct Program;

// What one search compares.
struct EventSearch {
    TransitKind kind;          // harmonic, column, angular or not, heliocentric, fast route allowed
    int moving = 2;            // the transiting body (b2)
    int target = 2;            // the radix body, or the second transiting body (b1)
    bool bothMoving = false;   // the target moves as well: the value is the difference of the two
    double targetValue = 0;    // subtracted from the value; 0 when both bodies move
    RadixEquator radix;        // the equatorial kinds under SIDEREAL or PRECESSED
    bool stopSearch = false;   // set when a body could not be computed at an instant
};

// The search of `moving` over radix point `target` (or over the transiting `target`) for a kind of
// the Transits chooser, with its target value: the radix's value in the kind's column, the user's
// longitude for kind 10, 0 when both move.
EventSearch transitSearch(const Program& p, int kind, int moving, int target, bool bothMoving, double userLongitude);

// One point at the working chart's instant through the single-body entry, the Sun and the planets
// from mean elements when `fast`; with `keepTimeSetUp` the time set-up and the Sun computed just before
// at the same instant are kept. False when the point has no route there.
bool computeSearchPoint(Program& p, int point, bool fast, bool keepTimeSetUp = false);

// The working chart's points first..last at its instant, the Sun and the planets from mean elements
// when `fast`; nothing is listed and no texts are made.
void computeSearchChart(Program& p, int first, int last, bool fast);

// Whether the search computes the Sun and the planets at t from mean elements: where its kind allows
// it and t lies inside fastModeSpan.
bool fastRouteAt(const EventSearch& search, double t);

// F(t): the working chart moved to t, the transiting body (and the second one, which reuses the time
// set-up and the Sun) computed, the value less the target, reduced to -180..180 for angular kinds.
// A body without a route at t sets stopSearch and gives 0.
double eventValue(Program& p, EventSearch& search, double t);

// The next event after t: t first moves on by one step; when t + step then passes `searchEnd` the
// result is Ended at that t. Otherwise the shared root finder runs from there (findNextRoot), asking
// `cancel` between steps, and a search stopped by a body out of its range is Ended.
SearchEvent findEvent(Program& p, EventSearch& search, double t, double step, double searchEnd,
                      const CancelPoll& cancel = {});

}  // namespace orvel
