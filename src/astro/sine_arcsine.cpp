#include "astro/sine_arcsine.h"

#include <cmath>
#include <stdexcept>

#include "astro/angles.h"
#include "astro/vector_kernels.h"

namespace orvel {

std::vector<double> sineArcsineFixedPoints(std::span<const double> starts, std::span<const double> factors, double c,
                                           double divisor, double tolerance, int maximumSteps, VectorUnit unit) {
    if (starts.size() != factors.size()) throw std::logic_error("sineArcsineFixedPoints: arrays of unequal length");
    const std::size_t n = starts.size();
    if (const VectorKernels* kernels = kernelsOf(unit)) {
        // Padded lanes start at the fixed point 0.
        const std::size_t padded = (n + kernelPadding - 1) / kernelPadding * kernelPadding;
        std::vector<double> s(padded, 0.0), a(padded, 0.0), results(padded);
        std::copy(starts.begin(), starts.end(), s.begin());
        std::copy(factors.begin(), factors.end(), a.begin());
        kernels->sineArcsineFixedPoints(s.data(), a.data(), c, divisor, tolerance, maximumSteps, padded, results.data());
        results.resize(n);
        return results;
    }
    std::vector<double> results(n);
    for (std::size_t k = 0; k < n; ++k) {
        double r = starts[k];
        for (int step = 0; step < maximumSteps; ++step) {
            const double previous = r;
            r = starts[k] + factors[k] * asinDeg(c * sinDeg(r)) / divisor;
            if (std::abs(previous - r) < tolerance) break;
        }
        results[k] = r;
    }
    return results;
}

}  // namespace orvel
