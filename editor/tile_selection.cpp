/*
 * Numbers are clamped when read: curTile, selFirst and selLast may name missing tiles, and the
 * readers here substitute existing ones without writing them back.
 */
#include "editor/tile_selection.h"

#include <algorithm>

#include "editor/render.h"
#include "model/tile_pixels.h"

std::int32_t EditedTile(const Project& p)
{
    return DisplayedTile(p, p.curTile);
}

TileRange ExistingTileRange(const Project& p)
{
    TileRange range;
    // With 10 tiles, 8..20 becomes 8..9, while 12..20 becomes 12..9, which counts as empty.
    range.first = std::max<std::int32_t>(p.selFirst, 0);
    range.last = std::min<std::int32_t>(p.selLast, p.tileCount - 1);
    return range;
}

std::int32_t ChosenTileRamColour(const Project& p, std::int32_t tile)
{
    return TileRamColour(p, DisplayedTile(p, tile));
}

void TakeTileRamColour(Project& p, std::int32_t tile)
{
    const std::int32_t colour = ChosenTileRamColour(p, tile);
    // A negative colour leaves ramColour as it was.
    if (p.ramMode == RamPerTile && colour >= 0)
        p.ramColour = static_cast<ColourIndex>(colour);
}

bool TakeEditedTileRamColour(Project& p)
{
    const ColourIndex before = p.ramColour;
    TakeTileRamColour(p, p.curTile);
    // Outside Per Tile mode nothing is taken, so this is false.
    return p.ramColour != before;
}

void ChooseTile(Project& p, std::int32_t tile)
{
    p.curTile = p.selFirst = p.selLast = tile;
    TakeTileRamColour(p, tile);
}
