/*
 * Turns mouse events in the map view into edits of the project and into records that tell the
 * window what to redraw, show or scroll. A press or a move is converted to a map cell and checked
 * against the map, then a switch on the tool picks the action. The modified flag links the events
 * of a stroke: painting and filling set it, it stays set while the mouse moves, and the release
 * turns it into one history snapshot. The pan anchor is stored by the press and read by the moves
 * after it, so a press has to come first.
 */
#include "editor/map_tools.h"

#include <algorithm>

#include "editor/map_views.h"
#include "editor/tile_selection.h"
#include "model/map.h"
#include "platform/cursors.h"

namespace {

const char* const SelectStatus = "Select a single map cell or use SHIFT to select an area";
const char* const PanStatus = "Click and drag mouse to scroll the map";

MapCellPos CellUnder(const MapViewPlace& place, const MapMouse& mouse)
{
    return MapCellAt(mouse.x, mouse.y, place.tileSize, place.wide, place.scrollX, place.scrollY);
}

// Only the far edges are tested: a cell left of or above the map is refused
// by the map operations themselves.
bool InsideMap(const Project& project, MapCellPos cell)
{
    return project.map && cell.x < project.map->width && cell.y < project.map->height;
}

std::string CellStatus(MapCellPos cell)
{
    return "(X : " + std::to_string(cell.x) + ", Y : " + std::to_string(cell.y) + ")";
}

// Left lays curTile, right clears to tile 0; both count as a change.
bool Paint(Project& project, MapCellPos cell, const MapMouse& mouse, bool& modified)
{
    // With both buttons held the right one runs last, so the cell ends as tile 0.
    if (mouse.held.left) {
        SetMapCell(project, cell.x, cell.y, project.curTile);
        modified = true;
    }
    if (mouse.held.right) {
        SetMapCell(project, cell.x, cell.y, 0);
        modified = true;
    }
    // This is the flag of the whole stroke, not of this call: once it is set, later moves inside
    // the map ask for a redraw too.
    return modified;
}

bool Fill(Project& project, MapCellPos cell, const MapMouse& mouse, bool& modified)
{
    if (mouse.held.left) {
        const std::int32_t old = GetMapCell(project, cell.x, cell.y);
        // Filling an area with the tile it already holds would change nothing, yet setting
        // modified would push a snapshot for it. The range check keeps a number past the last tile
        // from being filled in.
        if (old != project.curTile && project.curTile >= 0 && project.curTile < project.tileCount) {
            FloodFillMap(project, cell.x, cell.y, old, project.curTile);
            modified = true;
        }
    }
    if (mouse.held.right) {
        // Read again, because the left button's fill may just have changed this cell.
        const std::int32_t old = GetMapCell(project, cell.x, cell.y);
        if (old != 0) {
            FloodFillMap(project, cell.x, cell.y, old, 0);
            modified = true;
        }
    }
    return modified;
}

void Select(CornerPair& selection, MapCellPos cell, bool shift)
{
    // Without SHIFT both corners land on the cell. With SHIFT the first corner stays: a click on
    // (5, 5), then SHIFT on (2, 7), leaves x1 = 5 and x2 = 2, so readers must accept corners in
    // either order.
    if (!shift) {
        selection.x1 = cell.x;
        selection.y1 = cell.y;
    }
    selection.x2 = cell.x;
    selection.y2 = cell.y;
}

}  // namespace

MapPressResult MapPress(Project& project, MapToolState& state, MapTool tool, const MapViewPlace& place,
                        const MapMouse& mouse)
{
    MapPressResult result;
    const MapCellPos cell = CellUnder(place, mouse);
    const bool inside = InsideMap(project, cell);
    switch (tool) {
    case MapTool::Paint:
        result.drawMap = inside && Paint(project, cell, mouse, state.modified);
        break;
    case MapTool::Select:
        if (mouse.held.left && inside) {
            Select(state.selection, cell, mouse.held.shift);
            result.drawMap = true;
        }
        break;
    case MapTool::Flood:
        result.drawMap = inside && Fill(project, cell, mouse, state.modified);
        break;
    case MapTool::Pan:
        // The scroll position is kept with the mouse position, so each move is measured from the
        // press and rounding does not add up over a drag.
        state.anchor = PanAnchorState{mouse.x, mouse.y, place.scrollX, place.scrollY};
        break;
    case MapTool::Dropper:
        // InsideMap lets negative cells through, so the number read is tested as well.
        if (mouse.held.left && inside && GetMapCell(project, cell.x, cell.y) >= 0) {
            // Taken as stored, also a number past the last tile: painting
            // then stores nothing and the fill does not start.
            const std::int32_t tile = GetMapCell(project, cell.x, cell.y);
            ChooseTile(project, tile);
            result.movePalette = true;
            result.palettePosition = DropperPalettePosition(tile);
            result.updateMapPage = true;
        }
        break;
    }
    return result;
}

MapMoveResult MapMove(Project& project, MapToolState& state, MapTool tool, const MapViewPlace& place,
                      const MapMouse& mouse)
{
    MapMoveResult result;
    result.cursor = MapToolCursor(tool);
    const MapCellPos cell = CellUnder(place, mouse);
    const bool inside = InsideMap(project, cell);
    switch (tool) {
    case MapTool::Select:
        // Moving leaves the selection as the press set it.
        result.status = SelectStatus;
        break;
    case MapTool::Paint:
        if (inside) {
            result.status = CellStatus(cell);
            result.drawMap = Paint(project, cell, mouse, state.modified);
        }
        break;
    case MapTool::Flood:
        // The fill runs on the press alone; a move just reports the cell.
        if (inside)
            result.status = CellStatus(cell);
        break;
    case MapTool::Pan:
        result.status = PanStatus;
        result.pan = mouse.held.left && PanScroll(state.anchor, mouse.x, mouse.y, result.scrollX, result.scrollY);
        break;
    case MapTool::Dropper:
        if (inside)
            result.status = "Tile under cursor : " + std::to_string(GetMapCell(project, cell.x, cell.y));
        break;
    }
    return result;
}

bool MapRelease(MapHistory& history, const Project& project, MapToolState& state, MapTool tool)
{
    // With another tool the flag is left as it is, and a release without a change adds no
    // snapshot.
    if ((tool != MapTool::Paint && tool != MapTool::Flood) || !state.modified || !project.map)
        return false;
    PushMapHistory(history, *project.map);
    state.modified = false;
    return true;
}

int MapToolCursor(MapTool tool)
{
    switch (tool) {
    case MapTool::Paint:
        return ui::CursorPaint;
    case MapTool::Flood:
        return ui::CursorFlood;
    case MapTool::Dropper:
        return ui::CursorDrop;
    case MapTool::Select:
        return ui::CursorPoint;
    case MapTool::Pan:
        break;
    }
    return ui::CursorScroll;
}

// With the anchor at x = 100 and scrollX = 10, the mouse at 109 gives dx = 2 and scrollX = 8; at
// 99 it gives dx = -1 and scrollX = 11. When the result is false the two outputs are not written.
bool PanScroll(const PanAnchorState& anchor, int x, int y, std::int32_t& scrollX, std::int32_t& scrollY)
{
    // Arithmetic shifts: a quarter rounded toward minus infinity.
    const std::int64_t dx = (std::int64_t{x} - anchor.x) >> 2;
    const std::int64_t dy = (std::int64_t{y} - anchor.y) >> 2;
    if (dx == 0 && dy == 0)
        return false;
    const auto clampToInt = [](std::int64_t v) {
        return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
    };
    scrollX = clampToInt(anchor.scrollX - dx);
    scrollY = clampToInt(anchor.scrollY - dy);
    return true;
}

std::int64_t TilePaletteTileAt(int y, std::int32_t first)
{
    // Added in 64 bits, so a large first cannot overflow. With first = 10, y = 170 is in box 2 and
    // gives tile 12.
    return std::int64_t{y / TilePaletteBox} + first;
}

std::int32_t DropperPalettePosition(std::int32_t tile)
{
    // Tile 7 gives 5, so the boxes start 5, 6, 7. Tiles 0 and 1 give a negative position.
    return tile - 2;
}

TilePaletteChoice TilePalettePress(Project& project, int y, std::int32_t first, MapTool tool)
{
    const std::int64_t tile = TilePaletteTileAt(y, first);
    // Tested before the cast below, so narrowing to 32 bits keeps the value.
    if (tile < 0 || tile >= project.tileCount)
        return {};
    ChooseTile(project, static_cast<std::int32_t>(tile));
    return {true, tool != MapTool::Paint && tool != MapTool::Flood};
}
