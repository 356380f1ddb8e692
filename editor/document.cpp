/*
 * Keeps the window caption and the file dialogs' offered names in step as a document is started,
 * read or saved, and turns a reader's answer into a message to show.
 */
#include "editor/document.h"

#include <filesystem>
#include <system_error>

#include "platform/application.h"

void MakeUntitled(DocumentNames& names)
{
    names.caption = ui::AppTitle();
    names.saveProject = UntitledProjectName;
    names.saveSeuck = UntitledSeuckName;
    names.saveBitmap = UntitledBitmapName;
}

std::string DocumentCaption(const std::string& path)
{
    return ui::AppTitle() + " - " + ui::ExtractFileName(path);
}

void NameAfterRead(DocumentNames& names, const std::string& path)
{
    names.openProject = path;
    names.saveProject = path;
    // Appends rather than replaces the extension: level1.zbk offers level1.zbk.bmp.
    names.saveBitmap = names.openProject + ".bmp";
    names.caption = DocumentCaption(names.saveProject);
}

void NameAfterSave(DocumentNames& names, const std::string& path)
{
    names.saveProject = path;
    names.caption = DocumentCaption(path);
}

std::optional<LoadReport> LoadFailureReport(LoadResult result, LoadSource source)
{
    // The same failure is titled "Error" from the open command and with the program's title after
    // a drop.
    const std::string caption = source == LoadSource::OpenCommand ? std::string("Error") : ui::AppTitle();
    switch (result) {
    case LoadBadType:
        return LoadReport{"Unsupported file type.", caption};
    case LoadBadLength:
        return LoadReport{"Incorrect file length.", caption};
    case LoadBadVersion:
        return LoadReport{"Unsupported file version.", caption};
    // Answers without a message of their own end here, success among them.
    default:
        return std::nullopt;
    }
}

bool IsDroppableFile(const std::string& path)
{
    // With an error code the check answers false for an unreadable path instead of throwing.
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}
