/*
 * Edits a project's tile map in place: single cells, rectangles, a clipboard, slides by one cell
 * that wrap round, resizing and a check of tile numbers. The cells are bytes in one buffer, row
 * after row. Before an edit that takes coordinates touches the buffer, it makes sure the buffer is
 * large enough for the map's size and the position lies inside; otherwise it leaves the map alone.
 * The slides get the same guard through MapRowsOf, which hands them an empty view instead.
 * Coordinates become unsigned only after these checks.
 */
#include "model/map.h"

#include <algorithm>
#include <cstring>

#include "model/map_rows.h"

namespace {

std::size_t Width(const TileMap& map)
{
    // A negative size counts as 0, since the cast alone would turn it into a huge one.
    return map.width > 0 ? static_cast<std::size_t>(map.width) : 0;
}

std::size_t Height(const TileMap& map)
{
    return map.height > 0 ? static_cast<std::size_t>(map.height) : 0;
}

// True when the map's buffer really holds width x height cells.
bool HasCells(const TileMap& map)
{
    const std::size_t n = MapCellCount(map);
    return n > 0 && map.cells.size() >= n;
}

bool InMap(const TileMap& map, std::int32_t x, std::int32_t y)
{
    return HasCells(map) && x >= 0 && x < map.width && y >= 0 && y < map.height;
}

// The index of a cell in the row-by-row buffer: in a map 10 wide, (3, 2) is 2 * 10 + 3 = 23. It
// checks nothing, so the position must have passed InMap.
std::size_t At(const TileMap& map, std::size_t x, std::size_t y)
{
    return y * Width(map) + x;
}

struct Rect {
    std::size_t left, top, width, height;
};

// Normalises two corners; false when either lies outside the map.
bool CornersInMap(const TileMap& map, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2, Rect& rect)
{
    if (!InMap(map, x1, y1) || !InMap(map, x2, y2))
        return false;
    // Both corners belong to the rectangle, hence the + 1: (5, 2) and (3, 4) give left 3, top 2,
    // width 3, height 3.
    rect.left = static_cast<std::size_t>(std::min(x1, x2));
    rect.top = static_cast<std::size_t>(std::min(y1, y2));
    rect.width = static_cast<std::size_t>(std::max(x1, x2)) - rect.left + 1;
    rect.height = static_cast<std::size_t>(std::max(y1, y2)) - rect.top + 1;
    return true;
}

}  // namespace

// The view points into the map's own buffer, so it must not be kept across a ResizeMap, which
// replaces that buffer.
MapRows MapRowsOf(Project& project)
{
    if (!project.map || !HasCells(*project.map))
        return MapRows{};
    TileMap& map = *project.map;
    return MapRows{map.cells.data(), Width(map), Height(map)};
}

void ResizeMap(Project& project, std::int32_t width, std::int32_t height)
{
    if (!project.map)
        return;
    TileMap& map = *project.map;
    const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
    const std::size_t h = height > 0 ? static_cast<std::size_t>(height) : 0;
    // Allocated before the map changes, so a failed allocation leaves it as it was. The zeros are
    // what new cells hold.
    std::vector<std::uint8_t> cells(w * h, 0);
    if (HasCells(map)) {
        // The top left part common to both sizes survives: from 4 x 3 to 6 x 2, rows 0 and 1 keep
        // their 4 cells and get two zeros each.
        const std::size_t keepW = std::min(w, Width(map));
        const std::size_t keepH = std::min(h, Height(map));
        for (std::size_t y = 0; keepW > 0 && y < keepH; ++y)
            std::memcpy(cells.data() + y * w, map.cells.data() + At(map, 0, y), keepW);
    }
    map.cells.swap(cells);
    map.width = width;
    map.height = height;
}

std::int32_t GetMapCell(const Project& project, std::int32_t x, std::int32_t y)
{
    if (!project.map || !InMap(*project.map, x, y))
        return -1;
    const TileMap& map = *project.map;
    return map.cells[At(map, static_cast<std::size_t>(x), static_cast<std::size_t>(y))];
}

void SetMapCell(Project& project, std::int32_t x, std::int32_t y, std::int32_t tile)
{
    // The limit of 255 holds even when tileCount is larger: a cell is one byte, and 256 would be
    // stored as 0.
    if (!project.map || !InMap(*project.map, x, y) || tile < 0 || tile >= project.tileCount || tile > 255)
        return;
    TileMap& map = *project.map;
    map.cells[At(map, static_cast<std::size_t>(x), static_cast<std::size_t>(y))] = static_cast<std::uint8_t>(tile);
}

void ClearMapArea(Project& project, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2)
{
    Rect rect;
    if (!project.map || !CornersInMap(*project.map, x1, y1, x2, y2, rect))
        return;
    TileMap& map = *project.map;
    for (std::size_t y = 0; y < rect.height; ++y)
        std::memset(map.cells.data() + At(map, rect.left, rect.top + y), 0, rect.width);
}

MapClip* CopyMapArea(Project& project, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                     MapClip& clip, int cut)
{
    Rect rect;
    if (!project.map || !CornersInMap(*project.map, x1, y1, x2, y2, rect))
        return nullptr;
    TileMap& map = *project.map;
    // The copy is packed, its rows rect.width apart rather than the map's width. Cutting and the
    // change of clip come after this allocation, so a failure here leaves both untouched.
    std::vector<std::uint8_t> cells(rect.width * rect.height);
    for (std::size_t y = 0; y < rect.height; ++y)
        std::memcpy(cells.data() + y * rect.width, map.cells.data() + At(map, rect.left, rect.top + y), rect.width);
    if (cut) {
        for (std::size_t y = 0; y < rect.height; ++y)
            std::memset(map.cells.data() + At(map, rect.left, rect.top + y), 0, rect.width);
    }
    clip.cells.swap(cells);
    clip.width = static_cast<std::int32_t>(rect.width);
    clip.height = static_cast<std::int32_t>(rect.height);
    return &clip;
}

void PasteMapArea(Project& project, std::int32_t x, std::int32_t y, const MapClip& clip)
{
    if (!project.map || !InMap(*project.map, x, y) || clip.width <= 0 || clip.height <= 0)
        return;
    const std::size_t cw = static_cast<std::size_t>(clip.width), ch = static_cast<std::size_t>(clip.height);
    // The clip's size is not taken on trust: its buffer must hold that many cells, or the row
    // copies would read past its end.
    if (clip.cells.size() < cw * ch)
        return;
    TileMap& map = *project.map;
    const std::size_t mx = static_cast<std::size_t>(x), my = static_cast<std::size_t>(y);
    // InMap has put my below the height, so the subtraction cannot wrap. What hangs over the right
    // or bottom edge is dropped: a clip 5 wide at x = 8 of a map 10 wide pastes 2 columns.
    const std::size_t rows = std::min(ch, Height(map) - my);
    const std::size_t cols = std::min(cw, Width(map) - mx);
    // The source still advances by the clip's full width when fewer columns are copied.
    for (std::size_t cy = 0; cy < rows; ++cy)
        std::memcpy(map.cells.data() + At(map, mx, my + cy), clip.cells.data() + cy * cw, cols);
}

// The vertical slides keep the row that wraps round aside, so the one
// allocation comes before the map changes.
void SlideMapUp(Project& project)
{
    const MapRows m = MapRowsOf(project);
    if (m.height < 2)
        return;
    const std::vector<std::uint8_t> top(m.cells, m.cells + m.width);
    // The two ranges overlap, which memmove allows and memcpy does not.
    std::memmove(m.cells, m.cells + m.width, (m.height - 1) * m.width);
    std::memcpy(m.cells + (m.height - 1) * m.width, top.data(), m.width);
}

void SlideMapDown(Project& project)
{
    const MapRows m = MapRowsOf(project);
    if (m.height < 2)
        return;
    const std::vector<std::uint8_t> bottom(m.cells + (m.height - 1) * m.width, m.cells + m.height * m.width);
    std::memmove(m.cells + m.width, m.cells, (m.height - 1) * m.width);
    std::memcpy(m.cells, bottom.data(), m.width);
}

void SlideMapLeft(Project& project)
{
    const MapRows m = MapRowsOf(project);
    // The width test also keeps an empty view or a single column out of the loop, where a slide
    // has nothing to move.
    for (std::size_t y = 0; m.width > 1 && y < m.height; ++y) {
        std::uint8_t* row = m.cells + y * m.width;
        const std::uint8_t first = row[0];
        // The row 1 2 3 4 becomes 2 3 4 4 here, and the saved first cell then makes it 2 3 4 1.
        std::memmove(row, row + 1, m.width - 1);
        row[m.width - 1] = first;
    }
}

void SlideMapRight(Project& project)
{
    const MapRows m = MapRowsOf(project);
    for (std::size_t y = 0; m.width > 1 && y < m.height; ++y) {
        std::uint8_t* row = m.cells + y * m.width;
        const std::uint8_t last = row[m.width - 1];
        // The mirror of SlideMapLeft: 1 2 3 4 becomes 1 1 2 3, then 4 1 2 3.
        std::memmove(row + 1, row, m.width - 1);
        row[0] = last;
    }
}

void ValidateMap(Project& project)
{
    if (!project.map)
        return;
    // The smaller count lets a buffer shorter than the map's size be checked as far as it goes,
    // instead of being skipped.
    const std::size_t n = std::min(MapCellCount(*project.map), project.map->cells.size());
    for (std::size_t i = 0; i < n; ++i) {
        // With 16 tiles, 15 stays and 16 becomes 0. With no tiles, every cell checked ends as 0.
        if (static_cast<std::int32_t>(project.map->cells[i]) > project.tileCount - 1)
            project.map->cells[i] = 0;
    }
}
