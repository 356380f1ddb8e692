// The ripper's address controls: which are open, what opening a snapshot does
// to them and to the main window, the attribute offset, and what Recall
// brings back.

#include <QTest>

#include "editor/view_pictures.h"
#include "ripper/ripper_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr Rgb Grey = 0x808080;
// The wording must match what the ripper asks. The same text is scripted whether the answer is Yes
// or No.
const char* const Question = "Launching the Snapshot Ripper will clear all existing data. Proceed?";

// The helpers work out the expected bytes straight from ram_ and flatten the project's data into
// plain byte runs, so that a test can compare a whole rip with one EXPECT_EQ.
class RipperControls : public RipperWindowTest {
protected:
    // Launching again after a rip asks first.
    void LaunchAgain(const std::function<void(TFormRipper&)>& act)
    {
        // Queued before the launch, because the question comes up ahead of the dialog. TearDown
        // fails on an unused expectation, so this helper fits only when the character set holds
        // something.
        script().ExpectMessage(Question, "Mozaro", ui::Answer::Yes);
        Launch(act);
    }

    // n bytes of the snapshot's memory from address on; 0 past its end.
    Bytes Ram(std::size_t address, std::size_t n) const
    {
        // Starts as zeros, so the bytes that the loop does not reach past the end of ram_ stay 0,
        // as the ripped data is expected to be.
        Bytes out(n, 0);
        for (std::size_t i = 0; i < n && address + i < ram_.size(); ++i)
            out[i] = ram_[address + i];
        return out;
    }
    // The eight row bytes of each character without the attribute that follows them: 256 x 8 =
    // 2048 bytes, laid out as in the snapshot's memory.
    Bytes CharRows()
    {
        Bytes out;
        for (std::size_t c = 0; c < 256; ++c)
            for (std::size_t row = 0; row < 8; ++row)
                out.push_back(project().charSet->data[c * CharBytes + row]);
        return out;
    }
    // Byte 8 of each character's record, just after its rows 0 to 7, gives 256 bytes in character
    // order.
    Bytes CharAttribs()
    {
        Bytes out;
        for (std::size_t c = 0; c < 256; ++c)
            out.push_back(project().charSet->data[c * CharBytes + 8]);
        return out;
    }
    // Narrows each cell's character number to a byte. That loses nothing after a rip, which stores
    // bytes, but a number such as 300 would come out as 44.
    Bytes CellChars() { return {project().cellChars.begin(), project().cellChars.end()}; }
    // Attributes ripped from address: each character's and each cell's by its character.
    void ExpectAttribsFrom(std::size_t address)
    {
        const Bytes ram = Ram(address, 256);
        EXPECT_EQ(CharAttribs(), ram);
        // A cell that shows character 5 must hold the byte at address + 5. The ASSERT stops at the
        // first wrong cell and leaves this helper only; the calling test goes on.
        for (std::size_t k = 0; k < project().cellAttribs.size(); ++k)
            ASSERT_EQ(project().cellAttribs[k], ram.at(project().cellChars[k])) << "cell " << k;
    }
};

TEST_F(RipperControls, TheAttributeControlsAreOpenInPerTileCellColouringOnly)
{
    struct Case {
        // A pointer to member, so that the table names the radio button and each round picks it
        // from the form.
        ui::RadioButton* TForm1::*radio;
        bool open;
    };
    const Case cases[] = {{&TForm1::Radio_RamGlobal, false},
                          {&TForm1::Radio_RamPerTile, false},
                          {&TForm1::Radio_RamPerCell, true}};
    for (const auto& c : cases) {
        (form().*c.radio)->SetChecked(true);
        SCOPED_TRACE((form().*c.radio)->Name());
        // The launches need no question between them: no snapshot is opened, so the character set
        // stays empty.
        Launch([&](TFormRipper& r) {
            EXPECT_EQ(r.ScrollBar_Attribs->Enabled(), c.open);
            EXPECT_EQ(r.EditBox_AttribsOff->Enabled(), c.open);
            EXPECT_EQ(r.UpDown_AttribsOff->Enabled(), c.open);
            // Checks both directions at once: grey when the controls are shut, and not grey when
            // they are open.
            EXPECT_EQ(r.Label_Attribs->FontColour() == Grey, !c.open);
        });
    }
}

TEST_F(RipperControls, OpeningASnapshotPutsTheMovedAddressControlsBackToZero)
{
    form().Radio_RamPerCell->SetChecked(true);
    Launch([&](TFormRipper& r) {
        Open(r);
        // Every control gets its own non-zero position, so one that is missed or mixed up with
        // another shows in the checks below.
        r.ScrollBar_Chars->SetPosition(3);
        r.ScrollBar_Tiles->SetPosition(4);
        r.UpDown_TilesOff->SetPosition(5);
        r.ScrollBar_Map->SetPosition(6);
        r.UpDown_MapOff->SetPosition(7);
        r.ScrollBar_Attribs->SetPosition(8);
        r.UpDown_AttribsOff->SetPosition(9);
        Open(r);
        EXPECT_EQ(r.ScrollBar_Chars->Position(), 0);
        EXPECT_EQ(r.ScrollBar_Tiles->Position(), 0);
        EXPECT_EQ(r.UpDown_TilesOff->Position(), 0);
        EXPECT_EQ(r.ScrollBar_Map->Position(), 0);
        EXPECT_EQ(r.UpDown_MapOff->Position(), 0);
        // Zeroed bars alone would not do: the project must also have been ripped again from
        // address 0, here 2048 bytes of character rows, then the tile cells and the 1000 map
        // cells.
        EXPECT_EQ(CharRows(), Ram(0, 2048));
        EXPECT_EQ(CellChars(), Ram(0, project().cellChars.size()));
        EXPECT_EQ(project().map->cells, Ram(0, 40 * 25));
        // The attribute controls keep their place.
        EXPECT_EQ(r.ScrollBar_Attribs->Position(), 8);
        EXPECT_EQ(r.UpDown_AttribsOff->Position(), 9);
    });
}

TEST_F(RipperControls, OpeningASnapshotRedrawsTheMainWindowsViewsWithTheRippedData)
{
    const WindowView* views[] = {&ViewNamed("map"), &ViewNamed("character set"), &ViewNamed("tile set")};
    Launch([&](TFormRipper& r) {
        std::vector<ViewPicture> before;
        // Taken while the project is still empty, so that a view left undrawn by the opening would
        // equal its old picture.
        for (const WindowView* v : views)
            before.push_back(v->shown(form()));
        Open(r);  // every control at 0 already: no handler redraws
        for (std::size_t i = 0; i < std::size(views); ++i) {
            SCOPED_TRACE(views[i]->name);
            EXPECT_NE(views[i]->shown(form()), before[i]);
            EXPECT_TRUE(ShowsFresh(form(), *views[i]));
        }
    });
}

TEST_F(RipperControls, TheAttributeOffsetRipsAgainWhenTypedOrStepped)
{
    // The steps build on each other, so their order matters. On page 0x12 the offset goes from 0
    // to 7 (the backspace removes the old digit), to 8, to 42 and down to 41, which ends at 0x1200
    // + 41 = 0x1229.
    struct Step {
        const char* what;
        std::function<void(TFormRipper&)> act;
        std::size_t address;
    };
    const Step steps[] = {
        {"typed", [](TFormRipper& r) { ui::sim::Type(r.EditBox_AttribsOff, "\b7"); }, 0x1207},
        {"up arrow", [](TFormRipper& r) { r.UpDown_AttribsOff->Step(1); }, 0x1208},
        {"typed two digits", [](TFormRipper& r) { ui::sim::Type(r.EditBox_AttribsOff, "\b42"); }, 0x1200 + 42},
        {"down arrow", [](TFormRipper& r) { r.UpDown_AttribsOff->Step(-1); }, 0x1200 + 41},
    };
    form().Radio_RamPerCell->SetChecked(true);
    Launch([&](TFormRipper& r) {
        Open(r);
        r.ScrollBar_Attribs->SetPosition(0x12);
        ExpectAttribsFrom(0x1200);
        for (const Step& s : steps) {
            SCOPED_TRACE(s.what);
            s.act(r);
            ExpectAttribsFrom(s.address);
        }
    });
}

TEST_F(RipperControls, RecallRestoresTheAttributeAddressAndBothMapSides)
{
    form().Radio_RamPerCell->SetChecked(true);
    Launch([&](TFormRipper& r) {
        Open(r);
        r.ScrollBar_Attribs->SetPosition(0x34);
        r.UpDown_AttribsOff->SetPosition(5);
        r.UpDown_MapWidth->Step(-1);
        r.UpDown_MapHeight->Step(1);
        ASSERT_EQ(project().map->width, 39);
        ASSERT_EQ(project().map->height, 26);
        // Leaves by the button that saves the settings; the second launch recalls them.
        ui::sim::Click(r.Button1);
    });
    LaunchAgain([&](TFormRipper& r) {
        Open(r);
        // The new launch has put the map back to its default size, so the 26 found after the
        // recall can only be the saved one.
        ASSERT_EQ(project().map->height, 25);
        r.RecallPreviousSettings1->Click();
        EXPECT_EQ(r.ScrollBar_Attribs->Position(), 0x34);
        EXPECT_EQ(r.UpDown_AttribsOff->Position(), 5);
        // Page 0x34 and offset 5 make 0x34 x 256 + 5 = 0x3405.
        ExpectAttribsFrom(0x3405);
        EXPECT_EQ(r.UpDown_MapWidth->Position(), 39);
        EXPECT_EQ(r.UpDown_MapHeight->Position(), 26);
        EXPECT_EQ(project().map->width, 39);
        EXPECT_EQ(project().map->height, 26);
        EXPECT_EQ(form().UpDown_MapHeight->Position(), 26);
        // The map's address was never moved, so its 39 x 26 = 1014 cells come from 0 on.
        EXPECT_EQ(project().map->cells, Ram(0, 39 * 26));
    });
}

TEST_F(RipperControls, TheCharacterSetScrollBarCoversTheThirtyTwoBanks)
{
    Launch([&](TFormRipper& r) {
        Open(r);
        EXPECT_EQ(r.ScrollBar_Chars->Min(), 0);
        // 32 banks of 2048 bytes cover 64K. The last one, 31, starts at 31 x 2048 = 0xF800, and a
        // position of 99 is clamped to it.
        EXPECT_EQ(r.ScrollBar_Chars->Max(), 31);
        r.ScrollBar_Chars->SetPosition(99);
        EXPECT_EQ(r.ScrollBar_Chars->Position(), 31);
        EXPECT_EQ(CharRows(), Ram(0xF800, 2048));
    });
}

TEST_F(RipperControls, CtrlRRecallsAsItsMenuItemShows)
{
    Launch([&](TFormRipper& r) {
        Open(r);
        r.ScrollBar_Chars->SetPosition(7);
        // Quitting from the menu saves the settings too; otherwise the recall below would have no
        // bank 7 to bring back.
        r.Quit1->Click();
    });
    LaunchAgain([&](TFormRipper& r) {
        EXPECT_EQ(r.RecallPreviousSettings1->ShortCut(), "Ctrl+R");
        Open(r);
        // A short-cut is matched only on the window system's path of a key
        // press, which QTest takes, and only in the active window.
        r.show();
        r.activateWindow();
        // An ASSERT, since in an inactive window the key press would prove nothing about the
        // short-cut.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&r));
        // Sent to the map's bar, so that the move of the character bar to 7 comes from the recall
        // and not from the key itself.
        QTest::keyClick(r.ScrollBar_Map, Qt::Key_R, Qt::ControlModifier);
        EXPECT_EQ(r.ScrollBar_Chars->Position(), 7);
        EXPECT_EQ(CharRows(), Ram(7 * 2048, 2048));
    });
}

}  // namespace
