#pragma once
// What the page refreshers decide from the project, without any widget:
// scroll ranges, which Edit commands are offered, whether the multi-colour
// pens are available, the captions and labels, and what the RAM colouring
// and multi-colour controls do to the project.

#include <cstdint>
#include <string>

#include "model/clipboards.h"
#include "model/map.h"
#include "model/project.h"

// Scroll maxima, each at least 0.
std::int32_t CharSetScrollMax(std::int32_t charCount);
std::int32_t TileSetScrollMax(std::int32_t tileCount, std::int32_t tilesPerRow);
std::int32_t TilePaletteScrollMax(std::int32_t tileCount);
struct MapScrollMax {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
MapScrollMax MapScrollMaxima(const TileMap& map, std::int32_t tileSize, bool wide);

// The Edit commands a page offers.
struct EditEnables {
    bool selectAll = false, clear = false, cut = false, copy = false, paste = false;
};
// Tiles page: everything but Paste always; Paste with the cell selector, or
// when the tile clipboard holds tiles of the project's tile size.
EditEnables TilesPageEditEnables(bool cellSelector, const TileClip& clip, std::int32_t tileSize);
// Map page: all five only with the selection tool; Paste when the map clipboard holds cells.
EditEnables MapPageEditEnables(bool selectTool, const MapClip& clip);

struct UndoEnables {
    bool undo = false, redo = false;
};
UndoEnables HistoryEnables(std::int32_t position, std::int32_t top);

// Multi-colour on and the RAM colour in force (in Per Tile mode the edited
// tile's) shows multi-colour cells.
bool MultiColourPensAvailable(const Project& project);
// The colour index the RAM pen's swatch shows (masked to 0..15).
std::int32_t RamPenSwatchColour(const Project& project, bool multiColourPens);

// "Pen - Transparent (11)" and its like; pen is a PenValue.
std::string PenCaption(std::int32_t pen, std::int32_t colour);
std::string TileEditorLabel(const Project& project);
std::string TileSetLabel(const Project& project);
std::string CharSetLabel(const Project& project);
bool CharSetLabelIsRed(const Project& project);
std::string MapSizeLabel(const TileMap& map);

// What a RAM colouring radio does to the project: the mode, and for Per Tile
// the current tile's colour, for Per Tile Cell the first cell's colour, as
// the RAM colour (each kept to a colour index 0..15).
void ApplyRamMode(Project& project, RamMode mode);
