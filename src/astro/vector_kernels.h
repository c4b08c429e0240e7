#pragma once
// The inner loops of the series evaluations, compiled once for each vector unit (the files
// vector_kernels_*.cpp, each built for its instruction set) and reached through a table of
// functions chosen at run time. The loops work on arrays whose lengths are multiples of
// `kernelPadding`: the arrangements pad every run of terms with terms of zero amplitude.
//
// This header is included by the per-unit files, which must not emit inline functions shared with
// the rest of the program: it holds plain structures and declarations only.
#include <cstddef>
#include <cstdint>

namespace orvel {

enum class VectorUnit;

inline constexpr std::size_t kernelPadding = 8;

// Terms of the planetary series whose frequencies are consecutive entries of the frequency table.
struct SeriesRun {
    std::int32_t firstFrequency = 0;
    std::int32_t firstTerm = 0;
    std::int32_t termCount = 0;  // a multiple of kernelPadding
};

// A planetary series arranged for the kernels: the terms A cos(B + C tau) of each group (coordinate
// and power of tau) in runs over the table of distinct frequencies C.
struct SeriesView {
    const double* frequencies = nullptr;      // C, the table the runs index
    const double* cosineAmplitude = nullptr;  // A cos B
    const double* sineAmplitude = nullptr;    // A sin B
    const SeriesRun* runs = nullptr;
    const std::int32_t* groupRuns = nullptr;  // the runs of group g: groupRuns[g] .. groupRuns[g + 1] - 1
    std::size_t groupCount = 0;
};

inline constexpr std::size_t maximumAngleArguments = 13;
inline constexpr std::size_t maximumAnglePairs = 4;

// Sums of S sin(x) + C cos(x) over terms whose argument x (degrees) is an integer combination of
// given arguments; several pairs (S, C) may share the terms of a group.
struct AngleSeriesView {
    const std::int8_t* multipliers = nullptr;  // argument k of term j at k * stride + j
    const double* sineCoefficients = nullptr;    // pair p of term j at p * stride + j
    const double* cosineCoefficients = nullptr;
    const std::int32_t* groupStart = nullptr;      // terms of group g: groupStart[g] .. groupStart[g + 1] - 1
    // How many leading arguments the terms of each block of kernelPadding terms use.
    const std::int32_t* blockArguments = nullptr;
    std::size_t argumentCount = 0;
    std::size_t groupCount = 0;
    std::size_t pairCount = 0;
    std::size_t stride = 0;  // the padded number of terms
};

struct VectorKernels {
    // cosines[k] = cos(factors[k] x), sines[k] = sin(factors[k] x), k < count.
    void (*sinCosOfMultiples)(const double* factors, std::size_t count, double x, double* cosines, double* sines);
    // (cosines, sines) turned by the angles whose cosines and sines are given, then by the small angles
    // factors[k] x (|factors[k] x| <= 1e-3; x may be 0).
    void (*rotate)(double* cosines, double* sines, const double* turnCosines, const double* turnSines,
                   const double* factors, double x, std::size_t count);
    // (cosines, sines) turned by the small angles factors[k] x (|factors[k] x| <= 1e-3), into
    // (outCosines, outSines), which may be the inputs.
    void (*turnBySmallAngles)(const double* cosines, const double* sines, const double* factors, double x,
                              std::size_t count, double* outCosines, double* outSines);
    // For each group g: values[g] = sum of A cos(B + C tau), rates[g] = sum of -A C sin(B + C tau),
    // from the cosines and sines of C tau.
    void (*seriesSums)(const SeriesView& series, const double* cosines, const double* sines, double* values,
                       double* rates);
    // sums[g * pairCount + p] over the terms of the first `groups` groups at the arguments (degrees);
    // with `steps` (not null) also stepSums: the change of each sum when the arguments move on by steps.
    void (*angleSums)(const AngleSeriesView& series, std::size_t groups, const double* arguments,
                      const double* steps, double* sums, double* stepSums);
    // For each k < count, r = starts[k] + factors[k] asin(c sin r) / divisor (degrees) by fixed-point
    // iteration from r = starts[k], stopped when a step changes r by less than `tolerance` or after
    // `maximumSteps` steps; each r stops on its own.
    void (*sineArcsineFixedPoints)(const double* starts, const double* factors, double c, double divisor,
                                   double tolerance, int maximumSteps, std::size_t count, double* results);
};

// The kernels of a vector unit; none for the scalar unit or a unit this build or processor lacks.
const VectorKernels* kernelsOf(VectorUnit unit);

const VectorKernels* sse2Kernels();
const VectorKernels* avx2Kernels();
const VectorKernels* avx512Kernels();

}  // namespace orvel
