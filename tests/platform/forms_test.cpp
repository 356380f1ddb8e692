// A modal form closes only once the handler that closed it has returned.
#include "platform/ui_fixture.h"

#include <QTimer>

#include <string>
#include <vector>

namespace {

class ModalClose : public ui::UiTest {};

// A dialog with one button; the log records what happened in which order.
struct Dialog {
    // Members are built in this order and destroyed in reverse: the form needs the owner's address
    // and the button needs the form's, so the three must not be rearranged.
    QWidget owner;
    ui::Form form{&owner, "Dialog"};
    ui::Button* button = ui::Create<ui::Button>(&form, "Done");
    std::vector<std::string> log;

    Dialog()
    {
        // The handler keeps a pointer to this Dialog, so the object must stay where it was built
        // for as long as the form can close.
        form.OnClose = [this] { log.push_back("closed"); };
    }
};

TEST_F(ModalClose, CodeAfterSettingTheResultRunsOnTheOpenForm)
{
    struct Case {
        const char* name;
        std::function<void(ui::Form&)> close;
        int result;
    };
    // In the last case the result is already mrYes when Close is called. Close must not replace it
    // with mrCancel.
    const Case cases[] = {
        {"modal result", [](ui::Form& f) { f.SetModalResult(ui::mrOk); }, ui::mrOk},
        {"close", [](ui::Form& f) { f.Close(); }, ui::mrCancel},
        {"asked twice", [](ui::Form& f) { f.SetModalResult(ui::mrYes); f.Close(); }, ui::mrYes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dialog d;
        d.button->OnClick = [&] {
            c.close(d.form);
            d.log.push_back("after");
        };
        // d is captured by reference, which works because ShowModal on the next line runs the
        // callback while d is still in scope.
        script().ExpectModal("Dialog", [&](ui::Form&) { ui::sim::Click(d.button); });
        EXPECT_EQ(d.form.ShowModal(), c.result);
        // "after" comes first because setting a result only asks for the close, which waits until
        // OnClick returns. "closed" appears once even in the case that asks twice.
        EXPECT_EQ(d.log, (std::vector<std::string>{"after", "closed"}));
    }
}

TEST_F(ModalClose, ResettingTheResultInTheSameHandlerKeepsTheFormOpen)
{
    Dialog d;
    d.button->OnClick = [&] {
        d.form.SetModalResult(ui::mrOk);
        // mrNone withdraws the request made one line earlier. Since nothing closes before the
        // handler returns, there is still time to take it back.
        d.form.SetModalResult(ui::mrNone);
    };
    script().ExpectModal("Dialog", [&](ui::Form& f) {
        ui::sim::Click(d.button);
        // Checked right after the click, while the form is still shown: an empty log means OnClose
        // has not run. The Close below then ends the form with mrCancel, not the withdrawn mrOk.
        EXPECT_TRUE(d.log.empty());
        f.Close();
    });
    EXPECT_EQ(d.form.ShowModal(), ui::mrCancel);
    EXPECT_EQ(d.log, std::vector<std::string>{"closed"});
}

TEST_F(ModalClose, AButtonsOwnResultClosesAfterItsHandler)
{
    Dialog d;
    // The result sits on the button, so the handler need not set one. The log shows that the
    // handler still runs before the form closes.
    d.button->SetModalResult(ui::mrOk);
    d.button->OnClick = [&] { d.log.push_back("clicked"); };
    script().ExpectModal("Dialog", [&](ui::Form&) { ui::sim::Click(d.button); });
    EXPECT_EQ(d.form.ShowModal(), ui::mrOk);
    EXPECT_EQ(d.log, (std::vector<std::string>{"clicked", "closed"}));
}

// A form shown from a handler of another window closes when its own handler
// returns, not when the outer one does.
TEST_F(ModalClose, AFormShownFromAHandlerClosesWhenItsOwnHandlerReturns)
{
    Dialog d;
    d.button->OnClick = [&] {
        d.form.SetModalResult(ui::mrOk);
        d.log.push_back("after");
    };
    QWidget window;
    auto* launch = ui::Create<ui::Button>(&window, "Launch");
    int shown = 0;
    // The outer handler stays active for the whole life of the modal form, which makes the button
    // click inside it a nested handler.
    launch->OnClick = [&] { shown = d.form.ShowModal(); };
    script().ExpectModal("Dialog", [&](ui::Form&) {
        ui::sim::Click(d.button);
        d.log.push_back("act ends");
    });
    launch->Click();
    EXPECT_EQ(shown, ui::mrOk);
    // "closed" stands before "act ends", so the form closed on return from its own click. Had it
    // waited for the Launch handler, "closed" would have come last.
    EXPECT_EQ(d.log, (std::vector<std::string>{"after", "closed", "act ends"}));
}

TEST_F(ModalClose, TheRealModalLoopEndsAfterTheHandler)
{
    Dialog d;
    bool visibleAfter = false;
    d.button->OnClick = [&] {
        d.form.SetModalResult(ui::mrOk);
        // Read inside the handler, straight after the result is set: the form must still be on
        // screen here and hidden once RunModal has returned.
        visibleAfter = d.form.isVisible();
    };
    // RunModal blocks, so the click is queued beforehand and delivered by the modal loop.
    QTimer::singleShot(0, [&] { ui::sim::Click(d.button); });
    QTimer::singleShot(3000, [&] { d.form.done(ui::mrNone); });  // never hang
    ui::QtUserInterface qt;
    EXPECT_EQ(qt.RunModal(d.form), ui::mrOk);
    EXPECT_TRUE(visibleAfter);
    EXPECT_FALSE(d.form.isVisible());
}

// Escape and the close box go through Close as well, and close at once.
TEST_F(ModalClose, EscapeClosesTheRealForm)
{
    Dialog d;
    QTimer::singleShot(0, [&] { ui::sim::Key(&d.form, Qt::Key_Escape); });
    QTimer::singleShot(3000, [&] { d.form.done(0); });
    ui::QtUserInterface qt;
    // No result was set before Escape, so the form reports mrCancel.
    EXPECT_EQ(qt.RunModal(d.form), ui::mrCancel);
    EXPECT_EQ(d.log, std::vector<std::string>{"closed"});
}

class TabOrder : public ui::UiTest {};

TEST_F(TabOrder, TabFollowsTheGivenOrderPassingOverControlsThatTakeNoFocus)
{
    QWidget owner;
    ui::Form form(&owner, "Dialog");
    auto* bar = ui::Create<ui::ScrollBar>(&form, ui::Orientation::Horizontal);
    auto* edit = ui::Create<ui::Edit>(&form);
    auto* upDown = ui::Create<ui::UpDown>(&form);
    auto* button = ui::Create<ui::Button>(&form, "Done");
    auto* tabStop = ui::Create<ui::ScrollBar>(&form, ui::Orientation::Horizontal);
    // A scroll bar takes no focus from Tab unless told to. This one is told to; bar is left alone
    // and must be passed over.
    tabStop->SetTabStop(true);
    // The order differs from that of creation, where bar came first and edit came before button,
    // so the test cannot pass by following creation order.
    form.SetTabOrder({button, upDown, edit, bar, tabStop});
    form.show();
    // Qt gives keyboard focus only within the active window; without this, SetFocus would leave
    // focusWidget null.
    QApplication::setActiveWindow(&form);
    button->SetFocus();
    // Starting from button, Tab skips upDown to reach edit, skips bar to reach tabStop, and then
    // wraps round to button.
    const QWidget* const visits[] = {edit, tabStop, button};
    for (const QWidget* next : visits) {
        ui::sim::Key(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
    // Shift+Tab from the first control wraps backwards to the last.
    ui::sim::Key(QApplication::focusWidget(), Qt::Key_Backtab, {}, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), tabStop);
}

}  // namespace
