// The instant of one new moon: by the mean-phase method from a chart's mean arguments (what the
// progressed lunations list does ten to nineteen times), and by the Swiss Ephemeris, finding the zero
// of its apparent Sun-Moon elongation by Newton's rule from the same first guess.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>

#include "astro/fundamental_arguments.h"
#include "astro/lunations.h"
#include "ratio_reporter.h"

#if __has_include(<swephexp.h>)
#include <swephexp.h>
#define ORVEL_BENCH_SWISS 1
#endif

namespace {

using namespace orvel;

constexpr double j2000 = 2451545.0;

// Charts stepping through two centuries.
double nextChart(double& jd) {
    jd = jd + 397.3 > 2488069.5 ? 2415020.5 : jd + 397.3;
    return jd;
}

void methodNewMoon(benchmark::State& state) {
    double jd = 2415020.5;
    for (auto _ : state) {
        const double T = (nextChart(jd) - j2000) / 36525;
        const LunationArguments a = lunationArguments(T, fundamentalArguments(T));
        benchmark::DoNotOptimize(lunationInstant(a, phase::newMoon, meanNewMoon(a, 1)));
    }
}

#ifdef ORVEL_BENCH_SWISS
double elongation(double jdTT, double& rate) {
    double sun[6], moon[6];
    char error[AS_MAXCH];
    swe_calc(jdTT, SE_SUN, SEFLG_SWIEPH | SEFLG_SPEED, sun, error);
    swe_calc(jdTT, SE_MOON, SEFLG_SWIEPH | SEFLG_SPEED, moon, error);
    rate = moon[3] - sun[3];
    return std::remainder(moon[0] - sun[0], 360.0);
}

void swissNewMoon(benchmark::State& state) {
    double jd = 2415020.5;
    for (auto _ : state) {
        const double T = (nextChart(jd) - j2000) / 36525;
        const LunationArguments a = lunationArguments(T, fundamentalArguments(T));
        double t = jd + meanNewMoon(a, 1), step = 1;
        while (std::fabs(step) > 1e-7) {
            double rate;
            step = elongation(t, rate) / rate;
            t -= step;
        }
        benchmark::DoNotOptimize(t);
    }
}
#endif

}  // namespace

BENCHMARK(methodNewMoon);
#ifdef ORVEL_BENCH_SWISS
BENCHMARK(swissNewMoon);
#endif

int main(int argc, char** argv) {
#ifdef ORVEL_BENCH_SWISS
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
#endif
    benchmark::Initialize(&argc, argv);
    orvel::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nProgram time / Swiss Ephemeris time:\n");
    reporter.printRatio("methodNewMoon", "swissNewMoon");
    return 0;
}
