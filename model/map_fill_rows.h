// The map's flood fill on one bit per cell, included by map_fill.cpp once
// for each instruction set, inside a namespace that names Lanes: the
// operations on as many words as that set takes in one step. No include
// guard: each inclusion builds its own copy.
//
// Each row of the map has two bit rows of 64-cell words: its free cells
// (holding the old tile, not filled yet) and its filled cells, and one dirty
// bit per block of four words: the blocks where a free cell may touch a
// filled one above or below. A row grows in its dirty blocks by the whole
// runs of their free cells that touch such a filled cell: an addition
// carries each run's lowest seed up to its end and a few shifts take it down
// to its start (more only for a long run), so a map of short runs (random
// walls) costs words, not cells. A run that goes on into the word beside is
// followed word by word. A row all of the old tile is filled at once. A
// block that grows where the row above or below has free cells makes that
// block dirty there, and that row grow next. The map is swept band by band,
// down and up again, each band until none of its rows can grow; then the
// band's new cells are written into the map while its rows are in the cache.

// The bits of open reached from seeds (inside open) by steps toward bit 0
// through open bits.
template <class L>
typename L::V FillTowardBitZero(typename L::V g, typename L::V open)
{
    typename L::V p = open;
    g = L::Or(g, L::And(p, L::template Down<1>(g)));
    p = L::And(p, L::template Down<1>(p));
    g = L::Or(g, L::And(p, L::template Down<2>(g)));
    p = L::And(p, L::template Down<2>(p));
    g = L::Or(g, L::And(p, L::template Down<4>(g)));
    p = L::And(p, L::template Down<4>(p));
    g = L::Or(g, L::And(p, L::template Down<8>(g)));
    p = L::And(p, L::template Down<8>(p));
    g = L::Or(g, L::And(p, L::template Down<16>(g)));
    p = L::And(p, L::template Down<16>(p));
    return L::Or(g, L::And(p, L::template Down<32>(g)));
}

// The whole runs of open that hold a seed (seeds inside open), within each
// word.
template <class L>
typename L::V RunsWithSeeds(typename L::V seeds, typename L::V open)
{
    // Toward higher bits: open + seeds carries from each run's lowest seed to
    // its end.
    const auto up = L::Or(L::And(open, L::Xor(L::Add(open, seeds), open)), seeds);
    // Toward bit 0 most runs end within three cells of their lowest seed.
    auto g = L::Or(up, L::And(open, L::template Down<1>(up)));
    const auto pairs = L::And(open, L::template Down<1>(open));
    g = L::Or(g, L::And(pairs, L::template Down<2>(g)));
    g = L::Or(g, L::And(L::And(pairs, L::template Down<2>(pairs)), L::template Down<4>(g)));
    if (!L::None(L::AndNot(g, L::And(open, L::template Down<1>(g))))) [[unlikely]]
        g = FillTowardBitZero<L>(g, open);
    return g;
}

// Bit i of free[k] := row[64k + i] == value; bits past the row's w cells are
// 0. True when every cell of the row holds value. The map row next (if any)
// is fetched meanwhile.
inline bool MarkCells(const std::uint8_t* row, std::size_t w, std::uint8_t value, Word* free, const std::uint8_t* next)
{
    const std::size_t whole = w / WordCells;
    Word all = ~Word{0};
    for (std::size_t k = 0; k < whole; ++k) {
        if (next)
            Prefetch(next + k * WordCells);
        free[k] = Lanes::Equal64(row + k * WordCells, value);
        all &= free[k];
    }
    if (const std::size_t rest = w - whole * WordCells; rest > 0) {
        free[whole] = EqualCells(row + whole * WordCells, rest, value);
        all &= free[whole] | ~((Word{1} << rest) - 1);
    }
    return all == ~Word{0};
}

constexpr std::size_t BlockWords = 4;  // the words of a dirty bit

// The cells of block j of a row of w cells set to to where their bits are
// set (again, for those set before).
inline void WriteBlock(std::uint8_t* row, std::size_t w, const Word* bits, std::size_t j, std::uint8_t to)
{
    const std::size_t first = j * BlockWords, end = std::min(first + BlockWords, WordsFor(w));
    const std::size_t whole = std::min(end, w / WordCells);
    for (std::size_t k = first; k < whole; ++k)
        Lanes::Write64(row + k * WordCells, bits[k], to);
    if (whole < end)
        WriteCells(row + whole * WordCells, w - whole * WordCells, bits[whole], to);
}

// The free and filled words of one row, each with zero words on either
// side.
struct RowBits {
    Word* free;
    Word* filled;
};

class MapFill {
    enum RowState : std::uint8_t { NotMarked, Marked, WholeRow, FilledWhole };

    // What a growing row changes: its blocks with new cells not yet in the
    // map; the dirty marks of the rows above and below (whose bits it
    // reads), and whether its new cells touch their free cells at all.
    struct Neighbours {
        Word* unwritten;
        RowBits above, below;
        Word *dirtyAbove, *dirtyBelow;
        bool reachAbove = false, reachBelow = false;
    };

public:
    MapFill(TileMap& map, std::uint8_t from, std::uint8_t to, FillRows& rows)
        : map_(map), from_(from), to_(to), w_(static_cast<std::size_t>(map.width)),
          h_(static_cast<std::size_t>(map.height)), words_(WordsFor(w_)), blocks_((words_ + BlockWords - 1) / BlockWords),
          masks_(WordsFor(blocks_)), rows_(rows)
    {
        rows_.free.resize(Stride() * h_);
        rows_.filled.resize(Stride() * h_);
        rows_.none.assign(Stride(), 0);
        rows_.dirty.assign(masks_ * h_, 0);
        rows_.noDirty.assign(masks_, 0);
        rows_.unwritten.assign(masks_ * h_, 0);
        rows_.state.assign(h_, NotMarked);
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
        WriteNewCells(0, h_);
    }

private:
    static constexpr std::size_t BandRows = 128;   // 256 KiB of bit rows of a 4096 cell wide map
    static constexpr std::size_t Pad = BlockWords;  // zero words before and after a bit row
    static constexpr std::size_t Steps = BlockWords / Lanes::Words;  // steps of a block
    static_assert(BlockWords % Lanes::Words == 0 && Pad >= Lanes::Words);

    // The words of a bit row with its pads, the row rounded up to whole
    // blocks.
    std::size_t Stride() const { return Pad + blocks_ * BlockWords + Pad; }

    bool AnyPending(std::size_t first, std::size_t end) const
    {
        return std::any_of(rows_.pending.begin() + static_cast<std::ptrdiff_t>(first),
                           rows_.pending.begin() + static_cast<std::ptrdiff_t>(end), [](std::uint8_t p) { return p != 0; });
    }

    // Sweeps rows first to end - 1, first in the direction of the pass, then
    // back and forth until none of them can grow; then writes their new
    // cells into the map while its rows are in the cache.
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
        WriteNewCells(first, end);
    }

    // The blocks of rows first to end - 1 that have new filled cells into
    // the map.
    void WriteNewCells(std::size_t first, std::size_t end)
    {
        for (std::size_t y = first; y < end; ++y) {
            Word* unwritten = rows_.unwritten.data() + y * masks_;
            std::uint8_t* cells = map_.cells.data() + y * w_;
            const Word* filled = rows_.filled.data() + y * Stride() + Pad;
            for (std::size_t d = 0; d < masks_; ++d) {
                for (Word b = unwritten[d]; b != 0; b &= b - 1)
                    WriteBlock(cells, w_, filled, d * WordCells + static_cast<std::size_t>(std::countr_zero(b)), to_);
                unwritten[d] = 0;
            }
        }
    }

    bool Outside(std::ptrdiff_t y) const { return y < 0 || static_cast<std::size_t>(y) >= h_; }

    // The bits of row y, its free cells marked when first needed; no cells
    // outside the map.
    RowBits Row(std::ptrdiff_t y)
    {
        if (Outside(y))
            return {rows_.none.data() + Pad, rows_.none.data() + Pad};
        const auto row = static_cast<std::size_t>(y);
        Word* free = rows_.free.data() + row * Stride();
        Word* filled = rows_.filled.data() + row * Stride();
        if (rows_.state[row] == NotMarked) {
            std::fill(free, free + Stride(), 0);
            std::fill(filled, filled + Stride(), 0);
            const std::uint8_t* cells = map_.cells.data() + row * w_;
            // Rows are marked one after another: fetch the one after next.
            const std::uint8_t* next = row + 2 < h_ ? cells + 2 * w_ : nullptr;
            rows_.state[row] = MarkCells(cells, w_, from_, free + Pad, next) ? WholeRow : Marked;
        }
        return {free + Pad, filled + Pad};
    }

    // One bit per block of row y: the blocks that may hold a free cell
    // next to a filled one above or below.
    Word* Dirty(std::ptrdiff_t y)
    {
        return Outside(y) ? rows_.noDirty.data() : rows_.dirty.data() + static_cast<std::size_t>(y) * masks_;
    }

    Neighbours NeighboursOf(std::ptrdiff_t row)
    {
        return {rows_.unwritten.data() + static_cast<std::size_t>(row) * masks_, Row(row - 1), Row(row + 1), Dirty(row - 1),
                Dirty(row + 1)};
    }

    // Row y grown in its dirty blocks by the whole runs of their free cells
    // that touch a filled cell above or below, then word by word where a
    // run goes on into a word beside.
    void Grow(std::size_t y)
    {
        const auto row = static_cast<std::ptrdiff_t>(y);
        const RowBits bits = Row(row);
        Word* dirty = Dirty(row);
        if (rows_.state[y] == WholeRow) {
            std::fill(dirty, dirty + masks_, 0);
            GrowWholeRow(row);
            return;
        }
        Neighbours n = NeighboursOf(row);
        for (std::size_t d = 0; d < masks_; ++d) {
            const Word blocks = dirty[d];
            dirty[d] = 0;
            BlockMarks marks;
            for (Word b = blocks; b != 0; b &= b - 1)
                GrowBlock(bits, n, d * WordCells + static_cast<std::size_t>(std::countr_zero(b)), marks);
            Apply(n, d, marks);
            FollowRunsOutOf(bits, n, d, marks);
        }
        MarkReached(y, n);
    }

    // What the blocks of one word of dirty bits (64 blocks) leave: their
    // bits to set in the row's unwritten blocks and in the dirty blocks of
    // the rows above and below, and the words whose new cells meet free
    // cells at their top (up) or bottom (down) edge, one bit per word.
    struct BlockMarks {
        Word unwritten = 0, dirtyAbove = 0, dirtyBelow = 0;
        Word up[BlockWords] = {}, down[BlockWords] = {};
    };

    // The words of block j grown by the runs of their free cells that touch
    // a filled cell above or below.
    void GrowBlock(RowBits bits, const Neighbours& n, std::size_t j, BlockMarks& marks)
    {
        using L = Lanes;
        using V = typename L::V;
        const std::size_t first = j * BlockWords;
        V free[Steps], gain[Steps];
        V gained = L::Zero(), touchAbove = L::Zero(), touchBelow = L::Zero();
        for (std::size_t s = 0; s < Steps; ++s) {
            const std::size_t k = first + s * L::Words;
            const V old = L::Load(bits.free + k);
            const V seeds = L::And(L::Or(L::Load(n.above.filled + k), L::Load(n.below.filled + k)), old);
            gain[s] = RunsWithSeeds<L>(seeds, old);
            gained = L::Or(gained, gain[s]);
            free[s] = L::AndNot(gain[s], old);
            L::Store(bits.free + k, free[s]);
            L::Store(bits.filled + k, L::Or(L::Load(bits.filled + k), gain[s]));
            touchAbove = L::Or(touchAbove, L::And(gain[s], L::Load(n.above.free + k)));
            touchBelow = L::Or(touchBelow, L::And(gain[s], L::Load(n.below.free + k)));
        }
        const std::size_t bit = j % WordCells;
        marks.unwritten |= Word{!L::None(gained)} << bit;
        marks.dirtyAbove |= Word{!L::None(touchAbove)} << bit;
        marks.dirtyBelow |= Word{!L::None(touchBelow)} << bit;
        MarkEdges(bits, first, free, gain, marks);
    }

    // The words of the block from word first whose new cells (gain) meet a
    // free cell of the word beside; free is the block's free cells, the
    // blocks beside are read from the row.
    void MarkEdges(RowBits bits, std::size_t first, const typename Lanes::V (&free)[Steps],
                   const typename Lanes::V (&gain)[Steps], BlockMarks& marks)
    {
        using L = Lanes;
        Word up = 0, down = 0;
        for (std::size_t s = 0; s < Steps; ++s) {
            const typename L::V after = s + 1 < Steps ? free[s + 1] : L::Load(bits.free + first + BlockWords);
            const typename L::V before = s > 0 ? free[s - 1] : L::Load(bits.free + first - L::Words);
            up |= Word{L::TopBits(L::And(gain[s], L::template Up<63>(L::NextWords(free[s], after))))} << (s * L::Words);
            down |= Word{L::TopBits(L::And(L::template Up<63>(gain[s]), L::PreviousWords(before, free[s])))} << (s * L::Words);
        }
        const std::size_t at = first % (WordCells * BlockWords);
        marks.up[at / WordCells] |= up << (at % WordCells);
        marks.down[at / WordCells] |= down << (at % WordCells);
    }

    // The marks of the blocks of dirty word d into the row's and its
    // neighbours'.
    static void Apply(Neighbours& n, std::size_t d, const BlockMarks& marks)
    {
        n.unwritten[d] |= marks.unwritten;
        n.dirtyAbove[d] |= marks.dirtyAbove;
        n.dirtyBelow[d] |= marks.dirtyBelow;
        n.reachAbove |= marks.dirtyAbove != 0;
        n.reachBelow |= marks.dirtyBelow != 0;
    }

    // The runs that the new cells of the blocks of dirty word d carry on
    // into the words beside.
    void FollowRunsOutOf(RowBits bits, Neighbours& n, std::size_t d, const BlockMarks& marks)
    {
        for (std::size_t q = 0; q < BlockWords; ++q) {
            const auto first = static_cast<std::ptrdiff_t>((d * BlockWords + q) * WordCells);
            for (Word e = marks.up[q]; e != 0; e &= e - 1)
                FollowRun(bits, n, first + std::countr_zero(e) + 1);
            for (Word e = marks.down[q]; e != 0; e &= e - 1)
                FollowRun(bits, n, first + std::countr_zero(e) - 1);
        }
    }

    static void MarkBlock(Neighbours& n, std::size_t j, bool gained, bool above, bool below)
    {
        BlockMarks marks;
        marks.unwritten = Word{gained} << (j % WordCells);
        marks.dirtyAbove = Word{above} << (j % WordCells);
        marks.dirtyBelow = Word{below} << (j % WordCells);
        Apply(n, j / WordCells, marks);
    }

    // Word k grown by the free cells at its edges next to filled cells of
    // the words beside, and on word by word while the run goes on.
    void FollowRun(RowBits bits, Neighbours& n, std::ptrdiff_t k)
    {
        for (;;) {
            const Word seeds = ((bits.filled[k - 1] >> 63) | (bits.filled[k + 1] << 63)) & bits.free[k];
            if (seeds == 0)
                return;
            const Word gain = GrowWord(bits, n, k, seeds);
            if ((gain >> 63) && (bits.free[k + 1] & 1))
                ++k;
            else if ((gain & 1) && (bits.free[k - 1] >> 63))
                --k;
            else
                return;
        }
    }

    // Word k (inside the row) grown by the runs of seeds.
    Word GrowWord(RowBits bits, Neighbours& n, std::ptrdiff_t k, Word seeds)
    {
        const Word gain = RunsWithSeeds<OneWord>(seeds, bits.free[k]);
        bits.free[k] &= ~gain;
        bits.filled[k] |= gain;
        MarkBlock(n, static_cast<std::size_t>(k) / BlockWords, gain != 0, (gain & n.above.free[k]) != 0,
                  (gain & n.below.free[k]) != 0);
        return gain;
    }

    // The start cell's run, word by word toward either side.
    void GrowFromStart(std::size_t x, std::size_t y)
    {
        const auto row = static_cast<std::ptrdiff_t>(y);
        const RowBits bits = Row(row);
        if (rows_.state[y] == WholeRow) {
            GrowWholeRow(row);
            return;
        }
        Neighbours n = NeighboursOf(row);
        const auto k = static_cast<std::ptrdiff_t>(x / WordCells);
        GrowWord(bits, n, k, Word{1} << (x % WordCells));
        FollowRun(bits, n, k + 1);
        FollowRun(bits, n, k - 1);
        MarkReached(y, n);
    }

    // A row all of the old tile with a seed is one run: all of it is
    // filled, and the rows beside grow next in every block.
    void GrowWholeRow(std::ptrdiff_t row)
    {
        const auto y = static_cast<std::size_t>(row);
        rows_.state[y] = FilledWhole;
        std::memset(map_.cells.data() + y * w_, to_, w_);
        const RowBits bits = Row(row);
        std::copy(bits.free, bits.free + words_, bits.filled);
        std::fill(bits.free, bits.free + words_, 0);
        for (const std::ptrdiff_t n : {row - 1, row + 1}) {
            if (Outside(n) || rows_.state[static_cast<std::size_t>(n)] == FilledWhole)
                continue;
            Word* dirty = Dirty(n);
            for (std::size_t d = 0; d < masks_; ++d)
                dirty[d] = blocks_ - d * WordCells >= WordCells ? ~Word{0} : (Word{1} << (blocks_ - d * WordCells)) - 1;
            MarkPending(static_cast<std::size_t>(n));
        }
    }

    void MarkReached(std::size_t y, const Neighbours& n)
    {
        if (n.reachAbove)
            MarkPending(y - 1);
        if (n.reachBelow)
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
    std::size_t blocks_;  // blocks of a row
    std::size_t masks_;   // words of dirty bits of a row
    FillRows& rows_;
    std::size_t pendingRows_ = 0;
};

// Fills the run of from cells at (x, y) and every cell of from joined to it
// by sides with to.
inline void FillMap(TileMap& map, std::size_t x, std::size_t y, std::uint8_t from, std::uint8_t to, FillRows& rows)
{
    MapFill(map, from, to, rows).Run(x, y);
}
