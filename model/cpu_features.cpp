/*
 * Asks the processor once whether it supports AVX2 and keeps the answer for later calls.
 */
#include "model/cpu_features.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define MOZARO_CPU_FEATURES_X86 1
#endif

bool HasAvx2()
{
#ifdef MOZARO_CPU_FEATURES_X86
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}
