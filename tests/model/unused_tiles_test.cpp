/*
 * Checks which tiles count as used, and the two clean-ups that blank unused tiles in place or drop
 * them and renumber the map. Small hand-made projects, whose bytes reveal the tile they came from,
 * pin down the expected results. The Literal functions then redo both clean-ups in the plainest
 * way, scanning the map for each question, and random and large projects must come out the same
 * from them and from the model's functions. In all of this a blank tile has zeroed characters,
 * with 13 as attribute and tile colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <vector>

#include "model/unused_tiles.h"
#include "support/project_dump.h"

namespace {

// tileCount tiles of size s; character c holds c + 1 in every byte (so each
// tile is recognisable), cell attribute of cell k is k, tile colour of tile
// t is 100 + t.
Project Tiles(int tileCount, int s, std::vector<std::uint8_t> map)
{
    Project p;
    p.tileCount = tileCount;
    p.tileSize = s;
    const auto cells = static_cast<std::size_t>(tileCount * s * s);
    p.charSet->count = static_cast<std::int32_t>(cells);
    p.charSet->data.resize(cells * 9);
    for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
        p.charSet->data[i] = static_cast<std::uint8_t>(i / 9 + 1);
    p.cellChars.resize(cells);
    std::iota(p.cellChars.begin(), p.cellChars.end(), 0u);
    p.cellAttribs.resize(cells);
    std::iota(p.cellAttribs.begin(), p.cellAttribs.end(), std::uint8_t{0});
    for (std::size_t t = 0; t < 256; ++t)
        p.tileColours[t] = static_cast<std::uint8_t>(100 + t);
    // The map is a single row, or 0 by 0 when empty. Its size must be read before the vector is
    // moved away below.
    p.map->width = static_cast<std::int32_t>(map.size());
    p.map->height = map.empty() ? 0 : 1;
    p.map->cells = std::move(map);
    return p;
}

// Reading the first byte is enough because Tiles fills all nine bytes of a character alike.
std::uint8_t CharByte(const Project& p, std::size_t c) { return p.charSet->data[c * 9]; }

TEST(UnusedTiles, UseAndCount)
{
    // Tile 9 is on the map but past the five tiles. IsTileUsed goes by the map alone and says 1,
    // while CountUsedTiles counts only existing tiles, here 1 and 3.
    const Project p = Tiles(5, 2, {3, 1, 3, 9});
    EXPECT_EQ(IsTileUsed(p, 3), 1);
    EXPECT_EQ(IsTileUsed(p, 0), 0);
    EXPECT_EQ(IsTileUsed(p, 9), 1);
    EXPECT_EQ(IsTileUsed(p, -1), 0);
    EXPECT_EQ(IsTileUsed(p, 256), 0);
    EXPECT_EQ(CountUsedTiles(p), 2);
    EXPECT_EQ(IsTileUsed(Tiles(5, 2, {}), 0), 0);
}

// Used tiles keep their order: 1 becomes 0 and 3 becomes 1, so the map 3, 1, 3 turns into 1, 0, 1.
TEST(RemoveUnusedTiles, MovesUsedTilesToTheFront)
{
    const int s = 2;
    Project p = Tiles(5, s, {3, 1, 3});
    RemoveUnusedTiles(p);
    EXPECT_EQ(p.tileCount, 2);
    EXPECT_EQ(p.map->cells, std::vector<std::uint8_t>({1, 0, 1}));
    ASSERT_EQ(p.charSet->count, 2 * s * s);
    ASSERT_EQ(p.charSet->data.size(), 2u * s * s * 9);
    for (std::size_t c = 0; c < 4; ++c) {
        // Old tile 1 had characters 4 to 7, which hold 5 to 8.
        EXPECT_EQ(CharByte(p, c), 4 + c + 1);      // old tile 1
        EXPECT_EQ(CharByte(p, 4 + c), 12 + c + 1);  // old tile 3
        EXPECT_EQ(p.cellAttribs[c], 4 + c);
        EXPECT_EQ(p.cellAttribs[4 + c], 12 + c);
    }
    EXPECT_EQ(p.tileColours[0], 101);
    EXPECT_EQ(p.tileColours[1], 103);
    // Colours of the tiles that fell away are reset up to the old count. Entry 5 never belonged to
    // a tile and keeps its value.
    for (int t = 2; t <= 4; ++t)
        EXPECT_EQ(p.tileColours[t], 13);
    EXPECT_EQ(p.tileColours[5], 105);
    EXPECT_EQ(p.cellChars, std::vector<std::uint32_t>({0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(RemoveUnusedTiles, EveryTileUsedChangesNothing)
{
    Project p = Tiles(4, 3, {2, 0, 3, 1, 1});
    const Project before = Tiles(4, 3, {2, 0, 3, 1, 1});
    RemoveUnusedTiles(p);
    EXPECT_EQ(p.tileCount, 4);
    EXPECT_EQ(p.charSet->data, before.charSet->data);
    EXPECT_EQ(p.cellAttribs, before.cellAttribs);
    EXPECT_EQ(p.tileColours, before.tileColours);
    EXPECT_EQ(p.map->cells, before.map->cells);
}

TEST(RemoveUnusedTiles, NoTileUsedLeavesOneBlankTile)
{
    // A map that names only missing tiles, 7 and 200 of four, counts as using none, and its cells
    // must stay as they are.
    for (const auto& map : {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{7, 200}}) {
        Project p = Tiles(4, 2, map);
        RemoveUnusedTiles(p);
        EXPECT_EQ(p.tileCount, 1);
        EXPECT_EQ(p.charSet->data, std::vector<std::uint8_t>(4 * 9, 0));
        EXPECT_EQ(p.cellAttribs, std::vector<std::uint8_t>(4, 13));
        EXPECT_EQ(p.map->cells, map);
        for (int t = 0; t < 4; ++t)
            EXPECT_EQ(p.tileColours[t], 13);
    }
}

TEST(ClearUnusedTiles, BlanksOnlyUnusedTiles)
{
    // Only tile 0 is used, so cells 4 to 15 go blank, while the tile count and the map, including
    // its stray 9, stay unchanged.
    Project p = Tiles(4, 2, {0, 0, 9});
    ClearUnusedTiles(p);
    EXPECT_EQ(p.tileCount, 4);
    EXPECT_EQ(p.map->cells, std::vector<std::uint8_t>({0, 0, 9}));
    for (std::size_t c = 0; c < 16; ++c) {
        EXPECT_EQ(CharByte(p, c), c < 4 ? c + 1 : 0);
        EXPECT_EQ(p.cellAttribs[c], c < 4 ? c : 13);
    }
    EXPECT_EQ(p.tileColours[0], 100);
    for (int t = 1; t < 4; ++t)
        EXPECT_EQ(p.tileColours[t], 13);
}

// ---- Literal reference: a map scan per test and per exchange ------------

int LiteralUsed(const Project& p, int t)
{
    for (std::uint8_t c : p.map->cells)
        if (c == t)
            return 1;
    return 0;
}

std::size_t Per(const Project& p) { return static_cast<std::size_t>(p.tileSize * p.tileSize); }

// May be less than the number of cells, so the functions below test a character index against it
// before touching the data.
std::size_t Count(const Project& p) { return static_cast<std::size_t>(p.charSet->count); }

void LiteralClearTile(Project& p, int t)
{
    // t must not be negative, since the product is unsigned. Attributes are reset even for cells
    // that have no character.
    for (std::size_t c = t * Per(p); c < (t + 1) * Per(p); ++c) {
        if (c < Count(p))
            std::fill_n(p.charSet->data.begin() + static_cast<std::ptrdiff_t>(c * 9), 9, 0);
        p.cellAttribs[c] = 13;
    }
    p.tileColours[static_cast<std::size_t>(t)] = 13;
}

struct OneTile {
    std::vector<std::uint8_t> chars, attribs;
    std::uint8_t colour = 0;
};

OneTile LiteralCut(Project& p, int t)
{
    OneTile tile;
    for (std::size_t c = t * Per(p); c < (t + 1) * Per(p); ++c) {
        for (std::size_t j = 0; j < 9; ++j) {
            // A missing character is stored as nine zeros, so the bytes of cell i always start at
            // i * 9 when LiteralPaste reads them.
            tile.chars.push_back(c < Count(p) ? p.charSet->data[c * 9 + j] : 0);
            if (c < Count(p))
                p.charSet->data[c * 9 + j] = 0;
        }
        tile.attribs.push_back(p.cellAttribs[c]);
        p.cellAttribs[c] = 13;
    }
    tile.colour = p.tileColours[static_cast<std::size_t>(t)];
    p.tileColours[static_cast<std::size_t>(t)] = 13;
    return tile;
}

void LiteralPaste(Project& p, int t, const OneTile& tile)
{
    for (std::size_t i = 0; i < Per(p); ++i) {
        const std::size_t c = t * Per(p) + i;
        // A character that lands past the end of the set is dropped, but its attribute is still
        // written.
        if (c < Count(p))
            std::copy_n(tile.chars.begin() + static_cast<std::ptrdiff_t>(i * 9), 9,
                        p.charSet->data.begin() + static_cast<std::ptrdiff_t>(c * 9));
        p.cellAttribs[c] = tile.attribs[i];
    }
    p.tileColours[static_cast<std::size_t>(t)] = tile.colour;
}

void LiteralSwap(Project& p, int a, int b)
{
    // Both tiles are cut before either is pasted, or the first paste would overwrite the second
    // tile.
    const OneTile ta = LiteralCut(p, a);
    const OneTile tb = LiteralCut(p, b);
    LiteralPaste(p, b, ta);
    LiteralPaste(p, a, tb);
    // Each map cell is tested against both numbers in one step. Two separate replacements would
    // first merge a and b and then turn all of them into one.
    for (auto& c : p.map->cells)
        c = c == a ? static_cast<std::uint8_t>(b) : c == b ? static_cast<std::uint8_t>(a) : c;
}

void LiteralClearUnused(Project& p)
{
    for (int t = 0; t < p.tileCount; ++t)
        if (!LiteralUsed(p, t))
            LiteralClearTile(p, t);
}

void LiteralRemoveUnused(Project& p)
{
    // Each unused slot takes the next used tile after it, which keeps the order. LiteralSwap
    // renumbers the map, so later scans see the new positions: with five tiles, 3, 1, 3 becomes 3,
    // 0, 3 at slot 0 and 1, 0, 1 at slot 1.
    for (int i = 0; i < p.tileCount; ++i) {
        if (LiteralUsed(p, i))
            continue;
        for (int j = i + 1; j < p.tileCount; ++j)
            if (LiteralUsed(p, j)) {
                LiteralSwap(p, i, j);
                break;
            }
    }
    int used = 0;
    for (int t = 0; t < p.tileCount; ++t)
        used += LiteralUsed(p, t);
    // Clearing must come before tileCount shrinks, so that the colours of the dropped tiles are
    // reset too. With no tile used it also blanks tile 0, the one that remains.
    LiteralClearUnused(p);
    const int n = std::max(used, 1);
    const std::size_t cells = static_cast<std::size_t>(n) * Per(p);
    std::vector<std::uint8_t> attribs(cells, 13);
    std::copy_n(p.cellAttribs.begin(), std::min(cells, p.cellAttribs.size()), attribs.begin());
    p.cellAttribs = attribs;
    p.cellChars.resize(cells);
    std::iota(p.cellChars.begin(), p.cellChars.end(), 0u);
    p.tileCount = n;
    std::vector<std::uint8_t> data(cells * 9, 0);
    // Count still has to be the old number here, so charSet->count is set last. If the set was
    // short, the rest stays zero and each cell ends up with a character.
    std::copy_n(p.charSet->data.begin(), std::min(data.size(), Count(p) * 9), data.begin());
    p.charSet->data = data;
    p.charSet->count = static_cast<std::int32_t>(cells);
}

// Small random projects; some keep fewer characters than cells, as the
// ripper's do, and some maps name tiles past the count.
Project RandomTiles(std::mt19937& rng)
{
    std::uniform_int_distribution<int> any(0, 1 << 20);
    const int tileCount = 1 + any(rng) % 10;
    const int s = 1 + any(rng) % 3;
    const int width = any(rng) % 13;
    const int height = any(rng) % 9;
    std::vector<std::uint8_t> map(static_cast<std::size_t>(width * height));
    // The spread reaches up to three numbers beyond the count, so maps can name tiles just past
    // the end. One cell in nine or so gets 200 to 255, far past the at most ten tiles.
    const int spread = 1 + any(rng) % (tileCount + 3);
    for (auto& c : map)
        c = static_cast<std::uint8_t>(any(rng) % 9 == 0 ? 200 + any(rng) % 56 : any(rng) % spread);
    Project p = Tiles(tileCount, s, map);
    // Tiles laid the cells out as one row, so the real dimensions are put back. Either may be 0,
    // which gives an empty map.
    p.map->width = width;
    p.map->height = height;
    // Random bytes replace the regular pattern, while attributes and tile colours keep theirs.
    for (auto& b : p.charSet->data)
        b = static_cast<std::uint8_t>(any(rng));
    if (any(rng) % 3 == 0) {
        const int count = any(rng) % (tileCount * s * s + 1);
        p.charSet->count = count;
        p.charSet->data.resize(static_cast<std::size_t>(count) * 9);
    }
    return p;
}

// Clear Unused and Remove Unused each give the literal algorithm's project.
void ExpectBothMatchTheLiteral(const Project& original)
{
    // Both clean-ups change their argument, so each run gets its own copy. A failed ASSERT leaves
    // only this helper, which is why the callers test HasFatalFailure to stop their loops.
    Project cleared = CopyProject(original);
    Project clearedLiteral = CopyProject(original);
    ClearUnusedTiles(cleared);
    LiteralClearUnused(clearedLiteral);
    ASSERT_EQ(ProjectDifference(cleared, clearedLiteral), "");

    Project removed = CopyProject(original);
    Project removedLiteral = CopyProject(original);
    RemoveUnusedTiles(removed);
    LiteralRemoveUnused(removedLiteral);
    ASSERT_EQ(ProjectDifference(removed, removedLiteral), "");
}

TEST(UnusedTiles, OnePassMatchesTheLiteralScans)
{
    // The fixed seed makes a run repeatable, but the standard leaves the distribution's algorithm
    // open, so another library may draw other projects.
    std::mt19937 rng(109);
    for (int round = 0; round < 2000; ++round) {
        SCOPED_TRACE(round);
        const Project original = RandomTiles(rng);

        int used = 0;
        for (int t = 0; t < original.tileCount; ++t)
            used += LiteralUsed(original, t);
        ASSERT_EQ(CountUsedTiles(original), used);
        ExpectBothMatchTheLiteral(original);
        if (HasFatalFailure())
            return;
    }
}

// Maps of many 64-cell blocks, tile numbers with the top bit set, and values
// first met in the last block and in the tail.
TEST(UnusedTiles, LargeMapsMatchTheLiteralScans)
{
    std::mt19937 rng(256);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        std::vector<std::uint8_t> subset;
        for (int t = 0; t < 256; ++t)
            if (rng() % 3 != 0)
                subset.push_back(static_cast<std::uint8_t>(t));
        // 1400 cells make 21 full blocks of 64, up to cell 1343, and a tail of 56.
        std::vector<std::uint8_t> map(70 * 20);
        for (auto& c : map)
            c = subset[rng() % subset.size()];
        // With 256 tiles of one cell, each byte value is a valid tile number.
        Project original = Tiles(256, 1, map);
        original.map->width = 70;
        original.map->height = 20;
        const std::uint8_t lateA = static_cast<std::uint8_t>(rng() % 256);
        const std::uint8_t lateB = static_cast<std::uint8_t>(rng() % 256);
        // The value is placed only if no other cell can hold it, so it first appears at 1300,
        // inside the last full block. Cell 1395 does the same for the tail.
        if (std::find(subset.begin(), subset.end(), lateA) == subset.end())
            original.map->cells[1300] = lateA;
        if (std::find(subset.begin(), subset.end(), lateB) == subset.end())
            original.map->cells[1395] = lateB;

        ExpectBothMatchTheLiteral(original);
        if (HasFatalFailure())
            return;
    }
}

}  // namespace
