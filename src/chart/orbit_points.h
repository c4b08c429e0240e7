#pragma once
// Points of a body's heliocentric orbit seen from the Earth, and two quantities of its orbit, from its
// osculating elements of date (radians, AU; a = 0: no elements) and the geocentric Sun. The
// projections use the orbit point's heliocentric longitude and radius and ignore its latitude: the
// point at heliocentric longitude l and radius r lies, from the Earth, in the direction of
// (r cos(l - lambdaSun) + R, r sin(l - lambdaSun)) turned by lambdaSun. Results are ecliptic
// longitudes of date in degrees, 0..360, and 0 for a body without elements.
#include "astro/chart_record.h"

namespace orvel {

// The geocentric Sun that the projections turn about: longitude (degrees) and distance (AU).
struct SunPlace {
    double longitude = 0;
    double distance = 0;
};

// The Sun of a chart's `positions` row 2.
SunPlace sunPlaceOf(const ChartRecord& chart);

// The node of the orbit, theta = 0 ascending, 180 descending: heliocentric longitude Omega + theta at
// the orbit's radius there.
double geoNode(const ElementRecord& elements, const SunPlace& sun, double theta);

// The apsis at true anomaly theta (0 perihelion, 180 aphelion), reduced from the orbit to the ecliptic.
double geoApsis(const ElementRecord& elements, const SunPlace& sun, double theta);

// The empty focus of the orbit: the point at 2 a e from the Sun in the direction of the apsis theta
// (180, as the aphelion). A circular orbit puts it at the Sun.
double geoEmptyFocus(const ElementRecord& elements, const SunPlace& sun, double theta);

// Where heliocentric distance r lies between aphelion and perihelion: 100 at the perihelion distance
// a (1 - e), 0 at the aphelion distance a (1 + e), percent. 0 without elements or for a circle.
double helioIndex(const ElementRecord& elements, double r);

// The flight-path angle, degrees: the angle between the velocity and the normal to the radius,
// atan(e sin E / sqrt(1 - e^2)) with E the eccentric anomaly of the elements' mean longitude. 0
// without elements or for an open orbit.
double flightPathAngle(const ElementRecord& elements);

}  // namespace orvel
