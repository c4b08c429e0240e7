#pragma once
// The rules of the transit search that need no program: the ten kinds of event, the steps of the
// bodies, the three passes around the birth, the function values compared with their targets and the
// reduction of angular differences. Day numbers are universal time; angles are degrees.
#include <array>
#include <optional>
#include <string>

#include "astro/chart_record.h"
#include "astro/frames.h"
#include "astro/minor_bodies.h"

namespace orvel {

// One kind of the Transits chooser (searchKind 1..10).
struct TransitKind {
    int kind = 1;
    const char* chooserText = "";
    double harmonic = 1;         // multiplier of the longitudes compared
    int column = col::longitude; // the positions column compared
    bool angular = true;         // the value is an angle wrapping at 360
    bool heliocentric = false;   // heliocentric longitudes
    bool userLongitude = false;  // the target is a longitude the user enters
    bool fastRoute = true;       // the mean-elements route may be used where it covers the date
};

inline constexpr int transitKindCount = 10;
inline constexpr int highPrecisionKind = 8, heliocentricKind = 9, userLongitudeKind = 10;

// Kind 1..10.
const TransitKind& transitKind(int kind);

// The chooser's buttons: the ten texts, then "CANCEL" (button 11), separated by "|".
std::string transitKindButtons();

// x - 360 when x > 180, x + 360 when x < -180: a difference of two angles of 0..360 brought to
// -180..180.
double reducedAngle(double x);

// The step of a transiting body: 1/3 day for the apogee, 0.01 day for the Ascendant, the Vertex and
// the Midheaven, 0.6 day for the Moon, 3 days for the Sun to Mars, the node, the main asteroids and
// the damocloids, 10 days for Jupiter and Saturn, 20 days for every other body.
double defaultTransitStep(int point);

// The search step: the entered step, or when the user left it at 1 the default step, doubled for a
// heliocentric search.
double transitStep(double enteredStep, double defaultStep, bool heliocentric);

// ---- Passes ----------------------------------------------------------------------------------------

// The three passes of a search between `first` and `last` for a radix at R: "converse 1" over the
// interval mirrored about the birth (2R - last .. 2R - first, events reported at 2R - t), "direct"
// (first .. last) and "converse 2" (2 first - R .. 2 last - R, events reported at (t + R) / 2).
struct SearchPass {
    enum class Kind { Converse1, Direct, Converse2 };
    Kind kind = Kind::Direct;
    DaySpan interval;
    const char* marker = "d.";
};

std::array<SearchPass, 3> transitPasses(double first, double last, double radixJD);

// The instant an event at t of the pass is reported at.
double reportedInstant(const SearchPass& pass, double t, double radixJD);

// The part of an interval inside the coverage of a minor body (points 11..96 and 103..106); the
// interval itself for any other point; nothing when they do not meet. The ends stay strictly inside
// the coverage, where the routes compute.
std::optional<DaySpan> coveredPart(const DaySpan& interval, int point);

// ---- Function values ---------------------------------------------------------------------------------

// What the equatorial kinds need of the radix when SIDEREAL or PRECESSED is on: the transiting
// right ascension and declination are precessed back to the radix's date.
struct RadixEquator {
    bool precessBack = false;  // SIDEREAL or PRECESSED
    bool precessed = false;    // PRECESSED: the radix's nutation replaces the chart's
    double radixJD = 0;
    Matrix3 radixNutation = identityMatrix;
};

// The value of one transiting point of the chart: normalize(h (longitude + zodiacOffset)), the
// heliocentric longitude in a heliocentric search; the right ascension; |declination|.
double transitingValue(const ChartRecord& chart, int point, const TransitKind& kind, const RadixEquator& radix);

// Two transiting points: normalize(h (lambda2 + zodiacOffset)) - normalize(h (lambda1 + zodiacOffset)),
// geocentric longitudes, whatever the kind.
double transitingPairValue(const ChartRecord& chart, int moving, int other, double harmonic);

// The target of a transiting point over radix point `target`: normalize((longitude + zodiacOffset) h)
// of the radix (heliocentric in a heliocentric search); |right ascension|; |declination|.
double radixTarget(const ChartRecord& radix, int target, const TransitKind& kind);

// F = value - target, reduced to -180..180 for the angular kinds.
double eventDifference(double value, double target, bool angular);

}  // namespace orvel
