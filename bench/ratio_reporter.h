#pragma once
// A benchmark reporter that keeps each benchmark's times, so that a program can print the ratio of
// its own timings to the Swiss Ephemeris' after the run. With --benchmark_repetitions the ratio is
// that of the medians (also when only the aggregates are reported); with one run, of that run.
// Real (wall-clock) time and processor time are both given: on a loaded machine the processor time
// is the steadier of the two.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace orvel::bench {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            Times& t = times_[r.run_name.str()];
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median") {
                    t.median = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
                    for (const auto& [name, counter] : r.counters) t.medianCounters[name] = counter.value;
                }
            } else {
                t.runs.push_back({r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()});
                for (const auto& [name, counter] : r.counters) t.counters[name].push_back(counter.value);
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // `withProcessorTime` false: the benchmarks time other processes, the processor time of this one
    // says nothing.
    void printRatio(const std::string& ours, const std::string& theirs, bool withProcessorTime = true) const {
        const Pair* a = medianOf(ours);
        const Pair* b = medianOf(theirs);
        if (!a || !b) return;
        if (withProcessorTime)
            std::printf("  %-34s / %-34s = %6.2f real, %6.2f CPU\n", ours.c_str(), theirs.c_str(), a->real / b->real,
                        a->cpu / b->cpu);
        else
            std::printf("  %-34s / %-34s = %6.2f real\n", ours.c_str(), theirs.c_str(), a->real / b->real);
    }

    // The ratio of a counter of two benchmarks (the medians), such as the processor time of a child
    // process.
    void printCounterRatio(const std::string& ours, const std::string& theirs, const std::string& counter) const {
        const double a = counterOf(ours, counter), b = counterOf(theirs, counter);
        if (a <= 0 || b <= 0) return;
        std::printf("  %-34s / %-34s = %6.2f %s\n", ours.c_str(), theirs.c_str(), a / b, counter.c_str());
    }

    void printHeading() const { std::printf("\nProgram time / Swiss Ephemeris time (medians of the runs):\n"); }

private:
    struct Pair {
        double real = 0;
        double cpu = 0;
    };
    struct Times {
        std::vector<Pair> runs;
        Pair median;  // of the aggregates, when reported
        mutable Pair ofRuns;
        std::map<std::string, std::vector<double>> counters;
        std::map<std::string, double> medianCounters;
    };

    double counterOf(const std::string& name, const std::string& counter) const {
        auto found = times_.find(name);
        if (found == times_.end()) return 0;
        const Times& t = found->second;
        if (auto m = t.medianCounters.find(counter); m != t.medianCounters.end()) return m->second;
        auto c = t.counters.find(counter);
        if (c == t.counters.end() || c->second.empty()) return 0;
        std::vector<double> v = c->second;
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    }

    const Pair* medianOf(const std::string& name) const {
        auto found = times_.find(name);
        if (found == times_.end()) return nullptr;
        const Times& t = found->second;
        if (t.median.real > 0) return &t.median;
        if (t.runs.empty()) return nullptr;
        std::vector<Pair> sorted = t.runs;
        auto middle = sorted.begin() + static_cast<std::ptrdiff_t>(sorted.size() / 2);
        auto byReal = [](const Pair& x, const Pair& y) { return x.real < y.real; };
        auto byCpu = [](const Pair& x, const Pair& y) { return x.cpu < y.cpu; };
        std::nth_element(sorted.begin(), middle, sorted.end(), byReal);
        t.ofRuns.real = middle->real;
        std::nth_element(sorted.begin(), middle, sorted.end(), byCpu);
        t.ofRuns.cpu = middle->cpu;
        return &t.ofRuns;
    }

    std::map<std::string, Times> times_;
};

}  // namespace orvel::bench
