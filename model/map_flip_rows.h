// The flips' work on one row or one pair of rows, included by map_flip.cpp
// once for each instruction set, inside a namespace that names Block (what
// one register holds: Bytes, Load, Store, Reversed) and narrower, the
// namespace whose ReverseRow and SwapRows take the fewer than Block::Bytes
// bytes left over. No include guard: each inclusion builds its own copy.
//
// Each call also fetches, line by line as it goes, the row (or rows) that
// the next call works on: a row begins a new page, where the processor's
// own prefetcher loses the stream, and a cold map would wait for each
// row's first lines.

// Block a and block b, each reversed, in each other's place. They may
// overlap: both are read before either is written.
inline void ReverseBlocksCrosswise(std::uint8_t* a, std::uint8_t* b)
{
    const auto first = Block::Load(a);
    const auto second = Block::Load(b);
    Block::Store(a, Block::Reversed(second));
    Block::Store(b, Block::Reversed(first));
}

// Reverses the n bytes at p: a block from each end at a time, until the
// middle is shorter than two blocks; a middle of one block or more is
// reversed by one last pair of overlapping blocks. next: n bytes to fetch.
void ReverseRow(std::uint8_t* p, std::size_t n, const std::uint8_t* next)
{
    std::size_t front = 0, back = n;
    for (; back - front >= 2 * Block::Bytes; front += Block::Bytes, back -= Block::Bytes) {
        if (front % LineBytes == 0) {
            PrefetchLine(next + front);
            PrefetchLine(next + back - 1);
        }
        ReverseBlocksCrosswise(p + front, p + back - Block::Bytes);
    }
    if (back - front >= Block::Bytes)
        ReverseBlocksCrosswise(p + front, p + back - Block::Bytes);
    else
        narrower::ReverseRow(p + front, back - front, next + front);
}

// Exchanges the n bytes at a and at b (apart), a block of each at a time.
// nextA, nextB: n bytes each to fetch.
void SwapRows(std::uint8_t* a, std::uint8_t* b, std::size_t n, const std::uint8_t* nextA, const std::uint8_t* nextB)
{
    std::size_t i = 0;
    for (; n - i >= Block::Bytes; i += Block::Bytes) {
        if (i % LineBytes == 0) {
            PrefetchLine(nextA + i);
            PrefetchLine(nextB + i);
        }
        const auto first = Block::Load(a + i);
        const auto second = Block::Load(b + i);
        Block::Store(a + i, second);
        Block::Store(b + i, first);
    }
    narrower::SwapRows(a + i, b + i, n - i, nextA + i, nextB + i);
}
