#pragma once
// Rendering of characters and tiles at one screen pixel per C64 pixel.
//
// Each renderer has two forms: the plain one fills the window's CharImage or
// TileImage from (0, 0); the *At form draws the same pixels straight into a
// larger image at (dx, dy), which the views use to skip one copy per
// character. Drawing is clipped to the destination; an image without size
// receives nothing.
//
// What shows for bad data: a character index outside the set, a RAM colour
// outside 0..15 or a cell index past the project's buffers renders solid
// MissingGrey; a tile number outside 0..tileCount-1 renders tile 0
// (DisplayedTile). The shared pen colours (background, multi-colours 1 and 2)
// are taken by their low nibble so no colour byte reads past a table.

#include <cstdint>

#include "editor/palette_tables.h"
#include "model/project.h"
#include "platform/image.h"

enum RenderKind : int {
    RenderNormal = 1,    // PaletteRGB
    RenderBright = 2,    // PaletteBright: highlighted items
    RenderGreyDim = 3,   // GreyDim: the materials view
    RenderGreyLuma = 4,  // GreyLuma: highlighted items of the materials view
};

inline constexpr Rgb MissingGrey = 0x333333;  // backgrounds, grids, invalid cells
inline constexpr Rgb MaterialGreen = FromPlatformColour(0x2AB400);
// Transparent pixels of icons; never a pixel value (those have a zero top byte).
inline constexpr Rgb IconTransparent = 0xFF000000;

constexpr int CharPixels = 8;  // a character's edge in pixels

// The tile that a tile number shows: itself when it names a tile, else tile 0.
std::int32_t DisplayedTile(const Project& project, std::int32_t tile);

// The RAM colour of cell index k of tile t in the project's RAM colouring
// mode, as the renderers use it: the whole ramColour or tileColours byte, the
// cell's low nibble; -1 when k lies past the attribute buffer.
std::int32_t CellRamColour(const Project& project, std::int32_t tile, std::size_t cell);

void RenderChar(Image& charImage, const Project& project, const PaletteTables& tables,
                std::int32_t character, std::int32_t colour, RenderKind kind);
void RenderCharAt(Image& dst, int dx, int dy, const Project& project, const PaletteTables& tables,
                  std::int32_t character, std::int32_t colour, RenderKind kind);

// ImageList5: icon m (0..15) is the material's hex digit in MaterialGreen,
// transparent elsewhere (icon 0 wholly transparent). Other m give icon 0.
const Image& MaterialIcon(std::int32_t material);
void StampMaterialIcon(Image& dst, int dx, int dy, std::int32_t material);

void RenderTile(Image& tileImage, const Project& project, const PaletteTables& tables,
                std::int32_t tile, bool highlighted);
void RenderTileAt(Image& dst, int dx, int dy, const Project& project, const PaletteTables& tables,
                  std::int32_t tile, bool highlighted);

// Cells inside the rectangle spanned by the corners (x1, y1), (x2, y2), in
// either order, are drawn bright.
void RenderTileWithCellSelection(Image& tileImage, const Project& project, const PaletteTables& tables,
                                 std::int32_t tile, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2);

// The tile in grey with each cell's material icon over it.
void RenderTileMaterials(Image& tileImage, const Project& project, const PaletteTables& tables,
                         std::int32_t tile, bool highlighted);
void RenderTileMaterialsAt(Image& dst, int dx, int dy, const Project& project, const PaletteTables& tables,
                           std::int32_t tile, bool highlighted);
