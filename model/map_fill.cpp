// The map's flood fill, built once for each instruction set from
// map_fill_rows.h. Each build gets the operations of its words: one word at a
// time, or four (AVX2).

#include "model/map_fill.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/cpu_features.h"
#include "model/target_region.h"
#include "model/map.h"

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define MAP_FILL_X86 1
#include <immintrin.h>
#endif

namespace {

using Word = std::uint64_t;
constexpr std::size_t WordCells = 64;

std::size_t WordsFor(std::size_t cells)
{
    return (cells + WordCells - 1) / WordCells;
}

void Prefetch(const void* p)
{
#if defined(__GNUC__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// Bit i := p[i] == value, for the n (up to 64) cells of a word.
Word EqualCells(const std::uint8_t* p, std::size_t n, std::uint8_t value)
{
    Word bits = 0;
    for (std::size_t i = 0; i < n; ++i)
        bits |= Word{p[i] == value} << i;
    return bits;
}

// p[i] := to where bit i of bits is set, for the n (up to 64) cells of a word.
void WriteCells(std::uint8_t* p, std::size_t n, Word bits, std::uint8_t to)
{
    for (std::size_t i = 0; i < n; ++i) {
        if ((bits >> i) & 1)
            p[i] = to;
    }
}

// The operations on one word at a time.
struct OneWord {
    using V = Word;
    static constexpr std::size_t Words = 1;
    static V Zero() { return 0; }
    static V Load(const Word* p) { return *p; }
    static void Store(Word* p, V v) { *p = v; }
    static V Add(V a, V b) { return a + b; }
    static V And(V a, V b) { return a & b; }
    static V AndNot(V a, V b) { return ~a & b; }
    static V Or(V a, V b) { return a | b; }
    static V Xor(V a, V b) { return a ^ b; }
    template <int S>
    static V Down(V a)
    {
        return a >> S;
    }
    template <int S>
    static V Up(V a)
    {
        return a << S;
    }
    static bool None(V a) { return a == 0; }
    // Bit i: bit 63 of word i.
    static unsigned TopBits(V a) { return static_cast<unsigned>(a >> 63); }
    // The words one on from those of v, the last from after; and one back,
    // the first from before.
    static V NextWords(V, V after) { return after; }
    static V PreviousWords(V before, V) { return before; }
    // The 64 cells of a word: which hold value; those of bits set to to.
    static Word Equal64(const std::uint8_t* p, std::uint8_t value) { return EqualCells(p, WordCells, value); }
    static void Write64(std::uint8_t* p, Word bits, std::uint8_t to) { WriteCells(p, WordCells, bits, to); }
};

// The bit rows of a fill. Kept from fill to fill, so a large map's rows
// are not fetched fresh from the system for every fill.
struct FillRows {
    std::vector<Word> free, filled, none;
    std::vector<Word> dirty, noDirty, unwritten;
    std::vector<std::uint8_t> state, pending;
};

FillRows& RowsOfThisThread()
{
    static thread_local FillRows rows;
    return rows;
}

namespace plain {
using Lanes = OneWord;
#include "model/map_fill_rows.h"
}  // namespace plain

#if defined(MAP_FILL_X86)

MOZARO_TARGET_BEGIN("avx2")

namespace avx2 {

struct FourWords {
    using V = __m256i;
    static constexpr std::size_t Words = 4;
    static V Zero() { return _mm256_setzero_si256(); }
    static V Load(const Word* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void Store(Word* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static V Add(V a, V b) { return _mm256_add_epi64(a, b); }
    static V And(V a, V b) { return _mm256_and_si256(a, b); }
    static V AndNot(V a, V b) { return _mm256_andnot_si256(a, b); }
    static V Or(V a, V b) { return _mm256_or_si256(a, b); }
    static V Xor(V a, V b) { return _mm256_xor_si256(a, b); }
    template <int S>
    static V Down(V a)
    {
        return _mm256_srli_epi64(a, S);
    }
    template <int S>
    static V Up(V a)
    {
        return _mm256_slli_epi64(a, S);
    }
    static bool None(V a) { return _mm256_testz_si256(a, a) != 0; }
    static unsigned TopBits(V a) { return static_cast<unsigned>(_mm256_movemask_pd(_mm256_castsi256_pd(a))); }
    // Words 1, 2, 3 of v and word 0 of after; word 3 of before and words 0,
    // 1, 2 of v.
    static V NextWords(V v, V after) { return _mm256_alignr_epi8(_mm256_permute2x128_si256(v, after, 0x21), v, 8); }
    static V PreviousWords(V before, V v) { return _mm256_alignr_epi8(v, _mm256_permute2x128_si256(before, v, 0x21), 8); }

    static Word Equal64(const std::uint8_t* p, std::uint8_t value)
    {
        const __m256i v = _mm256_set1_epi8(static_cast<char>(value));
        const auto half = [&v](const std::uint8_t* q) {
            const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
            return Word{static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(c, v)))};
        };
        return half(p) | half(p + 32) << 32;
    }

    static void Write64(std::uint8_t* p, Word bits, std::uint8_t to)
    {
        const __m256i value = _mm256_set1_epi8(static_cast<char>(to));
        // Byte i of a half gets the byte of bits that holds its bit, then
        // that bit alone.
        const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1,  //
                                                2, 2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3);
        const __m256i select = _mm256_set1_epi64x(static_cast<long long>(0x8040201008040201ull));
        for (int j = 0; j < 2; ++j) {
            const auto half = static_cast<std::uint32_t>(bits >> (32 * j));
            auto* q = reinterpret_cast<__m256i*>(p + 32 * j);
            const __m256i b = _mm256_shuffle_epi8(_mm256_set1_epi32(static_cast<int>(half)), spread);
            const __m256i mask = _mm256_cmpeq_epi8(_mm256_and_si256(b, select), select);
            _mm256_storeu_si256(q, _mm256_blendv_epi8(_mm256_loadu_si256(q), value, mask));
        }
    }
};

using Lanes = FourWords;
#include "model/map_fill_rows.h"

}  // namespace avx2

MOZARO_TARGET_END()

#endif

MapFillPath BestPath()
{
#if defined(MAP_FILL_X86)
    if (HasAvx2())
        return MapFillPath::Avx2;
#endif
    return MapFillPath::Plain;
}

}  // namespace

bool CanFillMapWith(MapFillPath path)
{
    switch (path) {
    case MapFillPath::Plain:
        return true;
#if defined(MAP_FILL_X86)
    case MapFillPath::Avx2:
        return HasAvx2();
#endif
    default:
        return false;
    }
}

void FloodFillMapWith(MapFillPath path, Project& project, std::int32_t x, std::int32_t y, std::int32_t oldTile,
                      std::int32_t newTile)
{
    if (!project.map || newTile == oldTile || newTile < 0 || newTile >= project.tileCount || newTile > 255)
        return;
    // A position outside the map reads as -1, which must not match an old tile of -1.
    const std::int32_t start = GetMapCell(project, x, y);
    if (start < 0 || start != oldTile || !CanFillMapWith(path))
        return;
    auto fill = plain::FillMap;
#if defined(MAP_FILL_X86)
    if (path == MapFillPath::Avx2)
        fill = avx2::FillMap;
#endif
    fill(*project.map, static_cast<std::size_t>(x), static_cast<std::size_t>(y), static_cast<std::uint8_t>(oldTile),
         static_cast<std::uint8_t>(newTile), RowsOfThisThread());
}

void FloodFillMap(Project& project, std::int32_t x, std::int32_t y, std::int32_t oldTile, std::int32_t newTile)
{
    FloodFillMapWith(BestPath(), project, x, y, oldTile, newTile);
}
