#pragma once
// Rendering of characters and tiles at one screen pixel per C64 pixel.
//
// The free functions fill the window's CharImage or TileImage from (0, 0).
// TileRenderer draws the same pixels straight into a larger image at
// (dx, dy), which the views use to skip one copy per character. Drawing is
// clipped to the destination; an image without size receives nothing.
//
// What shows for bad data: a character index outside the set, a RAM colour
// outside 0..15 or a cell index past the project's buffers renders solid
// MissingGrey; a tile number outside 0..tileCount-1 renders tile 0
// (DisplayedTile). The shared pen colours (background, multi-colours 1 and 2)
// are taken by their low nibble so no colour byte reads past a table.

#include <cstddef>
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
inline std::int32_t DisplayedTile(const Project& project, std::int32_t tile)
{
    return tile >= 0 && tile < project.tileCount ? tile : 0;
}

// The RAM colour of cell index k of tile t in the project's RAM colouring
// mode, as the renderers use it: the whole ramColour or tileColours byte, the
// cell's low nibble; -1 when k lies past the attribute buffer.
inline std::int32_t CellRamColour(const Project& project, std::int32_t tile, std::size_t cell)
{
    switch (project.ramMode) {
    case RamPerTile:
        if (tile < 0 || static_cast<std::size_t>(tile) >= project.tileColours.size())
            return -1;
        return project.tileColours[static_cast<std::size_t>(tile)];
    case RamPerCell:
        if (cell >= project.cellAttribs.size())
            return -1;
        return project.cellAttribs[cell] & 15;
    default:
        return project.ramColour;
    }
}

// The renderers for one project and palette. Views that draw many tiles
// make one per drawing: it looks the pen colours up once.
class TileRenderer {
public:
    TileRenderer(const Project& project, const PaletteTables& tables);

    void Char(Image& dst, int dx, int dy, std::int64_t character, std::int32_t colour, RenderKind kind) const;
    void Tile(Image& dst, int dx, int dy, std::int32_t tile, bool highlighted) const;
    void TileMaterials(Image& dst, int dx, int dy, std::int32_t tile, bool highlighted) const;
    // count tiles side by side from (dx, dy), as the map shows them: tile
    // numbers[i] at dx + i x 8 x tileSize, bright for i in brightFrom..brightTo.
    // With gridColumns, the first pixel column of every tile not at x 0 of
    // dst is MissingGrey: the vertical lines of a grid drawn in passing.
    void TileStrip(Image& dst, int dx, int dy, const std::uint8_t* numbers, std::size_t count,
                   std::int64_t brightFrom, std::int64_t brightTo, bool gridColumns = false) const;
    // Cells inside the rectangle spanned by (x1, y1), (x2, y2), either order, bright.
    void TileWithCellSelection(Image& dst, int dx, int dy, std::int32_t tile, std::int32_t x1, std::int32_t y1,
                               std::int32_t x2, std::int32_t y2) const;

private:
    // A cell's pens by slot: background and ink (hi-res) or background,
    // multi-colours 1 and 2 and ink (multi-colour), then MissingGrey.
    struct alignas(32) CellPens {
        Rgb pens[CharPixels];
    };
    struct Look;
    void Cells(Image& dst, int dx, int dy, std::int32_t tile, const Look& look) const;
    // leftLine: the first pixel of every row becomes MissingGrey (a grid line).
    void Write(Rgb* topLeft, std::size_t stride, std::int64_t character, std::int32_t colour, RenderKind kind,
               bool leftLine = false) const;

    const Project& project_;
    const std::uint8_t* charData_ = nullptr;
    std::int64_t charCount_ = 0;  // characters wholly inside the data
    bool multicolour_ = false;
    CellPens cellPens_[5][16];  // by RenderKind and RAM colour
};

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
void RenderTileWithCellSelection(Image& tileImage, const Project& project, const PaletteTables& tables,
                                 std::int32_t tile, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2);
// The tile in grey with each cell's material icon over it.
void RenderTileMaterials(Image& tileImage, const Project& project, const PaletteTables& tables,
                         std::int32_t tile, bool highlighted);

// A grid of one-pixel lines over the whole image: columns at x = firstX,
// firstX + stepX, ... below the width, each from (x, 0) to (x, height), and
// rows at y = firstY, firstY + stepY, ... from (0, y) to (width, y). A step
// of 0 or less draws no lines that way. Written row by row for speed.
void DrawGrid(Image& image, int firstX, int stepX, int firstY, int stepY, Rgb colour);
// The part of that grid on rows yFrom .. yTo - 1 only.
void DrawGridRows(Image& image, int yFrom, int yTo, int firstX, int stepX, int firstY, int stepY, Rgb colour);
// The same with its columns only from x = xFrom on (rows stay full width).
void DrawGridPart(Image& image, int xFrom, int yFrom, int yTo, int firstX, int stepX, int firstY, int stepY,
                  Rgb colour);
