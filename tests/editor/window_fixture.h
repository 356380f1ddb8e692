#pragma once
// A fresh main window per test, with scripted message boxes and dialogs.

#include <memory>

#include "editor/Form1.h"
#include "platform/ui_fixture.h"

class WindowTest : public ui::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        window_ = std::make_unique<TForm1>();
        Form1 = window_.get();
    }
    void TearDown() override
    {
        window_.reset();
        UiTest::TearDown();
    }
    TForm1& form() { return *window_; }
    Project& project() { return *CurrentProject; }
    // The project as changed by the test shown afresh, as after it was opened:
    // views laid out and reset, both histories restarted, everything drawn.
    void ShowAfresh()
    {
        TForm1& f = form();
        f.LayoutTileViews();
        f.ResetMapView();
        f.ResetTileViews();
        f.ResetUndoHistories();
        f.RefreshAllViews();
    }

private:
    std::unique_ptr<TForm1> window_;
};
