#pragma once
// Compiles a region of code for one instruction set, for the paths that are
// chosen at run time by what the processor offers:
//   MOZARO_TARGET_BEGIN("avx2")  ...functions...  MOZARO_TARGET_END()
// Regions do not nest.

#define MOZARO_PRAGMA(text) _Pragma(#text)

#if defined(__clang__)
#define MOZARO_TARGET_BEGIN(isa) MOZARO_PRAGMA(clang attribute push(__attribute__((target(isa))), apply_to = function))
#define MOZARO_TARGET_END() MOZARO_PRAGMA(clang attribute pop)
#else
#define MOZARO_TARGET_BEGIN(isa) MOZARO_PRAGMA(GCC push_options) MOZARO_PRAGMA(GCC target(isa))
#define MOZARO_TARGET_END() MOZARO_PRAGMA(GCC pop_options)
#endif
