#pragma once
// The graph of Graphic Transits: one or two bodies' longitude, fourth-harmonic longitude, declination,
// geocentric or heliocentric distance or semi-major axis over a date range, one dot per instant, with
// two grey guide lines, the radix's values as brown lines and, for the heliocentric distance, the
// perihelion-to-aphelion bar of each instant.
//
// Layout (W × H pixels, margin 32): the instant t of the range start..end lies at
// x = round((t − start) × W / (end − start)). Longitudes (quantities 1 and 2) run downwards from
// y = 16 at 0° to y = H − 16 at 360°: y = 16 + round(normalize(λ × scale) × (H − 32) / 360). The
// other quantities rise from y = H − 32 at 0 to the top at the full-scale value V:
// y = H − 32 − round(v × (H − 32) / V).
#include <optional>
#include <string>
#include <vector>

#include "astro/chart_record.h"
#include "astro/kepler.h"
#include "ui/drawing.h"

namespace orvel {

enum class TransitQuantity { Longitude = 1, HarmonicLongitude, Declination, GeoDistance, HelioDistance, SemiMajorAxis };

inline constexpr const char* transitQuantityButtons =
    "LONGITUDE|4th HARMONIC LONGITUDE|DECLINATION|GEO DISTANCE|HELIO DISTANCE|SEMI-MAJOR AXIS|cancel";
inline constexpr int transitQuantityCount = 6;

// "LONGITUDE OF ", "4TH HARMONIC ", "DECLINATION OF ", "GEODISTANCE OF ", "HELIODISTANCE OF ",
// "SEMIMAJOR AXIS OF ".
std::string transitTitle(TransitQuantity quantity);
// The title of the second body: its name, or for the semi-major axis "DISTANCE FROM " + its name
// (the pair's distance is plotted).
std::string secondBodyTitle(TransitQuantity quantity, const std::string& name);
// The scale value: 1 and 4 (the harmonic of the longitudes), 30 for the declination, 60 for the rest.
double transitScale(TransitQuantity quantity);

// The full-scale value V of quantities 3 to 6 from a body's orbital elements at the first instant:
// the declination, the true obliquity (degrees) plus 1.2 i (plus 6° for the Moon and the apogee;
// nothing more for the node and the angles); the distances, 1.2 (a (1 + e) + 1) AU (a fixed
// 0.003086257676270861 AU for the Moon, the node and the apogee); the semi-major axis, 1.2 a (1 + e).
// A body without elements (V would be 0) keeps the quantity's scale value.
double fullScaleValue(TransitQuantity quantity, int point, const ElementRecord& elements, double trueObliquity);

// The quantity's value for a point of a computed chart: the display longitude (the longitude plus the
// chart's zodiac offset), the absolute declination (with a radix, `radixJD` not 0, referred to the
// equator of the radix's date by the precession between the two dates), the geocentric or the
// heliocentric distance, the osculating semi-major axis.
double transitValue(TransitQuantity quantity, const ChartRecord& chart, int point, double radixJD);
// The distance in space between two points of a computed chart, AU.
double pairDistance(const ChartRecord& chart, int first, int second);

// One instant of the run. Longitudes are display longitudes (with the zodiac offset), declinations
// their absolute values, distances in AU.
struct TransitSample {
    double t = 0;                  // day number
    double first = 0;              // the first body's value
    std::optional<double> second;  // the second body's, or the pair's distance (semi-major axis)
    std::optional<double> perihelion, aphelion;  // heliocentric distance: the first body's a (1 ∓ e)
};

// A radix point's value, drawn as a line across the plot.
struct RadixLine {
    std::string symbol;
    double value = 0;
};

struct TransitGraphRequest {
    int width = 800, height = 600;
    TransitQuantity quantity = TransitQuantity::Longitude;
    double start = 0, end = 0;  // day numbers
    double fullScale = 1;       // V, quantities 3 to 6
    std::string title;          // in cyan: the quantity's title and the first body's name
    std::string secondTitle;    // in yellow, below it: the second body's
    std::string startDate, endDate;  // under the plot
    std::vector<TransitSample> samples;
    std::vector<RadixLine> radixLines;  // drawn only when between the guide lines
};

struct TransitGraphPicture {
    Drawing drawing;
    std::vector<double> columns;  // x of each sample, in order
};

inline constexpr int transitMargin = 32;

double transitColumn(double t, double start, double end, int width);
double transitRow(TransitQuantity quantity, double value, double fullScale, int height);
// The guide lines: the baseline and its mirror image (y = H − 16 and 16 for the longitudes, H − 32
// and 32 for the rest).
std::pair<double, double> guideRows(TransitQuantity quantity, int height);

TransitGraphPicture transitGraph(const TransitGraphRequest& request);

}  // namespace orvel
