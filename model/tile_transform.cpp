/*
 * Slides, flips, reflects, negates and recodes the graphics of one tile. Whole-cell operations
 * read a character together with its cell attribute and write both to another cell, while pixel
 * slides unpack the tile into a bitmap, shift it and pack it again. The public functions test the
 * tile with IsTileInRange, directly or through a shared function, and the helpers below them rely
 * on that. Contents move between characters and cellChars itself is not changed, so the transforms
 * need cells that do not share a character.
 */
#include "model/tile_transform.h"

#include <algorithm>
#include <array>
#include <limits>

#include "model/chars.h"
#include "model/tile_pixels.h"

namespace {

constexpr std::int32_t PixelsPerChar = 8;

struct CellPos {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
};

// A cell's graphics travel with its attribute byte.
struct CellContent {
    std::array<std::uint8_t, CharBytes> chr{};  // starts zeroed: a missing character reads as zeros
    std::uint8_t attrib = 0;
};

std::size_t IndexOf(const Project& project, std::int32_t tile, CellPos pos)
{
    return CellIndex(project, tile, pos.cx, pos.cy);
}

// The character a cell shows; -1 (no character) for an index past what the
// character operations address.
std::int32_t CellCharacter(const Project& project, std::int32_t tile, CellPos pos)
{
    const std::uint32_t c = project.cellChars[IndexOf(project, tile, pos)];
    if (c > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        return -1;
    return static_cast<std::int32_t>(c);
}

CellContent ReadCell(const Project& project, std::int32_t tile, CellPos pos)
{
    CellContent cell;
    GetChar(*project.charSet, CellCharacter(project, tile, pos), cell.chr.data());
    cell.attrib = project.cellAttribs[IndexOf(project, tile, pos)];
    return cell;
}

// Overwrites the character that the target cell names instead of pointing the cell at another one.
// The cell attribute is written as well, so colour and material arrive with the graphics.
void WriteCell(Project& project, std::int32_t tile, CellPos pos, const CellContent& cell)
{
    PutChar(*project.charSet, CellCharacter(project, tile, pos), cell.chr.data());
    project.cellAttribs[IndexOf(project, tile, pos)] = cell.attrib;
}

void ExchangeCells(Project& project, std::int32_t tile, CellPos a, CellPos b)
{
    // Both cells are read before either is written; otherwise b would get its own content back.
    const CellContent first = ReadCell(project, tile, a);
    const CellContent second = ReadCell(project, tile, b);
    WriteCell(project, tile, a, second);
    WriteCell(project, tile, b, first);
}

// Visits the cells row by row, with cx running fastest. The callers here change characters in
// place, so they do not depend on this order.
template <typename Action>
void ForEachCell(const Project& project, Action action)
{
    for (std::int32_t cy = 0; cy < project.tileSize; ++cy)
        for (std::int32_t cx = 0; cx < project.tileSize; ++cx)
            action(CellPos{cx, cy});
}

// Rotates the cells of one column (vertical) or row by one place: towards
// index 0 when backwards is set, else away from it, wrapping at the ends.
void RotateCellLine(Project& project, std::int32_t tile, std::int32_t line, bool vertical, bool backwards)
{
    const std::int32_t s = project.tileSize;
    // Lets one loop serve both directions: k runs down a column when vertical is set and along a
    // row when it is not.
    auto at = [&](std::int32_t k) { return vertical ? CellPos{line, k} : CellPos{k, line}; };
    // Backwards turns A B C D into B C D A. The walk goes up, so the content at k + 1 is read
    // before it is overwritten, and the saved first cell closes the ring.
    if (backwards) {
        const CellContent saved = ReadCell(project, tile, at(0));
        for (std::int32_t k = 0; k < s - 1; ++k)
            WriteCell(project, tile, at(k), ReadCell(project, tile, at(k + 1)));
        WriteCell(project, tile, at(s - 1), saved);
    } else {
        const CellContent saved = ReadCell(project, tile, at(s - 1));
        // Walks down for the same reason in the other direction, turning A B C D into D A B C.
        // With a tile size of 1 the loop does not run and the cell is written back to itself.
        for (std::int32_t k = s - 1; k > 0; --k)
            WriteCell(project, tile, at(k), ReadCell(project, tile, at(k - 1)));
        WriteCell(project, tile, at(0), saved);
    }
}

// Returns 1 when the cells were moved and 0 for a tile out of range, as the pixel slides do.
std::int32_t SlideCells(Project& project, std::int32_t tile, bool vertical, bool backwards)
{
    if (!IsTileInRange(project, tile))
        return 0;
    for (std::int32_t line = 0; line < project.tileSize; ++line)
        RotateCellLine(project, tile, line, vertical, backwards);
    return 1;
}

std::uint8_t& PixelAt(TileBitmap& image, std::int32_t x, std::int32_t y)
{
    // Pixels are stored row by row, one byte for each hi-res column, so x 3, y 2 in a bitmap 16
    // wide is at 35. Neither coordinate is checked.
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)];
}

std::uint8_t PixelAt(const TileBitmap& image, std::int32_t x, std::int32_t y)
{
    return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                        static_cast<std::size_t>(x)];
}

void CopyRow(const TileBitmap& source, std::int32_t from, TileBitmap& dest, std::int32_t to)
{
    for (std::int32_t x = 0; x < source.width; ++x)
        PixelAt(dest, x, to) = PixelAt(source, x, from);
}

void CopyColumn(const TileBitmap& source, std::int32_t from, TileBitmap& dest, std::int32_t to)
{
    for (std::int32_t y = 0; y < source.height; ++y)
        PixelAt(dest, to, y) = PixelAt(source, from, y);
}

// The unnamed step is there to fit PixelMove; a vertical move is one row in both kinds. The first
// row wraps to the bottom.
void MoveUp(const TileBitmap& source, TileBitmap& dest, std::int32_t)
{
    const std::int32_t h = source.height;
    for (std::int32_t r = 0; r < h - 1; ++r)
        CopyRow(source, r + 1, dest, r);
    CopyRow(source, 0, dest, h - 1);
}

void MoveDown(const TileBitmap& source, TileBitmap& dest, std::int32_t)
{
    const std::int32_t h = source.height;
    for (std::int32_t r = 1; r < h; ++r)
        CopyRow(source, r - 1, dest, r);
    CopyRow(source, h - 1, dest, 0);
}

// A multi-colour step wraps only one column of the pixel crossing the edge;
// packing joins the two columns of a pair, so the pixel keeps its value.
void MoveLeft(const TileBitmap& source, TileBitmap& dest, std::int32_t step)
{
    const std::int32_t w = source.width;
    // With width 16 and step 2, columns 2 to 15 go to 0 to 13 and column 0 goes to 14. Column 15
    // is not written and keeps the zero that SlidePixels put there.
    for (std::int32_t c = 0; c < w - step; ++c)
        CopyColumn(source, c + step, dest, c);
    CopyColumn(source, 0, dest, w - step);
}

void MoveRight(const TileBitmap& source, TileBitmap& dest, std::int32_t step)
{
    const std::int32_t w = source.width;
    // The mirror case: columns 0 to 13 go to 2 to 15, column 14 goes to 0, and column 1 stays
    // zero.
    for (std::int32_t c = 0; c < w - step; ++c)
        CopyColumn(source, c, dest, c + step);
    CopyColumn(source, w - step, dest, 0);
}

using PixelMove = void (*)(const TileBitmap&, TileBitmap&, std::int32_t);

// Vertical and backwards serve only the per-cell fallback, so a caller must pass flags that
// describe the same direction as move.
std::int32_t SlidePixels(Project& project, std::int32_t tile, PixelMove move, bool vertical, bool backwards)
{
    if (!IsTileInRange(project, tile))
        return 0;
    // In per-cell colouring neighbouring cells can differ in colour and in kind, so a pixel
    // crossing a cell border could change its look. Whole cells move instead, together with their
    // attributes.
    if (project.ramMode == RamPerCell)
        return SlideCells(project, tile, vertical, backwards);
    const TileBitmap source = TileToBitmap(project, tile);
    TileBitmap dest = source;
    // The copy supplies the size and the kind, but its pixels must go: a multi-colour sideways
    // move leaves one column unwritten, and an old value there would be merged into its pair when
    // packing.
    std::fill(dest.pixels.begin(), dest.pixels.end(), std::uint8_t{0});
    move(source, dest, source.multicolour != 0 ? 2 : 1);
    BitmapToTile(dest, project, tile);
    return 1;
}

// Bit position of pixel px (0 to 7, hi-res columns) inside a row byte, and
// the mask of its value.
std::int32_t PixelShift(std::int32_t px, bool mc)
{
    // Both columns of a multi-colour pair get the same shift: columns 0 and 1 give 6, 2 and 3 give
    // 4, 4 and 5 give 2, 6 and 7 give 0. In hi-res, column 0 is the top bit.
    return mc ? 6 - 2 * (px / 2) : 7 - px;
}

std::uint8_t PixelMask(bool mc)
{
    return mc ? 3 : 1;
}

}  // namespace

// Gives one answer for the whole tile. Per-tile colouring asks the tile's stored colour, and the
// other modes ask ramColour, so in per-cell colouring the cells' own colours play no part.
bool IsTileImageMultiColour(const Project& project, std::int32_t tile)
{
    if (project.multicolour == 0 || !IsTileInRange(project, tile))
        return false;
    const std::uint8_t colour =
        project.ramMode == RamPerTile ? project.tileColours[static_cast<std::size_t>(tile)] : project.ramColour;
    return IsMultiColourRam(colour);
}

std::int32_t SlideTileUp(Project& project, std::int32_t tile)
{
    return SlidePixels(project, tile, MoveUp, true, true);
}

std::int32_t SlideTileDown(Project& project, std::int32_t tile)
{
    return SlidePixels(project, tile, MoveDown, true, false);
}

std::int32_t SlideTileLeft(Project& project, std::int32_t tile)
{
    return SlidePixels(project, tile, MoveLeft, false, true);
}

std::int32_t SlideTileRight(Project& project, std::int32_t tile)
{
    return SlidePixels(project, tile, MoveRight, false, false);
}

std::int32_t SlideTileCellsUp(Project& project, std::int32_t tile)
{
    return SlideCells(project, tile, true, true);
}

std::int32_t SlideTileCellsDown(Project& project, std::int32_t tile)
{
    return SlideCells(project, tile, true, false);
}

std::int32_t SlideTileCellsLeft(Project& project, std::int32_t tile)
{
    return SlideCells(project, tile, false, true);
}

std::int32_t SlideTileCellsRight(Project& project, std::int32_t tile)
{
    return SlideCells(project, tile, false, false);
}

// Yields one byte per hi-res pixel, and in multi-colour both columns of a pair hold the same value
// 0 to 3. A tile out of range gives a default TileBitmap.
TileBitmap TileToBitmap(const Project& project, std::int32_t tile)
{
    TileBitmap image;
    if (!IsTileInRange(project, tile))
        return image;
    const std::int32_t side = PixelsPerChar * project.tileSize;
    const bool mc = IsTileImageMultiColour(project, tile);
    image.pixels.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
    image.width = side;
    image.height = side;
    image.multicolour = mc ? 1 : 0;
    ForEachCell(project, [&](CellPos pos) {
        const CellContent cell = ReadCell(project, tile, pos);
        for (std::int32_t py = 0; py < PixelsPerChar; ++py)
            for (std::int32_t px = 0; px < PixelsPerChar; ++px)
                PixelAt(image, pos.cx * PixelsPerChar + px, pos.cy * PixelsPerChar + py) =
                    static_cast<std::uint8_t>((cell.chr[static_cast<std::size_t>(py)] >> PixelShift(px, mc)) &
                                              PixelMask(mc));
    });
    return image;
}

// The kind is taken from the project, not from image.multicolour, so the values are masked to what
// the tile can hold now. An image of another size, or with too few pixels, changes nothing.
void BitmapToTile(const TileBitmap& image, Project& project, std::int32_t tile)
{
    if (!IsTileInRange(project, tile))
        return;
    const std::int32_t side = PixelsPerChar * project.tileSize;
    if (image.width != side || image.height != side ||
        image.pixels.size() < static_cast<std::size_t>(side) * static_cast<std::size_t>(side))
        return;
    const bool mc = IsTileImageMultiColour(project, tile);
    ForEachCell(project, [&](CellPos pos) {
        std::array<std::uint8_t, CharBytes> chr{};
        const std::int32_t c = CellCharacter(project, tile, pos);
        // Read first so that the attribute byte after the eight rows is written back as it was.
        GetChar(*project.charSet, c, chr.data());
        for (std::int32_t py = 0; py < PixelsPerChar; ++py) {
            std::uint8_t row = 0;
            for (std::int32_t px = 0; px < PixelsPerChar; ++px) {
                const std::uint8_t value =
                    PixelAt(image, pos.cx * PixelsPerChar + px, pos.cy * PixelsPerChar + py) & PixelMask(mc);
                // The two columns of a multi-colour pair land on the same two bits and are joined
                // by OR: 2 with 2 or 2 with 0 gives 2, but 1 with 2 would give 3.
                row = static_cast<std::uint8_t>(row | (value << PixelShift(px, mc)));
            }
            chr[static_cast<std::size_t>(py)] = row;
        }
        PutChar(*project.charSet, c, chr.data());
    });
}

void FlipTileTB(Project& project, std::int32_t tile)
{
    if (!IsTileInRange(project, tile))
        return;
    const std::int32_t s = project.tileSize;
    // Mirroring the tile takes two steps: each character is turned over where it stands, then the
    // rows of cells trade places.
    ForEachCell(project, [&](CellPos pos) { FlipCharTB(*project.charSet, CellCharacter(project, tile, pos)); });
    for (std::int32_t cx = 0; cx < s; ++cx)
        for (std::int32_t r = 0; r < s / 2; ++r)
            ExchangeCells(project, tile, CellPos{cx, r}, CellPos{cx, s - 1 - r});
}

void FlipTileLR(Project& project, std::int32_t tile)
{
    if (!IsTileInRange(project, tile))
        return;
    const std::int32_t s = project.tileSize;
    // Every cell is judged in its own place before any cell moves.
    ForEachCell(project, [&](CellPos pos) {
        // In per-cell colouring this answer comes from the cell's attribute, which ExchangeCells
        // moves later.
        const int mc = IsCellMultiColour(project, tile, pos.cx, pos.cy) ? 1 : 0;
        FlipCharLR(*project.charSet, CellCharacter(project, tile, pos), mc);
    });
    for (std::int32_t cy = 0; cy < s; ++cy)
        for (std::int32_t c = 0; c < s / 2; ++c)
            ExchangeCells(project, tile, CellPos{c, cy}, CellPos{s - 1 - c, cy});
}

// Copies the upper half over the lower half, attributes included, so the old lower half is lost.
// The copy is then flipped in place.
void ReflectTileTB(Project& project, std::int32_t tile)
{
    if (!IsTileInRange(project, tile))
        return;
    const std::int32_t s = project.tileSize;
    for (std::int32_t cx = 0; cx < s; ++cx) {
        for (std::int32_t r = 0; r < s / 2; ++r) {
            const CellPos mirror{cx, s - 1 - r};
            WriteCell(project, tile, mirror, ReadCell(project, tile, CellPos{cx, r}));
            FlipCharTB(*project.charSet, CellCharacter(project, tile, mirror));
        }
    }
    // An even size has no middle row. An odd one, such as 5 with row 2, has cells that are their
    // own mirror, so the reflection happens inside each character; at size 1 this is the only
    // step.
    if (s % 2 == 0)
        return;
    for (std::int32_t cx = 0; cx < s; ++cx)
        ReflectCharTB(*project.charSet, CellCharacter(project, tile, CellPos{cx, s / 2}));
}

void ReflectTileLR(Project& project, std::int32_t tile)
{
    if (!IsTileInRange(project, tile))
        return;
    const std::int32_t s = project.tileSize;
    for (std::int32_t cy = 0; cy < s; ++cy) {
        for (std::int32_t c = 0; c < s / 2; ++c) {
            // Judged from the left-hand cell, whose attribute also goes to the mirror cell, so the
            // flag holds for the copy that is flipped.
            const int mc = IsCellMultiColour(project, tile, c, cy) ? 1 : 0;
            const CellPos mirror{s - 1 - c, cy};
            WriteCell(project, tile, mirror, ReadCell(project, tile, CellPos{c, cy}));
            FlipCharLR(*project.charSet, CellCharacter(project, tile, mirror), mc);
        }
    }
    // As with the rows, an odd size leaves a middle column to be reflected within its characters,
    // each by its own cell's kind.
    if (s % 2 == 0)
        return;
    for (std::int32_t cy = 0; cy < s; ++cy) {
        const int mc = IsCellMultiColour(project, tile, s / 2, cy) ? 1 : 0;
        ReflectCharLR(*project.charSet, CellCharacter(project, tile, CellPos{s / 2, cy}), mc);
    }
}

void NegateTile(Project& project, std::int32_t tile)
{
    if (!IsTileInRange(project, tile))
        return;
    // Only characters are handed on, so the cells' colours and materials stay as they are.
    ForEachCell(project, [&](CellPos pos) { NegateChar(*project.charSet, CellCharacter(project, tile, pos)); });
}

void SwapTilePixels(Project& project, std::int32_t tile, std::int32_t a, std::int32_t b)
{
    // Both values are tested before the first cell, so a bad pair leaves the whole tile unchanged
    // instead of partly swapped.
    if (!IsTileInRange(project, tile) || a < 0 || a > 3 || b < 0 || b > 3)
        return;
    ForEachCell(project,
                [&](CellPos pos) { SwapCharPixels(*project.charSet, CellCharacter(project, tile, pos), a, b); });
}
