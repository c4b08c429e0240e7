#include "astro/vector_series.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "astro/planet_tables.h"

namespace orvel {

namespace {

using GroupMask = std::uint32_t;  // bit g: the frequency occurs in group g

std::size_t paddedSize(std::size_t n) { return (n + kernelPadding - 1) / kernelPadding * kernelPadding; }

// One term of the body: its group, and which of the equal frequencies of its group it is (a group
// could hold a frequency twice; each occurrence then has its own entry in the frequency table).
struct Record {
    double frequency = 0;
    std::int32_t group = 0;
    std::int32_t occurrence = 0;
    std::int32_t term = 0;  // index among the body's terms
    std::int32_t key = 0;   // index of its (frequency, occurrence) entry
};

struct Key {
    double frequency = 0;
    std::int32_t occurrence = 0;
    GroupMask mask = 0;
};

std::vector<Record> recordsOf(const PlanetTables& tables, int body) {
    std::vector<Record> records;
    std::int32_t term = 0;
    for (std::size_t g = 0; g < seriesGroupCount; ++g) {
        const int count = tables.index[body][1 + g / 6][1 + g % 6];
        for (int k = 0; k < count; ++k, ++term)
            records.push_back({tables.terms[static_cast<std::size_t>(tables.index[body][1][0] - 1 + term)].frequency,
                               static_cast<std::int32_t>(g), 0, term, 0});
    }
    return records;
}

// The distinct (frequency, occurrence) entries, each record given its entry. The terms of a body are
// stored group after group, so that ordering by frequency and term orders by frequency and group.
std::vector<Key> keysOf(std::vector<Record>& records) {
    std::vector<std::pair<double, std::int32_t>> byFrequency(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) byFrequency[i] = {records[i].frequency, records[i].term};
    std::sort(byFrequency.begin(), byFrequency.end());
    std::vector<Record> sorted(records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        sorted[i] = records[static_cast<std::size_t>(byFrequency[i].second)];
    records = std::move(sorted);
    std::vector<Key> keys;
    std::size_t runKeys = 0;  // the first entry of the current frequency
    for (std::size_t i = 0; i < records.size(); ++i) {
        Record& r = records[i];
        if (i == 0 || r.frequency != records[i - 1].frequency) {
            runKeys = keys.size();
        } else if (r.group == records[i - 1].group) {
            r.occurrence = records[i - 1].occurrence + 1;
        }
        const std::size_t k = runKeys + static_cast<std::size_t>(r.occurrence);
        if (k == keys.size()) keys.push_back({r.frequency, r.occurrence, 0});
        keys[k].mask |= GroupMask{1} << r.group;
        r.key = static_cast<std::int32_t>(k);
    }
    return keys;
}

// The terms of one group, given as (frequency position, term index) in the order of their
// positions, as runs of consecutive frequencies.
void appendGroup(ArrangedSeries& s, const std::vector<std::pair<std::int32_t, std::int32_t>>& terms,
                 const std::vector<double>& cosineAmplitude, const std::vector<double>& sineAmplitude) {
    std::size_t k = 0;
    while (k < terms.size()) {
        std::size_t end = k + 1;
        while (end < terms.size() && terms[end].first == terms[end - 1].first + 1) ++end;
        SeriesRun run;
        run.firstFrequency = terms[k].first;
        run.firstTerm = static_cast<std::int32_t>(s.cosineAmplitude.size());
        run.termCount = static_cast<std::int32_t>(paddedSize(end - k));
        for (std::size_t j = k; j < end; ++j) {
            s.cosineAmplitude.push_back(cosineAmplitude[static_cast<std::size_t>(terms[j].second)]);
            s.sineAmplitude.push_back(sineAmplitude[static_cast<std::size_t>(terms[j].second)]);
        }
        s.cosineAmplitude.resize(static_cast<std::size_t>(run.firstTerm + run.termCount), 0.0);
        s.sineAmplitude.resize(static_cast<std::size_t>(run.firstTerm + run.termCount), 0.0);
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
    std::vector<Record> records = recordsOf(tables, body);
    const std::vector<Key> keys = keysOf(records);

    // The frequency table: the entries ordered by the set of groups they occur in, then by value.
    std::vector<std::int32_t> order(keys.size());
    for (std::size_t k = 0; k < order.size(); ++k) order[k] = static_cast<std::int32_t>(k);
    std::sort(order.begin(), order.end(), [&](std::int32_t a, std::int32_t b) {
        const Key &x = keys[static_cast<std::size_t>(a)], &y = keys[static_cast<std::size_t>(b)];
        if (x.mask != y.mask) return x.mask < y.mask;
        return x.frequency != y.frequency ? x.frequency < y.frequency : x.occurrence < y.occurrence;
    });
    ArrangedSeries s;
    std::vector<std::int32_t> position(keys.size());
    for (std::size_t p = 0; p < order.size(); ++p) {
        position[static_cast<std::size_t>(order[p])] = static_cast<std::int32_t>(p);
        s.frequencies.push_back(keys[static_cast<std::size_t>(order[p])].frequency);
    }
    s.frequencyCount = paddedSize(s.frequencies.size());
    // A run's padding reads up to kernelPadding - 1 entries past its last frequency.
    s.frequencies.resize(s.frequencyCount + kernelPadding, 0.0);

    // A cos B and A sin B of every term, the cosines and sines on the widest vector unit.
    const SeriesTerm* first = tables.terms.data() + (tables.index[body][1][0] - 1);
    const std::size_t n = records.size();
    std::vector<double> phases(paddedSize(n)), cosineAmplitude(phases.size()), sineAmplitude(phases.size());
    for (std::size_t j = 0; j < n; ++j) phases[j] = first[j].phase;
    if (const VectorKernels* kernels = kernelsOf(widestVectorUnit()))
        kernels->sinCosOfMultiples(phases.data(), phases.size(), 1.0, cosineAmplitude.data(), sineAmplitude.data());
    else
        for (std::size_t j = 0; j < n; ++j) {
            cosineAmplitude[j] = std::cos(phases[j]);
            sineAmplitude[j] = std::sin(phases[j]);
        }
    for (std::size_t j = 0; j < n; ++j) {
        cosineAmplitude[j] *= first[j].amplitude;
        sineAmplitude[j] *= first[j].amplitude;
    }

    std::array<std::vector<std::pair<std::int32_t, std::int32_t>>, seriesGroupCount> groups;
    for (const Record& r : records)
        groups[static_cast<std::size_t>(r.group)].push_back({position[static_cast<std::size_t>(r.key)], r.term});
    for (std::size_t g = 0; g < seriesGroupCount; ++g) {
        std::sort(groups[g].begin(), groups[g].end());
        s.groupRuns[g] = static_cast<std::int32_t>(s.runs.size());
        appendGroup(s, groups[g], cosineAmplitude, sineAmplitude);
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
