#pragma once
// File > Import Data: choose a kind, locate a file, and the matching reader
// replaces that part of the project; the main window then shows the Tiles
// page with its views and histories rebuilt. Stays open until Exit.

#include "exchange/import_plan.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

class TFormImp : public ui::Form {
public:
    explicit TFormImp(QWidget* owner);

    void Btn_LocateCharsClick();
    void Btn_CancelClick();

    ui::Button* Btn_Cancel = nullptr;
    ui::Edit* EditBox1 = nullptr;
    ui::Button* Btn_LocateChars = nullptr;
    ui::FileDialog OpenDialog1{ui::FileDialog::Open, "", "Any File (*.*)|*.*", "Untitled.bin"};
    ui::Memo* Memo1 = nullptr;
    ui::Label* Label1 = nullptr;
    ui::ComboBox* ComboBox1 = nullptr;
    ui::Label* Label2 = nullptr;

private:
    void BuildLayout();
};
