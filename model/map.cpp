#include "model/map.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

std::size_t Width(const TileMap& map)
{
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
    rect.left = static_cast<std::size_t>(std::min(x1, x2));
    rect.top = static_cast<std::size_t>(std::min(y1, y2));
    rect.width = static_cast<std::size_t>(std::max(x1, x2)) - rect.left + 1;
    rect.height = static_cast<std::size_t>(std::max(y1, y2)) - rect.top + 1;
    return true;
}

// Builds a same-sized map whose cell (x, y) is old cell from(x, y).
template <typename Source>
void Rearrange(TileMap& map, Source from)
{
    if (!HasCells(map))
        return;
    const std::size_t w = Width(map), h = Height(map);
    std::vector<std::uint8_t> cells(w * h);
    for (std::size_t y = 0; y < h; ++y) {
        for (std::size_t x = 0; x < w; ++x) {
            const auto [sx, sy] = from(x, y, w, h);
            cells[y * w + x] = map.cells[sy * w + sx];
        }
    }
    map.cells.swap(cells);
}

}  // namespace

void ResizeMap(Project& project, std::int32_t width, std::int32_t height)
{
    if (!project.map)
        return;
    TileMap& map = *project.map;
    const std::size_t w = width > 0 ? static_cast<std::size_t>(width) : 0;
    const std::size_t h = height > 0 ? static_cast<std::size_t>(height) : 0;
    std::vector<std::uint8_t> cells(w * h, 0);
    if (HasCells(map)) {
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
    if (clip.cells.size() < cw * ch)
        return;
    TileMap& map = *project.map;
    const std::size_t mx = static_cast<std::size_t>(x), my = static_cast<std::size_t>(y);
    const std::size_t rows = std::min(ch, Height(map) - my);
    const std::size_t cols = std::min(cw, Width(map) - mx);
    for (std::size_t cy = 0; cy < rows; ++cy)
        std::memcpy(map.cells.data() + At(map, mx, my + cy), clip.cells.data() + cy * cw, cols);
}

void SlideMapUp(Project& project)
{
    if (!project.map)
        return;
    Rearrange(*project.map, [](std::size_t x, std::size_t y, std::size_t, std::size_t h) {
        return std::pair{x, (y + 1) % h};
    });
}

void SlideMapDown(Project& project)
{
    if (!project.map)
        return;
    Rearrange(*project.map, [](std::size_t x, std::size_t y, std::size_t, std::size_t h) {
        return std::pair{x, (y + h - 1) % h};
    });
}

void SlideMapLeft(Project& project)
{
    if (!project.map)
        return;
    Rearrange(*project.map, [](std::size_t x, std::size_t y, std::size_t w, std::size_t) {
        return std::pair{(x + 1) % w, y};
    });
}

void SlideMapRight(Project& project)
{
    if (!project.map)
        return;
    Rearrange(*project.map, [](std::size_t x, std::size_t y, std::size_t w, std::size_t) {
        return std::pair{(x + w - 1) % w, y};
    });
}

void FlipMapTB(Project& project)
{
    if (!project.map)
        return;
    Rearrange(*project.map, [](std::size_t x, std::size_t y, std::size_t, std::size_t h) {
        return std::pair{x, h - 1 - y};
    });
}

void FlipMapLR(Project& project)
{
    if (!project.map)
        return;
    Rearrange(*project.map, [](std::size_t x, std::size_t y, std::size_t w, std::size_t) {
        return std::pair{w - 1 - x, y};
    });
}

void ValidateMap(Project& project)
{
    if (!project.map)
        return;
    const std::size_t n = std::min(MapCellCount(*project.map), project.map->cells.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (static_cast<std::int32_t>(project.map->cells[i]) > project.tileCount - 1)
            project.map->cells[i] = 0;
    }
}
