#pragma once
// Painting a tile pixel by pixel, the tile flood fill, and the colour and
// material of single tile cells. Coordinates are hi-res pixel positions
// inside the tile, also when it is painted in multi-colour.

#include <cstdint>

#include "model/project.h"

// The tile exists and the project's buffers hold all of its cells.
bool IsTileInRange(const Project& project, std::int32_t tile);
bool IsCellInRange(const Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy);

// A RAM colour counts by its low nibble; 8 to 15 is the multi-colour half,
// so a stored byte above 15 behaves as its low nibble everywhere.
bool IsMultiColourRam(std::uint8_t colour);
// The RAM colour that tile t's stored colour gives in per-tile colouring: its
// low nibble, whatever the stored byte above it; -1 for a tile past the table.
std::int32_t TileRamColour(const Project& project, std::int32_t tile);
// Painting and reading are multi-colour when the mode is on and ramColour is 8 to 15.
bool IsMultiColourPainting(const Project& project);
// A cell is shown in multi-colour when the mode is on and its effective RAM colour is 8 to 15.
bool IsCellMultiColour(const Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy);

// Paints one pixel (with size2 set also its four neighbours) with pen 0 to 3.
void SetTilePixel(Project& project, std::int32_t tile, std::int32_t x, std::int32_t y, std::int32_t pen,
                  int size2);
// The pixel's pen value 0 to 3, or -1 outside the tile.
std::int32_t GetTilePixel(const Project& project, std::int32_t tile, std::int32_t x, std::int32_t y);
// Replaces oldValue by pen in the 4-connected region around (x, y).
void FloodFillTile(Project& project, std::int32_t tile, std::int32_t x, std::int32_t y, std::int32_t oldValue,
                   std::int32_t pen);

// Effective RAM colour 0 to 15 of a cell by the RAM colouring mode, or -1.
std::int32_t GetCellColour(const Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy);
void SetCellColour(Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy, std::int32_t colour);
void SetCellMaterial(Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy,
                     std::int32_t material);
