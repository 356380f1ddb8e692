/*
 * Carries out the project-wide commands by calling the model and then bringing the selections,
 * history and colours in line with the new sizes. Requested map sides and tile counts are clamped
 * before they reach the model. The order inside each command matters: the data is resized or
 * rebuilt first, and what depends on it is reset afterwards. The map and character set are used
 * without a null test, so the project must already have them.
 */
#include "editor/project_commands.h"

#include <algorithm>

#include "editor/tile_selection.h"
#include "model/compress.h"
#include "model/map.h"
#include "model/unused_tiles.h"
#include "platform/application.h"

const char* const TileSizeQuestion = "Tile size is about to change... \n\nPreserve existing data where possible?";
const char* const NewProjectQuestion = "This will destroy ALL existing data, Proceed?";

namespace {

constexpr std::uint8_t ColourNibble = 0x0F;
constexpr ColourIndex NewRamColour = 13;

bool AllDigits(const std::string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A run of digits as a number, saturated well above any count.
std::int32_t SaturatedDigits(const std::string& text)
{
    std::int64_t value = 0;
    // Capping at every digit keeps the product within 64 bits however long the text is, and the
    // final value fits 32 bits.
    for (char c : text)
        value = std::min<std::int64_t>(value * 10 + (c - '0'), 1 << 30);
    return static_cast<std::int32_t>(value);
}

struct PresetShape {
    std::int32_t tileSize, tileCount, mapWidth, mapHeight;
};

}  // namespace

void ApplyMapSize(Project& project, MapHistory& history, CornerPair& mapSelection, std::int32_t width,
                  std::int32_t height)
{
    ResizeMap(project, std::clamp(width, MapSideMin, MapSideMax), std::clamp(height, MapSideMin, MapSideMax));
    // Has to follow the resize, because the history restarts from the map as it is now.
    ResetMapHistory(history, *project.map);
    mapSelection = CornerPair{};
}

bool TileCountKeyAccepted(char key)
{
    return (key >= '0' && key <= '9') || key == 13 || key == 8;
}

TileCountEntry TileCountFromText(const std::string& text)
{
    // Digits only can still overflow the conversion; they are a count all the same.
    const std::int32_t value = AllDigits(text) ? SaturatedDigits(text) : ui::StrToInt(text);
    // The typed text is kept when its value is in range, so "007" stays and counts 7, while "300"
    // becomes "256".
    TileCountEntry entry{text, std::clamp(value, TileCountMin, TileCountMax)};
    if (value < TileCountMin)
        entry.text = ui::IntToStr(TileCountMin);
    else if (value > TileCountMax)
        entry.text = ui::IntToStr(TileCountMax);
    return entry;
}

void ApplyTileCount(Project& project, std::int32_t count)
{
    const std::int32_t n = std::clamp(count, TileCountMin, TileCountMax);
    SetTileCount(project, n);
    const std::int32_t s = project.tileSize;
    // One character for each cell of every tile: 128 tiles of 5 x 5 need 3200.
    ResizeCharSet(*project.charSet, s * s * n);
    const std::int32_t last = n - 1;
    // With 10 tiles left, a current tile of 12 pulls all three to 9. A current tile of 3 with
    // range 5..12 keeps the tile and cuts the range to 5..9; range 11..12 becomes 9..9.
    if (last < project.curTile)
        project.curTile = project.selFirst = project.selLast = last;
    if (last < project.selLast)
        project.selLast = last;
    // A range that started past the new end keeps its order.
    project.selFirst = std::min(project.selFirst, project.selLast);
    project.curChar = 0;
}

void ApplyTileSize(Project& project, std::int32_t tileSize, bool preserve)
{
    // Done before either branch, so both work on the expanded set.
    if (NeedsExpansion(project))
        ExpandCharSet(project);
    if (preserve) {
        ChangeTileSize(project, tileSize);
        return;
    }
    AllocateProject(project, tileSize, project.tileCount, project.map->width, project.map->height, 0);
    ResetProject(project, 0);
}

void ClearUnused(Project& project)
{
    ClearUnusedTiles(project);
}

void RemoveUnused(Project& project)
{
    RemoveUnusedTiles(project);
    // After the removal an old number may name another tile or none.
    project.selLast = project.selFirst = project.curTile = project.curChar = 0;
}

void ClearMaterialAttributes(Project& project)
{
    const TileRange range = ExistingTileRange(project);
    if (range.Empty())
        return;
    const std::size_t perTile = static_cast<std::size_t>(project.tileSize) * static_cast<std::size_t>(project.tileSize);
    const std::size_t first = static_cast<std::size_t>(range.first) * perTile;
    // The end is exclusive: at tile size 5, tiles 2..3 cover cells 50 to 99. It is capped in case
    // the attribute array is shorter than the range.
    const std::size_t end = std::min(static_cast<std::size_t>(range.last + 1) * perTile, project.cellAttribs.size());
    for (std::size_t k = first; k < end; ++k)
        project.cellAttribs[k] &= ColourNibble;
}

void ApplyNewPreset(Project& project, NewPreset preset)
{
    if (preset == NewPreset::ClearCurrent) {
        ResetProject(project, 1);
        // Set after the reset, so this value is the one that remains.
        project.ramColour = NewRamColour;
        return;
    }
    const PresetShape shape = preset == NewPreset::Seuck ? PresetShape{5, 128, 8, 512} : PresetShape{5, 128, 819, 5};
    AllocateProject(project, shape.tileSize, shape.tileCount, shape.mapWidth, shape.mapHeight, 0);
    // The modes are set on the newly allocated project, before the reset runs.
    project.ramMode = RamPerTile;
    project.multicolour = 1;
    ResetProject(project, 1);
    project.ramColour = NewRamColour;
}
