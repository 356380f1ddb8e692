/*
 * Holds the table of import kinds and carries out one import. The entry list and the index lookup
 * are both derived from that table, so a combo box position leads back to the matching reader.
 * RunImport calls the reader on the project and, if it answers non-zero, drives the view through a
 * fixed series of calls that ends with the refresh.
 */
#include "exchange/import_plan.h"

#include "exchange/import_files.h"

const std::array<ImportKind, ImportKindCount>& ImportKinds()
{
    // The order of the rows is also the meaning of an index: 2 selects the map reader. Adding a
    // row means raising ImportKindCount too.
    static const std::array<ImportKind, ImportKindCount> kinds = {{
        {"Character Set", "Import Character Set...", ImportCharSet, "Importing character set failed."},
        {"Tile Set", "Import Tile Set...", ImportTileSet, "Importing tile set failed."},
        {"Map", "Import Map...", ImportMap, "Importing map failed."},
        {"Tile Attributes", "Import Tile Attributes...", ImportTileAttribs, "Importing attributes failed."},
    }};
    return kinds;
}

const ImportKind* ImportKindAt(int index)
{
    // Valid indexes run from 0 to 3; -1 or 4 gives nullptr.
    if (index < 0 || static_cast<std::size_t>(index) >= ImportKindCount)
        return nullptr;
    return &ImportKinds()[static_cast<std::size_t>(index)];
}

std::vector<std::string> ImportEntries()
{
    std::vector<std::string> entries;
    for (const ImportKind& kind : ImportKinds())
        entries.emplace_back(kind.entry);
    return entries;
}

const std::vector<std::string>& ImportTips()
{
    static const std::vector<std::string> tips = {
        "Tips on file import...",
        "",
        "To successfully import a tile set, the first two bytes of the file must contain...",
        " ",
        "[0] tile width. ",
        "[1] tile height.",
        "",
        "nb. tile dimensions are measured in characters.",
        "",
        "To successfully import a map, the first four bytes of the file must contain...",
        " ",
        "[0] map width (low byte).",
        "[1] map width (high byte).",
        "[2] map height (low byte).",
        "[3] map height (high byte).",
        "",
        "nb. map dimensions are measured in tiles.",
        "",
        "In both cases, importing will fail if the remaining file size does not measure",
        "up to the header information.",
        "",
        "",
        "",
        "",
    };
    return tips;
}

bool RunImport(Project& project, const ImportKind& kind, const std::string& path, ImportedProjectView& view)
{
    // Zero from the reader means refusal, so the return comes before the first view call.
    if (kind.reader(project, path) == 0)
        return false;
    // A map import shows the Tiles page too: every import rebuilds the tile views.
    view.ShowTilesPage();
    view.LayoutTileViews();
    view.ResetMapView();
    view.ResetTileViews();
    view.ResetUndoHistories();
    view.RefreshAllViews();
    return true;
}
