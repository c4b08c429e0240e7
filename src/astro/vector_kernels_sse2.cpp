// The series kernels for SSE2, the x86-64 baseline: two lanes, glibc's vector sine and cosine.
#include "astro/vector_kernels.h"

#if defined(__x86_64__) && defined(__SSE2__)
#include <emmintrin.h>

extern "C" __m128d _ZGVbN2v_sin(__m128d);
extern "C" __m128d _ZGVbN2v_cos(__m128d);
extern "C" __m128d _ZGVbN2v_asin(__m128d);

namespace orvel {

namespace {

struct Sse2 {
    using V = __m128d;
    static constexpr std::size_t width = 2;
    static V load(const double* p) { return _mm_loadu_pd(p); }
    static void store(double* p, V v) { _mm_storeu_pd(p, v); }
    static V set(double x) { return _mm_set1_pd(x); }
    static V add(V a, V b) { return _mm_add_pd(a, b); }
    static V sub(V a, V b) { return _mm_sub_pd(a, b); }
    static V mul(V a, V b) { return _mm_mul_pd(a, b); }
    static V fma(V a, V b, V c) { return _mm_add_pd(_mm_mul_pd(a, b), c); }
    static V fnma(V a, V b, V c) { return _mm_sub_pd(c, _mm_mul_pd(a, b)); }
    static V floor(V a) {
        alignas(16) double lanes[2];
        _mm_store_pd(lanes, a);
        return _mm_set_pd(__builtin_floor(lanes[1]), __builtin_floor(lanes[0]));
    }
    static V multipliers(const std::int8_t* p) { return _mm_set_pd(p[1], p[0]); }
    static V sin(V a) { return _ZGVbN2v_sin(a); }
    static V cos(V a) { return _ZGVbN2v_cos(a); }
    static V asin(V a) { return _ZGVbN2v_asin(a); }
    static V abs(V a) { return _mm_andnot_pd(_mm_set1_pd(-0.0), a); }
    static V below(V a, V b) { return _mm_and_pd(_mm_cmplt_pd(a, b), _mm_set1_pd(1)); }
    static double sum(V a) { return _mm_cvtsd_f64(_mm_add_sd(a, _mm_unpackhi_pd(a, a))); }
};

#include "astro/vector_kernel_loops.h"

}  // namespace

const VectorKernels* sse2Kernels() { return kernelTable<Sse2>(); }

}  // namespace orvel

#else

namespace orvel {
const VectorKernels* sse2Kernels() { return nullptr; }
}  // namespace orvel

#endif
