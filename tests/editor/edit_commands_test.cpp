// Every Edit command on both pages, with and without the cell selector, as
// one table: what it does to the project, the clipboards and the selections,
// which history it pushes, and what it asks the window to do.

#include <gtest/gtest.h>

#include <functional>

#include "editor/edit_commands.h"
#include "model/tile_transform.h"
#include "support/project_dump.h"

namespace {

// The project and everything around it that an Edit command reaches.
struct Desk {
    Project project;
    TileClip tileClip;
    CellClip cellClip;
    MapClip mapClip;
    CornerPair cellSelection;
    CornerPair mapSelection;
    CharHistory charHistory;
    MapHistory mapHistory;

    // The world refers to this desk's members rather than copying them: the tests run a command on
    // the world and then look for its effects in the desk. The desk must therefore outlive the
    // world.
    EditWorld World(bool cellSelector)
    {
        return EditWorld{project, tileClip,    cellClip,   mapClip,        cellSelection,
                         mapSelection, charHistory, mapHistory, cellSelector};
    }
};

// Tile size 2, 4 tiles of distinct pixels and attributes, a 4 x 3 map,
// tiles 1 to 2 selected with tile 1 current, the cell area (1, 1)-(0, 0)
// and the map area (2, 1)-(1, 0) set, and each clipboard holding something.
void Prepare(Desk& d)
{
    Project& p = d.project;
    AllocateProject(p, 2, 4, 4, 3, 0);
    ResetProject(p, 1);
    p.multicolour = 1;
    // 37 is odd, so 256 consecutive bytes all differ: byte 0 is 11, byte 7 is 270 - 256 = 14. A
    // scroll or flip that moves a byte to the wrong place then shows up in the comparison.
    for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
        p.charSet->data[i] = static_cast<std::uint8_t>(i * 37 + 11);
    for (std::size_t k = 0; k < p.cellAttribs.size(); ++k)
        p.cellAttribs[k] = static_cast<std::uint8_t>(0x28 + k);
    // The map is 4 cells wide and stored row by row, so every row reads 0 1 2 3.
    for (std::size_t i = 0; i < p.map->cells.size(); ++i)
        p.map->cells[i] = static_cast<std::uint8_t>(i % 4);
    p.tileColours[1] = 4;
    p.curTile = 1;
    p.selFirst = 1;
    p.selLast = 2;
    // The first corner is the bottom right one, so the area commands have to cope with corners in
    // reverse order, and a paste has to start at the first corner and not at the top left.
    d.cellSelection = CornerPair{1, 1, 0, 0};
    d.mapSelection = CornerPair{2, 1, 1, 0};

    // The clipboards are filled from a changed copy, so that pasting them alters the project. Byte
    // 0, for instance, is 0xA0 in the copy and 11 in the project.
    Project source = CopyProject(p);
    for (std::size_t i = 0; i < source.charSet->data.size(); ++i)
        source.charSet->data[i] = static_cast<std::uint8_t>(0xA0 ^ i);
    // The last argument tells a copy from a cut: 0 leaves the source as it is, while the cut cases
    // in the table below pass 1.
    CopyTiles(source, 2, 3, d.tileClip, 0);
    CopyCellArea(source, 3, 0, 0, 1, 1, d.cellClip, 0);
    // Clipboard cells are stored row by row, here 3 2 above 1 3.
    d.mapClip = MapClip{2, 2, {3, 2, 1, 3}};

    // The histories are reset last, so their first entry holds the finished project. Both
    // positions are then 1, which is what the table test counts from.
    ResetCharHistory(d.charHistory, p);
    ResetMapHistory(d.mapHistory, *p.map);
}

Desk Copy(const Desk& d)
{
    // The project goes through CopyProject because its character set and map are reached through
    // pointers, and the change made to the copy by hand must not show in the tested desk. The
    // histories are left out: they are checked by position on the tested desk only.
    Desk c;
    c.project = CopyProject(d.project);
    c.tileClip = d.tileClip;
    c.cellClip = d.cellClip;
    c.mapClip = d.mapClip;
    c.cellSelection = d.cellSelection;
    c.mapSelection = d.mapSelection;
    return c;
}

bool Same(const CornerPair& a, const CornerPair& b)
{
    // Corners are compared in their stored order, so (1, 1)-(0, 0) is not the same as (0, 0)-(1,
    // 1) although both cover the same cells. This pins down which corner a later paste starts
    // from.
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}

bool Same(const TileClip& a, const TileClip& b)
{
    // Colours and attributes count as well as pixels, so a copy that takes the characters alone is
    // noticed.
    return a.tileSize == b.tileSize && a.count == b.count && a.chars == b.chars && a.tileColours == b.tileColours &&
           a.cellAttribs == b.cellAttribs;
}

bool Same(const CellClip& a, const CellClip& b)
{
    return a.width == b.width && a.height == b.height && a.data == b.data;
}

bool Same(const MapClip& a, const MapClip& b)
{
    return a.width == b.width && a.height == b.height && a.cells == b.cells;
}

using Change = std::function<void(Desk&)>;

// The tiles of the range 1 to 2.
Change OnRange(void (*transform)(Project&, std::int32_t))
{
    // The two tiles are fixed to the range that Prepare selects. A case whose setup changes the
    // range has to name its tiles itself, as the cases with pastTheEnd do.
    return [transform](Desk& d) {
        transform(d.project, 1);
        transform(d.project, 2);
    };
}

template <std::int32_t (*Slide)(Project&, std::int32_t)>
void Slid(Project& p, std::int32_t t)
{
    // The slide's return value is dropped here, which gives the function the void signature that
    // OnRange takes.
    Slide(p, t);
}

template <int A, int B>
void Swapped(Project& p, std::int32_t t)
{
    // The two pens are template arguments, so each pair becomes a plain function that OnRange can
    // hold. In the table RAM is pen 3, MC1 pen 1 and MC2 pen 2.
    SwapTilePixels(p, t, A, B);
}

Change OnMap(void (*slide)(Project&))
{
    return [slide](Desk& d) { slide(d.project); };
}

Change Mirrored(void (*flipMap)(Project&), void (*flipTile)(Project&, std::int32_t))
{
    // Mirroring the picture takes both the order of the map cells and the content of each tile.
    // All 4 tiles are flipped, not just the selected range, and each exactly once however often
    // the map uses it, since a second flip would undo the first.
    return [flipMap, flipTile](Desk& d) {
        flipMap(d.project);
        for (std::int32_t t = 0; t < 4; ++t)
            flipTile(d.project, t);
    };
}

// Serves both as a setup that adds nothing to Prepare and as the expectation that a command leaves
// the desk alone.
const Change Unchanged = [](Desk&) {};

// The history that gains one step. The test checks both histories for every case, so a step pushed
// on the wrong one fails.
enum Pushed { None, Chars, Map };
// What the window is asked to do. Reset and RamPen include a refresh: the test expects the refresh
// flag for everything but Nothing.
enum Then { Nothing, Refresh, Reset, RamPen };

struct Case {
    const char* name;
    EditPage page;
    EditCommand command;
    bool cellSelector;
    Change setup;   // before the command, on top of Prepare
    Change expect;  // the change expected, applied to a copy by hand
    Pushed pushed;
    Then then;
    // The answer expected from EditCommandExpands. In the table it is true for the Tiles page
    // commands, apart from selecting all and pasting an empty cell clipboard, and on the Map page
    // for the two flips alone.
    bool expands;
};

}  // namespace

TEST(EditCommandTable, EveryCommandOnBothPages)
{
    using C = EditCommand;
    const EditPage T = EditPage::Tiles, M = EditPage::Map;
    const Change noSetup = Unchanged;
    // The tile clipboard stays filled, so a paste with the cell selector that looked at the wrong
    // clipboard would change the project.
    const Change emptyClips = [](Desk& d) {
        d.cellClip = CellClip{};
        d.mapClip = MapClip{};
    };
    // curTile names no tile and the range runs past the last tile.
    const Change pastTheEnd = [](Desk& d) {
        // Only tiles 0 to 3 exist. The cases expect the current tile 9 to be taken as tile 0 and
        // the range 2 to 9 to be cut to 2 to 3.
        d.project.curTile = 9;
        d.project.selFirst = 2;
        d.project.selLast = 9;
    };
    // Tile size 3 with the area (1, 1)-(1, 1): a 2 x 2 paste fits; the first corner stays.
    const Change cornerFirst = [](Desk& d) { d.cellSelection = CornerPair{1, 0, 0, 1}; };

    // Each expectation calls the model functions with literal tiles and corners. The table thus
    // tests which function a command picks and with which arguments, not whether the model
    // function itself is right.
    const Case cases[] = {
        // ---- Tiles page, without the cell selector: the tile range 1..2
        {"select all tiles", T, C::SelectAll, false, noSetup,
         [](Desk& d) { d.project.selFirst = 0, d.project.selLast = 3; }, None, Refresh, false},
        {"clear tiles", T, C::Clear, false, noSetup, [](Desk& d) { ClearTiles(d.project, 1, 2); }, Chars, Refresh,
         true},
        {"cut tiles", T, C::Cut, false, noSetup, [](Desk& d) { CopyTiles(d.project, 1, 2, d.tileClip, 1); }, Chars,
         Refresh, true},
        {"copy tiles", T, C::Copy, false, noSetup, [](Desk& d) { CopyTiles(d.project, 1, 2, d.tileClip, 0); }, None,
         Refresh, true},
        {"paste tiles at the current tile", T, C::Paste, false, noSetup,
         [](Desk& d) { PasteTiles(d.project, 1, d.tileClip); }, Chars, RamPen, true},
        {"scroll up", T, C::ScrollUp, false, noSetup, OnRange(Slid<SlideTileUp>), Chars, Refresh, true},
        {"scroll down", T, C::ScrollDown, false, noSetup, OnRange(Slid<SlideTileDown>), Chars, Refresh, true},
        {"scroll left", T, C::ScrollLeft, false, noSetup, OnRange(Slid<SlideTileLeft>), Chars, Refresh, true},
        {"scroll right", T, C::ScrollRight, false, noSetup, OnRange(Slid<SlideTileRight>), Chars, Refresh, true},
        {"flip tiles top to bottom", T, C::FlipTB, false, noSetup, OnRange(FlipTileTB), Chars, Refresh, true},
        {"flip tiles left to right", T, C::FlipLR, false, noSetup, OnRange(FlipTileLR), Chars, Refresh, true},
        {"reflect top to bottom", T, C::ReflectTB, false, noSetup, OnRange(ReflectTileTB), Chars, Refresh, true},
        {"reflect left to right", T, C::ReflectLR, false, noSetup, OnRange(ReflectTileLR), Chars, Refresh, true},
        {"negative", T, C::Negative, false, noSetup, OnRange(NegateTile), Chars, Refresh, true},
        {"swap RAM and MC1", T, C::SwapRamMc1, false, noSetup, OnRange(Swapped<3, 1>), Chars, Refresh, true},
        {"swap RAM and MC2", T, C::SwapRamMc2, false, noSetup, OnRange(Swapped<3, 2>), Chars, Refresh, true},
        {"swap MC1 and MC2", T, C::SwapMc1Mc2, false, noSetup, OnRange(Swapped<1, 2>), Chars, Refresh, true},
        {"clear: only the existing part of the range", T, C::Clear, false, pastTheEnd,
         [](Desk& d) { ClearTiles(d.project, 2, 3); }, Chars, Refresh, true},
        {"negative: only the existing part of the range", T, C::Negative, false, pastTheEnd,
         [](Desk& d) {
             // Written out because OnRange would change tiles 1 and 2, while the range of this
             // case is 2 to 9 with 3 as the last tile.
             NegateTile(d.project, 2);
             NegateTile(d.project, 3);
         },
         Chars, Refresh, true},
        {"paste tiles: a missing current tile is tile 0", T, C::Paste, false, pastTheEnd,
         [](Desk& d) { PasteTiles(d.project, 0, d.tileClip); }, Chars, RamPen, true},

        // ---- Tiles page, with the cell selector: the area of the current tile
        {"select all cells", T, C::SelectAll, true, noSetup, [](Desk& d) { d.cellSelection = CornerPair{0, 0, 1, 1}; },
         None, Refresh, false},
        {"clear cells", T, C::Clear, true, noSetup, [](Desk& d) { ClearCellArea(d.project, 1, 1, 1, 0, 0); }, Chars,
         Refresh, true},
        {"cut cells", T, C::Cut, true, noSetup,
         [](Desk& d) { CopyCellArea(d.project, 1, 1, 1, 0, 0, d.cellClip, 1); }, Chars, Refresh, true},
        {"copy cells", T, C::Copy, true, noSetup,
         [](Desk& d) { CopyCellArea(d.project, 1, 1, 1, 0, 0, d.cellClip, 0); }, None, Refresh, true},
        {"paste cells at the first corner, the area cut at the edge", T, C::Paste, true, noSetup,
         [](Desk& d) {
             // The 2 x 2 clipboard starts at (1, 1) in a tile of size 2, so a single cell fits,
             // and the selection shrinks to that cell.
             PasteCellArea(d.project, 1, 1, 1, d.cellClip);
             d.cellSelection = CornerPair{1, 1, 1, 1};
         },
         Chars, Refresh, true},
        {"paste cells from a first corner on the right", T, C::Paste, true, cornerFirst,
         [](Desk& d) {
             // From column 1 just one clipboard column fits, but both rows do, so the selection
             // becomes (1, 0)-(1, 1).
             PasteCellArea(d.project, 1, 1, 0, d.cellClip);
             d.cellSelection = CornerPair{1, 0, 1, 1};
         },
         Chars, Refresh, true},
        {"paste cells: an empty clipboard does nothing at all", T, C::Paste, true, emptyClips, Unchanged, None,
         Nothing, false},
        {"cut cells of a missing current tile: tile 0", T, C::Cut, true, pastTheEnd,
         [](Desk& d) { CopyCellArea(d.project, 0, 1, 1, 0, 0, d.cellClip, 1); }, Chars, Refresh, true},
        {"scroll up: whole tiles also with the cell selector", T, C::ScrollUp, true, noSetup,
         OnRange(Slid<SlideTileUp>), Chars, Refresh, true},
        {"flip: whole tiles also with the cell selector", T, C::FlipLR, true, noSetup, OnRange(FlipTileLR), Chars,
         Refresh, true},
        {"swap: whole tiles also with the cell selector", T, C::SwapMc1Mc2, true, noSetup, OnRange(Swapped<1, 2>),
         Chars, Refresh, true},

        // ---- Map page: the map selection (2, 1)-(1, 0), or the whole map
        {"select the whole map", M, C::SelectAll, false, noSetup,
         [](Desk& d) { d.mapSelection = CornerPair{0, 0, 3, 2}; }, None, Refresh, false},
        {"clear the map area", M, C::Clear, false, noSetup, [](Desk& d) { ClearMapArea(d.project, 2, 1, 1, 0); }, Map,
         Refresh, false},
        {"cut the map area", M, C::Cut, false, noSetup,
         [](Desk& d) { CopyMapArea(d.project, 2, 1, 1, 0, d.mapClip, 1); }, Map, Refresh, false},
        {"copy the map area", M, C::Copy, false, noSetup,
         [](Desk& d) { CopyMapArea(d.project, 2, 1, 1, 0, d.mapClip, 0); }, None, Refresh, false},
        {"paste at the first corner, the selection cut at the edge", M, C::Paste, false, noSetup,
         [](Desk& d) {
             // The 2 x 2 clipboard at (2, 1) ends at column 2 + 2 - 1 = 3 and row 1 + 2 - 1 = 2,
             // the last cell of the 4 x 3 map.
             PasteMapArea(d.project, 2, 1, d.mapClip);
             d.mapSelection = CornerPair{2, 1, 3, 2};
         },
         Map, Refresh, false},
        {"paste: an empty map clipboard does nothing at all", M, C::Paste, false, emptyClips, Unchanged, None, Nothing,
         false},
        {"cut a rectangle past the map: the clipboard stays, nothing cleared", M, C::Cut, false,
         [](Desk& d) { d.mapSelection = CornerPair{1, 0, 4, 1}; }, Unchanged, Map, Refresh, false},
        {"scroll the whole map up", M, C::ScrollUp, false, noSetup, OnMap(SlideMapUp), Map, Refresh, false},
        {"scroll the whole map down", M, C::ScrollDown, false, noSetup, OnMap(SlideMapDown), Map, Refresh, false},
        {"scroll the whole map left", M, C::ScrollLeft, false, noSetup, OnMap(SlideMapLeft), Map, Refresh, false},
        {"scroll the whole map right", M, C::ScrollRight, false, noSetup, OnMap(SlideMapRight), Map, Refresh, false},
        {"flip the picture top to bottom", M, C::FlipTB, false, noSetup, Mirrored(FlipMapTB, FlipTileTB), None, Reset,
         true},
        {"flip the picture left to right", M, C::FlipLR, false, noSetup, Mirrored(FlipMapLR, FlipTileLR), None, Reset,
         true},
        {"reflect top to bottom: nothing", M, C::ReflectTB, false, noSetup, Unchanged, None, Nothing, false},
        {"reflect left to right: nothing", M, C::ReflectLR, false, noSetup, Unchanged, None, Nothing, false},
        {"negative: nothing", M, C::Negative, false, noSetup, Unchanged, None, Nothing, false},
        {"swap RAM and MC1: nothing", M, C::SwapRamMc1, false, noSetup, Unchanged, None, Nothing, false},
        {"swap RAM and MC2: nothing", M, C::SwapRamMc2, false, noSetup, Unchanged, None, Nothing, false},
        {"swap MC1 and MC2: nothing", M, C::SwapMc1Mc2, false, noSetup, Unchanged, None, Nothing, false},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new desk, so no clipboard, selection or history step carries over from
        // the case before.
        Desk desk;
        Prepare(desk);
        c.setup(desk);
        // The copy is taken after the setup and before the command, so both desks start equal and
        // differ only by what the command and the expectation do.
        Desk expected = Copy(desk);
        c.expect(expected);

        EditWorld world = desk.World(c.cellSelector);
        // Asked before the command runs, because the command may change the clipboards and
        // selections that the answer is based on.
        EXPECT_EQ(EditCommandExpands(world, c.page, c.command), c.expands);
        const EditEffect effect = ApplyEditCommand(world, c.page, c.command);

        // ProjectDifference returns text, empty when the projects match, so a failure prints what
        // differs.
        EXPECT_EQ(ProjectDifference(desk.project, expected.project), "");
        EXPECT_TRUE(Same(desk.tileClip, expected.tileClip));
        EXPECT_TRUE(Same(desk.cellClip, expected.cellClip));
        EXPECT_TRUE(Same(desk.mapClip, expected.mapClip));
        EXPECT_TRUE(Same(desk.cellSelection, expected.cellSelection));
        EXPECT_TRUE(Same(desk.mapSelection, expected.mapSelection));

        EXPECT_EQ(desk.charHistory.position, c.pushed == Chars ? 2 : 1);
        // A pushed step does not imply a changed map: cutting a rectangle past the map leaves the
        // project alone and is still expected to move the position to 2.
        EXPECT_EQ(desk.mapHistory.position, c.pushed == Map ? 2 : 1);
        EXPECT_EQ(effect.refresh, c.then != Nothing);
        EXPECT_EQ(effect.resetHistories, c.then == Reset);
        EXPECT_EQ(effect.selectRamPen, c.then == RamPen);
        if (c.pushed == Chars) {
            // Undo followed by redo has to end at the state after the command. Had the step stored
            // the state before the change, the redo would bring that back and the comparison would
            // fail.
            UndoCharHistory(desk.charHistory, desk.project);
            RedoCharHistory(desk.charHistory, desk.project);
            EXPECT_EQ(ProjectDifference(desk.project, expected.project), "") << "the snapshot holds the new state";
        }
    }
}

TEST(EditCommandTable, CellPasteOnTileSizeThreeWritesWhatFits)
{
    Desk d;
    Prepare(d);
    // Prepare builds tiles of size 2, so the project is allocated again with size 3. The checks
    // below look at tile 0, so they rely on this and the reset moving curTile back from 1.
    AllocateProject(d.project, 3, 4, 4, 3, 0);
    ResetProject(d.project, 1);
    Project source = CopyProject(d.project);
    // The first byte of cell k is k * 8 + 1, so the nine cells of tile 0 start with 1, 9, 17 and
    // so on up to 65. None is 0, which is the value expected where nothing was pasted.
    for (std::size_t i = 0; i < source.charSet->data.size(); ++i)
        source.charSet->data[i] = static_cast<std::uint8_t>(i + 1);
    CopyCellArea(source, 0, 0, 0, 2, 2, d.cellClip, 0);
    // The selected area is one cell, yet the paste is not limited to it: only its first corner
    // counts, and the size comes from the clipboard.
    d.cellSelection = CornerPair{1, 1, 1, 1};

    EditWorld world = d.World(true);
    ApplyEditCommand(world, EditPage::Tiles, EditCommand::Paste);
    // A 3 x 3 clipboard at (1, 1) would end at (3, 3), so the new selection is cut at the last
    // cell, (2, 2).
    EXPECT_TRUE(Same(d.cellSelection, CornerPair{1, 1, 2, 2}));
    // Cells (1, 1) to (2, 2) of tile 0 got the clipboard's top-left 2 x 2.
    for (std::int32_t y = 0; y < 3; ++y)
        for (std::int32_t x = 0; x < 3; ++x) {
            const std::size_t k = static_cast<std::size_t>(y * 3 + x);
            const bool pasted = x >= 1 && y >= 1;
            // Left of or above the paste this wraps to a huge number, but it is then not used as
            // an index. For cell (2, 1) it gives 0 * 3 + 1 = 1, so byte 40 of the tile must equal
            // source byte 8, which is 9.
            const std::size_t from = static_cast<std::size_t>((y - 1) * 3 + (x - 1));
            EXPECT_EQ(d.project.charSet->data[k * CharBytes], pasted ? source.charSet->data[from * CharBytes] : 0)
                << x << "," << y;
        }
}

TEST(EditCommandTable, MapPasteNearTheRightEdge)
{
    Desk d;
    Prepare(d);
    // Widening keeps the old cells and adds zeros on the right, so row 0 is 0 1 2 3 0 0 0 0 before
    // the paste.
    ResizeMap(d.project, 8, 5);
    d.mapClip = MapClip{4, 2, {1, 2, 3, 1, 2, 3, 1, 2}};
    // The first corner is the right one. A paste that started at the smaller x would land in
    // column 0.
    d.mapSelection = CornerPair{6, 0, 0, 0};
    EditWorld world = d.World(false);
    ApplyEditCommand(world, EditPage::Map, EditCommand::Paste);
    // The 4 wide clipboard at column 6 would end at column 9 and is cut at 7. Both of its rows
    // fit.
    EXPECT_TRUE(Same(d.mapSelection, CornerPair{6, 0, 7, 1}));
    const std::vector<std::uint8_t> row0(d.project.map->cells.begin(), d.project.map->cells.begin() + 8);
    // Columns 6 and 7 get the 1 2 that begin the clipboard's first row; its remaining 3 1 fall off
    // the edge.
    EXPECT_EQ(row0, (std::vector<std::uint8_t>{0, 1, 2, 3, 0, 0, 1, 2}));
}
