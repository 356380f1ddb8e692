#pragma once
// Test helper for window tests (header only; include "platform/ui_fixture.h"
// from any tests/<folder>/): UiTest creates the one ui::Application
// (offscreen) for the test program, installs a ScriptedUserInterface per test
// whose failures are gtest failures and whose expectations must all be used,
// and offers mouse and key simulation on widgets.
//
//   class MyTest : public ui::UiTest {};
//   TEST_F(MyTest, Quit) { script().ExpectMessage("Really Quit?", "Mozaro", ui::Answer::No); ... }

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/cursors.h"
#include "platform/forms.h"
#include "platform/scripted_ui.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTabBar>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace ui {

// The one application of a test program; it ends after the last test, so
// that Qt frees what it keeps for the application's life.
inline Application& TestApp()
{
    static std::unique_ptr<Application> app;
    if (app)
        return *app;
    if (App())
        return *App();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static int argc = 1;
    static char name[] = "mozaro_test";
    static char* argv[] = {name, nullptr};
    app = std::make_unique<Application>(argc, argv);
    RegisterCursors();
    struct EndApp : ::testing::Environment {
        void TearDown() override { app.reset(); }
    };
    ::testing::AddGlobalTestEnvironment(new EndApp);  // gtest owns it
    return *app;
}

namespace sim {

inline Qt::MouseButton QtButton(MouseButton b)
{
    switch (b) {
    case MouseButton::Right: return Qt::RightButton;
    case MouseButton::Middle: return Qt::MiddleButton;
    case MouseButton::Other: return Qt::BackButton;
    default: return Qt::LeftButton;
    }
}

inline void SendMouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button, Qt::MouseButtons held,
                      Qt::KeyboardModifiers mods)
{
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), button, held, mods);
    QApplication::sendEvent(w, &e);
}

// Press at (x, y) with `held` the buttons already down besides this one.
inline void Press(QWidget* w, int x, int y, MouseButton b = MouseButton::Left,
                  Qt::KeyboardModifiers mods = Qt::NoModifier, Qt::MouseButtons held = Qt::NoButton)
{
    SendMouse(w, QEvent::MouseButtonPress, {x, y}, QtButton(b), held | QtButton(b), mods);
}

inline void Move(QWidget* w, int x, int y, Qt::MouseButtons held = Qt::NoButton,
                 Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    SendMouse(w, QEvent::MouseMove, {x, y}, Qt::NoButton, held, mods);
}

inline void Release(QWidget* w, int x, int y, MouseButton b = MouseButton::Left,
                    Qt::KeyboardModifiers mods = Qt::NoModifier, Qt::MouseButtons stillHeld = Qt::NoButton)
{
    SendMouse(w, QEvent::MouseButtonRelease, {x, y}, QtButton(b), stillHeld, mods);
}

// Press and release at (x, y) of the widget.
inline void ClickAt(QWidget* w, int x, int y, MouseButton b = MouseButton::Left,
                    Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    Press(w, x, y, b, mods);
    Release(w, x, y, b, mods);
}

// Press and release in the middle of the widget (a user's click).
inline void Click(QWidget* w, MouseButton b = MouseButton::Left, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    const QPoint c = w->rect().center();
    ClickAt(w, c.x(), c.y(), b, mods);
}

inline void Key(QWidget* w, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &release);
}

// Types the characters one key at a time.
inline void Type(QWidget* w, const std::string& text)
{
    for (char c : text) {
        if (c == '\r')
            Key(w, Qt::Key_Return, "\r");
        else if (c == '\b')
            Key(w, Qt::Key_Backspace, "\b");
        else
            Key(w, QChar(c).toUpper().unicode(), QString(QChar(c)));
    }
}

inline void Wheel(QWidget* w, int steps)
{
    const QPoint c = w->rect().center();
    QWheelEvent e(QPointF(c), QPointF(w->mapToGlobal(c)), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
}

// As the system delivers it: to the shown window of w, which picks the widget
// under the mouse (or the one holding it while a button is down). (x, y) is in
// w's coordinates and may lie outside it.
inline void WindowMouse(QWidget* w, QEvent::Type type, int x, int y, Qt::MouseButton button,
                        Qt::MouseButtons held, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, QPoint(x, y));
    QMouseEvent e(type, QPointF(at), QPointF(top->mapToGlobal(at)), button, held, mods);
    if (top->windowHandle())
        QApplication::sendEvent(top->windowHandle(), &e);
}

// The user clicks the tab of a page.
inline void ClickTab(PageControl* pages, TabSheet* page)
{
    QTabBar* bar = pages->tabBar();
    const QPoint c = bar->tabRect(pages->indexOf(page)).center();
    Press(bar, c.x(), c.y());
    Release(bar, c.x(), c.y());
}

}  // namespace sim

class UiTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { TestApp(); }

    void SetUp() override
    {
        TestApp();
        script_ = std::make_unique<ScriptedUserInterface>();
        script_->OnFailure = [](const std::string& why) { ADD_FAILURE() << why; };
    }

    void TearDown() override
    {
        EXPECT_EQ(script_->Pending(), 0u) << "expected boxes or dialogs that never opened";
        script_.reset();
    }

    ScriptedUserInterface& script() { return *script_; }

private:
    std::unique_ptr<ScriptedUserInterface> script_;
};

}  // namespace ui
