#pragma once
// The About box: the program's name and version, what it is and who made it.

#include "platform/controls.h"
#include "platform/forms.h"

class TFormAboutBox : public ui::Form {
public:
    explicit TFormAboutBox(QWidget* owner);
    void Button1Click();

    ui::Button* Button1 = nullptr;
};
