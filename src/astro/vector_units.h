#pragma once
// The vector units the series evaluations can run on. On x86-64 the sums of the planetary, lunar
// and nutation series take their sines and cosines from glibc's vector mathematics (libmvec) eight,
// four or two at a time, with AVX-512, AVX2 (with FMA) or SSE2, whichever is the widest the
// processor and the system offer; `scalar` is the term-by-term evaluation with the C library's
// functions, the reference every vector path is tested against and the route on other processors.
#include <string_view>
#include <vector>

namespace orvel {

enum class VectorUnit { scalar, sse2, avx2, avx512 };

// The widest unit of this processor, found once.
VectorUnit widestVectorUnit();

// Every unit this processor can run, narrowest first (scalar always).
std::vector<VectorUnit> availableVectorUnits();

std::string_view vectorUnitName(VectorUnit unit);

}  // namespace orvel
