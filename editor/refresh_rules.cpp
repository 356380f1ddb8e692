/*
 * Works out control states, captions and colour choices from plain project, map and clipboard
 * values. Apart from ApplyRamMode, which writes the mode and RAM colour into the project, the
 * functions only read their arguments and can be called in any order. The scroll limits do their
 * sums in 64 bits, and the formatted labels share one bounded formatter.
 */
#include "editor/refresh_rules.h"

#include <algorithm>
#include <cstdio>

#include "editor/map_views.h"
#include "editor/tile_selection.h"

namespace {

// Callers subtract in 64 bits first, so a small or negative count cannot wrap before it is raised
// to 0.
std::int32_t AtLeastZero(std::int64_t v)
{
    return static_cast<std::int32_t>(std::max<std::int64_t>(0, v));
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b)
{
    return b <= 0 ? 0 : (a + b - 1) / b;
}

template <typename... Args>
std::string Format(const char* format, Args... args)
{
    // snprintf cuts off text that does not fit in 96 bytes, terminator included; each argument
    // must match its conversion in format.
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

}  // namespace

std::int32_t CharSetScrollMax(std::int32_t charCount)
{
    // Rows of 16 characters with 16 rows in view: 256 characters give 0, 257 start a 17th row and
    // give 1.
    return AtLeastZero(CeilDiv(std::max(charCount, 0), 16) - 16);
}

std::int32_t TileSetScrollMax(std::int32_t tileCount, std::int32_t tilesPerRow)
{
    // tilesPerRow is also the number of rows in view, so 70 tiles at 8 a row fill 9 rows and give
    // 1.
    return AtLeastZero(CeilDiv(std::max(tileCount, 0), tilesPerRow) - tilesPerRow);
}

std::int32_t TilePaletteScrollMax(std::int32_t tileCount)
{
    return AtLeastZero(static_cast<std::int64_t>(tileCount) - 6);
}

MapScrollMax MapScrollMaxima(const TileMap& map, std::int32_t tileSize, bool wide)
{
    const MapViewTiles shown = MapViewTilesShown(tileSize, wide);
    return {AtLeastZero(static_cast<std::int64_t>(map.width) - shown.columns),
            AtLeastZero(static_cast<std::int64_t>(map.height) - shown.rows)};
}

EditEnables TilesPageEditEnables(bool cellSelector, const TileClip& clip, std::int32_t tileSize)
{
    EditEnables e;
    e.selectAll = e.clear = e.cut = e.copy = true;
    e.paste = cellSelector || (clip.count != 0 && clip.tileSize == tileSize);
    return e;
}

EditEnables MapPageEditEnables(bool selectTool, const MapClip& clip)
{
    EditEnables e;
    if (!selectTool)
        return e;
    e.selectAll = e.clear = e.cut = e.copy = true;
    e.paste = !clip.cells.empty() && clip.width > 0 && clip.height > 0;
    return e;
}

UndoEnables HistoryEnables(std::int32_t position, std::int32_t top)
{
    // Undo needs a position of at least 2: at position 1 with top 3, only redo is offered.
    return {position > 1, top > position};
}

bool MultiColourPensAvailable(const Project& p)
{
    if (!p.multicolour)
        return false;
    switch (p.ramMode) {
    case RamGlobal:
        return p.ramColour > 7;
    case RamPerTile:
        return ChosenTileRamColour(p, p.curTile) > 7;
    case RamPerCell:
        return true;
    default:
        return false;
    }
}

std::int32_t RamPenSwatchColour(const Project& project, bool multiColourPens)
{
    // With the pens on, bit 3 only marks a multi-colour cell, so colour 13 shows as 5.
    return multiColourPens ? (project.ramColour & 7) : (project.ramColour & 15);
}

std::string PenCaption(std::int32_t pen, std::int32_t colour)
{
    switch (pen) {
    case PenTransparent:
        return Format("Pen - Transparent (%d)", colour);
    case PenMultiColour1:
        return Format("Pen - Multi-colour 1 (%d)", colour);
    case PenMultiColour2:
        return Format("Pen - Multi-colour 2 (%d)", colour);
    default:
        return Format("Pen - RAM Colour (%d)", colour);
    }
}

std::string TileEditorLabel(const Project& p)
{
    return Format("Tile Editor (%d)", p.curTile);
}

std::string TileSetLabel(const Project& p)
{
    return Format("Tile Set (%d/%d)", p.curTile, p.tileCount);
}

std::string CharSetLabel(const Project& p)
{
    return Format("Character Set (%d/%d)", p.curChar, p.charSet ? p.charSet->count : 0);
}

bool CharSetLabelIsRed(const Project& p)
{
    return p.charSet && p.charSet->count > 256;
}

std::string MapSizeLabel(const TileMap& map)
{
    return Format("Size : %lld Bytes", static_cast<long long>(map.width) * map.height);
}

void ApplyRamMode(Project& p, RamMode mode)
{
    p.ramMode = mode;
    // Global mode keeps ramColour as it is. Per cell, only the low nibble is colour: 0x3D gives
    // 13.
    if (mode == RamPerTile)
        TakeTileRamColour(p, p.curTile);
    else if (mode == RamPerCell && !p.cellAttribs.empty())
        p.ramColour = p.cellAttribs[0] & 15;
}
