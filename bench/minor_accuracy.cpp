// The minor bodies against the Swiss Ephemeris (its JPL-based files), apparent geocentric positions of
// date, dynamical time: largest and RMS difference in longitude and latitude (arc seconds).
//
//  1. Chiron and Pholus (long.fle) on 200 dates 1800-2100; Ceres, Pallas, Juno and Vesta (the
//     main-asteroid element table) on 2000 dates over their whole coverage, 10 June 1700 to the end of
//     2199. Target 1". The same against the library without its light deflection, and the main
//     asteroids' heliocentric J2000.0 direction alone, which shows the element table's own part.
//  2. Chiron's heliocentric J2000.0 direction as the long-range route gives it (long.fle, and the finer
//     records of close_passes.txt) every 2 days over the reference's range in the file, AD 675 to
//     2103: the largest difference, and apart from it the span of Chiron's pass of Saturn in AD 720
//     (0.17 AU), which the 200-day records of long.fle cannot follow.
//  3. The user object: Ceres's osculating elements taken from the library at a 1990 epoch, carried to
//     2010 by integrateOrbit (24-day trial step, as a list's double click does) and by two-body motion,
//     against the library's Ceres, at the end and at dates in between. For scale, the same start
//     integrated with the library's own planets (the Earth and the Moon apart, Pluto too; DE431
//     masses; 1-day Runge-Kutta steps): what point masses of the Sun and planets can give at best.
#include <swephexp.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "bench_data.h"
#include "statistic.h"
#include "astro/calendar.h"
#include "astro/engine.h"
#include "astro/minor_bodies.h"
#include "astro/orbit_integrator.h"
#include "chart/ephemeris_positions.h"
#include "chart/time_setup.h"
#include "io/table_file.h"
#include "astro/angles.h"

namespace {

using namespace orvel;


using bench::Statistic;

struct Body {
    int point;
    int swissNumber;
    const char* name;
    double firstJD, lastJD;
    int dates;
};

constexpr double asteroidsFirstJD = mainAsteroidCoverage.first + julianDayOffset;
constexpr double asteroidsLastJD = mainAsteroidCoverage.last + julianDayOffset;

const Body bodies[] = {
    {11, SE_CHIRON, "Chiron", 2378496.5, 2488069.5, 200},
    {12, SE_PHOLUS, "Pholus", 2378496.5, 2488069.5, 200},
    {93, SE_CERES, "Ceres", asteroidsFirstJD, asteroidsLastJD, 2000},
    {94, SE_PALLAS, "Pallas", asteroidsFirstJD, asteroidsLastJD, 2000},
    {95, SE_JUNO, "Juno", asteroidsFirstJD, asteroidsLastJD, 2000},
    {96, SE_VESTA, "Vesta", asteroidsFirstJD, asteroidsLastJD, 2000},
};

constexpr int geometricFlags = SEFLG_TRUEPOS | SEFLG_NOABERR | SEFLG_NOGDEFL;

std::vector<double> datesBetween(double first, double last, int count, unsigned seed) {
    std::mt19937_64 generator(seed);
    std::uniform_real_distribution<double> jd(first, last);
    std::vector<double> dates(static_cast<std::size_t>(count));
    for (double& d : dates) d = jd(generator);
    std::sort(dates.begin(), dates.end());
    return dates;
}

std::array<double, 6> library(double jdTT, int swissNumber, int flags) {
    std::array<double, 6> x{};
    char error[AS_MAXCH] = "";
    if (swe_calc(jdTT, swissNumber, SEFLG_SWIEPH | SEFLG_SPEED | flags, x.data(), error) < 0)
        std::printf("library: %s\n", error);
    return x;
}

double arcSeconds(double a, double b) { return std::remainder(a - b, 360.0) * 3600; }


void printRow(const char* name, const Statistic& lon, const Statistic& lat, double target) {
    const bool missed = target > 0 && std::max(lon.largest, lat.largest) > target;
    std::printf("  %-8s %5d %9.3f %8.3f %12.2f %9.3f %8.3f %12.2f%s\n", name, lon.count, lon.largest, lon.rms(),
                lon.largestAt, lat.largest, lat.rms(), lat.largestAt, missed ? "  MISSED" : "");
}

void printHeader(const char* title) {
    std::printf("\n%s\n  %-8s %5s %9s %8s %12s %9s %8s %12s\n", title, "body", "n", "lon max\"", "rms\"", "at JD",
                "lat max\"", "rms\"", "at JD");
}

// Apparent geocentric positions of the program's routes against the library; returns whether every
// body met the target (0: none).
bool compareApparent(const EphemerisData& data, int flags, const char* title, double target) {
    EphemerisRequest request;
    request.dynamicalTime = true;
    printHeader(title);
    bool met = true;
    for (const Body& b : bodies) {
        Statistic lon, lat;
        for (double jd : datesBetween(b.firstJD, b.lastJD, b.dates, static_cast<unsigned>(b.point))) {
            const auto ours = ephemerisPositions(data, request, jd, {b.point});
            if (ours.empty()) continue;
            const auto x = library(jd, b.swissNumber, flags);
            lon.add(arcSeconds(ours[0].longitude, x[0]), jd);
            lat.add((ours[0].latitude - x[1]) * 3600, jd);
        }
        printRow(b.name, lon, lat, target);
        met = met && !(target > 0 && std::max(lon.largest, lat.largest) > target);
    }
    return met;
}

// The main-asteroid table alone: heliocentric J2000.0 directions from the interpolated elements.
void compareElementTable(const EphemerisTables& tables) {
    printHeader("main-asteroid element table alone: heliocentric geometric direction, J2000.0");
    for (const Body& b : bodies) {
        if (b.point < 93) continue;
        Statistic lon, lat;
        for (double jd : datesBetween(b.firstJD, b.lastJD, b.dates, static_cast<unsigned>(b.point))) {
            const auto el = mainAsteroid(tables.mainAsteroids, b.point, jd - julianDayOffset);
            if (!el) continue;
            const Polar p = toPolar(elementsToState(*el, gaussianConstant).position);
            const auto x = library(jd, b.swissNumber, SEFLG_HELCTR | SEFLG_J2000 | SEFLG_NONUT | geometricFlags);
            lon.add(arcSeconds(p.longitude, x[0]), jd);
            lat.add((p.latitude - x[1]) * 3600, jd);
        }
        printRow(b.name, lon, lat, 0);
    }
}

// Chiron from the long-range route against the library's, heliocentric J2000.0 directions, over the
// reference's range within long.fle (JD 1967601.5, AD 675, to the last interpolable date, 2103).
void compareChironFile(const MinorBodyFiles& files) {
    constexpr double first = 1967601.5, last = 2489507.5, step = 2;
    constexpr double encounterFirst = 1983300.5, encounterLast = 1985100.5;  // Saturn within 1.2 AU
    Statistic outside, encounter;
    double closest = 100, closestAt = 0;
    for (double jd = first; jd <= last; jd += step) {
        const auto s = longRangeState(files, 11, jd - julianDayOffset);
        if (!s) continue;
        const auto x = library(jd, SE_CHIRON, SEFLG_HELCTR | SEFLG_J2000 | SEFLG_NONUT | SEFLG_XYZ | geometricFlags);
        const Vec3 d{s->position[0] - x[0], s->position[1] - x[1], s->position[2] - x[2]};
        const double arc = vectorLength(d) / std::hypot(x[0], x[1], x[2]) * 206264.806;
        if (jd >= encounterFirst && jd <= encounterLast) {
            encounter.add(arc, jd);
            const auto saturn = library(jd, SE_SATURN, SEFLG_HELCTR | SEFLG_J2000 | SEFLG_NONUT | SEFLG_XYZ | geometricFlags);
            const double apart = std::hypot(saturn[0] - x[0], saturn[1] - x[1], saturn[2] - x[2]);
            if (apart < closest) closest = apart, closestAt = jd;
        } else {
            outside.add(arc, jd);
        }
    }
    std::printf("\nChiron from long.fle and close_passes.txt, heliocentric J2000.0 direction every %g days, JD %.1f "
                "(AD 675) to %.1f:\n"
                "  outside its pass of Saturn: largest %.3f\" at JD %.1f, rms %.3f\" (%d dates)\n"
                "  JD %.1f-%.1f (Saturn %.3f AU away at JD %.1f): largest %.3f\" at JD %.1f, rms %.3f\"\n",
                step, first, last, outside.largest, outside.largestAt, outside.rms(), outside.count, encounterFirst,
                encounterLast, closest, closestAt, encounter.largest, encounter.largestAt, encounter.rms());
}

// Ceres's osculating elements of the library at an epoch (heliocentric, ecliptic and equinox J2000.0,
// the Sun's attraction alone), as the orbital-elements window takes them.
OrbitElements libraryElements(int swissNumber, double epochJD) {
    const auto x = library(epochJD, swissNumber, SEFLG_HELCTR | SEFLG_J2000 | SEFLG_NONUT | SEFLG_XYZ | geometricFlags);
    const StateVector s{{x[0], x[1], x[2]}, {x[3], x[4], x[5]}};
    const ElementRecord el = elementsOfState(userObjectPoint, s, gaussianConstant);
    OrbitElements o;
    o.name = "Ceres";
    o.a = el.a;
    o.e = el.e;
    o.inclination = el.inclination * degreesPerRadian;
    o.node = el.node * degreesPerRadian;
    o.perihelionArgument = normalizeRadians(el.perihelion - el.node) * degreesPerRadian;
    o.meanAnomaly = normalizeRadians(el.L - el.perihelion) * degreesPerRadian;
    o.epochJD = epochJD;
    return o;
}

// Point 97 at Julian Day `jdTT` from a J2000.0 state: apparent longitude and latitude of date.
Polar userObjectPlace(const EphemerisData& data, double jdTT, const StateVector& j2000State) {
    EngineOptions options;
    options.ephemerisTime = true;
    const EngineContext engine{data.tables, data.points, options};
    ChartRecord chart;
    chart.chartJD = jdTT - julianDayOffset;
    computeTimeQuantities(data.tables, data.ayanamsas, options, TimeSetup{}, chart);
    computeBodies(engine, chart, body::sun, body::sun);
    placeUserObject(engine, chart, j2000State);
    return {chart.positions[userObjectPoint][col::longitude], chart.positions[userObjectPoint][col::latitude], 0};
}

// The heliocentric acceleration (AU/day^2) of a body at r under the Sun and the library's planets.
Vec3 libraryPlanetsAcceleration(double jdTT, const Vec3& r) {
    struct Perturber {
        int swissNumber;
        double mass;  // of the Sun's
    };
    static const Perturber perturbers[] = {
        {SE_MERCURY, 1 / 6023657.9}, {SE_VENUS, 1 / 408523.72}, {SE_EARTH, 1 / 332946.05}, {SE_MOON, 1 / 27068703.2},
        {SE_MARS, 1 / 3098703.6},    {SE_JUPITER, 1 / 1047.3486}, {SE_SATURN, 1 / 3497.9018}, {SE_URANUS, 1 / 22902.98},
        {SE_NEPTUNE, 1 / 19412.26},  {SE_PLUTO, 1 / 1.36566e8}};
    const double mu = gaussianConstant * gaussianConstant;
    const double d = vectorLength(r);
    Vec3 a{-mu * r[0] / (d * d * d), -mu * r[1] / (d * d * d), -mu * r[2] / (d * d * d)};
    for (const Perturber& p : perturbers) {
        const auto x = library(jdTT, p.swissNumber, SEFLG_HELCTR | SEFLG_J2000 | SEFLG_NONUT | SEFLG_XYZ | geometricFlags);
        const Vec3 toPlanet{x[0] - r[0], x[1] - r[1], x[2] - r[2]};
        const double dp = vectorLength(toPlanet), dj = std::hypot(x[0], x[1], x[2]);
        for (int k = 0; k < 3; ++k)
            a[k] += mu * p.mass * (toPlanet[k] / (dp * dp * dp) - x[k] / (dj * dj * dj));
    }
    return a;
}

// Fixed-step fourth-order Runge-Kutta with the library's planets, 1-day steps.
StateVector integrateWithLibraryPlanets(StateVector s, double jdStart, double jdEnd) {
    const int steps = static_cast<int>(std::lround(std::fabs(jdEnd - jdStart)));
    const double h = (jdEnd - jdStart) / steps;
    auto plus = [](const Vec3& a, double f, const Vec3& b) { return Vec3{a[0] + f * b[0], a[1] + f * b[1], a[2] + f * b[2]}; };
    double jd = jdStart;
    for (int n = 0; n < steps; ++n, jd = jdStart + n * h) {
        const Vec3 r = s.position, v = s.velocity;
        const Vec3 a1 = libraryPlanetsAcceleration(jd, r);
        const Vec3 v2 = plus(v, h / 2, a1), a2 = libraryPlanetsAcceleration(jd + h / 2, plus(r, h / 2, v));
        const Vec3 v3 = plus(v, h / 2, a2), a3 = libraryPlanetsAcceleration(jd + h / 2, plus(r, h / 2, v2));
        const Vec3 v4 = plus(v, h, a3), a4 = libraryPlanetsAcceleration(jd + h, plus(r, h, v3));
        for (int k = 0; k < 3; ++k) {
            s.position[k] += h / 6 * (v[k] + 2 * v2[k] + 2 * v3[k] + v4[k]);
            s.velocity[k] += h / 6 * (a1[k] + 2 * a2[k] + 2 * a3[k] + a4[k]);
        }
    }
    return s;
}

void compareUserObject(const EphemerisData& data) {
    const double epochJD = 2447892.5;  // 1 January 1990, 0h TT
    const OrbitElements ceres = libraryElements(SE_CERES, epochJD);
    std::printf("\nuser object: Ceres's library elements at JD %.1f (a %.8f AU, e %.8f, i %.6f, node %.6f, "
                "perihelion %.6f, M %.6f deg)\ncarried to each date, apparent geocentric against the library's "
                "Ceres (arc seconds):\n  %-12s %10s %10s %12s %12s %12s %12s\n",
                epochJD, ceres.a, ceres.e, ceres.inclination, ceres.node, ceres.perihelionArgument, ceres.meanAnomaly,
                "JD", "integ. lon", "integ. lat", "2-body lon", "2-body lat", "lib.pl. lon", "lib.pl. lat");
    const auto tauAt = [](double day) { return (day - j2000) / 365250; };
    const StateVector atEpoch = elementsToState(elementRecordAt(ceres, epochJD), gaussianConstant);
    for (double years : {1.0, 5.0, 10.0, 15.0, 20.0}) {
        const double jd = epochJD + 365.25 * years;
        const StateVector integrated =
            integrateOrbit(data.tables.planets, atEpoch, epochJD - julianDayOffset, jd - julianDayOffset, 24, tauAt);
        const StateVector twoBody = elementsToState(elementRecordAt(ceres, jd), gaussianConstant);
        const StateVector best = integrateWithLibraryPlanets(atEpoch, epochJD, jd);
        const Polar i = userObjectPlace(data, jd, integrated), t = userObjectPlace(data, jd, twoBody),
                    b = userObjectPlace(data, jd, best);
        const auto x = library(jd, SE_CERES, 0);
        std::printf("  %-12.1f %10.2f %10.2f %12.1f %12.1f %12.2f %12.2f\n", jd, arcSeconds(i.longitude, x[0]),
                    (i.latitude - x[1]) * 3600, arcSeconds(t.longitude, x[0]), (t.latitude - x[1]) * 3600,
                    arcSeconds(b.longitude, x[0]), (b.latitude - x[1]) * 3600);
    }
}

}  // namespace

int main() {
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    const std::string dir = ORVEL_SOURCE_DATA_DIR;
    try {
        const EphemerisTables& tables = bench::data().tables;
        const PointTable& points = bench::data().points;
        const AyanamsaTable& ayanamsas = bench::data().ayanamsas;
        MinorBodyFiles files;
        const MinorBodyFiles::Holder open = files.open(dir);
        const EphemerisData data{tables, points, ayanamsas, &files};
        std::printf("Minor bodies against the Swiss Ephemeris: apparent geocentric, true equinox of date, TT.\n"
                    "Chiron, Pholus 1800-2100; Ceres to Vesta 10 June 1700 to 2199 (their coverage). Target 1\".\n");
        const bool met = compareApparent(data, 0, "apparent geocentric, library as it stands", 1.0);
        compareApparent(data, SEFLG_NOGDEFL, "apparent geocentric, library without its light deflection", 0);
        compareElementTable(tables);
        compareChironFile(files);
        compareUserObject(data);
        std::printf("\ntarget 1\" %s\n", met ? "met" : "MISSED");
    } catch (const InstallationError& e) {
        std::printf("installation file %s: %s\n", e.file.c_str(), e.detail.c_str());
        return 1;
    }
    swe_close();
}
