// The selections that pastes, a tile count change and the character swap
// leave behind, as tables of edge cases: the area a paste selects is the
// clipboard's size kept inside the tile or map, each side by its own edge.

#include <gtest/gtest.h>

#include "editor/edit_commands.h"
#include "editor/project_commands.h"
#include "editor/set_selection.h"
#include "support/project_dump.h"

namespace {

// Joins the four corners into one text, so a single comparison covers both corners and a failure
// prints them whole, such as "2,1 - 3,2".
std::string Corners(const CornerPair& c)
{
    return std::to_string(c.x1) + "," + std::to_string(c.y1) + " - " + std::to_string(c.x2) + "," +
           std::to_string(c.y2);
}

// Calls the three steps in the order default values, new sizes, cleared contents. The final 0
// given to AllocateProject makes as many characters as there are tile cells: 4 tiles of 2 x 2 get
// 16 characters. The character swap test below builds on this, as cell k then starts with
// character k.
Project BlankProject(std::int32_t tileSize, std::int32_t tiles, std::int32_t mapWidth, std::int32_t mapHeight)
{
    Project p;
    InitDefaultProject(p);
    AllocateProject(p, tileSize, tiles, mapWidth, mapHeight, 0);
    ResetProject(p, 1);
    return p;
}

// Runs Paste on the page with the given clipboards and selections.
void Paste(Project& p, EditPage page, CellClip cellClip, MapClip mapClip, CornerPair& cellSelection,
           CornerPair& mapSelection)
{
    // Both histories are set up from the project before the command runs. The clipboards come in
    // by value, but the two selections are the caller's own objects, which is how the tests read
    // the corners after Paste has moved them.
    TileClip tileClip;
    CharHistory charHistory;
    MapHistory mapHistory;
    ResetCharHistory(charHistory, p);
    ResetMapHistory(mapHistory, *p.map);
    EditWorld world{p, tileClip, cellClip, mapClip, cellSelection, mapSelection, charHistory, mapHistory, true};
    ApplyEditCommand(world, page, EditCommand::Paste);
}

}  // namespace

// The second corner becomes the first plus the clipboard's size less one, cut to the tile's last
// cell. A 3 x 2 clipboard at 2,1 in a tile of size 4 gives 2 + 3 - 1 = 4, cut to 3, and 1 + 2 - 1
// = 2, so the area is 2,1 - 3,2. The old second corner has no say, even where it lies left of the
// first.
TEST(PasteSelection, CellsSelectThePastedAreaInsideTheTile)
{
    const struct {
        const char* name;
        std::int32_t tileSize;
        CornerPair before;
        std::int32_t width, height;  // of the clipboard
        CornerPair after;
    } cases[] = {
        {"inside the tile: the clipboard's own size", 4, {0, 0, 3, 3}, 2, 3, {0, 0, 1, 2}},
        {"reaching the right edge exactly", 4, {1, 2, 1, 2}, 3, 1, {1, 2, 3, 2}},
        {"past the right edge only", 4, {2, 1, 0, 0}, 3, 2, {2, 1, 3, 2}},
        {"past the bottom edge only", 4, {1, 3, 0, 0}, 2, 2, {1, 3, 2, 3}},
        {"past both edges of a tile of size 5", 5, {2, 3, 0, 0}, 4, 4, {2, 3, 4, 4}},
        {"the first corner stays first, right of the old second", 4, {3, 0, 0, 2}, 1, 1, {3, 0, 3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = BlankProject(c.tileSize, 4, 4, 3);
        p.curTile = 1;
        // The cell clipboard holds a whole character of CharBytes bytes per cell, so its data must
        // be width x height x CharBytes long. The map clipboard in the next test needs one byte
        // per cell.
        const std::size_t entries = static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height);
        CellClip clip{c.width, c.height, std::vector<std::uint8_t>(entries * CharBytes, 0x5A)};
        CornerPair cells = c.before, map;
        Paste(p, EditPage::Tiles, clip, MapClip{}, cells, map);
        EXPECT_EQ(Corners(cells), Corners(c.after));
    }
}

// The maps are not square, so a limit taken from the wrong side shows up. On the 8 x 3 map a
// clipboard 3 high at row 1 reaches row 3, which must be cut to 2; held against the width it would
// pass as it is.
TEST(PasteSelection, MapSelectsThePastedAreaInsideTheMap)
{
    const struct {
        const char* name;
        std::int32_t mapWidth, mapHeight;
        CornerPair before;
        std::int32_t width, height;  // of the clipboard
        CornerPair after;
    } cases[] = {
        {"inside the map: the clipboard's own size", 8, 3, {0, 0, 5, 2}, 3, 2, {0, 0, 2, 1}},
        {"wider than tall: past the bottom ends at the last row", 8, 3, {1, 1, 0, 0}, 2, 3, {1, 1, 2, 2}},
        {"wider than tall: past the right edge", 8, 3, {6, 0, 0, 0}, 4, 2, {6, 0, 7, 1}},
        {"taller than wide: past both edges", 3, 8, {1, 6, 0, 0}, 4, 4, {1, 6, 2, 7}},
        {"the first corner stays first, below the old second", 8, 3, {4, 2, 0, 0}, 1, 1, {4, 2, 4, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = BlankProject(2, 8, c.mapWidth, c.mapHeight);
        const std::size_t cells = static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height);
        MapClip clip{c.width, c.height, std::vector<std::uint8_t>(cells, 3)};
        CornerPair tileCells, map = c.before;
        Paste(p, EditPage::Map, CellClip{}, clip, tileCells, map);
        EXPECT_EQ(Corners(map), Corners(c.after));
    }
}

// With a new count of 10 the last tile is 9. A current tile of 9 still exists, so just the end of
// the range is cut, 3 to 12 becoming 3 to 9. A current tile of 10 is gone, so it and both ends of
// the range land on 9.
TEST(TileCountSelection, OnlyACurrentTilePastTheNewLastTileCollapsesTheRange)
{
    const struct {
        const char* name;
        std::int32_t cur, first, last, count;
        std::int32_t wantCur, wantFirst, wantLast;
    } cases[] = {
        {"the current tile becomes the last: the range keeps its start", 9, 3, 12, 10, 9, 3, 9},
        {"the current tile becomes the last: a range below it stays", 9, 3, 5, 10, 9, 3, 5},
        {"the current tile is past the last: all on the last tile", 10, 3, 12, 10, 9, 9, 9},
        {"the same count keeps everything", 19, 0, 19, 20, 19, 0, 19},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = BlankProject(2, 20, 4, 3);
        p.curTile = c.cur, p.selFirst = c.first, p.selLast = c.last;
        ApplyTileCount(p, c.count);
        EXPECT_EQ(p.curTile, c.wantCur);
        EXPECT_EQ(p.selFirst, c.wantFirst);
        EXPECT_EQ(p.selLast, c.wantLast);
    }
}

TEST(CharSetSwapSelection, NothingMovesWhileTheCurrentCharacterIsNotInTheSet)
{
    const struct {
        const char* name;
        std::int32_t fromEnd;  // curChar = character count - fromEnd
        bool swaps;
    } cases[] = {
        {"curChar equal to the character count", 0, false},
        {"curChar the last character", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = BlankProject(2, 4, 4, 3);
        // The factor 13 is odd, so the byte values repeat only after 256 bytes. Neighbouring
        // characters therefore differ, and a swap that should not happen cannot pass unseen in the
        // comparison.
        for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
            p.charSet->data[i] = static_cast<std::uint8_t>(i * 13 + 1);
        // The project has 16 characters, so the cases try 16, the first number that names no
        // character, and 15, the last one that does.
        p.curChar = p.charSet->count - c.fromEnd;
        const Project before = CopyProject(p);

        EXPECT_EQ(CharSetSafeSwap(p, 2), c.swaps);
        if (!c.swaps) {
            EXPECT_EQ(ProjectDifference(p, before), "");
            continue;
        }
        // Cell k began with character k. After swapping 15 and 2, cell 2 must name 15 and cell 15
        // must name 2, so both keep their look, and the current character follows its picture to
        // place 2.
        const auto last = static_cast<std::uint32_t>(before.curChar);
        EXPECT_EQ(p.cellChars[2], last);
        EXPECT_EQ(p.cellChars[last], 2u);
        EXPECT_EQ(p.curChar, 2);
    }
}
