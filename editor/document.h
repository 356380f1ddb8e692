#pragma once
// The document's name as the window shows it (caption and the file dialogs'
// offered names), how a project file command's answer is reported, and which
// dropped names are read at all.

#include <optional>
#include <string>

#include "files/project_file.h"

struct DocumentNames {
    std::string caption;
    std::string openProject;   // OpenDialog_Project
    std::string saveProject;   // SaveDialog_Project
    std::string saveBitmap;    // SaveDialog_Bitmap
    std::string saveSeuck;     // SaveDialog_SEUCK
};

inline constexpr const char* UntitledProjectName = "Untitled.zbk";
inline constexpr const char* UntitledSeuckName = "UNTITLED      .B";
inline constexpr const char* UntitledBitmapName = "Untitled.bmp";

// The untitled state; the open dialog keeps its name.
void MakeUntitled(DocumentNames& names);
// After a project was read from path (opened or dropped): full paths, the
// bitmap name with ".bmp" appended, the caption with the bare file name.
void NameAfterRead(DocumentNames& names, const std::string& path);
// After a successful save to path: the caption and the project dialog's name.
void NameAfterSave(DocumentNames& names, const std::string& path);
// "Mozaro - level1.zbk"
std::string DocumentCaption(const std::string& path);

// Where a project file came from: the caption of its messages differs.
enum class LoadSource { OpenCommand, Drop };
struct LoadReport {
    std::string text;
    std::string caption;
};
// The message for a reader's answer, or nothing (read, or not opened).
std::optional<LoadReport> LoadFailureReport(LoadResult result, LoadSource source);

inline constexpr const char* SaveFailedText = "The project could not be saved.";

// Only an existing regular file (after following links) is read when dropped.
bool IsDroppableFile(const std::string& path);
