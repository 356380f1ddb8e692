// File > Export Data and File > Import Data: the dialogs of exchange/ and
// what the main window does around them.

#include "editor/Form1.h"
#include "editor/shown_dialog.h"

#include "exchange/FormExport.h"
#include "exchange/FormImport.h"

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
