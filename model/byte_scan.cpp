/*
 * Finds which byte values occur in a buffer and renumbers values by rank, choosing at run time
 * between AVX2 code and plain loops. The set that marking fills is what ranking takes as input.
 * The vector routines work through blocks of 32 bytes and leave the remainder to the plain
 * helpers, so both routes must compute the same mapping: a change to the rule in RankTable has to
 * be made in RankAvx2 as well.
 */
#include "model/byte_scan.h"

#include <algorithm>

#include "model/cpu_features.h"

#if (defined(__x86_64__) || defined(__i386__)) && (defined(__GNUC__) || defined(__clang__))
// The vector code relies on the target attribute and builtins of GCC and Clang, so other compilers
// and processors get the plain loops alone.
#define MOZARO_BYTE_SCAN_AVX2 1
#include <immintrin.h>
#endif

namespace {

constexpr std::size_t Values = 256;

ByteSet RankTable(const ByteSet& present, std::size_t limit)
{
    ByteSet table{};
    std::size_t rank = 0;
    for (std::size_t v = 0; v < Values; ++v) {
        // The rank is stored before it is raised, so a value does not count itself. With 2, 5 and
        // 9 present and limit 8, 2 becomes 0, 5 becomes 1, the absent 3 becomes 1, and 9 stays 9.
        table[v] = static_cast<std::uint8_t>(v < limit ? rank : v);
        if (v < limit && present[v])
            ++rank;
    }
    return table;
}

void MarkPlain(const std::uint8_t* bytes, std::size_t n, ByteSet& present)
{
    for (std::size_t i = 0; i < n; ++i)
        present[bytes[i]] = 1;
}

void RankPlain(std::uint8_t* bytes, std::size_t n, const ByteSet& table)
{
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = table[bytes[i]];
}

#ifdef MOZARO_BYTE_SCAN_AVX2

constexpr std::size_t Lane = 32;

__attribute__((target("avx2"))) __m256i Broadcast16(const std::uint8_t* sixteen)
{
    // The byte shuffle looks up within each 128-bit half separately, so both halves need their own
    // copy of the table.
    return _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(sixteen)));
}

// Looks up entry x & 15 of a 16-byte table in every byte (pshufb).
__attribute__((target("avx2"))) __m256i Lookup(__m256i table, __m256i x)
{
    // An index byte with bit 7 set would give 0 instead of an entry; the indexes passed in this
    // code are all below 32.
    return _mm256_shuffle_epi8(table, x);
}

__attribute__((target("avx2"))) __m256i HighNibbles(__m256i v)
{
    // The shift works on 16-bit units, so bits from the neighbouring byte slide in; the mask
    // removes them.
    return _mm256_and_si256(_mm256_srli_epi16(v, 4), _mm256_set1_epi8(0x0F));
}

__attribute__((target("avx2"))) __m256i LowNibbles(__m256i v)
{
    return _mm256_and_si256(v, _mm256_set1_epi8(0x0F));
}

// Tests each block of 32 bytes against a 256-bit bitmap of the values
// seen so far; only a block holding a new value is marked byte by byte,
// which happens at most 256 times.
__attribute__((target("avx2"))) void MarkAvx2(const std::uint8_t* bytes, std::size_t n, ByteSet& present)
{
    std::uint8_t bits[32] = {};
    // Values already marked on entry go into the bitmap too, so they do not send a block down the
    // slow path.
    for (std::size_t v = 0; v < Values; ++v)
        if (present[v])
            bits[v >> 3] |= static_cast<std::uint8_t>(1u << (v & 7));
    __m256i low = Broadcast16(bits), high = Broadcast16(bits + 16);
    const std::uint8_t bitOf[16] = {1, 2, 4, 8, 16, 32, 64, 128, 1, 2, 4, 8, 16, 32, 64, 128};
    const __m256i bitTable = Broadcast16(bitOf);
    const __m256i sixteen = _mm256_set1_epi8(16);

    std::size_t i = 0;
    for (; i + Lane <= n; i += Lane) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i));
        // Value v has its bit in bitmap byte v >> 3, at position v & 7. For 202 that is byte 25,
        // bit 2: index 25 has bit 4 set, so the result comes from entry 9 of the upper table.
        const __m256i index = _mm256_and_si256(_mm256_srli_epi16(v, 3), _mm256_set1_epi8(0x1F));
        const __m256i upper = _mm256_cmpeq_epi8(_mm256_and_si256(index, sixteen), sixteen);
        const __m256i byte = _mm256_blendv_epi8(Lookup(low, index), Lookup(high, index), upper);
        const __m256i bit = Lookup(bitTable, _mm256_and_si256(v, _mm256_set1_epi8(7)));
        const __m256i seen = _mm256_cmpeq_epi8(_mm256_and_si256(byte, bit), bit);
        // All 32 mask bits set means that the block holds no new value.
        if (_mm256_movemask_epi8(seen) == -1)
            continue;
        for (std::size_t j = i; j < i + Lane; ++j) {
            present[bytes[j]] = 1;
            bits[bytes[j] >> 3] |= static_cast<std::uint8_t>(1u << (bytes[j] & 7));
        }
        // The registers are copies of the bitmap and must be reloaded, or the values just marked
        // would keep counting as new.
        low = Broadcast16(bits);
        high = Broadcast16(bits + 16);
    }
    MarkPlain(bytes + i, n - i, present);
}

// rank(v) = present values below the 16-value group of v, plus the present
// values of the group below v: a popcount of the group's 16-bit mask cut
// below v, taken byte by byte through nibble tables.
__attribute__((target("avx2"))) void RankAvx2(std::uint8_t* bytes, std::size_t n, const ByteSet& present,
                                              std::size_t limit)
{
    std::uint8_t groupBase[16], maskLow[16], maskHigh[16], belowLow[16], belowHigh[16], popcount[16];
    std::size_t rank = 0;
    for (std::size_t g = 0; g < 16; ++g) {
        // Stored before the group's own values are counted, so it is at most 240 and fits a byte.
        groupBase[g] = static_cast<std::uint8_t>(rank);
        maskLow[g] = maskHigh[g] = 0;
        for (std::size_t j = 0; j < 16; ++j) {
            const std::size_t v = 16 * g + j;
            // Values at or above the limit stay out of the masks, as they must not raise a rank.
            if (v >= limit || !present[v])
                continue;
            ++rank;
            if (j < 8)
                maskLow[g] |= static_cast<std::uint8_t>(1u << j);
            else
                maskHigh[g] |= static_cast<std::uint8_t>(1u << (j - 8));
        }
    }
    for (unsigned j = 0; j < 16; ++j) {
        // These masks keep the bits below position j of a 16-bit group mask. For j = 10 the low
        // byte is 0xFF and the high byte 0x03.
        belowLow[j] = static_cast<std::uint8_t>(j >= 8 ? 0xFF : (1u << j) - 1);
        belowHigh[j] = static_cast<std::uint8_t>(j >= 8 ? (1u << (j - 8)) - 1 : 0);
        popcount[j] = static_cast<std::uint8_t>(__builtin_popcount(j));
    }
    const __m256i base = Broadcast16(groupBase), low = Broadcast16(maskLow), high = Broadcast16(maskHigh);
    const __m256i cutLow = Broadcast16(belowLow), cutHigh = Broadcast16(belowHigh), pop = Broadcast16(popcount);
    // A limit of 256 does not fit a byte, and then there is nothing to keep, so the blend is
    // skipped.
    const bool keepsSome = limit < Values;
    const __m256i first = _mm256_set1_epi8(static_cast<char>(keepsSome ? limit : 0));

    std::size_t i = 0;
    for (; i + Lane <= n; i += Lane) {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + i));
        const __m256i group = HighNibbles(v), within = LowNibbles(v);
        const __m256i a = _mm256_and_si256(Lookup(low, group), Lookup(cutLow, within));
        const __m256i b = _mm256_and_si256(Lookup(high, group), Lookup(cutHigh, within));
        const __m256i countA = _mm256_add_epi8(Lookup(pop, LowNibbles(a)), Lookup(pop, HighNibbles(a)));
        const __m256i countB = _mm256_add_epi8(Lookup(pop, LowNibbles(b)), Lookup(pop, HighNibbles(b)));
        // With 2, 5 and 9 present and no limit, value 9 has group 0 and base 0. The low mask 0x24
        // cut by 0xFF counts 2, the high mask 0x02 cut by 0x01 counts 0, so the rank is 2.
        __m256i result = _mm256_add_epi8(Lookup(base, group), _mm256_add_epi8(countA, countB));
        if (keepsSome) {
            // AVX2 has no unsigned byte comparison; the maximum of v and the limit equals v
            // exactly when v is at or above the limit.
            const __m256i kept = _mm256_cmpeq_epi8(_mm256_max_epu8(v, first), v);
            result = _mm256_blendv_epi8(result, v, kept);
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(bytes + i), result);
    }
    RankPlain(bytes + i, n - i, RankTable(present, limit));
}

#endif

}  // namespace

void MarkPresentBytes(const std::uint8_t* bytes, std::size_t n, ByteSet& present)
{
#ifdef MOZARO_BYTE_SCAN_AVX2
    if (HasAvx2()) {
        MarkAvx2(bytes, n, present);
        return;
    }
#endif
    MarkPlain(bytes, n, present);
}

void RankBytes(std::uint8_t* bytes, std::size_t n, const ByteSet& present, std::size_t limit)
{
#ifdef MOZARO_BYTE_SCAN_AVX2
    if (HasAvx2()) {
        // RankAvx2 does not clamp the limit itself, while RankBytesPlain does, so only this route
        // needs it here.
        RankAvx2(bytes, n, present, std::min(limit, Values));
        return;
    }
#endif
    RankBytesPlain(bytes, n, present, limit);
}

void MarkPresentBytesPlain(const std::uint8_t* bytes, std::size_t n, ByteSet& present)
{
    MarkPlain(bytes, n, present);
}

void RankBytesPlain(std::uint8_t* bytes, std::size_t n, const ByteSet& present, std::size_t limit)
{
    RankPlain(bytes, n, RankTable(present, std::min(limit, Values)));
}
