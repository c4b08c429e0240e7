// The long tables and searches run as the program runs them, on scripted sessions:
//  - moonEphemerisToFile: "Generate Ephemerides", one object, the Moon daily over the hundred years
//    1950-2049 (36,525 lines), written to a file through the report channel's file output;
//  - mercuryStations: "Phenomena (search)", kind 10, the stations of Mercury over the ten years 2000-2009
//    with the full ephemeris at every trial instant.
// The start-up of the program is outside the timing. Side by side, the Swiss Ephemeris doing the same
// work: the Moon with its mean node and apogee for every day of the hundred years written to a file,
// and Mercury's stations by the same stepping (5 days) and bisection (to 1e-8 day) on its daily motion.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "app/program.h"
#include "app/shell.h"
#include "cli/scripted_interaction.h"
#include "ratio_reporter.h"

#if __has_include(<swephexp.h>)
#include <swephexp.h>
#define ORVEL_BENCH_SWISS 1
#endif

namespace {

using namespace orvel;

const std::string outputFile = (std::filesystem::temp_directory_path() / "orvel-bench-ephemeris.txt").string();

// Runs the script's commands on a started program; the start-up is not timed.
void runScript(benchmark::State& state, const std::string& script) {
    for (auto _ : state) {
        state.PauseTiming();
        std::remove(outputFile.c_str());
        std::istringstream in(script);
        std::ostringstream out;
        ScriptedInteraction ui(Script(in), out, false);
        Program p(ui);
        p.state.dataDir = p.state.installDir = ORVEL_SOURCE_DATA_DIR;
        startUp(p);
        state.ResumeTiming();
        while (mainLoopTurn(p)) {
        }
        closeReportFile(p.report);
        benchmark::DoNotOptimize(out);
    }
    std::remove(outputFile.c_str());
}

void moonEphemerisToFile(benchmark::State& state) {
    runScript(state, "menu file output\nanswer " + outputFile +
                         "\nanswer 1\nmenu Generate Ephemerides\nanswer 1\nanswer 1\n"
                         "answer ;Text1a=1;Text1b=1;Text1c=1950;Text2a=31;Text2b=12;Text2c=2049;step=1\n");
}

void mercuryStations(benchmark::State& state) {
    runScript(state, "menu Phenomena (search)\nanswer ;srch10=1\nanswer 3\n"
                     "answer ;Text1a=1;Text1b=1;Text1c=2000;Text2a=1;Text2b=1;Text2c=2010;step=1\n");
}

BENCHMARK(moonEphemerisToFile)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(mercuryStations)->Unit(benchmark::kSecond)->Iterations(1);

#ifdef ORVEL_BENCH_SWISS
constexpr double firstJD1950 = 2433282.5, days = 36525;

void swissMoonEphemeris(benchmark::State& state) {
    double x[6], q[6], node[6], apogee[6];
    char error[AS_MAXCH];
    for (auto _ : state) {
        std::FILE* out = std::fopen(outputFile.c_str(), "w");
        for (double d = 0; d < days; ++d) {
            const double jd = firstJD1950 + d;
            swe_calc_ut(jd, SE_MOON, SEFLG_SWIEPH | SEFLG_SPEED, x, error);
            swe_calc_ut(jd, SE_MOON, SEFLG_SWIEPH | SEFLG_EQUATORIAL, q, error);
            swe_calc_ut(jd, SE_MEAN_NODE, SEFLG_SWIEPH, node, error);
            swe_calc_ut(jd, SE_MEAN_APOG, SEFLG_SWIEPH, apogee, error);
            std::fprintf(out, "%.1f %.6f %.6f %.6f %.6f %.6f %.6f %.6f\n", jd, x[0], x[1], q[1], x[2], x[3], node[0],
                         apogee[0]);
        }
        std::fclose(out);
    }
    std::remove(outputFile.c_str());
}

double mercurySpeed(double jd) {
    double x[6];
    char error[AS_MAXCH];
    swe_calc_ut(jd, SE_MERCURY, SEFLG_SWIEPH | SEFLG_SPEED, x, error);
    return x[3];
}

void swissMercuryStations(benchmark::State& state) {
    constexpr double first = 2451544.5, last = first + 3653, step = 5;
    for (auto _ : state) {
        int stations = 0;
        for (double t = first; t + step <= last; t += step) {
            double lo = t, h = step, flo = mercurySpeed(lo);
            if (flo * mercurySpeed(t + step) >= 0) continue;
            while (std::fabs(h) >= 1e-8) {
                h /= 2;
                const double f = mercurySpeed(lo + h);
                if ((f < 0) == (flo < 0)) lo += h;
            }
            ++stations;
        }
        benchmark::DoNotOptimize(stations);
    }
}

BENCHMARK(swissMoonEphemeris)->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(swissMercuryStations)->Unit(benchmark::kSecond)->Iterations(1);
#endif

}  // namespace

int main(int argc, char** argv) {
#ifdef ORVEL_BENCH_SWISS
    swe_set_ephe_path(const_cast<char*>("/usr/share/libswe/ephe"));
#endif
    benchmark::Initialize(&argc, argv);
    orvel::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nProgram time / Swiss Ephemeris time:\n");
    reporter.printRatio("moonEphemerisToFile/iterations:1", "swissMoonEphemeris/iterations:1");
    reporter.printRatio("mercuryStations/iterations:1", "swissMercuryStations/iterations:1");
    benchmark::Shutdown();
}
