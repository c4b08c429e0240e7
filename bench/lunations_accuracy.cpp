// The lunations of the mean-phase method (the progressed lunations list) against the Swiss Ephemeris
// (its JPL-based files), dynamical time, 1900-2100: for each phase, the largest, mean and RMS
// difference of the instant in seconds from the library's apparent Sun-Moon elongation of 0, 90, 180
// and 270 degrees. Each lunation is counted, as the program counts them, from a chart at most six
// lunations before it. Also the time a directed solar arc takes against the days the library's Sun
// takes for the arc (years of life, in days).
#include <swephexp.h>

#include <cmath>
#include <cstdio>

#include "statistic.h"
#include "astro/calendar.h"
#include "astro/fundamental_arguments.h"
#include "astro/lunations.h"
#include "astro/moon.h"
#include "app/builtin_tables.h"
#include "chart/solar_arcs.h"
#include "chart/time_setup.h"

namespace {

using namespace orvel;
using bench::Statistic;

constexpr double j2000 = 2451545.0, secondsPerDay = 86400;
constexpr double firstJD = 2415020.5, lastJD = 2488069.5;  // 1900-2100
constexpr double chartSpacing = 150;

double swissLongitude(double jdTT, int body, double* speed = nullptr) {
    double x[6];
    char error[AS_MAXCH];
    if (swe_calc(jdTT, body, SEFLG_SWIEPH | SEFLG_SPEED, x, error) < 0) std::printf("%s\n", error);
    if (speed) *speed = x[3];
    return x[0];
}

// The instant near jdTT at which the Moon's apparent longitude less the Sun's is the phase angle.
double swissPhase(double jdTT, double angle) {
    double t = jdTT;
    for (int i = 0; i < 20; ++i) {
        double vSun, vMoon;
        const double elongation = swissLongitude(t, SE_MOON, &vMoon) - swissLongitude(t, SE_SUN, &vSun);
        const double step = std::remainder(elongation - angle, 360.0) / (vMoon - vSun);
        t -= step;
        if (std::fabs(step) < 1e-9) break;
    }
    return t;
}

void phaseAccuracy() {
    const char* names[] = {"new moon", "first quarter", "full moon", "last quarter"};
    Statistic statistics[4];
    for (double chart = firstJD; chart < lastJD; chart += chartSpacing) {
        const double T = (chart - j2000) / 36525;
        const LunationArguments a = lunationArguments(T, fundamentalArguments(T));
        const double quarter = synodicMonth(T) / 4;
        for (int k = 0; k <= 6; ++k)
            for (int phase = phase::newMoon; phase <= phase::lastQuarter; ++phase) {
                const double t = lunationInstant(a, phase, meanNewMoon(a, k) + phase * quarter);
                if (t < 0 || t >= chartSpacing) continue;
                const double jd = chart + t;
                statistics[phase].add((jd - swissPhase(jd, 90.0 * phase)) * secondsPerDay, jd);
            }
    }
    std::printf("Lunation instants 1900-2100 (seconds, method - Swiss Ephemeris)\n");
    std::printf("%-14s %6s %9s %9s %9s  %s\n", "phase", "count", "largest", "mean", "rms", "largest at JDE");
    for (int phase = 0; phase < 4; ++phase) {
        const Statistic& s = statistics[phase];
        std::printf("%-14s %6d %9.1f %9.1f %9.1f  %.5f\n", names[phase], s.count, s.largest, s.mean(), s.rms(), s.largestAt);
    }
}

void arcAccuracy() {
    const EphemerisTables ephemeris = loadEphemerisTables(ORVEL_SOURCE_DATA_DIR);
    const BuiltinTables builtin = loadBuiltinTables(ORVEL_SOURCE_DATA_DIR);
    EngineOptions options;
    options.ephemerisTime = true;
    const EngineContext engine{ephemeris, builtin.points, options};
    Statistic statistic;
    for (int k = 0; k < 200; ++k) {
        const double jd = firstJD + k * 365.2422 + k * 1.37;
        ChartRecord radix;
        radix.chartKind = 1;
        radix.chartJD = jd - julianDayOffset;
        computeTimeQuantities(ephemeris, builtin.ayanamsas, options, TimeSetup{}, radix);
        computeBodies(engine, radix, body::sun, body::sun);
        const double start = swissLongitude(jd, SE_SUN);
        for (double arc : {-60.0, -10.0, 1.0, 30.0, 90.0}) {
            double t = arc / 0.9856;
            for (int i = 0; i < 20; ++i) t += std::remainder(start + arc - swissLongitude(jd + t, SE_SUN), 360.0) / 0.9856;
            statistic.add(yearsForArc(radix, ProgressionKey{}, arc) - t, jd);
        }
    }
    std::printf("\nYears for a solar arc of -60..90 degrees, births 1900-2100 (days, method - Swiss Ephemeris)\n");
    std::printf("count %d  largest %.4f  mean %.4f  rms %.4f  largest at JD %.1f\n", statistic.count, statistic.largest,
                statistic.mean(), statistic.rms(), statistic.largestAt);
}

}  // namespace

int main() {
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
    phaseAccuracy();
    arcAccuracy();
    swe_close();
    return 0;
}
