#include "model/unused_tiles.h"

#include "model/byte_scan.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <numeric>
#include <vector>

namespace {

constexpr std::uint8_t ClearedAttrib = 13;
constexpr std::uint8_t ClearedTileColour = 13;
constexpr std::size_t TileNumbers = 256;  // a map cell is one byte

using UseTable = ByteSet;

std::size_t StoredChars(const CharSet& charSet)
{
    if (charSet.count <= 0)
        return 0;
    return std::min(static_cast<std::size_t>(charSet.count), charSet.data.size() / CharBytes);
}

std::size_t HeldMapCells(const TileMap& map)
{
    return std::min(MapCellCount(map), map.cells.size());
}

std::size_t CellsPerTile(const Project& project)
{
    if (project.tileSize <= 0)
        return 0;
    const auto s = static_cast<std::size_t>(project.tileSize);
    return s * s;
}

std::size_t TileCount(const Project& project)
{
    return static_cast<std::size_t>(std::max(project.tileCount, 0));
}

// One pass over the map: which tile numbers occur.
UseTable TilesOnMap(const TileMap& map)
{
    UseTable used{};
    MarkPresentBytes(map.cells.data(), HeldMapCells(map), used);
    return used;
}

bool Used(const UseTable& used, std::size_t tile)
{
    return tile < TileNumbers && used[tile] != 0;
}

// Zero characters (those past the set are skipped), tile colour 13, cell
// attributes 13.
void ClearTile(Project& project, std::size_t tile)
{
    const std::size_t per = CellsPerTile(project);
    const std::size_t first = tile * per;
    const std::size_t chars = StoredChars(*project.charSet);
    if (first < chars)
        std::memset(project.charSet->data.data() + first * CharBytes, 0,
                    (std::min(first + per, chars) - first) * CharBytes);
    if (first < project.cellAttribs.size())
        std::fill(project.cellAttribs.begin() + static_cast<std::ptrdiff_t>(first),
                  project.cellAttribs.begin() + static_cast<std::ptrdiff_t>(std::min(first + per, project.cellAttribs.size())),
                  ClearedAttrib);
    if (tile < project.tileColours.size())
        project.tileColours[tile] = ClearedTileColour;
}

// The used tiles below tiles get their rank among them; numbers at or above
// tiles stay.
void RenumberMap(TileMap& map, const UseTable& used, std::size_t tiles)
{
    RankBytes(map.cells.data(), HeldMapCells(map), used, tiles);
}

}  // namespace

int IsTileUsed(const Project& project, std::int32_t tile)
{
    if (tile < 0 || tile >= static_cast<std::int32_t>(TileNumbers))
        return 0;
    const std::size_t n = HeldMapCells(*project.map);
    return n != 0 && std::memchr(project.map->cells.data(), tile, n) != nullptr ? 1 : 0;
}

std::int32_t CountUsedTiles(const Project& project)
{
    const UseTable used = TilesOnMap(*project.map);
    std::int32_t count = 0;
    for (std::size_t t = 0; t < TileCount(project); ++t)
        count += Used(used, t) ? 1 : 0;
    return count;
}

void ClearUnusedTiles(Project& project)
{
    const UseTable used = TilesOnMap(*project.map);
    for (std::size_t t = 0; t < TileCount(project); ++t)
        if (!Used(used, t))
            ClearTile(project, t);
}

// Same result as exchanging each unused tile with the next used one above it,
// clearing the tail and shrinking: the used tiles end at 0 .. u - 1 in their
// old order. A used tile moves at most once, so its characters are read from
// its old place; a character past the old set reads as zero and one written
// past it stays zero. Every buffer is built before anything is replaced.
void RemoveUnusedTiles(Project& project)
{
    const UseTable used = TilesOnMap(*project.map);
    const std::size_t tiles = TileCount(project);
    const std::size_t per = CellsPerTile(project);

    std::vector<std::size_t> kept;
    for (std::size_t t = 0; t < tiles; ++t)
        if (Used(used, t))
            kept.push_back(t);
    const std::size_t usedTiles = kept.size();
    const std::size_t newTiles = std::max<std::size_t>(usedTiles, 1);
    const std::size_t newCells = newTiles * per;

    const CharSet& oldSet = *project.charSet;
    const std::size_t oldChars = StoredChars(oldSet);
    const std::vector<std::uint8_t>& oldAttribs = project.cellAttribs;

    std::vector<std::uint8_t> chars(newCells * CharBytes, 0);
    std::vector<std::uint8_t> attribs(newCells, ClearedAttrib);
    for (std::size_t dst = 0; dst < newCells; ++dst) {
        const std::size_t tile = dst / per;
        if (tile < usedTiles) {
            const std::size_t src = kept[tile] * per + dst % per;
            if (dst < oldChars && src < oldChars)
                std::memcpy(chars.data() + dst * CharBytes, oldSet.data.data() + src * CharBytes, CharBytes);
            if (src < oldAttribs.size())
                attribs[dst] = oldAttribs[src];
        } else if (tile >= tiles) {
            // Only with no tiles at all: the single new tile keeps what lies there.
            if (dst < oldChars)
                std::memcpy(chars.data() + dst * CharBytes, oldSet.data.data() + dst * CharBytes, CharBytes);
        }
    }
    std::vector<std::uint32_t> identity(newCells);
    std::iota(identity.begin(), identity.end(), 0u);

    // Nothing below may throw.
    std::array<std::uint8_t, TileColourCount>& colours = project.tileColours;
    for (std::size_t r = 0; r < usedTiles; ++r)
        colours[r] = colours[kept[r]];  // kept[r] >= r: not yet overwritten
    for (std::size_t t = usedTiles; t < std::min(tiles, colours.size()); ++t)
        colours[t] = ClearedTileColour;

    project.charSet->data.swap(chars);
    project.charSet->count = static_cast<std::int32_t>(newCells);
    project.cellChars.swap(identity);
    project.cellAttribs.swap(attribs);
    project.tileCount = static_cast<std::int32_t>(newTiles);

    const bool renumbered = usedTiles != 0 && kept.back() != usedTiles - 1;
    if (renumbered)
        RenumberMap(*project.map, used, tiles);
}
