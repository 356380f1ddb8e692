// Tools > VICE Snapshot Ripper: the project is replaced by an empty one to rip
// into, the ripper dialog is shown, and the window is rebuilt after it.

#include "editor/Form1.h"
#include "editor/shown_dialog.h"

#include "platform/application.h"
#include "ripper/FormRipper.h"
#include "ripper/ripper_rules.h"

void TForm1::RipCharsFromVICESnapshot1Click()
{
    if (!CurrentProject)
        return;
    if (RipperLaunchAsks(*CurrentProject) &&
        ui::MessageBox("Launching the Snapshot Ripper will clear all existing data. Proceed?", ui::AppTitle(),
                       ui::Buttons::YesNo) != ui::Answer::Yes)
        return;
    MakeRipperProject(*CurrentProject);
    ResetMapView();
    ResetTileViews();
    RefreshAllViews();
    ResetDocumentNames();
    // The empty project starts with the RAM colour pen; the window shows it while ripping.
    SelectPenRamColour();
    {
        TFormRipper ripper(this);
        ShownDialog shown(FormRipper, &ripper);
        ripper.ShowModal();
    }
    ResetUndoHistories();
    RefreshAllViews();
    SelectPenRamColour();
}
