#include "astro/vector_units.h"

#include <array>

#include "astro/vector_kernels.h"

namespace orvel {

namespace {

// What the processor offers, as the C library's start-up found it (the checks include the
// operating system's saving of the wider registers).
bool processorHas(VectorUnit unit) {
#if defined(__x86_64__)
    __builtin_cpu_init();
    switch (unit) {
        case VectorUnit::avx512: return __builtin_cpu_supports("avx512f");
        case VectorUnit::avx2: return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
        case VectorUnit::sse2: return true;
        case VectorUnit::scalar: return true;
    }
    return false;
#else
    return unit == VectorUnit::scalar;
#endif
}

const VectorKernels* compiledKernels(VectorUnit unit) {
    switch (unit) {
        case VectorUnit::sse2: return sse2Kernels();
        case VectorUnit::avx2: return avx2Kernels();
        case VectorUnit::avx512: return avx512Kernels();
        case VectorUnit::scalar: return nullptr;
    }
    return nullptr;
}

bool usable(VectorUnit unit) { return unit == VectorUnit::scalar || (processorHas(unit) && compiledKernels(unit)); }

}  // namespace

VectorUnit widestVectorUnit() {
    static const VectorUnit widest = [] {
        for (VectorUnit unit : {VectorUnit::avx512, VectorUnit::avx2, VectorUnit::sse2})
            if (usable(unit)) return unit;
        return VectorUnit::scalar;
    }();
    return widest;
}

std::vector<VectorUnit> availableVectorUnits() {
    std::vector<VectorUnit> units;
    for (VectorUnit unit : {VectorUnit::scalar, VectorUnit::sse2, VectorUnit::avx2, VectorUnit::avx512})
        if (usable(unit)) units.push_back(unit);
    return units;
}

std::string_view vectorUnitName(VectorUnit unit) {
    switch (unit) {
        case VectorUnit::scalar: return "scalar";
        case VectorUnit::sse2: return "SSE2";
        case VectorUnit::avx2: return "AVX2";
        case VectorUnit::avx512: return "AVX-512";
    }
    return "";
}

const VectorKernels* kernelsOf(VectorUnit unit) {
    static const std::array<const VectorKernels*, 4> kernels = [] {
        std::array<const VectorKernels*, 4> k{};
        for (VectorUnit u : {VectorUnit::sse2, VectorUnit::avx2, VectorUnit::avx512})
            k[static_cast<std::size_t>(u)] = processorHas(u) ? compiledKernels(u) : nullptr;
        return k;
    }();
    return kernels[static_cast<std::size_t>(unit)];
}

}  // namespace orvel
