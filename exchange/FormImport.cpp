/*
 * Builds the import window in code and runs one import for each press of Locate. The handler turns
 * the combo box row into an import kind, asks for a file, and passes its path to RunImport
 * together with a view object that forwards refresh calls to the main window. The window keeps no
 * project data of its own: it works on CurrentProject and Form1, and does nothing while either is
 * missing.
 */
#include "exchange/FormImport.h"

#include "editor/Form1.h"
#include "editor/Form1State.h"
#include "platform/application.h"
#include "platform/look.h"

namespace {

// The main window's side of an import.
class MainWindowImportView : public ImportedProjectView {
public:
    // Holds a reference, so it must not outlive the form; the click handler keeps it on the stack
    // for a single RunImport call.
    explicit MainWindowImportView(TForm1& form) : form_(form) {}
    void ShowTilesPage() override { form_.ShowPage(form_.TabSheet_Tiles); }
    void LayoutTileViews() override { form_.LayoutTileViews(); }
    void ResetMapView() override { form_.ResetMapView(); }
    void ResetTileViews() override { form_.ResetTileViews(); }
    void ResetUndoHistories() override { form_.ResetUndoHistories(); }
    void RefreshAllViews() override { form_.RefreshAllViews(); }

private:
    TForm1& form_;
};

ui::Label* AddLabel(QWidget* parent, const char* name, const std::string& caption, int left, int top)
{
    auto* label = ui::Create<ui::Label>(parent, caption, true);
    label->SetName(name);
    label->move(left, top);
    return label;
}

}  // namespace

TFormImp::TFormImp(QWidget* owner) : ui::Form(owner, "Import Data")
{
    SetName("FormImp");
    SetClientSize(543, 417);
    move(329, 198);
    setWindowIcon(ui::GlyphIcon(ui::Glyph::Open));
    BuildLayout();
    // Connected after BuildLayout because the button pointers are null until it has created them.
    Btn_LocateChars->OnClick = [this] { Btn_LocateCharsClick(); };
    Btn_Cancel->OnClick = [this] { Btn_CancelClick(); };
}

void TFormImp::BuildLayout()
{
    Btn_Cancel = ui::Create<ui::Button>(this, "Exit");
    Btn_Cancel->SetName("Btn_Cancel");
    Btn_Cancel->SetBounds(320, 16, 89, 20);

    EditBox1 = ui::Create<ui::Edit>(this, "C:\\Untitled.bin");
    EditBox1->SetName("EditBox1");
    EditBox1->SetBounds(16, 72, 513, 21);
    EditBox1->SetReadOnly(true);
    EditBox1->SetColour(ui::ButtonFaceColour());

    Btn_LocateChars = ui::Create<ui::Button>(this, "Locate...");
    Btn_LocateChars->SetName("Btn_LocateChars");
    Btn_LocateChars->SetBounds(224, 16, 89, 20);

    Memo1 = ui::Create<ui::Memo>(this);
    Memo1->SetName("Memo1");
    Memo1->SetBounds(16, 120, 513, 281);
    Memo1->SetLines(ImportTips());
    Memo1->SetReadOnly(true);
    Memo1->SetColour(ui::ButtonFaceColour());
    Memo1->setFont(ui::BoldFont());
    Memo1->SetWordWrap(false);
    Memo1->moveCursor(QTextCursor::Start);

    Label1 = AddLabel(this, "Label1", "File Location", 16, 48);

    ComboBox1 = ui::Create<ui::ComboBox>(this, true);
    ComboBox1->SetName("ComboBox1");
    ComboBox1->SetBounds(64, 16, 145, 21);
    // The selected row number is what the click handler gives to ImportKindAt, so the entries must
    // stay in the same order as the kinds.
    ComboBox1->SetItems(ImportEntries());
    ComboBox1->SetItemIndex(0);

    Label2 = AddLabel(this, "Label2", "Import", 16, 16);

    // Neither button is the form's default: Enter presses nothing.
    SetTabOrder({Btn_Cancel, EditBox1, Btn_LocateChars, Memo1, ComboBox1});
}

void TFormImp::Btn_LocateCharsClick()
{
    const ImportKind* kind = ImportKindAt(ComboBox1->ItemIndex());
    // Tested before the file dialog opens, since the code below dereferences all three.
    if (!kind || !CurrentProject || !Form1)
        return;
    OpenDialog1.SetTitle(kind->title);
    // Cancelling leaves the project and the path shown from an earlier import as they were.
    if (!OpenDialog1.Execute())
        return;
    EditBox1->SetText(OpenDialog1.FileName());
    MainWindowImportView view(*Form1);
    if (!RunImport(*CurrentProject, *kind, EditBox1->Text(), view))
        ui::MessageBox(kind->failedText, ui::AppTitle());
    else  // the RAM colour pen is in force after a character set import (the pen the dialog's close selects)
        Form1->SelectPenRamColour();
}

void TFormImp::Btn_CancelClick()
{
    SetModalResult(ui::mrCancel);
}
