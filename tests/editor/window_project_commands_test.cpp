// The project commands through the window: the tile size question, the new
// presets, the tile count and map size boxes, unused tiles and materials.

#include "window_fixture.h"

#include "editor/project_commands.h"
#include "model/chars.h"
#include "model/compress.h"
#include "model/map.h"
#include "support/project_dump.h"

using WindowProject = WindowTest;

namespace {

// Gives a test recognisable content. The first byte is 3, so the set doesn't count as empty and
// commands that ask before destroying data will ask. The map repeats tiles 0 to 7, so the project
// needs at least 8 tiles.
void Draw(Project& p)
{
    // The cast wraps at 256: byte 0 holds 3, byte 36 holds 255 and byte 37 holds 6. Because 7 is
    // odd, no value repeats within 256 bytes in a row.
    for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
        p.charSet->data[i] = static_cast<std::uint8_t>(i * 7 + 3);
    for (std::size_t i = 0; i < p.map->cells.size(); ++i)
        p.map->cells[i] = static_cast<std::uint8_t>(i % 8);
}

// Just the sign of step counts. A positive step clicks the up arrow once, and zero or a negative
// step clicks the down arrow once.
void ClickArrow(ui::UpDown* upDown, int step)
{
    (step > 0 ? upDown->UpArrow() : upDown->DownArrow())->click();
}

// Replaces the box's text, then types the keys.
void TypeInto(ui::Edit* edit, const std::string& text, const std::string& keys)
{
    // Setting the text does not commit a value. The keys land after this text, so "1" followed by
    // "5" leaves "15", and a "\r" in the keys stands for Enter.
    edit->SetText(text);
    ui::sim::Type(edit, keys);
}

}  // namespace

// Runs Change Size from 4 to 3 once per answer. Cancel and None must leave the project as it was,
// while Yes and No both resize it and differ in whether the drawing and the map survive.
TEST_F(WindowProject, TileSizeByEachAnswer)
{
    const std::string question = "Tile size is about to change... \n\nPreserve existing data where possible?";
    const struct {
        ui::Answer answer;
        bool changes, keepsData;
    } cases[] = {{ui::Answer::Cancel, false, false},
                 {ui::Answer::None, false, false},
                 {ui::Answer::Yes, true, true},
                 {ui::Answer::No, true, false}};
    for (const auto& c : cases) {
        TForm1& f = form();
        AllocateProject(project(), 4, 8, 8, 5, 0);
        ResetProject(project(), 1);
        Draw(project());
        f.LayoutTileViews();
        f.ResetUndoHistories();
        f.RefreshAllViews();
        // The push moves the history to position 2 and the selection below is not zero, so a reset
        // to position 1 and a cleared selection can be told apart from nothing having happened.
        PushCharHistory(CharUndo, project());
        MapSelection = CornerPair{1, 1, 2, 2};
        const Project before = CopyProject(project());

        ClickArrow(f.UpDown_TileSz, -1);
        ASSERT_EQ(f.Edit_TileSz->Text(), "3");
        // The answer has to be queued before the click, because the message opens and is answered
        // inside the click handler.
        script().ExpectMessage(question, ui::AppTitle(), c.answer);
        f.Btn_TileSzSet->Click();
        EXPECT_EQ(script().Last().buttons, ui::Buttons::YesNoCancel);

        if (!c.changes) {
            EXPECT_EQ(ProjectDifference(project(), before), "");
            EXPECT_EQ(f.Edit_TileSz->Text(), "4") << "the up-down goes back";
            EXPECT_EQ(CharUndo.position, 2);
            EXPECT_EQ(MapSelection.x1, 1);
            continue;
        }
        EXPECT_EQ(project().tileSize, 3);
        // 8 tiles of 3 x 3 cells make 72 characters, where 4 x 4 cells made 128.
        EXPECT_EQ(project().charSet->count, 72);
        EXPECT_EQ(TilesPerRow, 5) << "the tile views are laid out again";
        EXPECT_EQ(CharUndo.position, 1);
        EXPECT_EQ(MapUndo.position, 1);
        EXPECT_EQ(MapSelection.x1 + MapSelection.x2, 0);
        // The comparison itself is compared with keepsData, so No must really change the map and
        // not merely be allowed to. The next check can use byte 0, as the first cell of tile 0 is
        // character 0 at either size.
        EXPECT_EQ(project().map->cells == before.map->cells, c.keepsData);
        EXPECT_EQ(project().charSet->data[0] == before.charSet->data[0], c.keepsData);
    }

    // The same size asks nothing; an empty set asks nothing and keeps the map.
    TForm1& f = form();
    // The last case answered No, so project and box both stand at 3 here. No message is queued for
    // either click that follows, since neither may ask.
    f.Btn_TileSzSet->Click();
    ResetProject(project(), 1);
    project().map->cells[3] = 5;
    ClickArrow(f.UpDown_TileSz, 1);
    f.Btn_TileSzSet->Click();
    EXPECT_EQ(project().tileSize, 4);
    EXPECT_EQ(project().map->cells[3], 5);
}

TEST_F(WindowProject, NewPresetsWithOkAndCancel)
{
    const std::string question = "This will destroy ALL existing data, Proceed?";
    const struct {
        // A pointer to member lets the table name a menu item without a form. It is bound to the
        // current form with f.*c.item.
        ui::MenuItem* TForm1::*item;
        std::int32_t size, tiles, width, height;
        std::uint8_t ramMode;
    } cases[] = {
        {&TForm1::Clearexistingproject1, 3, 20, 30, 9, RamPerCell},
        {&TForm1::SEUCKCompatible1, 5, 128, 8, 512, RamPerTile},
        {&TForm1::SidewaysSEUCKCompatible1, 5, 128, 819, 5, RamPerTile},
    };
    for (const auto& c : cases) {
        TForm1& f = form();
        // These are the sizes of the first preset, so for that case the change shows in the
        // emptied set, the colours, the histories and the caption. Background colour 4 is chosen
        // to differ from the 11 expected afterwards.
        AllocateProject(project(), 3, 20, 30, 9, 0);
        ResetProject(project(), 1);
        Draw(project());
        project().ramMode = RamPerCell;
        project().bgColour = 4;
        f.LayoutTileViews();
        f.ResetUndoHistories();
        f.RefreshAllViews();
        f.SetCaption("Mozaro - a.zbk");
        // Compressing before the copy is taken makes Cancel prove that even the compressed form is
        // left alone, and makes the later NeedsExpansion check mean something after Ok.
        CompressCharSet(project(), CompressOptions{});
        const Project before = CopyProject(project());
        ui::MenuItem* item = f.*c.item;

        script().ExpectMessage(question, ui::AppTitle(), ui::Answer::Cancel);
        item->Click();
        EXPECT_EQ(script().Last().buttons, ui::Buttons::OkCancel);
        EXPECT_EQ(ProjectDifference(project(), before), "") << item->Name();
        EXPECT_EQ(f.Caption(), "Mozaro - a.zbk");

        PushMapHistory(MapUndo, *project().map);
        script().ExpectMessage(question, ui::AppTitle(), ui::Answer::Ok);
        item->Click();
        SCOPED_TRACE(item->Name());
        EXPECT_EQ(project().tileSize, c.size);
        EXPECT_EQ(project().tileCount, c.tiles);
        EXPECT_EQ(project().map->width, c.width);
        EXPECT_EQ(project().map->height, c.height);
        EXPECT_EQ(project().ramMode, c.ramMode);
        EXPECT_FALSE(NeedsExpansion(project())) << "expanded and blank";
        EXPECT_TRUE(IsCharSetEmpty(*project().charSet));
        EXPECT_EQ(project().bgColour, 11);
        EXPECT_EQ(project().ramColour, 13);
        EXPECT_EQ(CharUndo.position, 1);
        EXPECT_EQ(MapUndo.position, 1);
        EXPECT_EQ(f.Caption(), ui::AppTitle());
        EXPECT_EQ(f.SaveDialog_Project.FileName(), "Untitled.zbk");
        // The view is 25 cells high, so it shows 25 / size whole tiles. The presets give 9 - 8 =
        // 1, 512 - 5 = 507 and 5 - 5 = 0.
        EXPECT_EQ(f.ScrollBar_MapY->Max(), std::max(0, c.height - 25 / c.size));
        EXPECT_EQ(f.Radio_RamPerTile->Checked(), c.ramMode == RamPerTile);
    }
}

TEST_F(WindowProject, TileCountByArrowsAndByEnter)
{
    TForm1& f = form();
    Draw(project());
    // Wipes the graphics that Draw made and keeps its map. Characters 0 and 1 then get the same
    // first byte, so the set is full of duplicates for the compressor to merge.
    project().charSet->data.assign(project().charSet->data.size(), 0);
    project().charSet->data[0] = project().charSet->data[9] = 0x42;
    CompressCharSet(project(), CompressOptions{});
    PushMapHistory(MapUndo, *project().map);

    // One arrow click applies at once, without Enter. Going from 8 to 9 tiles must expand the
    // compressed set first, so that the count comes out as 9 * 16 = 144 characters.
    ClickArrow(f.UpDown_TileQ, 1);
    EXPECT_EQ(project().tileCount, 9);
    EXPECT_FALSE(NeedsExpansion(project())) << "expanded first";
    EXPECT_EQ(project().charSet->count, 9 * 16);
    EXPECT_EQ(CharUndo.position, 1);
    EXPECT_EQ(MapUndo.position, 1);
    ClickArrow(f.UpDown_TileQ, -1);
    ClickArrow(f.UpDown_TileQ, -1);
    EXPECT_EQ(project().tileCount, 7);
    EXPECT_EQ(f.Label4->Caption(), "Tile Set (0/7)");

    // Enter keeps the number within 1 to 256 and writes the kept number back to the box: 0 becomes
    // 1 and 300 becomes 256.
    const struct {
        const char* text;
        std::int32_t count;
        const char* shown;
    } typed[] = {{"0", 1, "1"}, {"300", 256, "256"}, {"12", 12, "12"}};
    for (const auto& t : typed) {
        TypeInto(f.Edit_TileQ, t.text, "\r");
        EXPECT_EQ(project().tileCount, t.count) << t.text;
        EXPECT_EQ(f.Edit_TileQ->Text(), t.shown) << t.text;
    }

    // Letters never reach the box; digits do, and change nothing until Enter.
    TypeInto(f.Edit_TileQ, "1", "a-5");
    EXPECT_EQ(f.Edit_TileQ->Text(), "15");
    EXPECT_EQ(project().tileCount, 12);

    // Enter on an empty box reports the conversion error and leaves the 12 tiles. The map size
    // boxes differ here: they put the old size back without a message.
    script().ExpectMessage("'' is not a valid integer value", ui::AppTitle(), ui::Answer::Ok);
    TypeInto(f.Edit_TileQ, "", "\r");
    EXPECT_EQ(project().tileCount, 12);
    EXPECT_EQ(project().charSet->count, 12 * 16);
}

TEST_F(WindowProject, MapSizeByArrowsAndByEnter)
{
    TForm1& f = form();
    Draw(project());
    f.ResetUndoHistories();
    ui::sim::ClickTab(f.PageControl1, f.TabSheet_Map);
    // Both histories are moved to position 2, so the checks below can show that a map resize
    // resets the map's history and leaves the other one.
    PushCharHistory(CharUndo, project());
    PushMapHistory(MapUndo, *project().map);
    MapSelection = CornerPair{1, 2, 3, 4};

    ClickArrow(f.UpDown_MapWidth, 1);
    EXPECT_EQ(project().map->width, 9);
    EXPECT_EQ(project().map->height, 5);
    // The cell was at index 4 * 8 + 7 = 39 and held 7. With rows now 9 wide it lives at index 43,
    // so the resize must move cells by coordinate and not copy the array straight through.
    EXPECT_EQ(GetMapCell(project(), 7, 4), (4 * 8 + 7) % 8);
    EXPECT_EQ(GetMapCell(project(), 8, 0), 0);
    EXPECT_EQ(MapSelection.x1 + MapSelection.y1 + MapSelection.x2 + MapSelection.y2, 0);
    EXPECT_EQ(MapUndo.position, 1);
    EXPECT_EQ(CharUndo.position, 2) << "the tile graphics history is untouched";
    EXPECT_EQ(f.Label_MapSize->Caption(), "Size : 45 Bytes");

    ClickArrow(f.UpDown_MapHeight, -1);
    EXPECT_EQ(project().map->height, 4);
    EXPECT_EQ(project().map->width, 9) << "both sizes apply together";

    // Typing changes nothing until Enter; a number out of range is kept to it.
    TypeInto(f.Edit_MapWidth, "", "20");
    EXPECT_EQ(project().map->width, 9);
    ui::sim::Type(f.Edit_MapWidth, "\r");
    EXPECT_EQ(project().map->width, 20);
    TypeInto(f.Edit_MapHeight, "0", "\r");
    EXPECT_EQ(project().map->height, 1);
    EXPECT_EQ(f.Edit_MapHeight->Text(), "1");
    // The height is held within 1 to 4096, and the box shows the number that was applied.
    TypeInto(f.Edit_MapHeight, "5000", "\r");
    EXPECT_EQ(project().map->height, 4096);
    EXPECT_EQ(f.Edit_MapHeight->Text(), "4096");
    TypeInto(f.Edit_MapWidth, "", "\r");
    EXPECT_EQ(project().map->width, 20) << "an empty box keeps the size";
    EXPECT_EQ(f.Edit_MapWidth->Text(), "20");
}

TEST_F(WindowProject, UnusedTilesAndMaterialsFromTheMenu)
{
    TForm1& f = form();
    Draw(project());
    // Tile 0 fills all 40 cells except two, so tiles 0, 3 and 6 are in use and the other five are
    // not.
    project().map->cells.assign(40, 0);
    project().map->cells[5] = 6;
    project().map->cells[6] = 3;
    for (auto& a : project().cellAttribs)
        a = 0x5D;
    f.ResetUndoHistories();
    PushCharHistory(CharUndo, project());
    project().curTile = project().selFirst = 2;
    project().selLast = 3;
    CellSelection = CornerPair{1, 1, 2, 2};

    f.ClearMaterialAttributes1->Click();
    // The selection is tiles 2 to 3, which own attributes 2 * 16 = 32 up to 63. Clearing drops the
    // high nibble, the material, and keeps the low one: 0x5D becomes 0x0D.
    for (std::size_t k = 0; k < project().cellAttribs.size(); ++k)
        ASSERT_EQ(project().cellAttribs[k], k >= 32 && k < 64 ? 0x0D : 0x5D) << k;
    EXPECT_EQ(CharUndo.position, 2) << "no snapshot";

    f.ClearUnusedTiles1->Click();
    EXPECT_EQ(project().tileCount, 8);
    // A character takes 9 bytes, so tile 1 starts at byte 144, where Draw had put 243. A zero
    // there can come only from the clearing.
    EXPECT_EQ(project().charSet->data[16 * 9], 0) << "tile 1 is unused";
    EXPECT_NE(project().charSet->data[48 * 9], 0) << "tile 3 is used";
    EXPECT_EQ(project().curTile + project().selFirst + project().selLast + CellSelection.x2, 0);
    EXPECT_EQ(CharUndo.position, 2) << "no snapshot, no reset";

    f.RemoveUnusedTiles1->Click();
    // Tiles 0, 3 and 6 close up to 0, 1 and 2, and the map is renumbered to match: cell 5 goes
    // from 6 to 2 and cell 6 from 3 to 1. Unlike clearing, this resets both histories.
    EXPECT_EQ(project().tileCount, 3);
    EXPECT_EQ(project().charSet->count, 48);
    EXPECT_EQ(project().map->cells[5], 2);
    EXPECT_EQ(project().map->cells[6], 1);
    EXPECT_EQ(CharUndo.position, 1);
    EXPECT_EQ(MapUndo.position, 1);
    EXPECT_EQ(f.Label4->Caption(), "Tile Set (0/3)");
}
