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

private:
    std::unique_ptr<TForm1> window_;
};
