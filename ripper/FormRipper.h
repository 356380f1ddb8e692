#pragma once
// The snapshot ripper: opens a VICE snapshot and rips characters, character
// attributes, tiles and the map from the addresses its controls name into the
// project while the user scrolls, with the main window following; saves the
// memory image as a RAM dump; remembers its settings for the run.

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"
#include "ripper/ripper_rules.h"

class TFormRipper : public ui::Form {
public:
    explicit TFormRipper(QWidget* owner);

    void UpdateLabels();
    // Bank, pages and offsets as the controls show them now.
    RipperPositions Positions();

    void ScrollBar_CharsChange();
    void ScrollBar_AttribsChange();
    void ScrollBar_TilesChange();
    void EditBox_TilesOffChange();
    void ScrollBar_MapChange();
    void UpDown_MapOffClick();
    void EditBox_MapOffKeyPress(char& key);
    void EditBox_MapWidthKeyPress(char& key);
    void EditBox_MapHeightKeyPress(char& key);
    void UpDown_MapWidthClick();
    void UpDown_MapHeightClick();
    void OpenSnapshot2Click();
    void SaveRAMDump1Click();
    void RecallPreviousSettings1Click();
    void Quit1Click();

    ui::Label *Label_Chars = nullptr, *Label_Attribs = nullptr, *Label_Tiles = nullptr, *Label_Map = nullptr;
    ui::Label *Label1 = nullptr, *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    ui::ScrollBar *ScrollBar_Chars = nullptr, *ScrollBar_Attribs = nullptr, *ScrollBar_Tiles = nullptr,
                  *ScrollBar_Map = nullptr;
    ui::Edit *EditBox_AttribsOff = nullptr, *EditBox_TilesOff = nullptr, *EditBox_MapOff = nullptr,
             *EditBox_MapWidth = nullptr, *EditBox_MapHeight = nullptr;
    ui::UpDown *UpDown_AttribsOff = nullptr, *UpDown_TilesOff = nullptr, *UpDown_MapOff = nullptr,
               *UpDown_MapWidth = nullptr, *UpDown_MapHeight = nullptr;
    ui::Button* Button1 = nullptr;
    ui::MenuItem *OpenSnapshot1 = nullptr, *OpenSnapshot2 = nullptr, *SaveRAMDump1 = nullptr, *N1 = nullptr,
                 *Quit1 = nullptr, *Options1 = nullptr, *RecallPreviousSettings1 = nullptr;

    ui::FileDialog OpenSnapshot{ui::FileDialog::Open, "Open VICE snapshot",
                                "VICE snapshot files (*.vsf)|*.vsf|Any file (*.*)|*.*"};
    ui::FileDialog SaveDialog1{ui::FileDialog::Save, "Save As", "", "Untitled.64k"};

private:
    void BuildMenu();
    void BuildControls();
    void ConnectHandlers();
    void DisableUnusedKinds();
    // One change of a control: page, resize, rip, labels, redraw.
    void Follow(RipperControl control);
};
