// The application object, the main window frame, hints, drops and the close question.
#include "platform/ui_fixture.h"

#include <QDropEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>
#include <QWindow>

#include <functional>
#include <memory>
#include <utility>
#include <stdexcept>

namespace {

// Drives the application layer through simulated input: exceptions leaving handlers, the
// fixed-size main window, hints sent to a status bar, dropped files and the mouse held by a paint
// box. Where a message box is due, the test first queues the expected text with script(), then
// does the action that raises it. The last test replaces the user interface with its own class, so
// that it can fail again while a box is open. Geometry is read only after the window is shown and
// pending events have run.
class App : public ui::UiTest {};

TEST_F(App, ExceptionInAHandlerIsShownAndTheProgramGoesOn)
{
    QWidget host;
    auto* b = ui::Create<ui::Button>(&host, "Go");
    b->SetBounds(0, 0, 50, 20);
    int runs = 0;
    b->OnClick = [&] {
        // Counted before the throw, so that a run which ends in an exception still shows in runs.
        ++runs;
        ui::StrToInt("");
    };
    // One expectation for each click. The second click proves that the first exception left the
    // button and its handler working.
    script().ExpectMessage("'' is not a valid integer value", "Mozaro");
    script().ExpectMessage("'' is not a valid integer value", "Mozaro");
    ui::sim::Click(b);
    ui::sim::Click(b);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(script().Last().buttons, ui::Buttons::Ok);
}

TEST_F(App, StartUpGuardShowsTheExceptionAndAnswersNonZero)
{
    // Without an exception the callable's own result is handed through.
    EXPECT_EQ(ui::RunGuarded([] { return 0; }), 0);
    script().ExpectMessage("no memory", "Mozaro");
    // The return type is spelled out because a body that only throws would be deduced as void.
    EXPECT_NE(ui::RunGuarded([]() -> int { throw std::runtime_error("no memory"); }), 0);
    EXPECT_EQ(QApplication::applicationDisplayName(), QApplication::applicationName())
        << "a display name would be appended to every window title";
}

TEST_F(App, MainWindowIsFixedWithTheClientAreaBelowTheMenuBar)
{
    // The size given is that of the client area. The menu bar comes on top of it, so the window
    // itself is taller than 637.
    ui::MainForm form(894, 637);
    form.Menu()->AddSubmenu("Mnu_File", "&File")->Add("Mnu_Exit", "Exit");
    form.SetCaption("Mozaro");
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.Client()->size(), QSize(894, 637));
    EXPECT_GE(form.Client()->y(), form.menuBar()->height());
    // Equal minimum and maximum sizes are what keeps a Qt window from being resized.
    EXPECT_EQ(form.minimumSize(), form.maximumSize()) << "not resizable";
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_EQ(form.Caption(), "Mozaro");
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
}

TEST_F(App, CloseQuestion)
{
    ui::MainForm form(100, 100);
    form.show();
    // Captured by reference, so one handler refuses the first Close and permits the second.
    bool allow = false;
    int closed = 0;
    form.OnCloseQuery = [&](bool& canClose) { canClose = allow; };
    form.OnClose = [&] { ++closed; };
    form.Close();
    EXPECT_TRUE(form.isVisible());
    // OnClose belongs to a close that really happens; a refused one must not run it.
    EXPECT_EQ(closed, 0);
    allow = true;
    form.Close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(closed, 1);
}

TEST_F(App, HintOfTheControlUnderTheMouseShowsInTheStatusBarAlsoWhenDisabled)
{
    ui::MainForm form(300, 200);
    auto* bar = ui::Create<ui::StatusBar>(form.Client());
    bar->SetBounds(0, 176, 300, 24);
    auto* group = ui::Create<ui::GroupBox>(form.Client(), "RAM colouring");
    group->SetBounds(0, 0, 150, 100);
    group->SetHint("the group");
    auto* radio = ui::Create<ui::RadioButton>(group, "Global");
    radio->SetBounds(8, 24, 81, 17);
    radio->SetHint("Select \"Global\" RAM colouring");
    // Left without a hint, so that the lookup has to climb to the group box around it.
    auto* plain = ui::Create<ui::CheckBox>(group, "no hint");
    plain->SetBounds(8, 60, 81, 17);
    auto* disabled = ui::Create<ui::Button>(form.Client(), "Paste");
    disabled->SetBounds(200, 0, 60, 20);
    disabled->SetHint("Paste");
    disabled->SetEnabled(false);
    ui::TestApp().SetHintStatusBar(bar);

    struct Step {
        QWidget* over;
        const char* shown;
    };
    const Step steps[] = {
        {radio, "Select \"Global\" RAM colouring"},
        {plain, "the group"},  // from the parent
        {disabled, "Paste"},
        {form.Client(), ""},
    };
    // The client area comes last, straight after a hint was shown, so the empty text proves that
    // the old hint is taken away.
    for (const Step& s : steps) {
        ui::sim::Move(s.over, 2, 2);
        EXPECT_EQ(bar->SimpleText(), s.shown);
    }
    // Through the window, as the system delivers moves: the window picks the
    // widget under the mouse, a disabled one too.
    form.show();
    QApplication::processEvents();
    // The native window exists only once the form has been shown, and the moves below are sent to
    // it.
    ASSERT_NE(form.windowHandle(), nullptr);
    // Translates a point inside the control to form coordinates. For the button at 200,0 that is
    // 203,3 plus the offset of the client area, which lies below any menu bar.
    auto moveInWindow = [&](QWidget* over) {
        const QPoint at = over->mapTo(&form, QPoint(3, 3));
        QMouseEvent e(QEvent::MouseMove, QPointF(at), QPointF(form.mapToGlobal(at)), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(form.windowHandle(), &e);
    };
    moveInWindow(disabled);
    EXPECT_EQ(bar->SimpleText(), "Paste");
    moveInWindow(radio);
    EXPECT_EQ(bar->SimpleText(), "Select \"Global\" RAM colouring");
    // A view's own text stays while the hint does not change.
    ui::sim::Move(radio, 2, 2);
    // Overwrites the hint as a view would. The next move stays on the same radio button, so the
    // hint is unchanged and must not be written again.
    bar->SetSimpleText("(X : 1, Y : 2)");
    ui::sim::Move(radio, 3, 3);
    EXPECT_EQ(bar->SimpleText(), "(X : 1, Y : 2)");
    // The bar dies with the form at the end of this test while the application object goes on, so
    // the link is cut first.
    ui::TestApp().SetHintStatusBar(nullptr);
}

TEST_F(App, ToolBarButtonsAndTheirTooltips)
{
    QWidget host;
    auto* tools = ui::Create<ui::ToolBar>(&host);
    tools->SetBounds(0, 0, 894, 31);
    tools->AddSeparator(8);
    ui::ToolButton* cut = tools->AddButton("Btn_Cut", ui::Glyph::Cut, "Cut");
    // The last argument asks for a tooltip. The cut button, added without it, has an empty one.
    ui::ToolButton* undo = tools->AddButton("Btn_Undo", ui::Glyph::Undo, "Undo", true);
    tools->AddSeparator(20);
    ui::ToolButton* up = tools->AddButton("Btn_Up", ui::Glyph::ScrollUp, "Scroll up");
    // Items follow each other from the left: the separator of 8 puts Cut at 8, its width of 23
    // puts Undo at 31, which ends at 54, and the separator of 20 puts the last button at 74.
    EXPECT_EQ(cut->Left(), 8);
    EXPECT_EQ(undo->Left(), 31);
    EXPECT_EQ(up->Left(), 74);
    EXPECT_EQ(cut->Width(), 23);
    EXPECT_TRUE(cut->toolTip().isEmpty());
    EXPECT_EQ(undo->toolTip().toStdString(), "Undo");
    EXPECT_EQ(up->Hint(), "Scroll up");
    int runs = 0;
    cut->OnClick = [&] { ++runs; };
    ui::sim::Click(cut);
    cut->SetEnabled(false);
    ui::sim::Click(cut);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(cut->iconSize(), QSize(16, 16));
}

TEST_F(App, DroppedFilesReachTheWindowAlsoOverAnEdit)
{
    ui::MainForm form(300, 200);
    auto* edit = ui::Create<ui::Edit>(form.Client());
    edit->SetBounds(10, 10, 100, 21);
    std::vector<std::string> got;
    form.OnDropFiles = [&](const std::vector<std::string>& names) { got = names; };
    EXPECT_TRUE(form.acceptDrops());
    // The edit has to decline drops itself, because Qt offers them to the innermost widget that
    // accepts them and only then to its parents.
    EXPECT_FALSE(edit->acceptDrops());

    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/a.zbk"), QUrl::fromLocalFile("/tmp/b.zbk")});
    // Dropped over the edit: the window takes it.
    QDragEnterEvent enter(QPoint(20, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The drag-enter must go first: Qt remembers the widget that accepted it and hands the later
    // drop to that one.
    QApplication::sendEvent(edit, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(20, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(edit, &drop);
    EXPECT_EQ(got, (std::vector<std::string>{"/tmp/a.zbk", "/tmp/b.zbk"}));

    got.clear();
    // Delivers names without any Qt event. The list is emptied before, so names left from the
    // earlier drop cannot satisfy the check.
    form.DeliverDrop({"/tmp/c.zbk"});
    EXPECT_EQ(got, (std::vector<std::string>{"/tmp/c.zbk"}));
    got.clear();
    form.DeliverDrop({});
    EXPECT_TRUE(got.empty());
}

}  // namespace

namespace {

class Exceptions : public ui::UiTest {};

TEST_F(Exceptions, AChangeFromCodeHandsTheHandlersExceptionBackToTheCode)
{
    QWidget host;
    auto* chk = ui::Create<ui::CheckBox>(&host, "x");
    chk->OnClick = [] { throw std::runtime_error("from the handler"); };
    // The setter runs the handler before it returns, so the exception passes through it to the
    // caller and no message box is involved.
    EXPECT_THROW(chk->SetChecked(true), std::runtime_error);
    // The new state is in place before the handler runs and is not rolled back when the handler
    // throws.
    EXPECT_TRUE(chk->Checked());
    auto* bar = ui::Create<ui::ScrollBar>(&host, ui::Orientation::Horizontal);
    bar->OnChange = [] { throw std::runtime_error("bar"); };
    EXPECT_THROW(bar->SetPosition(3), std::runtime_error);
    // By the user: shown, and the program goes on.
    script().ExpectMessage("from the handler", "Mozaro");
    ui::sim::Click(chk);
    EXPECT_FALSE(chk->Checked());
}

}  // namespace

namespace {

class Capture : public ui::UiTest {};

TEST_F(Capture, APaintBoxKeepsTheMouseWhileAButtonIsHeld)
{
    ui::MainForm form(300, 200);
    auto* box = ui::Create<ui::PaintBox>(form.Client());
    box->SetBounds(10, 10, 50, 50);
    form.show();
    QApplication::processEvents();
    std::string log;
    box->OnMouseDown = [&](ui::MouseButton, ui::ShiftState, int x, int y) {
        log += "D" + std::to_string(x) + "," + std::to_string(y) + " ";
    };
    box->OnMouseMove = [&](ui::ShiftState s, int x, int y) {
        log += std::string("M") + (s.left ? "L" : "") + std::to_string(x) + "," + std::to_string(y) + " ";
    };
    box->OnMouseUp = [&](ui::MouseButton, ui::ShiftState, int x, int y) {
        // No space follows a release, which is why the hover joins on in the expected log.
        log += "U" + std::to_string(x) + "," + std::to_string(y);
    };
    auto send = [&](QEvent::Type type, QPoint inBox, Qt::MouseButton button, Qt::MouseButtons held) {
        ui::sim::WindowMouse(box, type, inBox.x(), inBox.y(), button, held);
    };
    send(QEvent::MouseButtonPress, {5, 6}, Qt::LeftButton, Qt::LeftButton);
    // Far outside the 50 by 50 box, yet still the box's move while the button is down. Coordinates
    // stay relative to the box and are not clamped, hence the -5.
    send(QEvent::MouseMove, {200, -5}, Qt::NoButton, Qt::LeftButton);
    // In a release event Qt no longer counts the released button among those held.
    send(QEvent::MouseButtonRelease, {200, -5}, Qt::LeftButton, Qt::NoButton);
    send(QEvent::MouseMove, {20, 20}, Qt::NoButton, Qt::NoButton);  // hover
    EXPECT_EQ(log, "D5,6 ML200,-5 U200,-5M20,20 ");
}

}  // namespace

namespace {

// Answers every box; while the first is "open", a handler fails again.
class NestingUi : public ui::UserInterface {
public:
    std::function<void()> whileOpen;
    std::vector<std::string> texts;
    ui::Answer MessageBox(const std::string& text, const std::string&, ui::Buttons, ui::Answer) override
    {
        // Recorded before the hook runs, so texts keeps the order in which the boxes were opened.
        texts.push_back(text);
        // The hook is emptied before it is called, so a box opened from within it could not start
        // it a second time.
        if (whileOpen)
            std::exchange(whileOpen, nullptr)();
        return ui::Answer::Ok;
    }
    // Dialogs are answered as cancelled at once, so that nothing waits for a user.
    bool RunOpenDialog(ui::FileDialog&) override { return false; }
    bool RunSaveDialog(ui::FileDialog&) override { return false; }
    int RunModal(ui::Form&) override { return ui::mrCancel; }
};

TEST(Cascade, AnExceptionRaisedWhileOneIsShownGoesToTheErrorStream)
{
    // This test has no fixture to prepare things, and a QWidget needs the application object to
    // exist first.
    ui::TestApp();
    NestingUi nesting;
    ui::UserInterface* previous = ui::SetUserInterface(&nesting);
    QWidget host;
    auto* first = ui::Create<ui::Button>(&host, "x");
    first->OnClick = [] { throw std::runtime_error("first"); };
    auto* second = ui::Create<ui::Button>(&host, "y");
    second->OnClick = [] { throw std::runtime_error("second"); };
    // Runs inside the box for "first", so the second handler throws while that box still counts as
    // open.
    nesting.whileOpen = [&] { ui::sim::Click(second); };
    ui::sim::Click(first);
    // The nested exception opened no box: its text would otherwise stand here as a second entry.
    EXPECT_EQ(nesting.texts, std::vector<std::string>{"first"});
    ui::sim::Click(second);  // nothing open any more: shown
    EXPECT_EQ(nesting.texts, (std::vector<std::string>{"first", "second"}));
    // The replacement is a local object, so the earlier interface has to be back before it goes
    // out of scope.
    ui::SetUserInterface(previous);
}

}  // namespace
