// The Tiles page after each choice and command: the colour strip drawn anew
// for the choice, the RAM colour pen made current by the commands that
// replace or recolour the project, what the histories hold afterwards, and
// the tile editor's size-2 pen, both-button fill and status text.

#include <gtest/gtest.h>

#include <functional>

#include "model/chars.h"
#include "model/compress.h"
#include "model/tile_pixels.h"
#include "support/project_dump.h"
#include "view_pictures.h"
#include "window_fixture.h"

namespace {

using WindowStripPen = WindowTest;

// The flags are given by position: the fourth is the left button, the fifth the right. Both sets
// the two together, as when one button goes down while the other is still held.
constexpr ui::ShiftState Left{false, false, false, true, false, false};
constexpr ui::ShiftState Right{false, false, false, false, true, false};
constexpr ui::ShiftState Both{false, false, false, true, true, false};
constexpr ui::ShiftState None{};

// The script is given this text word for word, so a change to the wording in the window has to be
// repeated here.
const char* const NewQuestion = "This will destroy ALL existing data, Proceed?";
const char* const RipperQuestion = "Launching the Snapshot Ripper will clear all existing data. Proceed?";

// The field of the strip that carries the marker (white along its top, black
// along its bottom; no plain swatch is both), or -1.
int MarkedField(const Image& strip)
{
    int marked = -1;
    for (int field = 0; field < 16; ++field) {
        // Fields lie eight to a row, 24 pixels wide and 16 high. Field 10, for instance, is
        // sampled at x = 2 * 24 + 5 = 53 and y = 16, five pixels in from its left edge.
        const int x = (field % 8) * 24 + 5, y = (field / 8) * 16;
        // The two samples are the top and bottom rows of the same field, 15 pixels apart. A plain
        // swatch has one colour, so it can match one of them but not both.
        if (strip.Pixel(x, y) == 0xFFFFFFu && strip.Pixel(x, y + 15) == 0x000000u)
            marked = marked < 0 ? field : -2;
    }
    return marked;
}

// Runs the ripper from the Tools menu and leaves it at once.
void RipNothing(ui::ScriptedUserInterface& script, TForm1& f)
{
    // The question is expected only when the character set holds something, because an expectation
    // with no matching message would be as wrong as a message nobody expected.
    if (!IsCharSetEmpty(*CurrentProject->charSet))
        script.ExpectMessage(RipperQuestion, ui::AppTitle(), ui::Answer::Yes);
    // The empty handler does nothing in the dialog, so the ripper closes without having taken any
    // characters. Both expectations are queued before the click that sets them off.
    script.ExpectModal("Snapshot Ripper", [](ui::Form&) {});
    f.RipCharsFromVICESnapshot1->Click();
}

}  // namespace

// Each case draws the strip for a known state, makes one choice through the window, then checks
// the picture in three ways: the marker's field, a difference from the picture before, and
// equality with a fresh drawing.
TEST_F(WindowStripPen, TheStripIsDrawnAnewForEveryChoice)
{
    using Step = std::function<void(TForm1&, Project&)>;
    // The prepare step puts a telling value in the model, and the choose step must bring the
    // marker to it. The values are picked so that the marked field differs from the one marked
    // before.
    const struct Case {
        const char* name;
        Step prepare;  // after the RAM colour pen in Global mode is chosen
        Step choose;
        // The strip field, 0 to 15, that must carry the marker afterwards. A press at (53, 21) is
        // column 2 of the second row, so field 8 + 2 = 10.
        int marked;
    } cases[] = {
        {"a press on a colour", [](TForm1&, Project& p) { p.ramColour = 13; },
         [](TForm1& f, Project&) { ui::sim::ClickAt(f.Img_Palette, 2 * 24 + 5, 5); }, 2},
        {"a press on a material",
         [](TForm1& f, Project& p) {
             // Material 0 is marked first, so that the press on field 10 has to move the marker.
             p.curMaterial = 0;
             f.Radio_CellMaterial->SetChecked(true);
         },
         [](TForm1& f, Project&) { ui::sim::ClickAt(f.Img_Palette, 2 * 24 + 5, 16 + 5); }, 10},
        {"a tile chosen in Per Tile colouring",
         [](TForm1& f, Project& p) {
             // In this mode the RAM colour belongs to the tile. The press at x = 69 falls on tile
             // 1, as tiles are 64 pixels wide here, and the marker must go to that tile's colour,
             // 4.
             f.Radio_RamPerTile->SetChecked(true);
             p.tileColours[1] = 4;
         },
         [](TForm1& f, Project&) { ui::sim::ClickAt(f.PaintBox_TileSet, 64 + 5, 5); }, 4},
        {"the material marker", [](TForm1&, Project& p) { p.curMaterial = 6; },
         [](TForm1& f, Project&) { f.Radio_CellMaterial->SetChecked(true); }, 6},
        {"a pen from the Tools menu", [](TForm1&, Project& p) { p.bgColour = 11; },
         [](TForm1& f, Project&) { f.Mnu_PenTransp->Click(); }, 11},
        {"a pen radio",
         [](TForm1& f, Project& p) {
             // The transparent pen is chosen first so that pressing the radio is a real change of
             // pen. RAM colour 13 from the common setup keeps the multi-colour pens available.
             p.mc1Colour = 2;
             f.SelectPenTransparent();
         },
         [](TForm1& f, Project&) { ui::sim::Press(f.Radio_PenMC1, 5, 5); }, 2},
        {"the colour marker marks the RAM colour",
         [](TForm1& f, Project& p) {
             // Background 11 and RAM colour 4 differ on purpose: with the transparent pen the
             // marker stands on 11, and the colour marker must move it to 4.
             f.Radio_RamPerCell->SetChecked(true);
             p.ramColour = 4;
             p.bgColour = 11;
             f.SelectPenTransparent();
         },
         [](TForm1& f, Project&) { f.Radio_CellColour->SetChecked(true); }, 4},
    };
    // The cases work on the form and project the fixture hands out, so what one of them leaves
    // behind is overwritten at the top of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = form();
        Project& p = project();
        f.Radio_RamGlobal->SetChecked(true);
        f.SelectPenRamColour();
        p.ramColour = 13;
        c.prepare(f, p);
        // The prepare steps write some values straight into the model, which draws nothing.
        // Without this refresh the picture taken next could still show the old state, and the
        // comparison would prove little.
        f.RefreshAllViews();
        const Image before = f.Img_Palette->Picture();

        c.choose(f, p);
        const Image after = f.Img_Palette->Picture();
        EXPECT_EQ(MarkedField(after), c.marked);
        EXPECT_NE(after.Pixels(), before.Pixels()) << "the choice changes what the strip shows";
        EXPECT_TRUE(ShowsFresh(f, ViewNamed("colour strip"))) << "the strip as drawn afresh";
    }
}

// Each case starts with some other pen or tool current, runs one command, and checks that pen,
// radio, menu mark and strip agree afterwards. Pasting cells is the counter-example that must
// leave the pen alone.
TEST_F(WindowStripPen, CommandsThatMakeTheRamColourPenCurrent)
{
    // The state before the command. Selector means the cell selector is chosen while the
    // transparent pen stays the current pen underneath.
    enum class From { Transparent, MultiColour2, Selector };
    const struct Case {
        const char* name;
        From from;
        std::function<void(TForm1&, ui::ScriptedUserInterface&)> act;
        // False for a command that has to leave both the selector and the transparent pen as they
        // were.
        bool ramPen;
    } cases[] = {
        {"Paste of tiles", From::Transparent, [](TForm1& f, auto&) { f.Mnu_Paste->Click(); }, true},
        {"Paste of cells", From::Selector, [](TForm1& f, auto&) { f.Mnu_Paste->Click(); }, false},
        {"Clear Unused", From::Selector, [](TForm1& f, auto&) { f.ClearUnusedTiles1->Click(); }, true},
        {"Remove Unused", From::Transparent, [](TForm1& f, auto&) { f.RemoveUnusedTiles1->Click(); }, true},
        {"Multicolour cleared", From::Transparent,
         [](TForm1& f, auto&) { f.Chk_Multicolour->SetChecked(false); }, true},
        {"Multicolour cleared from a multi-colour pen", From::MultiColour2,
         [](TForm1& f, auto&) { f.Chk_Multicolour->SetChecked(false); }, true},
        {"Multicolour ticked", From::Transparent,
         [](TForm1& f, auto&) {
             // Clearing the box selects the RAM colour pen by itself, as the cases above show. The
             // transparent pen is therefore chosen again in between, so that only the tick can
             // account for the result.
             f.Chk_Multicolour->SetChecked(false);
             f.SelectPenTransparent();
             f.Chk_Multicolour->SetChecked(true);
         },
         true},
        {"the ripper closed", From::Selector, [](TForm1& f, auto& script) { RipNothing(script, f); }, true},
        {"Clear Current Project", From::Transparent,
         [](TForm1& f, auto& script) {
             script.ExpectMessage(NewQuestion, ui::AppTitle(), ui::Answer::Ok);
             f.Clearexistingproject1->Click();
         },
         true},
        {"Project - SEUCK Compatible", From::Selector,
         [](TForm1& f, auto& script) {
             script.ExpectMessage(NewQuestion, ui::AppTitle(), ui::Answer::Ok);
             f.SEUCKCompatible1->Click();
         },
         true},
        {"Project - Sideways SEUCK Compatible", From::Transparent,
         [](TForm1& f, auto& script) {
             script.ExpectMessage(NewQuestion, ui::AppTitle(), ui::Answer::Ok);
             f.SidewaysSEUCKCompatible1->Click();
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = form();
        Project& p = project();
        InitDefaultProject(p);  // multi-colour on, tile colours 13: every pen available
        // The SEUCK presets' own mode, so that no change of mode selects the pen for them.
        p.ramMode = RamPerTile;
        // The defaults were written to the model behind the window's back, so the views are laid
        // out and drawn again before any command relies on them.
        f.LayoutTileViews();
        f.RefreshAllViews();
        // Copy takes a tile while a pen is chosen and cells while the selector is. An earlier case
        // may have left the selector on, so a pen is chosen first.
        f.SelectPenRamColour();
        f.Mnu_Copy->Click();  // one tile on the tile clipboard
        switch (c.from) {
        case From::Transparent: f.Mnu_PenTransp->Click(); break;
        case From::MultiColour2: f.Mnu_PenMC2->Click(); break;
        case From::Selector:
            // The pen is changed before the selector is ticked, because the selector keeps
            // whatever pen was current and the RAM colour pen would make the case meaningless.
            f.Mnu_PenTransp->Click();
            f.Radio_CellSelector->SetChecked(true);
            f.Mnu_Copy->Click();  // and one cell on the cell clipboard
            break;
        }
        // Guards the case itself: if the RAM colour pen were already current, a command that did
        // nothing would pass.
        ASSERT_NE(p.curPen, PenRamColour);
        ASSERT_FALSE(f.Radio_PenRam->Checked());

        c.act(f, script());
        // Fetched anew so that the checks look at the project current after the command, even if
        // the command has put another in its place.
        Project& now = project();
        if (c.ramPen) {
            EXPECT_EQ(now.curPen, PenRamColour);
            EXPECT_TRUE(f.Radio_PenRam->Checked());
            EXPECT_TRUE(f.Mnu_PenRam->Checked());
            // Visibility is asked relative to the page, so the answer does not depend on the
            // window being on screen. Cases that start from the selector begin with the strip
            // hidden.
            EXPECT_TRUE(f.Img_Palette->isVisibleTo(f.TabSheet_Tiles));
            EXPECT_TRUE(f.Img_Palette->Enabled());
        } else {
            EXPECT_EQ(now.curPen, PenTransparent);
            EXPECT_TRUE(f.Radio_CellSelector->Checked());
            EXPECT_TRUE(f.Mnu_PenTransp->Checked());
        }
    }
}

// Both histories get one edit, then a command runs. A change of mode must leave those steps within
// reach of Undo, while the ripper and the tile count must leave one snapshot in each history and
// nothing to undo.
TEST_F(WindowStripPen, WhatTheHistoriesHoldAfterModesTheRipperAndTheTileCount)
{
    enum class Histories { Kept, Fresh };
    const struct Case {
        const char* name;
        // The opposite of what the Multicolour cases set, since setting a box to the state it
        // already has would not exercise the command.
        bool multicolourBefore;
        bool compressFirst;
        std::function<void(TForm1&, ui::ScriptedUserInterface&)> act;
        Histories histories;
    } cases[] = {
        {"Multicolour ticked", false, false, [](TForm1& f, auto&) { f.Chk_Multicolour->SetChecked(true); },
         Histories::Kept},
        {"Multicolour cleared", true, false, [](TForm1& f, auto&) { f.Chk_Multicolour->SetChecked(false); },
         Histories::Kept},
        {"the ripper closed", true, false, [](TForm1& f, auto& script) { RipNothing(script, f); },
         Histories::Fresh},
        {"the tile count it has, entered", true, true,
         [](TForm1& f, auto&) {
             // Eight is the count the project already has; the carriage return enters it. Even
             // with no change in number, the set must be expanded and the histories started again.
             f.Edit_TileQ->SetText("8");
             ui::sim::Type(f.Edit_TileQ, "\r");
         },
         Histories::Fresh},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = form();
        Project& p = project();
        InitDefaultProject(p);
        p.multicolour = c.multicolourBefore ? 1 : 0;
        p.ramColour = 5;  // hi-res painting
        f.LayoutTileViews();
        f.RefreshAllViews();
        // Leaves one snapshot in each history, so the single push that follows for each brings the
        // position to 2.
        f.ResetUndoHistories();
        // One edit in each history, and tile 1 drawn so that the map shows where it lies.
        SetTilePixel(p, 0, 0, 0, PenRamColour, 0);
        SetTilePixel(p, 1, 3, 3, PenRamColour, 0);
        // A snapshot is pushed after the edit it records, so one Undo goes back to the state held
        // by the snapshot before it.
        PushCharHistory(CharUndo, p);
        p.map->cells[0] = 1;
        PushMapHistory(MapUndo, *p.map);
        if (c.compressFirst)
            f.Btn_Compress->Click();
        f.RefreshAllViews();
        p.map->cells[1] = 1;  // not shown until the map is drawn again
        const std::int64_t charPos = CharUndo.position, charTop = CharUndo.top;

        c.act(f, script());
        Project& now = project();
        // Pixels drawn before Compress must read the same afterwards, which shows that the
        // expansion rebuilt the tiles' graphics and did not blank them.
        if (c.compressFirst) {
            EXPECT_FALSE(IsCharSetCompressed(now)) << "expanded first";
            EXPECT_EQ(GetTilePixel(now, 0, 0, 0), 3) << "the tiles look as before";
            EXPECT_EQ(GetTilePixel(now, 1, 3, 3), 3);
        }
        // Map cell 1 was changed without a redraw, and tile 1 looks different from tile 0. A
        // command that skipped the map would therefore still show the old cell and fail here.
        EXPECT_TRUE(ShowsFresh(f, ViewNamed("map"))) << "the map view is up to date";
        EXPECT_TRUE(ShowsFresh(f, ViewNamed("tile set")));
        if (c.histories == Histories::Kept) {
            EXPECT_EQ(CharUndo.position, charPos);
            EXPECT_EQ(CharUndo.top, charTop);
            EXPECT_EQ(MapUndo.position, 2);
            EXPECT_EQ(MapUndo.top, 2);
            // Undo acts on the page shown, so the tile edit is taken back here and the map edit
            // only after the change of page.
            f.Mnu_Undo->Click();
            EXPECT_EQ(GetTilePixel(now, 0, 0, 0), 0) << "Undo reaches the earlier tile edit";
            ui::sim::ClickTab(f.PageControl1, f.TabSheet_Map);
            f.Mnu_Undo->Click();
            EXPECT_EQ(now.map->cells[0], 0) << "Undo reaches the earlier map edit";
        } else {
            EXPECT_EQ(CharUndo.position, 1);
            EXPECT_EQ(CharUndo.top, 1);
            EXPECT_EQ(MapUndo.position, 1);
            EXPECT_EQ(MapUndo.top, 1);
            EXPECT_FALSE(f.Mnu_Undo->Enabled()) << "on the Tiles page";
            ui::sim::ClickTab(f.PageControl1, f.TabSheet_Map);
            EXPECT_FALSE(f.Mnu_Undo->Enabled()) << "on the Map page";
        }
        // The next case clicks Undo expecting the tile history, so the Tiles page has to be in
        // front again.
        ui::sim::ClickTab(f.PageControl1, f.TabSheet_Tiles);
    }
}

// The expected project is made with the model's own functions and compared whole with what the
// handlers leave, so a stray change anywhere in the project fails as well.
TEST_F(WindowStripPen, SizeTwoClearsItsWholeAreaAndBothButtonsFillThenClear)
{
    enum class Event { Press, Move };
    const struct Case {
        const char* name;
        // A pointer to the form's button member, so the table can name a shape before there is a
        // form to take it from.
        ui::SpeedButton* TForm1::*shape;
        Event event;
        ui::ShiftState held;
        // The tile as it must end, made from the start by the model.
        std::function<void(Project&)> expected;
    } cases[] = {
        {"size 2, right press", &TForm1::Btn_TileBrush2, Event::Press, Right,
         [](Project& p) { SetTilePixel(p, 0, 12, 4, PenTransparent, 1); }},
        {"size 2, right drag", &TForm1::Btn_TileBrush2, Event::Move, Right,
         [](Project& p) { SetTilePixel(p, 0, 12, 4, PenTransparent, 1); }},
        {"fill, both buttons: the pen, then clear what the pixel reads now", &TForm1::Btn_TileFlood, Event::Press,
         Both,
         [](Project& p) {
             // The left half starts as 0 and the right half as 3. The pen's fill turns the left
             // half to 3, joining the two, and the clearing fill then starts from a 3 and empties
             // all 32 by 32 pixels.
             for (int y = 0; y < 32; ++y)
                 for (int x = 0; x < 32; ++x)
                     SetTilePixel(p, 0, x, y, PenTransparent, 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = form();
        Project& p = project();
        InitDefaultProject(p);
        p.ramColour = 5;  // hi-res: pixels are 0 or the RAM colour pen
        f.RefreshAllViews();
        f.SelectPenRamColour();
        (f.*c.shape)->SetDown(true);
        // The right half of tile 0 is drawn; the size-2 cases draw the whole tile.
        const bool whole = c.shape == &TForm1::Btn_TileBrush2;
        for (int y = 0; y < 32; ++y)
            for (int x = whole ? 0 : 16; x < 32; ++x)
                SetTilePixel(p, 0, x, y, PenRamColour, 0);
        // Copied after the drawing and before the event, so that the two projects differ only by
        // what the handler and the model function each do.
        Project expected = CopyProject(p);
        c.expected(expected);

        // (100, 37) at zoom 8 is pixel (12, 4), in the left half.
        if (c.event == Event::Press)
            f.PaintBox_TileEditMouseDown(ui::MouseButton::Right, c.held, 100, 37);
        else
            f.PaintBox_TileEditMouseMove(c.held, 100, 37);
        EXPECT_EQ(ProjectDifference(p, expected), "");
        if (whole) {
            // Checked by value as well, since a model function that missed the neighbours would
            // spoil both sides of the comparison alike.
            EXPECT_EQ(GetTilePixel(p, 0, 13, 4), 0) << "a neighbour is cleared too";
            EXPECT_EQ(GetTilePixel(p, 0, 12, 5), 0);
        } else {
            EXPECT_EQ(GetTilePixel(p, 0, 20, 4), 0) << "the drawn half, joined by the pen's fill, is cleared";
        }
    }
}

// The status text gives X in double-width pixels over a multi-colour cell: 13 / 2 is 6. With the
// mode off, or with colour 5, the cell is hi-res and X stays 13. Y is never halved.
TEST_F(WindowStripPen, PixelXIsHalvedOnlyOverAMultiColourCell)
{
    const struct Case {
        bool multicolour;
        RamMode mode;
        std::uint8_t colour;  // the RAM colour, or in Per Tile Cell the cell's
        const char* text;
    } cases[] = {
        {false, RamGlobal, 13, "(X : 13, Y : 20)"},   {false, RamGlobal, 5, "(X : 13, Y : 20)"},
        {true, RamGlobal, 13, "(X : 6, Y : 20)"},     {true, RamGlobal, 5, "(X : 13, Y : 20)"},
        {false, RamPerCell, 13, "(X : 13, Y : 20)"},  {true, RamPerCell, 13, "(X : 6, Y : 20)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "multicolour " << c.multicolour << " mode " << int(c.mode) << " colour "
                                        << int(c.colour));
        TForm1& f = form();
        Project& p = project();
        InitDefaultProject(p);
        p.multicolour = c.multicolour ? 1 : 0;
        p.ramMode = c.mode;
        f.RefreshAllViews();
        f.SelectPenRamColour();
        // Written after the last refresh, so the handler has to read the colour from the model at
        // the time of the move.
        p.ramColour = c.colour;
        // Cells are 8 pixels wide and high, four to a row, so pixel (13, 20) is in cell (1, 2),
        // entry 2 * 4 + 1 = 9. The low four bits hold the colour.
        p.cellAttribs[2 * 4 + 1] = c.colour;  // cell (1, 2) of tile 0
        // Tile pixel (13, 20) at zoom 8.
        f.PaintBox_TileEditMouseMove(None, 13 * 8 + 3, 20 * 8 + 3);
        EXPECT_EQ(f.StatusBar1->SimpleText(), c.text);
    }
}
