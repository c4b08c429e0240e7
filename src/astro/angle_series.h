#pragma once
// Series of terms S sin x + C cos x whose argument x (degrees) is an integer combination of a few
// arguments, arranged for the vector units: the lunar series and the nutation. The terms are kept in
// groups, and each group sums one or more pairs of coefficients (S, C) over the same arguments. With
// argument steps the sums also give their change when the arguments move on by the steps, from the
// same sines and cosines turned by the small angles of the steps: the series at a second instant
// close to the first without a second evaluation. Most terms combine few of the arguments: the
// arguments are stored most used first, and the terms of a group by the number of leading arguments
// they need, so that a block of terms multiplies only the arguments its terms use.
#include <cstdint>
#include <span>
#include <vector>

#include "astro/vector_kernels.h"
#include "astro/vector_units.h"

namespace orvel {

struct AngleSeries {
    std::size_t argumentCount = 0;
    std::size_t pairCount = 0;
    std::size_t stride = 0;                   // the padded number of terms
    std::vector<std::size_t> argumentOrder;   // stored argument k is argument argumentOrder[k] of the caller's
    std::vector<std::int8_t> multipliers;     // stored argument k of term j at k * stride + j
    std::vector<double> sineCoefficients, cosineCoefficients;  // pair p of term j at p * stride + j
    std::vector<std::int32_t> groupStart{0};
    std::vector<std::int32_t> blockArguments;  // leading stored arguments used by each block of kernelPadding terms

    std::size_t groupCount() const { return groupStart.size() - 1; }
    AngleSeriesView view() const;
};

// Builds an AngleSeries group by group.
class AngleSeriesBuilder {
public:
    AngleSeriesBuilder(std::size_t argumentCount, std::size_t pairCount);

    // The following terms form a new group.
    void beginGroup();
    // One term: its multipliers (at most argumentCount, each within -127..127) and its coefficient pairs.
    void addTerm(std::span<const int> multipliers, std::span<const double> sines, std::span<const double> cosines);

    AngleSeries finish();

private:
    struct Term {
        std::vector<int> multipliers;
        std::vector<double> sines, cosines;
    };
    std::size_t argumentCount_, pairCount_;
    std::vector<std::vector<Term>> groups_;
};

// The sums of the first `groups` groups at the arguments (degrees), sums[g * pairCount + p]; with
// steps also stepSums, the change of each sum when the arguments move on by the steps (degrees,
// small: a multiple of a step must stay within a few degrees). The unit must have kernels.
void angleSeriesSums(const AngleSeries& series, std::size_t groups, std::span<const double> arguments,
                     std::span<const double> steps, std::span<double> sums, std::span<double> stepSums,
                     const VectorKernels& kernels);

}  // namespace orvel
