// The pens in force through the window: which tile's colour decides the
// multi-colour pens and the RAM colour in Per Tile mode, what F3 and a press
// in the tile editor then do, the steps that change the tile edited, and the
// pen controls after the steps that start the project's pens again.

#include <functional>

#include "menu_dialog.h"
#include "window_fixture.h"

#include "editor/tile_selection.h"
#include "exchange/FormImport.h"
#include "exchange/scratch_dir.h"
#include "model/chars.h"
#include "ripper/ripper_rules.h"

namespace {

namespace sim = ui::sim;

class WindowPens : public WindowTest {
protected:
    // A blank project of `tiles` tiles of size 4 on a map of 8 x 5, shown afresh.
    void Start(std::int32_t tiles)
    {
        AllocateProject(project(), 4, tiles, 8, 5, 0);
        ResetProject(project(), 1);
        ShowAfresh();
    }
    bool MultiColourPensEnabled()
    {
        TForm1& f = form();
        const bool on = f.Radio_PenMC1->isEnabled();
        EXPECT_EQ(f.Radio_PenMC2->isEnabled(), on);
        EXPECT_EQ(f.Panel_PenMC1->isEnabled(), on);
        EXPECT_EQ(f.Panel_PenMC2->isEnabled(), on);
        return on;
    }
    // Radio, menu mark and curPen all name `pen`.
    void ExpectPenShown(std::int32_t pen)
    {
        TForm1& f = form();
        EXPECT_EQ(project().curPen, pen);
        EXPECT_EQ(f.Radio_PenRam->Checked(), pen == PenRamColour);
        EXPECT_EQ(f.Mnu_PenRam->Checked(), pen == PenRamColour);
        EXPECT_EQ(f.Radio_PenMC1->Checked(), pen == PenMultiColour1);
        EXPECT_EQ(f.Mnu_PenMC1->Checked(), pen == PenMultiColour1);
    }
    // The row byte that holds tile pixel (12, 4): row 4 of cell (1, 0) of tile t.
    // A press at (100, 37) changes it at tile size 4.
    std::uint8_t PressedRow(std::int32_t t)
    {
        const Project& p = project();
        const std::size_t cell = static_cast<std::size_t>(t * p.tileSize * p.tileSize + 1);
        return p.charSet->data[p.cellChars[cell] * CharBytes + 4];
    }
    // Presses the tile editor at tile pixel (12, 4), whatever the tile size,
    // and answers its row byte in the tile edited.
    std::uint8_t PressPixel12x4()
    {
        sim::ClickAt(form().PaintBox_TileEdit, 12 * TileEditZoom + 1, 4 * TileEditZoom + 1);
        return PressedRow(EditedTile(project()));
    }
};

// What the press at (100, 37) writes into row 4 of its character.
constexpr std::uint8_t HiResPixel = 0x08;     // column 4 of the cell, bit 3
constexpr std::uint8_t MultiColourPair = 0x04;  // pixel pair 2 of the cell, bits 3-2 = 01 (pen 1)
constexpr std::uint8_t RamColourPair = 0x0C;    // the same pair, bits 3-2 = 11 (pen 3)

}  // namespace

TEST_F(WindowPens, APerTileColourCountsByItsLowNibbleForThePensAndThePress)
{
    const struct {
        std::uint8_t stored;
        bool multiColour;  // by the low nibble
    } cases[] = {{0x05, false}, {0x35, false}, {0xF7, false}, {0x10, false},
                 {0x0D, true},  {0x3D, true},  {0x88, true},  {0xF9, true}};
    TForm1& f = form();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.stored));
        Start(8);
        const std::int32_t colour = c.stored & 15;
        project().tileColours[2] = c.stored;
        f.Radio_RamPerTile->SetChecked(true);
        sim::ClickAt(f.PaintBox_TileSet, 2 * 64 + 10, 10);  // tile 2
        ASSERT_EQ(project().curTile, 2);
        EXPECT_EQ(project().ramColour, colour);
        EXPECT_EQ(f.Radio_PenRam->Caption(), "Pen - RAM Colour (" + std::to_string(colour) + ")");
        EXPECT_EQ(MultiColourPensEnabled(), c.multiColour);

        f.Mnu_PenMC1->Click();  // F3
        ExpectPenShown(c.multiColour ? PenMultiColour1 : PenRamColour);

        sim::ClickAt(f.PaintBox_TileEdit, 100, 37);
        EXPECT_EQ(PressedRow(2), c.multiColour ? MultiColourPair : HiResPixel);
        EXPECT_EQ(project().ramColour, colour);
        EXPECT_EQ(project().tileColours[2], c.stored) << "the stored byte stays whole";
    }
}

TEST_F(WindowPens, ACurrentTilePastTheSetTakesItsColourAndPensFromTileZero)
{
    const struct {
        std::uint8_t tile0, leftover;  // tile 0's colour; the colour entry left by tile 10
    } cases[] = {{0x01, 11}, {0x05, 13}, {0x35, 0x0D}, {0x0D, 5}};
    TForm1& f = form();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.tile0));
        Start(30);
        const std::int32_t colour = c.tile0 & 15;
        const bool multiColour = colour > 7;
        project().tileColours[0] = c.tile0;
        project().tileColours[10] = c.leftover;
        project().map->cells[0] = 10;
        f.Radio_RamPerTile->SetChecked(true);
        f.ChangeTileCount(10);  // the map still holds tile 10

        sim::ClickTab(f.PageControl1, f.TabSheet_Map);
        sim::Click(f.Btn_MapDrop);
        sim::ClickAt(f.PaintBox_Map, 10, 10);
        EXPECT_EQ(project().curTile, 10) << "the number stays as the dropper took it";
        sim::ClickTab(f.PageControl1, f.TabSheet_Tiles);

        EXPECT_EQ(project().ramColour, colour);
        EXPECT_EQ(f.Radio_PenRam->Caption(), "Pen - RAM Colour (" + std::to_string(colour) + ")");
        EXPECT_EQ(MultiColourPensEnabled(), multiColour);
        f.Mnu_PenMC1->Click();  // F3
        ExpectPenShown(multiColour ? PenMultiColour1 : PenRamColour);
        sim::ClickAt(f.PaintBox_TileEdit, 100, 37);
        EXPECT_EQ(PressedRow(0), multiColour ? MultiColourPair : HiResPixel);
        EXPECT_EQ(project().ramColour, colour);

        // The picker's RAM colour finds no selected tile to colour: tile 0 still decides.
        f.SelectPenRamColour();
        sim::ClickAt(f.Img_Palette, 24 + 3, 16 + 3);  // field 9
        EXPECT_EQ(project().ramColour, colour);
        EXPECT_EQ(project().tileColours[0], c.tile0);
        EXPECT_EQ(project().tileColours[10], c.leftover);

        // So does choosing Per Tile again.
        f.Radio_RamGlobal->SetChecked(true);
        project().ramColour = c.leftover;
        f.Radio_RamPerTile->SetChecked(true);
        EXPECT_EQ(project().ramColour, colour);
        EXPECT_EQ(project().curTile, 10);
    }
}

TEST_F(WindowPens, StepsThatStartThePensAgainShowTheRamColourPen)
{
    ScratchDir dir;
    const std::string chars = dir.Write("chars.bin", std::vector<std::uint8_t>(16, 0x5A));
    TForm1& f = form();
    const struct {
        const char* step;
        std::function<void()> run;  // checks the pen controls itself where a dialog is open
    } cases[] = {
        {"Change Size answered No",
         [&] {
             project().charSet->data[0] = 0x81;  // something drawn: the size question is asked
             f.UpDown_TileSz->DownArrow()->click();
             script().ExpectMessage("Tile size is about to change... \n\nPreserve existing data where possible?",
                                    ui::AppTitle(), ui::Answer::No);
             f.Btn_TileSzSet->Click();
             EXPECT_EQ(project().tileSize, 3);
         }},
        {"a character set import, while the dialog is open",
         [&] {
             ShowFromMenu<TFormImp>(script(), f.Mnu_Import, "Import Data", FormImp, [&](TFormImp& d) {
                 d.ComboBox1->SetItemIndex(0);
                 script().ExpectOpenDialog("Import Character Set...", chars);
                 d.Btn_LocateChars->Click();
                 EXPECT_EQ(project().tileCount, 2);
                 ExpectPenShown(PenRamColour);
                 d.Close();
             });
         }},
        {"the ripper's empty project, while the ripper is shown",
         [&] {
             script().ExpectModal("Snapshot Ripper", [&](ui::Form& ripper) {
                 ExpectPenShown(PenRamColour);
                 ripper.Close();
             });
             f.RipCharsFromVICESnapshot1->Click();
             SavedCharBank = -1;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Start(8);
        project().ramColour = 13;  // the multi-colour pens are offered
        f.RefreshAllViews();
        f.SelectPenMultiColour1();
        ExpectPenShown(PenMultiColour1);
        c.run();
        ExpectPenShown(PenRamColour);
    }
}

// A step that changes the tile edited, or its colour, without a new choice of
// tile by the user leaves the RAM colour shown, the pens offered and the pixel
// a press writes all to that one tile.
TEST_F(WindowPens, StepsThatChangeTheEditedTileLeaveTheColourPensAndPressToIt)
{
    TForm1& f = form();
    const auto chooseTile = [&](std::int32_t t, ui::MouseButton b = ui::MouseButton::Left) {
        sim::ClickAt(f.PaintBox_TileSet, (t % 4) * 64 + 10, (t / 4) * 64 + 10, b);
    };
    const auto dropTile = [&](std::uint8_t t) {
        project().map->cells[0] = t;
        sim::ClickTab(f.PageControl1, f.TabSheet_Map);
        sim::Click(f.Btn_MapDrop);
        sim::ClickAt(f.PaintBox_Map, 10, 10);
        sim::ClickTab(f.PageControl1, f.TabSheet_Tiles);
        ASSERT_EQ(project().curTile, t);
    };
    const auto strokeElsewhere = [&] { sim::ClickAt(f.PaintBox_TileEdit, 10, 200); };  // cell (0, 3)
    const auto pickRamColour13 = [&] { sim::ClickAt(f.Img_Palette, 5 * 24 + 3, 16 + 3); };
    const struct {
        const char* step;
        std::function<void()> run;
        std::int32_t edited, colour;
    } cases[] = {
        {"the tile count raised past a dropped tile",
         [&] {
             f.ChangeTileCount(10);
             dropTile(10);
             EXPECT_EQ(project().ramColour, 5) << "tile 0 is edited while tile 10 is missing";
             f.ChangeTileCount(30);
         },
         10, 13},
        {"the tile count lowered below the current tile",
         [&] {
             chooseTile(10);
             f.ChangeTileCount(10);
         },
         9, 5},
        {"the tile count lowered while the current tile is past the set",
         [&] {
             f.ChangeTileCount(10);
             dropTile(20);
             f.ChangeTileCount(5);
         },
         4, 13},
        {"Undo of a stroke after a new colour",
         [&] {
             chooseTile(2);
             strokeElsewhere();
             pickRamColour13();
             f.Mnu_Undo->Click();
         },
         2, 5},
        {"Redo of a stroke after a new colour",
         [&] {
             chooseTile(2);
             pickRamColour13();
             strokeElsewhere();
             f.Mnu_Undo->Click();
             sim::ClickAt(f.Img_Palette, 5 * 24 + 3, 3);  // colour 5, not recorded
             f.Mnu_Redo->Click();
         },
         2, 13},
        {"Clear of the current tile",
         [&] {
             chooseTile(2);
             f.Mnu_Clear->Click();
         },
         2, 13},
        {"Paste of a tile onto the current tile",
         [&] {
             chooseTile(3);
             f.Mnu_Copy->Click();
             chooseTile(2);
             f.Mnu_Paste->Click();
         },
         2, 13},
        {"a swap while the current tile is past the set",
         [&] {
             f.ChangeTileCount(10);
             dropTile(20);
             chooseTile(4, ui::MouseButton::Right);
         },
         4, 13},
        {"Remove Unused",
         [&] {
             chooseTile(2);
             std::fill(project().map->cells.begin(), project().map->cells.end(), 10);
             f.RemoveUnusedTiles1->Click();
         },
         0, 13},
        {"Change Size answered No",
         [&] {
             chooseTile(2);
             project().charSet->data[0] = 0x81;  // something drawn: the size question is asked
             f.UpDown_TileSz->DownArrow()->click();
             script().ExpectMessage("Tile size is about to change... \n\nPreserve existing data where possible?",
                                    ui::AppTitle(), ui::Answer::No);
             f.Btn_TileSzSet->Click();
         },
         0, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        project().ramMode = RamGlobal;  // so that Per Tile below is chosen anew
        Start(30);
        for (const auto& [tile, colour] : {std::pair{0, 0x05}, {2, 0x05}, {3, 0x0D}, {4, 0x0D}, {9, 0x05}, {10, 0x0D}})
            project().tileColours[static_cast<std::size_t>(tile)] = static_cast<std::uint8_t>(colour);
        f.Radio_RamPerTile->SetChecked(true);
        ASSERT_EQ(project().ramColour, 5);

        c.run();
        ASSERT_EQ(EditedTile(project()), c.edited);
        const bool multiColour = c.colour > 7;
        EXPECT_EQ(project().ramColour, c.colour);
        EXPECT_EQ(f.Radio_PenRam->Caption(), "Pen - RAM Colour (" + std::to_string(c.colour) + ")");
        EXPECT_EQ(MultiColourPensEnabled(), multiColour);
        ExpectPenShown(PenRamColour);
        EXPECT_EQ(PressPixel12x4(), multiColour ? RamColourPair : HiResPixel);
    }
}
