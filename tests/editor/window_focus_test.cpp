// Where the keyboard focus goes in the main window: a press on a view, a tool
// button, the page or a tab takes it out of a number box, so the Edit menu's
// short-cuts act on the page again; while a box has it, keys edit its text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTabBar>
#include <QTest>

#include "model/map.h"
#include "window_fixture.h"

namespace {

// Checks where the keyboard focus is, and what keys act on, in a main window that is shown and
// active. FocusBox opens a page and puts the focus in a number box; the tests then click elsewhere
// or send keys and look at the focus widget, the box's text and the project. The window must be
// active before any of this, because Qt reports a focus widget only for an active window.
class WindowFocus : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        form().show();
        form().activateWindow();
        // A fatal failure in SetUp keeps the test body from running without an active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }
    // The box has the focus, as after a click in it and a number typed.
    void FocusBox(ui::TabSheet* page, ui::Edit* box)
    {
        // The page comes first, because a box on a hidden page can't take the focus.
        form().ShowPage(page);
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box);
    }
};

TEST_F(WindowFocus, APressOutsideTheBoxesTakesTheFocusOutOfThem)
{
    TForm1& f = form();
    struct Case {
        const char* name;
        bool mapPage;
        QWidget* pressed;
        bool boxKeepsFocus;
    };
    // The arrows beside the box are the one row that leaves the focus in it, as they belong to the
    // number being edited.
    const Case cases[] = {
        {"map view", true, f.PaintBox_Map, false},
        {"tile palette", true, f.PaintBox_TilePalette, false},
        {"map tool button", true, f.Btn_MapBrush, false},
        {"map page background", true, f.TabSheet_Map, false},
        {"map scroll bar", true, f.ScrollBar_MapX, false},
        {"tab", true, f.PageControl1->tabBar(), false},
        {"tool bar button", true, f.Btn_Undo, false},
        {"the box's own arrows", true, f.UpDown_MapWidth->UpArrow(), true},
        {"tile editor", false, f.PaintBox_TileEdit, false},
        {"tile set", false, f.PaintBox_TileSet, false},
        {"character set", false, f.PaintBox_CharSet, false},
        {"colour strip", false, f.Img_Palette, false},
        {"tile brush button", false, f.Btn_TileBrush2, false},
        {"tiles page background", false, f.TabSheet_Tiles, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::Edit* box = c.mapPage ? f.Edit_MapWidth : f.Edit_TileQ;
        // Focused anew for each row, so that no case depends on where the last click left the
        // focus.
        FocusBox(c.mapPage ? f.TabSheet_Map : f.TabSheet_Tiles, box);
        ui::sim::ClickAt(c.pressed, 1, 1);
        EXPECT_EQ(QApplication::focusWidget() == box, c.boxKeepsFocus);
    }
}

TEST_F(WindowFocus, UndoActsOnTheMapAfterAWidthTypedAndACellPainted)
{
    TForm1& f = form();
    FocusBox(f.TabSheet_Map, f.Edit_MapWidth);
    // Selects the old number so that the typing replaces it; otherwise the digits would join the 8
    // already there.
    QTest::keyClick(f.Edit_MapWidth, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.Edit_MapWidth, "10");
    QTest::keyClick(f.Edit_MapWidth, Qt::Key_Return);
    ASSERT_EQ(project().map->width, 10);

    f.PaintBox_TilePaletteMouseDown(ui::MouseButton::Left, {}, 10, 85);  // tile 1
    ui::sim::ClickAt(f.PaintBox_Map, 5, 5);
    ASSERT_EQ(GetMapCell(project(), 0, 0), 1);

    // Sent to whatever has the focus, as a real key press would be, or to the window when nothing
    // has it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(GetMapCell(project(), 0, 0), 0) << "Ctrl+Z undid the stroke";
    EXPECT_EQ(f.Edit_MapWidth->Text(), "10") << "not the box's typing";
}

TEST_F(WindowFocus, KeysInAFocusedBoxEditItsTextInEveryBoxAlike)
{
    TForm1& f = form();
    for (auto [page, box] : {std::pair{f.TabSheet_Map, f.Edit_MapWidth}, std::pair{f.TabSheet_Tiles, f.Edit_TileQ}}) {
        SCOPED_TRACE(box->Name());
        FocusBox(page, box);
        const std::string text = box->Text();
        // Ctrl+A is also the short-cut of Select All, so an unchanged selection shows that the
        // menu did not take the key.
        const std::int32_t selLast = project().selLast;
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        EXPECT_EQ(box->selectedText().toStdString(), text) << "Ctrl+A selects the box's text";
        EXPECT_EQ(project().selLast, selLast) << "and selects no tiles";
        // Del is also the short-cut of the Edit menu's Clear.
        QTest::keyClick(box, Qt::Key_Delete);
        EXPECT_EQ(box->Text(), "");
        QTest::keyClick(box, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box->Text(), text) << "Ctrl+Z undoes the box's own edit";
    }
}

}  // namespace
