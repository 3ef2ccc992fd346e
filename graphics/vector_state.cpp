#include "vector_state.h"

#if (defined(__GNUC__) || defined(__clang__)) && (defined(__x86_64__) || defined(__i386__))

#include <immintrin.h>

namespace {

__attribute__((target("avx"))) void ZeroUpper() { _mm256_zeroupper(); }

// True when the processor has AVX and the system saves its registers.
bool HasAvx() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx");
}

}  // namespace

void ClearUpperVectorState() {
    static const bool hasAvx = HasAvx();
    if (hasAvx) ZeroUpper();
}

#elif defined(_MSC_VER) && (defined(_M_X64) || defined(_M_IX86))

#include <immintrin.h>
#include <intrin.h>

namespace {

bool DetectAvx() {
    int info[4];
    __cpuid(info, 1);
    const bool avx = (info[2] & (1 << 28)) != 0, osxsave = (info[2] & (1 << 27)) != 0;
    // The system must save the 128- and 256-bit register state.
    return avx && osxsave && (_xgetbv(0) & 6) == 6;
}

}  // namespace

void ClearUpperVectorState() {
    static const bool hasAvx = DetectAvx();
    if (hasAvx) _mm256_zeroupper();
}

#else

void ClearUpperVectorState() {}

#endif
