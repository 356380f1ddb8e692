#pragma once
// Whole-tile transformations: scrolls with wrap-around, flips, reflections,
// negation and pixel-value exchange. A cell moves as its character (all 9
// bytes) together with its cell attribute byte.

#include <cstdint>
#include <vector>

#include "model/project.h"

// One byte per hi-res pixel position of a tile. In a multi-colour image both
// columns of a double-width pixel hold its value 0 to 3; in hi-res a byte is 0 or 1.
struct TileBitmap {
    std::int32_t width = 0;   // 8 x tileSize
    std::int32_t height = 0;  // 8 x tileSize
    std::vector<std::uint8_t> pixels;  // row by row, byte of (x, y) at y x width + x
    std::int32_t multicolour = 0;
};

// The pixel scrolls' image is multi-colour when the mode is on and the tile's
// colour (ramColour, or the tile's own colour in per-tile colouring) is 8 to 15.
bool IsTileImageMultiColour(const Project& project, std::int32_t tile);

// Scroll by one displayed pixel (by one cell in per-cell colouring) with
// wrap-around; 1 when done, 0 for a tile out of range.
std::int32_t SlideTileUp(Project& project, std::int32_t tile);
std::int32_t SlideTileDown(Project& project, std::int32_t tile);
std::int32_t SlideTileLeft(Project& project, std::int32_t tile);
std::int32_t SlideTileRight(Project& project, std::int32_t tile);

// Scroll by one whole cell with wrap-around; 1 when done, 0 for a tile out of range.
std::int32_t SlideTileCellsUp(Project& project, std::int32_t tile);
std::int32_t SlideTileCellsDown(Project& project, std::int32_t tile);
std::int32_t SlideTileCellsLeft(Project& project, std::int32_t tile);
std::int32_t SlideTileCellsRight(Project& project, std::int32_t tile);

// Unpacks the tile; an empty image (width 0) for a tile out of range.
TileBitmap TileToBitmap(const Project& project, std::int32_t tile);
// Packs an image of the tile's size back into the tile's pixel rows; the
// characters' attribute bytes stay. Any other image is ignored.
void BitmapToTile(const TileBitmap& image, Project& project, std::int32_t tile);

void FlipTileTB(Project& project, std::int32_t tile);
void FlipTileLR(Project& project, std::int32_t tile);
void ReflectTileTB(Project& project, std::int32_t tile);
void ReflectTileLR(Project& project, std::int32_t tile);
void NegateTile(Project& project, std::int32_t tile);
// Exchanges the bit-pair values a and b (each 0 to 3) in the tile's characters.
void SwapTilePixels(Project& project, std::int32_t tile, std::int32_t a, std::int32_t b);
