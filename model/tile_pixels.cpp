/*
 * Paints and reads single tile pixels by turning a tile position into a cell and a position inside
 * that cell's character. Characters are addressed by cell index, so these functions need the
 * layout in which cell k owns character k. Painting may change more than the pixel: it can move
 * ramColour into the multi-colour half and, in per-cell colouring, clear or recolour the cell
 * first. The flood fill is built on the same read and paint calls, so it follows those rules too.
 */
#include "model/tile_pixels.h"

#include "model/chars.h"

namespace {

constexpr std::int32_t PixelsPerChar = 8;
// The deepest fill paints every hi-res pixel of a 5 x 5 tile once.
constexpr std::size_t MaxFillDepth = 64 * 25 + 1;

// Where a tile pixel lives: its cell, and the pixel inside the cell's character.
struct PixelSpot {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
    std::int32_t cell = 0;  // cell index, also the cell's character while expanded
    // Runs from 0 to 7 in hi-res and from 0 to 3 in multi-colour, where one pixel covers two
    // hi-res columns.
    std::int32_t px = 0;
    std::int32_t py = 0;
};

// Works for a tile already found in range and leaves spot alone when the pixel lies outside. At
// tile size 2 in multi-colour, tile 1, x 13, y 9 gives column 6, cell (1, 1), pixel (2, 1) and
// cell index 4 + 2 + 1 = 7.
bool LocatePixel(const Project& project, std::int32_t tile, std::int32_t x, std::int32_t y, bool mc,
                 PixelSpot& spot)
{
    const std::int32_t s = project.tileSize;
    const std::int32_t column = mc ? (x >> 1) : x;  // arithmetic shift keeps -1 at -1
    const std::int32_t perCell = mc ? PixelsPerChar / 2 : PixelsPerChar;
    if (column < 0 || column >= perCell * s || y < 0 || y >= PixelsPerChar * s)
        return false;
    spot.cx = column / perCell;
    spot.cy = y / PixelsPerChar;
    spot.cell = static_cast<std::int32_t>(CellIndex(project, tile, spot.cx, spot.cy));
    spot.px = column % perCell;
    spot.py = y % PixelsPerChar;
    return true;
}

bool IsPen(std::int32_t value)
{
    return value >= PenTransparent && value <= PenRamColour;
}

// The value a pixel painted with pen reads back as.
std::int32_t PaintedValue(const Project& project, std::int32_t pen)
{
    // With the mode off, pens 1 to 3 all count as 3, so FloodFillTile sees nothing to do when such
    // a pen meets an area of 3.
    if (project.multicolour != 0 || pen == PenTransparent)
        return pen;
    return PenRamColour;
}

// In per-cell colouring a cell of the other kind (hi-res against
// multi-colour) starts afresh when first painted, and the RAM pen gives the
// cell the current RAM colour.
void ApplyCellColourRules(Project& project, std::int32_t tile, const PixelSpot& spot, std::int32_t pen)
{
    const std::int32_t ram = project.ramColour & 15;
    const std::uint8_t attrib = project.cellAttribs[static_cast<std::size_t>(spot.cell)];
    // Bit 3 tells the two colour halves apart. An attribute of 0x2D painted with RAM colour 5
    // differs in that bit, so the character is cleared and the attribute becomes 0x25, its
    // material kept.
    if (project.multicolour != 0 && (attrib & 8) != (ram & 8)) {
        ClearChar(*project.charSet, spot.cell);
        SetCellColour(project, tile, spot.cx, spot.cy, ram);
    }
    // Within the same half, the other pens leave the cell's colour as it is.
    if (pen == PenRamColour)
        SetCellColour(project, tile, spot.cx, spot.cy, ram);
}

void FillFrom(Project& project, std::int32_t tile, std::int32_t x, std::int32_t y, std::int32_t oldValue,
              std::int32_t pen, std::size_t depth)
{
    if (depth > MaxFillDepth)
        return;
    // In multi-colour x and x + 1 name the same pixel, so the neighbour is two columns away.
    const std::int32_t step = IsMultiColourPainting(project) ? 2 : 1;
    // Also ends the fill at the tile's edge: a position outside reads as -1, which no pen value
    // equals.
    if (GetTilePixel(project, tile, x, y) != oldValue)
        return;
    SetTilePixel(project, tile, x, y, pen, 0);
    // The visiting order matters: converting a cell in per-cell colouring
    // clears its pixels while the fill is under way.
    FillFrom(project, tile, x - step, y, oldValue, pen, depth + 1);
    FillFrom(project, tile, x + step, y, oldValue, pen, depth + 1);
    FillFrom(project, tile, x, y - 1, oldValue, pen, depth + 1);
    FillFrom(project, tile, x, y + 1, oldValue, pen, depth + 1);
}

}  // namespace

bool IsTileInRange(const Project& project, std::int32_t tile)
{
    if (!project.charSet || tile < 0 || tile >= project.tileCount || project.tileSize < 1)
        return false;
    // Keeps the tile usable as an index into tileColours, which has a fixed length.
    if (static_cast<std::size_t>(tile) >= TileColourCount)
        return false;
    const std::size_t cells = CellCount(project);
    // Compares the real buffer sizes, so a project whose cell buffers were released is rejected
    // although its counts remain.
    return project.cellChars.size() >= cells && project.cellAttribs.size() >= cells;
}

bool IsCellInRange(const Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy)
{
    return IsTileInRange(project, tile) && cx >= 0 && cx < project.tileSize && cy >= 0 && cy < project.tileSize;
}

bool IsMultiColourRam(std::uint8_t colour)
{
    return (colour & 15) > 7;
}

std::int32_t TileRamColour(const Project& project, std::int32_t tile)
{
    if (tile < 0 || static_cast<std::size_t>(tile) >= project.tileColours.size())
        return -1;
    return project.tileColours[static_cast<std::size_t>(tile)] & 15;
}

bool IsMultiColourPainting(const Project& project)
{
    return project.multicolour != 0 && IsMultiColourRam(project.ramColour);
}

bool IsCellMultiColour(const Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy)
{
    // A cell out of range has colour -1 and so counts as hi-res.
    return project.multicolour != 0 && GetCellColour(project, tile, cx, cy) > 7;
}

void SetTilePixel(Project& project, std::int32_t tile, std::int32_t x, std::int32_t y, std::int32_t pen,
                  int size2)
{
    if (!IsTileInRange(project, tile) || !IsPen(pen))
        return;
    bool mc = IsMultiColourPainting(project);
    // Pens 1 and 2 need multi-colour, so a hi-res RAM colour is raised to its partner, 5 to 13 for
    // example, and stays so in the project. This comes before LocatePixel because the kind decides
    // how x is divided.
    if (!mc && project.multicolour != 0 && (pen == PenMultiColour1 || pen == PenMultiColour2)) {
        project.ramColour = static_cast<ColourIndex>(project.ramColour | 8);
        mc = true;
    }
    PixelSpot spot;
    if (!LocatePixel(project, tile, x, y, mc, spot))
        return;
    // Must run before the pixel is set, as it may clear the character.
    if (project.ramMode == RamPerCell)
        ApplyCellColourRules(project, tile, spot, pen);
    SetCharPixel(*project.charSet, spot.cell, spot.px, spot.py, pen, mc ? 1 : 0);
    if (size2 == 0)
        return;
    const std::int32_t d = mc ? 2 : 1;
    // Passing 0 for size2 stops the neighbours from spreading further; those outside the tile are
    // dropped by LocatePixel.
    SetTilePixel(project, tile, x - d, y, pen, 0);
    SetTilePixel(project, tile, x + d, y, pen, 0);
    SetTilePixel(project, tile, x, y - 1, pen, 0);
    SetTilePixel(project, tile, x, y + 1, pen, 0);
}

std::int32_t GetTilePixel(const Project& project, std::int32_t tile, std::int32_t x, std::int32_t y)
{
    if (!IsTileInRange(project, tile))
        return -1;
    // The kind comes from ramColour, not from the cell's own colour, so reading matches how
    // painting would divide the tile at this moment.
    const bool mc = IsMultiColourPainting(project);
    PixelSpot spot;
    if (!LocatePixel(project, tile, x, y, mc, spot))
        return -1;
    return GetCharPixel(*project.charSet, spot.cell, spot.px, spot.py, mc ? 1 : 0);
}

void FloodFillTile(Project& project, std::int32_t tile, std::int32_t x, std::int32_t y, std::int32_t oldValue,
                   std::int32_t pen)
{
    if (!IsTileInRange(project, tile) || !IsPen(oldValue) || !IsPen(pen))
        return;
    // If painting left the value unchanged, FillFrom would find the same pixels again and again
    // until its depth limit.
    if (PaintedValue(project, pen) == oldValue)
        return;
    FillFrom(project, tile, x, y, oldValue, pen, 0);
}

std::int32_t GetCellColour(const Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy)
{
    if (!IsCellInRange(project, tile, cx, cy))
        return -1;
    switch (project.ramMode) {
    case RamPerTile: return TileRamColour(project, tile);
    case RamPerCell: return project.cellAttribs[CellIndex(project, tile, cx, cy)] & 15;
    // Global colouring and any unknown mode value share one colour for all cells.
    default: return project.ramColour & 15;
    }
}

void SetCellColour(Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy, std::int32_t colour)
{
    if (!IsCellInRange(project, tile, cx, cy) || colour < 0 || colour > 15)
        return;
    std::uint8_t& attrib = project.cellAttribs[CellIndex(project, tile, cx, cy)];
    // Replaces the low nibble whatever the colouring mode: 0x2D with colour 5 becomes 0x25.
    attrib = static_cast<std::uint8_t>((attrib & 0xF0) | colour);
}

void SetCellMaterial(Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy,
                     std::int32_t material)
{
    if (!IsCellInRange(project, tile, cx, cy) || material < 0 || material > 15)
        return;
    std::uint8_t& attrib = project.cellAttribs[CellIndex(project, tile, cx, cy)];
    // The counterpart for the high nibble: 0x2D with material 7 becomes 0x7D.
    attrib = static_cast<std::uint8_t>((material << 4) | (attrib & 0x0F));
}
