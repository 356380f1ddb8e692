#include "editor/tile_selection.h"

#include <algorithm>

std::int32_t EditedTile(const Project& p)
{
    return p.curTile >= 0 && p.curTile < p.tileCount ? p.curTile : 0;
}

TileRange ExistingTileRange(const Project& p)
{
    TileRange range;
    range.first = std::max<std::int32_t>(p.selFirst, 0);
    range.last = std::min<std::int32_t>(p.selLast, p.tileCount - 1);
    return range;
}

void TakeTileRamColour(Project& p, std::int32_t tile)
{
    if (p.ramMode == RamPerTile && tile >= 0 && tile < static_cast<std::int32_t>(p.tileColours.size()))
        p.ramColour = p.tileColours[static_cast<std::size_t>(tile)] & 15;
}

void ChooseTile(Project& p, std::int32_t tile)
{
    p.curTile = p.selFirst = p.selLast = tile;
    TakeTileRamColour(p, tile);
}
