// The Tiles page tools through the window's handlers: what a press, a move
// and a release do with each tool and button state, the histories they
// leave, the cursor and the status text; the picker, the set views, their
// swaps, Compress and Expand, Undo and Redo.

#include <gtest/gtest.h>

#include <QApplication>

#include "editor/set_selection.h"
#include "model/chars.h"
#include "model/compress.h"
#include "model/tile_pixels.h"
#include "support/project_dump.h"
#include "window_fixture.h"

namespace {

// Drives the Tiles page by calling the window's handlers directly or by simulated mouse and key
// events. The cases read results back from the project, the two undo histories and the controls.
// The project and histories are globals, so a test that runs several cases must seed them again
// for each one.
class WindowTiles : public WindowTest {
protected:
    void ChooseTool(TilesTool tool)
    {
        // Pens are chosen through the form's own select functions, the cell tools by checking
        // their radio, which runs that radio's handler.
        switch (tool) {
        case TilesTool::PenTransp: form().SelectPenTransparent(); break;
        case TilesTool::PenRam: form().SelectPenRamColour(); break;
        case TilesTool::PenMC1: form().SelectPenMultiColour1(); break;
        case TilesTool::PenMC2: form().SelectPenMultiColour2(); break;
        case TilesTool::CellSelector: form().Radio_CellSelector->SetChecked(true); break;
        case TilesTool::CellMaterial: form().Radio_CellMaterial->SetChecked(true); break;
        case TilesTool::CellColour: form().Radio_CellColour->SetChecked(true); break;
        }
    }
    void ChooseShape(PenShape shape)
    {
        // The array is indexed by the value of the shape, so its order must stay that of the
        // PenShape enumerators Size1, Size2, Flood.
        ui::SpeedButton* buttons[] = {form().Btn_TileBrush1, form().Btn_TileBrush2, form().Btn_TileFlood};
        buttons[static_cast<int>(shape)]->SetDown(true);
    }
    // A running counter: tests read it before and after an event and compare, since its absolute
    // value depends on the set-up steps.
    int Refreshes() const { return Form1->TilesPageRefreshes; }
};

enum class Event { Press, Move, Release };
// Names the one value a case reads back after its event; ProbeValue turns it into an int so that a
// single table column can hold every kind of expectation.
enum class Probe { Pixel, Neighbour, Corner, Material, Colour, Selection };

// In these initialisers the first flag is Shift, the fourth the left button, the fifth the right
// and the sixth the middle.
constexpr ui::ShiftState Left{false, false, false, true, false, false};
constexpr ui::ShiftState Right{false, false, false, false, true, false};
constexpr ui::ShiftState Both{false, false, false, true, true, false};
constexpr ui::ShiftState Middle{false, false, false, false, false, true};
constexpr ui::ShiftState ShiftLeft{true, false, false, true, false, false};
constexpr ui::ShiftState None{};

// The spot of every case: (100, 37) at zoom 8 is pixel (12, 4) of cell (1, 0).
constexpr int X = 100, Y = 37;

// Reads from tile 0, the tile the table's cases edit. Pixel, Neighbour and Corner give pen
// numbers, so 3 is the RAM colour pen and 0 is blank.
int ProbeValue(const Project& p, Probe probe)
{
    switch (probe) {
    case Probe::Pixel: return GetTilePixel(p, 0, 12, 4);
    case Probe::Neighbour: return GetTilePixel(p, 0, 13, 4);
    case Probe::Corner: return GetTilePixel(p, 0, 0, 0);
    // A cell's attribute byte holds the material in its high nibble and the colour in its low one:
    // 0x42 reads as material 4 and colour 2.
    case Probe::Material: return p.cellAttribs[1] >> 4;
    case Probe::Colour: return p.cellAttribs[1] & 15;
    case Probe::Selection:
        // Packs the corners into four decimal digits, x1 y1 x2 y2, which works because cell
        // coordinates in a tile of size 4 run from 0 to 3. A selection of (3, 3)-(1, 0) reads as
        // 3310.
        return CellSelection.x1 * 1000 + CellSelection.y1 * 100 + CellSelection.x2 * 10 + CellSelection.y2;
    }
    // Each enumerator returns inside the switch, so this value only ends the function and matches
    // no expected result.
    return -1;
}

// One table covers the three mouse handlers. Every row states all visible effects of its event, so
// a row also fails when something changes that should have stayed.
TEST_F(WindowTiles, PressMoveAndReleaseByToolAndButtons)
{
    // Rows are filled by position, so a new field belongs at the end with a default, as painted
    // has, or all rows must be edited.
    struct Case {
        const char* name;
        TilesTool tool;
        PenShape shape;
        Event event;
        ui::ShiftState held;
        Probe probe;
        int expected;
        bool refreshes;
        int snapshots;        // pushed by the event
        int cursor;           // -1: left as it was
        const char* status;   // nullptr: left as it was
        bool painted = false; // pixel (12, 4) starts as 3
    };
    using enum TilesTool;
    using enum PenShape;
    using enum Event;
    using enum Probe;
    // Before each case pixel (12, 4) is blank (or painted), cell (1, 0) has material 4 and
    // colour 2, and the cell selection is (3, 3)-(3, 3).
    const Case cases[] = {
        {"pen 1: left paints the pen", PenRam, Size1, Press, Left, Pixel, 3, true, 0, -1, nullptr},
        {"pen 1: right paints 0", PenRam, Size1, Press, Right, Pixel, 0, true, 0, -1, nullptr, true},
        {"pen 1: both, the right last", PenRam, Size1, Press, Both, Pixel, 0, true, 0, -1, nullptr, true},
        {"pen 2: right clears the neighbours", PenRam, Size2, Press, Right, Pixel, 0, true, 0, -1, nullptr, true},
        {"fill: right fills 0", PenRam, Flood, Press, Right, Pixel, 0, true, 0, -1, nullptr, true},
        {"pen 1: middle does nothing", PenRam, Size1, Press, Middle, Pixel, 0, false, 0, -1, nullptr},
        {"pen 2: the neighbours too", PenRam, Size2, Press, Left, Neighbour, 3, true, 0, -1, nullptr},
        {"pen 1: no neighbour", PenRam, Size1, Press, Left, Neighbour, 0, true, 0, -1, nullptr},
        {"fill: left fills the pen", PenRam, Flood, Press, Left, Corner, 3, true, 0, -1, nullptr},
        {"fill: right fills 0 where it is not 0", PenRam, Flood, Press, Right, Corner, 0, true, 0, -1, nullptr},
        {"fill with shift: the same", PenRam, Flood, Press, ShiftLeft, Corner, 3, true, 0, -1, nullptr},
        {"material: left marks", CellMaterial, Size1, Press, Left, Material, 6, true, 0, -1, nullptr},
        {"material: right clears", CellMaterial, Size1, Press, Right, Material, 0, true, 0, -1, nullptr},
        {"colour: left marks", CellColour, Size1, Press, Left, Colour, 7, true, 0, -1, nullptr},
        {"colour: right does nothing", CellColour, Size1, Press, Right, Colour, 2, true, 0, -1, nullptr},
        {"selector: both corners", CellSelector, Size1, Press, Left, Selection, 1010, true, 0, -1, nullptr},
        {"selector: shift sets the second", CellSelector, Size1, Press, ShiftLeft, Selection, 3310, true, 0, -1,
         nullptr},
        {"selector: right only refreshes", CellSelector, Size1, Press, Right, Selection, 3333, true, 0, -1, nullptr},

        {"pen 1 drag paints", PenRam, Size1, Move, Left, Pixel, 3, true, 0, 1, "(X : 12, Y : 4)"},
        {"pen 2 hover paints nothing", PenRam, Size2, Move, None, Neighbour, 0, false, 0, 1, "(X : 12, Y : 4)"},
        {"fill drag fills nothing", PenRam, Flood, Move, Left, Corner, 0, true, 0, 2, "(X : 12, Y : 4)"},
        {"material drag marks", CellMaterial, Flood, Move, Left, Material, 6, true, 0, 7, "(X : 1, Y : 0)"},
        {"material right drag clears", CellMaterial, Size1, Move, Right, Material, 0, true, 0, 7, "(X : 1, Y : 0)"},
        {"colour drag names the colour before", CellColour, Size2, Move, Left, Colour, 7, true, 0, 7,
         "(X : 1, Y : 0)  cellcolour = 2"},
        {"selector drag selects nothing", CellSelector, Flood, Move, Left, Selection, 3333, true, 0, 6,
         "Select a single tile cell or use SHIFT to select an area"},
        {"middle drag refreshes nothing", PenRam, Size1, Move, Middle, Pixel, 0, false, 0, 1, "(X : 12, Y : 4)"},

        {"pen release records a step", PenRam, Size1, Release, None, Pixel, 0, true, 1, -1, nullptr},
        {"marker release records a step", CellMaterial, Size1, Release, None, Material, 4, true, 1, -1, nullptr},
        {"selector release records nothing", CellSelector, Size1, Release, None, Selection, 3333, false, 0, -1,
         nullptr},
    };
    // All cases share one window and one project, so the loop body sets again whatever a case
    // could have left behind before it fires the event.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project& p = project();
        // The mode radios select the RAM pen: choose the mode before the tool.
        (c.tool == CellColour ? form().Radio_RamPerCell : form().Radio_RamGlobal)->SetChecked(true);
        ChooseTool(c.tool);
        ChooseShape(c.shape);
        // Stops here if the tool did not take effect; the results below would otherwise describe
        // another tool.
        ASSERT_EQ(form().SelectedTileTool().tool, c.tool);
        // Colour 5 is below 8, so pixels 12 and 13 are painted separately; in multi-colour they
        // would form one pair and the neighbour cases could not tell the brushes apart. The colour
        // tool writes the RAM colour into the cell, and 7 differs from the 2 already there.
        p.ramColour = c.tool == CellColour ? 7 : 5;  // hi-res painting
        // Blanks the eight pixel rows of every character and gives the byte after them a fixed
        // value, so no paint survives from the case before.
        for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
            p.charSet->data[i] = i % CharBytes == 8 ? 13 : 0;
        // Cases that expect 0 at the pressed pixel start with it set; on a blank pixel they would
        // pass even if the press did nothing.
        if (c.painted)
            SetTilePixel(p, 0, 12, 4, PenRamColour, 0);
        p.cellAttribs[1] = 0x42;
        // Differs from the cell's material 4, so a mark (6), a clear (0) and an untouched cell (4)
        // give three different readings.
        p.curMaterial = 6;
        // Lies away from the pressed cell (1, 0), so 3333 in the table means that the selection
        // was not touched.
        CellSelection = CornerPair{3, 3, 3, 3};
        // Comes after the seeding so that the first snapshot holds the seeded state. It leaves the
        // history at position 1, the base of the position check below.
        form().ResetUndoHistories();
        // Known values for the cursor and the status text let the checks see an event that should
        // leave them alone.
        form().PaintBox_TileEdit->SetCursor(0);
        form().StatusBar1->SetSimpleText("before");

        // Taken last, because choosing modes and tools may itself refresh the page.
        const int refreshes = Refreshes();
        // The button argument is Left in every case while the held state varies, so the rows with
        // right or middle show that the editor tools go by the buttons held. The set views do the
        // opposite, which has its own test below.
        switch (c.event) {
        case Press: form().PaintBox_TileEditMouseDown(ui::MouseButton::Left, c.held, X, Y); break;
        case Move: form().PaintBox_TileEditMouseMove(c.held, X, Y); break;
        case Release: form().PaintBox_TileEditMouseUp(ui::MouseButton::Left, c.held, X, Y); break;
        }
        EXPECT_EQ(ProbeValue(p, c.probe), c.expected);
        // Only asks whether the counter grew, so a handler may refresh more than once without
        // failing the case.
        EXPECT_EQ(Refreshes() > refreshes, c.refreshes);
        EXPECT_EQ(CharUndo.position, 1 + c.snapshots);
        EXPECT_EQ(form().PaintBox_TileEdit->Cursor(), c.cursor < 0 ? 0 : c.cursor);
        EXPECT_EQ(form().StatusBar1->SimpleText(), c.status ? c.status : "before");
    }
}

// The editor shows 32 x 32 pixels at zoom 8, so valid coordinates run from 0 to 255 on both axes.
TEST_F(WindowTiles, OutsideTheEditorNothingHappens)
{
    const auto before = DumpProject(project());
    form().StatusBar1->SetSimpleText("kept");
    const int refreshes = Refreshes();
    // Each pair puts just one coordinate out of range, by a single step, so all four edges are
    // tested on their own.
    for (const auto& [x, y] : {std::pair{256, 10}, std::pair{10, 256}, std::pair{-1, 10}, std::pair{10, -1}}) {
        form().PaintBox_TileEditMouseDown(ui::MouseButton::Left, Left, x, y);
        form().PaintBox_TileEditMouseMove(Left, x, y);
    }
    EXPECT_EQ(DumpProject(project()), before);
    EXPECT_EQ(Refreshes(), refreshes);
    EXPECT_EQ(form().StatusBar1->SimpleText(), "kept");
    EXPECT_EQ(form().PaintBox_TileEdit->Cursor(), 0);
}

// Uses simulated events rather than handler calls, so that the routing of held moves and of the
// release outside the box is tested too.
TEST_F(WindowTiles, AStrokeIsOneUndoStepThroughRealMouseEvents)
{
    project().ramColour = 5;
    auto* box = form().PaintBox_TileEdit;
    // At zoom 8 the point (8, 8) is tile pixel (1, 1), and the move to (24, 8) reaches pixel (3,
    // 1).
    ui::sim::Press(box, 8, 8, ui::MouseButton::Left, Qt::NoModifier, Qt::LeftButton);
    ui::sim::Move(box, 24, 8, Qt::LeftButton);
    ui::sim::Move(box, 300, 8, Qt::LeftButton);  // outside: held by the editor, ignored
    EXPECT_EQ(form().StatusBar1->SimpleText(), "(X : 3, Y : 1)") << "the page behind gets no held move";
    // The release lands outside the box and still ends the stroke, which is what records the step.
    ui::sim::Release(box, 300, 8, ui::MouseButton::Left);
    EXPECT_EQ(GetTilePixel(project(), 0, 1, 1), 3);
    EXPECT_EQ(GetTilePixel(project(), 0, 3, 1), 3);
    EXPECT_EQ(GetTilePixel(project(), 0, 2, 1), 0) << "positions between two moves stay";
    // Position 1 is the snapshot from the start and 2 the finished stroke; the press and both
    // moves added none of their own.
    EXPECT_EQ(CharUndo.position, 2);
    EXPECT_TRUE(form().Mnu_Undo->Enabled());
    EXPECT_TRUE(form().Btn_Undo->Enabled());
    EXPECT_FALSE(form().Btn_Redo->Enabled());

    form().Btn_Undo->Click();
    EXPECT_EQ(GetTilePixel(project(), 0, 1, 1), 0);
    EXPECT_FALSE(form().Mnu_Undo->Enabled());
    EXPECT_TRUE(form().Mnu_Redo->Enabled());
    form().Btn_Undo->Click();  // at the start: nothing
    EXPECT_EQ(CharUndo.position, 1);
    form().Mnu_Redo->Click();
    EXPECT_EQ(GetTilePixel(project(), 0, 3, 1), 3);
    EXPECT_FALSE(form().Btn_Redo->Enabled());
    form().Mnu_Redo->Click();  // at the end: nothing
    EXPECT_EQ(CharUndo.position, 2);
}

// The two pages keep separate histories, and Undo works on the one that belongs to the page shown.
TEST_F(WindowTiles, UndoFollowsThePageShown)
{
    // The cell is written directly, so the push is needed to make the change a step that can be
    // undone.
    project().map->cells[0] = 3;
    PushMapHistory(MapUndo, *project().map);
    project().ramColour = 5;
    // Press and release together record one step in the tile graphics history, so both histories
    // now have something to undo.
    form().PaintBox_TileEditMouseDown(ui::MouseButton::Left, Left, 0, 0);
    form().PaintBox_TileEditMouseUp(ui::MouseButton::Left, None, 0, 0);
    form().ShowPage(form().TabSheet_Map);
    form().Mnu_UndoClick();
    EXPECT_EQ(project().map->cells[0], 0);
    EXPECT_EQ(GetTilePixel(project(), 0, 0, 0), 3) << "the tiles stay on the Map page";
    form().ShowPage(form().TabSheet_Tiles);
    form().Mnu_UndoClick();
    EXPECT_EQ(GetTilePixel(project(), 0, 0, 0), 0);
    // The map history is where the first Undo left it, at its start.
    EXPECT_EQ(MapUndo.position, 1);
}

// Compress empties the tile graphics history, and the first press on the editor expands the set
// and starts a new one.
TEST_F(WindowTiles, ACompressedSetIsExpandedByAPressNotByAHover)
{
    form().Btn_CompressClick();
    ASSERT_TRUE(NeedsExpansion(project()));
    ASSERT_EQ(CharUndo.position, 0);
    form().PaintBox_TileEditMouseMove(None, 10, 10);
    EXPECT_TRUE(NeedsExpansion(project())) << "a hover expands nothing";
    // The middle button paints nothing, so the change seen here comes from the expansion alone.
    form().PaintBox_TileEditMouseDown(ui::MouseButton::Middle, Middle, 10, 10);
    EXPECT_FALSE(NeedsExpansion(project()));
    EXPECT_EQ(CharUndo.position, 1) << "one snapshot of the expanded state";
    form().PaintBox_TileEditMouseUp(ui::MouseButton::Middle, None, 10, 10);
    EXPECT_EQ(CharUndo.position, 2);
    // From position 2 the first Undo goes back to 1 and the second finds nothing earlier, so the
    // set stays expanded.
    form().Mnu_UndoClick();
    form().Mnu_UndoClick();
    EXPECT_FALSE(NeedsExpansion(project())) << "nothing before the expansion comes back";
}

// A set can lack characters without counting as compressed, and a press must handle that case as
// well.
TEST_F(WindowTiles, ATileWhoseCharactersAreMissingIsExpandedBeforeItIsPainted)
{
    ResizeCharSet(*project().charSet, 10);  // fewer characters than the 128 cells
    ASSERT_FALSE(IsCharSetCompressed(project()));
    project().ramColour = 5;
    // Point (255, 255) is pixel (31, 31), in the last of the tile's 16 cells. That cell uses
    // character 15, which a set of 10 does not have.
    form().PaintBox_TileEditMouseDown(ui::MouseButton::Left, Left, 255, 255);
    // 8 tiles of 16 cells give 128 characters, one for each cell.
    EXPECT_EQ(project().charSet->count, 128);
    EXPECT_EQ(GetTilePixel(project(), 0, 31, 31), 3);
}

TEST_F(WindowTiles, CurrentTilePastTheSetEditsTileZero)
{
    // The project has 8 tiles, so number 200 names none of them and tile 0 is edited instead.
    project().curTile = 200;
    project().ramColour = 5;
    form().PaintBox_TileEditMouseDown(ui::MouseButton::Left, Left, 0, 0);
    EXPECT_EQ(GetTilePixel(project(), 0, 0, 0), 3);
}

TEST_F(WindowTiles, CellToolRadiosShowOrHideThePicker)
{
    // A pen other than the RAM colour pen, so that a cell tool which changes the pen shows.
    project().curPen = PenTransparent;
    form().Radio_CellSelector->SetChecked(true);
    // The window is not shown in this test, so isVisible would be false for every control;
    // isVisibleTo tells whether the picker would appear with its page.
    EXPECT_FALSE(form().Img_Palette->isVisibleTo(form().TabSheet_Tiles));
    EXPECT_FALSE(form().Img_Palette->Enabled());
    EXPECT_EQ(project().curPen, PenTransparent);
    form().Radio_CellMaterial->SetChecked(true);
    EXPECT_TRUE(form().Img_Palette->isVisibleTo(form().TabSheet_Tiles));
    EXPECT_EQ(project().curPen, PenTransparent);
    // Leaves the cell tools and marks the transparent pen in the menu, the mark that the colour
    // tool below must not move.
    form().SelectPenTransparent();
    form().Radio_CellColour->SetChecked(true);
    EXPECT_EQ(project().curPen, PenRamColour);
    EXPECT_TRUE(form().Mnu_PenTransp->Checked()) << "the menu keeps its mark";
    EXPECT_TRUE(form().Img_Palette->Enabled());
}

// Arrow keys move the choice between radios without a mouse press, so the pen has to follow the
// radio's change of state.
TEST_F(WindowTiles, PenRadiosChosenByKeyboardSelectTheirPen)
{
    project().ramColour = 13;  // multi-colour pens available
    // Brings the pen controls in line with the colour just written to the project; the arrow key
    // could not move to a radio that is still disabled.
    form().RefreshAllViews();
    form().show();
    // The keyboard focus needs a window that is shown and active, or the focus check below stops
    // the test.
    QApplication::setActiveWindow(&form());
    form().Radio_PenRam->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), form().Radio_PenRam);
    ui::sim::Key(form().Radio_PenRam, Qt::Key_Down);
    EXPECT_TRUE(form().Radio_PenMC1->Checked());
    EXPECT_EQ(project().curPen, PenMultiColour1);
    EXPECT_TRUE(form().Mnu_PenMC1->Checked());
    ui::sim::Key(form().Radio_PenMC1, Qt::Key_Up);
    EXPECT_EQ(project().curPen, PenRamColour);
    EXPECT_TRUE(form().Mnu_PenRam->Checked());
    form().SelectPenTransparent();  // a press selects once, the radio's handler adds nothing
    EXPECT_EQ(project().curPen, PenTransparent);
}

// The strip has 8 fields in a row, each 24 wide and 16 high, so it ends at x 192 and y 32. Point
// (30, 20) is column 1 of row 1, which is colour 1 * 8 + 1 = 9.
TEST_F(WindowTiles, PickerPressesAndHoversInsideTheStripOnly)
{
    form().Img_PaletteMouseMove(None, 30, 20);
    EXPECT_EQ(form().StatusBar1->SimpleText(), "Colour : 9 - White (Mode = Multi-colour)");
    // Lies right of the strip; the text of the last valid hover stays.
    form().Img_PaletteMouseMove(None, 300, 20);
    EXPECT_EQ(form().StatusBar1->SimpleText(), "Colour : 9 - White (Mode = Multi-colour)");
    form().Img_PaletteMouseDown(ui::MouseButton::Left, Left, 30, 20);
    EXPECT_EQ(project().ramColour, 9);
    EXPECT_TRUE(form().Radio_PenMC1->isEnabled());
    const auto before = DumpProject(project());
    // The first press is right of the strip and the second below it; neither may change the
    // project.
    form().Img_PaletteMouseDown(ui::MouseButton::Left, Left, 200, 20);
    form().Img_PaletteMouseDown(ui::MouseButton::Right, Right, 10, 40);
    EXPECT_EQ(DumpProject(project()), before);
    // Column 5 of row 0 is colour 5, below 8, so the multi-colour pens are switched off again.
    form().Img_PaletteMouseDown(ui::MouseButton::Left, Left, 5 * 24 + 3, 3);
    EXPECT_EQ(project().ramColour, 5);
    EXPECT_FALSE(form().Radio_PenMC1->isEnabled());
}

// A swap exchanges two tiles in the set and their numbers on the map, so the map keeps its look;
// older snapshots no longer fit and both histories restart.
TEST_F(WindowTiles, TileSetChoiceAndSafeSwapWithTheirHistories)
{
    Project& p = project();
    for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
        p.charSet->data[i] = static_cast<std::uint8_t>(i * 7 / 9);
    // One map cell for each of the two tiles to be swapped, so that the renumbering can be seen in
    // both directions.
    p.map->cells[0] = 2;
    p.map->cells[1] = 5;
    form().ResetUndoHistories();
    // Moves both histories on to position 2; at position 1 a restart could not be told from no
    // change.
    PushCharHistory(CharUndo, p);
    PushMapHistory(MapUndo, *p.map);

    // Tiles are shown 64 pixels square, four to a row, so (70, 70) is column 1 of row 1, tile 5.
    form().PaintBox_TileSetMouseMove(None, 70, 70);
    EXPECT_EQ(form().StatusBar1->SimpleText(), "Tile under cursor : 5 - Use right mouse button to safe swap");
    // The 8 tiles fill two rows, which end at y 128, so no tile is under y 130 and the text is
    // emptied.
    form().PaintBox_TileSetMouseMove(None, 10, 130);
    EXPECT_EQ(form().StatusBar1->SimpleText(), "");

    form().PaintBox_TileSetMouseDown(ui::MouseButton::Left, Left, 70 + 64, 10);  // tile 2
    EXPECT_EQ(p.curTile, 2);
    form().PaintBox_TileSetMouseDown(ui::MouseButton::Right, Right, 70, 70);  // swap with tile 5
    EXPECT_EQ(p.map->cells[0], 5);
    EXPECT_EQ(p.map->cells[1], 2);
    // The current tile follows its graphics to their new number.
    EXPECT_EQ(p.curTile, 5);
    EXPECT_EQ(CharUndo.position, 1) << "both histories start again at the swapped state";
    EXPECT_EQ(MapUndo.position, 1);

    // Back to position 2, so that a restart caused by the next press would show as 1.
    PushCharHistory(CharUndo, p);
    form().PaintBox_TileSetMouseDown(ui::MouseButton::Right, Right, 70, 70);  // with itself
    EXPECT_EQ(CharUndo.position, 2) << "a swap that moved nothing resets nothing";

    const auto before = DumpProject(p);
    form().PaintBox_TileSetMouseDown(ui::MouseButton::Left, Left, 10, 130);
    EXPECT_EQ(DumpProject(p), before) << "below the last tile nothing happens";
}

TEST_F(WindowTiles, CharacterSafeSwapRestartsTheTileGraphicsHistory)
{
    Project& p = project();
    // A pattern that only character 3 has, to follow it through the swap.
    p.charSet->data[3 * CharBytes] = 0x81;
    // Characters are shown 16 pixels wide, so x 3 * 16 is the left edge of character 3.
    form().PaintBox_CharSetMouseDown(ui::MouseButton::Left, Left, 3 * 16, 0);
    EXPECT_EQ(p.curChar, 3);
    PushCharHistory(CharUndo, p);
    PushMapHistory(MapUndo, *p.map);
    form().PaintBox_CharSetMouseDown(ui::MouseButton::Right, Right, 9 * 16, 0);
    EXPECT_EQ(p.charSet->data[9 * CharBytes], 0x81);
    // Each cell started with the character of its own number. Cells 3 and 9 now exchange their
    // references, so the tiles look the same as before.
    EXPECT_EQ(p.cellChars[3], 9u);
    EXPECT_EQ(p.cellChars[9], 3u);
    EXPECT_EQ(p.curChar, 9);
    EXPECT_EQ(CharUndo.position, 1);
    EXPECT_EQ(MapUndo.position, 2) << "the map history is not concerned";
    // At 16 characters to a row the set of 128 ends at y 128, so this hover is over none.
    form().PaintBox_CharSetMouseMove(None, 0, 8 * 16);
    EXPECT_EQ(form().StatusBar1->SimpleText(), "");
}

// The set views act on the button pressed: a right press while the left is
// held still swaps; a middle or extra press changes nothing. On a compressed
// set only the swap expands, so a left press that also ran the right
// button's branch shows.
TEST_F(WindowTiles, SetViewsActOnTheButtonPressedNotTheButtonsHeld)
{
    enum class Result { Nothing, Choose, Swap };
    // The state during a middle press made while the left button is held.
    constexpr ui::ShiftState LeftMiddle{false, false, false, true, false, true};
    struct Case {
        const char* name;
        bool tileSet;
        ui::MouseButton button;
        ui::ShiftState held;
        Result result;
        bool compressed = false;
    };
    const Case cases[] = {
        {"tile: right pressed, left held", true, ui::MouseButton::Right, Both, Result::Swap},
        {"tile: left pressed, right held", true, ui::MouseButton::Left, Both, Result::Choose},
        {"tile: middle pressed, left held", true, ui::MouseButton::Middle, LeftMiddle, Result::Nothing},
        {"tile: extra button, left held", true, ui::MouseButton::Other, Left, Result::Nothing},
        {"char: right pressed, left held", false, ui::MouseButton::Right, Both, Result::Swap},
        {"char: left pressed, right held", false, ui::MouseButton::Left, Both, Result::Choose},
        {"char: middle pressed, left held", false, ui::MouseButton::Middle, LeftMiddle, Result::Nothing},
        {"compressed tile set: left pressed, right held", true, ui::MouseButton::Left, Both, Result::Choose, true},
        {"compressed tile set: right pressed, left held", true, ui::MouseButton::Right, Both, Result::Swap, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project& p = project();
        // A new project for each case, since a swap or an expansion would carry over into the
        // next.
        AllocateProject(p, 4, 8, 8, 5, 0);
        ResetProject(p, 1);
        // Makes one character differ from the others, so the set compressed below is not made of
        // equal characters alone.
        p.charSet->data[3 * CharBytes] = 0x81;
        if (c.compressed) {
            CompressCharSet(p, CompressOptions{});
            ASSERT_TRUE(IsCharSetCompressed(p));
        }
        p.map->cells[0] = 2;
        p.map->cells[1] = 5;
        // The selection is narrowed to the current tile as well, so a swap concerns tile 2 alone.
        p.curTile = p.selFirst = p.selLast = 2;
        p.curChar = 3;
        // Taken after all seeding and after Compress, so a Nothing case compares the whole project
        // and not just the choice.
        const auto before = DumpProject(p);
        if (c.tileSet)
            form().PaintBox_TileSetMouseDown(c.button, c.held, 70, 70);  // tile 5
        else
            form().PaintBox_CharSetMouseDown(c.button, c.held, 9 * 16, 0);  // character 9
        const std::int32_t chosen = c.tileSet ? p.curTile : p.curChar;
        // Tells whether the references moved: map cell 0 from tile 2 to 5, or cell 3 from
        // character 3 to 9.
        const bool swapped = c.tileSet ? p.map->cells[0] == 5 : p.cellChars[3] == 9;
        switch (c.result) {
        case Result::Nothing: EXPECT_EQ(DumpProject(p), before); break;
        case Result::Choose:
            EXPECT_EQ(chosen, c.tileSet ? 5 : 9);
            EXPECT_FALSE(swapped);
            break;
        case Result::Swap:
            // A swap also moves the choice to the pressed spot, so the chosen number is the same
            // as for Choose and only swapped tells the two apart.
            EXPECT_EQ(chosen, c.tileSet ? 5 : 9);
            EXPECT_TRUE(swapped);
            break;
        }
        if (c.compressed) {
            EXPECT_EQ(IsCharSetCompressed(p) != 0, c.result != Result::Swap) << "only the swap expands";
        }
    }
}

TEST_F(WindowTiles, CompressOptionsAsTheBoxesAreEnabled)
{
    // Global mode: the colour options are disabled whatever their marks.
    Project expected = CopyProject(project());
    // Builds the expected result from the options the boxes should give: materials counted, the
    // colour options left off.
    CompressOptions options;
    options.includeMaterials = true;
    CompressCharSet(expected, options);
    // The minimum is not set for the expected copy, so the attributes are compared with it and the
    // character count is checked on its own.
    form().Chk_Minimum256->SetChecked(true);
    form().Btn_CompressClick();
    EXPECT_EQ(project().cellAttribs, expected.cellAttribs);
    EXPECT_EQ(project().charSet->count, 256);
    // Compress leaves no snapshot at all, so there is nothing to undo.
    EXPECT_EQ(CharUndo.position, 0);
    EXPECT_FALSE(form().Mnu_Undo->Enabled());

    form().Chk_IncludeMaterials->SetChecked(false);
    // Sorting by material depends on including materials, so its box is disabled with the other's
    // mark.
    EXPECT_FALSE(form().Chk_SortByMaterial->Enabled());
    form().Btn_ExpandClick();
    // Expanding gives each of the 8 * 16 cells its own character again, which drops the padding to
    // 256, and records the first snapshot.
    EXPECT_EQ(project().charSet->count, 128);
    EXPECT_EQ(CharUndo.position, 1);
}

// Tiles of size 3 are shown 48 pixels square, and five whole rows take 240 of the 256 pixels. The
// 16 left over must show the page's background.
TEST_F(WindowTiles, TheStripBelowTheTileSetShowsThePage)
{
    Project& p = project();
    AllocateProject(p, 3, 64, 8, 5, 0);
    ResetProject(p, 1);
    // The views were laid out for the former tile size and have to be measured again before they
    // are drawn.
    form().LayoutTileViews();
    form().RefreshAllViews();
    auto* box = form().PaintBox_TileSet;
    ASSERT_EQ(box->Height(), 256);
    EXPECT_EQ(box->Covered(), QRect(0, 0, 240, 240));
    // Renders the box into an image, which needs no window on the screen.
    const QImage shown = box->grab().toImage();
    const QRgb page = form().TabSheet_Tiles->palette().color(QPalette::Window).rgb();
    // Row 250 lies in the strip and row 230 in the last row of tiles; the second check makes sure
    // that the tiles were drawn at all.
    EXPECT_EQ(shown.pixel(10, 250), page);
    EXPECT_NE(shown.pixel(10, 230), page);
}

}  // namespace
