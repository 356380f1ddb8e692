#pragma once
// What the import dialog decides, without a window: the four kinds of import
// with their entries, open-dialog titles, readers and messages, the tips it
// shows, and what one import does to the project and the main window.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/project.h"

using ImportReader = std::int32_t (*)(Project& project, const std::string& path);

struct ImportKind {
    const char* entry;       // the combo box entry
    const char* title;       // the open dialog's title
    ImportReader reader;
    const char* failedText;  // shown when the reader refuses the file
};

constexpr std::size_t ImportKindCount = 4;
const std::array<ImportKind, ImportKindCount>& ImportKinds();
// The kind of combo box entry `index`; nullptr when the index names none.
const ImportKind* ImportKindAt(int index);
std::vector<std::string> ImportEntries();

// The lines of the dialog's tips box.
const std::vector<std::string>& ImportTips();

// What an import asks of the main window after a success.
class ImportedProjectView {
public:
    virtual ~ImportedProjectView() = default;
    virtual void ShowTilesPage() = 0;
    virtual void LayoutTileViews() = 0;
    virtual void ResetMapView() = 0;
    virtual void ResetTileViews() = 0;
    virtual void ResetUndoHistories() = 0;
    virtual void RefreshAllViews() = 0;
};

// Runs the kind's reader on the file. A refused file leaves the project and
// the view untouched and answers false; after a success the view shows the
// Tiles page and rebuilds its layout, views and histories, and true answers.
bool RunImport(Project& project, const ImportKind& kind, const std::string& path, ImportedProjectView& view);
