/*
 * Builds the export dialog, keeps its address fields and size labels in step with the choices, and
 * starts the export on OK. Each change of a tick or of the file format goes through RadioPRGClick,
 * which enables and colours the address fields; a change of the attribute table only refreshes the
 * sizes. On OK the controls are gathered by Choices into plain data, PlanExport checks it, and
 * RunExportPlan does the work, asking back through two callbacks for file names and messages.
 * CurrentProject may be null throughout.
 */
#include "exchange/FormExport.h"

#include <array>

#include "editor/Form1.h"
#include "editor/Form1State.h"
#include "platform/application.h"
#include "platform/look.h"

namespace {

constexpr Rgb WindowColour = 0xFFFFFF;
constexpr Rgb InvalidColour = 0xFF0000;
// Four hex digits reach up to FFFF, the top of a 16-bit address space.
constexpr int AddressDigits = 4;

ui::Label* AddLabel(QWidget* parent, const char* name, const std::string& caption, int left, int top, bool bold)
{
    auto* label = ui::Create<ui::Label>(parent, caption, bold);
    label->SetName(name);
    label->move(left, top);
    return label;
}

template <class Control>
Control* Add(QWidget* parent, const char* name, const std::string& caption, int left, int top, int width,
             int height)
{
    auto* control = ui::Create<Control>(parent, caption);
    control->SetName(name);
    control->SetBounds(left, top, width, height);
    return control;
}

}  // namespace

TFormExp::TFormExp(QWidget* owner) : ui::Form(owner, "Export Data")
{
    SetName("FormExp");
    SetClientSize(348, 313);
    setWindowIcon(ui::GlyphIcon(ui::Glyph::Save));
    // The order matters: the handlers are attached to controls that BuildLayout creates, and
    // FormCreate calls the change handlers through them.
    BuildLayout();
    ConnectHandlers();
    FormCreate();
}

ui::Edit* TFormExp::AddressEdit(int top, const char* name)
{
    auto* edit = Add<ui::Edit>(this, name, "0", 176, top, 64, 21);
    edit->SetUpperCase(true);
    edit->setMaxLength(AddressDigits);
    return edit;
}

void TFormExp::BuildLayout()
{
    GroupBox2 = Add<ui::GroupBox>(this, "GroupBox2", "File Format", 176, 152, 161, 105);
    RadioRaw = Add<ui::RadioButton>(GroupBox2, "RadioRaw", "Raw Data", 9, 27, 113, 17);
    // Set before any handler is attached, so the starting choices made in this method run none of
    // the form's handlers.
    RadioRaw->SetChecked(true);
    RadioPRG = Add<ui::RadioButton>(GroupBox2, "RadioPRG", "PRG Format", 9, 45, 113, 17);
    Label1 = AddLabel(this, "Label1", "Address", 176, 16, true);
    BtnOk = Add<ui::Button>(this, "BtnOk", "OK", 8, 272, 75, 25);
    Edit1 = AddressEdit(40, "Edit1");
    Edit2 = AddressEdit(64, "Edit2");
    Edit3 = AddressEdit(88, "Edit3");
    BtnCancel = Add<ui::Button>(this, "BtnCancel", "Cancel", 88, 272, 73, 25);
    ChkBox_Chars = Add<ui::CheckBox>(this, "ChkBox_Chars", "Character Set", 16, 40, 91, 17);
    ChkBox_Tiles = Add<ui::CheckBox>(this, "ChkBox_Tiles", "Tile Set", 16, 64, 91, 17);
    ChkBox_Map = Add<ui::CheckBox>(this, "ChkBox_Map", "Map", 16, 88, 73, 17);
    Label2 = AddLabel(this, "Label2", "Export Items", 8, 16, true);
    GroupBox1 = Add<ui::GroupBox>(this, "GroupBox1", "Attribute Table", 8, 152, 153, 106);
    ChkBox_Attribs = Add<ui::CheckBox>(this, "ChkBox_Attribs", "Attribute Table", 16, 112, 91, 17);
    Edit4 = AddressEdit(112, "Edit4");
    Radio_Attrib_PerTile = Add<ui::RadioButton>(GroupBox1, "Radio_Attrib_PerTile", "Per Tile", 10, 25, 111, 17);
    Radio_Attrib_PerTile->SetChecked(true);
    Radio_Attrib_PerCell = Add<ui::RadioButton>(GroupBox1, "Radio_Attrib_PerCell", "Per Tile Cell", 10, 45, 106, 17);
    Radio_Attrib_PerChar = Add<ui::RadioButton>(GroupBox1, "Radio_Attrib_PerChar", "Per Character", 10, 65, 116, 17);
    Label3 = AddLabel(this, "Label3", "Size", 256, 16, true);
    // The four captions below stay empty until UpdateSizeLabels fills them, which it does only
    // with a project open.
    Label4 = AddLabel(this, "Label4", "", 256, 40, false);
    Label5 = AddLabel(this, "Label5", "", 256, 64, false);
    Label6 = AddLabel(this, "Label6", "", 256, 88, false);
    Label7 = AddLabel(this, "Label7", "", 256, 112, false);
    for (ui::CheckBox* box : {ChkBox_Chars, ChkBox_Tiles, ChkBox_Map, ChkBox_Attribs})
        box->SetChecked(true);

    // Neither button is the form's default: Enter presses nothing.
    SetTabOrder({RadioRaw, RadioPRG, BtnOk, Edit1, Edit2, Edit3, BtnCancel, ChkBox_Chars, ChkBox_Tiles, ChkBox_Map,
                 Radio_Attrib_PerTile, Radio_Attrib_PerCell, Radio_Attrib_PerChar, ChkBox_Attribs, Edit4});
}

void TFormExp::ConnectHandlers()
{
    // Format and ticks share one handler, because together they decide which address fields are in
    // use.
    for (ui::RadioButton* radio : {RadioRaw, RadioPRG})
        radio->OnClick = [this] { RadioPRGClick(); };
    for (ui::CheckBox* box : {ChkBox_Chars, ChkBox_Tiles, ChkBox_Map, ChkBox_Attribs})
        box->OnClick = [this] { RadioPRGClick(); };
    Edit1->OnChange = [this] { Edit1Change(); };
    Edit2->OnChange = [this] { Edit2Change(); };
    Edit3->OnChange = [this] { Edit3Change(); };
    Edit4->OnChange = [this] { Edit4Change(); };
    Radio_Attrib_PerTile->OnClick = [this] { Radio_Attrib_PerTileClick(); };
    Radio_Attrib_PerCell->OnClick = [this] { Radio_Attrib_PerCellClick(); };
    Radio_Attrib_PerChar->OnClick = [this] { Radio_Attrib_PerCharClick(); };
    BtnOk->OnClick = [this] { BtnOkClick(); };
    BtnCancel->OnClick = [this] { BtnCancelClick(); };
}

void TFormExp::FormCreate()
{
    if (Form1) {
        SetTop(Form1->Top() + 50);
        SetLeft(Form1->Left() + 50);
    }
    // The ticks and the format were set without handlers, so the address fields are brought in
    // line with them here.
    RadioPRGClick();
    if (CurrentProject) {
        // Starts with the attribute table that suits the project's RAM mode; the user can still
        // pick another.
        switch (PreselectedAttribTable(CurrentProject->ramMode)) {
        case AttribTable::PerTile:
            Radio_Attrib_PerTile->SetChecked(true);
            break;
        case AttribTable::PerCell:
            Radio_Attrib_PerCell->SetChecked(true);
            break;
        case AttribTable::PerChar:
            Radio_Attrib_PerChar->SetChecked(true);
            break;
        }
    }
    // Comes after the preselection, since the attribute size depends on the table chosen.
    UpdateSizeLabels();
}

std::int32_t TFormExp::ParseHexAddress(const std::string& text) const
{
    // The leading :: is needed: without it the name would find this member again and the call
    // would never end.
    return ::ParseHexAddress(text);
}

AttribTable TFormExp::ChosenAttribTable() const
{
    if (Radio_Attrib_PerCell->Checked())
        return AttribTable::PerCell;
    if (Radio_Attrib_PerChar->Checked())
        return AttribTable::PerChar;
    // Per Tile is what remains when neither of the others is checked.
    return AttribTable::PerTile;
}

ExportChoices TFormExp::Choices() const
{
    ExportChoices c;
    // Ticks and addresses are both listed as characters, tiles, map, attributes. An entry moved in
    // one list alone would pair an item with the wrong address.
    c.ticked = {ChkBox_Chars->Checked(), ChkBox_Tiles->Checked(), ChkBox_Map->Checked(), ChkBox_Attribs->Checked()};
    c.prg = RadioPRG->Checked();
    c.addresses = {Edit1->Text(), Edit2->Text(), Edit3->Text(), Edit4->Text()};
    c.attribTable = ChosenAttribTable();
    return c;
}

void TFormExp::UpdateSizeLabels()
{
    if (!CurrentProject)
        return;
    // Takes the chosen table from the radio buttons, so the attribute size follows a click at
    // once.
    const auto sizes = ExportDataSizes(*CurrentProject, ChosenAttribTable());
    Label4->SetCaption(SizeLabelText(sizes[ExportChars]));
    Label5->SetCaption(SizeLabelText(sizes[ExportTiles]));
    Label6->SetCaption(SizeLabelText(sizes[ExportMapCells]));
    Label7->SetCaption(SizeLabelText(sizes[ExportAttribs]));
}

// Runs through all four rows whichever control was clicked, so the result depends only on the
// present ticks and format.
void TFormExp::RadioPRGClick()
{
    const std::array<std::pair<ui::CheckBox*, ui::Edit*>, ExportItemCount> rows = {
        {{ChkBox_Chars, Edit1}, {ChkBox_Tiles, Edit2}, {ChkBox_Map, Edit3}, {ChkBox_Attribs, Edit4}}};
    for (const auto& [box, edit] : rows) {
        if (AddressEditEnabled(box->Checked(), RadioPRG->Checked())) {
            edit->SetEnabled(true);
            edit->SetColour(WindowColour);
            // The field has just been made white; its change handler tests the text again and
            // turns it red if it is no address. An entry that was wrong before the field was
            // disabled therefore shows red again.
            if (edit->OnChange)
                edit->OnChange();
        } else {
            edit->SetEnabled(false);
            edit->SetColour(ui::ButtonFaceColour());
        }
    }
}

void TFormExp::ColourByAddress(ui::Edit* edit)
{
    // -1 is the parser's answer for text that is not a valid address, so address 0 still counts as
    // good.
    edit->SetColour(ParseHexAddress(edit->Text()) != -1 ? WindowColour : InvalidColour);
}

void TFormExp::Edit1Change()
{
    ColourByAddress(Edit1);
}

void TFormExp::Edit2Change()
{
    ColourByAddress(Edit2);
}

void TFormExp::Edit3Change()
{
    ColourByAddress(Edit3);
}

void TFormExp::Edit4Change()
{
    ColourByAddress(Edit4);
}

void TFormExp::Radio_Attrib_PerTileClick()
{
    UpdateSizeLabels();
}

void TFormExp::Radio_Attrib_PerCellClick()
{
    UpdateSizeLabels();
}

void TFormExp::Radio_Attrib_PerCharClick()
{
    UpdateSizeLabels();
}

void TFormExp::BtnOkClick()
{
    const ExportPlan plan = PlanExport(Choices());
    // Returning before a modal result is set keeps the dialog open, with the entries still there
    // to correct.
    if (!plan.addressesValid) {
        ui::MessageBox(InvalidAddressesText, ui::AppTitle());
        return;
    }
    if (CurrentProject) {
        // Proposes the given name in the save dialog and returns the user's choice, or nothing
        // when the dialog is cancelled.
        const auto choose = [this](const std::string& name) -> std::optional<std::string> {
            SaveDialog1.SetFileName(name);
            if (!SaveDialog1.Execute())
                return std::nullopt;
            return SaveDialog1.FileName();
        };
        const auto report = [](const std::string& text) { ui::MessageBox(text, ui::AppTitle()); };
        RunExportPlan(*CurrentProject, plan, choose, report);
    }
    // Reached without a project too, and whatever the user answered in the save dialogs: mrOk says
    // that OK was accepted, not that a file was written.
    SetModalResult(ui::mrOk);
}

void TFormExp::BtnCancelClick()
{
    SetModalResult(ui::mrCancel);
}
