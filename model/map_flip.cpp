// The map's flips, built once for each instruction set from
// map_flip_rows.h: eight bytes at a time in a general register, 16 (SSSE3)
// or 32 (AVX2) in a vector register. Each hands what is left over of a row
// to the narrower build before it, down to single bytes.

#include "model/map_flip.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "model/cpu_features.h"
#include "model/target_region.h"
#include "model/map.h"
#include "model/map_rows.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MAP_FLIP_X86 1
#include <immintrin.h>
#endif

namespace {

constexpr std::size_t LineBytes = 64;

// Asks for the cache line that holds p, to be written.
void PrefetchLine(const std::uint8_t* p)
{
#if defined(__GNUC__)
    __builtin_prefetch(p, 1);
#else
    (void)p;
#endif
}

// What is left over after the plain path's words, a byte at a time.
namespace one_byte {

void ReverseRow(std::uint8_t* p, std::size_t n, const std::uint8_t*)
{
    std::reverse(p, p + n);
}

void SwapRows(std::uint8_t* a, std::uint8_t* b, std::size_t n, const std::uint8_t*, const std::uint8_t*)
{
    std::swap_ranges(a, a + n, b);
}

}  // namespace one_byte

namespace plain {

struct Block {
    using V = std::uint64_t;
    static constexpr std::size_t Bytes = sizeof(V);
    static V Load(const std::uint8_t* p)
    {
        V v;
        std::memcpy(&v, p, Bytes);
        return v;
    }
    static void Store(std::uint8_t* p, V v) { std::memcpy(p, &v, Bytes); }
    static V Reversed(V v)
    {
        v = (v & 0x00FF00FF00FF00FFull) << 8 | (v >> 8 & 0x00FF00FF00FF00FFull);
        v = (v & 0x0000FFFF0000FFFFull) << 16 | (v >> 16 & 0x0000FFFF0000FFFFull);
        return v << 32 | v >> 32;
    }
};

namespace narrower = one_byte;

#include "model/map_flip_rows.h"

}  // namespace plain

#if defined(MAP_FLIP_X86)

MOZARO_TARGET_BEGIN("ssse3")

namespace ssse3 {

struct Block {
    using V = __m128i;
    static constexpr std::size_t Bytes = sizeof(V);
    static V Load(const std::uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const V*>(p)); }
    static void Store(std::uint8_t* p, V v) { _mm_storeu_si128(reinterpret_cast<V*>(p), v); }
    static V Reversed(V v)
    {
        return _mm_shuffle_epi8(v, _mm_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0));
    }
};

namespace narrower = plain;

#include "model/map_flip_rows.h"

}  // namespace ssse3

MOZARO_TARGET_END()
MOZARO_TARGET_BEGIN("avx2")

namespace avx2 {

struct Block {
    using V = __m256i;
    static constexpr std::size_t Bytes = sizeof(V);
    static V Load(const std::uint8_t* p) { return _mm256_loadu_si256(reinterpret_cast<const V*>(p)); }
    static void Store(std::uint8_t* p, V v) { _mm256_storeu_si256(reinterpret_cast<V*>(p), v); }
    // The shuffle reverses each 16-byte lane; the permute swaps the lanes.
    static V Reversed(V v)
    {
        const V lanes = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0,  //
                                         15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
        return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, lanes), 0x4E);
    }
};

namespace narrower = ssse3;

#include "model/map_flip_rows.h"

}  // namespace avx2

MOZARO_TARGET_END()

#endif

// The row work of one path.
struct RowWork {
    void (*reverse)(std::uint8_t* p, std::size_t n, const std::uint8_t* next);
    void (*swap)(std::uint8_t* a, std::uint8_t* b, std::size_t n, const std::uint8_t* nextA, const std::uint8_t* nextB);
};

RowWork RowWorkOf(MapFlipPath path)
{
    switch (path) {
#if defined(MAP_FLIP_X86)
    case MapFlipPath::Ssse3:
        return {ssse3::ReverseRow, ssse3::SwapRows};
    case MapFlipPath::Avx2:
        return {avx2::ReverseRow, avx2::SwapRows};
#endif
    default:
        return {plain::ReverseRow, plain::SwapRows};
    }
}

MapFlipPath BestPath()
{
    if (CanFlipMapWith(MapFlipPath::Avx2))
        return MapFlipPath::Avx2;
    if (CanFlipMapWith(MapFlipPath::Ssse3))
        return MapFlipPath::Ssse3;
    return MapFlipPath::Plain;
}

}  // namespace

bool CanFlipMapWith(MapFlipPath path)
{
#if defined(MAP_FLIP_X86)
    if (path == MapFlipPath::Ssse3)
        return HasSsse3();
    if (path == MapFlipPath::Avx2)
        return HasAvx2();
#endif
    return path == MapFlipPath::Plain;
}

// Each row or pair of rows is given the next to fetch; the last is given
// its own.
void FlipMapTBWith(MapFlipPath path, Project& project)
{
    if (!CanFlipMapWith(path))
        return;
    const MapRows m = MapRowsOf(project);
    const auto swap = RowWorkOf(path).swap;
    const std::size_t pairs = m.height / 2;
    for (std::size_t y = 0; y < pairs; ++y) {
        std::uint8_t* top = m.cells + y * m.width;
        std::uint8_t* bottom = m.cells + (m.height - 1 - y) * m.width;
        const std::size_t ahead = y + 1 < pairs ? m.width : 0;
        swap(top, bottom, m.width, top + ahead, bottom - ahead);
    }
}

void FlipMapLRWith(MapFlipPath path, Project& project)
{
    if (!CanFlipMapWith(path))
        return;
    const MapRows m = MapRowsOf(project);
    const auto reverse = RowWorkOf(path).reverse;
    for (std::size_t y = 0; y < m.height; ++y) {
        std::uint8_t* row = m.cells + y * m.width;
        reverse(row, m.width, row + (y + 1 < m.height ? m.width : 0));
    }
}

void FlipMapTB(Project& project)
{
    FlipMapTBWith(BestPath(), project);
}

void FlipMapLR(Project& project)
{
    FlipMapLRWith(BestPath(), project);
}
