#pragma once
// Harmonics and alternative frames of a chart's points: the harmonic chart (with the Novien form of
// the ninth), the zodiac counted from a chosen point, the harmonic that joins two points, and the
// directions of the bodies seen from another body. Longitudes in degrees; the zodiac offset (0 in
// the tropical zodiac) is the one the notation adds when it shows a longitude.
#include <array>

#include "astro/chart_record.h"
#include "astro/frames.h"

namespace orvel {

inline constexpr int earthRow = 1;  // the planetocentric listing's first row stands for the Earth

// The harmonic h of a longitude, multiplied in the chart's own zodiac:
// normalize(h x normalize(longitude + offset) - offset). h may be fractional.
double harmonicLongitude(double longitude, double h, double zodiacOffset);

// The Novien form: the multiplication counted from 0 Taurus, so that 0 Taurus stays where it is:
// normalize(h x normalize(longitude - 30 + offset) - offset + 30).
double novienLongitude(double longitude, double h, double zodiacOffset);

// The longitude measured from the zero point instead of 0 Aries, 0..360.
double alternativeZodiacLongitude(double longitude, double zeroPoint);

// Below this arc (degrees) two longitudes count as one.
inline constexpr double sameLongitudeArc = 1e-6;

// The harmonic in which two longitudes are conjunct: 360 / their separation. Two longitudes less than
// `sameLongitudeArc` apart are conjunct in the chart itself: 1.
double microscopeHarmonic(double a, double b);

// The longitude multiplied by h, without the zodiac offset: normalize(longitude x h).
double microscopeLongitude(double longitude, double h);

// The vector from the centre body to body k (AU, mean ecliptic and equinox of date) from the
// heliocentric vectors H of the chart, whose row 2 holds the geocentric Sun: k = 1 stands for the
// Earth (-H(2) - H(c)), k = 2 for the Sun (-H(c)), any other k is H(k) - H(c). For the centre 1 (the
// Moon) H(1) is the Moon's heliocentric vector; the Sun as the centre (2) gives heliocentric vectors.
using HelioVectors = std::array<StateVector, chartPointCount + 1>;
Vec3 planetocentricVector(const HelioVectors& helio, int body, int centre);

}  // namespace orvel
