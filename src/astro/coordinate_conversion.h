#pragma once
// The conversion of one position between four frames: the mean equator and equinox of J2000.0, the
// true equator and equinox of a chart's date, the mean ecliptic and equinox of J2000.0 and the true
// ecliptic and equinox of that date. The frames of date come from the chart's frame quantities
// (precession matrices, nutation matrix and Δψ, obliquities); without a chart only the J2000.0 frames
// and the mean obliquity of J2000.0 are used.
//
// The steps, in this order: the nutation of a "from" frame of date is taken off (true equator: the
// transposed nutation matrix; true ecliptic: Δψ subtracted from the longitude); the precession between
// J2000.0 and the date, in the plane of the "from" frame; between equator and ecliptic, the rotation
// by the obliquity (the mean obliquity of J2000.0 with `catalog` or without a chart, otherwise the true
// obliquity of date); the nutation of a "to" frame of date is put on. Angles in degrees.
#include <array>
#include <string>

#include "astro/precession.h"

namespace orvel {

enum class CoordinateFrame { equatorJ2000, equatorOfDate, eclipticJ2000, eclipticOfDate };

inline bool isEquatorial(CoordinateFrame f) {
    return f == CoordinateFrame::equatorJ2000 || f == CoordinateFrame::equatorOfDate;
}
inline bool isJ2000(CoordinateFrame f) {
    return f == CoordinateFrame::equatorJ2000 || f == CoordinateFrame::eclipticJ2000;
}

// The three boxes of a coordinate: whole hours or degrees, minutes, seconds. A text that is not a
// number reads as 0.
using SexagesimalTexts = std::array<std::string, 3>;

// The first coordinate in degrees: a right ascension's hours are turned into degrees.
double firstCoordinate(const SexagesimalTexts& texts, bool hours);

// The second coordinate in degrees, signed by the whole-degrees box: negative when its number is
// negative or its text starts with "-" (so that "-0", "30", "0" is -0° 30').
double secondCoordinate(const SexagesimalTexts& texts);

struct ConversionRequest {
    CoordinateFrame from = CoordinateFrame::equatorJ2000;
    CoordinateFrame to = CoordinateFrame::eclipticJ2000;
    double first = 0;   // right ascension or longitude, degrees
    double second = 0;  // declination or latitude, degrees
    bool catalog = false;  // the mean obliquity of J2000.0 between equator and ecliptic
};

// The frame quantities of the frames of date; none: no chart.
struct ConversionDate {
    const FrameQuantities* frames = nullptr;
};

struct ConvertedPosition {
    double first = 0;   // right ascension or longitude, degrees 0..360
    double second = 0;  // declination or latitude, degrees
};

ConvertedPosition convertCoordinates(const ConversionRequest& request, const ConversionDate& date);

// The frame quantities of no chart: identity matrices, no nutation, the mean obliquity of J2000.0
// in every row of the obliquity table.
FrameQuantities j2000FrameQuantities();

}  // namespace orvel
