#include "editor/map_views.h"

#include <algorithm>

namespace {

std::int32_t ClampedTileSize(std::int32_t tileSize)
{
    return std::clamp<std::int32_t>(tileSize, 1, 5);
}

void Grid(Image& image, int step)
{
    if (step <= 0)
        return;
    for (int x = step; x < image.Width(); x += step)
        image.Line(x, 0, x, image.Height(), MissingGrey);
    for (int y = step; y < image.Height(); y += step)
        image.Line(0, y, image.Width(), y, MissingGrey);
}

bool Between(std::int64_t v, std::int32_t a, std::int32_t b)
{
    return std::min(a, b) <= v && v <= std::max(a, b);
}

}  // namespace

MapViewTiles MapViewTilesShown(std::int32_t tileSize, bool wide)
{
    const std::int32_t s = ClampedTileSize(tileSize);
    return wide ? MapViewTiles{80 / s, 50 / s} : MapViewTiles{40 / s, 25 / s};
}

std::int32_t MapCellPixels(std::int32_t tileSize, bool wide)
{
    const std::int32_t px = CharPixels * ClampedTileSize(tileSize);
    return wide ? px : 2 * px;
}

MapCellPos MapCellAt(int x, int y, std::int32_t tileSize, bool wide, std::int32_t scrollX, std::int32_t scrollY)
{
    const std::int32_t cellPx = MapCellPixels(tileSize, wide);
    auto add = [](std::int64_t a, std::int64_t b) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(a + b, INT32_MIN, INT32_MAX));
    };
    return {add(x / cellPx, scrollX), add(y / cellPx, scrollY)};
}

void DrawMap(Image& mapSmallImage, Image& mapBuffer, const Project& project, const PaletteTables& tables,
             const MapViewOptions& options)
{
    if (mapBuffer.Empty() || project.tileSize <= 0 || !project.map)
        return;
    Image& target = options.wide ? mapBuffer : mapSmallImage;
    if (target.Empty())
        return;
    target.Fill(MissingGrey);
    const int px = CharPixels * project.tileSize;
    const MapViewTiles shown = MapViewTilesShown(project.tileSize, options.wide);
    const TileMap& map = *project.map;
    for (std::int32_t r = 0; r < shown.rows; ++r) {
        const std::int64_t y = std::int64_t{options.scrollY} + r;
        if (y < 0 || y >= map.height)
            continue;
        for (std::int32_t c = 0; c < shown.columns; ++c) {
            const std::int64_t x = std::int64_t{options.scrollX} + c;
            if (x < 0 || x >= map.width)
                continue;
            const std::size_t at = static_cast<std::size_t>(y) * static_cast<std::size_t>(map.width) +
                                   static_cast<std::size_t>(x);
            if (at >= map.cells.size())
                continue;
            const bool highlighted = options.selectTool && Between(x, options.selX1, options.selX2) &&
                                     Between(y, options.selY1, options.selY2);
            RenderTileAt(target, c * px, r * px, project, tables, map.cells[at], highlighted);
        }
    }
    if (!options.wide)
        mapBuffer.EnlargeFrom(mapSmallImage, 0, 0, 2);
    if (options.showGrid)
        Grid(mapBuffer, options.wide ? px : 2 * px);
}

void DrawTilePalette(Image& tilePaletteBuffer, const Project& project, const PaletteTables& tables,
                     std::int32_t first)
{
    if (tilePaletteBuffer.Empty() || project.tileSize <= 0)
        return;
    const int px = CharPixels * project.tileSize;
    Image box(TilePaletteBox / 2, TilePaletteBox / 2);
    for (int i = 0; i < TilePaletteBoxes; ++i) {
        box.Fill(MissingGrey);
        const std::int64_t t = std::int64_t{first} + i;
        if (t >= 0 && t < project.tileCount) {
            const auto tile = static_cast<std::int32_t>(t);
            const int offset = 20 - px / 2;
            RenderTileAt(box, offset, offset, project, tables, tile, tile == project.curTile);
        }
        tilePaletteBuffer.EnlargeFrom(box, 0, TilePaletteBox * i, 2);
    }
}
