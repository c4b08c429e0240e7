// The series kernels for AVX-512: eight lanes, glibc's vector sine and cosine. Built with the
// AVX-512 instruction set; run only where the processor has it.
#include "astro/vector_kernels.h"

#if defined(__AVX512F__)
#include <immintrin.h>

extern "C" __m512d _ZGVeN8v_sin(__m512d);
extern "C" __m512d _ZGVeN8v_cos(__m512d);
extern "C" __m512d _ZGVeN8v_asin(__m512d);

namespace orvel {

namespace {

struct Avx512 {
    using V = __m512d;
    static constexpr std::size_t width = 8;
    static V load(const double* p) { return _mm512_loadu_pd(p); }
    static void store(double* p, V v) { _mm512_storeu_pd(p, v); }
    static V set(double x) { return _mm512_set1_pd(x); }
    static V add(V a, V b) { return _mm512_add_pd(a, b); }
    static V sub(V a, V b) { return _mm512_sub_pd(a, b); }
    static V mul(V a, V b) { return _mm512_mul_pd(a, b); }
    static V fma(V a, V b, V c) { return _mm512_fmadd_pd(a, b, c); }
    static V fnma(V a, V b, V c) { return _mm512_fnmadd_pd(a, b, c); }
    // The masked forms take a defined vector for their unused lanes (GCC 12 warns about the plain ones).
    static V floor(V a) { return _mm512_mask_roundscale_pd(a, 0xFF, a, _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC); }
    static V multipliers(const std::int8_t* p) {
        return _mm512_mask_cvtepi32_pd(_mm512_setzero_pd(), 0xFF,
                                       _mm256_cvtepi8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p))));
    }
    static V sin(V a) { return _ZGVeN8v_sin(a); }
    static V cos(V a) { return _ZGVeN8v_cos(a); }
    static V asin(V a) { return _ZGVeN8v_asin(a); }
    static V abs(V a) {
        return _mm512_castsi512_pd(_mm512_and_si512(_mm512_castpd_si512(a), _mm512_set1_epi64(0x7fffffffffffffff)));
    }
    static V below(V a, V b) { return _mm512_maskz_mov_pd(_mm512_cmp_pd_mask(a, b, _CMP_LT_OQ), _mm512_set1_pd(1)); }
    static double sum(V a) {
        const __m256d half = _mm256_add_pd(_mm512_mask_extractf64x4_pd(_mm256_setzero_pd(), 0xF, a, 0),
                                           _mm512_mask_extractf64x4_pd(_mm256_setzero_pd(), 0xF, a, 1));
        const __m128d quarter = _mm_add_pd(_mm256_castpd256_pd128(half), _mm256_extractf128_pd(half, 1));
        return _mm_cvtsd_f64(_mm_add_sd(quarter, _mm_unpackhi_pd(quarter, quarter)));
    }
};

#include "astro/vector_kernel_loops.h"

}  // namespace

const VectorKernels* avx512Kernels() { return kernelTable<Avx512>(); }

}  // namespace orvel

#else

namespace orvel {
const VectorKernels* avx512Kernels() { return nullptr; }
}  // namespace orvel

#endif
