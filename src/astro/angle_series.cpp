#include "astro/angle_series.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace orvel {

AngleSeriesView AngleSeries::view() const {
    AngleSeriesView v;
    v.multipliers = multipliers.data();
    v.sineCoefficients = sineCoefficients.data();
    v.cosineCoefficients = cosineCoefficients.data();
    v.groupStart = groupStart.data();
    v.blockArguments = blockArguments.data();
    v.argumentCount = argumentCount;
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

void AngleSeriesBuilder::beginGroup() { groups_.emplace_back(); }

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

namespace {

std::size_t paddedSize(std::size_t n) { return (n + kernelPadding - 1) / kernelPadding * kernelPadding; }

// The arguments most used first (of equal use, in the caller's order).
std::vector<std::size_t> argumentOrderOf(const std::vector<std::vector<std::vector<int>>>& groups, std::size_t count) {
    std::vector<std::size_t> uses(count, 0), order(count);
    for (const auto& group : groups)
        for (const auto& multipliers : group)
            for (std::size_t k = 0; k < count; ++k) uses[k] += multipliers[k] != 0;
    for (std::size_t k = 0; k < count; ++k) order[k] = k;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return uses[a] > uses[b]; });
    return order;
}

}  // namespace

AngleSeries AngleSeriesBuilder::finish() {
    AngleSeries s;
    s.argumentCount = argumentCount_;
    s.pairCount = pairCount_;
    std::vector<std::vector<std::vector<int>>> multipliers;
    for (const auto& group : groups_) {
        multipliers.emplace_back();
        for (const Term& t : group) multipliers.back().push_back(t.multipliers);
    }
    s.argumentOrder = argumentOrderOf(multipliers, argumentCount_);
    // The number of leading stored arguments a term needs.
    auto needed = [&](const Term& t) {
        std::size_t n = 0;
        for (std::size_t k = 0; k < argumentCount_; ++k)
            if (t.multipliers[s.argumentOrder[k]] != 0) n = k + 1;
        return n;
    };
    std::size_t stride = 0;
    for (const auto& group : groups_) stride += paddedSize(group.size());
    s.stride = stride;
    s.multipliers.assign(argumentCount_ * stride, 0);
    s.sineCoefficients.assign(pairCount_ * stride, 0.0);
    s.cosineCoefficients.assign(pairCount_ * stride, 0.0);
    s.blockArguments.assign(stride / kernelPadding, 0);
    std::size_t j = 0;
    for (auto& group : groups_) {
        std::stable_sort(group.begin(), group.end(), [&](const Term& a, const Term& b) { return needed(a) < needed(b); });
        for (const Term& t : group) {
            for (std::size_t k = 0; k < argumentCount_; ++k)
                s.multipliers[k * stride + j] = static_cast<std::int8_t>(t.multipliers[s.argumentOrder[k]]);
            for (std::size_t p = 0; p < pairCount_; ++p) {
                s.sineCoefficients[p * stride + j] = t.sines[p];
                s.cosineCoefficients[p * stride + j] = t.cosines[p];
            }
            auto& block = s.blockArguments[j / kernelPadding];
            block = std::max(block, static_cast<std::int32_t>(needed(t)));
            ++j;
        }
        j = paddedSize(j);
        s.groupStart.push_back(static_cast<std::int32_t>(j));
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
    std::array<double, maximumAngleArguments> stored{}, storedSteps{};
    for (std::size_t k = 0; k < series.argumentCount; ++k) {
        stored[k] = arguments[series.argumentOrder[k]];
        if (!steps.empty()) storedSteps[k] = steps[series.argumentOrder[k]];
    }
    kernels.angleSums(series.view(), groups, stored.data(), steps.empty() ? nullptr : storedSteps.data(), sums.data(),
                      stepSums.data());
}

}  // namespace orvel
