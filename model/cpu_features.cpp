/*
 * Probes the processor for each instruction set extension once and answers later calls from the
 * kept result.
 */
#include "model/cpu_features.h"

// __builtin_cpu_supports takes only a literal name.
#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
#define MOZARO_CPU_SUPPORTS(feature) __builtin_cpu_supports(feature)
#else
#define MOZARO_CPU_SUPPORTS(feature) false
#endif

bool HasSsse3()
{
    // Initialised on the first call; threads arriving meanwhile wait for it.
    static const bool has = MOZARO_CPU_SUPPORTS("ssse3");
    return has;
}

bool HasAvx2()
{
    static const bool has = MOZARO_CPU_SUPPORTS("avx2");
    return has;
}
