// The main window right after start-up, the close question and the About box.

#include "window_fixture.h"

#include <filesystem>

#include "editor/FormAbout.h"
#include "support/project_dump.h"

using WindowStartup = WindowTest;

// Pins what a user finds before touching anything: page, checked items, enabled commands,
// captions, sizes, history counters and file names. Many of these values are tied together, so a
// changed default project shows up here in several places at once.
TEST_F(WindowStartup, StateAfterConstruction)
{
    TForm1& f = form();
    EXPECT_EQ(f.Caption(), "Mozaro");
    EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet_Tiles);
    EXPECT_TRUE(f.Mnu_Pepto->Checked());
    EXPECT_TRUE(f.Mnu_PenRam->Checked());
    // Joined with or, so a single checked pen besides the RAM pen is enough to fail.
    EXPECT_FALSE(f.Mnu_PenTransp->Checked() || f.Mnu_PenMC1->Checked() || f.Mnu_PenMC2->Checked());
    EXPECT_TRUE(f.Radio_PenRam->Checked());

    // Nothing has been copied or edited yet, so there is nothing to paste, undo or redo.
    for (ui::MenuItem* item : {f.Mnu_Paste, f.Mnu_Undo, f.Mnu_Redo})
        EXPECT_FALSE(item->Enabled()) << item->Name();
    for (ui::ToolButton* button : {f.Btn_Paste, f.Btn_Undo, f.Btn_Redo})
        EXPECT_FALSE(button->Enabled()) << button->Name();
    for (ui::MenuItem* item : {f.Mnu_SelectAll, f.Mnu_Clear, f.Mnu_Cut, f.Mnu_Copy, f.Mnu_ReflectTB,
                               f.Mnu_ReflectLR, f.Mnu_Negative})
        EXPECT_TRUE(item->Enabled()) << item->Name();
    for (ui::ToolButton* button : {f.Btn_Cut, f.Btn_Copy, f.Btn_ReflectTB, f.Btn_ReflectLR})
        EXPECT_TRUE(button->Enabled()) << button->Name();

    EXPECT_EQ(f.Radio_PenTransp->Caption(), "Pen - Transparent (11)");
    EXPECT_EQ(f.Radio_PenRam->Caption(), "Pen - RAM Colour (13)");
    EXPECT_EQ(f.Radio_PenMC1->Caption(), "Pen - Multi-colour 1 (0)");
    EXPECT_EQ(f.Radio_PenMC2->Caption(), "Pen - Multi-colour 2 (1)");
    EXPECT_EQ(f.Label_MapSize->Caption(), "Size : 40 Bytes");
    EXPECT_EQ(f.Edit_TileQ->Text(), "8");
    EXPECT_EQ(f.UpDown_TileQ->Position(), 8);
    EXPECT_EQ(f.UpDown_TileSz->Position(), 4);
    EXPECT_EQ(f.Edit_TileSz->Text(), "4");
    EXPECT_EQ(f.UpDown_MapWidth->Position(), 8);
    EXPECT_EQ(f.UpDown_MapHeight->Position(), 5);
    EXPECT_EQ(f.Label3->Caption(), "Tile Editor (0)");
    EXPECT_EQ(f.Label4->Caption(), "Tile Set (0/8)");
    // Eight tiles of 4 x 4 characters make the 128 shown here.
    EXPECT_EQ(f.Label6->Caption(), "Character Set (0/128)");

    EXPECT_EQ(CharUndo.position, 1);
    EXPECT_EQ(CharUndo.top, 1);
    EXPECT_EQ(MapUndo.position, 1);
    EXPECT_EQ(MapUndo.top, 1);

    EXPECT_EQ(f.SaveDialog_Project.FileName(), "Untitled.zbk");
    EXPECT_EQ(f.SaveDialog_SEUCK.FileName(), "UNTITLED      .B");
    EXPECT_EQ(f.SaveDialog_Bitmap.FileName(), "Untitled.bmp");
    EXPECT_EQ(f.OpenDialog_Project.FileName(), "");

    EXPECT_EQ(project().curPen, PenRamColour);
    EXPECT_EQ(project().tileCount, 8);
    EXPECT_EQ(project().tileSize, 4);
    // Zoom 8 makes a tile of 4 characters fill the editor: 4 x 8 x 8 = 256 pixels, the buffer
    // width checked below. TileImage is the same tile unscaled, 4 x 8 = 32.
    EXPECT_EQ(TileEditZoom, 8);
    EXPECT_EQ(TilesPerRow, 4);
    EXPECT_EQ(TileEditBuffer.Width(), 256);
    EXPECT_EQ(TileSetBuffer.Width(), 256);
    EXPECT_EQ(TileImage.Width(), 32);
}

TEST_F(WindowStartup, ViewsAreDrawnOntoThePaintBoxes)
{
    TForm1& f = form();
    // The tile editor's cell grid in orange at 64, the map's grey outside the 8 x 5 map.
    EXPECT_EQ(f.PaintBox_TileEdit->ShownPixel(64, 10), 0xFF7F00u);
    // The map covers 8 x 64 = 512 by 5 x 64 = 320 pixels, so the bottom right corner of the box
    // lies outside it.
    EXPECT_EQ(f.PaintBox_Map->ShownPixel(639, 399), 0x333333u);
    EXPECT_EQ(f.PaintBox_CharSet->ShownPixel(15, 3), 0x333333u);  // the last-column grid line
    EXPECT_FALSE(f.Img_Palette->Picture().Empty());
}

TEST_F(WindowStartup, CloseQuestionNoKeepsTheWindowYesReleases)
{
    // The window is shown first; otherwise the visibility check after answering No could not pass.
    form().show();
    script().ExpectMessage("Really Quit?", "Mozaro", ui::Answer::No);
    form().Mnu_Exit->Click();
    EXPECT_TRUE(form().isVisible());
    // Answering No must also keep the project, not just the window, and the rest of the test
    // relies on that.
    ASSERT_NE(CurrentProject, nullptr);
    EXPECT_EQ(script().Last().buttons, ui::Buttons::YesNo);
    EXPECT_EQ(script().Last().defaultButton, ui::Answer::Yes);

    script().ExpectMessage("Really Quit?", "Mozaro", ui::Answer::Yes);
    form().Mnu_Exit->Click();
    EXPECT_FALSE(form().isVisible());
    EXPECT_EQ(CurrentProject, nullptr);
    EXPECT_TRUE(MapBuffer.Empty());
    // Nothing draws any more.
    form().RefreshAllViews();
}

TEST_F(WindowStartup, AboutBoxIsNewEachTime)
{
    // The second round shows that the box can be opened again after it was closed.
    for (int i = 0; i < 2; ++i) {
        script().ExpectModal("About...", [](ui::Form& box) {
            auto* ok = box.findChild<ui::Button*>("Button1");
            // A failed assertion returns from the callback alone, which still avoids the null
            // pointer on the next lines.
            ASSERT_NE(ok, nullptr);
            EXPECT_EQ(ok->Caption(), "OK");
            EXPECT_EQ(ok->Width(), 97);
            ok->Click();
        });
        form().Mnu_About->Click();
    }
}

TEST_F(WindowStartup, PaletteItemsFromTheFileBesideTheProgram)
{
    // Only this test writes a palette file, so the others never see one.
    std::remove("palettes.pal");
    {
        TForm1 without;
        // Without a palette file the menu holds the built-in item alone, with no separator.
        ASSERT_EQ(without.Mnu_ColourPalette->Count(), 1u);
        EXPECT_TRUE(without.Mnu_Pepto->Checked());
    }
    // A palette file of three palettes in the program's folder (the working directory now).
    {
        std::FILE* file = std::fopen("palettes.pal", "w");
        ASSERT_NE(file, nullptr);
        for (const char* name : {"One", "Two", "Three"}) {
            std::fprintf(file, "\"%s\"\n", name);
            // Entry i gets red 16i, green 8i and blue 255 - 16i, all within a byte up to i = 15.
            // Entry 1 becomes 10, 08, EF, the value checked further down.
            for (int i = 0; i < 16; ++i)
                std::fprintf(file, "#%02X%02X%02X\n", i * 16, i * 8, 255 - i * 16);
        }
        // The file must be closed before the window is built, or part of it could still sit in the
        // stream's buffer.
        std::fclose(file);
    }
    TForm1 second;
    // The items are created in the constructor, so the file can go at once, and the palette still
    // has to work when clicked.
    std::remove("palettes.pal");
    // One built-in item, one separator and three palettes make five, so palette i sits at item i +
    // 2.
    ASSERT_EQ(second.Mnu_ColourPalette->Count(), 5u);
    EXPECT_TRUE(second.Mnu_ColourPalette->Item(1)->IsSeparator());
    EXPECT_EQ(second.Mnu_ColourPalette->Item(1)->Name(), "Sep1");
    const char* names[] = {"One", "Two", "Three"};
    for (int i = 0; i < 3; ++i) {
        ui::MenuItem* item = second.Mnu_ColourPalette->Item(static_cast<std::size_t>(i) + 2);
        EXPECT_EQ(item->Name(), "Palette_" + std::to_string(i));
        EXPECT_EQ(item->Caption(), names[i]);
        EXPECT_EQ(item->Tag(), i);
    }
    // Item 3 is the second palette, "Two". All three share the same colours, so the check marks
    // show which item was taken.
    second.Mnu_ColourPalette->Item(3)->Click();
    EXPECT_TRUE(second.Mnu_ColourPalette->Item(3)->Checked());
    EXPECT_FALSE(second.Mnu_Pepto->Checked());
    EXPECT_EQ(ColourTables.PaletteRGB[1], 0x1008EFu);
    // The views are redrawn in the new colours; the project and the histories stay.
    EXPECT_EQ(second.PaintBox_TileEdit->ShownPixel(3, 3), 0xB0584Fu);  // background 11 of "Two"
    const std::vector<std::uint8_t> project = DumpProject(*CurrentProject);
    const int charPosition = CharUndo.position, mapPosition = MapUndo.position;
    // The handler has no item to read a palette from here, so the colours must stay as they were.
    second.Mnu_PaletteItemClick(nullptr);  // raised by anything but a menu item: nothing
    EXPECT_EQ(ColourTables.PaletteRGB[1], 0x1008EFu);
    second.Mnu_Pepto->Click();
    EXPECT_EQ(second.PaintBox_TileEdit->ShownPixel(3, 3), 0x444444u);
    EXPECT_EQ(DumpProject(*CurrentProject), project);
    EXPECT_EQ(CharUndo.position, charPosition);
    EXPECT_EQ(MapUndo.position, mapPosition);
    EXPECT_TRUE(second.Mnu_Pepto->Checked());
    EXPECT_FALSE(second.Mnu_ColourPalette->Item(3)->Checked());

    // Twenty-five palettes give items for the first twenty, also when the
    // program starts in another folder: the palette file is found beside the
    // program, which becomes the working directory.
    {
        std::FILE* file = std::fopen("palettes.pal", "w");
        ASSERT_NE(file, nullptr);
        for (int p = 0; p < 25; ++p) {
            std::fprintf(file, "\"P%d\"\n", p);
            for (int i = 0; i < 16; ++i)
                std::fprintf(file, "#%02X%02X%02X\n", i, p, i);
        }
        std::fclose(file);
    }
    const std::filesystem::path elsewhere = std::filesystem::temp_directory_path();
    // The working directory is moved away before the window is built, so a plain relative lookup
    // would miss the palette file.
    std::filesystem::current_path(elsewhere);
    TForm1 third;
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(ui::ExecutableDir()));
    // The relative name works again because the constructor has changed back to the program's
    // folder, as just checked.
    std::remove("palettes.pal");
    // The built-in item, the separator and twenty palettes; the last five in the file get no item.
    ASSERT_EQ(third.Mnu_ColourPalette->Count(), 22u);
    for (int i = 0; i < 20; ++i) {
        ui::MenuItem* item = third.Mnu_ColourPalette->Item(static_cast<std::size_t>(i) + 2);
        EXPECT_EQ(item->Name(), "Palette_" + std::to_string(i));
        EXPECT_EQ(item->Caption(), "P" + std::to_string(i));
        EXPECT_EQ(item->Tag(), i);
    }
    // The second window's state is the global one now; the fixture's window
    // is released after it.
}

TEST_F(WindowStartup, AnExceptionAtStartUpIsShownAndEndsWithFailure)
{
    script().ExpectMessage("no memory for the editor", "Mozaro", ui::Answer::Ok);
    // The return type is spelled out because a body that only throws would be deduced as void. The
    // guard must catch the exception, show its text and turn it into a nonzero result instead of
    // letting it escape.
    const int result = ui::RunGuarded([]() -> int { throw std::runtime_error("no memory for the editor"); });
    EXPECT_NE(result, 0);
}
