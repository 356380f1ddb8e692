// The Tiles page tools as plain functions: where a press lands at every tile
// size, the colour picker's choices, the tile set and character set choices
// and safe swaps, Compress and Expand.

#include <gtest/gtest.h>

#include <vector>

#include "editor/colour_picker.h"
#include "editor/compress_expand.h"
#include "editor/set_selection.h"
#include "editor/tile_selection.h"
#include "editor/tiles_views.h"
#include "model/chars.h"
#include "model/compress.h"
#include "model/tile_pixels.h"
#include "support/project_dump.h"

namespace {

// Tests that call this count on its start values: 8 tiles of 4 x 4 cells, with background 11 and
// RAM colour 13.
Project DefaultProject()
{
    Project p;
    InitDefaultProject(p);
    return p;
}

// A project of distinct, partly repeated tiles in Per Tile Cell colouring,
// with a map that uses every tile.
Project BusyProject(std::int32_t tileSize = 2, std::int32_t tiles = 6)
{
    Project p = DefaultProject();
    AllocateProject(p, tileSize, tiles, 7, 3, 0);
    ResetProject(p, 1);
    p.ramMode = RamPerCell;
    // The eight pixel rows depend on c % 5 and c % 3, so they repeat after 15 characters. The
    // default 6 tiles of 4 cells have 24 characters, so characters 15 to 23 repeat the rows of 0
    // to 8 and Compress has something to merge.
    for (std::size_t c = 0; c < static_cast<std::size_t>(p.charSet->count); ++c)
        for (std::size_t row = 0; row < 8; ++row)
            p.charSet->data[c * CharBytes + row] = static_cast<std::uint8_t>((c % 5) * 37 + row * (c % 3));
    // The high nibble is the material, 0 to 3 in turn, and the low nibble the colour, 13 or 9.
    // Cell 3 gets 0x3D and cell 4 gets 0x09. Cells with equal pixels can thus differ in material
    // or colour, which the Compress options must tell apart.
    for (std::size_t k = 0; k < p.cellAttribs.size(); ++k)
        p.cellAttribs[k] = static_cast<std::uint8_t>(((k % 4) << 4) | (k % 3 == 0 ? 13 : 9));
    for (std::int32_t t = 0; t < 256; ++t)
        p.tileColours[static_cast<std::size_t>(t)] = static_cast<std::uint8_t>(t % 16);
    for (std::size_t i = 0; i < p.map->cells.size(); ++i)
        p.map->cells[i] = static_cast<std::uint8_t>(i % static_cast<std::size_t>(tiles));
    return p;
}

// What tile t looks like: each cell's character bytes and attribute, and the
// tile's colour.
std::vector<std::uint8_t> TilePicture(const Project& p, std::int32_t t)
{
    // Follows the character numbers to the bytes behind them and leaves the numbers out of the
    // result. Renumbering characters correctly therefore leaves the picture equal, while a cell
    // pointed at the wrong character changes it. Tile t must exist, as nothing here checks it.
    std::vector<std::uint8_t> out;
    const std::size_t cells = static_cast<std::size_t>(p.tileSize * p.tileSize);
    for (std::size_t k = 0; k < cells; ++k) {
        const std::size_t cell = static_cast<std::size_t>(t) * cells + k;
        const std::size_t c = p.cellChars[cell];
        out.insert(out.end(), p.charSet->data.begin() + static_cast<std::ptrdiff_t>(c * CharBytes),
                   p.charSet->data.begin() + static_cast<std::ptrdiff_t>(c * CharBytes + CharBytes));
        out.push_back(p.cellAttribs[cell]);
    }
    out.push_back(p.tileColours[static_cast<std::size_t>(t)]);
    return out;
}

// What the map shows: the picture of the tile in every cell.
std::vector<std::vector<std::uint8_t>> MapPicture(const Project& p)
{
    // Looks up the tile behind each map cell, so a tile swap that also renumbers the map gives the
    // same result as before.
    std::vector<std::vector<std::uint8_t>> out;
    for (std::uint8_t t : p.map->cells)
        out.push_back(TilePicture(p, t));
    return out;
}

std::vector<std::vector<std::uint8_t>> TilePictures(const Project& p)
{
    // Ordered by tile number, unlike the map's picture: after a tile swap two entries have changed
    // places.
    std::vector<std::vector<std::uint8_t>> out;
    for (std::int32_t t = 0; t < p.tileCount; ++t)
        out.push_back(TilePicture(p, t));
    return out;
}

TEST(TileEditorPlaces, EveryPositionOfTheEditorIsAPixelOfTheTile)
{
    for (std::int32_t size = 1; size <= 5; ++size) {
        const TileViewLayout layout = LayoutTileViews(size);
        const int last = layout.tileEditSize - 1;
        // The last position inside the editor must still fall on the last pixel. At size 3 the
        // zoom is 10 and the editor 240 wide: 239 / 10 is pixel 23, and 23 / 8 is cell 2.
        const TileEditorSpot corner = TileEditorSpotAt(last, last, layout.tileEditZoom);
        EXPECT_EQ(corner.px, 8 * size - 1) << "tile size " << size;
        EXPECT_EQ(corner.py, 8 * size - 1);
        EXPECT_EQ(corner.cx, size - 1);
        EXPECT_EQ(corner.cy, size - 1);
        // One zoom step to the right is pixel 1, and eight steps down is pixel 8, the first row of
        // the second cell. At size 1 this spot is below the tile and still gives cell row 1, so
        // the function does not limit its result to the tile.
        const TileEditorSpot second = TileEditorSpotAt(layout.tileEditZoom, 8 * layout.tileEditZoom, layout.tileEditZoom);
        EXPECT_EQ(second.px, 1);
        EXPECT_EQ(second.py, 8);
        EXPECT_EQ(second.cy, 1);
    }
}

TEST(TileSetPlaces, TilesAtEverySizeAndNothingBesideThem)
{
    for (std::int32_t size = 1; size <= 5; ++size) {
        Project p = DefaultProject();
        // With 256 tiles each place in the box has a tile at all five sizes, so a missing hit
        // comes from the position and not from a short set. At size 1 the 16 x 16 places end
        // exactly at tile 255.
        AllocateProject(p, size, 256, 8, 5, 0);
        ResetProject(p, 1);
        const TileViewLayout layout = LayoutTileViews(size);
        const int d = 16 * size;
        const int edge = layout.tilesPerRow * d;
        EXPECT_EQ(TileSetHit(p, 0, 0, layout.tilesPerRow, 0), 0);
        EXPECT_EQ(TileSetHit(p, edge - 1, edge - 1, layout.tilesPerRow, 0),
                  layout.tilesPerRow * layout.tilesPerRow - 1)
            << "tile size " << size;
        // At sizes 3 and 5 the picture is 240 pixels high in a box of 256.
        EXPECT_EQ(TileSetHit(p, 0, edge, layout.tilesPerRow, 0), std::nullopt) << "below the last row";
        EXPECT_EQ(TileSetHit(p, edge, 0, layout.tilesPerRow, 0), std::nullopt) << "right of the last column";
        EXPECT_EQ(TileSetHit(p, -1, 0, layout.tilesPerRow, 0), std::nullopt);
    }
    // A tile takes 64 pixels here. Position 70,70 is column 1 of row 1, so 4 + 1 = 5. Position
    // 10,130 is in row 2 and would be tile 8, one past the last. Scrolled two rows, 70,10 would be
    // 2 * 4 + 1 = 9, also past the set.
    Project p = DefaultProject();  // 8 tiles of 4 x 4: two rows of four
    EXPECT_EQ(TileSetHit(p, 70, 10, 4, 0), 1);
    EXPECT_EQ(TileSetHit(p, 70, 70, 4, 0), 5);
    EXPECT_EQ(TileSetHit(p, 10, 130, 4, 0), std::nullopt) << "the empty space after the last tile";
    EXPECT_EQ(TileSetHit(p, 70, 10, 4, 2), std::nullopt) << "scrolled past the set";
}

TEST(CharSetPlaces, CharactersAndNothingAfterTheLast)
{
    Project p = DefaultProject();
    // 100 characters end partway through a row of 16: 99 is 6 * 16 + 3, so column 4 of row 6 is
    // already empty. At x = 256 the column would be 16, which plain arithmetic turns into
    // character 16 of the next row; that character exists, so the edge needs its own check.
    ResizeCharSet(*p.charSet, 100);
    EXPECT_EQ(CharSetHit(p, 33, 17, 0), 18);
    EXPECT_EQ(CharSetHit(p, 3 * 16, 6 * 16, 0), 99);
    EXPECT_EQ(CharSetHit(p, 4 * 16, 6 * 16, 0), std::nullopt);
    EXPECT_EQ(CharSetHit(p, 0, 7 * 16, 0), std::nullopt) << "below the last character";
    EXPECT_EQ(CharSetHit(p, 256, 0, 0), std::nullopt);
}

// The left button gives the field to the pen or marker in use, the right one sets the background
// for pens. In the case with both, field 14 goes to the RAM colour and tiles 2 to 4 first, then to
// the background. With a marker tool the right button leaves the background at 11.
TEST(ColourPicker, WhatAPressChooses)
{
    struct Case {
        const char* name;
        TilesTool tool;
        std::int32_t pen;
        RamMode mode;
        MouseState held;
        int field;
        // expected
        int bg, mc1, ram, material;
        int tile2, tile5;  // tile colours of tiles 2 and 5 (range 2 to 4)
    };
    // Start: bg 11, mc1 0, ram 13, material 0, tile colours 13.
    const Case cases[] = {
        {"RAM pen, global", TilesTool::PenRam, 3, RamGlobal, {true, false}, 9, 11, 0, 9, 0, 13, 13},
        {"RAM pen, per tile colours the range", TilesTool::PenRam, 3, RamPerTile, {true, false}, 5, 11, 0, 5, 0, 5, 13},
        {"pen 1, per tile colours no tile", TilesTool::PenMC1, 1, RamPerTile, {true, false}, 5, 11, 5, 13, 0, 13, 13},
        {"right button sets the background", TilesTool::PenMC1, 1, RamGlobal, {false, true}, 12, 12, 0, 13, 0, 13, 13},
        {"both: pen colour, then background", TilesTool::PenRam, 3, RamPerTile, {true, true}, 14, 14, 0, 14, 0, 14, 13},
        {"background from the bottom row", TilesTool::PenRam, 3, RamGlobal, {false, true}, 8, 8, 0, 13, 0, 13, 13},
        {"material marker", TilesTool::CellMaterial, 3, RamGlobal, {true, false}, 10, 11, 0, 13, 10, 13, 13},
        {"material marker, right button", TilesTool::CellMaterial, 3, RamGlobal, {false, true}, 10, 11, 0, 13, 0, 13, 13},
        {"colour marker", TilesTool::CellColour, 3, RamPerCell, {true, false}, 8, 11, 0, 8, 0, 13, 13},
        {"colour marker, right button", TilesTool::CellColour, 3, RamPerCell, {false, true}, 8, 11, 0, 13, 0, 13, 13},
    };
    for (const Case& c : cases) {
        Project p = DefaultProject();
        p.curPen = c.pen;
        p.ramMode = c.mode;
        // Tiles 2 and 4 are the ends of the range and tile 5 is the first beyond it, so the checks
        // below catch a range that is one too short or too long.
        p.selFirst = 2;
        p.selLast = 4;
        ColourPickerPress(p, c.tool, c.held, c.field);
        EXPECT_EQ(p.bgColour, c.bg) << c.name;
        EXPECT_EQ(p.mc1Colour, c.mc1) << c.name;
        EXPECT_EQ(p.ramColour, c.ram) << c.name;
        EXPECT_EQ(p.curMaterial, c.material) << c.name;
        EXPECT_EQ(p.tileColours[2], c.tile2) << c.name;
        EXPECT_EQ(p.tileColours[4], c.tile2) << c.name;
        EXPECT_EQ(p.tileColours[5], c.tile5) << c.name;
    }
}

// The range ends at 200 but the set at tile 7. The colour table has entries beyond the set, so
// tile 8's entry can be read to show that it kept 13.
TEST(ColourPicker, TileRangePastTheSetColoursOnlyTilesThatExist)
{
    Project p = DefaultProject();  // 8 tiles
    p.ramMode = RamPerTile;
    p.selFirst = 6;
    p.selLast = 200;
    ColourPickerPress(p, TilesTool::PenRam, {true, false}, 2);
    EXPECT_EQ(p.tileColours[7], 2);
    EXPECT_EQ(p.tileColours[8], 13);
}

TEST(TileSetChoice, LeftPressShiftRangeAndRamColour)
{
    Project p = DefaultProject();
    // Begins with a cell area in place, to show below that choosing a tile drops the old area: x2
    // goes from 2 to 0.
    CornerPair cells{1, 1, 2, 2};
    p.tileColours[3] = 0x35;  // a stored colour above 15
    p.ramMode = RamPerTile;
    TileSetChoose(p, cells, 3, false);
    EXPECT_EQ(p.curTile, 3);
    EXPECT_EQ(p.selFirst, 3);
    EXPECT_EQ(p.selLast, 3);
    EXPECT_EQ(p.ramColour, 5) << "the low nibble of the tile's colour";
    EXPECT_EQ(cells.x2, 0);

    // Setting curTile directly leaves the range at 3 to 3. A press with shift spans from the
    // current tile to the pressed one, lower number first: 7 and 3 give 3 to 7. The current tile
    // stays 7, so the next press, on 10, gives 7 to 10. The set has 8 tiles, so the range is not
    // cut here.
    p.curTile = 7;
    TileSetChoose(p, cells, 3, true);
    EXPECT_EQ(p.selFirst, 3);
    EXPECT_EQ(p.selLast, 7);
    EXPECT_EQ(p.curTile, 7);
    TileSetChoose(p, cells, 10, true);
    EXPECT_EQ(p.selFirst, 7);
    EXPECT_EQ(p.selLast, 10);

    // With Global colouring the RAM colour belongs to the whole project, so choosing another tile
    // must leave it at 13.
    p.ramMode = RamGlobal;
    p.ramColour = 13;
    TileSetChoose(p, cells, 2, false);
    EXPECT_EQ(p.ramColour, 13);
}

// The two pictures are taken before the swap and compared in opposite ways: the map must look the
// same, while entries 2 and 5 of the tile list change places and tile 0 stays. The current tile
// and the range follow the moved tile to 5.
TEST(TileSetChoice, SafeSwapKeepsTheMapPictureAndMovesTheTiles)
{
    Project p = BusyProject();
    p.curTile = 2;
    const auto map = MapPicture(p);
    const auto tiles = TilePictures(p);
    EXPECT_TRUE(TileSetSafeSwap(p, 5));
    EXPECT_EQ(MapPicture(p), map);
    const auto after = TilePictures(p);
    EXPECT_EQ(after[5], tiles[2]);
    EXPECT_EQ(after[2], tiles[5]);
    EXPECT_EQ(after[0], tiles[0]);
    EXPECT_EQ(p.curTile, 5);
    EXPECT_EQ(p.selFirst, 5);
    EXPECT_EQ(p.selLast, 5);

    const Project before = CopyProject(p);
    EXPECT_FALSE(TileSetSafeSwap(p, 5)) << "a tile with itself";
    EXPECT_EQ(p.map->cells, before.map->cells);
    EXPECT_EQ(TilePictures(p), TilePictures(before));
}

TEST(CharSetChoice, SafeSwapKeepsEveryTilePicture)
{
    Project p = BusyProject();
    // Compressing first lets several cells share a character, so the swap has to renumber each
    // cell that uses one of the two. In a set with one character per cell, changing a single cell
    // for each would be enough.
    CompressCharSet(p, CompressOptions{});
    ASSERT_TRUE(IsCharSetCompressed(p));
    const std::int32_t a = 1, b = p.charSet->count - 1;
    p.curChar = a;
    const auto tiles = TilePictures(p);
    const std::vector<std::uint8_t> charA(p.charSet->data.begin() + a * CharBytes,
                                          p.charSet->data.begin() + (a + 1) * CharBytes);
    EXPECT_TRUE(CharSetSafeSwap(p, b));
    EXPECT_EQ(TilePictures(p), tiles);
    EXPECT_EQ(std::vector<std::uint8_t>(p.charSet->data.begin() + b * CharBytes,
                                        p.charSet->data.begin() + (b + 1) * CharBytes),
              charA);
    EXPECT_EQ(p.curChar, b);
    EXPECT_FALSE(CharSetSafeSwap(p, b)) << "a character with itself";
}

// The current character is beyond the data, so swapping would read and write outside the set. The
// call must return false before it touches the cells, the data or the current character.
TEST(CharSetChoice, CurrentCharacterPastTheSetSwapsNothing)
{
    Project p = BusyProject();
    p.curChar = p.charSet->count + 3;
    const Project before = CopyProject(p);
    EXPECT_FALSE(CharSetSafeSwap(p, 0));
    EXPECT_EQ(p.cellChars, before.cellChars);
    EXPECT_EQ(p.charSet->data, before.charSet->data);
    EXPECT_EQ(p.curChar, before.curChar);
}

TEST(CompressButton, EveryOptionCombinationAsTheModelCompresses)
{
    // Each of the four bits ticks one box, giving 16 combinations, run in two colouring modes.
    // Bits 8 alone ticks sorting without materials, which must act as if nothing were ticked.
    for (int bits = 0; bits < 16; ++bits) {
        for (RamMode mode : {RamGlobal, RamPerCell}) {
            CompressorBoxes boxes;
            boxes.removeColours.checked = bits & 1;
            boxes.includeColours.checked = bits & 2;
            boxes.includeMaterials.checked = bits & 4;
            boxes.sortByMaterial.checked = bits & 8;
            // As the Tiles page enables them.
            boxes.removeColours.enabled = boxes.includeColours.enabled = mode == RamPerCell;
            boxes.sortByMaterial.enabled = boxes.includeMaterials.checked;

            Project expected = BusyProject();
            expected.ramMode = mode;
            // A ticked box counts only while it is enabled. The colour options therefore need Per
            // Tile Cell mode, and sorting needs the material box. The expected project is
            // compressed separately with these options, so the button must agree with the model's
            // own function.
            CompressOptions options;
            options.removeBlankColours = mode == RamPerCell && (bits & 1);
            options.includeColours = mode == RamPerCell && (bits & 2);
            options.includeMaterials = bits & 4;
            options.sortByMaterial = (bits & 4) && (bits & 8);
            CompressCharSet(expected, options);

            Project p = BusyProject();
            p.ramMode = mode;
            p.curChar = 9;
            CharHistory history;
            ResetCharHistory(history, p);
            CompressProject(p, history, boxes);
            EXPECT_EQ(p.charSet->data, expected.charSet->data) << "options " << bits << " mode " << mode;
            EXPECT_EQ(p.cellChars, expected.cellChars) << bits;
            EXPECT_EQ(p.cellAttribs, expected.cellAttribs) << bits;
            EXPECT_EQ(p.curChar, 0);
            EXPECT_EQ(history.position, 0) << "the history is left empty";
            EXPECT_EQ(history.top, 0);
        }
    }
}

// A second run with the same boxes must change nothing. With minimum256 the set is filled up to
// 256 characters, so the count from before is kept in shared: data from that character on must be
// zero.
TEST(CompressButton, StartsFromTheExpandedSetAndMinimum256)
{
    Project once = BusyProject();
    CharHistory history;
    CompressorBoxes boxes;
    CompressProject(once, history, boxes);
    Project twice = CopyProject(once);
    CompressProject(twice, history, boxes);
    EXPECT_EQ(twice.charSet->data, once.charSet->data);
    EXPECT_EQ(twice.cellChars, once.cellChars);

    boxes.minimum256 = true;
    ASSERT_LT(once.charSet->count, 256);
    const std::int32_t shared = once.charSet->count;
    CompressProject(once, history, boxes);
    EXPECT_EQ(once.charSet->count, 256);
    for (std::size_t i = static_cast<std::size_t>(shared) * CharBytes; i < once.charSet->data.size(); ++i)
        ASSERT_EQ(once.charSet->data[i], 0) << "added characters are empty";
}

// 256 tiles of 25 cells make 6400 characters, and cell k must name character k. A snapshot is
// already in the history when the button is used, yet position and top end at 1, so Expand does
// not pile a second one on it.
TEST(ExpandButton, OneCharacterPerCellAndOneSnapshot)
{
    Project p = BusyProject(5, 256);
    CharHistory history;
    ResetCharHistory(history, p);
    PushCharHistory(history, p);
    p.curChar = 44;
    ExpandProject(p, history);
    EXPECT_EQ(p.charSet->count, 6400);
    for (std::size_t k = 0; k < p.cellChars.size(); ++k)
        ASSERT_EQ(p.cellChars[k], k);
    EXPECT_EQ(p.curChar, 0);
    EXPECT_EQ(history.position, 1);
    EXPECT_EQ(history.top, 1);
}

// A current tile past the set falls back to tile 0, not to the last tile. A range is treated
// differently: 5 to 255 is cut to 5 to 7, and one that starts past the last tile, at 9, is empty.
TEST(ExistingTiles, CurrentTileAndRangeAreKeptToTheSet)
{
    Project p = DefaultProject();  // 8 tiles
    p.curTile = 8;
    EXPECT_EQ(EditedTile(p), 0);
    p.curTile = 7;
    EXPECT_EQ(EditedTile(p), 7);
    p.selFirst = 5;
    p.selLast = 255;
    EXPECT_EQ(ExistingTileRange(p).first, 5);
    EXPECT_EQ(ExistingTileRange(p).last, 7);
    p.selFirst = 9;
    EXPECT_TRUE(ExistingTileRange(p).Empty());
}

}  // namespace
