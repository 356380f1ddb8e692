// The snapshot ripper in the window: launching it, ripping as its controls
// move with the main window following, the RAM dump, and how it is left.
#include <functional>
#include <ostream>

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "model/chars.h"
#include "ripper/ripper_fixture.h"
#include "ripper/snapshot.h"
#include "support/project_dump.h"

namespace {

const char* const Question = "Launching the Snapshot Ripper will clear all existing data. Proceed?";

// The checks named ...From compare the project with the snapshot's bytes at an address and answer
// true or false, so one EXPECT_TRUE covers a whole rip. The key helpers act on the widget that
// really has the focus, so they need ShowActive first.
class Ripper : public RipperWindowTest {
protected:
    // Shown and active as the user sees it, so that the keyboard focus is real.
    static void ShowActive(TFormRipper& r)
    {
        r.show();
        // Qt reports a focus widget only for the active window, so showing the dialog is not
        // enough for Press, Focused and TabTo.
        QApplication::setActiveWindow(&r);
    }
    // A key as the user presses it: to the control that has the focus.
    static void Press(int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget* focused = QApplication::focusWidget();
        // Ends only this helper when nothing has the focus; the failure is recorded and the
        // calling test goes on.
        ASSERT_NE(focused, nullptr);
        ui::sim::Key(focused, key, {}, mods);
    }

    // Gives a name rather than a pointer, so that a failed comparison tells which control had the
    // focus, and "nothing" when there was none.
    static std::string Focused()
    {
        const QWidget* focused = QApplication::focusWidget();
        return focused ? focused->objectName().toStdString() : "nothing";
    }
    // Tabs round the dialog until the control has the focus.
    static bool TabTo(const QWidget* target)
    {
        // The limit of 20 is two rounds of the ten tab stops. A target that is disabled or no tab
        // stop ends in false instead of an endless loop, and one that already has the focus gets
        // no key.
        for (int i = 0; i < 20 && QApplication::focusWidget() != target; ++i)
            Press(Qt::Key_Tab);
        return QApplication::focusWidget() == target;
    }

    // Addresses past the end read as 0, as a rip that runs over the end of the memory is expected
    // to fill in.
    std::uint8_t Ram(std::size_t address) const { return address < ram_.size() ? ram_[address] : 0; }
    // Compares as many cells as the map has now, so it follows a resized map but does not check
    // the size itself.
    bool MapFrom(std::size_t address)
    {
        for (std::size_t i = 0; i < project().map->cells.size(); ++i)
            if (project().map->cells[i] != Ram(address + i))
                return false;
        return true;
    }
    // The project keeps 9 bytes a character and the memory 8, so character 2, row 1 is at data[19]
    // and at address + 17. The ninth byte is left to AttribsFrom.
    bool CharsFrom(std::size_t address)
    {
        for (std::size_t c = 0; c < 256; ++c)
            for (std::size_t row = 0; row < 8; ++row)
                if (project().charSet->data[9 * c + row] != Ram(address + 8 * c + row))
                    return false;
        return true;
    }
    // Looks at the characters' own attributes only, not at those of the tile cells.
    bool AttribsFrom(std::size_t address)
    {
        for (std::size_t c = 0; c < 256; ++c)
            if (project().charSet->data[9 * c + 8] != Ram(address + c))
                return false;
        return true;
    }
    // The cells lie in memory one after another, tile by tile, a byte each. Their number depends
    // on the tile size: 256 x 16 = 4096 for tiles of 4 x 4.
    bool TilesFrom(std::size_t address)
    {
        for (std::size_t k = 0; k < project().cellChars.size(); ++k)
            if (project().cellChars[k] != Ram(address + k))
                return false;
        return true;
    }
};

TEST_F(Ripper, AsksOnlyOverADrawnCharacterAndNoKeepsTheProject)
{
    // One row of one character is enough to count as drawn.
    project().charSet->data[9 * 3 + 2] = 0x40;
    const auto before = DumpProject(project());
    script().ExpectMessage(Question, "Mozaro", ui::Answer::No);
    form().RipCharsFromVICESnapshot1->Click();
    // Answering No must stop before the project is cleared, so the whole dump is compared.
    EXPECT_EQ(DumpProject(project()), before);

    script().ExpectMessage(Question, "Mozaro", ui::Answer::Yes);
    Launch([&](TFormRipper&) {
        // The project is already replaced by the time the dialog is shown, before any snapshot is
        // opened.
        EXPECT_EQ(project().tileCount, 256);
        EXPECT_EQ(project().map->width, 40);
        EXPECT_TRUE(IsCharSetEmpty(*project().charSet));
        EXPECT_EQ(form().Caption(), "Mozaro");
    });
    Launch([](TFormRipper&) {});  // an empty set asks nothing
}

TEST_F(Ripper, OpeningRipsAtZeroWithoutChangingPageOrLabels)
{
    // Opening a snapshot must leave this page in front, unlike moving a control, which brings up
    // the page it concerns.
    form().ShowPage(form().TabSheet_Map);
    Launch([&](TFormRipper& r) {
        Open(r);
        EXPECT_TRUE(CharsFrom(0));
        EXPECT_TRUE(TilesFrom(0));
        EXPECT_TRUE(MapFrom(0));
        EXPECT_EQ(form().PageControl1->ActivePage(), form().TabSheet_Map);
        // The labels still have their opening text, a start address without an end. The range
        // appears once a control moves.
        EXPECT_EQ(r.Label_Chars->Caption(), "Character Set : 0 ($0000)");
        EXPECT_EQ(r.Label_Map->Caption(), "Map : 0 ($0000)");
        EXPECT_EQ(closes_, 0);
    });
}

TEST_F(Ripper, ScrollingRipsAndTheMainWindowShowsThePageConcerned)
{
    Launch([&](TFormRipper& r) {
        Open(r);
        r.ScrollBar_Map->SetPosition(3);
        EXPECT_EQ(form().PageControl1->ActivePage(), form().TabSheet_Map);
        EXPECT_FALSE(form().Mnu_ReflectTB->Enabled());
        EXPECT_TRUE(MapFrom(0x300));
        // The map's 1000 cells end at 0x300 + 999 = 0x6E7.
        EXPECT_EQ(r.Label_Map->Caption(), "Map : 3 ($0300 - $06E7)");

        r.ScrollBar_Chars->SetPosition(31);
        EXPECT_EQ(form().PageControl1->ActivePage(), form().TabSheet_Tiles);
        EXPECT_TRUE(form().Mnu_ReflectTB->Enabled());
        EXPECT_TRUE(CharsFrom(0xF800));
        EXPECT_EQ(r.Label_Chars->Caption(), "Character Set : 31 ($F800 - $FFFF)");

        // Goes back to the map page, so that the tile bar's switch to the tiles page can be seen.
        form().ShowPage(form().TabSheet_Map);
        r.ScrollBar_Tiles->SetPosition(0x10);
        EXPECT_EQ(form().PageControl1->ActivePage(), form().TabSheet_Tiles);
        EXPECT_TRUE(TilesFrom(0x1000));

        // A typed tile offset rips at each change of the text, clamped to 255.
        ui::sim::Type(r.EditBox_TilesOff, "\b9");
        EXPECT_TRUE(TilesFrom(0x1009));
        // Adds to the 9 already in the box. The text reads 999 at the end, which is clamped to
        // 255, so the rip starts at 0x1000 + 0xFF.
        ui::sim::Type(r.EditBox_TilesOff, "99");
        EXPECT_TRUE(TilesFrom(0x10FF));
        EXPECT_EQ(r.Label_Tiles->Caption(), "Tile Set : 16 ($10FF - $20FE)");

        // A typed map offset rips on Enter only, and Enter closes nothing.
        form().ShowPage(form().TabSheet_Tiles);
        ui::sim::Type(r.EditBox_MapOff, "\b77");
        // Still the old address: the typed 77 waits for Enter.
        EXPECT_TRUE(MapFrom(0x300));
        ui::sim::Type(r.EditBox_MapOff, "\r");
        EXPECT_TRUE(MapFrom(0x300 + 77));
        EXPECT_EQ(form().PageControl1->ActivePage(), form().TabSheet_Map);
        // The arrow needs no Enter; one step rips at once from the next address.
        r.UpDown_MapOff->Step(1);
        EXPECT_TRUE(MapFrom(0x300 + 78));
        EXPECT_EQ(closes_, 0);
        // An Enter taken by a default button would show here as a modal result, even if the close
        // itself were missed.
        EXPECT_EQ(r.ModalResult(), ui::mrNone);
    });
}

TEST_F(Ripper, TheMapSizeRipsAgainWithoutChangingThePage)
{
    Launch([&](TFormRipper& r) {
        Open(r);
        // Two backspaces remove the 40. The width stays in force until Enter, so half-typed
        // numbers never resize the map.
        ui::sim::Type(r.EditBox_MapWidth, "\b\b100");
        EXPECT_EQ(project().map->width, 40);
        ui::sim::Type(r.EditBox_MapWidth, "\r");
        EXPECT_EQ(project().map->width, 100);
        EXPECT_TRUE(MapFrom(0));
        // 100 x 25 = 2500 cells, so the last one is at 2499 = 0x9C3.
        EXPECT_EQ(r.Label_Map->Caption(), "Map : 0 ($0000 - $09C3)");
        EXPECT_EQ(form().UpDown_MapWidth->Position(), 100);
        EXPECT_EQ(form().PageControl1->ActivePage(), form().TabSheet_Tiles);

        ui::sim::Type(r.EditBox_MapHeight, "\b\b99999\r");  // clamped
        EXPECT_EQ(project().map->height, 4096);
        // Steps from the clamped 4096, not from the 99999 that was typed.
        r.UpDown_MapHeight->Step(-1);
        EXPECT_EQ(project().map->height, 4095);
        // Four backspaces empty the box of 4095, and the x leaves no number to read.
        ui::sim::Type(r.EditBox_MapHeight, "\b\b\b\bx\r");  // no number: the last size
        EXPECT_EQ(project().map->height, 4095);
        EXPECT_EQ(closes_, 0);
    });
}

TEST_F(Ripper, DoneSavesTheSettingsAndRecallRestoresThem)
{
    Launch([&](TFormRipper& r) {
        // Nothing has been saved yet, so there is nothing to recall.
        EXPECT_FALSE(r.RecallPreviousSettings1->Enabled());
        Open(r);
        r.ScrollBar_Chars->SetPosition(5);
        r.ScrollBar_Tiles->SetPosition(2);
        r.UpDown_TilesOff->SetPosition(9);
        r.ScrollBar_Map->SetPosition(0x80);
        r.UpDown_MapOff->SetPosition(1);
        ui::sim::Type(r.EditBox_MapWidth, "\b\b64\r");
        ui::sim::Click(r.Button1);
        EXPECT_EQ(closes_, 1);
    });
    EXPECT_EQ(CharUndo.position, 1);
    EXPECT_EQ(MapUndo.position, 1);
    // What was ripped stays in the project after the dialog has closed.
    EXPECT_EQ(project().map->width, 64);

    // Left by the close box (Escape): nothing saved.
    script().ExpectMessage(Question, "Mozaro", ui::Answer::Yes);
    Launch([&](TFormRipper& r) {
        // A bank other than the saved 5, so that a save on Escape would show in the recall below.
        r.ScrollBar_Chars->SetPosition(9);
        ui::sim::Key(r.EditBox_MapOff, Qt::Key_Escape);
        EXPECT_EQ(closes_, 2);
    });

    // No question is scripted: the launch before opened no snapshot, so the character set is still
    // empty.
    Launch([&](TFormRipper& r) {
        ASSERT_TRUE(r.RecallPreviousSettings1->Enabled());
        // The launch has reset the map to 40 wide, so the 64 below comes from the recall.
        EXPECT_EQ(project().map->width, 40);
        Open(r);
        // Recalled after opening, since opening puts these bars back to 0 and would undo it.
        r.RecallPreviousSettings1->Click();
        EXPECT_EQ(r.ScrollBar_Chars->Position(), 5);
        EXPECT_EQ(r.ScrollBar_Tiles->Position(), 2);
        EXPECT_EQ(r.UpDown_TilesOff->Position(), 9);
        EXPECT_EQ(r.ScrollBar_Map->Position(), 0x80);
        EXPECT_EQ(r.UpDown_MapOff->Position(), 1);
        EXPECT_EQ(project().map->width, 64);
        EXPECT_EQ(project().map->height, 25);
        EXPECT_TRUE(CharsFrom(5 * 2048));
        // Page 2 and offset 9 make 2 x 256 + 9 = 0x209; the map's page 0x80 and offset 1 make
        // 0x8001.
        EXPECT_TRUE(TilesFrom(0x209));
        EXPECT_TRUE(MapFrom(0x8001));
        r.Quit1->Click();
        EXPECT_EQ(closes_, 3);
    });
}

// Shown as the user sees it, so that a default button would take Enter.
TEST_F(Ripper, EnterInTheShownDialogClosesNothingAndEscapeSavesNothing)
{
    Launch([&](TFormRipper& r) {
        r.show();
        // Every box is tried, as each handles Enter by itself and any of them could pass it on to
        // the dialog.
        ui::Edit* const boxes[] = {r.EditBox_AttribsOff, r.EditBox_TilesOff, r.EditBox_MapOff, r.EditBox_MapWidth,
                                   r.EditBox_MapHeight};
        for (ui::Edit* box : boxes) {
            box->SetFocus();
            ui::sim::Type(box, "\r");
        }
        // Even with the focus on the button that closes the dialog, Enter must not press it. The
        // keypad's Enter is then sent to the dialog itself.
        r.Button1->SetFocus();
        ui::sim::Key(r.Button1, Qt::Key_Return, "\r");
        ui::sim::Key(&r, Qt::Key_Enter, "\r");
        EXPECT_TRUE(r.isVisible());
        EXPECT_EQ(closes_, 0);
        // Escape is sent to a box, not to the dialog, so it must get through from the control that
        // would have the focus.
        ui::sim::Key(r.EditBox_MapWidth, Qt::Key_Escape);
        EXPECT_FALSE(r.isVisible());
        EXPECT_EQ(closes_, 1);
    });
    EXPECT_FALSE(RipperSettingsSaved());
}

TEST_F(Ripper, OpensOnTheCharacterBarAndTabVisitsTheControlsInTheirOrder)
{
    form().Radio_RamPerCell->SetChecked(true);  // the attribute controls take part
    Launch([&](TFormRipper& r) {
        ShowActive(r);
        EXPECT_EQ(Focused(), "ScrollBar_Chars");
        // The up-downs are no tab stops: the arrow keys in their boxes step them.
        const char* const order[] = {"ScrollBar_Tiles",   "ScrollBar_Map",      "EditBox_TilesOff", "EditBox_MapWidth",
                                     "EditBox_MapHeight", "EditBox_MapOff",     "ScrollBar_Attribs",
                                     "EditBox_AttribsOff", "Button1",           "ScrollBar_Chars"};
        // Ten tabs lead once round and back to the character bar, which shows that the list holds
        // all the stops.
        for (const char* next : order) {
            Press(Qt::Key_Tab);
            EXPECT_EQ(Focused(), next);
        }
        // Qt delivers Shift+Tab as the key Backtab with Shift held.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(Focused(), "Button1");
        EXPECT_EQ(closes_, 0);
    });
}

// What the user sees after a step: the bar, the labels, the main window's
// page and the project the rips wrote.
struct Seen {
    int position;
    std::string labels;
    const ui::TabSheet* page;
    std::vector<std::uint8_t> project;
    // Compares all four fields, the page by its address, so two steps are equal only if they had
    // the same effect everywhere.
    bool operator==(const Seen&) const = default;
};

TEST_F(Ripper, KeysStepTheFocusedBarAsItsArrowsDo)
{
    form().Radio_RamPerCell->SetChecked(true);
    Launch([&](TFormRipper& r) {
        Open(r);
        ShowActive(r);
        // Gathers everything in one value, so that a step by key can be compared with a step by
        // mouse in one check.
        const auto seen = [&](ui::ScrollBar* bar) {
            return Seen{bar->Position(),
                        r.Label_Chars->Caption() + "|" + r.Label_Attribs->Caption() + "|" +
                            r.Label_Tiles->Caption() + "|" + r.Label_Map->Caption(),
                        form().PageControl1->ActivePage(), DumpProject(project())};
        };
        ui::ScrollBar* const bars[] = {r.ScrollBar_Chars, r.ScrollBar_Attribs, r.ScrollBar_Tiles, r.ScrollBar_Map};
        for (ui::ScrollBar* bar : bars) {
            SCOPED_TRACE(bar->Name());
            const bool map = bar == r.ScrollBar_Map;
            // From the other page, so that the main window's following shows.
            const auto fromOtherPage = [&] { form().ShowPage(map ? form().TabSheet_Tiles : form().TabSheet_Map); };
            fromOtherPage();
            // A point 4 pixels from the right end at half height lies on the bar's right arrow,
            // which steps up by one.
            const QPoint arrow(bar->width() - 4, bar->height() / 2);
            ui::sim::Press(bar, arrow.x(), arrow.y());
            ui::sim::Release(bar, arrow.x(), arrow.y());
            const Seen byMouse = seen(bar);
            ASSERT_EQ(byMouse.position, 1);
            ASSERT_EQ(byMouse.page, map ? form().TabSheet_Map : form().TabSheet_Tiles);

            // Going back to 0 also rips and brings up the bar's own page, so the other page must
            // be shown after this and not before.
            bar->SetPosition(0);
            fromOtherPage();
            // Without the focus the key would go to another control, so the test stops here if Tab
            // cannot reach the bar.
            ASSERT_TRUE(TabTo(bar));
            Press(Qt::Key_Right);
            // The mouse step is the model: the right arrow key must give the same position,
            // labels, page and project.
            EXPECT_EQ(seen(bar), byMouse);

            // Each key starts where the one before left the bar, so the order matters: Left goes
            // from 1 to 0, Down back to 1. Down and Right both count up, and a page key moves by
            // one as an arrow does.
            const struct {
                int key;
                int position;
            } keys[] = {{Qt::Key_Left, 0},   {Qt::Key_Down, 1},         {Qt::Key_Up, 0}, {Qt::Key_PageDown, 1},
                        {Qt::Key_PageUp, 0}, {Qt::Key_End, bar->Max()}, {Qt::Key_Home, 0}};
            for (const auto& k : keys) {
                Press(k.key);
                EXPECT_EQ(bar->Position(), k.position) << "key 0x" << std::hex << k.key;
            }
        }
        EXPECT_EQ(closes_, 0);
    });
}

// A number typed into an emptied box, then Enter, leaving the box with Tab,
// the Up key, or a click on the map width's up arrow (the box keeps the
// focus): what the box then shows and what the project holds (the address
// ripped from, or the map's size).
enum class Then { Enter, Leave, UpKey, WidthArrow };
// What `holds` means depends on the box: for an offset box the address ripped from, which equals
// the offset because the bars are at 0, and for a size box the map's width or height.
struct TypedNumber {
    const char* box;
    const char* typed;
    Then then;
    const char* shown;
    int holds;
};
// The number is clamped before the key acts: -5 becomes 1 and Up makes it 2, while 300 becomes 255
// and Up cannot go further. Shown and held values differ where leaving a map box corrects the text
// without applying it.
const TypedNumber kTypedNumbers[] = {
    {"EditBox_TilesOff", "999", Then::Enter, "255", 0x0FF},
    {"EditBox_TilesOff", "999", Then::Leave, "255", 0x0FF},
    {"EditBox_TilesOff", "x", Then::Enter, "0", 0x000},  // no number: the last position
    {"EditBox_TilesOff", "300", Then::UpKey, "255", 0x0FF},
    {"EditBox_AttribsOff", "300", Then::Enter, "255", 0x0FF},
    {"EditBox_AttribsOff", "007", Then::Leave, "7", 0x007},
    {"EditBox_MapOff", "999", Then::Enter, "255", 0x0FF},
    {"EditBox_MapOff", "999", Then::Leave, "255", 0x000},  // leaving rips nothing
    {"EditBox_MapWidth", "0", Then::Enter, "1", 1},
    {"EditBox_MapWidth", "0", Then::Leave, "1", 40},  // nor does it resize
    {"EditBox_MapHeight", "99999", Then::Enter, "4096", 4096},
    {"EditBox_MapHeight", "99999", Then::WidthArrow, "4096", 4096},  // both sizes apply
    {"EditBox_MapHeight", "-5", Then::UpKey, "2", 2},
};

// GoogleTest finds this by its name and the argument's type and uses it to describe a failing row.
// The names in the array must stay in the order of Then, whose value is the index.
void PrintTo(const TypedNumber& row, std::ostream* os)
{
    const char* const then[] = {"Enter", "Leave", "UpKey", "WidthArrow"};
    *os << row.box << " \"" << row.typed << "\" " << then[static_cast<int>(row.then)];
}

class RipperTypedNumber : public Ripper, public ::testing::WithParamInterface<TypedNumber> {};

TEST_P(RipperTypedNumber, TheBoxShowsTheNumberInForce)
{
    const TypedNumber& row = GetParam();
    form().Radio_RamPerCell->SetChecked(true);
    Launch([&](TFormRipper& r) {
        Open(r);
        ShowActive(r);
        auto* box = r.findChild<ui::Edit*>(row.box);
        // The box is looked up by name, so a misspelt row stops here rather than crash on the next
        // line.
        ASSERT_NE(box, nullptr);
        box->SetFocus();
        // One backspace for each character the box holds: a height of 25 gets two before the new
        // number is typed.
        ui::sim::Type(box, std::string(box->Text().size(), '\b') + row.typed);
        switch (row.then) {
        case Then::Enter: Press(Qt::Key_Return); break;
        case Then::Leave: Press(Qt::Key_Tab); break;
        case Then::UpKey: Press(Qt::Key_Up); break;
        // Clicks the arrow of another control, so the height typed here must be applied although
        // its own box got no Enter.
        case Then::WidthArrow: ui::sim::Click(r.UpDown_MapWidth->UpArrow()); break;
        }
        EXPECT_EQ(box->Text(), row.shown);
        // A std::string, so that the comparisons below go by the text and not by the pointer.
        const std::string name = row.box;
        if (name == "EditBox_TilesOff")
            EXPECT_TRUE(TilesFrom(row.holds));
        else if (name == "EditBox_AttribsOff")
            EXPECT_TRUE(AttribsFrom(row.holds));
        else if (name == "EditBox_MapOff")
            EXPECT_TRUE(MapFrom(row.holds));
        else if (name == "EditBox_MapWidth")
            EXPECT_EQ(project().map->width, row.holds);
        else
            EXPECT_EQ(project().map->height, row.holds);
        EXPECT_EQ(closes_, 0);
    });
}

// Each row becomes a test of its own, with a fresh window and project, so the rows do not depend
// on their order.
INSTANTIATE_TEST_SUITE_P(Boxes, RipperTypedNumber, ::testing::ValuesIn(kTypedNumbers));

TEST_F(Ripper, AnInvalidSnapshotIsReportedAndChangesNothing)
{
    Launch([&](TFormRipper& r) {
        Open(r);
        const auto before = DumpProject(project());
        // Three bytes are too short for a snapshot. The dialog and then the message are queued in
        // the order in which they come up.
        script().ExpectOpenDialog("Open VICE snapshot", dir_.Write("bad.vsf", {1, 2, 3}));
        script().ExpectMessage("Invalid VICE snapshot file", "Mozaro");
        r.OpenSnapshot2->Click();
        script().ExpectOpenDialog("Open VICE snapshot", dir_.File("missing.vsf"));  // no message
        r.OpenSnapshot2->Click();
        EXPECT_EQ(DumpProject(project()), before);
        // The memory image must keep the first snapshot too, or the next move of a control would
        // rip from damaged data.
        EXPECT_EQ(RamImage[0x1234], Ram(0x1234));
    });
}

TEST_F(Ripper, TheRamDumpIsWrittenOrItsFailureNamesTheFile)
{
    Launch([&](TFormRipper& r) {
        Open(r);
        const std::string dump = dir_.File("ram.64k");
        script().ExpectSaveDialog("Save As", dump);
        r.SaveRAMDump1->Click();
        // The dump is the bare memory, byte for byte, with nothing of the snapshot's own format
        // around it.
        EXPECT_EQ(ReadAll(dump), ram_);
        EXPECT_EQ(script().Last().offeredName, "Untitled.64k");

        // The folder "missing" does not exist, so the file cannot be created and the message must
        // give its full path.
        const std::string bad = dir_.File("missing/ram.64k");
        script().ExpectSaveDialog("Save As", bad);
        script().ExpectMessage("Could not write the file \"" + bad + "\".", "Mozaro");
        r.SaveRAMDump1->Click();
        // Also shows that the failed save left neither a file nor a new folder behind.
        EXPECT_EQ(dir_.EntryCount(), 2u);  // the snapshot and the dump
        EXPECT_EQ(closes_, 0);
    });
}

TEST_F(Ripper, TheDialogLiesOnTheScreen)
{
    Launch([&](TFormRipper& r) {
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The dialog's whole area must fit, not just its corner. The screen's size is printed on
        // failure, since the result depends on it.
        EXPECT_TRUE(screen.contains(r.geometry())) << screen.width() << " x " << screen.height();
        EXPECT_EQ(r.Client()->size(), QSize(494, 276));
    });
}

TEST_F(Ripper, KindsTheProjectCannotUseAreDisabledAndGrey)
{
    Launch([&](TFormRipper& r) {
        EXPECT_TRUE(r.ScrollBar_Tiles->Enabled());
        // The main window's colouring is not per tile cell here, so the project has no use for
        // attributes.
        EXPECT_FALSE(r.ScrollBar_Attribs->Enabled());
        EXPECT_FALSE(r.EditBox_AttribsOff->Enabled());
        EXPECT_FALSE(r.UpDown_AttribsOff->Enabled());
        EXPECT_EQ(r.Label_Attribs->FontColour(), 0x808080u);
        EXPECT_NE(r.Label_Tiles->FontColour(), 0x808080u);
    });
    form().Radio_RamPerCell->SetChecked(true);
    // Set before the launch, which keeps the tile size for the project it makes. With one cell a
    // tile there is nothing to rip for the tile set.
    CurrentProject->tileSize = 1;
    Launch([&](TFormRipper& r) {
        EXPECT_FALSE(r.ScrollBar_Tiles->Enabled());
        EXPECT_FALSE(r.EditBox_TilesOff->Enabled());
        EXPECT_FALSE(r.UpDown_TilesOff->Enabled());
        EXPECT_EQ(r.Label_Tiles->FontColour(), 0x808080u);
        EXPECT_TRUE(r.ScrollBar_Attribs->Enabled());
        Open(r);
        // Attributes carry a material in their high nibble; the RAM colour keeps its nibble.
        r.ScrollBar_Attribs->SetPosition(0xF0);
        // Byte 8 is the attribute of character 0, and cell 1 takes that of character 1, at 0xF000
        // + 1. Both must hold the full byte, high nibble included.
        EXPECT_EQ(project().charSet->data[8], Ram(0xF000));
        EXPECT_EQ(project().cellAttribs[1], Ram(0xF001));
    });
    EXPECT_LT(project().ramColour, 16);
}

}  // namespace
