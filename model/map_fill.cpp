// The map's flood fill on one bit per cell. Each row keeps two bit rows of
// 64-cell words: its free cells (holding the old tile, not filled yet) and
// its filled cells. A row grows by whole runs of free cells with one
// addition per word toward the right and a few shifts per word toward the
// left, so a map of short runs (random walls) costs words, not cells; a row
// all of the old tile is filled at once. Rows are revisited in alternating
// sweeps down and up, each only over the words where a neighbouring row
// gained cells, until no row can grow. Gained cells are written into the map
// at once, while the row is in the cache; a row's free cells are marked
// before its first write.

#include "model/map.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

using Word = std::uint64_t;
constexpr std::size_t WordCells = 64;
constexpr Word TopBit = Word{1} << 63;

std::size_t WordsFor(std::size_t cells)
{
    return (cells + WordCells - 1) / WordCells;
}

// The bits of the cells of a word (64 but at the end of a row).
Word CellBits(std::size_t cells)
{
    return cells >= WordCells ? ~Word{0} : (Word{1} << cells) - 1;
}

void Prefetch(const void* p)
{
#if defined(__GNUC__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

// Bit i of out[k] := row[64k + i] == value; bits past the row's w cells are
// 0. True when every cell of the row holds value. The next row (if any) is
// fetched meanwhile: a fill marks the rows one after another.
bool MarkCells(const std::uint8_t* row, std::size_t w, std::uint8_t value, Word* out, const std::uint8_t* next)
{
    std::size_t k = 0;
    Word all = ~Word{0};
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi8(static_cast<char>(value));
    const auto maskOf = [&v](const std::uint8_t* p) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return Word{static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, v)))};
    };
    for (; (k + 1) * WordCells <= w; ++k) {
        const std::uint8_t* p = row + k * WordCells;
        if (next)
            Prefetch(next + k * WordCells);
        out[k] = maskOf(p) | maskOf(p + 16) << 16 | maskOf(p + 32) << 32 | maskOf(p + 48) << 48;
        all &= out[k];
    }
#endif
    for (; k < WordsFor(w); ++k) {
        Word bits = 0;
        const std::size_t first = k * WordCells, end = std::min(w, first + WordCells);
        for (std::size_t i = first; i < end; ++i)
            bits |= Word{row[i] == value} << (i - first);
        out[k] = bits;
        all &= bits | ~CellBits(end - first);
    }
    return all == ~Word{0};
}

// p[i] := to where bit i of bits is set, for the word's cells (64 but at the
// end of a row). Those cells hold from, so the write is an exclusive or.
void WriteWord(std::uint8_t* p, std::size_t cells, Word bits, std::uint8_t from, std::uint8_t to)
{
    if (bits == 0)
        return;
#if defined(__SSE2__)
    if (cells == WordCells) {
        auto* q = reinterpret_cast<__m128i*>(p);
        if (bits == ~Word{0}) {
            const __m128i v = _mm_set1_epi8(static_cast<char>(to));
            for (int j = 0; j < 4; ++j)
                _mm_storeu_si128(q + j, v);
            return;
        }
        // Each bit of bits spread over its cell's byte: b0 x 8, b1 x 8, ...
        const __m128i b = _mm_cvtsi64_si128(static_cast<long long>(bits));
        const __m128i pairs = _mm_unpacklo_epi8(b, b);
        const __m128i low = _mm_unpacklo_epi16(pairs, pairs), high = _mm_unpackhi_epi16(pairs, pairs);
        const __m128i spread[4] = {_mm_unpacklo_epi32(low, low), _mm_unpackhi_epi32(low, low),
                                   _mm_unpacklo_epi32(high, high), _mm_unpackhi_epi32(high, high)};
        const __m128i select = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
        const __m128i change = _mm_set1_epi8(static_cast<char>(from ^ to));
        for (int j = 0; j < 4; ++j) {
            const __m128i mask = _mm_cmpeq_epi8(_mm_and_si128(spread[j], select), select);
            _mm_storeu_si128(q + j, _mm_xor_si128(_mm_loadu_si128(q + j), _mm_and_si128(mask, change)));
        }
        return;
    }
#endif
    for (std::size_t i = 0; i < cells; ++i) {
        if ((bits >> i) & 1)
            p[i] = to;
    }
}

// The bits of open reached from seeds (inside open) by steps toward bit 0
// through open bits.
Word FillTowardBitZero(Word seeds, Word open)
{
    Word g = seeds, p = open;
    g |= p & (g >> 1);
    p &= p >> 1;
    g |= p & (g >> 2);
    p &= p >> 2;
    g |= p & (g >> 4);
    p &= p >> 4;
    g |= p & (g >> 8);
    p &= p >> 8;
    g |= p & (g >> 16);
    p &= p >> 16;
    g |= p & (g >> 32);
    return g;
}

// The bit rows of a fill. Kept from fill to fill, so a large map's rows
// are not fetched fresh from the system for every fill.
struct FillRows {
    std::vector<Word> free, filled, none, gained, dirty, noDirty;
    std::vector<std::uint8_t> built, pending;
};

class MapFill {
    enum RowState : std::uint8_t { NotMarked, Marked, WholeRow };

public:
    MapFill(TileMap& map, std::uint8_t from, std::uint8_t to, FillRows& rows)
        : map_(map), from_(from), to_(to), w_(static_cast<std::size_t>(map.width)),
          h_(static_cast<std::size_t>(map.height)), words_(WordsFor(w_)), masks_(WordsFor(words_)), rows_(rows)
    {
        rows_.free.resize(words_ * h_);
        rows_.filled.assign(words_ * h_, 0);
        rows_.none.assign(words_, 0);
        rows_.gained.assign(words_, 0);
        rows_.dirty.assign(masks_ * h_, 0);
        rows_.noDirty.assign(masks_, 0);
        rows_.built.assign(h_, 0);
        rows_.pending.assign(h_, 0);
    }

    void Run(std::size_t x, std::size_t y)
    {
        const std::size_t k = x / WordCells;
        Dirty(static_cast<std::ptrdiff_t>(y))[k / WordCells] |= Word{1} << (k % WordCells);
        Grow(y, Word{1} << (x % WordCells));
        for (bool down = true; pendingRows_ > 0; down = !down) {
            for (std::size_t i = 0; i < h_; ++i) {
                const std::size_t row = down ? i : h_ - 1 - i;
                if (rows_.pending[row]) {
                    rows_.pending[row] = 0;
                    --pendingRows_;
                    Grow(row, 0);
                }
            }
        }
    }

private:
    bool Outside(std::ptrdiff_t y) const { return y < 0 || static_cast<std::size_t>(y) >= h_; }

    // Filled cells of row y; none outside the map.
    Word* Filled(std::ptrdiff_t y)
    {
        return Outside(y) ? rows_.none.data() : rows_.filled.data() + static_cast<std::size_t>(y) * words_;
    }

    // Cells of row y that hold the old tile and are not filled yet, marked
    // when first needed; none outside the map.
    Word* Free(std::ptrdiff_t y)
    {
        if (Outside(y))
            return rows_.none.data();
        const auto row = static_cast<std::size_t>(y);
        Word* bits = rows_.free.data() + row * words_;
        if (rows_.built[row] == NotMarked) {
            const std::uint8_t* cells = map_.cells.data() + row * w_;
            const std::uint8_t* next = row + 1 < h_ ? cells + w_ : nullptr;
            rows_.built[row] = MarkCells(cells, w_, from_, bits, next) ? WholeRow : Marked;
        }
        return bits;
    }

    // One bit per word of row y: the words where it may grow.
    Word* Dirty(std::ptrdiff_t y)
    {
        return Outside(y) ? rows_.noDirty.data() : rows_.dirty.data() + static_cast<std::size_t>(y) * masks_;
    }

    // Grows row y to the whole runs that hold a seed in its dirty words (the
    // start bit, else the free cells next to a filled cell above or below),
    // writes the gained cells and marks where the neighbouring rows may grow.
    void Grow(std::size_t y, Word start)
    {
        const auto row = static_cast<std::ptrdiff_t>(y);
        Word* free = Free(row);
        if (rows_.built[y] == WholeRow) {
            GrowWholeRow(row);
            return;
        }
        const Word* filledAbove = Filled(row - 1);
        const Word* filledBelow = Filled(row + 1);
        Word* dirty = Dirty(row);
        Word* gained = rows_.gained.data();
        // Toward higher bits: free + seeds carries from each run's lowest
        // seed to its end, across words. gained holds zeros outside lo..top.
        std::size_t lo = words_, top = 0;
        for (std::size_t d = 0; d < masks_; ++d) {
            while (dirty[d] != 0) {
                std::size_t k = d * WordCells + static_cast<std::size_t>(std::countr_zero(dirty[d]));
                dirty[d] &= dirty[d] - 1;
                lo = std::min(lo, k);
                bool seeded = true;
                Word carry = 0;
                for (;;) {
                    const Word m = free[k];
                    Word s = carry & m & 1;
                    if (seeded)
                        s |= m & (start ? start : filledAbove[k] | filledBelow[k]);
                    const Word sum = m + s;
                    carry = sum < m ? 1 : 0;
                    gained[k] = (m & (sum ^ m)) | s;
                    top = std::max(top, k);
                    if (carry == 0 || k + 1 == words_)
                        break;
                    ++k;
                    Word& mark = dirty[k / WordCells];
                    const Word bit = Word{1} << (k % WordCells);
                    seeded = (mark & bit) != 0;
                    mark &= ~bit;
                }
            }
        }
        if (lo <= top)
            GrowTowardBitZero(row, lo, top);
    }

    // From word top down to lo and on while a run goes on; each word is
    // final once passed, so it is written and shown to the neighbours then.
    void GrowTowardBitZero(std::ptrdiff_t row, std::size_t lo, std::size_t top)
    {
        Word* free = Free(row);
        Word* filled = Filled(row);
        Word* gained = rows_.gained.data();
        std::uint8_t* cells = map_.cells.data() + static_cast<std::size_t>(row) * w_;
        const Word* freeAbove = Free(row - 1);
        const Word* freeBelow = Free(row + 1);
        Word* dirtyAbove = Dirty(row - 1);
        Word* dirtyBelow = Dirty(row + 1);
        Word fromAbove = 0, reachAbove = 0, reachBelow = 0;
        for (std::size_t k = top;; --k) {
            const Word m = free[k];
            const Word g = gained[k] | (fromAbove ? m & TopBit : 0);
            gained[k] = 0;
            if (g != 0) {
                const Word gain = g == m ? m : FillTowardBitZero(g, m);
                free[k] = m & ~gain;
                filled[k] |= gain;
                WriteWord(cells + k * WordCells, std::min(WordCells, w_ - k * WordCells), gain, from_, to_);
                const Word above = gain & freeAbove[k], below = gain & freeBelow[k];
                dirtyAbove[k / WordCells] |= Word{above != 0} << (k % WordCells);
                dirtyBelow[k / WordCells] |= Word{below != 0} << (k % WordCells);
                reachAbove |= above;
                reachBelow |= below;
                fromAbove = gain & 1;
            } else {
                fromAbove = 0;
            }
            if (k == 0 || (k <= lo && fromAbove == 0))
                break;
        }
        if (reachAbove)
            MarkPending(static_cast<std::size_t>(row - 1));
        if (reachBelow)
            MarkPending(static_cast<std::size_t>(row + 1));
    }

    // A row all of the old tile with a seed is one run: all of it is filled.
    void GrowWholeRow(std::ptrdiff_t row)
    {
        const auto y = static_cast<std::size_t>(row);
        rows_.built[y] = Marked;
        Word* free = Free(row);
        Word* filled = Filled(row);
        std::fill(Dirty(row), Dirty(row) + masks_, 0);
        std::memset(map_.cells.data() + y * w_, to_, w_);
        const Word* freeAbove = Free(row - 1);
        const Word* freeBelow = Free(row + 1);
        Word* dirtyAbove = Dirty(row - 1);
        Word* dirtyBelow = Dirty(row + 1);
        Word reachAbove = 0, reachBelow = 0;
        for (std::size_t k = 0; k < words_; ++k) {
            filled[k] = free[k];
            free[k] = 0;
            dirtyAbove[k / WordCells] |= Word{freeAbove[k] != 0} << (k % WordCells);
            dirtyBelow[k / WordCells] |= Word{freeBelow[k] != 0} << (k % WordCells);
            reachAbove |= freeAbove[k];
            reachBelow |= freeBelow[k];
        }
        if (reachAbove)
            MarkPending(y - 1);
        if (reachBelow)
            MarkPending(y + 1);
    }

    void MarkPending(std::size_t n)
    {
        if (!rows_.pending[n]) {
            rows_.pending[n] = 1;
            ++pendingRows_;
        }
    }

    TileMap& map_;
    std::uint8_t from_, to_;
    std::size_t w_, h_, words_;
    std::size_t masks_;  // words of dirty marks per row
    FillRows& rows_;
    std::size_t pendingRows_ = 0;
};

}  // namespace

void FloodFillMap(Project& project, std::int32_t x, std::int32_t y, std::int32_t oldTile, std::int32_t newTile)
{
    if (!project.map || newTile == oldTile || newTile < 0 || newTile >= project.tileCount || newTile > 255)
        return;
    // A position outside the map reads as -1, which must not match an old tile of -1.
    const std::int32_t start = GetMapCell(project, x, y);
    if (start < 0 || start != oldTile)
        return;
    static thread_local FillRows rows;
    MapFill fill(*project.map, static_cast<std::uint8_t>(oldTile), static_cast<std::uint8_t>(newTile), rows);
    fill.Run(static_cast<std::size_t>(x), static_cast<std::size_t>(y));
}
