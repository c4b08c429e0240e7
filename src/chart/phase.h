#pragma once
// The phase and brightness of a body seen from the Earth: the phase angle and illuminated fraction
// from the triangle Sun-Earth-body, a brightness term, the visual magnitude from the body's
// photometric constants (point table: absolute magnitude and phase coefficient for the Moon, the Sun
// and the planets; H and the slope parameter G for the minor bodies 11..96) and the elongation from
// the Sun. Distances in AU, angles in degrees.
#include <array>

#include "astro/chart_record.h"
#include "astro/point_table.h"

namespace orvel {

// The cosine of the phase angle of a body at heliocentric distance r and geocentric distance delta,
// the Sun being at distance R from the Earth: (delta^2 + r^2 - R^2) / (2 delta r), replaced by its
// sign when rounding carries it beyond 1 in size.
double phaseAngleCosine(double r, double delta, double R);

// What the visual magnitude of a body depends on.
struct MagnitudeInput {
    int body = 0;
    double r = 0;             // heliocentric distance, AU
    double delta = 0;         // geocentric distance, AU
    double phaseAngle = 0;    // degrees
    double illuminated = 0;   // illuminated fraction k, 0..1
    std::array<double, 3> constants{};  // of the point table
    double T = 0;             // Julian centuries of dynamical time from J2000.0 (Saturn's ring)
    double longitude = 0;     // geocentric ecliptic longitude and latitude of date (Saturn's ring)
    double latitude = 0;
};

// V = 5 log10(r delta) + A + B i, with the Moon's -2.5 log10(k) (0 < k < 1), the polynomials in i of
// Mercury and Venus, Saturn's ring term, and for the minor bodies the H, G phase law in place of B i.
double visualMagnitude(const MagnitudeInput& in);

// Fills the columns of `phaseData` for body b (1, 3..96) from its `positions` and `helioPositions`
// rows and the Sun's `positions` row of the same instant.
void computePhase(ChartRecord& chart, const PointTable& points, int body);

}  // namespace orvel
