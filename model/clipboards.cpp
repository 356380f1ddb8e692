/*
 * Clears, cuts, copies and pastes cells, cell areas and whole tiles between a project and its
 * clipboards, and swaps two tiles. Cell and tile contents are found by position: a cell's index is
 * also the number of its character, and cellChars is not consulted. Copying builds its buffers
 * before it changes the clipboard, and cutting clears only what has been read. Pasting checks that
 * the clip's buffers match its stated size before using them. Calls with arguments out of range
 * return without changing anything.
 */
#include "model/clipboards.h"

#include <algorithm>
#include <utility>

#include "model/chars.h"
#include "model/tile_pixels.h"

namespace {

constexpr std::uint8_t ClearedTileAttrib = 13;
constexpr std::uint8_t ClearedTileColour = 13;

std::int32_t CharOfCell(const Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy)
{
    // The cell index doubles as the character number, so writing a cell's character does not
    // disturb other cells.
    return static_cast<std::int32_t>(CellIndex(project, tile, cx, cy));
}

bool IsCornerInTile(const Project& project, std::int32_t x, std::int32_t y)
{
    return x >= 0 && x < project.tileSize && y >= 0 && y < project.tileSize;
}

// The corners may come in either order; both must lie in the tile, or the area is refused as a
// whole rather than trimmed.
bool IsAreaInTile(const Project& project, std::int32_t tile, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2)
{
    return IsTileInRange(project, tile) && IsCornerInTile(project, x1, y1) && IsCornerInTile(project, x2, y2);
}

bool IsTileRange(const Project& project, std::int32_t first, std::int32_t last)
{
    // Unlike cell areas, a reversed range is refused and not put in order.
    return first <= last && IsTileInRange(project, first) && IsTileInRange(project, last);
}

std::size_t CellsPerTile(const Project& project)
{
    const auto s = static_cast<std::size_t>(project.tileSize);
    return s * s;
}

// Character k of the set into a zeroed 9-byte slot; a missing character stays zeros.
void ReadChar(const CharSet& charSet, std::size_t k, std::uint8_t* slot)
{
    std::array<std::uint8_t, CharBytes> chr{};
    GetChar(charSet, static_cast<std::int32_t>(k), chr.data());
    std::copy(chr.begin(), chr.end(), slot);
}

// Confirms that each buffer is long enough for the stated count and tile size, which lets
// PasteTiles copy without further checks on the clip. Two tiles of size 5 need 50 cells: 450
// character bytes, 50 attributes and 2 colours.
bool HoldsTiles(const TileClip& clip)
{
    if (clip.count < 1 || clip.tileSize < 1)
        return false;
    const auto s = static_cast<std::size_t>(clip.tileSize);
    const auto cells = static_cast<std::size_t>(clip.count) * s * s;
    return clip.chars.size() >= cells * CharBytes && clip.cellAttribs.size() >= cells &&
           clip.tileColours.size() >= static_cast<std::size_t>(clip.count);
}

}  // namespace

void ClearCell(Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy)
{
    if (!IsCellInRange(project, tile, cx, cy))
        return;
    ClearChar(*project.charSet, CharOfCell(project, tile, cx, cy));
    // A single cleared cell gets attribute 0, while ClearTiles gives its cells 13.
    project.cellAttribs[CellIndex(project, tile, cx, cy)] = 0;
}

void GetCell(Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy, CellEntry& entry, int cut)
{
    if (!IsCellInRange(project, tile, cx, cy))
        return;
    // The entry is filled aside and assigned at the end; for a cell out of range the caller's
    // entry keeps its old contents.
    CellEntry read{};
    GetChar(*project.charSet, CharOfCell(project, tile, cx, cy), read.data());
    // The ninth byte of an entry carries the cell's attribute from cellAttribs and replaces the
    // one read from the character set.
    read[CharBytes - 1] = project.cellAttribs[CellIndex(project, tile, cx, cy)];
    entry = read;
    if (cut != 0)
        ClearCell(project, tile, cx, cy);
}

void PutCell(Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy, const CellEntry& entry)
{
    if (!IsCellInRange(project, tile, cx, cy))
        return;
    // All nine bytes are written, so the attribute also lands in the character's own ninth byte,
    // and the line below stores it in cellAttribs.
    PutChar(*project.charSet, CharOfCell(project, tile, cx, cy), entry.data());
    project.cellAttribs[CellIndex(project, tile, cx, cy)] = entry[CharBytes - 1];
}

void ClearCellArea(Project& project, std::int32_t tile, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                   std::int32_t y2)
{
    if (!IsAreaInTile(project, tile, x1, y1, x2, y2))
        return;
    for (std::int32_t y = std::min(y1, y2); y <= std::max(y1, y2); ++y)
        for (std::int32_t x = std::min(x1, x2); x <= std::max(x1, x2); ++x)
            ClearCell(project, tile, x, y);
}

void CopyCellArea(Project& project, std::int32_t tile, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2, CellClip& clip, int cut)
{
    if (!IsAreaInTile(project, tile, x1, y1, x2, y2))
        return;
    // Corners (3, 1) and (1, 2) give left 1, top 1, width 3 and height 2, so 6 entries or 54
    // bytes.
    const std::int32_t left = std::min(x1, x2);
    const std::int32_t top = std::min(y1, y2);
    const std::int32_t width = std::max(x1, x2) - left + 1;
    const std::int32_t height = std::max(y1, y2) - top + 1;
    // Built in full before the clipboard or the tile changes, so a failed
    // allocation loses nothing.
    std::vector<std::uint8_t> data(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * CharBytes);
    std::size_t next = 0;
    for (std::int32_t y = top; y < top + height; ++y) {
        for (std::int32_t x = left; x < left + width; ++x) {
            CellEntry entry{};
            // With cut set, GetCell clears the cell right after reading it. Each cell is visited
            // once, so none is read after it was cleared.
            GetCell(project, tile, x, y, entry, cut);
            std::copy(entry.begin(), entry.end(), data.begin() + static_cast<std::ptrdiff_t>(next));
            next += CharBytes;
        }
    }
    clip.data = std::move(data);
    clip.width = width;
    clip.height = height;
}

void PasteCellArea(Project& project, std::int32_t tile, std::int32_t x, std::int32_t y, const CellClip& clip)
{
    // Only the top left corner has to lie in the tile; the clip itself may reach past the right or
    // lower edge.
    if (!IsTileInRange(project, tile) || !IsCornerInTile(project, x, y))
        return;
    // Rejects an empty clipboard, and one whose buffer is shorter than its stated width and
    // height.
    if (clip.width < 1 || clip.height < 1 ||
        clip.data.size() < static_cast<std::size_t>(clip.width) * static_cast<std::size_t>(clip.height) * CharBytes)
        return;
    std::size_t next = 0;
    for (std::int32_t r = 0; r < clip.height; ++r) {
        for (std::int32_t c = 0; c < clip.width; ++c) {
            CellEntry entry{};
            std::copy_n(clip.data.begin() + static_cast<std::ptrdiff_t>(next), CharBytes, entry.begin());
            // Moves on even when PutCell ignores the cell, so the next row of the clip still
            // starts at the right entry. At x = 4 in a tile of size 5, a clip 3 wide pastes one
            // column.
            next += CharBytes;
            PutCell(project, tile, x + c, y + r, entry);
        }
    }
}

void ClearTiles(Project& project, std::int32_t first, std::int32_t last)
{
    if (!IsTileRange(project, first, last))
        return;
    const std::size_t per = CellsPerTile(project);
    // The cells of successive tiles lie next to each other, so one run covers the range: tiles 2
    // to 3 of size 5 are cells 50 to 99.
    const std::size_t begin = static_cast<std::size_t>(first) * per;
    const std::size_t end = (static_cast<std::size_t>(last) + 1) * per;
    for (std::size_t k = begin; k < end; ++k) {
        ClearChar(*project.charSet, static_cast<std::int32_t>(k));
        project.cellAttribs[k] = ClearedTileAttrib;
    }
    for (std::int32_t t = first; t <= last; ++t)
        project.tileColours[static_cast<std::size_t>(t)] = ClearedTileColour;
}

void CopyTiles(Project& project, std::int32_t first, std::int32_t last, TileClip& clip, int cut)
{
    if (!IsTileRange(project, first, last))
        return;
    const auto n = static_cast<std::size_t>(last - first + 1);
    const std::size_t per = CellsPerTile(project);
    const std::size_t begin = static_cast<std::size_t>(first) * per;
    const std::size_t cells = n * per;
    // All three buffers are built before the clipboard or the tiles change.
    std::vector<std::uint8_t> chars(cells * CharBytes);
    std::vector<std::uint8_t> colours(n);
    std::vector<std::uint8_t> attribs(cells);
    for (std::size_t k = 0; k < cells; ++k)
        ReadChar(*project.charSet, begin + k, chars.data() + k * CharBytes);
    std::copy_n(project.tileColours.begin() + first, n, colours.begin());
    std::copy_n(project.cellAttribs.begin() + static_cast<std::ptrdiff_t>(begin), cells, attribs.begin());
    // Has to follow the copies above, or the clipboard would receive cleared tiles.
    if (cut != 0)
        ClearTiles(project, first, last);
    clip.chars = std::move(chars);
    clip.tileColours = std::move(colours);
    clip.cellAttribs = std::move(attribs);
    clip.count = static_cast<std::int32_t>(n);
    // The tile size travels with the clip because PasteTiles refuses a clip made at another size;
    // its cells would not line up.
    clip.tileSize = project.tileSize;
}

void PasteTiles(Project& project, std::int32_t first, const TileClip& clip)
{
    if (!HoldsTiles(clip) || !IsTileInRange(project, first) || clip.tileSize != project.tileSize)
        return;
    // Tiles are numbered below 256 (one tile colour each), whatever tileCount claims.
    const std::int32_t room = std::min(project.tileCount, static_cast<std::int32_t>(TileColourCount)) - first;
    // Tiles that do not fit are dropped from the end of the clip. With 256 tiles and first = 250,
    // a clip of 10 pastes 6.
    const auto n = static_cast<std::size_t>(std::min(clip.count, room));
    const std::size_t per = CellsPerTile(project);
    const std::size_t begin = static_cast<std::size_t>(first) * per;
    const std::size_t cells = n * per;
    for (std::size_t k = 0; k < cells; ++k)
        PutChar(*project.charSet, static_cast<std::int32_t>(begin + k), clip.chars.data() + k * CharBytes);
    std::copy_n(clip.cellAttribs.begin(), cells, project.cellAttribs.begin() + static_cast<std::ptrdiff_t>(begin));
    std::copy_n(clip.tileColours.begin(), n, project.tileColours.begin() + first);
}

void SwapTiles(Project& project, std::int32_t a, std::int32_t b)
{
    // Equal tiles need no work, and checking both up front means that the copies and pastes below
    // are not refused halfway.
    if (a == b || !IsTileInRange(project, a) || !IsTileInRange(project, b))
        return;
    // Both tiles are copied before either is written, so a failed allocation
    // changes nothing; each paste then overwrites the whole tile, as a cut would.
    TileClip first;
    TileClip second;
    CopyTiles(project, a, a, first, 0);
    CopyTiles(project, b, b, second, 0);
    PasteTiles(project, b, first);
    PasteTiles(project, a, second);
    // Without a map no tile numbers need to be updated, and the swap is already complete.
    if (!project.map)
        return;
    const auto ta = static_cast<std::uint8_t>(a);
    const auto tb = static_cast<std::uint8_t>(b);
    // Renumbers the map so that each place shows the same picture as before the swap. The else
    // matters: with two separate tests, a cell changed from a to b would be changed straight back.
    for (std::uint8_t& cell : project.map->cells) {
        if (cell == ta)
            cell = tb;
        else if (cell == tb)
            cell = ta;
    }
}
