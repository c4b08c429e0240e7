#pragma once
// The observer on the Earth's surface seen from the Earth's centre.
#include "astro/frames.h"

namespace orvel {

inline constexpr double earthEquatorialRadiusKm = 6378.137;

struct ObserverPlace {
    double geocentricLatitude = 0;  // degrees
    double radius = 1;              // Earth radii
    Vec3 vector{};                  // AU, true equator and equinox of date
};

// From the geographic latitude (degrees), the height above sea level (km) and the local sidereal
// time `armc` (degrees).
ObserverPlace observerVector(double latitude, double heightKm, double armc);

// The equatorial horizontal parallax (degrees) of a body at geocentric distance `distance` (AU): the
// angle under which it sees the Earth's equatorial radius.
double horizontalParallax(double distance);

}  // namespace orvel
