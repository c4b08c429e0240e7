// Building a wheel's drawing, which the desktop program repeats while its window is resized: the
// natal wheel of ten bodies and of 96, the bi-wheel, and the widths of the zodiacal constellations that
// the sidereal sign band needs.
#include <benchmark/benchmark.h>

#include <cmath>

#include "app/builtin_tables.h"
#include "astro/zodiac_constellations.h"
#include "chart/chart_core.h"
#include "graphics/chart_wheel.h"

namespace {

using namespace orvel;

const BuiltinTables& builtin() {
    static const BuiltinTables loaded = loadBuiltinTables(ORVEL_SOURCE_DATA_DIR);
    return loaded;
}

// Placidus-like cusps and the points spread over the zodiac.
ChartRecord wheelChart() {
    constexpr double cusps[13] = {0, 200, 228, 260, 295, 330, 358, 20, 48, 80, 115, 150, 178};
    ChartRecord c;
    for (int house = 1; house <= 12; ++house) {
        c.houseCusps[static_cast<std::size_t>(cuspOfHouse(house))] = cusps[house];
        c.housePositionTable[static_cast<std::size_t>(house)] = std::fmod(cusps[house] - cusps[1] + 360.0, 360.0);
    }
    c.housePositionTable[13] = 360;
    c.houseCusps[cusp::ascendant] = cusps[1];
    c.houseCusps[cusp::midheaven] = cusps[10];
    for (int n = 1; n <= 102; ++n) c.positions[static_cast<std::size_t>(n)][col::longitude] = std::fmod(n * 37.3, 360.0);
    return c;
}

WheelRequest request(int bodyCount) {
    WheelRequest r;
    r.choice.bodyCount = bodyCount;
    r.choice.selection.set();
    r.choice.nodeShown = r.choice.apogeeShown = true;
    r.style.glyphs = true;
    return r;
}

void natal(benchmark::State& state) {
    const ChartRecord chart = wheelChart();
    const WheelTables tables{builtin().points, builtin().signs, {}};
    const WheelRequest r = request(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(natalWheel(r, tables, chart));
}
BENCHMARK(natal)->Arg(10)->Arg(96)->Unit(benchmark::kMicrosecond);

void bi(benchmark::State& state) {
    const ChartRecord chart = wheelChart();
    const WheelTables tables{builtin().points, builtin().signs, {}};
    const WheelRequest r = request(10);
    for (auto _ : state) benchmark::DoNotOptimize(biWheel(r, tables, chart, chart));
}
BENCHMARK(bi)->Unit(benchmark::kMicrosecond);

void constellationWidths(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(zodiacConstellationWidths(builtin().constellations));
}
BENCHMARK(constellationWidths)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
