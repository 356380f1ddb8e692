/*
 * Sizes and fills the buffers of the edited document: characters, tile cells and map.
 * InitDefaultProject calls AllocateProject, which leaves zeroed buffers, and then ResetProject,
 * which writes the defaults into them, so that order matters. The resizing functions build their
 * new vectors in locals and swap them in at the end, so a failed allocation leaves the old buffers
 * in place. The layouts set up here pair cell k with character k, and ChangeTileSize depends on
 * that pairing.
 */
#include "model/project.h"

#include <algorithm>

// Returns a reference so that a caller can also set the colour. A pen outside 0 to 2 ends at
// ramColour, the RAM pen 3 included.
ColourIndex& PenColour(Project& project, std::int32_t pen)
{
    switch (pen) {
    case PenTransparent: return project.bgColour;
    case PenMultiColour1: return project.mc1Colour;
    case PenMultiColour2: return project.mc2Colour;
    default: return project.ramColour;
    }
}

ColourIndex PenColour(const Project& project, std::int32_t pen)
{
    // The cast lets both overloads share one switch. The reference is only read and copied into
    // the result, so the const project stays unchanged.
    return PenColour(const_cast<Project&>(project), pen);
}

std::size_t CellCount(const Project& project)
{
    // Tested before the casts, because a negative int32 turned into size_t would become a huge
    // count.
    if (project.tileCount <= 0 || project.tileSize <= 0)
        return 0;
    const auto s = static_cast<std::size_t>(project.tileSize);
    return static_cast<std::size_t>(project.tileCount) * s * s;
}

std::size_t CellIndex(const Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy)
{
    const auto s = static_cast<std::size_t>(project.tileSize);
    // Cells lie tile by tile, then row by row: tile 2, cx 1, cy 3 at size 4 gives 2 * 16 + 3 * 4 +
    // 1 = 45. Nothing is checked here, so the caller must have tested the position.
    return static_cast<std::size_t>(tile) * s * s + static_cast<std::size_t>(cy) * s + static_cast<std::size_t>(cx);
}

std::size_t MapCellCount(const TileMap& map)
{
    if (map.width <= 0 || map.height <= 0)
        return 0;
    return static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
}

namespace {

std::size_t NonNegative(std::int32_t value)
{
    return value > 0 ? static_cast<std::size_t>(value) : 0;
}

std::size_t CellsFor(std::int32_t tileCount, std::int32_t tileSize)
{
    const std::size_t s = NonNegative(tileSize);
    return NonNegative(tileCount) * s * s;
}

std::vector<std::uint32_t> IdentityCellChars(std::size_t n)
{
    std::vector<std::uint32_t> cellChars(n);
    for (std::size_t k = 0; k < n; ++k)
        cellChars[k] = static_cast<std::uint32_t>(k);
    return cellChars;
}

// Frees a vector's storage, not only its contents.
template <typename T>
void Release(std::vector<T>& v)
{
    // The temporary takes over the old buffer and frees it at the end of the statement; clear()
    // would keep the capacity.
    std::vector<T>().swap(v);
}

}  // namespace

void InitDefaultProject(Project& project)
{
    if (!project.charSet)
        project.charSet = std::make_unique<CharSet>();
    if (!project.map)
        project.map = std::make_unique<TileMap>();
    project.multicolour = 1;
    project.ramMode = RamGlobal;
    project.ramColour = 13;
    AllocateProject(project, 4, 8, 8, 5, 0);
    ResetProject(project, 1);
}

void AllocateProject(Project& project, std::int32_t tileSize, std::int32_t tileCount,
                     std::int32_t mapWidth, std::int32_t mapHeight, std::int32_t charCount)
{
    if (!project.charSet || !project.map)
        return;
    const std::size_t cells = CellsFor(tileCount, tileSize);
    // Zero asks for one character per cell, so the default project gets 8 * 4 * 4 = 128; a
    // negative count gives an empty set.
    const std::size_t chars = charCount != 0 ? NonNegative(charCount) : cells;
    std::vector<std::uint32_t> cellChars(cells);
    std::vector<std::uint8_t> cellAttribs(cells);
    std::vector<std::uint8_t> charData(chars * CharBytes);
    std::vector<std::uint8_t> mapCells(NonNegative(mapWidth) * NonNegative(mapHeight));

    // Nothing below can throw.
    project.tileCount = tileCount;
    project.tileSize = tileSize;
    project.map->width = mapWidth;
    project.map->height = mapHeight;
    project.cellChars.swap(cellChars);
    project.cellAttribs.swap(cellAttribs);
    project.charSet->count = static_cast<std::int32_t>(chars);
    project.charSet->data.swap(charData);
    project.map->cells.swap(mapCells);
}

void FreeProject(Project& project)
{
    if (!project.charSet || !project.map)
        return;
    Release(project.map->cells);
    Release(project.charSet->data);
    Release(project.cellChars);
    Release(project.cellAttribs);
}

// Blanks the contents without changing any size. ramColour, ramMode and multicolour keep their
// values, and the other three colours are put back only when resetColours is set.
void ResetProject(Project& project, int resetColours)
{
    if (!project.charSet || !project.map)
        return;
    std::fill(project.charSet->data.begin(), project.charSet->data.end(), 0);
    for (std::size_t k = 0; k < project.cellChars.size(); ++k)
        project.cellChars[k] = static_cast<std::uint32_t>(k);
    std::fill(project.cellAttribs.begin(), project.cellAttribs.end(), DefaultCellAttrib);
    std::fill(project.map->cells.begin(), project.map->cells.end(), 0);
    project.tileColours.fill(DefaultCellAttrib);
    if (resetColours) {
        project.bgColour = 11;
        project.mc1Colour = 0;
        project.mc2Colour = 1;
    }
    project.curTile = 0;
    project.selFirst = 0;
    project.selLast = 0;
    project.curMaterial = 0;
    project.curChar = 0;
    project.curPen = PenRamColour;
}

// Cells that stay also go back to naming the character of their own index, while their attributes
// survive. From 8 to 10 tiles at size 4, 128 of the 160 attributes are copied and 32 start at the
// default. The character set is not resized here.
void SetTileCount(Project& project, std::int32_t tileCount)
{
    const std::size_t cells = CellsFor(tileCount, project.tileSize);
    std::vector<std::uint32_t> cellChars = IdentityCellChars(cells);
    std::vector<std::uint8_t> cellAttribs(cells, DefaultCellAttrib);
    // The vector's own size is a third limit, so the copy cannot read past a buffer shorter than
    // the counts say.
    const std::size_t kept = std::min({cells, CellCount(project), project.cellAttribs.size()});
    std::copy_n(project.cellAttribs.begin(), kept, cellAttribs.begin());

    project.cellChars.swap(cellChars);
    project.cellAttribs.swap(cellAttribs);
    project.tileCount = tileCount;
}

// Keeps the top left corner that both sizes share and fills the rest with blank characters and
// default attributes. Characters are found by cell index, not through cellChars, so the old set
// must hold them in cell order.
void ChangeTileSize(Project& project, std::int32_t tileSize)
{
    if (!project.charSet)
        return;
    const CharSet& oldChars = *project.charSet;
    const std::size_t tiles = NonNegative(project.tileCount);
    const std::size_t ns = NonNegative(tileSize);
    const std::size_t os = NonNegative(project.tileSize);
    const std::size_t cells = tiles * ns * ns;

    std::vector<std::uint8_t> charData(cells * CharBytes, 0);
    std::vector<std::uint32_t> cellChars = IdentityCellChars(cells);
    std::vector<std::uint8_t> cellAttribs(cells, DefaultCellAttrib);
    const std::size_t common = std::min(ns, os);
    for (std::size_t t = 0; t < tiles; ++t) {
        for (std::size_t y = 0; y < common; ++y) {
            for (std::size_t x = 0; x < common; ++x) {
                // From size 2 to 3, the cell at x 1, y 1 of tile 1 moves from 4 + 2 + 1 = 7 to 9 +
                // 3 + 1 = 13.
                const std::size_t src = t * os * os + y * os + x;
                const std::size_t dst = t * ns * ns + y * ns + x;
                // A cell naming a character past the set gets an empty one.
                if (src < NonNegative(oldChars.count) && (src + 1) * CharBytes <= oldChars.data.size())
                    std::copy_n(oldChars.data.begin() + static_cast<std::ptrdiff_t>(src * CharBytes), CharBytes,
                                charData.begin() + static_cast<std::ptrdiff_t>(dst * CharBytes));
                if (src < project.cellAttribs.size())
                    cellAttribs[dst] = project.cellAttribs[src];
            }
        }
    }

    project.tileSize = tileSize;
    // oldChars refers to this same set, so the old characters must all have been read before this
    // swap.
    project.charSet->data.swap(charData);
    project.charSet->count = static_cast<std::int32_t>(cells);
    project.cellChars.swap(cellChars);
    project.cellAttribs.swap(cellAttribs);
}

void ResizeCharSet(CharSet& charSet, std::int32_t count)
{
    const std::size_t n = NonNegative(count);
    std::vector<std::uint8_t> data(n * CharBytes, 0);
    // Growing from 100 to 128 characters keeps 900 bytes and leaves 252 zeroed; shrinking to 100
    // keeps the first 900.
    const std::size_t kept = std::min({NonNegative(charSet.count) * CharBytes, n * CharBytes, charSet.data.size()});
    std::copy_n(charSet.data.begin(), kept, data.begin());
    charSet.data.swap(data);
    charSet.count = static_cast<std::int32_t>(n);
}
