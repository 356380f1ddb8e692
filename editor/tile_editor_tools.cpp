/*
 * Turns a mouse press or a drag over the enlarged tile into changes of pixels, cell colours, cell
 * materials or the cell selection. A press reaches every tool, while a drag goes only through
 * Stroke, so flood fills and the cell selector react to presses alone. The tile worked on comes
 * from EditedTile each time, not straight from curTile.
 */
#include "editor/tile_editor_tools.h"

#include "editor/tile_selection.h"
#include "model/tile_pixels.h"
#include "platform/cursors.h"

namespace {

// With both buttons held the right one runs last, so the pixel ends transparent.
void Paint(Project& p, std::int32_t tile, PenShape shape, MouseState held, const TileEditorSpot& spot)
{
    const int size2 = shape == PenShape::Size2 ? 1 : 0;
    if (held.left)
        SetTilePixel(p, tile, spot.px, spot.py, p.curPen, size2);
    if (held.right)
        SetTilePixel(p, tile, spot.px, spot.py, PenTransparent, size2);
}

void FillWith(Project& p, std::int32_t tile, const TileEditorSpot& spot, std::int32_t pen)
{
    // The colour under the mouse is what the fill replaces; when it already is the pen there is
    // nothing to replace.
    const std::int32_t old = GetTilePixel(p, tile, spot.px, spot.py);
    if (old != pen)
        FloodFillTile(p, tile, spot.px, spot.py, old, pen);
}

void Fill(Project& p, std::int32_t tile, MouseState held, const TileEditorSpot& spot)
{
    if (held.left)
        FillWith(p, tile, spot, p.curPen);
    if (held.right)
        FillWith(p, tile, spot, PenTransparent);
}

void MarkMaterial(Project& p, std::int32_t tile, MouseState held, const TileEditorSpot& spot)
{
    if (held.left)
        SetCellMaterial(p, tile, spot.cx, spot.cy, p.curMaterial);
    if (held.right)
        SetCellMaterial(p, tile, spot.cx, spot.cy, 0);
}

// Unlike the material marker, the right button has no clearing action here.
void MarkColour(Project& p, std::int32_t tile, MouseState held, const TileEditorSpot& spot)
{
    if (held.left)
        SetCellColour(p, tile, spot.cx, spot.cy, p.ramColour);
}

void Select(CornerPair& cells, MouseState held, const TileEditorSpot& spot)
{
    if (!held.left)
        return;
    // A plain press puts both corners on one cell. Shift keeps the first corner: a press on cell
    // 1,1 and a Shift press on 3,2 select from 1,1 to 3,2.
    if (!held.shift) {
        cells.x1 = spot.cx;
        cells.y1 = spot.cy;
    }
    cells.x2 = spot.cx;
    cells.y2 = spot.cy;
}

// Pens and markers: what a press and every dragging move do alike.
void Stroke(Project& p, std::int32_t tile, TileTool tool, MouseState held, const TileEditorSpot& spot)
{
    if (IsPenTool(tool.tool) && tool.shape != PenShape::Flood)
        Paint(p, tile, tool.shape, held, spot);
    else if (tool.tool == TilesTool::CellMaterial)
        MarkMaterial(p, tile, held, spot);
    else if (tool.tool == TilesTool::CellColour)
        MarkColour(p, tile, held, spot);
}

}  // namespace

void TileEditorPress(Project& p, CornerPair& cellSelection, TileTool tool, MouseState held,
                     const TileEditorSpot& spot)
{
    const std::int32_t tile = EditedTile(p);
    if (IsPenTool(tool.tool) && tool.shape == PenShape::Flood)
        Fill(p, tile, held, spot);
    else if (tool.tool == TilesTool::CellSelector)
        Select(cellSelection, held, spot);
    else
        Stroke(p, tile, tool, held, spot);
}

void TileEditorDrag(Project& p, TileTool tool, MouseState held, const TileEditorSpot& spot)
{
    Stroke(p, EditedTile(p), tool, held, spot);
}

int TileEditorCursor(TileTool tool)
{
    switch (tool.tool) {
    case TilesTool::CellSelector:
        return ui::CursorPoint;
    case TilesTool::CellMaterial:
    case TilesTool::CellColour:
        return ui::CursorMarker;
    default:
        return tool.shape == PenShape::Flood ? ui::CursorFlood : ui::CursorPaint;
    }
}

bool ReleaseRecordsStep(TileTool tool)
{
    // The selector changes only the corner pair and not the project, so its release leaves nothing
    // to undo.
    return tool.tool != TilesTool::CellSelector;
}
