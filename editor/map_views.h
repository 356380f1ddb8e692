#pragma once
// The Map page views as plain functions: the map editor and the tile
// palette, their geometry and the map's hit test. The window owns the images
// (MapSmallImage 320 x 200, MapBuffer 640 x 400, TilePaletteBuffer 80 x 480)
// and the state, calls DrawMap / DrawTilePalette and copies MapBuffer or
// TilePaletteBuffer unscaled onto its paint box.
// Every drawing function does nothing when its target image has no size.

#include <cstdint>

#include "editor/palette_tables.h"
#include "editor/render.h"
#include "model/project.h"
#include "platform/image.h"

inline constexpr int MapViewWidth = 640;
inline constexpr int MapViewHeight = 400;
inline constexpr int TilePaletteBoxes = 6;
inline constexpr int TilePaletteBox = 80;

// What the map editor reads besides the project.
struct MapViewOptions {
    bool wide = false;        // Radio80x50 checked (else Radio40x25)
    bool showGrid = true;     // Chk_MapShowGrid
    bool selectTool = false;  // Btn_MapSelect down
    std::int32_t scrollX = 0, scrollY = 0;  // ScrollBar_MapX / ScrollBar_MapY positions
    // MapSelection corners, in map cells, either order.
    std::int32_t selX1 = 0, selY1 = 0, selX2 = 0, selY2 = 0;
};

struct MapViewTiles {
    std::int32_t columns = 0;
    std::int32_t rows = 0;
};

// Whole tiles shown: 40 x 25 (or 80 x 50) characters divided by the tile size.
MapViewTiles MapViewTilesShown(std::int32_t tileSize, bool wide);

// Screen pixels per map cell: 8 x tile size, doubled in the 40 x 25 view.
std::int32_t MapCellPixels(std::int32_t tileSize, bool wide);

// The map cell under a paint box position: X / cellPx + scrollX, likewise Y,
// truncating toward zero. Not checked against the map.
struct MapCellPos {
    std::int32_t x = 0;
    std::int32_t y = 0;
};
MapCellPos MapCellAt(int x, int y, std::int32_t tileSize, bool wide, std::int32_t scrollX, std::int32_t scrollY);

// Renders the visible window of the map into mapBuffer (through
// mapSmallImage in the 40 x 25 view); places outside the map stay MissingGrey.
void DrawMap(Image& mapSmallImage, Image& mapBuffer, const Project& project, const PaletteTables& tables,
             const MapViewOptions& options);

// Six boxes from tile `first` (ScrollBar_TilePalette), curTile bright.
void DrawTilePalette(Image& tilePaletteBuffer, const Project& project, const PaletteTables& tables,
                     std::int32_t first);
