// The page refreshers: scroll ranges, commands offered by page, tool and
// clipboard, the multi-colour pen fallback, and nested handler runs.

#include "window_fixture.h"

#include "editor/FormAbout.h"
#include "editor/palette_tables.h"

using WindowRefresh = WindowTest;

namespace {

// Replaces the project's data and touches no view. Callers follow it with LayoutTileViews and a
// refresh, as the tile layout depends on the tile size.
void MakeProject(Project& p, std::int32_t tileSize, std::int32_t tiles, std::int32_t width, std::int32_t height)
{
    AllocateProject(p, tileSize, tiles, width, height, 0);
    ResetProject(p, 1);
}

}  // namespace

TEST_F(WindowRefresh, ScrollRangesFollowTheProject)
{
    TForm1& f = form();
    MakeProject(project(), 4, 256, 8, 512);
    f.LayoutTileViews();
    f.RefreshAllViews();
    // At 4 tiles per row, 256 tiles make 64 rows, of which 4 are visible: 64 - 4 = 60.
    EXPECT_EQ(f.ScrollBar_Tiles->Max(), 60);
    EXPECT_EQ(f.ScrollBar_TilePalette->Max(), 250);
    // 256 tiles hold 4096 characters, or 256 rows of 16. With 16 rows visible the last position is
    // 240.
    EXPECT_EQ(f.ScrollBar_CharSet->Max(), 240);
    EXPECT_EQ(f.ScrollBar_MapX->Max(), 0);
    // The map view shows 25 / 4 = 6 tiles down, so 512 - 6 = 506. At size 5 it shows 5, which
    // gives the 507 below.
    EXPECT_EQ(f.ScrollBar_MapY->Max(), 506);

    MakeProject(project(), 5, 128, 8, 512);
    f.LayoutTileViews();
    f.RefreshAllViews();
    EXPECT_EQ(f.ScrollBar_MapY->Max(), 507);
    f.ScrollBar_MapY->SetPosition(505);
    // The larger view is 50 cells high and shows 10 tiles of size 5. The maximum falls to 502, and
    // position 505 has to follow it down.
    f.Radio80x50->SetChecked(true);
    f.UpdateMapPage();
    EXPECT_EQ(f.ScrollBar_MapY->Max(), 502);
    EXPECT_EQ(f.ScrollBar_MapY->Position(), 502);

    // A shorter set pulls the character set's position down; the reset leaves it alone.
    f.ScrollBar_CharSet->SetPosition(100);
    f.ResetTileViews();
    EXPECT_EQ(f.ScrollBar_CharSet->Position(), 100);
    // 8 tiles of 25 characters fill 13 rows, fewer than the 16 visible, so the range closes to 0
    // and takes position 100 with it.
    MakeProject(project(), 5, 8, 5, 3);
    f.LayoutTileViews();
    f.RefreshAllViews();
    EXPECT_EQ(f.ScrollBar_CharSet->Max(), 0);
    EXPECT_EQ(f.ScrollBar_CharSet->Position(), 0);
    EXPECT_EQ(f.ScrollBar_MapY->Max(), 0);
    EXPECT_EQ(f.Label_MapSize->Caption(), "Size : 15 Bytes");
}

TEST_F(WindowRefresh, TileSetWidthAndZoomByTileSize)
{
    const struct {
        // The numbers follow from whole division: zoom is 32 / size and tiles per row 16 / size.
        // Size 3 gives zoom 10 and 5 tiles, so the editor is 10 * 8 * 3 = 240 wide and the set 5 *
        // 48 = 240. Sizes that don't divide evenly come out narrower than 256.
        std::int32_t size, zoom, perRow, editSize, setWidth;
    } cases[] = {{1, 32, 16, 256, 256}, {2, 16, 8, 256, 256}, {3, 10, 5, 240, 240}, {4, 8, 4, 256, 256},
                 {5, 6, 3, 240, 240}};
    for (const auto& c : cases) {
        MakeProject(project(), c.size, 8, 8, 5);
        form().LayoutTileViews();
        form().RefreshAllViews();
        EXPECT_EQ(TileEditZoom, c.zoom) << c.size;
        EXPECT_EQ(TilesPerRow, c.perRow) << c.size;
        EXPECT_EQ(form().PaintBox_TileEdit->Width(), c.editSize) << c.size;
        EXPECT_EQ(form().PaintBox_TileSet->Width(), c.setWidth) << c.size;
        EXPECT_EQ(form().PaintBox_TileSet->Height(), 256) << c.size;
    }
}

TEST_F(WindowRefresh, CommandsOfferedByPageToolAndClipboard)
{
    TForm1& f = form();
    ui::sim::ClickTab(f.PageControl1, f.TabSheet_Map);
    ASSERT_TRUE(f.MapPageShown());
    // With no selection tool down, the map page has nothing for these commands to work on. Flip
    // top to bottom stays on offer all the same.
    for (ui::MenuItem* item : {f.Mnu_SelectAll, f.Mnu_Clear, f.Mnu_Cut, f.Mnu_Copy, f.Mnu_Paste, f.Mnu_ReflectTB,
                               f.Mnu_ReflectLR, f.Mnu_Negative})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    EXPECT_FALSE(f.Btn_Cut->Enabled());
    EXPECT_FALSE(f.Btn_ReflectTB->Enabled());
    EXPECT_TRUE(f.Mnu_FlipTB->Enabled());

    f.Btn_MapSelect->SetDown(true);
    f.UpdateMapPage();
    EXPECT_TRUE(f.Mnu_SelectAll->Enabled() && f.Mnu_Cut->Enabled() && f.Btn_Copy->Enabled());
    EXPECT_FALSE(f.Mnu_Paste->Enabled());
    // A clipboard of one cell is enough to offer Paste. It is filled in directly, so the page must
    // be refreshed before the menu reflects it.
    MapClipboard.width = 1;
    MapClipboard.height = 1;
    MapClipboard.cells = {3};
    f.UpdateMapPage();
    EXPECT_TRUE(f.Mnu_Paste->Enabled());
    EXPECT_TRUE(f.Btn_Paste->Enabled());

    // Undo follows the history of the page shown.
    PushCharHistory(CharUndo, project());
    f.RefreshAllViews();
    EXPECT_FALSE(f.Mnu_Undo->Enabled());
    // Changing the palette refreshes the views while the map page is shown. That must not bring in
    // the Undo state of the tile history, which has a step to undo at this point.
    f.Mnu_Pepto->Click();
    EXPECT_FALSE(f.Mnu_Undo->Enabled());
    EXPECT_FALSE(f.Btn_Undo->Enabled());
    ui::sim::ClickTab(f.PageControl1, f.TabSheet_Tiles);
    EXPECT_TRUE(f.Mnu_Undo->Enabled());
    EXPECT_TRUE(f.Btn_Undo->Enabled());
    EXPECT_TRUE(f.Mnu_ReflectTB->Enabled() && f.Mnu_Negative->Enabled() && f.Btn_ReflectLR->Enabled());

    // Tiles page: Paste by the tile clipboard's tile size, always with the cell selector.
    EXPECT_FALSE(f.Mnu_Paste->Enabled());
    TileClipboard.count = 1;
    // The project has tiles of size 4. A copied tile of size 5 doesn't fit, so Paste stays off
    // until the sizes agree.
    TileClipboard.tileSize = 5;
    f.UpdateTilesPage();
    EXPECT_FALSE(f.Mnu_Paste->Enabled());
    TileClipboard.tileSize = 4;
    f.UpdateTilesPage();
    EXPECT_TRUE(f.Mnu_Paste->Enabled());
    TileClipboard = TileClip{};
    f.Radio_CellSelector->SetChecked(true);
    f.UpdateTilesPage();
    EXPECT_TRUE(f.Mnu_Paste->Enabled());
}

TEST_F(WindowRefresh, PageShownFromCodeRunsNoPageChange)
{
    TForm1& f = form();
    // The refresh counter is how the test sees whether the page-change handler ran. Both ShowPage
    // calls must leave it alone and still set the commands to suit the page.
    const int before = f.TilesPageRefreshes;
    f.ShowPage(f.TabSheet_Map);
    EXPECT_TRUE(f.MapPageShown());
    EXPECT_EQ(f.TilesPageRefreshes, before);
    EXPECT_FALSE(f.Mnu_ReflectTB->Enabled() || f.Mnu_ReflectLR->Enabled() || f.Mnu_Negative->Enabled());
    EXPECT_FALSE(f.Btn_ReflectTB->Enabled() || f.Btn_ReflectLR->Enabled());
    f.ShowPage(f.TabSheet_Tiles);
    EXPECT_TRUE(f.TilesPageShown());
    EXPECT_EQ(f.TilesPageRefreshes, before);
    EXPECT_TRUE(f.Mnu_ReflectTB->Enabled() && f.Mnu_ReflectLR->Enabled() && f.Mnu_Negative->Enabled());
    EXPECT_TRUE(f.Btn_ReflectTB->Enabled() && f.Btn_ReflectLR->Enabled());
}

TEST_F(WindowRefresh, MultiColourPensFallBackToTheRamPen)
{
    TForm1& f = form();
    f.Mnu_PenMC1->Click();
    EXPECT_EQ(project().curPen, PenMultiColour1);
    EXPECT_TRUE(f.Radio_PenMC1->Checked());
    EXPECT_TRUE(f.Mnu_PenMC1->Checked());
    // In multi-colour mode bit 3 of the RAM colour selects the mode and the low three bits give
    // the colour, so 13 is shown as 5.
    EXPECT_EQ(f.Panel_PenRam->Colour(), 0x588D43u);  // colour 13 AND 7 in Pepto

    // 5 is below 8, so the multi-colour pens go away and the current pen falls back. The swatch
    // keeps its colour, because 13 AND 7 is also 5.
    project().ramColour = 5;
    f.UpdateTilesPage();
    EXPECT_EQ(project().curPen, PenRamColour);
    EXPECT_TRUE(f.Radio_PenRam->Checked());
    EXPECT_TRUE(f.Mnu_PenRam->Checked());
    EXPECT_FALSE(f.Radio_PenMC1->isEnabled());
    EXPECT_FALSE(f.Panel_PenMC2->isEnabled());
    EXPECT_EQ(f.Panel_PenMC1->Colour(), ui::ButtonFaceColour());
    EXPECT_EQ(f.Panel_PenRam->Colour(), 0x588D43u);
    // The menu item stays enabled although its radio button doesn't, so choosing it must be
    // handled when the pen is unavailable.
    EXPECT_TRUE(f.Mnu_PenMC1->Enabled());

    // F3 while unavailable: the pen in force is the RAM pen again.
    f.Mnu_PenMC1->Click();
    EXPECT_EQ(project().curPen, PenRamColour);
    EXPECT_TRUE(f.Mnu_PenRam->Checked());

    // Multi-colour mode off: unavailable whatever the RAM colour.
    project().ramColour = 13;
    // With the mode off all four bits count as the colour, so the swatch shows 13 itself. The
    // transparent pen can still be chosen.
    f.Chk_Multicolour->SetChecked(false);
    EXPECT_EQ(project().multicolour, 0);
    EXPECT_FALSE(f.Radio_PenMC2->isEnabled());
    EXPECT_EQ(f.Panel_PenRam->Colour(), 0x9AD284u);  // colour 13 itself
    f.Mnu_PenTransp->Click();
    EXPECT_EQ(project().curPen, PenTransparent);
    EXPECT_TRUE(f.Radio_PenTransp->Checked());
}

TEST_F(WindowRefresh, ProjectModesRunTheirHandlersOnceAndNestBounded)
{
    TForm1& f = form();
    PushCharHistory(CharUndo, project());
    // The fields are written behind the controls' backs. The refresh then has to set the check box
    // and radio button, whose handlers refresh again, and this is the nesting measured below.
    project().multicolour = 0;
    project().ramMode = RamPerTile;
    project().tileColours[0] = 0x36;
    f.TilesPageRefreshes = 0;
    f.TilesPageMaxDepth = 0;
    f.RefreshAllViews();
    EXPECT_FALSE(f.Chk_Multicolour->Checked());
    EXPECT_TRUE(f.Radio_RamPerTile->Checked());
    EXPECT_FALSE(f.Radio_RamGlobal->Checked());
    EXPECT_EQ(project().ramColour, 6);  // the current tile's colour, as a colour index
    EXPECT_EQ(CharUndo.position, 1);    // the mode change reset the histories
    // Upper bounds, not exact counts: they catch handlers that keep setting each other off and
    // leave room for the refreshes that are needed.
    EXPECT_LE(f.TilesPageMaxDepth, 4);
    EXPECT_LE(f.TilesPageRefreshes, 12);
    EXPECT_FALSE(f.Radio_CellColour->Enabled());
    EXPECT_FALSE(f.Chk_IncludeColours->Enabled());

    // Per Tile Cell enables the colour marker and the colour options.
    project().cellAttribs[0] = 0x4E;
    f.Radio_RamPerCell->SetChecked(true);
    EXPECT_EQ(project().ramMode, RamPerCell);
    EXPECT_EQ(project().ramColour, 14);
    EXPECT_TRUE(f.Radio_CellColour->Enabled());
    EXPECT_TRUE(f.Chk_IncludeColours->Enabled());
    EXPECT_TRUE(f.Chk_RemoveColours->Enabled());

    // Setting a mark that is already set runs nothing.
    const int before = f.TilesPageRefreshes;
    f.Radio_RamPerCell->SetChecked(true);
    EXPECT_EQ(f.TilesPageRefreshes, before);

    // Sorting by material depends on materials being included, so its box is disabled along with
    // that option.
    f.Chk_IncludeMaterials->SetChecked(false);
    f.UpdateTilesPage();
    EXPECT_FALSE(f.Chk_SortByMaterial->Enabled());
}

TEST_F(WindowRefresh, CurrentTilePastTheSetAndWideColours)
{
    TForm1& f = form();
    // The number lies far past the 8 tiles of the set. The caption still shows 200, while colour
    // and drawing fall back to tile 0.
    project().curTile = 200;
    // The low nibble alone is a colour index: 0xEB counts as 11. Used whole, it would index far
    // past a table of 16 colours.
    project().bgColour = 0xEB;
    project().mc1Colour = 0x40;
    project().ramMode = RamPerTile;
    f.RefreshAllViews();  // no read past a table or buffer
    EXPECT_EQ(f.Label3->Caption(), "Tile Editor (200)");
    EXPECT_EQ(f.Panel_PenTransp->Colour(), FromPlatformColour(ColourTables.PaletteColor[11]));
    // Tile 0 shows in the tile editor: the default tile is blank, background colour 11.
    EXPECT_EQ(f.PaintBox_TileEdit->ShownPixel(3, 3), ColourTables.PaletteRGB[11]);
}

TEST_F(WindowRefresh, LabelTurnsRedPast256Characters)
{
    // 257 is the first count over the limit. It also starts a 17th row of characters, one more
    // than is visible, hence the scroll maximum of 1.
    ResizeCharSet(*project().charSet, 257);
    form().UpdateTilesPage();
    EXPECT_EQ(form().Label6->Caption(), "Character Set (0/257)");
    EXPECT_EQ(form().Label6->FontColour(), 0xFF0000u);
    EXPECT_EQ(form().ScrollBar_CharSet->Max(), 1);
    // The label must also turn back, so the refresh has to set the normal colour and not just the
    // red one.
    ResizeCharSet(*project().charSet, 128);
    form().UpdateTilesPage();
    EXPECT_EQ(form().Label6->FontColour(), ui::WindowTextColour());
}

// Writes pictures of both pages and the About box beside the executable for a person to look at.
// The test checks that they were saved, not what they show.
TEST_F(WindowRefresh, ScreensForEyes)
{
    TForm1& f = form();
    f.show();
    const std::string dir = ui::ExecutableDir();
    EXPECT_TRUE(f.grab().save(QString::fromStdString(dir + "/window_tiles.png")));
    ui::sim::ClickTab(f.PageControl1, f.TabSheet_Map);
    EXPECT_TRUE(f.grab().save(QString::fromStdString(dir + "/window_map.png")));
    TFormAboutBox about(&f);
    about.show();
    EXPECT_TRUE(about.grab().save(QString::fromStdString(dir + "/window_about.png")));
}

TEST_F(WindowRefresh, PenPressesOnRadiosAndSwatches)
{
    TForm1& f = form();
    // The right button on a swatch chooses the pen just as a press on the radio button does, and
    // radio, menu mark and curPen must agree afterwards.
    ui::sim::Press(f.Panel_PenMC1, 5, 5, ui::MouseButton::Right);
    EXPECT_EQ(project().curPen, PenMultiColour1);
    EXPECT_TRUE(f.Radio_PenMC1->Checked());
    EXPECT_TRUE(f.Mnu_PenMC1->Checked());
    ui::sim::Press(f.Radio_PenTransp, 5, 5);
    EXPECT_EQ(project().curPen, PenTransparent);
    EXPECT_TRUE(f.Mnu_PenTransp->Checked());

    // A pen brings the colour picker back after the cell selector hid it.
    f.Radio_CellSelector->SetChecked(true);
    f.Img_Palette->SetVisible(false);
    ui::sim::Press(f.Panel_PenRam, 5, 5);
    EXPECT_EQ(project().curPen, PenRamColour);
    EXPECT_TRUE(f.Radio_PenRam->Checked());
    EXPECT_FALSE(f.Radio_CellSelector->Checked());
    EXPECT_TRUE(f.Img_Palette->Visible());

    // Unavailable multi-colour pens ignore presses.
    project().ramColour = 3;
    f.UpdateTilesPage();
    ui::sim::Press(f.Panel_PenMC2, 5, 5);
    ui::sim::Press(f.Radio_PenMC2, 5, 5);
    EXPECT_EQ(project().curPen, PenRamColour);
    EXPECT_TRUE(f.Radio_PenRam->Checked());
}

TEST_F(WindowRefresh, HintsOfTheControlsShowInTheStatusBar)
{
    TForm1& f = form();
    ui::App()->SetHintStatusBar(f.StatusBar1);
    ui::App()->TrackHintAt(f.Chk_Multicolour);
    EXPECT_EQ(f.StatusBar1->SimpleText(), "Toggle Multi-colour mode - This setting affects ALL tiles.");
    // A disabled control must still explain itself, so the hint can't depend on the control
    // accepting input.
    ui::App()->TrackHintAt(f.Radio_CellColour);  // disabled
    EXPECT_EQ(f.StatusBar1->SimpleText(),
              "Select 'Cell Colour' marker - Use this to set the RAM colours of the cells in the tile.");
    ui::App()->TrackHintAt(f.Btn_Undo);
    EXPECT_EQ(f.StatusBar1->SimpleText(), "Undo");
}

TEST_F(WindowRefresh, ScrollBarHandlersRunOnlyWhereTheyStayAttached)
{
    TForm1& f = form();
    MakeProject(project(), 5, 256, 8, 512);
    f.LayoutTileViews();
    f.RefreshAllViews();
    int mapChanges = 0, charChanges = 0, tileChanges = 0, paletteChanges = 0;
    // The counters take the place of the form's own handlers. From here on moving a bar refreshes
    // nothing, so every refresh in this test is an explicit call.
    f.ScrollBar_MapX->OnChange = f.ScrollBar_MapY->OnChange = [&] { ++mapChanges; };
    f.ScrollBar_CharSet->OnChange = [&] { ++charChanges; };
    f.ScrollBar_Tiles->OnChange = [&] { ++tileChanges; };
    f.ScrollBar_TilePalette->OnChange = [&] { ++paletteChanges; };

    // The map refresh pulls a position down with its handlers detached.
    f.ScrollBar_MapY->SetPosition(505);
    EXPECT_EQ(mapChanges, 1);
    f.Radio80x50->SetChecked(true);
    // Position 505 is past the new maximum of 502 and gets moved, yet the count stays at 1, the
    // one change made by SetPosition above.
    f.UpdateMapPage();
    EXPECT_EQ(f.ScrollBar_MapY->Position(), 502);
    EXPECT_EQ(mapChanges, 1);

    // The resets move every scroll bar but the character set's to 0, quietly.
    f.ScrollBar_Tiles->SetPosition(40);
    f.ScrollBar_TilePalette->SetPosition(200);
    f.ScrollBar_CharSet->SetPosition(300);
    // Taken after the three moves above, which run the handlers themselves, so that only calls
    // made by the resets would show as a difference.
    const int tilesBefore = tileChanges, paletteBefore = paletteChanges, charBefore = charChanges;
    f.ResetMapView();
    f.ResetTileViews();
    EXPECT_EQ(f.ScrollBar_MapY->Position(), 0);
    EXPECT_EQ(f.ScrollBar_Tiles->Position(), 0);
    EXPECT_EQ(f.ScrollBar_TilePalette->Position(), 0);
    EXPECT_EQ(f.ScrollBar_CharSet->Position(), 300);
    EXPECT_EQ(mapChanges, 1);
    EXPECT_EQ(tileChanges, tilesBefore);
    EXPECT_EQ(paletteChanges, paletteBefore);
    EXPECT_EQ(charChanges, charBefore);

    // The Tiles page refresh keeps its three handlers attached: a lowered
    // maximum that moves a position runs the handler.
    f.ScrollBar_Tiles->SetPosition(80);
    f.ScrollBar_TilePalette->SetPosition(250);
    MakeProject(project(), 5, 20, 8, 512);
    const int tilesNow = tileChanges, paletteNow = paletteChanges, charNow = charChanges;
    f.UpdateTilesPage();
    EXPECT_EQ(f.ScrollBar_CharSet->Max(), 16);  // 500 characters: 32 rows
    EXPECT_EQ(f.ScrollBar_CharSet->Position(), 16);
    EXPECT_EQ(f.ScrollBar_Tiles->Max(), 4);     // 20 tiles of 3 per row: 7 rows
    EXPECT_EQ(f.ScrollBar_Tiles->Position(), 4);
    // The palette shows 6 tiles, so 20 - 6 = 14 is its last position. Each of the three bars moves
    // once, and each handler must run exactly once.
    EXPECT_EQ(f.ScrollBar_TilePalette->Position(), 14);
    EXPECT_EQ(charChanges, charNow + 1);
    EXPECT_EQ(tileChanges, tilesNow + 1);
    EXPECT_EQ(paletteChanges, paletteNow + 1);
}

TEST_F(WindowRefresh, AMapWithoutCellsGivesEmptyRangesAndDrawsNoCell)
{
    TForm1& f = form();
    // Covers no cells in both directions and in each direction alone. A range worked out as size
    // minus visible tiles would be negative here, so it has to be held at 0.
    for (const auto& size : {std::pair{0, 0}, std::pair{0, 7}, std::pair{9, 0}}) {
        MakeProject(project(), 3, 8, size.first, size.second);
        f.LayoutTileViews();
        f.ScrollBar_MapX->SetPosition(0);
        f.RefreshAllViews();
        EXPECT_EQ(f.ScrollBar_MapX->Max(), 0);
        EXPECT_EQ(f.ScrollBar_MapY->Max(), 0);
        EXPECT_EQ(f.Label_MapSize->Caption(), "Size : 0 Bytes");
        EXPECT_EQ(f.PaintBox_Map->ShownPixel(5, 5), 0x333333u);  // grey: no cell
    }
}
