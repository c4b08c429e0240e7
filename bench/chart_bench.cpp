// One complete chart per call against the Swiss Ephemeris in the same run:
//  - chart: the chart computation (time set-up, sidereal time and observer, the Sun to Pluto, the
//    Moon with the mean node and apogee, the angles and the Placidus cusps) at random dates of
//    1900-2100; chartSteps the same at dates 1.23 days apart, the planetary series along a timeline
//    as a run of charts at a fixed step takes them;
//  - swissChart, swissChartSteps: the library's apparent positions with speed of the same bodies, its
//    mean node and apogee, and its Placidus houses, at the same dates.
// The place is 51.5 N 0.1 W. The ratios of the times are printed after the run.
#include <benchmark/benchmark.h>

#include <string>

#include "astro/calendar.h"
#include "astro/series_timeline.h"
#include "chart/chart_core.h"
#include "bench_data.h"
#include "ratio_reporter.h"

#if __has_include(<swephexp.h>)
#include <swephexp.h>
#define ORVEL_BENCH_SWISS 1
#endif

namespace {

using namespace orvel;
using bench::data;

constexpr double latitude = 51.5, longitude = 0.1;
constexpr double chartStep = 1.23;  // days

// The Julian Day of iteration k: a random date, or one 1.23 days after the last.
double dateOf(bool stepping, std::size_t k) {
    const auto& dates = bench::randomDates();
    return stepping ? bench::firstJD1900 + chartStep * static_cast<double>(k % 50000) : dates[k % dates.size()];
}

void computeCharts(benchmark::State& state, bool stepping) {
    EngineOptions options;
    options.nodeMode = options.apogeeMode = 1;
    SeriesTimeline timeline(data().tables.planets);
    ChartContext context{{data().tables, data().points, options}, data().ayanamsas, TimeSetup{}, {}, {}, 0, {}};
    if (stepping) context.engine.series = &timeline;
    ChartRecord c;  // the program's working chart, reused chart after chart
    c.observer.latitude = latitude;
    c.observer.longitude = longitude;
    std::size_t k = 0;
    for (auto _ : state) {
        c.chartJD = dateOf(stepping, k++) - julianDayOffset;
        computeChart(context, c, ChartRequest{2, 10, true});
        benchmark::DoNotOptimize(c.houseCusps);
    }
}

void chart(benchmark::State& state) { computeCharts(state, false); }
void chartSteps(benchmark::State& state) { computeCharts(state, true); }

BENCHMARK(chart);
BENCHMARK(chartSteps);

#ifdef ORVEL_BENCH_SWISS
void swissCharts(benchmark::State& state, bool stepping) {
    double x[6], cusps[13], angles[10];
    char error[AS_MAXCH];
    std::size_t k = 0;
    for (auto _ : state) {
        const double jd = dateOf(stepping, k++);
        for (int b : {SE_SUN, SE_MOON, SE_MERCURY, SE_VENUS, SE_MARS, SE_JUPITER, SE_SATURN, SE_URANUS, SE_NEPTUNE,
                      SE_PLUTO, SE_MEAN_NODE, SE_MEAN_APOG}) {
            swe_calc_ut(jd, b, SEFLG_SWIEPH | SEFLG_SPEED, x, error);
            benchmark::DoNotOptimize(x);
        }
        swe_houses(jd, latitude, -longitude, 'P', cusps, angles);
        benchmark::DoNotOptimize(cusps);
    }
}

void swissChart(benchmark::State& state) { swissCharts(state, false); }
void swissChartSteps(benchmark::State& state) { swissCharts(state, true); }

BENCHMARK(swissChart);
BENCHMARK(swissChartSteps);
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
    reporter.printRatio("chart", "swissChart");
    reporter.printRatio("chartSteps", "swissChartSteps");
    benchmark::Shutdown();
}
