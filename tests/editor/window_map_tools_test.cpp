// The Map page tools in the window: the handlers' cursor, status text,
// snapshot and refreshes; panning the scroll bars; the dropper's palette
// position; tile palette presses; the view size radios and the grid.

#include "window_fixture.h"

#include "editor/render.h"
#include "model/map.h"

namespace {

using ui::MouseButton;
namespace sim = ui::sim;

// These tests drive the Map page through simulated mouse input and then check the project, the
// scroll bars and what the window shows. Each test calls Start for a fresh project with the Map
// page in front, picks a tool where it needs one, and sends presses, moves and releases in box
// pixels. The expected cells follow from the tile size of 4, which gives 64 pixels a cell in the
// 40 x 25 view. The global MapUndo and MapSelection are read directly, and MapUndo.position stands
// at 1 until an edit is recorded.
class WindowMapTools : public WindowTest {
protected:
    // A project of `tiles` tiles of size 4 on a map of width x height; the Map page shown.
    void Start(std::int32_t tiles, std::int32_t width, std::int32_t height)
    {
        TForm1& f = form();
        // Start may run more than once in a test, as the dropper cases and the 3 tile palette
        // check do; the current tile is then 0 again, whatever was chosen before.
        AllocateProject(project(), 4, tiles, width, height, 0);
        ResetProject(project(), 1);
        ShowAfresh();
        sim::ClickTab(f.PageControl1, f.TabSheet_Map);
    }
    // Every pixel of tile t set, so it shows apart from a blank tile.
    void MakeTileSolid(std::int32_t t)
    {
        // cellChars holds tileSize x tileSize entries per tile, one after another, so at size 4
        // tile 3 owns entries 48 to 63. The bits are set in the character set itself, so another
        // tile that uses the same characters changes as well.
        Project& p = project();
        const std::size_t cells = static_cast<std::size_t>(p.tileSize * p.tileSize);
        for (std::size_t i = 0; i < cells; ++i) {
            const std::size_t c = p.cellChars[static_cast<std::size_t>(t) * cells + i];
            for (std::size_t row = 0; row < 8; ++row)
                p.charSet->data[c * CharBytes + row] = 0xFF;
        }
    }
    // A whole press, move and release at one point. `held` names buttons that are already down
    // before `b` is pressed, and they stay down after its release.
    void Stroke(int x, int y, MouseButton b, Qt::MouseButtons held = Qt::NoButton)
    {
        QWidget* box = form().PaintBox_Map;
        sim::Press(box, x, y, b, Qt::NoModifier, held);
        // The move reports both `held` and `b`, so a handler that looks at the button state sees
        // the two together.
        sim::Move(box, x, y, held | sim::QtButton(b));
        sim::Release(box, x, y, b);
    }
    std::string Status() { return form().StatusBar1->SimpleText(); }
};

}  // namespace

TEST_F(WindowMapTools, PaintStrokeShowsCursorStatusAndBecomesOneUndoStep)
{
    TForm1& f = form();
    Start(20, 8, 5);
    sim::Click(f.Btn_MapBrush);
    ASSERT_TRUE(f.Btn_MapBrush->Down());
    project().curTile = 3;
    MakeTileSolid(3);
    const QImage before = f.PaintBox_Map->Shown();
    QWidget* box = f.PaintBox_Map;
    // 138 / 64 is column 2 and 74 / 64 is row 1; the move to x = 70 reaches column 1. Two cells
    // change in one drag, yet the undo position rises only from 1 to 2.
    sim::Press(box, 138, 74, MouseButton::Left);
    sim::Move(box, 70, 74, Qt::LeftButton);
    EXPECT_EQ(f.PaintBox_Map->Cursor(), ui::CursorPaint);
    EXPECT_EQ(Status(), "(X : 1, Y : 1)");
    EXPECT_FALSE(f.Mnu_Undo->Enabled());  // not before the release
    sim::Release(box, 70, 74, MouseButton::Left);
    EXPECT_EQ(GetMapCell(project(), 2, 1), 3);
    EXPECT_EQ(GetMapCell(project(), 1, 1), 3);
    EXPECT_EQ(MapUndo.position, 2);
    EXPECT_TRUE(f.Mnu_Undo->Enabled());
    EXPECT_NE(f.PaintBox_Map->Shown(), before);

    // The right button clears to tile 0; both held end at 0 too.
    Stroke(138, 74, MouseButton::Right);
    EXPECT_EQ(GetMapCell(project(), 2, 1), 0);
    // Cell (1, 1) still holds 3 from the first drag, so reading 0 afterwards proves that the
    // stroke wrote to it.
    Stroke(70, 74, MouseButton::Left, Qt::RightButton);
    EXPECT_EQ(GetMapCell(project(), 1, 1), 0);
    EXPECT_EQ(MapUndo.position, 4);

    // Right of the 8 wide map: nothing, and an empty status text.
    sim::Move(box, 600, 74);
    EXPECT_EQ(Status(), "");
    // 600 / 64 is column 9, while the last column of the map is 7.
    Stroke(600, 74, MouseButton::Left);
    EXPECT_EQ(MapUndo.position, 4);
}

TEST_F(WindowMapTools, FloodFillFromTheButtonAndSelectionHighlight)
{
    TForm1& f = form();
    Start(8, 8, 5);
    project().curTile = 2;
    sim::Click(f.Btn_MapFlood);
    Stroke(10, 10, MouseButton::Left);
    // The new map holds one tile throughout, so the fill reaches all 8 x 5 = 40 cells.
    EXPECT_EQ(std::count(project().map->cells.begin(), project().map->cells.end(), 2), 40);
    EXPECT_EQ(MapUndo.position, 2);
    EXPECT_EQ(f.PaintBox_Map->Cursor(), ui::CursorFlood);
    Stroke(10, 10, MouseButton::Left);  // already tile 2: no step
    EXPECT_EQ(MapUndo.position, 2);

    sim::Click(f.Btn_MapSelect);
    EXPECT_TRUE(f.Mnu_SelectAll->Enabled());
    const QImage plain = f.PaintBox_Map->Shown();
    sim::Press(f.PaintBox_Map, 10, 10, MouseButton::Left);
    sim::Release(f.PaintBox_Map, 10, 10, MouseButton::Left);
    // SHIFT keeps the corner set by the first press and moves the other one: 200 / 64 is column 3
    // and 140 / 64 is row 2.
    sim::Press(f.PaintBox_Map, 200, 140, MouseButton::Left, Qt::ShiftModifier);
    sim::Release(f.PaintBox_Map, 200, 140, MouseButton::Left, Qt::ShiftModifier);
    EXPECT_EQ(MapSelection.x1, 0);
    EXPECT_EQ(MapSelection.y1, 0);
    EXPECT_EQ(MapSelection.x2, 3);
    EXPECT_EQ(MapSelection.y2, 2);
    EXPECT_NE(f.PaintBox_Map->Shown(), plain);  // highlighted
    sim::Move(f.PaintBox_Map, 200, 140);
    EXPECT_EQ(Status(), "Select a single map cell or use SHIFT to select an area");
    EXPECT_EQ(f.PaintBox_Map->Cursor(), ui::CursorPoint);
    EXPECT_EQ(MapUndo.position, 2);
}

TEST_F(WindowMapTools, PanDragMovesTheScrollBarsInTheirRange)
{
    TForm1& f = form();
    Start(8, 100, 100);
    MakeTileSolid(1);
    // Cell (49, 41) becomes the top left one after the pan below, so pixel (10, 10) changes from a
    // blank tile to a solid one. SetMapCell records no undo step, which is why the position is
    // still 1 at the end.
    SetMapCell(project(), 49, 41, 1);
    f.ScrollBar_MapX->SetPosition(50);
    f.ScrollBar_MapY->SetPosition(40);
    const Rgb before = f.PaintBox_Map->ShownPixel(10, 10);
    QWidget* box = f.PaintBox_Map;
    sim::Press(box, 300, 200, MouseButton::Left);
    // No tool button is clicked in this test, so panning is what Start leaves active. A drag of 3
    // pixels is still too short to scroll.
    sim::Move(box, 303, 200, Qt::LeftButton);
    EXPECT_EQ(f.ScrollBar_MapX->Position(), 50);
    EXPECT_EQ(f.PaintBox_Map->Cursor(), ui::CursorScroll);
    EXPECT_EQ(Status(), "Click and drag mouse to scroll the map");
    // The map follows the mouse, so the bars move the other way: right takes X from 50 to 49, up
    // takes Y from 40 to 41.
    sim::Move(box, 307, 196, Qt::LeftButton);
    EXPECT_EQ(f.ScrollBar_MapX->Position(), 49);
    EXPECT_EQ(f.ScrollBar_MapY->Position(), 41);
    EXPECT_NE(f.PaintBox_Map->ShownPixel(10, 10), before);  // cell (49, 41), redrawn by the scroll bars
    // A huge drag stops at the ends of the range, X at its maximum of 100 - 10 = 90 and Y at 0.
    sim::Move(box, -5000, 5000, Qt::LeftButton);
    EXPECT_EQ(f.ScrollBar_MapX->Position(), 90);
    EXPECT_EQ(f.ScrollBar_MapY->Position(), 0);
    sim::Release(box, -5000, 5000, MouseButton::Left);
    // A right-button drag does not pan.
    sim::Press(box, 300, 200, MouseButton::Right);
    sim::Move(box, 340, 240, Qt::RightButton);
    EXPECT_EQ(f.ScrollBar_MapX->Position(), 90);
    sim::Release(box, 340, 240, MouseButton::Right);
    EXPECT_EQ(MapUndo.position, 1);
}

TEST_F(WindowMapTools, DropperMovesTheTilePaletteToShowThePickedTileThird)
{
    TForm1& f = form();
    // The position is the tile less 2, kept within the bar's range. Tile 5 of 20 gives 3; tile 1
    // would give -1 and stops at 0; with 8 tiles the bar ends at 2, so tile 5 stops there. Tile
    // 200 lies outside its set of 8 but is still picked.
    const struct {
        std::int32_t tiles, tile, position;
    } cases[] = {{20, 1, 0}, {20, 5, 3}, {8, 5, 2}, {8, 200, 2}};
    for (const auto& c : cases) {
        Start(c.tiles, 8, 5);
        sim::Click(f.Btn_MapDrop);
        // Cells are stored row by row: 1 * 8 + 1 = 9.
        project().map->cells[9] = static_cast<std::uint8_t>(c.tile);  // cell (1, 1)
        sim::Move(f.PaintBox_Map, 70, 70);
        EXPECT_EQ(Status(), "Tile under cursor : " + std::to_string(c.tile));
        EXPECT_EQ(f.PaintBox_Map->Cursor(), ui::CursorDrop);
        Stroke(70, 70, MouseButton::Left);
        EXPECT_EQ(project().curTile, c.tile);
        EXPECT_EQ(f.ScrollBar_TilePalette->Position(), c.position) << c.tile;
        // Cell (0, 0) holds tile 0 and no case uses that tile, so a pick by the right button would
        // show as a changed curTile.
        Stroke(10, 10, MouseButton::Right);  // the right button picks nothing
        EXPECT_EQ(project().curTile, c.tile);
    }
}

TEST_F(WindowMapTools, TilePalettePressChoosesATileAndPutsThePaintToolDown)
{
    TForm1& f = form();
    Start(8, 8, 5);
    project().ramMode = RamPerTile;
    project().tileColours[6] = 5;
    // The presses fit rows of 80 pixels: 330 / 80 is row 4, which with the bar at 2 is tile 6, and
    // 479 / 80 is row 5, tile 7.
    f.ScrollBar_TilePalette->SetPosition(2);
    sim::Click(f.Btn_MapSelect);
    const Rgb before = f.PaintBox_TilePalette->ShownPixel(40, 330);
    sim::Press(f.PaintBox_TilePalette, 40, 330, MouseButton::Right);
    EXPECT_EQ(project().curTile, 6);
    EXPECT_EQ(project().selFirst, 6);
    // With RamPerTile, choosing a tile also takes over its colour from tileColours.
    EXPECT_EQ(project().ramColour, 5);
    EXPECT_TRUE(f.Btn_MapBrush->Down());
    EXPECT_FALSE(f.Btn_MapSelect->Down());
    EXPECT_NE(f.PaintBox_TilePalette->ShownPixel(40, 330), before);  // tile 6 bright

    sim::Click(f.Btn_MapFlood);
    sim::Press(f.PaintBox_TilePalette, 40, 479, MouseButton::Left);
    EXPECT_EQ(project().curTile, 7);
    // The flood tool also places the chosen tile, so it stays down, whereas the select tool gave
    // way to the brush.
    EXPECT_TRUE(f.Btn_MapFlood->Down());

    // Below the last tile of a 3 tile set: nothing chosen.
    Start(3, 8, 5);
    sim::Click(f.Btn_MapSelect);
    sim::Press(f.PaintBox_TilePalette, 40, 250, MouseButton::Left);
    EXPECT_EQ(project().curTile, 0);
    EXPECT_TRUE(f.Btn_MapSelect->Down());
}

TEST_F(WindowMapTools, ViewSizeRadiosAndGridRedrawTheMap)
{
    TForm1& f = form();
    Start(8, 100, 100);
    // Tile size 4: 64 pixels a cell in 40 x 25, 32 in 80 x 50; the grid lies on each cell's first column.
    EXPECT_EQ(f.ScrollBar_MapX->Max(), 90);
    // Column 32 is the middle of a cell in the 40 x 25 view but the first column of cell 1 in 80 x
    // 50, so this one pixel tells the two views apart.
    EXPECT_NE(f.PaintBox_Map->ShownPixel(32, 10), MissingGrey);
    EXPECT_EQ(f.PaintBox_Map->ShownPixel(64, 10), MissingGrey);
    sim::Click(f.Radio80x50);
    // Twice as many cells fit across the box, 20 instead of 10, so the maximum drops from 90 to
    // 100 - 20 = 80.
    EXPECT_EQ(f.ScrollBar_MapX->Max(), 80);
    EXPECT_EQ(f.PaintBox_Map->ShownPixel(32, 10), MissingGrey);
    sim::Click(f.Chk_MapShowGrid);
    ASSERT_FALSE(f.Chk_MapShowGrid->Checked());
    EXPECT_NE(f.PaintBox_Map->ShownPixel(32, 10), MissingGrey);
    sim::Click(f.Btn_MapBrush);
    project().curTile = 1;
    // At 32 pixels a cell this point is cell (2, 1); at 64 it would be (1, 0), so the check fails
    // if the mouse handler keeps the old cell size.
    Stroke(70, 40, MouseButton::Left);
    EXPECT_EQ(GetMapCell(project(), 2, 1), 1);
    sim::Click(f.Radio40x25);
    EXPECT_EQ(f.ScrollBar_MapX->Max(), 90);
}
