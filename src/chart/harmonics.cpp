#include "chart/harmonics.h"

namespace orvel {

namespace {

constexpr double taurus = 30;
constexpr int sunRow = 2;

Vec3 positionOf(const StateVector& s) { return s.position; }

}  // namespace

double harmonicLongitude(double longitude, double h, double zodiacOffset) {
    return normalize(h * normalize(longitude + zodiacOffset) - zodiacOffset);
}

double novienLongitude(double longitude, double h, double zodiacOffset) {
    return normalize(h * normalize(longitude - taurus + zodiacOffset) - zodiacOffset + taurus);
}

double alternativeZodiacLongitude(double longitude, double zeroPoint) { return normalize(longitude - zeroPoint); }

double microscopeHarmonic(double a, double b) {
    const double arc = arcBetween(a, b);
    return arc < sameLongitudeArc ? 1 : 360 / arc;
}

double microscopeLongitude(double longitude, double h) { return normalize(longitude * h); }

Vec3 planetocentricVector(const HelioVectors& helio, int body, int centre) {
    const Vec3 earth = -1.0 * positionOf(helio[sunRow]);
    // Row 2 holds the geocentric Sun: the Sun as the centre stands at the origin.
    const Vec3 origin = centre == sunRow ? Vec3{} : positionOf(helio[static_cast<std::size_t>(centre)]);
    if (body == earthRow) return earth - origin;
    if (body == sunRow) return -1.0 * origin;
    return positionOf(helio[static_cast<std::size_t>(body)]) - origin;
}

}  // namespace orvel
