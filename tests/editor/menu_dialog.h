#pragma once
// Test helper: chooses a menu item that shows a dialog modally and runs act
// on the dialog while it is open; the dialog's reference names it meanwhile.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/forms.h"
#include "platform/scripted_ui.h"

template <class Dialog>
void ShowFromMenu(ui::ScriptedUserInterface& script, ui::MenuItem* item, const std::string& caption,
                  QWidget* const& reference, const std::function<void(Dialog&)>& act)
{
    script.ExpectModal(caption, [&](ui::Form& f) {
        auto* dialog = dynamic_cast<Dialog*>(&f);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(reference, dialog);
        act(*dialog);
    });
    item->Click();
    EXPECT_EQ(reference, nullptr);
}
