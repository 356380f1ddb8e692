// Open Project, Save Project As, files dropped on the window and the
// untitled state of the caption and the file dialogs.

#include "editor/Form1.h"

#include <QApplication>

#include "editor/document.h"
#include "files/project_file.h"
#include "platform/application.h"

// Takes the untitled names from MakeUntitled and hands them to the caption and the three save
// dialogs. The open dialogs keep their names.
void TForm1::ResetDocumentNames()
{
    DocumentNames names;
    MakeUntitled(names);
    SetCaption(names.caption);
    SaveDialog_Project.SetFileName(names.saveProject);
    SaveDialog_SEUCK.SetFileName(names.saveSeuck);
    SaveDialog_Bitmap.SetFileName(names.saveBitmap);
}

// Shared by the Open command and by drops. A failed load returns before any name, view or history
// of the window is touched.
void TForm1::ReadProjectFile(const std::string& path, bool dropped)
{
    if (!CurrentProject)
        return;
    const LoadResult result = LoadProject(*CurrentProject, path);
    if (result != LoadOk) {
        // The report is optional, so a failure without one ends silently. Its text may differ
        // between a drop and the Open command.
        if (auto report = LoadFailureReport(result, dropped ? LoadSource::Drop : LoadSource::OpenCommand))
            ui::MessageBox(report->text, report->caption, ui::Buttons::Ok);
        return;
    }

    DocumentNames names;
    NameAfterRead(names, path);
    OpenDialog_Project.SetFileName(names.openProject);
    SaveDialog_Project.SetFileName(names.saveProject);
    SaveDialog_Bitmap.SetFileName(names.saveBitmap);
    SetCaption(names.caption);

    // The loaded project may have another tile size, so the views are laid out and reset before
    // they are redrawn.
    LayoutTileViews();
    ResetUndoHistories();
    ResetMapView();
    ResetTileViews();
    RefreshAllViews();
    SelectPenRamColour();
}

void TForm1::Mnu_OpenClick()
{
    const std::string offered = OpenDialog_Project.FileName();
    if (!OpenDialog_Project.Execute())
        return;
    const std::string chosen = OpenDialog_Project.FileName();
    // A refused file leaves every name as it was, the open dialog's too.
    OpenDialog_Project.SetFileName(offered);
    ReadProjectFile(chosen, false);
}

void TForm1::WMDropFiles(const std::vector<std::string>& names)
{
    // A drop is ignored while a modal dialog is open, since it would replace the project that the
    // dialog is working on.
    if (names.empty() || QApplication::activeModalWidget())
        return;
    // Only the first of several dropped files is considered. If it is refused, the others are not
    // tried.
    const std::string& first = names.front();
    if (!IsDroppableFile(first))
        return;
    if (TilesPageShown())
        Chk_TilesShowGrid->SetFocus();
    else
        Chk_MapShowGrid->SetFocus();
    ReadProjectFile(first, true);
}

void TForm1::Mnu_SaveClick()
{
    if (!CurrentProject)
        return;
    const std::string offered = SaveDialog_Project.FileName();
    if (!SaveDialog_Project.Execute()) {
        SaveDialog_Project.SetFileName(offered);
        return;
    }
    const std::string chosen = SaveDialog_Project.FileName();
    // A result of 0 means the save failed. The dialog then gets its earlier name back, as it does
    // after a cancel.
    if (SaveProject(*CurrentProject, chosen) == 0) {
        SaveDialog_Project.SetFileName(offered);
        ui::MessageBox(SaveFailedText, "Error", ui::Buttons::Ok);
        return;
    }
    DocumentNames names;
    // NameAfterSave starts from the present caption, so a caption it does not change is set again
    // as it was.
    names.caption = Caption();
    NameAfterSave(names, chosen);
    SaveDialog_Project.SetFileName(names.saveProject);
    SetCaption(names.caption);
}
