/*
 * Checks that the cell and tile clipboards copy, cut, paste, clear and swap the right bytes, and
 * that characters the set does not hold are left alone. Projects are filled with values that
 * depend on position, the state is saved before a call, and targets, neighbours and clipboard are
 * compared with it afterwards. Pixels live in the character set and attributes in cellAttribs, so
 * the helpers look at both, taking cell i to use character i. A tile's cells lie together row by
 * row, starting at tile x size x size, and the literal indexes in the tests rely on that.
 */
#include <gtest/gtest.h>

#include <vector>

#include "model/clipboards.h"
#include "model/project.h"
#include "model/tile_pixels.h"
#include "model/tile_transform.h"
#include "support/project_dump.h"

namespace {

Project MakeTiles(std::int32_t size, std::int32_t count)
{
    Project p;
    AllocateProject(p, size, count, 3, 1, 0);
    ResetProject(p, 1);
    return p;
}

// Gives every character byte and cell attribute of the project a value of its own.
void Scribble(Project& p)
{
    // The values wrap at 256, but as 7 is odd, 256 bytes in a row all differ; a copy that is off
    // by one cell therefore shows.
    for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
        p.charSet->data[i] = static_cast<std::uint8_t>(i * 7 + 1);
    for (std::size_t k = 0; k < p.cellAttribs.size(); ++k)
        p.cellAttribs[k] = static_cast<std::uint8_t>(k * 3 + 2);
    for (std::size_t t = 0; t < TileColourCount; ++t)
        p.tileColours[t] = static_cast<std::uint8_t>(t + 1);
}

// Takes the pixel rows from the character with the cell's own index, then replaces the ninth byte
// by the cell's attribute, so a stale attribute in the character does not count.
CellEntry EntryOf(const Project& p, std::size_t cell)
{
    CellEntry e{};
    std::copy_n(p.charSet->data.begin() + static_cast<std::ptrdiff_t>(cell * CharBytes), CharBytes, e.begin());
    e[8] = p.cellAttribs[cell];
    return e;
}

CellEntry Filled(std::uint8_t value)
{
    CellEntry e;
    e.fill(value);
    return e;
}

// Includes the ninth byte, so a character with blank rows and a leftover attribute is not zero.
bool IsCharZero(const Project& p, std::size_t c)
{
    for (std::size_t b = 0; b < CharBytes; ++b)
        if (p.charSet->data[c * CharBytes + b] != 0)
            return false;
    return true;
}

TEST(CellClipboard, CopiesANormalisedRectangleRowByRow)
{
    Project p = MakeTiles(4, 3);
    Scribble(p);
    const Project before = CopyProject(p);
    CellClip clip;
    // The corners come with x from right to left, 3 to 1; the copy has to sort them. The 3 x 3
    // cells of nine bytes make 81.
    CopyCellArea(p, 1, 3, 0, 1, 2, clip, 0);
    ASSERT_EQ(clip.width, 3);
    ASSERT_EQ(clip.height, 3);
    ASSERT_EQ(clip.data.size(), 81u);
    std::size_t n = 0;
    for (std::int32_t cy = 0; cy <= 2; ++cy)
        for (std::int32_t cx = 1; cx <= 3; ++cx, ++n) {
            const CellEntry e = EntryOf(before, CellIndex(p, 1, cx, cy));
            EXPECT_TRUE(std::equal(e.begin(), e.end(), clip.data.begin() + static_cast<std::ptrdiff_t>(n * 9)))
                << cx << "," << cy;
        }
    EXPECT_EQ(p.charSet->data, before.charSet->data);

    CopyCellArea(p, 1, 1, 2, 3, 0, clip, 1);  // cut
    for (std::int32_t cy = 0; cy < 4; ++cy)
        for (std::int32_t cx = 0; cx < 4; ++cx) {
            const std::size_t i = CellIndex(p, 1, cx, cy);
            // The area ends at the tile's right edge, so x needs a lower bound alone. Cut cells
            // get attribute 0 here, whereas cut tiles get 13.
            const bool inside = cx >= 1 && cy <= 2;
            EXPECT_EQ(IsCharZero(p, i), inside);
            EXPECT_EQ(p.cellAttribs[i], inside ? 0 : before.cellAttribs[i]);
        }
}

TEST(CellClipboard, RefusedRectanglesKeepTileAndClipboard)
{
    Project p = MakeTiles(4, 3);
    Scribble(p);
    CellClip clip;
    CopyCellArea(p, 0, 0, 0, 1, 0, clip, 0);
    const std::vector<std::uint8_t> held = clip.data;
    const std::vector<std::uint8_t> chars = p.charSet->data;
    const std::vector<std::uint8_t> attribs = p.cellAttribs;
    // Each row is a tile and two corners: x below zero, x past the edge, y past the edge, and then
    // tiles 3 and -1, which do not exist in a set of three.
    const std::int32_t bad[][5] = {{1, -1, 0, 2, 2}, {1, 0, 0, 4, 2}, {1, 0, 4, 2, 2}, {3, 0, 0, 1, 1}, {-1, 0, 0, 0, 0}};
    for (const auto& r : bad) {
        // The last argument asks for a cut, so a rectangle wrongly accepted would damage both the
        // tile and the held clipboard.
        CopyCellArea(p, r[0], r[1], r[2], r[3], r[4], clip, 1);
        ClearCellArea(p, r[0], r[1], r[2], r[3], r[4]);
    }
    EXPECT_EQ(clip.width, 2);
    EXPECT_EQ(clip.height, 1);
    EXPECT_EQ(clip.data, held);
    EXPECT_EQ(p.charSet->data, chars);
    EXPECT_EQ(p.cellAttribs, attribs);
}

TEST(CellClipboard, PasteClipsAtTheTileEdgeAndCopiesTheAttribute)
{
    Project p = MakeTiles(4, 3);
    Scribble(p);
    CellClip clip;
    CopyCellArea(p, 0, 0, 0, 2, 2, clip, 0);
    const std::vector<std::uint8_t> chars = p.charSet->data;
    // Pasting 3 x 3 cells at 2,2 of a 4 x 4 tile leaves room for 2 x 2; the rest must be dropped,
    // not wrapped into the next row or tile.
    PasteCellArea(p, 2, 2, 2, clip);
    for (std::int32_t cy = 0; cy < 4; ++cy)
        for (std::int32_t cx = 0; cx < 4; ++cx) {
            const std::size_t i = CellIndex(p, 2, cx, cy);
            if (cx >= 2 && cy >= 2) {
                const std::size_t from = CellIndex(p, 0, cx - 2, cy - 2);
                EXPECT_TRUE(std::equal(chars.begin() + static_cast<std::ptrdiff_t>(from * 9),
                                       chars.begin() + static_cast<std::ptrdiff_t>(from * 9 + 8),
                                       p.charSet->data.begin() + static_cast<std::ptrdiff_t>(i * 9)));
                EXPECT_EQ(p.cellAttribs[i], p.cellAttribs[from]);
                // A paste writes the attribute twice, to the cell and to the ninth byte of its
                // character.
                EXPECT_EQ(p.charSet->data[i * 9 + 8], p.cellAttribs[from]);
            } else {
                EXPECT_EQ(p.charSet->data[i * 9 + 3], chars[i * 9 + 3]);
            }
        }
    const std::vector<std::uint8_t> now = p.charSet->data;
    // An empty clipboard, a start column past the tile and a tile past the set must each change
    // nothing.
    PasteCellArea(p, 2, 0, 0, CellClip{});
    PasteCellArea(p, 2, 4, 0, clip);
    PasteCellArea(p, 3, 0, 0, clip);
    EXPECT_EQ(p.charSet->data, now);
}

TEST(CellClipboard, SingleCells)
{
    Project p = MakeTiles(2, 2);
    Scribble(p);
    CellEntry e = Filled(0xEE);
    // A refused read must leave the caller's entry as it was, and with the cut flag set it must
    // not clear a cell either.
    GetCell(p, 2, 0, 0, e, 1);
    GetCell(p, 1, 2, 0, e, 1);
    EXPECT_EQ(e, Filled(0xEE));
    // Cell 5 is tile 1, x 1, y 0: four cells for tile 0, plus one. Cell 6 below is x 0, y 1 of the
    // same tile.
    const CellEntry original = EntryOf(p, 5);
    GetCell(p, 1, 1, 0, e, 1);
    EXPECT_EQ(e, original);
    EXPECT_TRUE(IsCharZero(p, 5));
    EXPECT_EQ(p.cellAttribs[5], 0);
    PutCell(p, 1, 0, 1, original);
    EXPECT_EQ(EntryOf(p, 6), original);
    EXPECT_EQ(p.charSet->data[6 * 9 + 8], original[8]);
    ClearCell(p, 1, 0, 1);
    EXPECT_TRUE(IsCharZero(p, 6));
    EXPECT_EQ(p.cellAttribs[6], 0);
}

TEST(TileClipboard, ClearAndCutGiveDefaultAttributes)
{
    Project p = MakeTiles(2, 6);
    Scribble(p);
    // The range includes both ends, so this clears tiles 1 and 2, and the cut below takes tile 4
    // alone. Cleared and cut tiles get 13 as tile colour and as cell attribute.
    ClearTiles(p, 1, 2);
    TileClip clip;
    CopyTiles(p, 4, 4, clip, 1);
    for (std::int32_t t = 0; t < 6; ++t) {
        const bool cleared = t == 1 || t == 2 || t == 4;
        EXPECT_EQ(p.tileColours[static_cast<std::size_t>(t)], cleared ? 13 : t + 1);
        for (std::size_t k = 0; k < 4; ++k) {
            const std::size_t i = static_cast<std::size_t>(t) * 4 + k;
            EXPECT_EQ(IsCharZero(p, i), cleared);
            EXPECT_EQ(p.cellAttribs[i], cleared ? 13 : static_cast<std::uint8_t>(i * 3 + 2));
        }
    }
    EXPECT_EQ(p.tileColours[6], 7);  // past the tile count
    ASSERT_EQ(clip.count, 1);
    EXPECT_EQ(clip.tileSize, 2);
    EXPECT_EQ(clip.tileColours, std::vector<std::uint8_t>{5});
    // Tile 4 owns cells 16 to 19, and 16 x 3 + 2 is 50. The clipboard must hold the values from
    // before the cut.
    EXPECT_EQ(clip.cellAttribs, (std::vector<std::uint8_t>{50, 53, 56, 59}));
    ASSERT_EQ(clip.chars.size(), 36u);
    EXPECT_EQ(clip.chars[0], static_cast<std::uint8_t>(16 * 9 * 7 + 1));
}

TEST(TileClipboard, RefusedRangesKeepEverything)
{
    Project p = MakeTiles(2, 6);
    Scribble(p);
    TileClip clip;
    CopyTiles(p, 0, 1, clip, 0);
    const std::vector<std::uint8_t> held = clip.chars;
    const std::vector<std::uint8_t> chars = p.charSet->data;
    // A reversed range, a negative start, an end one past the last tile and a start past it. A
    // range is refused whole, not trimmed.
    const std::int32_t bad[][2] = {{3, 2}, {-1, 2}, {0, 6}, {6, 6}};
    for (const auto& r : bad) {
        CopyTiles(p, r[0], r[1], clip, 1);
        ClearTiles(p, r[0], r[1]);
    }
    EXPECT_EQ(clip.count, 2);
    EXPECT_EQ(clip.chars, held);
    EXPECT_EQ(p.charSet->data, chars);
    PasteTiles(p, 6, clip);
    PasteTiles(p, -1, clip);
    PasteTiles(p, 0, TileClip{});
    EXPECT_EQ(p.charSet->data, chars);
}

TEST(TileClipboard, PasteDropsTilesPastTheEndAndNeedsTheSameTileSize)
{
    Project p = MakeTiles(2, 8);
    Scribble(p);
    TileClip clip;
    CopyTiles(p, 0, 4, clip, 0);
    const Project before = CopyProject(p);
    // Five tiles pasted at 6 of 8: tiles 0 and 1 land on 6 and 7, the other three are dropped.
    // Tile colour 8 exists in the table although tile 8 does not, so it must keep its 9.
    PasteTiles(p, 6, clip);
    for (std::size_t k = 0; k < 8; ++k) {
        EXPECT_EQ(EntryOf(p, 24 + k), EntryOf(before, k));
        EXPECT_EQ(p.charSet->data[(24 + k) * 9 + 8], before.charSet->data[k * 9 + 8]);
    }
    EXPECT_EQ(p.tileColours[6], 1);
    EXPECT_EQ(p.tileColours[7], 2);
    EXPECT_EQ(p.tileColours[8], 9);
    EXPECT_EQ(EntryOf(p, 20), EntryOf(before, 20));

    Project small = MakeTiles(4, 8);
    const std::vector<std::uint8_t> chars = small.charSet->data;
    PasteTiles(small, 0, clip);
    EXPECT_EQ(small.charSet->data, chars);
    // The 8 x 16 cells still carry the default attribute, so a clipboard of another tile size
    // wrote nothing.
    EXPECT_EQ(small.cellAttribs, std::vector<std::uint8_t>(128, 13));
}

TEST(TileClipboard, PasteNeverWritesPastTheTileColourTable)
{
    // A tile count above 256 breaks the record's rules; the 256 tile colours
    // and the fields after them must still stay untouched past tile 255.
    Project p = MakeTiles(1, 300);
    Scribble(p);
    p.bgColour = 11;
    p.mc1Colour = 0;
    TileClip clip;
    CopyTiles(p, 240, 249, clip, 0);
    ASSERT_EQ(clip.count, 10);
    // Ten tiles at 250 would reach 259. Only the six up to 255 have a tile colour, so the paste
    // has to stop there.
    PasteTiles(p, 250, clip);
    for (std::size_t t = 250; t < 256; ++t)
        EXPECT_EQ(p.tileColours[t], clip.tileColours[t - 250]) << t;
    EXPECT_EQ(p.bgColour, 11);
    EXPECT_EQ(p.mc1Colour, 0);
    // Tiles from 256 on are no tiles of the set: their cells stay as they were.
    for (std::size_t k = 256; k < 260; ++k)
        EXPECT_EQ(p.cellAttribs[k], static_cast<std::uint8_t>(k * 3 + 2)) << k;
}

TEST(TileClipboard, SwapTilesFollowsTheMap)
{
    Project p = MakeTiles(3, 8);
    Scribble(p);
    // Both swapped tiles occur in the map, and 7 stands for the cells that must not change.
    p.map->cells = {2, 5, 7};
    const Project before = CopyProject(p);
    SwapTiles(p, 2, 2);
    SwapTiles(p, 2, 8);
    SwapTiles(p, -1, 2);
    EXPECT_EQ(p.charSet->data, before.charSet->data);
    EXPECT_EQ(p.map->cells, (std::vector<std::uint8_t>{2, 5, 7}));
    // Map cells naming 2 now name 5 and the other way round, so the map looks the same after the
    // swap. With nine cells a tile, tile 2 starts at cell 18 and tile 5 at 45.
    SwapTiles(p, 2, 5);
    EXPECT_EQ(p.map->cells, (std::vector<std::uint8_t>{5, 2, 7}));
    for (std::size_t k = 0; k < 9; ++k) {
        EXPECT_EQ(EntryOf(p, 18 + k), EntryOf(before, 45 + k));
        EXPECT_EQ(EntryOf(p, 45 + k), EntryOf(before, 18 + k));
    }
    EXPECT_EQ(p.tileColours[2], 6);
    EXPECT_EQ(p.tileColours[5], 3);
    EXPECT_EQ(EntryOf(p, 63), EntryOf(before, 63));
}

// The ripper's fresh project: 256 characters for 256 tiles of 4 x 4, so only
// tiles 0 to 15 have characters. Nothing may read or write past the set.
class PastTheSet : public ::testing::Test {
protected:
    void SetUp() override
    {
        AllocateProject(p, 4, 256, 40, 25, 256);
        ResetProject(p, 0);
        p.multicolour = 1;
        p.ramColour = 13;
        for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
            p.charSet->data[i] = static_cast<std::uint8_t>(i * 5 + 3);
        chars = p.charSet->data;
    }

    // Comparing the whole buffer and the count catches stray writes inside the set as well as a
    // set that was grown to fit.
    void ExpectSetUntouched() const
    {
        EXPECT_EQ(p.charSet->count, 256);
        EXPECT_EQ(p.charSet->data, chars);
    }

    Project p;
    std::vector<std::uint8_t> chars;
};

TEST_F(PastTheSet, TransformationsOfMissingCharactersDoNothing)
{
    for (std::uint8_t mode : {RamGlobal, RamPerTile, RamPerCell}) {
        p.ramMode = mode;
        // Tile 16 is the first one without characters, as 16 tiles of 16 cells use up the 256; 255
        // is the last tile.
        for (std::int32_t t : {16, 100, 255}) {
            SlideTileUp(p, t);
            SlideTileDown(p, t);
            SlideTileLeft(p, t);
            SlideTileRight(p, t);
            FlipTileTB(p, t);
            FlipTileLR(p, t);
            ReflectTileTB(p, t);
            ReflectTileLR(p, t);
            NegateTile(p, t);
            SwapTilePixels(p, t, 1, 3);
            SetTilePixel(p, t, 3, 3, 2, 1);
            FloodFillTile(p, t, 0, 0, 0, 1);
        }
    }
    ExpectSetUntouched();
    const TileBitmap image = TileToBitmap(p, 200);
    // A 4 x 4 tile is 32 x 32 pixels, and those of missing characters read as 0.
    ASSERT_EQ(image.pixels.size(), 1024u);
    EXPECT_EQ(std::count(image.pixels.begin(), image.pixels.end(), 0), 1024);
    TileBitmap full = image;
    std::fill(full.pixels.begin(), full.pixels.end(), std::uint8_t{3});
    BitmapToTile(full, p, 200);
    ExpectSetUntouched();
}

TEST_F(PastTheSet, MissingCharactersReadAsZeros)
{
    CellEntry e = Filled(0xEE);
    // Attributes exist for all cells, even where the character is missing, so the entry read below
    // has zero rows but keeps 0x4D.
    p.cellAttribs[CellIndex(p, 20, 1, 1)] = 0x4D;
    GetCell(p, 20, 1, 1, e, 1);
    EXPECT_EQ(e, (CellEntry{0, 0, 0, 0, 0, 0, 0, 0, 0x4D}));
    PutCell(p, 20, 1, 1, Filled(0x77));
    ClearCell(p, 20, 2, 2);
    ExpectSetUntouched();

    TileClip clip;
    // The range straddles the end of the set: tiles 14 and 15 bring their characters, 16 and 17
    // come out as zeros. The clipboard still gets its full size.
    CopyTiles(p, 14, 17, clip, 0);
    ASSERT_EQ(clip.chars.size(), 4u * 16 * 9);
    EXPECT_TRUE(std::equal(clip.chars.begin(), clip.chars.begin() + 2 * 16 * 9,
                           chars.begin() + 14 * 16 * 9));
    EXPECT_EQ(std::count(clip.chars.begin() + 2 * 16 * 9, clip.chars.end(), 0), 2 * 16 * 9);
    PasteTiles(p, 250, clip);
    PasteTiles(p, 16, clip);
    ExpectSetUntouched();
    CellClip cells;
    CopyCellArea(p, 30, 0, 0, 3, 3, cells, 1);
    PasteCellArea(p, 40, 0, 0, cells);
    ExpectSetUntouched();
}

TEST_F(PastTheSet, ClearsCopiesAndSwapsStayInsideTheSet)
{
    SwapTiles(p, 20, 30);
    ExpectSetUntouched();
    SwapTiles(p, 3, 40);  // tile 3 takes the missing tile's zeros; nothing is written past the set
    // Tile 3 owns characters 48 to 63.
    for (std::size_t c = 48; c < 64; ++c)
        for (std::size_t b = 0; b < 9; ++b)
            EXPECT_EQ(p.charSet->data[c * 9 + b], 0);
    TileClip clip;
    // Cutting all tiles empties the set, yet the clipboard keeps the 256 characters, and the paste
    // below restores them.
    CopyTiles(p, 0, 255, clip, 1);
    EXPECT_EQ(clip.count, 256);
    EXPECT_EQ(std::count(p.charSet->data.begin(), p.charSet->data.end(), 0), 256 * 9);
    PasteTiles(p, 0, clip);
    EXPECT_TRUE(std::equal(clip.chars.begin(), clip.chars.begin() + 256 * 9, p.charSet->data.begin()));
    ClearTiles(p, 10, 255);
    // Clearing from tile 10 starts at character 160: the ones before it must survive and the 96
    // after it be zero.
    EXPECT_TRUE(std::equal(clip.chars.begin(), clip.chars.begin() + 160 * 9, p.charSet->data.begin()));
    EXPECT_EQ(std::count(p.charSet->data.begin() + 160 * 9, p.charSet->data.end(), 0), 96 * 9);
    EXPECT_EQ(p.charSet->data.size(), 256u * 9);
}

}  // namespace
