// The export dialog's files on a compressed project whose tile, cell and
// character counts all differ, so that each table and address shows its own.

#include "editor/menu_dialog.h"
#include "editor/window_fixture.h"

#include "exchange/FormExport.h"
#include "exchange/scratch_dir.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives the arrays values that show where they came from, so that a table read from the wrong
// array, or a box's address put on another item's file, changes the bytes on disk.
class ExportFiles : public WindowTest {
protected:
    // 3 tiles of 2 x 2 cells sharing 5 characters, an 8 x 5 map.
    void SetUp() override
    {
        WindowTest::SetUp();
        Project& p = project();
        AllocateProject(p, 2, 3, 8, 5, 5);
        ResetProject(p, 0);
        const std::uint32_t chars[12] = {0, 1, 2, 3, 1, 2, 3, 4, 4, 4, 0, 0};
        const std::uint8_t attribs[12] = {0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 0x6F, 0x70, 0x81, 0x92, 0xA3, 0xB4, 0xC5};
        for (std::size_t k = 0; k < 12; ++k) {
            p.cellChars[k] = chars[k];
            p.cellAttribs[k] = attribs[k];
        }
        // A character takes CharBytes bytes: eight rows, then its attribute at index 8. Marking
        // the first row 0x80 + c and the attribute 0xE0 + c tells the two apart in the saved
        // files.
        for (std::size_t c = 0; c < 5; ++c) {
            p.charSet->data[c * CharBytes] = static_cast<std::uint8_t>(0x80 + c);
            p.charSet->data[c * CharBytes + 8] = static_cast<std::uint8_t>(0xE0 + c);
        }
        // The high halves are set because the per-tile table keeps only the low half of a colour:
        // 0xF1 is saved as 0x01 and 0x93 as 0x03.
        p.tileColours[0] = 0xF1;
        p.tileColours[1] = 0x22;
        p.tileColours[2] = 0x93;
        p.map->cells[0] = 2;
        form().LayoutTileViews();
        form().RefreshAllViews();
    }

    // File > Export Data; act works the dialog while it is open.
    void RunExport(const std::function<void(TFormExp&)>& act)
    {
        ShowFromMenu<TFormExp>(script(), form().Mnu_Export, "Export Data", FormExp, act);
    }

    ScratchDir dir;
};

TEST_F(ExportFiles, EachAttributeTableHasItsOwnSizeAndBytes)
{
    struct Case {
        const char* what;
        // A pointer to member, since the dialog exists only inside RunExport; d.*c.radio finds the
        // button there.
        ui::RadioButton* TFormExp::*radio;
        const char* size;
        Bytes file;
    };
    const Case cases[] = {
        {"per tile cell", &TFormExp::Radio_Attrib_PerCell, "12 bytes",
         {0x1A, 0x2B, 0x3C, 0x4D, 0x5E, 0x6F, 0x70, 0x81, 0x92, 0xA3, 0xB4, 0xC5}},
        {"per tile", &TFormExp::Radio_Attrib_PerTile, "3 bytes", {0x01, 0x02, 0x03}},
        {"per character", &TFormExp::Radio_Attrib_PerChar, "5 bytes", {0xE0, 0xE1, 0xE2, 0xE3, 0xE4}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir.File(std::string(c.what) + ".raw");
        RunExport([&](TFormExp& d) {
            // The three boxes start ticked. One click each unticks them, which leaves the
            // attributes as the only file to save.
            for (ui::CheckBox* box : {d.ChkBox_Chars, d.ChkBox_Tiles, d.ChkBox_Map})
                ui::sim::Click(box);
            ui::sim::Click(d.*c.radio);
            EXPECT_EQ(d.Label7->Caption(), c.size);
            // The answer has to be queued before the click on BtnOk, which opens the save dialog.
            script().ExpectSaveDialog("", path);
            d.BtnOk->Click();
        });
        EXPECT_EQ(ReadAll(path), c.file);
    }
}

TEST_F(ExportFiles, EachPrgFileStartsWithTheAddressOfItsOwnBox)
{
    const std::string chars = dir.File("chars.prg"), tiles = dir.File("tiles.prg"), map = dir.File("map.prg"),
                      attribs = dir.File("attribs.prg");
    RunExport([&](TFormExp& d) {
        ui::sim::Click(d.RadioPRG);
        // The four addresses differ in both bytes, so a mixed-up box or a swapped byte order would
        // show: "2001" must become 0x01, 0x20.
        d.Edit1->SetText("1000");
        d.Edit2->SetText("2001");
        d.Edit3->SetText("3002");
        d.Edit4->SetText("4003");
        // The save dialogs come in this order, so the paths must be queued in it too.
        for (const std::string& path : {chars, tiles, map, attribs})
            script().ExpectSaveDialog("", path);
        d.BtnOk->Click();
    });
    Bytes charFile = {0x00, 0x10};
    for (std::uint8_t c = 0; c < 5; ++c) {
        const Bytes rows = {static_cast<std::uint8_t>(0x80 + c), 0, 0, 0, 0, 0, 0, 0};
        charFile.insert(charFile.end(), rows.begin(), rows.end());
    }
    // Growing to 42 bytes fills the other 39 cells with zero.
    Bytes mapFile = {0x02, 0x30, 2};
    mapFile.resize(2 + 40);
    EXPECT_EQ(ReadAll(chars), charFile);
    EXPECT_EQ(ReadAll(tiles), (Bytes{0x01, 0x20, 0, 1, 2, 3, 1, 2, 3, 4, 4, 4, 0, 0}));
    EXPECT_EQ(ReadAll(map), mapFile);
    EXPECT_EQ(ReadAll(attribs), (Bytes{0x03, 0x40, 0xE0, 0xE1, 0xE2, 0xE3, 0xE4}));  // Global: per character
}

}  // namespace
