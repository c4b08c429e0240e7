#include "chart/orbit_points.h"

#include <cmath>

#include "astro/angles.h"
#include "astro/engine.h"
#include "astro/frames.h"

namespace orvel {

namespace {

// Radius of the orbit at true anomaly nu (degrees).
double orbitRadius(const ElementRecord& o, double nu) { return o.a * (1 - o.e * o.e) / (1 + o.e * cosDeg(nu)); }

// The geocentric longitude of the heliocentric point (l, r), latitude ignored.
double projected(double l, double r, const SunPlace& sun) {
    const double x = r * cosDeg(l - sun.longitude) + sun.distance;
    const double y = r * sinDeg(l - sun.longitude);
    return normalize(sun.longitude + atan2Deg(y, x));
}

// The heliocentric longitude of the orbit point at true anomaly theta: the node plus the ecliptic
// longitude of the argument of latitude u, in closed form, which holds for retrograde orbits too.
double apsisLongitude(const ElementRecord& o, double theta) {
    const double u = (o.perihelion - o.node) * degreesPerRadian + theta;
    return o.node * degreesPerRadian + atan2Deg(sinDeg(u) * std::cos(o.inclination), cosDeg(u));
}

}  // namespace

SunPlace sunPlaceOf(const ChartRecord& chart) {
    const auto& sun = chart.positions[body::sun];
    return {sun[col::longitude], sun[col::distance]};
}

double geoNode(const ElementRecord& o, const SunPlace& sun, double theta) {
    if (o.a == 0) return 0;
    const double l = o.node * degreesPerRadian + theta;
    return projected(l, orbitRadius(o, l - o.perihelion * degreesPerRadian), sun);
}

double geoApsis(const ElementRecord& o, const SunPlace& sun, double theta) {
    if (o.a == 0) return 0;
    return projected(apsisLongitude(o, theta), orbitRadius(o, theta), sun);
}

double geoEmptyFocus(const ElementRecord& o, const SunPlace& sun, double theta) {
    if (o.a == 0) return 0;
    return projected(apsisLongitude(o, theta), 2 * o.a * o.e, sun);
}

double helioIndex(const ElementRecord& o, double r) {
    const double q = o.a * (1 - o.e), Q = o.a * (1 + o.e);
    if (Q == q) return 0;
    return 100 - 100 * (r - q) / (Q - q);
}

double flightPathAngle(const ElementRecord& o) {
    if (o.a == 0 || o.e >= 1) return 0;
    const double E = solveKepler(o);
    return atanDeg(o.e * std::sin(E) / std::sqrt(1 - o.e * o.e));
}

}  // namespace orvel
