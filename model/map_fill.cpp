// The map's flood fill on one bit per cell. Each row keeps a bit row of
// 64-cell words, each word its free cells (holding the old tile, not filled
// yet) beside its filled cells, and one dirty bit per word: the words where
// a free cell may touch a filled one. A row grows its dirty words in rounds
// that do not wait on each other: a word takes the whole runs of its free
// cells that touch a filled cell above or below it, with one addition
// toward the right and a few shifts toward the left (more only for a long
// run), so a map of short runs (random walls) costs words, not cells; a run
// that goes on into the word beside seeds it for the next round. A row all
// of the old tile is filled at once. A word that grows makes the words
// above and below dirty where it touches their free cells. The map is swept
// band by band, down and up again, each band until none of its rows can
// grow, while its rows are in the cache. The filled cells are written into
// the map in one pass at the end.

#include "model/map.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

// MOZARO_PLAIN_MAP_FILL builds the plain path alone, so that it is tested
// on machines with SSE2 too.
#if defined(__SSE2__) && !defined(MOZARO_PLAIN_MAP_FILL)
#define MAP_FILL_SSE2 1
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

// A word of a bit row: its cells that hold the old tile and are not filled
// yet, and its filled cells. Side by side, so a word costs one pointer.
struct RowWord {
    Word free, filled;
};

// Bit i of out[k].free := row[64k + i] == value; bits past the row's w cells are
// 0. True when every cell of the row holds value. The next row (if any) is
// fetched meanwhile: a fill marks the rows one after another.
bool MarkCells(const std::uint8_t* row, std::size_t w, std::uint8_t value, RowWord* out, const std::uint8_t* next)
{
    std::size_t k = 0;
    Word all = ~Word{0};
#if defined(MAP_FILL_SSE2)
    const __m128i v = _mm_set1_epi8(static_cast<char>(value));
    const auto maskOf = [&v](const std::uint8_t* p) {
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        return Word{static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, v)))};
    };
    for (; (k + 1) * WordCells <= w; ++k) {
        const std::uint8_t* p = row + k * WordCells;
        if (next)
            Prefetch(next + k * WordCells);
        out[k].free = maskOf(p) | maskOf(p + 16) << 16 | maskOf(p + 32) << 32 | maskOf(p + 48) << 48;
        all &= out[k].free;
    }
#endif
    for (; k < WordsFor(w); ++k) {
        if (next)
            Prefetch(next + k * WordCells);
        Word bits = 0;
        const std::size_t first = k * WordCells, end = std::min(w, first + WordCells);
        for (std::size_t i = first; i < end; ++i)
            bits |= Word{row[i] == value} << (i - first);
        out[k].free = bits;
        all &= bits | ~CellBits(end - first);
    }
    return all == ~Word{0};
}

// p[i] := to where bit i of bits is set, for the word's cells (64 but at the
// end of a row). Those cells hold from, so the write is an exclusive or.
void WriteWord(std::uint8_t* p, std::size_t cells, Word bits, [[maybe_unused]] std::uint8_t from, std::uint8_t to)
{
    if (bits == 0)
        return;
#if defined(MAP_FILL_SSE2)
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
#if defined(__GNUC__)
[[gnu::noinline]]
#endif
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

// The whole runs of open that hold a seed (seeds inside open), within a word.
#if defined(__GNUC__)
[[gnu::always_inline]]
#endif
inline Word RunsWithSeeds(Word seeds, Word open)
{
    // Toward higher bits: open + seeds carries from each run's lowest seed to
    // its end.
    const Word up = (open & ((open + seeds) ^ open)) | seeds;
    // Toward bit 0 most runs end within three cells of their lowest seed.
    Word g = up | (open & (up >> 1));
    const Word pairs = open & (open >> 1);
    g |= pairs & (g >> 2);
    g |= pairs & (pairs >> 2) & (g >> 4);
    if ((open & ~g & (g >> 1)) != 0) [[unlikely]]
        g = FillTowardBitZero(g, open);
    return g;
}

// The bit rows of a fill. Kept from fill to fill, so a large map's rows
// are not fetched fresh from the system for every fill.
struct FillRows {
    std::vector<RowWord> words, none;
    std::vector<Word> dirty, noDirty;
    std::vector<std::uint8_t> built, pending;
};

class MapFill {
    enum RowState : std::uint8_t { NotMarked, Marked, WholeRow, Written };

public:
    MapFill(TileMap& map, std::uint8_t from, std::uint8_t to, FillRows& rows)
        : map_(map), from_(from), to_(to), w_(static_cast<std::size_t>(map.width)),
          h_(static_cast<std::size_t>(map.height)), words_(WordsFor(w_)), masks_(WordsFor(words_)), rows_(rows)
    {
        rows_.words.resize(Stride() * h_);
        rows_.none.assign(Stride(), RowWord{0, 0});
        rows_.dirty.assign(DirtyStride() * h_, 0);
        rows_.noDirty.assign(DirtyStride(), 0);
        rows_.built.assign(h_, 0);
        rows_.pending.assign(h_, 0);
    }

    void Run(std::size_t x, std::size_t y)
    {
        GrowFromStart(x, y);
        // Band by band down the map and up again; each band is swept until
        // it cannot grow, while its rows are in the cache.
        for (bool down = true; pendingRows_ > 0; down = !down) {
            for (std::size_t b = 0; b < h_; b += BandRows) {
                const std::size_t first = down ? b : (h_ - 1 - b) / BandRows * BandRows;
                SweepBand(first, std::min(h_, first + BandRows), down);
            }
        }
        WriteFilledCells();
    }

private:
    static constexpr std::size_t BandRows = 128;  // 512 KiB of a 4096 cell wide map

    bool AnyPending(std::size_t first, std::size_t end) const
    {
        return std::any_of(rows_.pending.begin() + static_cast<std::ptrdiff_t>(first),
                           rows_.pending.begin() + static_cast<std::ptrdiff_t>(end), [](std::uint8_t p) { return p != 0; });
    }

    // Sweeps rows first to end - 1, first in the direction of the pass, then
    // back and forth until none of them can grow.
    void SweepBand(std::size_t first, std::size_t end, bool down)
    {
        for (; AnyPending(first, end); down = !down) {
            for (std::size_t i = first; i < end; ++i) {
                const std::size_t row = down ? i : end - 1 - (i - first);
                if (rows_.pending[row]) {
                    rows_.pending[row] = 0;
                    --pendingRows_;
                    Grow(row);
                }
            }
        }
    }

    // The filled cells into the map in one pass, but for the rows filled
    // whole, which are written already.
    void WriteFilledCells()
    {
        for (std::size_t y = 0; y < h_; ++y) {
            if (rows_.built[y] != Marked)
                continue;
            std::uint8_t* cells = map_.cells.data() + y * w_;
            const RowWord* words = Row(static_cast<std::ptrdiff_t>(y));
            for (std::size_t k = 0; k < words_; ++k)
                WriteWord(cells + k * WordCells, std::min(WordCells, w_ - k * WordCells), words[k].filled, from_, to_);
        }
    }

    // Bit rows and dirty rows have a zero word on either side, so a word's
    // neighbours need no test at the row ends.
    std::size_t Stride() const { return words_ + 2; }
    std::size_t DirtyStride() const { return masks_ + 2; }

    bool Outside(std::ptrdiff_t y) const { return y < 0 || static_cast<std::size_t>(y) >= h_; }

    // The words of row y, its free cells marked when first needed; no cells
    // outside the map.
    RowWord* Row(std::ptrdiff_t y)
    {
        if (Outside(y))
            return rows_.none.data() + 1;
        const auto row = static_cast<std::size_t>(y);
        RowWord* words = rows_.words.data() + row * Stride() + 1;
        if (rows_.built[row] == NotMarked) {
            std::fill(words - 1, words + words_ + 1, RowWord{0, 0});
            const std::uint8_t* cells = map_.cells.data() + row * w_;
            const std::uint8_t* next = row + 1 < h_ ? cells + w_ : nullptr;
            rows_.built[row] = MarkCells(cells, w_, from_, words, next) ? WholeRow : Marked;
        }
        return words;
    }

    // One bit per word of row y: the words that may hold a free cell next
    // to a filled one.
    Word* Dirty(std::ptrdiff_t y)
    {
        return (Outside(y) ? rows_.noDirty.data() : rows_.dirty.data() + static_cast<std::size_t>(y) * DirtyStride()) + 1;
    }

    static void MarkDirty(Word* dirty, std::size_t k) { dirty[k / WordCells] |= Word{1} << (k % WordCells); }

    // Row y grown by the whole runs of its free cells that touch a filled
    // cell of the rows above and below in its dirty words, 64 words at a
    // time, in rounds: a run that reaches the top of a word goes on as a
    // seed at the bottom of the next in the next round, one that reaches
    // the bottom at the top of the one before. The words of a round do not
    // wait on each other, so they overlap in the processor. The words of the
    // rows next to it whose free cells touch the new cells are made dirty.
    void Grow(std::size_t y)
    {
        const auto row = static_cast<std::ptrdiff_t>(y);
        RowWord* words = Row(row);
        Word* dirty = Dirty(row);
        if (rows_.built[y] == WholeRow) {
            std::fill(dirty, dirty + masks_, 0);
            GrowWholeRow(row);
            return;
        }
        const RowWord* wordsAbove = Row(row - 1);
        const RowWord* wordsBelow = Row(row + 1);
        Word* dirtyAbove = Dirty(row - 1);
        Word* dirtyBelow = Dirty(row + 1);
        Word reachAbove = 0, reachBelow = 0;
        Word carry = 0;  // a seed at the bottom of the chunk's first word
        for (std::size_t d = 0; d < masks_; ++d) {
            RowWord* chunk = words + d * WordCells;
            const RowWord* chunkAbove = wordsAbove + d * WordCells;
            const RowWord* chunkBelow = wordsBelow + d * WordCells;
            Word todo = dirty[d] | carry, bottoms = carry, tops = 0, above = 0, below = 0;
            bool backOut = false;
            dirty[d] = 0;
            carry = 0;
            while (todo != 0) {
                Word nextBottoms = 0, nextTops = 0;
                const Word round = todo;
                for (; todo != 0; todo &= todo - 1) {
                    const auto i = static_cast<std::size_t>(std::countr_zero(todo));
                    const Word m = chunk[i].free;
                    const Word seeds =
                        (chunkAbove[i].filled | chunkBelow[i].filled | ((bottoms >> i) & 1) | ((tops >> i) << 63)) & m;
                    const Word gain = RunsWithSeeds(seeds, m);
                    chunk[i].free = m & ~gain;
                    chunk[i].filled |= gain;
                    above |= Word{(gain & chunkAbove[i].free) != 0} << i;
                    below |= Word{(gain & chunkBelow[i].free) != 0} << i;
                    // Onward into the next word, back into the one before.
                    nextBottoms |= ((gain >> 63) & chunk[i + 1].free) << i << 1;  // none past bit 63
                    nextTops |= ((gain & (chunk[i - 1].free >> 63)) << i) >> 1;   // none before bit 0
                }
                // The chunk's end words pass runs on to the chunks beside.
                if ((round >> 63) && (chunk[63].filled >> 63) && (chunk[64].free & 1))
                    carry = 1;
                if ((round & 1) && (chunk[0].filled & 1) && (chunk[-1].free >> 63))
                    backOut = true;
                todo = nextBottoms | nextTops;
                bottoms = nextBottoms;
                tops = nextTops;
            }
            dirtyAbove[d] |= above;
            dirtyBelow[d] |= below;
            reachAbove |= above;
            reachBelow |= below;
            if (backOut)
                GrowBackFrom(row, d * WordCells - 1);
        }
        if (reachAbove)
            MarkPending(y - 1);
        if (reachBelow)
            MarkPending(y + 1);
    }

    // A run coming into word k of the row from the word after it: the top
    // run of each word, on while it reaches the bottom.
    void GrowBackFrom(std::ptrdiff_t row, std::size_t k)
    {
        const RowWord* words = Row(row);
        for (std::size_t j = k + 1; j-- > 0;) {
            if (!(GrowWord(row, j, TopBit & words[j].free) & 1) || !(words[j - 1].free >> 63))
                break;
        }
    }

    // The start cell's run, word by word toward either side.
    void GrowFromStart(std::size_t x, std::size_t y)
    {
        const auto row = static_cast<std::ptrdiff_t>(y);
        const RowWord* words = Row(row);
        if (rows_.built[y] == WholeRow) {
            GrowWholeRow(row);
            return;
        }
        const std::size_t k = x / WordCells;
        const Word gain = GrowWord(row, k, Word{1} << (x % WordCells));
        for (std::size_t j = k + 1; (words[j - 1].filled >> 63) && (words[j].free & 1); ++j)
            GrowWord(row, j, 1);
        if ((gain & 1) && (words[k - 1].free >> 63))
            GrowBackFrom(row, k - 1);
    }

    // Word k of the row grown by the runs of seeds (free cells); the words
    // above and below made dirty where the new cells touch their free
    // cells. Answers the new cells.
    Word GrowWord(std::ptrdiff_t row, std::size_t k, Word seeds)
    {
        RowWord& word = Row(row)[k];
        const Word gain = RunsWithSeeds(seeds, word.free);
        word.free &= ~gain;
        word.filled |= gain;
        for (const std::ptrdiff_t n : {row - 1, row + 1}) {
            if ((gain & Row(n)[k].free) != 0) {
                MarkDirty(Dirty(n), k);
                MarkPending(static_cast<std::size_t>(n));
            }
        }
        return gain;
    }

    // A row all of the old tile with a seed is one run: all of it is
    // filled, and the words of the rows next to it whose free cells touch
    // it are made dirty.
    void GrowWholeRow(std::ptrdiff_t row)
    {
        const auto y = static_cast<std::size_t>(row);
        rows_.built[y] = Written;
        std::memset(map_.cells.data() + y * w_, to_, w_);
        RowWord* words = Row(row);
        const RowWord* wordsAbove = Row(row - 1);
        const RowWord* wordsBelow = Row(row + 1);
        Word* dirtyAbove = Dirty(row - 1);
        Word* dirtyBelow = Dirty(row + 1);
        Word reachAbove = 0, reachBelow = 0;
        for (std::size_t k = 0; k < words_; ++k) {
            words[k] = RowWord{0, words[k].free};
            const Word above = Word{(words[k].filled & wordsAbove[k].free) != 0} << (k % WordCells);
            const Word below = Word{(words[k].filled & wordsBelow[k].free) != 0} << (k % WordCells);
            dirtyAbove[k / WordCells] |= above;
            dirtyBelow[k / WordCells] |= below;
            reachAbove |= above;
            reachBelow |= below;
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
