#pragma once
// The planetary series arranged for the vector units. A body's terms A cos(B + C tau) are regrouped
// around the table of their distinct frequencies C: every frequency's cosine and sine of C tau is
// computed once, with a vector sine and cosine, and each term adds A cos B cos C tau - A sin B sin C tau
// (and -A C (sin B cos C tau + cos B sin C tau) to the rate). The frequencies are ordered by the groups
// (coordinate and power of tau) they occur in, so that the terms of a group read their frequencies in
// long consecutive runs. Every term of the file is evaluated; only the order of the additions
// changes, which moves a coordinate by a few 1e-14 AU.
#include <array>
#include <cstdint>
#include <vector>

#include "astro/kepler.h"
#include "astro/vector_kernels.h"
#include "astro/vector_units.h"

namespace orvel {

struct PlanetTables;

inline constexpr std::size_t seriesGroupCount = 18;  // coordinates X, Y, Z by powers 0..5 of tau
inline constexpr double daysPerMillennium = 365250;

struct ArrangedSeries {
    std::vector<double> frequencies;  // distinct; padded with zeros to a multiple of kernelPadding plus one padding
    std::size_t frequencyCount = 0;   // padded to a multiple of kernelPadding
    std::vector<double> cosineAmplitude, sineAmplitude;  // A cos B and A sin B per term, runs padded
    std::vector<SeriesRun> runs;
    std::array<std::int32_t, seriesGroupCount + 1> groupRuns{};

    SeriesView view() const;
};

// The terms of body 2..10 of the tables, arranged.
ArrangedSeries arrangeSeries(const PlanetTables& tables, int body);

// The sums of one body's groups (values and rates per millennium, group 6 c + n for coordinate c
// and power n) at tau.
struct SeriesGroupSums {
    std::array<double, seriesGroupCount> values{};
    std::array<double, seriesGroupCount> rates{};
};

// Position (AU) and velocity (AU per day) from the sums of the groups at tau, as the series adds
// them: coordinate = sum of tau^n S_n, its derivative sum of tau^n D_n + n tau^(n-1) S_n.
StateVector stateOfGroupSums(const SeriesGroupSums& sums, double tau);

// The series of an arranged body at tau with the kernels of a vector unit.
StateVector arrangedSeriesState(const ArrangedSeries& series, double tau, const VectorKernels& kernels);

}  // namespace orvel
