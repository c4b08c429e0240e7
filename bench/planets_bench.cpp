// The planetary routes and a chart's planets against the Swiss Ephemeris in the same run:
//  - seriesPosition/b and swissHeliocentric/b: the heliocentric position and velocity of body b
//    (2 the Earth, 3 to 5 Mercury to Mars, the bodies whose series a chart evaluates) in the
//    ecliptic and equinox J2000.0, every term of vsopm.fle on the widest vector unit, against the
//    library's heliocentric rectangular J2000.0 position with speed;
//  - onePosition/b and swissOnePosition/b: one body's apparent place at a new date as the
//    single-body entry computes it (the time set-up, the Sun, then the body by the chart's route:
//    the series to Mars, the outer-planet table from Jupiter to Pluto), against the library's
//    apparent position with speed of that body;
//  - chartPlanets and swissPlanets: the time set-up and the Sun to Pluto, against the library's
//    apparent positions with speed of the same bodies.
// Dates step through 1800-2200. After the run the ratios of the program's times to the library's are
// printed.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "astro/calendar.h"
#include "astro/engine.h"
#include "chart/ayanamsa_table.h"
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
using bench::nextDate;

void seriesPosition(benchmark::State& state) {
    const int b = static_cast<int>(state.range(0));
    double offset = 0;
    for (auto _ : state) {
        const double tau = (nextDate(offset) - 2451545.0) / 365250;
        benchmark::DoNotOptimize(seriesState(data().tables.planets, b, tau));
    }
}

void onePosition(benchmark::State& state) {
    const int b = static_cast<int>(state.range(0));
    const EngineContext engine{data().tables, data().points, EngineOptions{}};
    ChartRecord chart;
    double offset = 0;
    for (auto _ : state) {
        chart.chartJD = nextDate(offset) - julianDayOffset;
        computeTimeQuantities(engine.tables, data().ayanamsas, engine.options, TimeSetup{}, chart);
        computeOneBody(engine, chart, b);
        benchmark::DoNotOptimize(chart.positions[b]);
    }
}

void chartPlanets(benchmark::State& state) {
    const EngineContext engine{data().tables, data().points, EngineOptions{}};
    ChartRecord chart;
    double offset = 0;
    for (auto _ : state) {
        chart.chartJD = nextDate(offset) - julianDayOffset;
        computeTimeQuantities(engine.tables, data().ayanamsas, engine.options, TimeSetup{}, chart);
        computeBodies(engine, chart, body::sun, body::pluto);
        benchmark::DoNotOptimize(chart.positions);
    }
}

BENCHMARK(seriesPosition)->DenseRange(2, 5)->ArgName("body");
BENCHMARK(onePosition)->DenseRange(2, 10)->ArgName("body");
BENCHMARK(chartPlanets);

#ifdef ORVEL_BENCH_SWISS
constexpr int swissBody[11] = {0,          0,         SE_SUN,    SE_MERCURY, SE_VENUS, SE_MARS,
                               SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE, SE_PLUTO};

void swissHeliocentric(benchmark::State& state) {
    const int b = static_cast<int>(state.range(0));
    const int body = b == body::sun ? SE_EARTH : swissBody[b];
    double x[6];
    char error[AS_MAXCH];
    double offset = 0;
    for (auto _ : state) {
        swe_calc(nextDate(offset), body,
                 SEFLG_SWIEPH | SEFLG_SPEED | SEFLG_HELCTR | SEFLG_J2000 | SEFLG_XYZ | SEFLG_TRUEPOS | SEFLG_NONUT, x,
                 error);
        benchmark::DoNotOptimize(x);
    }
}

void swissOnePosition(benchmark::State& state) {
    const int b = static_cast<int>(state.range(0));
    double x[6];
    char error[AS_MAXCH];
    double offset = 0;
    for (auto _ : state) {
        swe_calc_ut(nextDate(offset), swissBody[b], SEFLG_SWIEPH | SEFLG_SPEED, x, error);
        benchmark::DoNotOptimize(x);
    }
}

void swissPlanets(benchmark::State& state) {
    double x[6];
    char error[AS_MAXCH];
    double offset = 0;
    for (auto _ : state) {
        const double jd = nextDate(offset);
        for (int b = body::sun; b <= body::pluto; ++b) {
            swe_calc_ut(jd, swissBody[b], SEFLG_SWIEPH | SEFLG_SPEED, x, error);
            benchmark::DoNotOptimize(x);
        }
    }
}

BENCHMARK(swissHeliocentric)->DenseRange(2, 5)->ArgName("body");
BENCHMARK(swissOnePosition)->DenseRange(2, 10)->ArgName("body");
BENCHMARK(swissPlanets);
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
    for (int b = 2; b <= 5; ++b) {
        const std::string arg = "/body:" + std::to_string(b);
        reporter.printRatio("seriesPosition" + arg, "swissHeliocentric" + arg);
    }
    for (int b = 2; b <= 10; ++b) {
        const std::string arg = "/body:" + std::to_string(b);
        reporter.printRatio("onePosition" + arg, "swissOnePosition" + arg);
    }
    reporter.printRatio("chartPlanets", "swissPlanets");
    benchmark::Shutdown();
}
