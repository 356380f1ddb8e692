// The export dialog in the main window, with scripted save dialogs and messages.

#include "menu_dialog.h"
#include "window_fixture.h"

#include <QClipboard>
#include <QGuiApplication>

#include "exchange/FormExport.h"
#include "exchange/scratch_dir.h"
#include "exchange/write_report.h"
#include "support/project_dump.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using ui::sim::Key;
using ui::sim::Type;

// Colours are 0xRRGGBB with no alpha, the form that EditColour returns. An open address edit is
// white when its text is valid and red when it is not.
constexpr Rgb White = 0xFFFFFF;
constexpr Rgb Red = 0xFF0000;

Rgb EditColour(const ui::Edit* edit)
{
    // QColor::rgb() sets the top byte to the alpha value, so opaque red arrives as 0xFFFF0000. The
    // mask reduces it to 0xFF0000, which can be compared with Red.
    return edit->palette().color(QPalette::Base).rgb() & 0xFFFFFFu;
}

// Tests that need the modal run and its result go through RunExport; the others build a TFormExp
// on the main window and work its controls directly.
class ExportDialog : public WindowTest {
protected:
    // Shows File > Export Data; act runs on the dialog while it is open.
    void RunExport(const std::function<void(TFormExp&)>& act)
    {
        ShowFromMenu<TFormExp>(script(), form().Mnu_Export, "Export Data", FormExp, act);
    }
    // The order is characters, tiles, map, attributes, the same as that of the tick boxes, so an
    // index means the same item in both.
    std::array<ui::Edit*, 4> Edits(TFormExp& d) { return {d.Edit1, d.Edit2, d.Edit3, d.Edit4}; }

    ScratchDir dir;
};

TEST_F(ExportDialog, OpensBesideTheMainWindowWithRawDataAndDisabledAddresses)
{
    // Puts the main window at a known place away from the corner, so that the offset of 50 is
    // measured from the window and not from the screen.
    form().move(120, 90);
    const Bytes before = DumpProject(project());
    RunExport([&](TFormExp& d) {
        EXPECT_EQ(d.Caption(), "Export Data");
        EXPECT_EQ(d.Left(), form().Left() + 50);
        EXPECT_EQ(d.Top(), form().Top() + 50);
        EXPECT_TRUE(d.RadioRaw->Checked());
        for (ui::CheckBox* box : {d.ChkBox_Chars, d.ChkBox_Tiles, d.ChkBox_Map, d.ChkBox_Attribs})
            EXPECT_TRUE(box->Checked());
        for (ui::Edit* edit : Edits(d)) {
            EXPECT_EQ(edit->Text(), "0");
            EXPECT_FALSE(edit->Enabled());
            EXPECT_EQ(EditColour(edit), ui::ButtonFaceColour());
        }
        // Global RAM colouring preselects the per-character table.
        EXPECT_TRUE(d.Radio_Attrib_PerChar->Checked());
        // The sizes follow from the default project: 128 characters of 8 pixel rows give 1024
        // bytes, 8 tiles of 16 cells give 128, and a map of 8 by 5 gives 40. The per-character
        // table has one byte for each of the 128 characters.
        EXPECT_EQ(d.Label4->Caption(), "1024 bytes");
        EXPECT_EQ(d.Label5->Caption(), "128 bytes");
        EXPECT_EQ(d.Label6->Caption(), "40 bytes");
        EXPECT_EQ(d.Label7->Caption(), "128 bytes");
        // Qt makes push buttons in a dialog auto-default unless told otherwise, and Enter would
        // then press one of them.
        EXPECT_FALSE(d.BtnOk->isDefault() || d.BtnOk->autoDefault());
        EXPECT_FALSE(d.BtnCancel->isDefault() || d.BtnCancel->autoDefault());
        d.BtnCancel->Click();
        EXPECT_EQ(d.ModalResult(), ui::mrCancel);
    });
    EXPECT_EQ(DumpProject(project()), before);
}

TEST_F(ExportDialog, TheRamColouringPreselectsTheTableAndItsRadiosSetTheSize)
{
    struct Case {
        RamMode mode;
        const char* checked;
        const char* size;
    };
    const Case cases[] = {{RamPerTile, "Radio_Attrib_PerTile", "8 bytes"},
                          {RamPerCell, "Radio_Attrib_PerCell", "128 bytes"},
                          {RamGlobal, "Radio_Attrib_PerChar", "128 bytes"}};
    for (const auto& c : cases) {
        // The mode has to be set before the dialog is built, since the dialog picks its radio
        // button from the project as it opens.
        project().ramMode = c.mode;
        TFormExp d(&form());
        // Per cell and per character both come to 128 bytes here, so the size alone can't tell
        // them apart. The name of the checked button does.
        for (ui::RadioButton* radio : {d.Radio_Attrib_PerTile, d.Radio_Attrib_PerCell, d.Radio_Attrib_PerChar})
            EXPECT_EQ(radio->Checked(), radio->Name() == c.checked) << radio->Name();
        EXPECT_EQ(d.Label7->Caption(), c.size) << c.checked;
    }
    project().ramMode = RamPerTile;
    TFormExp d(&form());
    ui::sim::Click(d.Radio_Attrib_PerCell);
    EXPECT_EQ(d.Label7->Caption(), "128 bytes");
    ui::sim::Click(d.Radio_Attrib_PerTile);
    EXPECT_EQ(d.Label7->Caption(), "8 bytes");
}

TEST_F(ExportDialog, PrgOpensTheAddressesOfTheTickedItemsOnly)
{
    TFormExp d(&form());
    // Unticked while raw data is still chosen, so the switch to PRG has to take the existing ticks
    // into account. The clicks further down test the other order, ticking while PRG is already on.
    ui::sim::Click(d.ChkBox_Tiles);
    ui::sim::Click(d.RadioPRG);
    const bool open[] = {true, false, true, true};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(Edits(d)[i]->Enabled(), open[i]) << i;
        EXPECT_EQ(EditColour(Edits(d)[i]), open[i] ? White : ui::ButtonFaceColour()) << i;
    }
    ui::sim::Click(d.ChkBox_Map);
    EXPECT_FALSE(d.Edit3->Enabled());
    ui::sim::Click(d.ChkBox_Tiles);
    EXPECT_TRUE(d.Edit2->Enabled());
    ui::sim::Click(d.RadioRaw);
    for (ui::Edit* edit : Edits(d))
        EXPECT_FALSE(edit->Enabled());
    EXPECT_EQ(d.Label5->Caption(), "128 bytes");  // ticking changes no size
}

TEST_F(ExportDialog, TypedAddressesBecomeCapitalsOfAtMostFourDigitsAndShowTheirValidity)
{
    TFormExp d(&form());
    ui::sim::Click(d.RadioPRG);
    d.Edit1->SetText("");
    EXPECT_EQ(EditColour(d.Edit1), Red);
    Type(d.Edit1, "c000");
    EXPECT_EQ(d.Edit1->Text(), "C000");
    EXPECT_EQ(EditColour(d.Edit1), White);
    // The edit already holds four characters, so further typing is refused and the address stays
    // C000.
    Type(d.Edit1, "1a");
    EXPECT_EQ(d.Edit1->Text(), "C000");
    // Emptied first because the starting "0" would take one of the four places. The "$" is let in
    // and counts as a character, but it is no hex digit, so the text shows red.
    d.Edit2->SetText("");
    Type(d.Edit2, "$C00");
    EXPECT_EQ(d.Edit2->Text(), "$C00");
    EXPECT_EQ(EditColour(d.Edit2), Red);
    // Leaving PRG greys a red edit; coming back colours it by its text again.
    ui::sim::Click(d.RadioRaw);
    EXPECT_EQ(EditColour(d.Edit2), ui::ButtonFaceColour());
    ui::sim::Click(d.RadioPRG);
    EXPECT_EQ(EditColour(d.Edit2), Red);
    // Pasted text follows the same rule as typed text.
    QGuiApplication::clipboard()->setText("c0ffee");
    // Emptied so that the pasted text has room: of "c0ffee" the first four characters stay, as
    // capitals.
    d.Edit3->SetText("");
    d.Edit3->setFocus();
    Key(d.Edit3, Qt::Key_V, {}, Qt::ControlModifier);
    EXPECT_EQ(d.Edit3->Text(), "C0FF");
    EXPECT_EQ(EditColour(d.Edit3), White);
}

TEST_F(ExportDialog, AnInvalidAddressOfAnUntickedItemStopsOkAndTheDialogStaysAsItWas)
{
    RunExport([&](TFormExp& d) {
        ui::sim::Click(d.RadioPRG);
        // The address is spoilt before its item is unticked. OK checks all four addresses in PRG
        // mode, ticked or not, so this one still stops it.
        d.Edit2->SetText("$C00");
        ui::sim::Click(d.ChkBox_Tiles);
        script().ExpectMessage("Not all PRG addresses are valid", "Mozaro");
        d.BtnOk->Click();
        EXPECT_EQ(d.ModalResult(), ui::mrNone);
        EXPECT_TRUE(d.RadioPRG->Checked());
        EXPECT_EQ(d.Edit2->Text(), "$C00");
        EXPECT_FALSE(d.ChkBox_Tiles->Checked());
        // The refused OK left the dialog open, so it has to be closed here for the modal run to
        // end.
        d.Close();
    });
    EXPECT_EQ(dir.EntryCount(), 0u);
}

TEST_F(ExportDialog, OkWritesEachTickedItemAsPrgSkipsACancelAndReportsAFileThatCannotBeWritten)
{
    // Byte 0 is the top pixel row of character 0 and byte 8 its material. The first should turn up
    // in the character file and the second in the attribute file.
    project().charSet->data[0] = 0x3C;
    project().charSet->data[8] = 0x5D;
    const std::string chars = dir.File("chars.prg");
    // The folder "no" does not exist, so the file can't be created. The export has to report this
    // and go on to the attributes.
    const std::string missing = dir.File("no/map.prg");
    const std::string attribs = dir.File("attribs.prg");
    RunExport([&](TFormExp& d) {
        ui::sim::Click(d.RadioPRG);
        d.Edit1->SetText("0801");
        d.Edit3->SetText("C000");
        d.Edit4->SetText("FFFF");
        // The answers are queued before the click because the dialogs open while it runs. They are
        // used up in the order of the items: characters, tiles, map, attributes.
        script().ExpectSaveDialog("", chars);
        script().ExpectSaveDialog("");  // the tile set: cancelled
        script().ExpectSaveDialog("", missing);
        script().ExpectMessage(WriteFailedText(missing), "Mozaro");
        script().ExpectSaveDialog("", attribs);
        d.BtnOk->Click();
        EXPECT_EQ(script().Last().offeredName, "attribs.prg");
        EXPECT_FALSE(script().Last().overwritePrompt);
        EXPECT_EQ(d.ModalResult(), ui::mrOk);
    });
    const Bytes c = ReadAll(chars);
    // Two address bytes come before the 1024 pixel bytes, low byte first, so 0801 is stored as 01
    // 08. The material 5D is not among the pixel rows.
    ASSERT_EQ(c.size(), 1026u);
    EXPECT_EQ((Bytes{c[0], c[1], c[2], c[3]}), (Bytes{0x01, 0x08, 0x3C, 0x00}));
    const Bytes a = ReadAll(attribs);
    ASSERT_EQ(a.size(), 130u);  // the per-character table of 128 characters
    EXPECT_EQ((Bytes{a[0], a[1], a[2]}), (Bytes{0xFF, 0xFF, 0x5D}));
    // The two files are the characters and the attributes; neither the cancelled item nor the
    // failed one left anything behind.
    EXPECT_EQ(dir.EntryCount(), 2u);
}

TEST_F(ExportDialog, RawDataIgnoresTheAddressesAndNothingTickedClosesAtOnce)
{
    const std::string map = dir.File("map.raw");
    RunExport([&](TFormExp& d) {
        // This is no valid address, but with raw data chosen OK does not check it.
        d.Edit1->SetText("zz");
        for (ui::CheckBox* box : {d.ChkBox_Chars, d.ChkBox_Tiles, d.ChkBox_Attribs})
            ui::sim::Click(box);
        script().ExpectSaveDialog("", map);
        d.BtnOk->Click();
        EXPECT_EQ(script().Last().offeredName, "map.raw");
        EXPECT_EQ(d.ModalResult(), ui::mrOk);
    });
    // The file is the 40 map cells with no address in front, all 0 because the default map uses
    // tile 0 throughout.
    EXPECT_EQ(ReadAll(map), Bytes(40, 0));
    RunExport([&](TFormExp& d) {
        for (ui::CheckBox* box : {d.ChkBox_Chars, d.ChkBox_Tiles, d.ChkBox_Map, d.ChkBox_Attribs})
            ui::sim::Click(box);
        d.BtnOk->Click();
        EXPECT_EQ(d.ModalResult(), ui::mrOk);
    });
}

TEST_F(ExportDialog, EnterPressesNothingAndEscapeActsAsTheCloseBox)
{
    RunExport([&](TFormExp& d) {
        d.show();
        // PRG enables the address edits; a disabled widget can't take the focus that the loop
        // gives to Edit1 and Edit4.
        ui::sim::Click(d.RadioPRG);
        for (QWidget* w : std::initializer_list<QWidget*>{d.Edit1, d.Edit4, d.BtnOk, d.BtnCancel, d.ChkBox_Map}) {
            w->setFocus();
            // Qt reports the main Return key and the keypad Enter as different keys, so both are
            // tried on each control.
            Key(w, Qt::Key_Return, "\r");
            Key(w, Qt::Key_Enter, "\r");
            EXPECT_TRUE(d.isVisible()) << w->objectName().toStdString();
            EXPECT_EQ(d.ModalResult(), ui::mrNone);
        }
        Key(d.Edit1, Qt::Key_Escape);
        QApplication::processEvents();  // a close that waits for the handler has happened now
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(d.ModalResult(), ui::mrCancel);
    });
    EXPECT_EQ(dir.EntryCount(), 0u);
}

}  // namespace
