// Ten-year searches with the full engine against the Swiss Ephemeris in the same run, both on the
// program's root finder (astro/search.h):
//  - sunTransits: the transiting Sun over the radix Sun (1990-06-15 12h UT) from 2000 to 2010, conjunctions
//    and oppositions, with the transit search's step of 3 days, every instant through the time set-up,
//    the series and the apparent place ("high precision longitude": no mean elements);
//  - mercuryStations: Mercury's stations from 2000 to 2010 with the phenomena search's event function,
//    the change of longitude over 1/24000 day, and its step of 5 days, the time set-up, the Sun and
//    Mercury at both instants;
//  - swissSunTransits, swissMercuryStations: the same searches on the library's apparent longitudes.
// The planetary series follow a timeline of the search. One iteration is the whole search; the ratios
// of the times and the events found are printed after the run.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>

#include "astro/calendar.h"
#include "astro/engine.h"
#include "astro/search.h"
#include "astro/series_timeline.h"
#include "chart/time_setup.h"
#include "bench_data.h"
#include "ratio_reporter.h"

#if __has_include(<swephexp.h>)
#include <swephexp.h>
#define ORVEL_BENCH_SWISS 1
#endif

namespace {

using namespace orvel;
using bench::data;

constexpr double radixJD = 2448058.0;  // 1990-06-15 12h UT
constexpr double startJD = 2451544.5, endJD = 2455197.5;  // 2000-01-01 to 2010-01-01
constexpr double transitStep = 3, stationStep = 5;         // days
constexpr double rateInterval = 1.0 / 24000;               // days

double signedDegrees(double x) { return std::remainder(x, 360.0); }

// Every event of f between the two Julian Days, as the searches go on after each event.
int countEvents(const TimeFunction& f, double step) {
    int found = 0;
    for (double t = startJD - julianDayOffset;;) {
        const SearchEvent e = findNextRoot(f, t, endJD - julianDayOffset, step);
        if (!e.found()) return found;
        ++found;
        t = e.t + step;
    }
}

// The program's apparent longitude of a body at day number t through the whole engine.
class ProgramLongitude {
public:
    ProgramLongitude() : timeline_(data().tables.planets), engine_{data().tables, data().points, EngineOptions{}} {
        engine_.series = &timeline_;
    }
    double operator()(int b, double t) {
        chart_.chartJD = t;
        computeTimeQuantities(data().tables, data().ayanamsas, engine_.options, TimeSetup{}, chart_);
        computeBodies(engine_, chart_, body::sun, body::sun);
        if (b != body::sun) computeBodies(engine_, chart_, b, b);
        return chart_.positions[b][col::longitude];
    }

private:
    SeriesTimeline timeline_;
    EngineContext engine_;
    ChartRecord chart_;
};

int lastTransits = 0, lastStations = 0, lastSwissTransits = 0, lastSwissStations = 0;

void sunTransits(benchmark::State& state) {
    for (auto _ : state) {
        ProgramLongitude longitude;
        const double target = longitude(body::sun, radixJD - julianDayOffset);
        lastTransits =
            countEvents([&](double t) { return signedDegrees(longitude(body::sun, t) - target); }, transitStep);
    }
}

void mercuryStations(benchmark::State& state) {
    for (auto _ : state) {
        ProgramLongitude longitude;
        lastStations = countEvents(
            [&](double t) {
                const double now = longitude(body::mercury, t);
                return signedDegrees(longitude(body::mercury, t + rateInterval) - now) / 0.001 * 24;
            },
            stationStep);
    }
}

BENCHMARK(sunTransits)->Unit(benchmark::kMillisecond);
BENCHMARK(mercuryStations)->Unit(benchmark::kMillisecond);

#ifdef ORVEL_BENCH_SWISS
double swissLongitude(int b, double t) {
    double x[6];
    char error[AS_MAXCH];
    swe_calc_ut(t + julianDayOffset, b, SEFLG_SWIEPH | SEFLG_SPEED, x, error);
    return x[0];
}

void swissSunTransits(benchmark::State& state) {
    for (auto _ : state) {
        const double target = swissLongitude(SE_SUN, radixJD - julianDayOffset);
        lastSwissTransits =
            countEvents([&](double t) { return signedDegrees(swissLongitude(SE_SUN, t) - target); }, transitStep);
    }
}

void swissMercuryStations(benchmark::State& state) {
    for (auto _ : state)
        lastSwissStations = countEvents(
            [](double t) {
                const double now = swissLongitude(SE_MERCURY, t);
                return signedDegrees(swissLongitude(SE_MERCURY, t + rateInterval) - now) / 0.001 * 24;
            },
            stationStep);
}

BENCHMARK(swissSunTransits)->Unit(benchmark::kMillisecond);
BENCHMARK(swissMercuryStations)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef ORVEL_BENCH_SWISS
    swe_set_ephe_path(const_cast<char*>(bench::swissDataDir));
#endif
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printHeading();
    reporter.printRatio("sunTransits", "swissSunTransits");
    reporter.printRatio("mercuryStations", "swissMercuryStations");
    std::printf("\nEvents found: Sun over the radix Sun %d (Swiss Ephemeris %d), Mercury's stations %d (%d)\n",
                lastTransits, lastSwissTransits, lastStations, lastSwissStations);
    benchmark::Shutdown();
}
