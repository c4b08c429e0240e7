#pragma once
// The bright-star catalogue and the apparent place of fixed objects: the catalogue loaded once at
// start-up from star_catalogue.txt, the conversion of its sexagesimal items, and the apparent right
// ascension and declination of date of a catalogue star or of a fixed J2000.0 direction (space motion,
// annual parallax, the Sun's light deflection, annual aberration, precession, nutation).
//
// Angles are degrees at the interfaces; positions are referred to the true equator and equinox of the
// date given by a FixedObjectDate.
#include <cstdint>
#include <string>
#include <vector>

#include "astro/frames.h"
#include "astro/kepler.h"
#include "astro/precession.h"

namespace orvel {

// The stars of star_catalogue.txt, numbered 1..starCatalogueSize in order of right ascension.
inline constexpr int starCatalogueSize = 993;
inline constexpr std::size_t starNameWidth = 21;

struct StarRecord {
    float rightAscension = 0;       // hours, J2000.0
    float declination = 0;          // degrees, J2000.0
    int16_t properMotionRA = 0;     // milliarcseconds of right ascension a year (not multiplied by cos δ)
    int16_t properMotionDec = 0;    // milliarcseconds a year
    int16_t parallax = 0;           // milliarcseconds
    int16_t radialVelocity = 0;     // km/s
    int16_t magnitude = 0;          // visual magnitude × 10
    std::string name;               // 21 characters, blank-padded: designation, blank, proper name
};

using StarCatalogue = std::vector<StarRecord>;

// x written as ±d.mmss (degrees or hours, two digits of minutes, then seconds with their decimals)
// as a decimal value: 6.450891728 is 6 + 45/60 + 8.91728/3600.
double sexagesimalValue(double x);

// Reads the catalogue: starCatalogueSize lines of eight comma-separated items (right ascension h.mmss,
// declination ±d.mmss, the five integers, the quoted name); lines starting with "#" are comments.
// Throws InstallationError naming the file and the line of the first damaged item.
StarCatalogue loadStarCatalogue(const std::string& path);

// One catalogue line that is not a comment: throws InstallationError naming `path` and the line number
// when an item is damaged.
StarRecord readStarLine(const std::string& text, const std::string& path, int lineNumber);

// What the apparent place of a fixed object needs of its date.
struct FixedObjectDate {
    double T = 0;            // Julian centuries of dynamical time since J2000.0
    FrameQuantities frames;  // equatorial precession, nutation matrix and obliquities of date
    StateVector sun;         // geocentric Sun, mean equator and equinox of date: AU and AU per day
};

struct StarPlace {
    double rightAscension = 0;  // degrees, true equator and equinox of date
    double declination = 0;     // degrees
    double magnitude = 0;
    std::string name;           // the catalogue's 21 characters
};

// Star n (1-based) of the catalogue at its apparent place of the date: proper motion and radial
// velocity over T; annual parallax, the Sun's light deflection and annual aberration in the J2000.0
// frame (the Sun's vectors of date turned back to it); precession from J2000.0 and nutation.
StarPlace readStar(const StarCatalogue& catalogue, int n, const FixedObjectDate& date);

// The unit vector of a direction referred to J2000.0 after the Sun's light deflection, annual
// aberration, precession and nutation: true equator and equinox of the date.
Vec3 apparentDirection(double rightAscension, double declination, const FixedObjectDate& date);

}  // namespace orvel
