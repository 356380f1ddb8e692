// The project commands as plain functions: map size, the tile count box and
// count, tile size, unused tiles, materials and the new-project presets.

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/project_commands.h"
#include "model/chars.h"
#include "model/compress.h"
#include "model/map.h"
#include "platform/application.h"
#include "support/project_dump.h"

namespace {

// Allocation comes first so that the reset works on buffers of the new size. It may be called
// again on a project already in use, as the unused tiles test does.
void MakeProject(Project& p, std::int32_t tileSize, std::int32_t tiles, std::int32_t width, std::int32_t height)
{
    AllocateProject(p, tileSize, tiles, width, height, 0);
    ResetProject(p, 1);
}

// True when cell k names character k, so that no two cells share a character. That is the
// uncompressed layout; CompressCharSet breaks it by sharing equal characters. An empty table
// counts as identity.
bool IsIdentity(const Project& p)
{
    for (std::size_t k = 0; k < p.cellChars.size(); ++k)
        if (p.cellChars[k] != k)
            return false;
    return true;
}

}  // namespace

TEST(MapSizeCommand, KeepsTheTopLeftBlockAndRestartsTheMapHistory)
{
    Project p;
    MakeProject(p, 4, 8, 8, 5);
    for (std::size_t i = 0; i < p.map->cells.size(); ++i)
        p.map->cells[i] = static_cast<std::uint8_t>(i);
    MapHistory history;
    ResetMapHistory(history, *p.map);
    PushMapHistory(history, *p.map);
    CornerPair selection{1, 2, 3, 4};

    ApplyMapSize(p, history, selection, 10, 3);
    EXPECT_EQ(p.map->width, 10);
    EXPECT_EQ(p.map->height, 3);
    // Cell (7, 2) was index 2 * 8 + 7 = 23 in the old 8-wide map, so its value must move to index
    // 27 of the 10-wide one. Column 8 is new and starts as tile 0.
    EXPECT_EQ(GetMapCell(p, 7, 2), 23);
    EXPECT_EQ(GetMapCell(p, 8, 0), 0);
    EXPECT_EQ(history.position, 1);
    EXPECT_EQ(history.top, 1);
    EXPECT_EQ(selection.x1 + selection.y1 + selection.x2 + selection.y2, 0);

    // Sizes past the range are kept to 1..4096.
    ApplyMapSize(p, history, selection, 0, 5000);
    // Width 0 is raised to 1 and height 5000 is lowered to 4096; neither is refused.
    EXPECT_EQ(p.map->width, 1);
    EXPECT_EQ(p.map->height, 4096);
}

TEST(TileCountBox, KeysAndTexts)
{
    for (char key : {'0', '5', '9', '\r', '\b'})
        EXPECT_TRUE(TileCountKeyAccepted(key)) << int(key);
    for (char key : {'a', 'Z', '-', ' ', '$', '\x1b', '\x16'})
        EXPECT_FALSE(TileCountKeyAccepted(key)) << int(key);

    // The text is rewritten when the value leaves 1..256 and is otherwise kept as typed, so
    // \"007\" keeps its zeros while counting as 7. A number too large for 32 bits ends at 256 like
    // any other large one, without an exception.
    const struct {
        const char* typed;
        const char* shown;
        std::int32_t count;
    } cases[] = {{"0", "1", 1},         {"300", "256", 256}, {"12", "12", 12}, {"256", "256", 256},
                 {"1", "1", 1},         {"007", "007", 7},   {"99999999999", "256", 256}};
    for (const auto& c : cases) {
        const TileCountEntry entry = TileCountFromText(c.typed);
        EXPECT_EQ(entry.text, c.shown) << c.typed;
        EXPECT_EQ(entry.count, c.count) << c.typed;
    }
    // The exception is caught by hand because its message is checked too; ADD_FAILURE reports the
    // case where nothing is thrown.
    try {
        TileCountFromText("");
        ADD_FAILURE() << "an empty box converts";
    } catch (const ui::ConvertError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
}

TEST(TileCountCommand, PullsTheSelectionsInside)
{
    // With count 10 the last tile is 9, and each of the three numbers is limited to it on its own:
    // 5..12 becomes 5..9, and 12..18 becomes 9..9 while the current tile 2 stays.
    const struct {
        std::int32_t cur, first, last, count, wantCur, wantFirst, wantLast;
    } cases[] = {
        {15, 12, 18, 10, 9, 9, 9},  // the current tile is gone: all three on the last tile
        {5, 5, 12, 10, 5, 5, 9},    // only the end of the range
        {2, 12, 18, 10, 2, 9, 9},   // a range wholly past the end keeps its order
        {3, 1, 4, 30, 3, 1, 4},     // raising keeps them
    };
    for (const auto& c : cases) {
        Project p;
        MakeProject(p, 2, 20, 8, 5);
        // Character 40 would still exist after raising to 30 tiles, which have 120 characters, yet
        // 0 is expected there too: curChar is reset, not limited.
        p.curTile = c.cur, p.selFirst = c.first, p.selLast = c.last, p.curChar = 40;
        ApplyTileCount(p, c.count);
        EXPECT_EQ(p.tileCount, c.count);
        EXPECT_EQ(p.charSet->count, 4 * c.count);
        EXPECT_EQ(p.curTile, c.wantCur) << c.count;
        EXPECT_EQ(p.selFirst, c.wantFirst) << c.count;
        EXPECT_EQ(p.selLast, c.wantLast) << c.count;
        EXPECT_EQ(p.curChar, 0);
    }
}

TEST(TileCountCommand, RaisingKeepsTilesAndTheMap)
{
    Project p;
    MakeProject(p, 2, 4, 3, 1);
    for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
        p.charSet->data[i] = static_cast<std::uint8_t>(i + 1);
    p.cellAttribs[15] = 0x51;
    // The 9 names no tile even before the change, and it must survive both raising and lowering
    // the count.
    p.map->cells = {3, 2, 9};
    const Project before = CopyProject(p);

    ApplyTileCount(p, 6);
    EXPECT_TRUE(std::equal(before.charSet->data.begin(), before.charSet->data.end(), p.charSet->data.begin()));
    EXPECT_EQ(p.cellAttribs[15], 0x51);
    // Four tiles of size 2 own cells 0 to 15, so 16 to 23 belong to the two added tiles and start
    // with attribute 13.
    for (std::size_t k = 16; k < 24; ++k)
        EXPECT_EQ(p.cellAttribs[k], 13);
    EXPECT_EQ(p.map->cells, before.map->cells);

    ApplyTileCount(p, 2);
    EXPECT_EQ(p.map->cells, before.map->cells) << "names past the count stay";
    EXPECT_TRUE(IsIdentity(p));
}

TEST(TileSizeCommand, PreserveOrRebuildFromACompressedSet)
{
    for (bool preserve : {true, false}) {
        Project p;
        MakeProject(p, 2, 4, 3, 2);
        p.charSet->data[0] = 0x81;  // tile 0, cell (0, 0)
        p.charSet->data[9] = 0x81;  // the same pixels in cell (1, 0): compression shares them
        p.cellAttribs[0] = 0x3A;
        p.map->cells = {1, 2, 3, 1, 2, 3};
        // Sharing is needed as the starting point: resizing must give the cells their own
        // characters again, so byte 9 belongs to cell (1, 0) afterwards. Cells (0, 0) and (1, 0)
        // keep indices 0 and 1 at either tile size.
        CompressCharSet(p, CompressOptions{});
        ASSERT_TRUE(IsCharSetCompressed(p));

        ApplyTileSize(p, 3, preserve);
        SCOPED_TRACE(preserve ? "preserve" : "rebuild");
        EXPECT_EQ(p.tileSize, 3);
        EXPECT_EQ(p.tileCount, 4);
        EXPECT_EQ(p.charSet->count, 36);
        EXPECT_TRUE(IsIdentity(p));
        EXPECT_EQ(p.charSet->data[0], preserve ? 0x81 : 0);
        EXPECT_EQ(p.charSet->data[9], preserve ? 0x81 : 0);
        EXPECT_EQ(p.cellAttribs[0], preserve ? 0x3A : 13);
        EXPECT_EQ(p.map->cells, (preserve ? std::vector<std::uint8_t>{1, 2, 3, 1, 2, 3}
                                          : std::vector<std::uint8_t>(6, 0)));
    }
}

TEST(UnusedTilesCommands, RemoveUnusedPutsTheSelectionsOnTileZero)
{
    Project p;
    MakeProject(p, 2, 5, 3, 1);
    // Tiles 1 and 3 are in use and close up in order to 0 and 1, so the map {3, 1, 3} becomes {1,
    // 0, 1}.
    p.map->cells = {3, 1, 3};
    p.curTile = 4, p.selFirst = 2, p.selLast = 4, p.curChar = 9;
    RemoveUnused(p);
    EXPECT_EQ(p.tileCount, 2);
    EXPECT_EQ(p.map->cells, (std::vector<std::uint8_t>{1, 0, 1}));
    EXPECT_EQ(p.curTile + p.selFirst + p.selLast + p.curChar, 0);

    MakeProject(p, 2, 4, 2, 1);
    // Byte 4 * 9 starts character 4, the first cell of tile 1, with nine bytes to a character and
    // four characters to a tile. The map does not use tile 1, so it is blanked but keeps its place
    // in the set.
    p.charSet->data[4 * 9] = 0xFF;  // tile 1
    p.curTile = 3;
    ClearUnused(p);
    EXPECT_EQ(p.charSet->data[4 * 9], 0);
    EXPECT_EQ(p.tileCount, 4);
    EXPECT_EQ(p.curTile, 3) << "the window resets the tile views";
}

TEST(ClearMaterialAttributesCommand, OnlyTheExistingTilesOfTheRange)
{
    Project p;
    MakeProject(p, 2, 4, 2, 1);
    // The high four bits hold the material and the low four the colour, so clearing turns 0x5D
    // into 0x0D. Tiles 2 and 3 own cells 8 to 15.
    for (auto& a : p.cellAttribs)
        a = 0x5D;
    p.selFirst = 2, p.selLast = 3;
    ClearMaterialAttributes(p);
    for (std::size_t k = 0; k < p.cellAttribs.size(); ++k)
        EXPECT_EQ(p.cellAttribs[k], k >= 8 ? 0x0D : 0x5D) << k;

    // A range past the last tile is cut there (a write past the cells would show under ASan).
    for (auto& a : p.cellAttribs)
        a = 0x5D;
    p.selFirst = 3, p.selLast = 200;
    ClearMaterialAttributes(p);
    EXPECT_EQ(p.cellAttribs.size(), 16u);
    EXPECT_EQ(p.cellAttribs[11], 0x5D);
    EXPECT_EQ(p.cellAttribs[12], 0x0D);
    EXPECT_EQ(p.cellAttribs[15], 0x0D);
}

TEST(NewProjectPresets, ShapesAndColours)
{
    // ClearCurrent keeps the shape and modes set up below, while the other two presets replace
    // them with their own.
    const struct {
        NewPreset preset;
        std::int32_t size, tiles, width, height;
        std::uint8_t multicolour, ramMode;
    } cases[] = {
        {NewPreset::ClearCurrent, 3, 20, 30, 40, 0, RamPerCell},
        {NewPreset::Seuck, 5, 128, 8, 512, 1, RamPerTile},
        {NewPreset::SidewaysSeuck, 5, 128, 819, 5, 1, RamPerTile},
    };
    for (const auto& c : cases) {
        Project p;
        FillDistinctProject(p);
        AllocateProject(p, 3, 20, 30, 40, 0);
        p.multicolour = 0;
        p.ramMode = RamPerCell;
        // Nonzero characters and map cells make the later checks for an empty set and an all-zero
        // map depend on the preset having cleared them.
        p.charSet->data.assign(p.charSet->data.size(), 0x77);
        p.map->cells.assign(p.map->cells.size(), 5);
        ApplyNewPreset(p, c.preset);
        EXPECT_EQ(p.tileSize, c.size);
        EXPECT_EQ(p.tileCount, c.tiles);
        EXPECT_EQ(p.map->width, c.width);
        EXPECT_EQ(p.map->height, c.height);
        EXPECT_EQ(p.charSet->count, c.size * c.size * c.tiles);
        EXPECT_EQ(p.multicolour, c.multicolour);
        EXPECT_EQ(p.ramMode, c.ramMode);
        EXPECT_EQ(p.bgColour, 11);
        EXPECT_EQ(p.mc1Colour, 0);
        EXPECT_EQ(p.mc2Colour, 1);
        EXPECT_EQ(p.ramColour, 13);
        EXPECT_TRUE(IsCharSetEmpty(*p.charSet));
        EXPECT_EQ(std::count(p.map->cells.begin(), p.map->cells.end(), 0), c.width * c.height);
        EXPECT_TRUE(IsIdentity(p));
        EXPECT_EQ(p.curTile + p.selFirst + p.selLast + p.curChar, 0);
    }
}
