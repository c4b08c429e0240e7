// A 100-year daily ephemeris of 12 points against the Swiss Ephemeris in the same run:
//  - dailyEphemeris: for each day of 1900-1999 (universal time) the time set-up, the Sun to Pluto
//    and the Moon with the mean node and apogee through the engine with the apparent place, the
//    planetary series along a timeline as an ephemeris table takes them;
//  - swissDailyEphemeris: the library's apparent positions with speed of the same 12 points.
// One iteration is the whole century. The ratio of the times is printed after the run.
#include <benchmark/benchmark.h>

#include "astro/calendar.h"
#include "astro/engine.h"
#include "astro/moon.h"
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

constexpr int days = 36525;

void dailyEphemeris(benchmark::State& state) {
    EngineOptions options;
    options.nodeMode = options.apogeeMode = 1;
    for (auto _ : state) {
        SeriesTimeline timeline(data().tables.planets);
        EngineContext engine{data().tables, data().points, options};
        engine.series = &timeline;
        ChartRecord c;
        for (int day = 0; day < days; ++day) {
            c.chartJD = bench::firstJD1900 + day - julianDayOffset;
            computeTimeQuantities(data().tables, data().ayanamsas, options, TimeSetup{}, c);
            computeBodies(engine, c, body::sun, body::pluto);
            computeMoon(engine, c);
            benchmark::DoNotOptimize(c.positions);
        }
    }
}

BENCHMARK(dailyEphemeris)->Unit(benchmark::kMillisecond)->Iterations(1);

#ifdef ORVEL_BENCH_SWISS
void swissDailyEphemeris(benchmark::State& state) {
    double x[6];
    char error[AS_MAXCH];
    for (auto _ : state) {
        for (int day = 0; day < days; ++day) {
            const double jd = bench::firstJD1900 + day;
            for (int b : {SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS,
                          SE_NEPTUNE, SE_PLUTO, SE_MEAN_NODE, SE_MEAN_APOG}) {
                swe_calc_ut(jd, b, SEFLG_SWIEPH | SEFLG_SPEED, x, error);
                benchmark::DoNotOptimize(x);
            }
        }
    }
}

BENCHMARK(swissDailyEphemeris)->Unit(benchmark::kMillisecond)->Iterations(1);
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
    reporter.printRatio("dailyEphemeris/iterations:1", "swissDailyEphemeris/iterations:1");
    benchmark::Shutdown();
}
