// Whole processes against the Swiss Ephemeris' swetest, run one after the other in the same run:
//  - startup: `orvel batch` on an empty script (the configuration, the installation files, the menu
//    and the about box of the program's start-up, no command) against swetest computing the Sun at
//    one date;
//  - ephemProcess: `orvel ephem` for 3000 days (2000 onwards) and the Moon, the Sun and the planets
//    to Pluto, one line per day and body (longitude, latitude, distance, their rates, right
//    ascension and declination), against swetest printing the same quantities for the same days.
// The time is the wall-clock time from the start of the process to its end; the counters give the
// processor time of the process (milliseconds) and its peak memory (kilobytes). The ratios of the
// times and of the processor times are printed after the run.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "ratio_reporter.h"

extern char** environ;

namespace {

constexpr int ephemDays = 3000;
constexpr double firstDay = 2451545;

struct ProcessRun {
    double seconds = 0;       // wall clock
    double processorMs = 0;   // user and system time of the process
    double peakKilobytes = 0;
};

// Runs the program with its output to /dev/null and waits for it.
ProcessRun runProcess(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        posix_spawn_file_actions_destroy(&actions);
        return {};
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return {std::chrono::duration<double>(end - start).count(), ms(usage.ru_utime) + ms(usage.ru_stime),
            static_cast<double>(usage.ru_maxrss)};
}

void timeProcess(benchmark::State& state, const std::vector<std::string>& arguments) {
    double processor = 0, peak = 0;
    for (auto _ : state) {
        const ProcessRun run = runProcess(arguments);
        if (run.seconds == 0) {
            state.SkipWithError(("cannot run " + arguments[0]).c_str());
            return;
        }
        state.SetIterationTime(run.seconds);
        processor += run.processorMs;
        peak = std::max(peak, run.peakKilobytes);
    }
    state.counters["processorMs"] = benchmark::Counter(processor, benchmark::Counter::kAvgIterations);
    state.counters["peakKB"] = peak;
}

std::string emptyScript() {
    static const std::string path = [] {
        std::string p = std::string(std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp") + "/orvel_bench_empty.orv";
        std::ofstream(p).flush();
        return p;
    }();
    return path;
}

const std::string swetest = ORVEL_SWETEST;
const std::string swissData = "-edir/usr/share/libswe/ephe";

void startup(benchmark::State& state) {
    timeProcess(state, {ORVEL_BINARY, "batch", "--data-dir", ORVEL_SOURCE_DATA_DIR, emptyScript()});
}

void swissStartup(benchmark::State& state) {
    timeProcess(state, {swetest, "-bj2451545", "-ut", "-p0", "-head", "-eswe", swissData});
}

void ephemProcess(benchmark::State& state) {
    std::vector<std::string> arguments{ORVEL_BINARY, "ephem", "--data-dir", ORVEL_SOURCE_DATA_DIR, "--bodies",
                                       "1,2,3,4,5,6,7,8,9,10"};
    for (int day = 0; day < ephemDays; ++day) arguments.push_back(std::to_string(firstDay + day));
    timeProcess(state, arguments);
}

void swissEphemProcess(benchmark::State& state) {
    timeProcess(state, {swetest, "-bj" + std::to_string(firstDay), "-ut", "-n" + std::to_string(ephemDays), "-s1",
                        "-p0123456789", "-fJplbRssad", "-head", "-g", "-eswe", swissData});
}

BENCHMARK(startup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(swissStartup)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(ephemProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(swissEphemProcess)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    orvel::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printHeading();
    reporter.printRatio("startup/iterations:20/manual_time", "swissStartup/iterations:20/manual_time", false);
    reporter.printCounterRatio("startup/iterations:20/manual_time", "swissStartup/iterations:20/manual_time",
                               "processorMs");
    reporter.printRatio("ephemProcess/iterations:5/manual_time", "swissEphemProcess/iterations:5/manual_time", false);
    reporter.printCounterRatio("ephemProcess/iterations:5/manual_time", "swissEphemProcess/iterations:5/manual_time",
                               "processorMs");
    benchmark::Shutdown();
}
