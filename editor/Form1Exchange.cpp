// File > Export Data and File > Import Data: the dialogs of exchange/ and
// what the main window does around them.

#include "editor/Form1.h"

#include "exchange/FormExport.h"
#include "exchange/FormImport.h"

namespace {

// Publishes the dialog while it is shown, also when showing it throws.
class ShownDialog {
public:
    ShownDialog(QWidget*& reference, QWidget* dialog) : reference_(reference) { reference_ = dialog; }
    ~ShownDialog() { reference_ = nullptr; }
    ShownDialog(const ShownDialog&) = delete;
    ShownDialog& operator=(const ShownDialog&) = delete;

private:
    QWidget*& reference_;
};

}  // namespace

void TForm1::Mnu_ExportClick()
{
    // The export only reads the project: nothing to refresh before or after.
    TFormExp dialog(this);
    ShownDialog shown(FormExp, &dialog);
    dialog.ShowModal();
}

void TForm1::Mnu_ImportClick()
{
    ResetMapView();
    ResetTileViews();
    RefreshAllViews();
    {
        TFormImp dialog(this);
        ShownDialog shown(FormImp, &dialog);
        dialog.ShowModal();
    }
    // Imported or not, the project no longer is the file it came from.
    ResetDocumentNames();
    ResetUndoHistories();
    RefreshAllViews();
    SelectPenRamColour();
}
