#include "chart/ephemeris_generation.h"

#include "astro/angles.h"
#include "astro/calendar.h"
#include "astro/frames.h"
#include "astro/precession.h"
#include "chart/orbit_points.h"

namespace orvel {

namespace {

bool passed(double step, double last, double t) { return (step > 0 && t > last) || (step < 0 && t < last); }

// Day number of the first day of the month before the one of day number t.
double firstOfPreviousMonth(double t, bool gregorian) {
    const CivilDate date = dayNumberToDate(t, gregorian);
    const int month = date.month == 1 ? 12 : date.month - 1;
    const int year = date.month == 1 ? date.year - 1 : date.year;
    return dateToDayNumber(1, month, year, gregorian);
}

}  // namespace

int pageBackLines(int kind, bool extendedScreen) {
    if (kind == ephemerisKind::oneObject || kind == ephemerisKind::precession) return extendedScreen ? 102 : 86;
    return extendedScreen ? 64 : 54;
}

EphemerisDate nextEphemerisDate(const DateStepRequest& r, double t) {
    EphemerisDate next;
    const bool back = r.key == pageBackKey;
    if (r.kind == ephemerisKind::regularPlanets)
        next.t = back ? firstOfPreviousMonth(t, r.gregorian) : t + 1;
    else
        next.t = back ? t + r.step - pageBackLines(r.kind, r.extendedScreen) * r.step : t + r.step;
    next.pagedBack = back;
    const double step = r.kind == ephemerisKind::regularPlanets ? 1 : r.step;
    next.done = passed(step, r.last, next.t) || r.key == escapeKey;
    return next;
}

double precessionCorrection(double radixDay, double radixNutation, double t, double nutation) {
    return -precessionAngles(radixDay, t).longitude * degreesPerRadian - nutation + radixNutation;
}

SignLetters signLetters(const PlanetDay& today, const PlanetDay* previous, bool monthStart) {
    if (previous && previous->speed >= 0 && today.speed < 0) return SignLetters::retrograde;
    if (previous && previous->speed < 0 && today.speed >= 0) return SignLetters::direct;
    if (monthStart || !previous || previous->sign != today.sign) return SignLetters::sign;
    return SignLetters::blank;
}

double eclipticSeparation(double a, double b) {
    const double d = normalize(a - b);
    return d > 180 ? 360 - d : d;
}

double eclipticMidpoint(double a, double b) { return normalize((a + b) * 0.5); }

std::array<double, 7> orbitLongitudes(const ChartRecord& chart, int body) {
    const ElementRecord& o = chart.elementRecords[static_cast<std::size_t>(body)];
    if (o.a == 0) return {};
    const SunPlace sun = sunPlaceOf(chart);
    return {normalize(o.perihelion * degreesPerRadian + 180),
            normalize(o.node * degreesPerRadian),
            geoNode(o, sun, 0),
            geoNode(o, sun, 180),
            geoApsis(o, sun, 0),
            geoApsis(o, sun, 180),
            geoEmptyFocus(o, sun, 180)};
}

std::array<double, 7> lunarOrbitLongitudes(const ChartRecord& chart) {
    const LunarExtras& x = chart.lunarExtras;
    return {x.trueApogee,
            x.meanApogee,
            x.trueApogeeTopocentric,
            x.truePerigeeTopocentric,
            x.emptyFocusTopocentric,
            x.naturalApogee,
            x.naturalPerigee};
}

}  // namespace orvel
