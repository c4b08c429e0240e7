#include "astro/vector_series.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "astro/planet_tables.h"

namespace orvel {

namespace {

// A frequency of a body: its value, and which of the equal frequencies of one group it is (a group
// could hold a frequency twice; each occurrence then has its own entry in the table).
struct FrequencyKey {
    double value = 0;
    int occurrence = 0;
    auto operator<=>(const FrequencyKey&) const = default;
};

struct GroupTerm {
    FrequencyKey key;
    const SeriesTerm* term = nullptr;
};

using GroupMask = std::uint32_t;  // bit g: the frequency occurs in group g

std::size_t paddedSize(std::size_t n) { return (n + kernelPadding - 1) / kernelPadding * kernelPadding; }

std::array<std::vector<GroupTerm>, seriesGroupCount> groupTermsOf(const PlanetTables& tables, int body) {
    std::array<std::vector<GroupTerm>, seriesGroupCount> groups;
    const SeriesTerm* term = tables.terms.data() + (tables.index[body][1][0] - 1);
    for (std::size_t g = 0; g < seriesGroupCount; ++g) {
        const int count = tables.index[body][1 + g / 6][1 + g % 6];
        std::map<double, int> seen;
        for (int k = 0; k < count; ++k, ++term) groups[g].push_back({{term->frequency, seen[term->frequency]++}, term});
    }
    return groups;
}

// The frequency table: the distinct keys ordered by the set of groups they occur in, then by value.
std::vector<std::pair<GroupMask, FrequencyKey>> orderedFrequencies(
    const std::array<std::vector<GroupTerm>, seriesGroupCount>& groups) {
    std::vector<std::pair<FrequencyKey, GroupMask>> keys;
    for (std::size_t g = 0; g < seriesGroupCount; ++g)
        for (const GroupTerm& t : groups[g]) keys.push_back({t.key, GroupMask{1} << g});
    std::sort(keys.begin(), keys.end());
    std::vector<std::pair<GroupMask, FrequencyKey>> table;
    for (const auto& [key, mask] : keys) {
        if (!table.empty() && table.back().second == key)
            table.back().first |= mask;
        else
            table.push_back({mask, key});
    }
    std::sort(table.begin(), table.end());
    return table;
}

void appendTerm(ArrangedSeries& s, const SeriesTerm* t) {
    const double a = t ? t->amplitude : 0, b = t ? t->phase : 0;
    s.cosineAmplitude.push_back(a * std::cos(b));
    s.sineAmplitude.push_back(a * std::sin(b));
}

// The terms of one group, in the order of their frequencies, as runs of consecutive frequencies.
void appendGroup(ArrangedSeries& s, std::vector<std::pair<std::int32_t, const SeriesTerm*>> terms) {
    std::sort(terms.begin(), terms.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    std::size_t k = 0;
    while (k < terms.size()) {
        std::size_t end = k + 1;
        while (end < terms.size() && terms[end].first == terms[end - 1].first + 1) ++end;
        SeriesRun run;
        run.firstFrequency = terms[k].first;
        run.firstTerm = static_cast<std::int32_t>(s.cosineAmplitude.size());
        run.termCount = static_cast<std::int32_t>(paddedSize(end - k));
        for (std::size_t j = k; j < end; ++j) appendTerm(s, terms[j].second);
        for (std::size_t j = end - k; j < static_cast<std::size_t>(run.termCount); ++j) appendTerm(s, nullptr);
        s.runs.push_back(run);
        k = end;
    }
}

}  // namespace

SeriesView ArrangedSeries::view() const {
    SeriesView v;
    v.frequencies = frequencies.data();
    v.cosineAmplitude = cosineAmplitude.data();
    v.sineAmplitude = sineAmplitude.data();
    v.runs = runs.data();
    v.groupRuns = groupRuns.data();
    v.groupCount = seriesGroupCount;
    return v;
}

ArrangedSeries arrangeSeries(const PlanetTables& tables, int body) {
    const auto groups = groupTermsOf(tables, body);
    const auto table = orderedFrequencies(groups);
    ArrangedSeries s;
    std::map<FrequencyKey, std::int32_t> positions;
    for (const auto& [mask, key] : table) {
        positions[key] = static_cast<std::int32_t>(s.frequencies.size());
        s.frequencies.push_back(key.value);
    }
    s.frequencyCount = paddedSize(s.frequencies.size());
    // A run's padding reads up to kernelPadding - 1 entries past its last frequency.
    s.frequencies.resize(s.frequencyCount + kernelPadding, 0.0);
    for (std::size_t g = 0; g < seriesGroupCount; ++g) {
        s.groupRuns[g] = static_cast<std::int32_t>(s.runs.size());
        std::vector<std::pair<std::int32_t, const SeriesTerm*>> terms;
        for (const GroupTerm& t : groups[g]) terms.push_back({positions.at(t.key), t.term});
        appendGroup(s, std::move(terms));
    }
    s.groupRuns[seriesGroupCount] = static_cast<std::int32_t>(s.runs.size());
    return s;
}

StateVector stateOfGroupSums(const SeriesGroupSums& sums, double tau) {
    StateVector s;
    for (std::size_t c = 0; c < 3; ++c) {
        double coordinate = 0, derivative = 0;
        double tauPower = 1, previousPower = 0;  // tau^n and tau^(n-1)
        for (std::size_t n = 0; n < 6; ++n) {
            const double sum = sums.values[6 * c + n], rateSum = sums.rates[6 * c + n];
            coordinate += tauPower * sum;
            derivative += tauPower * rateSum + static_cast<double>(n) * previousPower * sum;
            previousPower = tauPower;
            tauPower *= tau;
        }
        s.position[c] = coordinate;
        s.velocity[c] = derivative / daysPerMillennium;
    }
    return s;
}

StateVector arrangedSeriesState(const ArrangedSeries& series, double tau, const VectorKernels& kernels) {
    thread_local std::vector<double> cosines, sines;
    if (cosines.size() < series.frequencies.size()) {
        cosines.resize(series.frequencies.size());
        sines.resize(series.frequencies.size());
    }
    kernels.sinCosOfMultiples(series.frequencies.data(), series.frequencyCount, tau, cosines.data(), sines.data());
    SeriesGroupSums sums;
    kernels.seriesSums(series.view(), cosines.data(), sines.data(), sums.values.data(), sums.rates.data());
    return stateOfGroupSums(sums, tau);
}

const ArrangedSeries& arrangedSeriesOf(const PlanetTables& tables, int body) {
    return tables.arranged[static_cast<std::size_t>(body)].get([&] { return arrangeSeries(tables, body); });
}

}  // namespace orvel
