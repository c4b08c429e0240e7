// The house position of a point (the speculum's mundane position) in Placidus, Regiomontanus,
// Campanus and Koch, side by side with the Swiss Ephemeris' swe_house_pos for the same points; and the
// mundane longitude's search along the ecliptic, which the library has no counterpart for.
#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "astro/angles.h"
#include "chart/houses.h"
#include "chart/speculum.h"
#include "ratio_reporter.h"

#if __has_include(<swephexp.h>)
#include <swephexp.h>
#define ORVEL_BENCH_SWISS 1
#endif

namespace {

using namespace orvel;

constexpr double latitude = 51.5, armc = 123.4;
constexpr int pointCount = 256;

struct Point {
    double longitude, latitude, rightAscension, declination;
};

ChartRecord benchmarkChart(int system) {
    ChartRecord chart;
    chart.armc = armc;
    chart.obliquity = 23.4392911;
    chart.sinObliquity = std::sin(chart.obliquity * radiansPerDegree);
    chart.cosObliquity = std::cos(chart.obliquity * radiansPerDegree);
    chart.frames.obliquities[1] = {chart.sinObliquity, chart.cosObliquity};
    chart.observer.sinLatitude = std::sin(latitude * radiansPerDegree);
    chart.observer.cosLatitude = std::cos(latitude * radiansPerDegree);
    chart.sunMeanMotion = 0.98561228188;
    computeAngles(chart, system);
    computeHouses(chart, HouseRequest{system, false, false, ""}, {});
    return chart;
}

// Points of the zodiac with latitudes up to 8°, as planets have them.
std::vector<Point> points(const ChartRecord& chart) {
    std::mt19937 generator(5);
    std::uniform_real_distribution<double> longitude(0, 360), beta(-8, 8);
    std::vector<Point> result;
    for (int k = 0; k < pointCount; ++k) {
        const double l = longitude(generator), b = beta(generator);
        const Polar e = toPolar(eclipticToEquatorial(1, toVector(l, b, 1), chart.frames.obliquities));
        result.push_back({l, b, e.longitude, e.latitude});
    }
    return result;
}

void housePosition(benchmark::State& state) {
    const int system = static_cast<int>(state.range(0));
    const ChartRecord chart = benchmarkChart(system);
    const std::vector<Point> p = points(chart);
    std::size_t k = 0;
    for (auto _ : state) {
        const Point& q = p[k++ % p.size()];
        benchmark::DoNotOptimize(mundanePosition(chart, system, q.rightAscension, q.declination));
    }
}

void mundaneLongitudeSearch(benchmark::State& state) {
    const int system = static_cast<int>(state.range(0));
    const ChartRecord chart = benchmarkChart(system);
    const std::vector<Point> p = points(chart);
    std::size_t k = 0;
    for (auto _ : state) {
        const Point& q = p[k++ % p.size()];
        const double m = mundanePosition(chart, system, q.rightAscension, q.declination);
        benchmark::DoNotOptimize(mundaneLongitude(chart, system, m, q.longitude, q.latitude, q.rightAscension));
    }
}

constexpr std::array<int, 4> systems = {house::placidus, house::regiomontanus, house::campanus, house::koch};

BENCHMARK(housePosition)->ArgName("system")->Arg(systems[0])->Arg(systems[1])->Arg(systems[2])->Arg(systems[3]);
BENCHMARK(mundaneLongitudeSearch)->ArgName("system")->Arg(systems[0])->Arg(systems[1])->Arg(systems[2])->Arg(systems[3]);

#ifdef ORVEL_BENCH_SWISS
char swissLetter(int system) {
    switch (system) {
        case house::placidus: return 'P';
        case house::regiomontanus: return 'R';
        case house::campanus: return 'C';
        default: return 'K';
    }
}

void swissHousePosition(benchmark::State& state) {
    const int system = static_cast<int>(state.range(0));
    const ChartRecord chart = benchmarkChart(system);
    const std::vector<Point> p = points(chart);
    char error[AS_MAXCH];
    std::size_t k = 0;
    for (auto _ : state) {
        const Point& q = p[k++ % p.size()];
        double body[2] = {q.longitude, q.latitude};
        benchmark::DoNotOptimize(swe_house_pos(armc, latitude, chart.obliquity, swissLetter(system), body, error));
    }
}

BENCHMARK(swissHousePosition)->ArgName("system")->Arg(systems[0])->Arg(systems[1])->Arg(systems[2])->Arg(systems[3]);
#endif

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nProgram time / Swiss Ephemeris time:\n");
    for (int system : systems) {
        const std::string arg = "/system:" + std::to_string(system);
        reporter.printRatio("housePosition" + arg, "swissHousePosition" + arg);
    }
    benchmark::Shutdown();
}
