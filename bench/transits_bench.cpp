// Transit searches over ten years (the direct pass of the Transits command, 1970-1980) on the first
// sample chart (Apollo 11, 20 July 1969), against the same search made on the Swiss Ephemeris:
//  - sunOverRadixSun: conjunctions and oppositions of the Sun with the radix Sun, step 3 days;
//  - marsTwelfthHarmonic: the "12th harmonic" kind (every 30 degrees) of Mars over the radix Moon,
//    step 3 days;
// both through the program's event function with the mean-elements route, as the command runs them.
// swissSunOverSun and swissMarsTwelfthHarmonic: the same root finder, steps and targets, with the
// library's apparent longitudes (swe_calc_ut) as the function. After the run the events found and the
// ratios of the times are printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "app/chart_computation.h"
#include "app/event_search.h"
#include "app/program.h"
#include "app/radix.h"
#include "app/shell.h"
#include "astro/calendar.h"
#include "astro/engine.h"
#include "cli/scripted_interaction.h"
#include "ratio_reporter.h"

#if __has_include(<swephexp.h>)
#include <swephexp.h>
#define ORVEL_BENCH_SWISS 1
#endif

namespace {

using namespace orvel;

constexpr double radixDay = 719334.345602;  // Apollo 11, UT
constexpr double radixLatitude = 29.5593, radixLongitude = 95.09;
const double searchStart = dateToDayNumber(1, 1, 1970, true);
const double searchEnd = dateToDayNumber(1, 1, 1980, true);
constexpr double step = 3;
constexpr int conjunctionKind = 1, twelfthHarmonicKind = 5;

// A started program whose radix is the sample chart.
class RadixProgram {
public:
    RadixProgram() : script_("answer\n"), ui_(Script(script_), out_, false), p_(ui_) {
        p_.state.dataDir = p_.state.installDir = ORVEL_SOURCE_DATA_DIR;
        startUp(p_);
        p_.chart.chartJD = radixDay;
        p_.chart.timeKind = 1;
        p_.chart.observer.latitude = radixLatitude;
        p_.chart.observer.longitude = radixLongitude;
        computeAsRadix(p_);
    }

    Program& program() { return p_; }

private:
    std::istringstream script_;
    std::ostringstream out_;
    ScriptedInteraction ui_;
    Program p_;
};

Program& radixProgram() {
    static RadixProgram loaded;
    return loaded.program();
}

// The direct pass: findEvent from the start until it finds nothing more; the number of events.
int programSearch(int kind, int moving, int target) {
    Program& p = radixProgram();
    EventSearch search = transitSearch(p, kind, moving, target, false, 0);
    p.chart.chartKind = 8;
    p.chart.timeKind = 1;
    int events = 0;
    for (double t = searchStart;;) {
        const SearchEvent e = findEvent(p, search, t, step, searchEnd);
        if (!e.found()) break;
        ++events;
        t = e.t;
    }
    return events;
}

int foundSun = 0, foundMars = 0;

void sunOverRadixSun(benchmark::State& state) {
    for (auto _ : state) foundSun = programSearch(conjunctionKind, body::sun, body::sun);
}

void marsTwelfthHarmonic(benchmark::State& state) {
    for (auto _ : state) foundMars = programSearch(twelfthHarmonicKind, body::mars, body::moon);
}

BENCHMARK(sunOverRadixSun)->Unit(benchmark::kMillisecond);
BENCHMARK(marsTwelfthHarmonic)->Unit(benchmark::kMillisecond);

#ifdef ORVEL_BENCH_SWISS
int swissFoundSun = 0, swissFoundMars = 0;

double swissLongitude(double dayNumber, int body) {
    double x[6];
    char error[AS_MAXCH];
    swe_calc_ut(dayNumber + julianDayOffset, body, SEFLG_SWIEPH, x, error);
    return x[0];
}

// The same direct pass with the library's longitude times h against the target.
int swissSearch(int body, double harmonic, double target) {
    const TimeFunction f = [&](double t) {
        return eventDifference(normalize(harmonic * swissLongitude(t, body)), target, true);
    };
    int events = 0;
    for (double t = searchStart;;) {
        t += step;
        if (t + step > searchEnd) break;
        const SearchEvent e = findNextRoot(f, t, searchEnd, step);
        if (!e.found()) break;
        ++events;
        t = e.t;
    }
    return events;
}

void swissSunOverSun(benchmark::State& state) {
    const double target = swissLongitude(radixDay, SE_SUN);
    for (auto _ : state) swissFoundSun = swissSearch(SE_SUN, 1, target);
}

void swissMarsTwelfthHarmonic(benchmark::State& state) {
    const double target = normalize(6 * swissLongitude(radixDay, SE_MOON));
    for (auto _ : state) swissFoundMars = swissSearch(SE_MARS, 6, target);
}

BENCHMARK(swissSunOverSun)->Unit(benchmark::kMillisecond);
BENCHMARK(swissMarsTwelfthHarmonic)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
#ifdef ORVEL_BENCH_SWISS
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
#endif
    orvel::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nEvents found 1970-1980: Sun over radix Sun %d, Mars 12th harmonic over radix Moon %d\n", foundSun,
                foundMars);
#ifdef ORVEL_BENCH_SWISS
    std::printf("  with the Swiss Ephemeris:            %d, %d\n", swissFoundSun, swissFoundMars);
    std::printf("\nProgram time / Swiss Ephemeris time:\n");
    reporter.printRatio("sunOverRadixSun", "swissSunOverSun");
    reporter.printRatio("marsTwelfthHarmonic", "swissMarsTwelfthHarmonic");
    swe_close();
#endif
    benchmark::Shutdown();
    return 0;
}
