// The series kernels for AVX2 with FMA: four lanes, glibc's vector sine and cosine. Built with
// those instruction sets; run only where the processor has them.
#include "astro/vector_kernels.h"

#if defined(__AVX2__) && defined(__FMA__)
#include <immintrin.h>

extern "C" __m256d _ZGVdN4v_sin(__m256d);
extern "C" __m256d _ZGVdN4v_cos(__m256d);
extern "C" __m256d _ZGVdN4v_asin(__m256d);

namespace orvel {

namespace {

struct Avx2 {
    using V = __m256d;
    static constexpr std::size_t width = 4;
    static V load(const double* p) { return _mm256_loadu_pd(p); }
    static void store(double* p, V v) { _mm256_storeu_pd(p, v); }
    static V set(double x) { return _mm256_set1_pd(x); }
    static V add(V a, V b) { return _mm256_add_pd(a, b); }
    static V sub(V a, V b) { return _mm256_sub_pd(a, b); }
    static V mul(V a, V b) { return _mm256_mul_pd(a, b); }
    static V fma(V a, V b, V c) { return _mm256_fmadd_pd(a, b, c); }
    static V fnma(V a, V b, V c) { return _mm256_fnmadd_pd(a, b, c); }
    static V floor(V a) { return _mm256_floor_pd(a); }
    static V multipliers(const std::int8_t* p) {
        std::int32_t four;
        __builtin_memcpy(&four, p, sizeof four);
        return _mm256_cvtepi32_pd(_mm_cvtepi8_epi32(_mm_cvtsi32_si128(four)));
    }
    static V sin(V a) { return _ZGVdN4v_sin(a); }
    static V cos(V a) { return _ZGVdN4v_cos(a); }
    static V asin(V a) { return _ZGVdN4v_asin(a); }
    static V abs(V a) { return _mm256_andnot_pd(_mm256_set1_pd(-0.0), a); }
    static V below(V a, V b) { return _mm256_and_pd(_mm256_cmp_pd(a, b, _CMP_LT_OQ), _mm256_set1_pd(1)); }
    static double sum(V a) {
        const __m128d half = _mm_add_pd(_mm256_castpd256_pd128(a), _mm256_extractf128_pd(a, 1));
        return _mm_cvtsd_f64(_mm_add_sd(half, _mm_unpackhi_pd(half, half)));
    }
};

#include "astro/vector_kernel_loops.h"

}  // namespace

const VectorKernels* avx2Kernels() { return kernelTable<Avx2>(); }

}  // namespace orvel

#else

namespace orvel {
const VectorKernels* avx2Kernels() { return nullptr; }
}  // namespace orvel

#endif
