// The map's flood fill on one bit per cell. Each row keeps two bit rows of
// 64-cell words: its open cells (holding the old tile) and the cells filled
// so far. A row grows by whole runs of open cells with one addition per word
// toward the right and a few shifts per word toward the left, so a map of
// short runs (random walls) costs words, not cells. Rows are revisited in
// alternating sweeps down and up, each only over the words where a
// neighbouring row gained cells, until no row can grow. Gained cells are
// written into the map at once, while the row is in the cache; a row's open
// cells are marked before its first write.

#include "model/map.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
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

// Bit i of out[k] := row[64k + i] == value; bits past the row's w cells are 0.
void MarkCells(const std::uint8_t* row, std::size_t w, std::uint8_t value, Word* out)
{
    std::size_t k = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi8(static_cast<char>(value));
    for (; (k + 1) * WordCells <= w; ++k) {
        const std::uint8_t* p = row + k * WordCells;
        Word bits = 0;
        for (int j = 0; j < 4; ++j) {
            const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 16 * j));
            const auto mask = static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(c, v)));
            bits |= Word{mask} << (16 * j);
        }
        out[k] = bits;
    }
#endif
    for (; k < WordsFor(w); ++k) {
        Word bits = 0;
        const std::size_t first = k * WordCells, end = std::min(w, first + WordCells);
        for (std::size_t i = first; i < end; ++i)
            bits |= Word{row[i] == value} << (i - first);
        out[k] = bits;
    }
}

// p[i] := value where bit i of bits is set, for the word's cells (64 but at
// the end of a row).
void WriteWord(std::uint8_t* p, std::size_t cells, Word bits, std::uint8_t value)
{
    if (bits == 0)
        return;
#if defined(__SSE2__)
    if (cells == WordCells) {
        const __m128i v = _mm_set1_epi8(static_cast<char>(value));
        const __m128i select = _mm_setr_epi8(1, 2, 4, 8, 16, 32, 64, -128, 1, 2, 4, 8, 16, 32, 64, -128);
        for (int j = 0; j < 4; ++j) {
            const auto part = static_cast<unsigned>(bits >> (16 * j)) & 0xFFFFu;
            auto* q = reinterpret_cast<__m128i*>(p + 16 * j);
            if (part == 0xFFFFu) {
                _mm_storeu_si128(q, v);
            } else if (part != 0) {
                const __m128i spread = _mm_unpacklo_epi64(_mm_set1_epi8(static_cast<char>(part & 0xFFu)),
                                                          _mm_set1_epi8(static_cast<char>(part >> 8)));
                const __m128i mask = _mm_cmpeq_epi8(_mm_and_si128(spread, select), select);
                const __m128i old = _mm_loadu_si128(q);
                _mm_storeu_si128(q, _mm_or_si128(_mm_and_si128(mask, v), _mm_andnot_si128(mask, old)));
            }
        }
        return;
    }
#endif
    for (std::size_t i = 0; i < cells; ++i) {
        if ((bits >> i) & 1)
            p[i] = value;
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

// The words of a row where it can grow.
struct Span {
    std::size_t first = SIZE_MAX, last = 0;
    bool Empty() const { return first == SIZE_MAX; }
    void Add(std::size_t k)
    {
        first = std::min(first, k);
        last = std::max(last, k);
    }
};

class MapFill {
public:
    MapFill(TileMap& map, std::uint8_t from, std::uint8_t to)
        : map_(map), from_(from), to_(to), w_(static_cast<std::size_t>(map.width)), h_(static_cast<std::size_t>(map.height)),
          words_(WordsFor(w_)), open_(std::make_unique_for_overwrite<Word[]>(words_ * h_)), filled_(words_ * h_), built_(h_), pending_(h_), fromWord_(h_),
          toWord_(h_), seeds_(words_), gained_(words_)
    {
    }

    void Run(std::size_t x, std::size_t y)
    {
        Open(y);
        seeds_[x / WordCells] = Word{1} << (x % WordCells);
        Grow(y, x / WordCells, x / WordCells);
        for (bool down = true; pendingRows_ > 0; down = !down) {
            for (std::size_t i = 0; i < h_; ++i) {
                const std::size_t row = down ? i : h_ - 1 - i;
                if (pending_[row])
                    Revisit(row);
            }
        }
    }

private:
    Word* Filled(std::size_t y) { return filled_.data() + y * words_; }

    const Word* Open(std::size_t y)
    {
        Word* row = open_.get() + y * words_;
        if (!built_[y]) {
            MarkCells(map_.cells.data() + y * w_, w_, from_, row);
            built_[y] = 1;
        }
        return row;
    }

    // Grows row y from the seeds in words lo..hi (open, not yet filled) to
    // whole runs, and marks the neighbouring rows that can grow from it.
    void Grow(std::size_t y, std::size_t lo, std::size_t hi)
    {
        const Word* open = Open(y);
        Word* filled = Filled(y);
        std::uint8_t* cells = map_.cells.data() + y * w_;
        // Toward higher bits: m + seeds carries from each run's lowest seed
        // to its end, across words.
        Word carry = 0;
        std::size_t top = lo;
        for (std::size_t k = lo;; ++k) {
            const Word m = open[k] & ~filled[k];
            const Word s = (k <= hi ? seeds_[k] : 0) | (carry & m & 1);
            const Word sum = m + s;
            carry = sum < m ? 1 : 0;
            gained_[k] = (m & (sum ^ m)) | s;
            top = k;
            if (k + 1 == words_ || (k >= hi && carry == 0))
                break;
        }
        // Toward bit 0, from the top word down, across words; each word is
        // final once passed, so it is stored and shown to the neighbours then.
        Word* above = y > 0 ? Filled(y - 1) : nullptr;
        Word* below = y + 1 < h_ ? Filled(y + 1) : nullptr;
        const Word* openAbove = above ? Open(y - 1) : nullptr;
        const Word* openBelow = below ? Open(y + 1) : nullptr;
        Span reachAbove, reachBelow;
        Word fromAbove = 0;
        for (std::size_t k = top + 1; k-- > 0;) {
            const Word m = open[k] & ~filled[k];
            const Word g = (k >= lo ? gained_[k] : 0) | (fromAbove ? m & TopBit : 0);
            const Word gained = g == m ? m : FillTowardBitZero(g, m);
            filled[k] |= gained;
            WriteWord(cells + k * WordCells, std::min(WordCells, w_ - k * WordCells), gained, to_);
            if (above && (gained & openAbove[k] & ~above[k]))
                reachAbove.Add(k);
            if (below && (gained & openBelow[k] & ~below[k]))
                reachBelow.Add(k);
            fromAbove = gained & 1;
            if (k <= lo && fromAbove == 0)
                break;
        }
        if (!reachAbove.Empty())
            MarkPending(y - 1, reachAbove);
        if (!reachBelow.Empty())
            MarkPending(y + 1, reachBelow);
    }

    void MarkPending(std::size_t n, const Span& span)
    {
        if (!pending_[n]) {
            pending_[n] = 1;
            ++pendingRows_;
            fromWord_[n] = span.first;
            toWord_[n] = span.last;
        } else {
            fromWord_[n] = std::min(fromWord_[n], span.first);
            toWord_[n] = std::max(toWord_[n], span.last);
        }
    }

    void Revisit(std::size_t y)
    {
        pending_[y] = 0;
        --pendingRows_;
        const Word* open = Open(y);
        const Word* filled = Filled(y);
        const Word* above = y > 0 ? Filled(y - 1) : nullptr;
        const Word* below = y + 1 < h_ ? Filled(y + 1) : nullptr;
        Span seeded;
        for (std::size_t k = fromWord_[y]; k <= toWord_[y]; ++k) {
            const Word near = (above ? above[k] : 0) | (below ? below[k] : 0);
            seeds_[k] = open[k] & ~filled[k] & near;
            if (seeds_[k])
                seeded.Add(k);
        }
        if (!seeded.Empty())
            Grow(y, seeded.first, seeded.last);
    }

    TileMap& map_;
    std::uint8_t from_, to_;
    std::size_t w_, h_, words_;
    std::unique_ptr<Word[]> open_;  // rows are marked when first needed
    std::vector<Word> filled_;
    std::vector<std::uint8_t> built_, pending_;
    std::vector<std::size_t> fromWord_, toWord_;  // the words of a pending row to look at
    std::size_t pendingRows_ = 0;
    std::vector<Word> seeds_, gained_;  // one row's worth, reused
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
    MapFill fill(*project.map, static_cast<std::uint8_t>(oldTile), static_cast<std::uint8_t>(newTile));
    fill.Run(static_cast<std::size_t>(x), static_cast<std::size_t>(y));
}
