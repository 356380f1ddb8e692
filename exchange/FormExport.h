#pragma once
// File > Export Data: which items to write, raw or PRG, a load address per
// item and the kind of attribute table; OK asks for one file per ticked item.
// It only reads the project and the main window's position.

#include <cstdint>
#include <string>

#include "exchange/export_plan.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

class TFormExp : public ui::Form {
public:
    explicit TFormExp(QWidget* owner);

    void FormCreate();
    void RadioPRGClick();
    void Edit1Change();
    void Edit2Change();
    void Edit3Change();
    void Edit4Change();
    void Radio_Attrib_PerTileClick();
    void Radio_Attrib_PerCellClick();
    void Radio_Attrib_PerCharClick();
    void BtnOkClick();
    void BtnCancelClick();

    void UpdateSizeLabels();
    std::int32_t ParseHexAddress(const std::string& text) const;
    // What the controls hold now.
    ExportChoices Choices() const;

    ui::GroupBox* GroupBox2 = nullptr;
    ui::RadioButton *RadioRaw = nullptr, *RadioPRG = nullptr;
    ui::Label* Label1 = nullptr;
    ui::Button* BtnOk = nullptr;
    ui::Edit *Edit1 = nullptr, *Edit2 = nullptr, *Edit3 = nullptr;
    ui::FileDialog SaveDialog1{ui::FileDialog::Save, ""};
    ui::Button* BtnCancel = nullptr;
    ui::CheckBox *ChkBox_Chars = nullptr, *ChkBox_Tiles = nullptr, *ChkBox_Map = nullptr;
    ui::Label* Label2 = nullptr;
    ui::GroupBox* GroupBox1 = nullptr;
    ui::CheckBox* ChkBox_Attribs = nullptr;
    ui::Edit* Edit4 = nullptr;
    ui::RadioButton *Radio_Attrib_PerTile = nullptr, *Radio_Attrib_PerCell = nullptr,
                    *Radio_Attrib_PerChar = nullptr;
    ui::Label *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr, *Label7 = nullptr;

private:
    void BuildLayout();
    void ConnectHandlers();
    ui::Edit* AddressEdit(int top, const char* name);
    void ColourByAddress(ui::Edit* edit);
    AttribTable ChosenAttribTable() const;
};
