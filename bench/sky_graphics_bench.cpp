// Building the sky and map drawings, which the desktop program repeats while its window is resized:
// the world map with ten bodies' astro-cartography lines or geodetic equivalents (the whole coastline
// of world.map), the whole sky above the horizon with a catalogue's worth of stars, and a transit graph
// of eleven years in daily steps.
#include <benchmark/benchmark.h>

#include <cmath>

#include "astro/angles.h"
#include "graphics/cartography_map.h"
#include "graphics/sky_views.h"
#include "graphics/transit_graph.h"

namespace {

using namespace orvel;

const std::vector<WorldMapRecord>& coastline() {
    static const std::vector<WorldMapRecord> loaded = loadWorldMap(std::string(ORVEL_SOURCE_DATA_DIR) + "world.map");
    return loaded;
}

CartographyRequest tenBodies(MapMode mode) {
    CartographyRequest r;
    r.mode = mode;
    r.greenwichSiderealTime = 123.4;
    for (int n = 1; n <= 10; ++n) r.bodies.push_back({n, "Body", "B", n * 35.7, std::fmod(n * 13.1, 50.0) - 25});
    return r;
}

void cartography(benchmark::State& state) {
    const CartographyRequest r = tenBodies(state.range(0) ? MapMode::AstroCartography : MapMode::Geodetic);
    for (auto _ : state) benchmark::DoNotOptimize(cartographyMap(r, coastline()));
}
BENCHMARK(cartography)->ArgName("acg")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

void pointerReadOut(benchmark::State& state) {
    Drawing map = cartographyMap(tenBodies(MapMode::AstroCartography), coastline()).drawing;
    double x = 0;
    for (auto _ : state) {
        x = x > 790 ? 0 : x + 1.5;
        showPointerPlace(map, {x, 300});
        benchmark::DoNotOptimize(map.shapes.back());
    }
}
BENCHMARK(pointerReadOut);

void wholeSky(benchmark::State& state) {
    ChartRecord chart;
    chart.armc = 100;
    chart.observer.sinLatitude = sinDeg(51.5);
    chart.observer.cosLatitude = cosDeg(51.5);
    SkyViewRequest r;
    for (int n = 0; n < 993; ++n)
        r.stars.push_back({std::fmod(n * 47.3, 360.0), std::fmod(n * 17.9, 180.0) - 90, std::fmod(n * 0.37, 6.0), "alfAnd Alpheratz"});
    for (int n = 1; n <= 10; ++n) r.bodies.push_back({n, "B", n * 36.0, 0});
    for (auto _ : state) benchmark::DoNotOptimize(horizonView(r, chart, horizonViewCount));
}
BENCHMARK(wholeSky)->Unit(benchmark::kMicrosecond);

void transitRun(benchmark::State& state) {
    TransitGraphRequest r;
    r.start = 0;
    r.end = 4018;
    for (int day = 0; day <= 4018; ++day) r.samples.push_back({static_cast<double>(day), day * 0.5, day * 0.08, {}, {}});
    for (auto _ : state) benchmark::DoNotOptimize(transitGraph(r));
}
BENCHMARK(transitRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
