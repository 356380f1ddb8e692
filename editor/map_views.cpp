/*
 * Works out which map cells the view shows and draws them, along with the six boxes of the tile
 * palette. The geometry functions are shared by drawing and hit testing, which keeps a click on
 * the cell that is seen. DrawMap clips the view to the map, greys the surroundings, then goes down
 * the picture row by row, drawing tiles and finishing each band before the next. In the 40 x 25
 * view tiles go to the small image and are doubled into the buffer; in the 80 x 50 view they go to
 * the buffer directly.
 */
#include "editor/map_views.h"

#include <algorithm>

namespace {

std::int32_t ClampedTileSize(std::int32_t tileSize)
{
    // The lower bound also keeps the divisions by the tile size away from zero.
    return std::clamp<std::int32_t>(tileSize, 1, 5);
}

bool Between(std::int64_t v, std::int32_t a, std::int32_t b)
{
    // Both ends count, and a and b may come in either order.
    return std::min(a, b) <= v && v <= std::max(a, b);
}

}  // namespace

MapViewTiles MapViewTilesShown(std::int32_t tileSize, bool wide)
{
    const std::int32_t s = ClampedTileSize(tileSize);
    // Division drops a partial tile: size 3 gives 13 x 8 tiles in the 40 x 25 view, and the
    // characters left over at the right and bottom stay grey.
    return wide ? MapViewTiles{80 / s, 50 / s} : MapViewTiles{40 / s, 25 / s};
}

std::int32_t MapCellPixels(std::int32_t tileSize, bool wide)
{
    const std::int32_t px = CharPixels * ClampedTileSize(tileSize);
    return wide ? px : 2 * px;
}

MapCellPos MapCellAt(int x, int y, std::int32_t tileSize, bool wide, std::int32_t scrollX, std::int32_t scrollY)
{
    // At tile size 4 in the 40 x 25 view a cell is 64 pixels, so x = 130 with scrollX = 10 gives
    // column 12. The sum is made in 64 bits and clamped, so extreme scroll values do not wrap.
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
    const int px = CharPixels * project.tileSize;
    const MapViewTiles shown = MapViewTilesShown(project.tileSize, options.wide);
    const TileMap& map = *project.map;
    // The view columns c0..c1-1 and rows r0..r1-1 show map cells; the rest is grey.
    const auto visible = [](std::int32_t scroll, std::int32_t count, std::int32_t size, std::int64_t& from,
                            std::int64_t& to) {
        // For 10 view columns, a map 6 wide and scroll -2, from is 2 and to is 8. Using from as
        // the lower bound of to makes a map scrolled out of view an empty range, not a reversed
        // one.
        from = std::clamp<std::int64_t>(-std::int64_t{scroll}, 0, count);
        to = std::clamp<std::int64_t>(std::int64_t{size} - scroll, from, count);
    };
    std::int64_t c0, c1, r0, r1;
    visible(options.scrollX, shown.columns, map.width, c0, c1);
    visible(options.scrollY, shown.rows, map.height, r0, r1);
    if (c0 == c1 || r0 == r1) {
        target.Fill(MissingGrey);
    } else {
        // Just the four margins around the cells are filled, since the row loop covers the rest.
        const int left = static_cast<int>(c0) * px, right = static_cast<int>(c1) * px;
        const int top = static_cast<int>(r0) * px, bottom = static_cast<int>(r1) * px;
        target.FillRect(0, 0, target.Width(), top, MissingGrey);
        target.FillRect(0, bottom, target.Width(), target.Height() - bottom, MissingGrey);
        target.FillRect(0, top, left, bottom - top, MissingGrey);
        target.FillRect(right, top, target.Width() - right, bottom - top, MissingGrey);
    }
    const TileRenderer renderer(project, tables);
    // Selection columns relative to the view, widened before subtracting so that they cannot
    // overflow.
    const std::int64_t selLeft = std::min(options.selX1, options.selX2) - std::int64_t{options.scrollX};
    const std::int64_t selRight = std::max(options.selX1, options.selX2) - std::int64_t{options.scrollX};
    const int scale = options.wide ? 1 : 2;
    const int step = scale * px;
    // Finishes target rows [from, to): doubled into mapBuffer in the 40 x 25
    // view, then the grid. Done band by band while the rows are in cache.
    // In the 80 x 50 view the strips draw the grid's columns themselves;
    // columnsFrom is where finish has to take over.
    const bool stripColumns = options.wide && options.showGrid;
    const auto finish = [&](int from, int to, int columnsFrom) {
        if (!options.wide)
            mapBuffer.EnlargeRowsFrom(mapSmallImage, from, to - from, 0, 0, 2);
        if (options.showGrid)
            DrawGridPart(mapBuffer, columnsFrom, from * scale, to * scale, step, step, step, step, MissingGrey);
    };
    // The calls to finish cover the target from top to bottom: the grey rows above the map, each
    // tile row, then the rows below. Even a fully grey view therefore gets doubled and gridded.
    finish(0, static_cast<int>(r0) * px, 0);
    for (std::int64_t r = r0; r < r1; ++r) {
        const std::int64_t y = options.scrollY + r;
        const int dy = static_cast<int>(r) * px;
        // Map row y from column scrollX + c0; rows may be short in a damaged map.
        const std::size_t rowStart = static_cast<std::size_t>(y) * static_cast<std::size_t>(map.width);
        const std::size_t from = rowStart + static_cast<std::size_t>(options.scrollX + c0);
        const std::size_t wanted = static_cast<std::size_t>(c1 - c0);
        // If 10 cells are wanted and 4 are left in the array, 4 tiles are drawn and the other 6
        // places turn grey below. A start past the end gives 0, which avoids an underflow in the
        // subtraction.
        const std::size_t count = from < map.cells.size() ? std::min(wanted, map.cells.size() - from) : 0;
        const bool rowSelected = options.selectTool && Between(y, options.selY1, options.selY2);
        // Strip index i shows map column scrollX + c0 + i.
        const std::int64_t brightFrom = rowSelected ? selLeft - c0 : 1;
        const std::int64_t brightTo = rowSelected ? selRight - c0 : 0;
        if (count > 0)
            renderer.TileStrip(target, static_cast<int>(c0) * px, dy, map.cells.data() + from, count, brightFrom,
                               brightTo, stripColumns);
        if (count < wanted)
            target.FillRect(static_cast<int>(c0 + static_cast<std::int64_t>(count)) * px, dy,
                            static_cast<int>(wanted - count) * px, px, MissingGrey);
        const int stripEnd = static_cast<int>(c0 + static_cast<std::int64_t>(count)) * px;
        // The strip's own grid columns can be relied on from the left edge just when it starts
        // there. With grey columns before it, or no strip at all, finish draws the columns over
        // the full width.
        finish(dy, dy + px, stripColumns && count > 0 && c0 == 0 ? stripEnd : 0);
    }
    finish(static_cast<int>(r1) * px, target.Height(), 0);
}

void DrawTilePalette(Image& tilePaletteBuffer, const Project& project, const PaletteTables& tables,
                     std::int32_t first)
{
    if (tilePaletteBuffer.Empty() || project.tileSize <= 0)
        return;
    const int px = CharPixels * project.tileSize;
    const TileRenderer renderer(project, tables);
    Image box(TilePaletteBox / 2, TilePaletteBox / 2);
    for (int i = 0; i < TilePaletteBoxes; ++i) {
        // The box is reused, so it is cleared each time; a small tile leaves a margin, and a
        // number without a tile leaves the box grey.
        box.Fill(MissingGrey);
        const std::int64_t t = std::int64_t{first} + i;
        if (t >= 0 && t < project.tileCount) {
            const auto tile = static_cast<std::int32_t>(t);
            // Centres the tile in the 40 pixel box before doubling: size 4 is 32 pixels wide and
            // starts at 4, size 5 fills the box from 0.
            const int offset = 20 - px / 2;
            renderer.Tile(box, offset, offset, tile, tile == project.curTile);
        }
        tilePaletteBuffer.EnlargeFrom(box, 0, TilePaletteBox * i, 2);
    }
}
