#pragma once
// The pure parts of ephemeris generation: the stepping of a table's dates with the keys that page
// backwards and stop, the precession correction that refers the printed longitudes to the equinox of
// the radix, the sign letters of the month-by-month table of the planets, the values of the pair and
// orbit tables.
#include <array>

#include "astro/chart_record.h"

namespace orvel {

// The kinds of table, which set how far the backward key goes.
namespace ephemerisKind {
inline constexpr int oneObject = 1, regularPlanets = 2, group = 3, pair = 4, orbit = 5, physical = 5,
                     precession = 6, barycentre = 6;
}

inline constexpr char pageBackKey = 'P';
inline constexpr char escapeKey = 27;

// Lines a page of the table takes back with the backward key: 86 (102 on the extended screen) for one
// object and the precession and barycentre tables, 54 (64) for the group, pair, orbit and physical
// tables.
int pageBackLines(int kind, bool extendedScreen);

struct EphemerisDate {
    double t = 0;        // the next date, day number
    bool done = false;   // past the last date, or stopped by Escape
    bool pagedBack = false;  // the backward key moved the date back (for the planets: a month)
};

struct DateStepRequest {
    double step = 1;     // days; negative runs backwards
    double last = 0;     // the last date
    int kind = ephemerisKind::oneObject;
    char key = 0;        // the key last pressed: pageBackKey, escapeKey or anything else
    bool extendedScreen = false;
    bool gregorian = true;  // the calendar of the month-by-month table's months
};

// The date after t. One step on; with the backward key, one page back instead (t + step - n step for
// the page size n); the month-by-month table goes one day on, or back to the first day of the month
// before t's. Done when the date passes the last one in the step's direction, or at Escape.
EphemerisDate nextEphemerisDate(const DateStepRequest& request, double t);

// The correction (degrees) added to longitudes of date t so that they refer to the true equinox of the
// radix: minus the general precession in longitude from the radix to t, minus the nutation in longitude
// of t, plus that of the radix (the PRECESSED zodiac of derived charts): day numbers, nutations in degrees.
double precessionCorrection(double radixDay, double radixNutation, double t, double nutation);

// The two sign letters of a planet in the month-by-month table.
enum class SignLetters { sign, retrograde, direct, blank };

struct PlanetDay {
    int sign = 0;        // 1..12
    double speed = 0;    // daily motion in longitude
};

// "Rx" when the daily motion turned negative since the day before, "Dx" when it turned positive; else
// the sign on the first rows of a month (`monthStart`), or when it changed; blank while the body stays
// in its sign. `previous` is none on the table's first day.
SignLetters signLetters(const PlanetDay& today, const PlanetDay* previous, bool monthStart);

// The separation of two longitudes along the ecliptic, 0..180, and their midpoint, 0..360.
double eclipticSeparation(double a, double b);
double eclipticMidpoint(double a, double b);

// The seven longitudes of the orbit table for a body other than the Moon: its aphelion (perihelion
// + 180) and ascending node seen from the Sun, then seen from the Earth its ascending and descending
// node, perihelion, aphelion and the empty focus. Degrees 0..360, all 0 without elements.
std::array<double, 7> orbitLongitudes(const ChartRecord& chart, int body);

// The seven of the Moon: osculating and mean apogee, topocentric apogee, perigee and empty focus,
// natural apogee and perigee (the Moon computed with its natural apsides).
std::array<double, 7> lunarOrbitLongitudes(const ChartRecord& chart);

}  // namespace orvel
