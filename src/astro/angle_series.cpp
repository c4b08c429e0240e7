#include "astro/angle_series.h"

#include <algorithm>
#include <stdexcept>

namespace orvel {

AngleSeriesView AngleSeries::view() const {
    AngleSeriesView v;
    v.multipliers = multipliers.data();
    v.sineCoefficients = sineCoefficients.data();
    v.cosineCoefficients = cosineCoefficients.data();
    v.groupStart = groupStart.data();
    v.groupArguments = groupArguments.data();
    v.groupCount = groupCount();
    v.pairCount = pairCount;
    v.stride = stride;
    return v;
}

AngleSeriesBuilder::AngleSeriesBuilder(std::size_t argumentCount, std::size_t pairCount)
    : argumentCount_(argumentCount), pairCount_(pairCount) {
    if (argumentCount > maximumAngleArguments || pairCount > maximumAnglePairs)
        throw std::logic_error("angle series larger than the kernels take");
}

void AngleSeriesBuilder::beginGroup(std::size_t argumentsUsed) {
    groups_.emplace_back();
    groupArguments_.push_back(argumentsUsed);
}

void AngleSeriesBuilder::addTerm(std::span<const int> multipliers, std::span<const double> sines,
                                 std::span<const double> cosines) {
    if (groups_.empty() || multipliers.size() > argumentCount_ || sines.size() != pairCount_ ||
        cosines.size() != pairCount_ ||
        std::any_of(multipliers.begin(), multipliers.end(), [](int m) { return m < -127 || m > 127; }))
        throw std::logic_error("angle series term does not fit its series");
    Term t{std::vector<int>(multipliers.begin(), multipliers.end()), {sines.begin(), sines.end()},
           {cosines.begin(), cosines.end()}};
    t.multipliers.resize(argumentCount_, 0);
    groups_.back().push_back(std::move(t));
}

AngleSeries AngleSeriesBuilder::finish() {
    AngleSeries s;
    s.argumentCount = argumentCount_;
    s.pairCount = pairCount_;
    std::size_t stride = 0;
    for (const auto& group : groups_) stride += (group.size() + kernelPadding - 1) / kernelPadding * kernelPadding;
    s.stride = stride;
    s.multipliers.assign(argumentCount_ * stride, 0);
    s.sineCoefficients.assign(pairCount_ * stride, 0.0);
    s.cosineCoefficients.assign(pairCount_ * stride, 0.0);
    std::size_t j = 0;
    for (std::size_t g = 0; g < groups_.size(); ++g) {
        for (const Term& t : groups_[g]) {
            for (std::size_t k = 0; k < argumentCount_; ++k)
                s.multipliers[k * stride + j] = static_cast<std::int8_t>(t.multipliers[k]);
            for (std::size_t p = 0; p < pairCount_; ++p) {
                s.sineCoefficients[p * stride + j] = t.sines[p];
                s.cosineCoefficients[p * stride + j] = t.cosines[p];
            }
            ++j;
        }
        j = (j + kernelPadding - 1) / kernelPadding * kernelPadding;
        s.groupStart.push_back(static_cast<std::int32_t>(j));
        s.groupArguments.push_back(static_cast<std::int32_t>(groupArguments_[g]));
    }
    return s;
}

void angleSeriesSums(const AngleSeries& series, std::size_t groups, std::span<const double> arguments,
                     std::span<const double> steps, std::span<double> sums, std::span<double> stepSums,
                     const VectorKernels& kernels) {
    if (arguments.size() < series.argumentCount || groups > series.groupCount() ||
        sums.size() < groups * series.pairCount || (!steps.empty() && (steps.size() < series.argumentCount ||
                                                                        stepSums.size() < groups * series.pairCount)))
        throw std::logic_error("angle series sums: arrays too short");
    kernels.angleSums(series.view(), groups, arguments.data(), steps.empty() ? nullptr : steps.data(), sums.data(),
                      stepSums.data());
}

}  // namespace orvel
