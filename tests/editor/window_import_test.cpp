// The import dialog in the main window, with scripted open dialogs and messages.

#include "menu_dialog.h"
#include "window_fixture.h"

#include "exchange/FormImport.h"
#include "exchange/scratch_dir.h"
#include "support/project_dump.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using ui::sim::Key;

// Runs the import dialog against small files written into a scratch folder and checks the project
// and the main window afterwards. Some tests open it through the menu with RunImportDialog, which
// also covers what the window does before and after the dialog; others build a TFormImp directly
// and click its button. StirWindow comes before an import, so that ExpectRebuiltOnTheTilesPage can
// tell a rebuilt window from one left alone. Locate scripts the open dialog before it clicks.
class ImportDialog : public WindowTest {
protected:
    // Shows File > Import Data; act runs on the dialog while it is open.
    void RunImportDialog(const std::function<void(TFormImp&)>& act)
    {
        ShowFromMenu<TFormImp>(script(), form().Mnu_Import, "Import Data", FormImp, act);
    }

    // Chooses the kind, locates the file and answers the dialog with it.
    void Locate(TFormImp& d, int kind, const std::string& path)
    {
        d.ComboBox1->SetItemIndex(kind);
        // The title is looked up by kind, so this checks that the right kind was used, not how its
        // title is worded.
        script().ExpectOpenDialog(ImportKindAt(kind)->title, path);
        d.Btn_LocateChars->Click();
        EXPECT_EQ(d.EditBox1->Text(), path);
    }

    // Makes the window differ from what an import leaves: Map page, a tile
    // chosen, scrolled views, undo steps.
    void StirWindow()
    {
        form().ShowPage(form().TabSheet_Map);
        // The selection is moved along with the current tile, so it stays a single tile, but not
        // tile 0, which a rebuild selects.
        project().curTile = project().selFirst = project().selLast = 1;
        PushCharHistory(CharUndo, project());
        PushMapHistory(MapUndo, *project().map);
    }

    void ExpectRebuiltOnTheTilesPage()
    {
        EXPECT_TRUE(form().TilesPageShown());
        EXPECT_TRUE(form().Mnu_ReflectTB->Enabled());
        EXPECT_TRUE(form().Mnu_Negative->Enabled());
        EXPECT_EQ(project().curTile, 0);
        EXPECT_EQ(project().selLast, 0);
        EXPECT_EQ(CharUndo.position, 1);
        // Position and top both at 1 leave a single entry, with no step to undo or redo.
        EXPECT_EQ(CharUndo.top, 1);
        EXPECT_EQ(MapUndo.position, 1);
        EXPECT_EQ(MapUndo.top, 1);
        // The controls are compared with the project and not with fixed numbers, so the check fits
        // after each kind of import.
        EXPECT_EQ(form().UpDown_TileSz->Position(), project().tileSize);
        EXPECT_EQ(form().Edit_TileQ->Text(), std::to_string(project().tileCount));
        EXPECT_EQ(form().UpDown_MapWidth->Position(), project().map->width);
    }

    ScratchDir dir;
};

TEST_F(ImportDialog, LeavingWithoutAnImportStillMakesTheProjectUntitledWithFreshHistories)
{
    // Gives the window names and a pen to lose, so that the return to untitled and to the RAM pen
    // can be seen afterwards.
    form().SetCaption("Mozaro - a.zbk");
    form().SaveDialog_Project.SetFileName("/somewhere/a.zbk");
    form().SelectPenMultiColour1();
    StirWindow();
    RunImportDialog([&](TFormImp& d) {
        EXPECT_EQ(d.Caption(), "Import Data");
        EXPECT_EQ(d.Left(), 329);
        EXPECT_EQ(d.Top(), 198);
        EXPECT_EQ(d.ComboBox1->ItemIndex(), 0);
        EXPECT_EQ(d.ComboBox1->count(), 4);
        EXPECT_EQ(d.EditBox1->Text(), "C:\\Untitled.bin");
        EXPECT_TRUE(d.EditBox1->ReadOnly());
        EXPECT_EQ(d.Memo1->Lines(), ImportTips());
        EXPECT_EQ(d.Btn_Cancel->Caption(), "Exit");
        EXPECT_EQ(d.Btn_LocateChars->Caption(), "Locate...");
        // With neither default nor auto-default set, Qt lets Enter in the dialog press neither
        // button.
        EXPECT_FALSE(d.Btn_Cancel->isDefault() || d.Btn_Cancel->autoDefault());
        EXPECT_FALSE(d.Btn_LocateChars->isDefault() || d.Btn_LocateChars->autoDefault());
        // Before the dialog opened the window reset its views.
        EXPECT_EQ(project().curTile, 0);
        d.Btn_Cancel->Click();
    });
    EXPECT_EQ(form().Caption(), "Mozaro");
    EXPECT_EQ(form().SaveDialog_Project.FileName(), "Untitled.zbk");
    EXPECT_EQ(CharUndo.position, 1);
    EXPECT_EQ(MapUndo.top, 1);
    EXPECT_TRUE(form().Radio_PenRam->Checked());
}

TEST_F(ImportDialog, LocateAtOnceAsksForACharacterSetAndACancelChangesNothing)
{
    // Built directly and not shown; Click runs the button's handler all the same.
    TFormImp d(&form());
    // The dump allows the project to be compared in one step instead of field by field.
    const Bytes before = DumpProject(project());
    script().ExpectOpenDialog("Import Character Set...");
    d.Btn_LocateChars->Click();
    EXPECT_EQ(script().Last().filter, "Any File (*.*)|*.*");
    EXPECT_EQ(script().Last().offeredName, "Untitled.bin");
    EXPECT_EQ(d.EditBox1->Text(), "C:\\Untitled.bin");
    EXPECT_EQ(DumpProject(project()), before);
}

TEST_F(ImportDialog, EachKindImportsAndTheWindowIsRebuiltOnTheTilesPage)
{
    // Three characters of 8 bytes each, which arrive as three tiles of size 1.
    Bytes chars(3 * 8);
    chars[0] = 0xAA;
    const std::string charFile = dir.Write("chars.bin", chars);
    // Two leading bytes and 8 cells, which make two tiles of 2 x 2. The cells name characters 0 to
    // 2, the three from the file before, so the imports have to run in this order.
    const std::string tileFile = dir.Write("tiles.bin", {2, 2, 0, 1, 2, 1, 2, 0, 1, 1});
    // Width 3 and height 2, each low byte first, then the 6 cells of tiles 0 and 1.
    const std::string mapFile = dir.Write("map.bin", {3, 0, 2, 0, 1, 0, 1, 0, 1, 0});
    const std::string attribFile = dir.Write("attribs.bin", {0x1D, 0x02});
    TFormImp d(&form());

    StirWindow();
    Locate(d, 0, charFile);
    ExpectRebuiltOnTheTilesPage();
    EXPECT_EQ(project().tileSize, 1);
    EXPECT_EQ(project().tileCount, 3);
    EXPECT_EQ(project().charSet->data[0], 0xAA);

    // Stirred again before each import, because the last one has already rebuilt the window.
    StirWindow();
    Locate(d, 1, tileFile);
    ExpectRebuiltOnTheTilesPage();
    EXPECT_EQ(project().tileSize, 2);
    EXPECT_EQ(project().tileCount, 2);
    EXPECT_EQ(project().charSet->count, 3);  // the imported characters stay
    EXPECT_EQ(TileEditZoom, 16);

    StirWindow();
    Locate(d, 2, mapFile);
    ExpectRebuiltOnTheTilesPage();
    EXPECT_EQ(project().map->width, 3);
    EXPECT_EQ(project().map->cells, (Bytes{1, 0, 1, 0, 1, 0}));

    StirWindow();
    Locate(d, 3, attribFile);
    ExpectRebuiltOnTheTilesPage();
    EXPECT_EQ(project().tileColours[0], 0x1D);
    EXPECT_EQ(project().tileColours[1], 0x02);

    // The chosen file is offered again; the choice of kind stays.
    script().ExpectOpenDialog("Import Tile Attributes...");
    d.Btn_LocateChars->Click();
    EXPECT_EQ(script().Last().offeredName, attribFile);
}

TEST_F(ImportDialog, ARefusedFileShowsItsKindsMessageAndLeavesTheEarlierImportAndTheWindow)
{
    const std::string charFile = dir.Write("chars.bin", Bytes(16, 0x11));
    TFormImp d(&form());
    Locate(d, 0, charFile);
    StirWindow();
    // Dumped after StirWindow, which changes the current tile itself.
    const Bytes imported = DumpProject(project());
    const char* const messages[] = {"Importing character set failed.", "Importing tile set failed.",
                                    "Importing map failed.", "Importing attributes failed."};
    // Each file breaks its kind's size: 7 bytes are no whole character, 6 cells are too few for
    // the tile header before them, a 1 x 1 map lacks its cell, and 257 attributes are one more
    // than the 256 tiles a project can have.
    const Bytes badFiles[] = {Bytes(7, 0), Bytes{2, 3, 0, 0, 0, 0, 0, 0}, Bytes{1, 0, 1, 0}, Bytes(257, 0)};
    for (int kind = 0; kind < 4; ++kind) {
        SCOPED_TRACE(messages[kind]);
        const std::string bad = dir.Write("bad" + std::to_string(kind), badFiles[kind]);
        d.ComboBox1->SetItemIndex(kind);
        script().ExpectOpenDialog(ImportKindAt(kind)->title, bad);
        script().ExpectMessage(messages[kind], "Mozaro");
        d.Btn_LocateChars->Click();
        // The box shows the chosen path even though the import failed.
        EXPECT_EQ(d.EditBox1->Text(), bad);
        EXPECT_EQ(DumpProject(project()), imported);
        EXPECT_TRUE(form().MapPageShown());
        // One push by StirWindow brought it to 2; a restarted history would be back at 1.
        EXPECT_EQ(CharUndo.position, 2);
    }
}

TEST_F(ImportDialog, ATypedTextThatNamesNoKindDoesNothing)
{
    TFormImp d(&form());
    // Changes only the text of the combo box, not its chosen entry, so the click must go by the
    // text. "Map" below is found in the same way.
    d.ComboBox1->setEditText("Palette");
    d.Btn_LocateChars->Click();  // no dialog expected
    EXPECT_EQ(d.EditBox1->Text(), "C:\\Untitled.bin");
    d.ComboBox1->setEditText("Map");
    script().ExpectOpenDialog("Import Map...");
    d.Btn_LocateChars->Click();
}

TEST_F(ImportDialog, EnterNeitherImportsNorClosesAndEscapeActsAsTheCloseBox)
{
    form().SetCaption("Mozaro - a.zbk");
    RunImportDialog([&](TFormImp& d) {
        // A widget takes the focus, and isVisible can be true, only in a dialog that is shown.
        d.show();
        QWidget* const targets[] = {d.ComboBox1->lineEdit(), d.ComboBox1, d.Btn_LocateChars, d.Btn_Cancel,
                                    d.EditBox1, d.Memo1};
        for (QWidget* w : targets) {
            w->setFocus();
            // Qt has separate codes for the main Return key and the Enter key of the number pad.
            Key(w, Qt::Key_Return, "\r");
            Key(w, Qt::Key_Enter, "\r");
            EXPECT_TRUE(d.isVisible()) << w->objectName().toStdString();
            EXPECT_EQ(d.ModalResult(), ui::mrNone);
        }
        // Enter in an editable Qt combo box can add the text as a new entry; the count shows that
        // none was added.
        EXPECT_EQ(d.ComboBox1->count(), 4);
        Key(d.ComboBox1->lineEdit(), Qt::Key_Escape);
        QApplication::processEvents();  // a close that waits for the handler has happened now
        EXPECT_FALSE(d.isVisible());
    });
    // Leaving by Escape makes the project untitled just as the Exit button does.
    EXPECT_EQ(form().Caption(), "Mozaro");
}

TEST_F(ImportDialog, AnImportedTileColourReachesTheRamColourByItsLowNibbleOnly)
{
    form().Radio_RamPerTile->SetChecked(true);
    // 0xFD has the low nibble 0xD, so the RAM colour should become 13, although the tile keeps the
    // whole byte.
    const std::string attribFile = dir.Write("attribs.bin", {0xFD, 0x1A});
    RunImportDialog([&](TFormImp& d) {
        Locate(d, 3, attribFile);
        d.Close();
    });
    EXPECT_EQ(project().tileColours[0], 0xFD);  // stored whole
    EXPECT_LE(project().ramColour, 15);
    // The Per Tile handler runs only when the mode changes, so the radio goes to Global and back
    // to fetch tile 0's colour again.
    form().Radio_RamGlobal->SetChecked(true);
    form().Radio_RamPerTile->SetChecked(true);
    EXPECT_EQ(project().ramColour, 13);
    EXPECT_EQ(form().Radio_PenRam->Caption(), "Pen - RAM Colour (13)");
}

}  // namespace
