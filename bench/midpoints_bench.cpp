// The midpoint pictures search and the midpoint sequence for walks of 15 points (the planets, the
// lunar points and the angles), 58 (the start-up selection with the centaurs) and 101 (every point).
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "chart/midpoints.h"

namespace {

using namespace orvel;

// Longitudes spread irregularly round the circle, as a chart's are.
std::vector<WalkPoint> walkOf(int n) {
    std::vector<WalkPoint> walk;
    for (int k = 1; k <= n; ++k) walk.push_back({k, std::fmod(k * 137.50776 + 11.3 * std::sin(k), 360.0)});
    return walk;
}

void pictures(benchmark::State& state) {
    const std::vector<WalkPoint> walk = walkOf(static_cast<int>(state.range(0)));
    std::size_t found = 0;
    for (auto _ : state) {
        found = midpointPictures(walk).size();
        benchmark::DoNotOptimize(found);
    }
    state.counters["pictures"] = static_cast<double>(found);
}

void sequence(benchmark::State& state) {
    const std::vector<WalkPoint> walk = walkOf(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(midpointSequence(walk));
}

}  // namespace

BENCHMARK(pictures)->Arg(15)->Arg(58)->Arg(101)->Unit(benchmark::kMillisecond);
BENCHMARK(sequence)->Arg(15)->Arg(58)->Arg(101)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
