/*
 * Turns mouse positions into tile or character numbers and applies choices and swaps to the
 * project. The hit functions return nothing outside the drawn items; the choose and swap functions
 * expect a number that such a hit produced. CharSetHit and CharSetSafeSwap need p.charSet to be
 * set.
 */
#include "editor/set_selection.h"

#include "editor/tile_selection.h"
#include "editor/tiles_views.h"
#include "model/chars.h"
#include "model/clipboards.h"

std::optional<std::int32_t> TileSetHit(const Project& p, int x, int y, std::int32_t tilesPerRow,
                                       std::int32_t scrollRow)
{
    // A cell is 16 pixels wide, and the view shows as many rows as columns: size 2 with 8 per row
    // gives 256 x 256.
    const int picture = 16 * p.tileSize * tilesPerRow;
    if (x < 0 || y < 0 || x >= picture || y >= picture)
        return std::nullopt;
    const std::int32_t t = TileSetTileAt(x, y, p.tileSize, tilesPerRow, scrollRow);
    if (t < 0 || t >= p.tileCount)
        return std::nullopt;
    return t;
}

std::optional<std::int32_t> CharSetHit(const Project& p, int x, int y, std::int32_t scrollRow)
{
    if (x < 0 || y < 0 || x >= CharSetViewSize || y >= CharSetViewSize)
        return std::nullopt;
    const std::int32_t c = CharSetCharAt(x, y, scrollRow);
    if (c < 0 || c >= p.charSet->count)
        return std::nullopt;
    return c;
}

void TileSetChoose(Project& p, CornerPair& cellSelection, std::int32_t tile, bool shift)
{
    if (shift) {
        // curTile stays as the anchor: with tile 9 current, 3 selects 3 to 9.
        p.selFirst = std::min(tile, p.curTile);
        p.selLast = std::max(tile, p.curTile);
        return;
    }
    ChooseTile(p, tile);
    cellSelection = CornerPair{};
}

bool TileSetSafeSwap(Project& p, std::int32_t tile)
{
    // Taken before curTile changes, after which the two would always be equal.
    const bool moves = p.curTile != tile && p.curTile >= 0 && p.curTile < p.tileCount;
    SwapTiles(p, p.curTile, tile);
    p.curTile = p.selFirst = p.selLast = tile;
    return moves;
}

void CharSetChoose(Project& p, std::int32_t character)
{
    p.curChar = character;
}

bool CharSetSafeSwap(Project& p, std::int32_t character)
{
    const std::int32_t current = p.curChar;
    if (current < 0 || current >= p.charSet->count)
        return false;
    SwapChars(p, current, character);
    const auto a = static_cast<std::uint32_t>(current);
    const auto b = static_cast<std::uint32_t>(character);
    const std::size_t cells = std::min(CellCount(p), p.cellChars.size());
    for (std::size_t k = 0; k < cells; ++k) {
        // One pass with else if, so a cell just changed to b is not turned back into a.
        if (p.cellChars[k] == a)
            p.cellChars[k] = b;
        else if (p.cellChars[k] == b)
            p.cellChars[k] = a;
    }
    p.curChar = character;
    return current != character;
}
