#pragma once
// Three fixed directions of the galaxy as apparent ecliptic positions of a date: the Galactic Center,
// the north galactic pole (the "Galactic Node" of the reports) and the Great Attractor. Each unit
// vector is brought to J2000.0 (from B1950.0 for the pole, by the precession matrix alone), precessed
// to the mean equator of date, corrected for annual aberration with the Earth's velocity, turned to
// the mean ecliptic of date; the nutation in longitude is then added.
#include "astro/frames.h"
#include "astro/stars.h"
#include "astro/time_tables.h"

namespace orvel {

enum class GalacticPoint { centre, northPole, greatAttractor };

struct GalacticDirection {
    double rightAscension = 0;  // degrees
    double declination = 0;
    bool b1950 = false;         // referred to B1950.0; otherwise J2000.0
};

// The directions: the Galactic Center (the radio source Sgr A*), J2000.0; the north galactic pole of
// the IAU (1958) galactic coordinates, B1950.0; the Great Attractor, J2000.0.
GalacticDirection galacticDirection(GalacticPoint point);

// Apparent ecliptic longitude (0..360) and latitude of date, degrees; distance 1. `date.sun` is the
// geocentric Sun of date (the Earth's velocity is its negated velocity).
Polar galacticPosition(GalacticPoint point, const FixedObjectDate& date, const TimeTables& tables);

}  // namespace orvel
