#pragma once
// What the project commands do to the project, the selections and the map
// history, without any widget: map size, tile count, tile size, unused
// tiles, material clearing and the three new-project presets. The window
// adds the questions, the automatic expansion, the view resets and refreshes.

#include <cstdint>
#include <string>

#include "editor/Form1State.h"
#include "model/history.h"
#include "model/project.h"

constexpr std::int32_t MapSideMin = 1, MapSideMax = 4096;
constexpr std::int32_t TileCountMin = 1, TileCountMax = 256;

// Resizes the map (the top-left block stays), restarts the map history from
// it and resets the map selection. Sizes are kept to 1..4096.
void ApplyMapSize(Project& project, MapHistory& history, CornerPair& mapSelection, std::int32_t width,
                  std::int32_t height);

// Digits, Enter and Backspace reach the tile count box; nothing else.
bool TileCountKeyAccepted(char key);

// The tile count box after Enter: the text it shows and the count it sets.
struct TileCountEntry {
    std::string text;
    std::int32_t count = TileCountMin;
};
// Below 1 shows "1", above 256 shows "256". A text that is no number throws
// the platform's conversion error (ui::ConvertError).
TileCountEntry TileCountFromText(const std::string& text);

// Sets the tile count (kept to 1..256) on the expanded set: the character
// set follows, the current tile and the range are pulled inside it, curChar 0.
void ApplyTileCount(Project& project, std::int32_t count);

extern const char* const TileSizeQuestion;
// Expands a compressed set directly, then either keeps the top-left cells of
// every tile or rebuilds a blank project of the new size (same tile count and
// map size, every map cell tile 0).
void ApplyTileSize(Project& project, std::int32_t tileSize, bool preserve);

// On the expanded set. Remove Unused also puts the selections on tile 0.
void ClearUnused(Project& project);
void RemoveUnused(Project& project);

// Material 0 in every cell of the existing part of the tile range; the RAM
// colour nibbles stay.
void ClearMaterialAttributes(Project& project);

enum class NewPreset { ClearCurrent, Seuck, SidewaysSeuck };
extern const char* const NewProjectQuestion;
// Clear Current keeps every size and mode (its caller expands first); the
// SEUCK presets build 128 tiles of 5 x 5 in multi-colour Per Tile mode with an
// 8 x 512 or 819 x 5 map. All reset the colours to 11, 0, 1 and 13.
void ApplyNewPreset(Project& project, NewPreset preset);
