// How the controls run their handlers, by the user and from code.
#include "platform/ui_fixture.h"

#include <QApplication>
#include <QClipboard>

#include <functional>
#include <memory>

namespace {

using ui::sim::Click;

// Checks how controls change state and run their handlers, set from code on one side and worked by
// simulated mouse, keys and wheel on the other. The checks are entries of a table; a parameterised
// test picks an entry by index and runs it on an empty host widget that the fixture builds anew
// each time. An entry creates its controls on that host, attaches handlers that count or log, and
// compares the counts after each action. The steps within an entry build on each other, so their
// order matters, while entries do not share controls.
class Controls : public ui::UiTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the first widget is made, and TearDown undoes the two
        // in reverse.
        UiTest::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(400, 300);
    }
    void TearDown() override
    {
        // Deletes the controls with their parent. Their handlers still refer to locals of the
        // finished case, so a control must not run a handler while it is being destroyed.
        host.reset();
        UiTest::TearDown();
    }
    std::unique_ptr<QWidget> host;
};

// One row of the table. The function does its own checks on the host it is given; the name only
// serves to tell rows apart in a failure report.
struct Case {
    const char* name;
    std::function<void(QWidget*)> run;
};

const Case kCases[] = {
    {"check box runs OnClick once per change, from code and by the user",
     [](QWidget* host) {
         auto* chk = ui::Create<ui::CheckBox>(host, "Show grids");
         chk->SetBounds(0, 0, 100, 17);
         int runs = 0;
         chk->OnClick = [&] { ++runs; };
         chk->SetChecked(true);
         EXPECT_EQ(runs, 1);
         // Setting the value the box already has is no change and runs nothing.
         chk->SetChecked(true);
         EXPECT_EQ(runs, 1);
         Click(chk);
         EXPECT_EQ(runs, 2);
         EXPECT_FALSE(chk->Checked());
         // The inner call sets the value already in place, so it ends there. If it counted as a
         // change, the handler would call itself without end.
         chk->OnClick = [&] { ++runs; chk->SetChecked(chk->Checked()); };  // a handler that sets it again
         chk->SetChecked(true);
         EXPECT_EQ(runs, 3);
     }},
    {"radio buttons of one parent form a group; OnClick runs when one becomes checked",
     [](QWidget* host) {
         ui::RadioButton* r[3];
         int runs[3] = {0, 0, 0};
         for (int i = 0; i < 3; ++i) {
             r[i] = ui::Create<ui::RadioButton>(host, "r");
             r[i]->SetBounds(0, 20 * i, 80, 17);
         }
         r[0]->SetChecked(true);  // before connecting: runs nothing
         for (int i = 0; i < 3; ++i)
             r[i]->OnClick = [&runs, i] { ++runs[i]; };
         r[1]->SetChecked(true);
         EXPECT_FALSE(r[0]->Checked());
         // The button that loses its check runs nothing. Only the one that gains it does, so the
         // sum is 1.
         EXPECT_EQ(runs[0] + runs[1] + runs[2], 1);
         EXPECT_EQ(runs[1], 1);
         Click(r[2]);
         EXPECT_EQ(runs[2], 1);
         Click(r[2]);  // already checked
         EXPECT_EQ(runs[2], 1);
         // Code can leave a group with no button checked. A plain exclusive group in Qt refuses to
         // uncheck its checked button.
         r[2]->SetChecked(false);
         EXPECT_FALSE(r[0]->Checked() || r[1]->Checked() || r[2]->Checked());
     }},
    {"speed buttons: down from code runs nothing, a click puts it down and runs OnClick",
     [](QWidget* host) {
         ui::SpeedButton* b[3];
         int runs = 0;
         for (int i = 0; i < 3; ++i) {
             // The last argument is the group: the first two buttons share group 1 and the third
             // is alone in group 2, though all have the same parent.
             b[i] = ui::Create<ui::SpeedButton>(host, ui::Glyph::MapPan, i < 2 ? 1 : 2);
             b[i]->SetBounds(0, 30 * i, 23, 22);
             b[i]->OnClick = [&] { ++runs; };
         }
         b[0]->SetDown(true);
         b[2]->SetDown(true);
         // Pushes out the first button, which shares its group, and leaves the third one down.
         b[1]->SetDown(true);
         EXPECT_EQ(runs, 0);
         EXPECT_FALSE(b[0]->Down());
         EXPECT_TRUE(b[2]->Down()) << "another group";
         Click(b[0]);
         EXPECT_EQ(runs, 1);
         EXPECT_TRUE(b[0]->Down());
         EXPECT_FALSE(b[1]->Down());
         Click(b[0]);  // the one down stays down
         EXPECT_TRUE(b[0]->Down());
         // Unlike a radio button, a speed button that is already down runs OnClick again when
         // clicked.
         EXPECT_EQ(runs, 2);
     }},
    {"page set from code runs no OnChange; the user's tab does",
     [](QWidget* host) {
         auto* pages = ui::Create<ui::PageControl>(host);
         pages->SetBounds(0, 0, 300, 200);
         ui::TabSheet* map = pages->AddPage("Map", "TabSheet_Map");
         ui::TabSheet* tiles = pages->AddPage("Tiles", "TabSheet_Tiles");
         int runs = 0;
         pages->OnChange = [&] { ++runs; };
         pages->SetActivePage(tiles);
         EXPECT_EQ(pages->ActivePage(), tiles);
         pages->SetActivePage(map);
         EXPECT_EQ(runs, 0);
         ui::sim::ClickTab(pages, tiles);
         EXPECT_EQ(runs, 1);
         EXPECT_EQ(pages->ActivePage(), tiles);
         // Stands for the user's choice, so it runs OnChange where SetActivePage does not.
         pages->ChoosePage(map);
         EXPECT_EQ(runs, 2);
         // Sent to the tab bar itself, because a Qt tab bar would otherwise switch pages on the
         // wheel.
         ui::sim::Wheel(pages->tabBar(), -1);
         EXPECT_EQ(pages->ActivePage(), map) << "the wheel changes no page";
         EXPECT_EQ(pages->Page(0)->Caption(), "Map");
         auto* doomed = ui::Create<ui::PageControl>(host);
         doomed->AddPage("a");
         // With two pages, taking away the current one could make the other current, which is the
         // change that must stay silent.
         doomed->AddPage("b");
         int late = 0;
         doomed->OnChange = [&] { ++late; };
         delete doomed;  // taking the pages down runs no handler
         EXPECT_EQ(late, 0);
         EXPECT_EQ(map->Name(), "TabSheet_Map");
     }},
    {"scroll bar clamps and runs OnChange only on a real change",
     [](QWidget* host) {
         auto* bar = ui::Create<ui::ScrollBar>(host, ui::Orientation::Vertical);
         bar->SetBounds(0, 0, 16, 200);
         bar->SetRange(0, 100);
         int runs = 0;
         bar->OnChange = [&] { ++runs; };
         bar->SetPosition(50);
         bar->SetPosition(50);
         EXPECT_EQ(runs, 1);
         // Clamped to 100, which still differs from 50 and so counts as one change.
         bar->SetPosition(500);
         EXPECT_EQ(bar->Position(), 100);
         EXPECT_EQ(runs, 2);
         bar->SetPosition(-3);
         EXPECT_EQ(bar->Position(), 0);
         bar->SetPosition(30);
         // The moves to 0 and to 30 ran the handler as well, so the count starts afresh.
         runs = 0;
         bar->SetMax(20);  // pulls the position down
         EXPECT_EQ(bar->Position(), 20);
         EXPECT_EQ(runs, 1);
         // Raising the maximum again does not bring back the earlier 30; the position stays at 20
         // and no handler runs.
         bar->SetMax(40);
         EXPECT_EQ(runs, 1);
         EXPECT_EQ(bar->Max(), 40);
         // The minimum was 0 and follows down to -5, which leaves -5 as the only possible
         // position.
         bar->SetMax(-5);
         EXPECT_EQ(bar->Position(), -5) << "a new maximum below the minimum moves both";
     }},
    {"a scroll bar made a tab stop takes the focus; its keys step it as its arrows do, either way up",
     [](QWidget* host) {
         for (const auto orientation : {ui::Orientation::Horizontal, ui::Orientation::Vertical}) {
             auto* bar = ui::Create<ui::ScrollBar>(host, orientation);
             EXPECT_EQ(bar->focusPolicy(), Qt::NoFocus) << "the map's bars leave the focus where it is";
             bar->SetTabStop(true);
             EXPECT_EQ(bar->focusPolicy(), Qt::StrongFocus);
             bar->SetRange(0, 10);
             bar->SetLargeChange(3);
             std::string seen;
             bar->OnChange = [&] { seen += std::to_string(bar->Position()) + " "; };
             // Right and Down both add one, Left and Up both take one off, whichever way the bar
             // lies. From 0 that gives 1 2 1 0; the page keys move by the large change to 3 and
             // back to 0, End goes to 10 and Home to 0. The final Up is already at the end and
             // logs nothing.
             for (const int key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up, Qt::Key_PageDown,
                                   Qt::Key_PageUp, Qt::Key_End, Qt::Key_Home, Qt::Key_Up})
                 ui::sim::Key(bar, key);
             ui::sim::Key(bar, Qt::Key_Right, {}, Qt::ControlModifier);  // a short-cut's, not the bar's
             EXPECT_EQ(seen, "1 2 1 0 3 0 10 0 ") << "at the end a key changes nothing";
         }
     }},
    {"a scroll bar with the focus shows it",
     [](QWidget* host) {
         auto* bar = ui::Create<ui::ScrollBar>(host, ui::Orientation::Horizontal);
         bar->SetBounds(0, 0, 200, 17);
         bar->SetTabStop(true);
         auto* other = ui::Create<ui::Edit>(host);
         host->show();
         // Qt gives a widget the keyboard focus only inside the active window.
         QApplication::setActiveWindow(host);
         other->SetFocus();
         // Taken while the edit has the focus, so the two later pictures can differ from it by the
         // focus mark alone.
         const QImage unfocused = bar->grab().toImage();
         bar->SetFocus();
         // Stops here if the focus did not arrive, since comparing pictures would then say nothing
         // about the mark.
         ASSERT_TRUE(bar->hasFocus());
         EXPECT_NE(bar->grab().toImage(), unfocused);
         other->SetFocus();
         EXPECT_EQ(bar->grab().toImage(), unfocused);
     }},
    {"an edit's OnExit runs when the focus moves on, not when the window loses it",
     [](QWidget* host) {
         auto* first = ui::Create<ui::Edit>(host);
         auto* second = ui::Create<ui::Edit>(host);
         int exits = 0;
         first->OnExit = [&] { ++exits; };
         host->show();
         QApplication::setActiveWindow(host);
         first->SetFocus();
         ASSERT_EQ(QApplication::focusWidget(), first);
         // Qt's tab order follows the order of creation, so Tab leads from the first edit to the
         // second.
         ui::sim::Key(first, Qt::Key_Tab);
         EXPECT_EQ(QApplication::focusWidget(), second);
         EXPECT_EQ(exits, 1);
         first->SetFocus();
         QWidget other;
         other.show();
         // The edit loses the keyboard only because another window became active. That is not an
         // exit, so the count stays at 1.
         QApplication::setActiveWindow(&other);
         EXPECT_EQ(exits, 1);
         QApplication::setActiveWindow(host);
         // Once the window is active again, really moving on from the first edit counts as its
         // second exit.
         second->SetFocus();
         EXPECT_EQ(exits, 2);
     }},
    {"up-down reads its position from the edit, clamps, steps and runs OnClick on arrows only",
     [](QWidget* host) {
         auto* edit = ui::Create<ui::Edit>(host);
         edit->SetBounds(0, 0, 35, 21);
         // The numbers are the lowest value, the highest value and the starting position.
         auto* ud = ui::Create<ui::UpDown>(host, 1, 256, 8);
         ud->SetBounds(35, 0, 16, 21);
         // Linking writes the position into the edit at once, so it shows 8 before anything is
         // stepped.
         ud->SetAssociate(edit);
         EXPECT_EQ(edit->Text(), "8");
         int clicks = 0;
         ud->OnClick = [&] { ++clicks; };
         ud->SetPosition(300);
         EXPECT_EQ(edit->Text(), "256");
         EXPECT_EQ(clicks, 0);
         edit->SetText("");
         ui::sim::Type(edit, "300");
         EXPECT_EQ(edit->Text(), "300") << "typing is not refused";
         // The edit keeps the typed 300 while the position read from it is clamped to 256.
         EXPECT_EQ(ud->Position(), 256);
         // The step starts from the clamped position and not from the text: 256 goes to 255, where
         // the typed 300 would have given 299.
         Click(ud->DownArrow());
         EXPECT_EQ(clicks, 1);
         EXPECT_EQ(edit->Text(), "255");
         // The Up key in the linked edit does the same as the upper arrow, OnClick included.
         ui::sim::Key(edit, Qt::Key_Up);
         EXPECT_EQ(clicks, 2);
         EXPECT_EQ(ud->Position(), 256);
         ui::sim::Key(edit, Qt::Key_Up);  // at the end: stays, still a click
         EXPECT_EQ(ud->Position(), 256);
         EXPECT_EQ(clicks, 3);
         // Neither the edit nor the arrows react to the wheel, so position and click count both
         // stay.
         ui::sim::Wheel(edit, 3);
         ui::sim::Wheel(ud, -3);
         EXPECT_EQ(ud->Position(), 256);
         EXPECT_EQ(clicks, 3);
         edit->SetText("abc");
         EXPECT_EQ(ud->Position(), 256) << "no number keeps the last position";
         edit->SetText("0");
         // The text 0 is a number but lies below the range, so it reads as the lowest value, 1.
         // The next click steps from there to 2.
         EXPECT_EQ(ud->Position(), 1);
         Click(ud->UpArrow());
         EXPECT_EQ(edit->Text(), "2");
         ud->SetEnabled(false);
         // While disabled the arrow neither steps nor counts, so clicks stays at the 4 reached by
         // the click before.
         Click(ud->UpArrow());
         EXPECT_EQ(clicks, 4);
         // The position was 2, below the new minimum, so it is raised to 5 and written to the
         // edit. Like other changes from code, this runs no OnClick.
         ud->SetRange(5, 10);
         EXPECT_EQ(edit->Text(), "5") << "a new range that moves the position shows it";
         // A wider range contains the 5 already, so nothing moves back.
         ud->SetRange(1, 256);
         EXPECT_EQ(edit->Text(), "5");
         EXPECT_EQ(clicks, 4);
     }},
    {"edit key presses reach OnKeyPress, which may discard them; Enter is 13",
     [](QWidget* host) {
         auto* edit = ui::Create<ui::Edit>(host);
         std::string seen;
         // The key comes by reference, and setting it to 0 discards it. It is logged first, so
         // discarded keys appear in seen too.
         edit->OnKeyPress = [&](char& key) {
             seen += key == 13 ? '#' : key == 8 ? '<' : key;
             // Backspace and Enter have to be let through by hand, since a test for digits alone
             // would throw them away.
             if (key != 8 && key != 13 && (key < '0' || key > '9'))
                 key = 0;
         };
         int changes = 0;
         edit->OnChange = [&] { ++changes; };
         // The 1 is taken, x is dropped, 2 is taken, backspace removes it and 3 is taken, which
         // leaves 13. Those are four changes of text; the dropped x and Enter make none.
         ui::sim::Type(edit, "1x2\b3\r");
         EXPECT_EQ(seen, "1x2<3#");
         EXPECT_EQ(edit->Text(), "13");
         EXPECT_EQ(changes, 4);
         // Unlike the OnClick of an up-down, an edit's OnChange also runs for a change made by
         // code.
         edit->SetText("7");
         EXPECT_EQ(changes, 5);
         auto* upper = ui::Create<ui::Edit>(host);
         upper->SetUpperCase(true);
         ui::sim::Type(upper, "ab1");
         EXPECT_EQ(upper->Text(), "AB1");
         EXPECT_FALSE(edit->acceptDrops()) << "drops must reach the window";
     }},
    {"an upper-case edit turns pasted text to capitals, within its length",
     [](QWidget* host) {
         auto* edit = ui::Create<ui::Edit>(host);
         edit->SetUpperCase(true);
         // Four places, so only the first four of the six pasted characters fit.
         edit->setMaxLength(4);
         QGuiApplication::clipboard()->setText("c0ffee");
         edit->setFocus();
         ui::sim::Key(edit, Qt::Key_V, {}, Qt::ControlModifier);
         EXPECT_EQ(edit->Text(), "C0FF");
         // Emptied first, because an edit that is already at its full length would take nothing
         // more.
         edit->SetText("");
         edit->paste();  // the box's own menu
         EXPECT_EQ(edit->Text(), "C0FF");
         edit->SetUpperCase(false);
         edit->SetText("");
         // The same clipboard text now stays as it is, so the capitals were made while pasting and
         // the clipboard was not altered.
         edit->paste();
         EXPECT_EQ(edit->Text(), "c0ff");
     }},
    {"buttons run OnClick when clicked or Click()ed, not when disabled",
     [](QWidget* host) {
         auto* b = ui::Create<ui::Button>(host, "Change Size");
         b->SetBounds(0, 0, 89, 21);
         int runs = 0;
         b->OnClick = [&] { ++runs; };
         Click(b);
         b->Click();
         EXPECT_EQ(runs, 2);
         b->SetEnabled(false);
         // Both ways are tried on the disabled button, the method and the mouse, and neither may
         // add to the 2 runs.
         b->Click();
         Click(b);
         EXPECT_EQ(runs, 2);
         EXPECT_FALSE(b->Enabled());
     }},
    {"common properties",
     [](QWidget* host) {
         auto* group = ui::Create<ui::GroupBox>(host, "Tools");
         group->SetBounds(10, 295, 192, 162);
         auto* r = ui::Create<ui::RadioButton>(group, "Cell Selector");
         r->SetBounds(32, 96, 113, 17);
         r->SetHint("Select 'Cell Selector' tool");
         r->SetTag(5);
         EXPECT_EQ(r->Left(), 32);
         EXPECT_EQ(r->Top(), 96);
         EXPECT_EQ(r->Width(), 113);
         EXPECT_EQ(r->Height(), 17);
         EXPECT_EQ(r->Hint(), "Select 'Cell Selector' tool");
         EXPECT_EQ(r->Tag(), 5);
         group->SetEnabled(false);
         // Qt's own isEnabled would answer false for a child of a disabled group.
         EXPECT_TRUE(r->Enabled()) << "its own setting";
         r->SetVisible(false);
         EXPECT_FALSE(r->Visible());
         r->SetVisible(true);
         // True although the host is never shown in this case: it is the control's own setting,
         // where Qt's isVisible would still say false.
         EXPECT_TRUE(r->Visible());
         r->SetCursor(ui::CursorPoint);
         EXPECT_EQ(r->Cursor(), ui::CursorPoint);
         auto* label = ui::Create<ui::Label>(host, "Tile count", true);
         EXPECT_TRUE(label->font().bold());
         EXPECT_GT(label->Width(), 20) << "sizes itself";
         label->SetCaption("RAM colour <b>x</b>");
         EXPECT_EQ(label->textFormat(), Qt::PlainText) << "captions are shown as written";
         label->SetFontColour(0xFF0000);
         EXPECT_EQ(label->FontColour(), 0xFF0000u);
         auto* panel = ui::Create<ui::Panel>(host, 0x00FF00);
         EXPECT_EQ(panel->Colour(), 0x00FF00u);
     }},
    {"colours set again stay, and stay set when the application palette changes",
     [](QWidget* host) {
         auto* label = ui::Create<ui::Label>(host, "Tile count");
         const Rgb inherited = label->FontColour();
         // Setting the colour already on show must not be skipped as no change. It has to become
         // the label's own, or the palette change below would replace it.
         label->SetFontColour(inherited);  // the colour it already shows, now its own
         auto* panel = ui::Create<ui::Panel>(host, 0x00FF00);
         panel->SetColour(0x00FF00);
         panel->SetColour(0x123456);
         panel->SetColour(0x123456);
         // The palette belongs to the whole application and would reach later cases, so it is kept
         // here and put back at the end.
         const QPalette saved = QApplication::palette();
         QPalette changed = saved;
         changed.setColor(QPalette::WindowText, QColor::fromRgb(0xFF00FFu | 0xFF000000u));
         changed.setColor(QPalette::Window, QColor::fromRgb(0x00FFFFu | 0xFF000000u));
         // Gets no colour of its own and is the counterpart to the other two controls: it must
         // follow the new palette.
         auto* plain = ui::Create<ui::Label>(host, "Tile size");
         QApplication::setPalette(changed);
         // Delivers any change notices still queued before the colours are read.
         QCoreApplication::sendPostedEvents();
         EXPECT_EQ(plain->FontColour(), 0xFF00FFu) << "inherits";
         EXPECT_EQ(label->FontColour(), inherited);
         // The mask drops the alpha byte, so that 0xFF123456 compares equal to 0x123456.
         EXPECT_EQ(panel->palette().color(QPalette::Window).rgb() & 0xFFFFFFu, 0x123456u);
         EXPECT_EQ(panel->Colour(), 0x123456u);
         panel->SetColour(0x654321);
         EXPECT_EQ(panel->palette().color(QPalette::Window).rgb() & 0xFFFFFFu, 0x654321u);
         QApplication::setPalette(saved);
     }},
    {"paint box shows the image unscaled and clipped and forwards the mouse",
     [](QWidget* host) {
         auto* box = ui::Create<ui::PaintBox>(host);
         box->SetBounds(0, 0, 20, 10);
         Image img(4, 3);
         img.Fill(0x2AB400);
         // Marks the last pixel of the 4 by 3 picture, which would sit elsewhere if the picture
         // were stretched.
         img.SetPixel(3, 2, 0x123456);
         box->Draw(img);
         EXPECT_EQ(box->ShownPixel(0, 0), 0x2AB400u);
         EXPECT_EQ(box->ShownPixel(3, 2), 0x123456u);
         // The first column to the right of the picture: nothing is drawn here, though the box is
         // 20 wide.
         EXPECT_EQ(box->ShownPixel(4, 0), 0u) << "unscaled";
         // Only two columns and two rows of the picture fit at this offset, and the rest is cut
         // off. The pixel at 19,9 is the last corner of the box.
         box->Draw(img, 18, 8);
         EXPECT_EQ(box->ShownPixel(19, 9), 0x2AB400u);
         EXPECT_EQ(box->ShownPixel(0, 0), 0u) << "only the last picture is shown; the page shows around it";
         box->Draw(Image());  // no size: draws nothing
         EXPECT_EQ(box->ShownPixel(19, 9), 0x2AB400u);
         int paints = 0;
         box->OnPaint = [&] { ++paints; box->Draw(img); };
         box->grab();
         // Grabbing paints the box once. The Draw inside the handler must not set off a further
         // run.
         EXPECT_EQ(paints, 1);
         std::string log;
         box->OnMouseDown = [&](ui::MouseButton b, ui::ShiftState s, int x, int y) {
             log += "D" + std::to_string(int(b)) + (s.left ? "L" : "") + (s.right ? "R" : "") + (s.shift ? "S" : "") +
                    std::to_string(x) + "," + std::to_string(y) + " ";
         };
         box->OnMouseMove = [&](ui::ShiftState s, int x, int y) {
             log += std::string("M") + (s.left ? "L" : "") + std::to_string(x) + "," + std::to_string(y) + " ";
         };
         box->OnMouseUp = [&](ui::MouseButton b, ui::ShiftState, int, int) { log += "U" + std::to_string(int(b)); };
         // The last argument is the button held before the press. The handler sees the state after
         // it, so both L and R are logged, with S for Shift and 1 for the right button.
         ui::sim::Press(box, 3, 4, ui::MouseButton::Right, Qt::ShiftModifier, Qt::LeftButton);
         // Outside the box, with coordinates passed on unclamped. Both buttons are held, but this
         // handler logs the left one only.
         ui::sim::Move(box, 25, -2, Qt::LeftButton | Qt::RightButton);
         ui::sim::Release(box, 25, -2, ui::MouseButton::Right);
         EXPECT_EQ(log, "D1LRS3,4 ML25,-2 U1");
         log.clear();
         // Qt sends the second press of a double click as an event type of its own, which the box
         // must treat like an ordinary press.
         ui::sim::SendMouse(box, QEvent::MouseButtonDblClick, {1, 1}, Qt::LeftButton, Qt::LeftButton,
                            Qt::NoModifier);
         EXPECT_EQ(log, "D0L1,1 ") << "a double press is a press";
         EXPECT_TRUE(box->hasMouseTracking());
     }},
    {"image control keeps and shows its picture",
     [](QWidget* host) {
         auto* strip = ui::Create<ui::ImageControl>(host);
         strip->SetBounds(10, 465, 192, 32);
         Image img(192, 32);
         img.FillRect(12, 0, 12, 32, 0xFFFFFF);
         strip->SetPicture(img);
         EXPECT_EQ(strip->ShownPixel(12, 5), 0xFFFFFFu);
         // One column left of the white area and not filled, so it reads as 0.
         EXPECT_EQ(strip->ShownPixel(11, 5), 0u);
         EXPECT_EQ(strip->Picture().Width(), 192);
         EXPECT_TRUE(strip->hasMouseTracking());
     }},
    {"a page's OnMouseMove runs over its bare background only",
     [](QWidget* host) {
         auto* pages = ui::Create<ui::PageControl>(host);
         pages->SetBounds(0, 0, 300, 200);
         ui::TabSheet* page = pages->AddPage("Tiles");
         auto* label = ui::Create<ui::Label>(page, "Tile Set", true);
         label->SetBounds(10, 10, 60, 14);
         int runs = 0;
         page->OnMouseMove = [&](ui::ShiftState, int, int) { ++runs; };
         // Well clear of the label, which covers 60 by 14 from 10,10.
         ui::sim::Move(page, 100, 100);
         EXPECT_EQ(runs, 1);
         // The event goes to the page directly, but 15,15 lies within the label, so the page has
         // to look at what is under the point and keep quiet.
         ui::sim::Move(page, 15, 15);  // what the label passed on
         EXPECT_EQ(runs, 1);
         EXPECT_TRUE(page->hasMouseTracking());
     }},
    {"a press handler gets the button pressed and the buttons held apart",
     [](QWidget* host) {
         auto* box = ui::Create<ui::PaintBox>(host);
         box->SetBounds(0, 0, 50, 50);
         ui::MouseButton got{};
         ui::ShiftState held{};
         // Keeps the button that caused the event apart from the buttons that are down, since the
         // two differ when one is pressed while another is held.
         box->OnMouseDown = [&](ui::MouseButton b, ui::ShiftState s, int, int) { got = b, held = s; };
         // Each pair holds the button pressed and the button already held before it.
         const std::pair<ui::MouseButton, Qt::MouseButtons> presses[] = {
             {ui::MouseButton::Right, Qt::LeftButton},
             {ui::MouseButton::Left, Qt::RightButton},
             {ui::MouseButton::Middle, Qt::LeftButton},
             {ui::MouseButton::Other, Qt::LeftButton},
         };
         for (const auto& [button, before] : presses) {
             ui::sim::Press(box, 5, 5, button, Qt::NoModifier, before);
             EXPECT_EQ(got, button);
             // The state handed over includes the new button. Right pressed with left held gives
             // both flags; middle pressed with left held gives the left flag only.
             const Qt::MouseButtons down = before | ui::sim::QtButton(button);
             EXPECT_EQ(held.left, bool(down & Qt::LeftButton));
             EXPECT_EQ(held.right, bool(down & Qt::RightButton));
             ui::sim::Release(box, 5, 5, button);
         }
     }},
    {"memo and combo box",
     [](QWidget* host) {
         auto* memo = ui::Create<ui::Memo>(host);
         memo->SetLines({"one", "two"});
         // The lines come back exactly as set, with no empty line added at the end.
         EXPECT_EQ(memo->Lines(), (std::vector<std::string>{"one", "two"}));
         EXPECT_FALSE(memo->acceptDrops());
         auto* combo = ui::Create<ui::ComboBox>(host);
         combo->SetItems({"Character Set", "Tile Set", "Map", "Tile Attributes"});
         combo->SetItemIndex(2);
         EXPECT_EQ(combo->ItemIndex(), 2);
         // The index follows the text: one that matches no item gives -1, and "Tile Set" below
         // gives 1, the place of that item counted from 0.
         combo->setEditText("Nothing");
         EXPECT_EQ(combo->ItemIndex(), -1);
         combo->setEditText("Tile Set");
         EXPECT_EQ(combo->ItemIndex(), 1);
     }},
};

// Joins the fixture, which supplies the host, with a parameter. The parameter is an index into the
// table and not the entry itself.
class ControlCase : public Controls, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ControlCase, Behaves)
{
    const Case& c = kCases[GetParam()];
    // The generated test name carries only a number, so the entry's own name is added to any
    // failure message.
    SCOPED_TRACE(c.name);
    c.run(host.get());
}

// The range is taken from the size of the table, so a new entry becomes a test without a change
// here. Test names end in the index, so inserting an entry in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Table, ControlCase, ::testing::Range<std::size_t>(0, std::size(kCases)));

}  // namespace
