// The map tools without a window: press, move and release by tool, buttons
// and place; panning steps; the dropper's palette position; tile palette presses.

#include "editor/map_tools.h"

#include <gtest/gtest.h>

#include "model/map.h"

namespace {

// Drives the map tools through press, move and release without a window and checks what each step
// changes and reports. A press acts on the project, the selection or the pan anchor; a move goes
// on painting or reports a status text, cursor and scroll position; a release turns the changes
// since the press into one history step. The three calls share a state that refers to the
// selection, the anchor and a modified flag, so they have to run in that order on the same bench.
// The tile palette and the panning arithmetic are tested on their own as well.
enum class Held { Left, Right, Both, ShiftLeft };

MapMouse MouseAt(int x, int y, Held held)
{
    MapMouse m{x, y, {}};
    // ShiftLeft and Both hold the left button as well, so everything but Right counts as a left
    // press.
    m.held.left = held != Held::Right;
    m.held.right = held == Held::Right || held == Held::Both;
    m.held.shift = held == Held::ShiftLeft;
    return m;
}

// 20 tiles of size 4 on an 8 x 5 map, 40 x 25 view (64 pixels a cell).
struct MapToolsBench {
    Project project;
    // Lies away from cell (2, 1), which the tests click, so a moved corner is noticed.
    CornerPair selection{1, 3, 1, 3};
    PanAnchorState anchor;
    bool modified = false;
    // Refers to the three members above, which is how the tests see what the tools changed. It has
    // to be declared after them, and a copied bench would still point at the first bench's
    // members.
    MapToolState state{selection, anchor, modified};
    MapHistory history;
    MapViewPlace place{4, false, 0, 0};

    MapToolsBench()
    {
        AllocateProject(project, 4, 20, 8, 5, 0);
        ResetProject(project, 1);
        // Has to follow the project's reset, so that the first entry, position 1, holds the
        // starting map.
        ResetMapHistory(history, *project.map);
    }
    std::int32_t Cell(std::int32_t x, std::int32_t y) { return GetMapCell(project, x, y); }
};

// The extra 10 pixels put the mouse inside the cell and not on its edge: 138 / 64 = 2 and 74 / 64
// = 1.
constexpr int InX = 2 * 64 + 10, InY = 64 + 10;  // cell (2, 1)
constexpr int OutX = 600;                        // cell (9, 1), right of the 8 wide map

const char* const SelectText = "Select a single map cell or use SHIFT to select an area";
const char* const PanText = "Click and drag mouse to scroll the map";
const char* const CellText = "(X : 2, Y : 1)";

struct DispatchCase {
    MapTool tool;
    Held held;
    bool inside;
    std::int32_t start;  // cell (2, 1) before; curTile is 3
    std::int32_t cell;   // after press, move and release
    bool redraw;         // the press redraws the map (or the page)
    bool pushed;
    const char* status;
    int cursor;
    // The current tile afterwards. It starts as 3 and changes only where the dropper takes the 5
    // under the mouse.
    std::int32_t curTile;
    CornerPair selection;
};

// Extended keeps the first corner and moves only the second, so the corners are not sorted: y runs
// from 3 down to 1.
const CornerPair Kept{1, 3, 1, 3}, Clicked{2, 1, 2, 1}, Extended{1, 3, 2, 1};

// With both buttons held, Paint and Flood follow the right button and write tile 0, while Select
// and Dropper follow the left. Painting a cell with the tile it already has still makes a step; a
// fill that changes nothing makes none.
const DispatchCase Dispatch[] = {
    {MapTool::Paint, Held::Left, true, 5, 3, true, true, CellText, 1, 3, Kept},
    {MapTool::Paint, Held::Right, true, 5, 0, true, true, CellText, 1, 3, Kept},
    {MapTool::Paint, Held::Both, true, 5, 0, true, true, CellText, 1, 3, Kept},
    {MapTool::Paint, Held::ShiftLeft, true, 5, 3, true, true, CellText, 1, 3, Kept},
    {MapTool::Paint, Held::Left, true, 3, 3, true, true, CellText, 1, 3, Kept},  // no change, still a step
    {MapTool::Paint, Held::Left, false, 5, 5, false, false, "", 1, 3, Kept},
    {MapTool::Paint, Held::Both, false, 5, 5, false, false, "", 1, 3, Kept},
    {MapTool::Select, Held::Left, true, 5, 5, true, false, SelectText, 6, 3, Clicked},
    {MapTool::Select, Held::Right, true, 5, 5, false, false, SelectText, 6, 3, Kept},
    {MapTool::Select, Held::Both, true, 5, 5, true, false, SelectText, 6, 3, Clicked},
    {MapTool::Select, Held::ShiftLeft, true, 5, 5, true, false, SelectText, 6, 3, Extended},
    {MapTool::Select, Held::Left, false, 5, 5, false, false, SelectText, 6, 3, Kept},
    {MapTool::Select, Held::ShiftLeft, false, 5, 5, false, false, SelectText, 6, 3, Kept},
    {MapTool::Flood, Held::Left, true, 5, 3, true, true, CellText, 2, 3, Kept},
    {MapTool::Flood, Held::Right, true, 5, 0, true, true, CellText, 2, 3, Kept},
    {MapTool::Flood, Held::Both, true, 5, 0, true, true, CellText, 2, 3, Kept},
    {MapTool::Flood, Held::ShiftLeft, true, 5, 3, true, true, CellText, 2, 3, Kept},
    {MapTool::Flood, Held::Left, true, 3, 3, false, false, CellText, 2, 3, Kept},   // already curTile
    {MapTool::Flood, Held::Right, true, 0, 0, false, false, CellText, 2, 3, Kept},  // already 0
    {MapTool::Flood, Held::Left, false, 5, 5, false, false, "", 2, 3, Kept},
    {MapTool::Flood, Held::Right, false, 5, 5, false, false, "", 2, 3, Kept},
    {MapTool::Pan, Held::Left, true, 5, 5, false, false, PanText, 3, 3, Kept},
    {MapTool::Pan, Held::Right, true, 5, 5, false, false, PanText, 3, 3, Kept},
    {MapTool::Pan, Held::Both, false, 5, 5, false, false, PanText, 3, 3, Kept},
    {MapTool::Pan, Held::ShiftLeft, false, 5, 5, false, false, PanText, 3, 3, Kept},
    {MapTool::Dropper, Held::Left, true, 5, 5, true, false, "Tile under cursor : 5", 5, 5, Kept},
    {MapTool::Dropper, Held::Right, true, 5, 5, false, false, "Tile under cursor : 5", 5, 3, Kept},
    {MapTool::Dropper, Held::Both, true, 5, 5, true, false, "Tile under cursor : 5", 5, 5, Kept},
    {MapTool::Dropper, Held::ShiftLeft, true, 5, 5, true, false, "Tile under cursor : 5", 5, 5, Kept},
    {MapTool::Dropper, Held::Left, false, 5, 5, false, false, "", 5, 3, Kept},
    {MapTool::Dropper, Held::Right, false, 5, 5, false, false, "", 5, 3, Kept},
};

}  // namespace

TEST(MapTools, PressMoveReleaseByToolButtonsAndPlace)
{
    int row = 0;
    for (const DispatchCase& c : Dispatch) {
        MapToolsBench b;
        // The rest of the map is 0, so a fill starting on a 5 or a 3 finds a region of one cell,
        // and a fill with 0 on a 0 has nothing to change.
        SetMapCell(b.project, 2, 1, c.start);
        b.project.curTile = 3;
        const MapMouse mouse = MouseAt(c.inside ? InX : OutX, InY, c.held);
        // Press and move use the same position, so the move of a paint drag passes over the cell
        // just painted.
        const MapPressResult press = MapPress(b.project, b.state, c.tool, b.place, mouse);
        const MapMoveResult move = MapMove(b.project, b.state, c.tool, b.place, mouse);
        const bool pushed = MapRelease(b.history, b.project, b.state, c.tool);
        EXPECT_EQ(b.Cell(2, 1), c.cell) << row;
        // The dropper asks for the map page and the other tools for the map, so either request
        // counts as a redraw.
        EXPECT_EQ(press.drawMap || press.updateMapPage, c.redraw) << row;
        EXPECT_EQ(pushed, c.pushed) << row;
        EXPECT_EQ(b.history.position, c.pushed ? 2 : 1) << row;
        // The release has to clear the flag, otherwise the next release would push a second step.
        EXPECT_FALSE(b.modified) << row;
        EXPECT_EQ(move.status, c.status) << row;
        EXPECT_EQ(move.cursor, c.cursor) << row;
        // The pan tool does not scroll here even with the left button held, because the mouse is
        // still at the anchor.
        EXPECT_FALSE(move.pan) << row;
        EXPECT_EQ(b.project.curTile, c.curTile) << row;
        // Assigning curTile by hand leaves the tile range at 0, whereas the dropper moves the
        // range along with the current tile.
        EXPECT_EQ(b.project.selFirst, c.curTile == 3 ? 0 : c.curTile) << row;
        EXPECT_EQ(b.selection.x1, c.selection.x1) << row;
        EXPECT_EQ(b.selection.y1, c.selection.y1) << row;
        EXPECT_EQ(b.selection.x2, c.selection.x2) << row;
        EXPECT_EQ(b.selection.y2, c.selection.y2) << row;
        // The anchor is recorded whichever button is held, and outside the map as well.
        if (c.tool == MapTool::Pan) {
            EXPECT_EQ(b.anchor.x, mouse.x) << row;
            EXPECT_EQ(b.anchor.y, mouse.y) << row;
        }
        ++row;
    }
}

TEST(MapTools, DragPaintsEachCellUnderTheMouseAndOneStepOnRelease)
{
    MapToolsBench b;
    b.project.curTile = 4;
    MapPress(b.project, b.state, MapTool::Paint, b.place, MouseAt(10, 10, Held::Left));
    // Each move paints the one cell under it; outside the map nothing.
    for (const auto& [x, y] : {std::pair{70, 10}, {700, 10}, {10, 450}, {-70, 10}, {-10, -10}})
        MapMove(b.project, b.state, MapTool::Paint, b.place, MouseAt(x, y, Held::Left));
    EXPECT_EQ(b.Cell(0, 0), 4);
    // Pixel 70 falls in column 70 / 64 = 1, reached by a move alone without a new press.
    EXPECT_EQ(b.Cell(1, 0), 4);
    EXPECT_EQ(b.Cell(2, 0), 0);  // skipped over: no line between positions
    const MapMoveResult off = MapMove(b.project, b.state, MapTool::Paint, b.place, MouseAt(10, 450, Held::Left));
    EXPECT_EQ(off.status, "");  // row 7 is below the 5 high map
    // The press and all the moves after it make a single step, so one undo takes back the whole
    // drag.
    EXPECT_TRUE(MapRelease(b.history, b.project, b.state, MapTool::Paint));
    EXPECT_EQ(b.history.position, 2);
    // The first release cleared the modified flag, so releasing again pushes nothing.
    EXPECT_FALSE(MapRelease(b.history, b.project, b.state, MapTool::Paint));
    // A fill never follows a drag.
    b.project.curTile = 5;
    // The flood tool fills on a press only. Moving it over cell (2, 0) with the button held must
    // leave the 0 there.
    MapMove(b.project, b.state, MapTool::Flood, b.place, MouseAt(150, 10, Held::Left));
    EXPECT_EQ(b.Cell(2, 0), 0);
}

TEST(MapTools, PanningSteps)
{
    // The mouse position of the press, 300 and 200, followed by the scroll position at that time,
    // 50 and 40.
    const PanAnchorState anchor{300, 200, 50, 40};
    // The scroll moves against the mouse, one unit for every 4 pixels, rounded down: 7 pixels give
    // 1 and 50 - 1 = 49, while -5 pixels give -2 and 50 + 2 = 52. Because of the rounding, 3
    // pixels to the right do nothing but 1 pixel to the left already scrolls.
    const struct {
        int dx, dy;
        bool moves;
        std::int32_t x, y;
    } cases[] = {{1, 0, false, 50, 40},  {3, 3, false, 50, 40},  {4, 0, true, 49, 40},  {7, 0, true, 49, 40},
                 {8, 0, true, 48, 40},   {-1, 0, true, 51, 40},  {-4, 0, true, 51, 40}, {-5, 0, true, 52, 40},
                 {0, 4, true, 50, 39},   {0, -1, true, 50, 41},  {-9, 13, true, 53, 37}};
    for (const auto& c : cases) {
        std::int32_t x = -1, y = -1;
        EXPECT_EQ(PanScroll(anchor, 300 + c.dx, 200 + c.dy, x, y), c.moves) << c.dx << "," << c.dy;
        // The positions are checked only when the call reports a move.
        if (c.moves) {
            EXPECT_EQ(x, c.x) << c.dx << "," << c.dy;
            EXPECT_EQ(y, c.y) << c.dx << "," << c.dy;
        }
    }
    // Only a left-button drag pans; the anchor's scroll positions are those of the press.
    MapToolsBench b;
    b.place.scrollX = 6;
    b.place.scrollY = 2;
    MapPress(b.project, b.state, MapTool::Pan, b.place, MouseAt(100, 100, Held::Right));
    // The press with the right button set the anchor, but a move with that button held does not
    // pan.
    EXPECT_FALSE(MapMove(b.project, b.state, MapTool::Pan, b.place, MouseAt(120, 100, Held::Right)).pan);
    const MapMoveResult drag = MapMove(b.project, b.state, MapTool::Pan, b.place, MouseAt(120, 90, Held::Left));
    EXPECT_TRUE(drag.pan);
    // 20 pixels to the right are 5 units, 6 - 5 = 1. Upwards, -10 / 4 rounds down to -3, so the
    // other position is 2 + 3 = 5.
    EXPECT_EQ(drag.scrollX, 1);
    EXPECT_EQ(drag.scrollY, 5);
}

TEST(MapTools, DropperTakesTheStoredTileAndItsRamColour)
{
    // The palette position is the tile number minus 2 and is not held at 0, so tiles 0 and 1 give
    // -2 and -1.
    const struct {
        std::int32_t tile, palette, ramColour;
    } cases[] = {{0, -2, 9}, {1, -1, 9}, {5, 3, 9}, {200, 198, 13}};  // tile 200: tile 0's colour
    for (const auto& c : cases) {
        MapToolsBench b;
        b.project.ramMode = RamPerTile;
        // Only the low four bits become the RAM colour: 0x29 gives 9.
        b.project.tileColours[static_cast<std::size_t>(c.tile)] = 0x20 + 9;
        // Stored directly in the first cell, because tile 200 lies past the 20 tiles of the set.
        // The dropper still reports the stored number.
        b.project.map->cells[0] = static_cast<std::uint8_t>(c.tile);
        const MapPressResult r = MapPress(b.project, b.state, MapTool::Dropper, b.place, MouseAt(5, 5, Held::Left));
        EXPECT_TRUE(r.movePalette && r.updateMapPage) << c.tile;
        EXPECT_EQ(r.palettePosition, c.palette) << c.tile;
        EXPECT_EQ(b.project.curTile, c.tile) << c.tile;
        EXPECT_EQ(b.project.selFirst, c.tile) << c.tile;
        EXPECT_EQ(b.project.selLast, c.tile) << c.tile;
        EXPECT_EQ(b.project.ramColour, c.ramColour) << c.tile;
    }
}

TEST(MapTools, TileNumberPastTheSetPaintsNothingAndFillsNothing)
{
    MapToolsBench b;
    b.project.curTile = 200;
    SetMapCell(b.project, 1, 0, 7);
    MapPress(b.project, b.state, MapTool::Paint, b.place, MouseAt(70, 5, Held::Left));
    EXPECT_EQ(b.Cell(1, 0), 7);
    EXPECT_TRUE(MapRelease(b.history, b.project, b.state, MapTool::Paint));  // a press is one step
    const MapPressResult fill = MapPress(b.project, b.state, MapTool::Flood, b.place, MouseAt(5, 5, Held::Left));
    // Tile 200 does not exist, so the fill changes nothing and asks for no redraw. Unlike the
    // paint press above, it leaves nothing for the release to push.
    EXPECT_FALSE(fill.drawMap);
    EXPECT_EQ(b.Cell(0, 0), 0);
    EXPECT_FALSE(MapRelease(b.history, b.project, b.state, MapTool::Flood));
}

TEST(MapTools, TilePalettePresses)
{
    // The rows agree with 80 pixels a tile, counted from the first visible one: y 250 is row 3,
    // and 3 + 2 = 5. With 3 tiles that row is past the end and nothing is chosen. The paint tool
    // is put down after a choice unless the tool is Paint or Flood.
    const struct {
        std::int32_t tiles, first;
        int y;
        MapTool tool;
        bool chosen, paintDown;
        std::int32_t tile;
    } cases[] = {
        {8, 0, 85, MapTool::Select, true, true, 1},     {8, 2, 250, MapTool::Flood, true, false, 5},
        {8, 2, 479, MapTool::Dropper, true, true, 7},   {8, 0, 0, MapTool::Paint, true, false, 0},
        {8, 0, 479, MapTool::Pan, true, true, 5},       {3, 0, 250, MapTool::Select, false, false, 0},
        {256, 250, 479, MapTool::Pan, true, true, 255},
    };
    for (const auto& c : cases) {
        MapToolsBench b;
        SetTileCount(b.project, c.tiles);
        b.project.ramMode = RamPerTile;
        b.project.ramColour = 13;
        b.project.tileColours.fill(0);
        // Only the low four bits count, so choosing this tile turns the RAM colour from 13 into 4.
        // In the case where nothing is chosen, this is tile 0, the current one, and the colour has
        // to stay 13.
        b.project.tileColours[static_cast<std::size_t>(c.tile)] = 0xF4;
        const TilePaletteChoice choice = TilePalettePress(b.project, c.y, c.first, c.tool);
        EXPECT_EQ(choice.chosen, c.chosen) << c.y;
        EXPECT_EQ(choice.putPaintToolDown, c.paintDown) << c.y;
        EXPECT_EQ(b.project.curTile, c.tile) << c.y;
        EXPECT_EQ(b.project.selLast, c.tile) << c.y;
        EXPECT_EQ(b.project.ramColour, c.chosen ? 4 : 13) << c.y;
    }
}
