// The SEUCK menu: loading and saving a SEUCK background file.

#include "editor/Form1.h"

#include "editor/seuck_commands.h"
#include "editor/write_failed.h"
#include "files/seuck_file.h"
#include "platform/application.h"

void TForm1::Mnu_LoadSEUCKClick()
{
    if (!CurrentProject || !OpenDialog_SEUCK.Execute())
        return;
    // Any answer but Yes loads the file as not sideways.
    const bool sideways =
        ui::MessageBox(SeuckSidewaysQuestion, ui::AppTitle(), ui::Buttons::YesNo) == ui::Answer::Yes;
    // A result of 0 means the load failed, and the method leaves before ShowUntitledProject.
    if (LoadSeuckBackground(*CurrentProject, OpenDialog_SEUCK.FileName(), sideways ? 1 : 0) == 0) {
        ui::MessageBox(NotSeuckFileText, "Error", ui::Buttons::Ok);
        return;
    }
    ShowUntitledProject();
}

void TForm1::Mnu_SaveSEUCKClick()
{
    if (!CurrentProject)
        return;
    // Checked before the save dialog, so no file name is asked for a project that cannot be saved
    // this way.
    if (const auto incompatible = SeuckIncompatibility(*CurrentProject)) {
        ui::MessageBox(*incompatible, ui::AppTitle(), ui::Buttons::Ok);
        return;
    }
    if (!SaveDialog_SEUCK.Execute())
        return;
    // Kept so that a failure report names the same path that was written.
    const std::string path = SaveDialog_SEUCK.FileName();
    if (SaveSeuckBackground(*CurrentProject, path) == 0)
        ReportWriteFailed(path);
}
