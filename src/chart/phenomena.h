#pragma once
// The phenomena search: nineteen kinds of event of one body or a pair (perihelia, node passages,
// extreme latitudes and declinations, stations, ingresses, aspects, parallels, out-of-bounds
// crossings, closest approaches...), each the root of a function of time F computed on a chart
// record with the full ephemeris at every trial instant. Angular values are reduced to -180..180, so
// that a root is found at every zero and at every jump through 180.
//
// The function is made for the shared root finder of astro/search.h: F(t) is a TimeFunction. Rates
// are the record's columns (a station is where the daily motion of the apparent longitude is 0), or,
// for the separation of two bodies, which has none, its difference over 1/24000 day.
#include <string>

#include "chart/chart_core.h"

namespace orvel {

namespace phenomenon {
inline constexpr int perihelia = 1, helioDistanceCrossing = 2, helioLatitudeZero = 3, helioFourthHarmonic = 4,
                     latitudeZero = 5, extremeLatitude = 6, declinationZero = 7, extremeDeclination = 8,
                     apogeePerigee = 9, station = 10, aspect = 11, ingress = 12, outOfBounds = 13, parallel = 14,
                     galacticCentre = 15, userPosition = 16, planetocentricDistance = 17, separationExtremes = 18,
                     barycentreStation = 19;
inline constexpr int firstKind = 1, lastKind = 19;
}  // namespace phenomenon

struct PhenomenonKind {
    const char* caption;  // the form's option button
    bool twoBodies;       // the value compares two bodies
    bool heliocentric;    // heliocentric positions
};

// Kind 1..19.
const PhenomenonKind& phenomenonKind(int kind);

// The bodies of a search: `first` the lower point number, `second` the other one or 0.
struct PhenomenonBodies {
    int first = 0;
    int second = 0;
};

// Whether the kind can be searched with these bodies: the Moon and the Sun have no heliocentric orbit
// of their own, two-body kinds need a second body, the apogee has no distance of its own, the Moon
// no galactic axis, and the points 97 to 102 no heliocentric position.
bool phenomenonSearchable(int kind, const PhenomenonBodies& bodies);

// The step the search takes when the user leaves 1 day: by the smaller body number, from 0.01 day for
// the Ascendant and Midheaven to 40 days for the slow bodies.
double defaultPhenomenonStep(int body);

// The step of a search: the default one for an entered 1, the entered one otherwise.
double phenomenonStep(double entered, const PhenomenonBodies& bodies);

// The harmonic of the aspect chooser's buttons 1..6 ("2", "4", "5", "7", "12", "24"): 1, 2, 5, 7, 6, 12;
// 0 for any other answer.
double aspectHarmonic(int button);

struct PhenomenonQuery {
    int kind = phenomenon::ingress;
    PhenomenonBodies bodies;
    double harmonic = 1;       // aspects: the value is the difference of h times the longitudes
    double userLongitude = 0;  // user-defined position, degrees
};

// The event function of a query on a chart record: each call computes the bodies at the instant
// (time set-up, the Sun, the bodies through the single-body entry, with the full ephemeris) and
// returns F. A body that cannot be computed at the instant ends the search: the value is 0 and
// `outOfRange` stays set.
class PhenomenonFunction {
public:
    PhenomenonFunction(const ChartContext& context, ChartRecord& chart, const PhenomenonQuery& query);

    double operator()(double t);
    bool outOfRange() const { return outOfRange_; }

    // Computes the bodies at t, leaving their positions on the record for the event's line; false when
    // one of them cannot be computed there.
    bool computeAt(double t);

private:
    double instantValue() const;  // the value of the kinds read at one instant
    double valueAt(double t);     // computes and reads

    ChartContext context_;
    ChartContext shortcut_;  // the second body of a pair: the time set-up and the Sun are kept
    ChartRecord& chart_;
    PhenomenonQuery query_;
    bool outOfRange_ = false;
};

// Derived quantities the event lines print, from a record computed at the event.

// The distance between two bodies in space (AU); the Sun stands at the origin.
double bodyDistance(const ChartRecord& chart, int a, int b);

// The true angular separation of two bodies (degrees 0..180) from their right ascensions and
// declinations.
double trueSeparation(const ChartRecord& chart, int a, int b);

}  // namespace orvel
