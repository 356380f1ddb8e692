// The Map page tools: the map view's press, move and release, the tile
// palette, the scroll bars, the tool buttons, the view size and the grid.
// What the tools do lives in map_tools; these add the controls.

#include "editor/Form1.h"

#include "editor/map_tools.h"

MapTool TForm1::SelectedMapTool() const
{
    if (Btn_MapSelect->Down())
        return MapTool::Select;
    if (Btn_MapBrush->Down())
        return MapTool::Paint;
    if (Btn_MapFlood->Down())
        return MapTool::Flood;
    if (Btn_MapDrop->Down())
        return MapTool::Dropper;
    return MapTool::Pan;
}

namespace {

MapViewPlace PlaceOf(const TForm1& form)
{
    return MapViewPlace{CurrentProject->tileSize, form.Radio80x50->Checked(), form.ScrollBar_MapX->Position(),
                        form.ScrollBar_MapY->Position()};
}

MapMouse MouseOf(ui::ShiftState shift, int x, int y)
{
    return MapMouse{x, y, HeldButtons(shift)};
}

MapToolState ToolState()
{
    return MapToolState{MapSelection, PanAnchor, MapModified};
}

}  // namespace

void TForm1::PaintBox_MapMouseDown(ui::MouseButton, ui::ShiftState shift, int x, int y)
{
    if (!CurrentProject)
        return;
    MapToolState state = ToolState();
    const MapPressResult result = MapPress(*CurrentProject, state, SelectedMapTool(), PlaceOf(*this),
                                           MouseOf(shift, x, y));
    if (result.drawMap)
        DrawMap();
    if (result.movePalette)
        ScrollBar_TilePalette->SetPosition(result.palettePosition);
    if (result.updateMapPage)
        UpdateMapPage();
}

void TForm1::PaintBox_MapMouseMove(ui::ShiftState shift, int x, int y)
{
    if (!CurrentProject)
        return;
    MapToolState state = ToolState();
    const MapMoveResult result = MapMove(*CurrentProject, state, SelectedMapTool(), PlaceOf(*this),
                                         MouseOf(shift, x, y));
    // A stroke sends many moves over one cell: the cursor and the text are
    // set only when they change, which saves the toolkit's relayout.
    if (PaintBox_Map->Cursor() != result.cursor)
        PaintBox_Map->SetCursor(result.cursor);
    if (StatusBar1->SimpleText() != result.status)
        StatusBar1->SetSimpleText(result.status);
    if (result.drawMap)
        DrawMap();
    if (result.pan) {
        // Each position that changes redraws the map through ScrollBar_MapYChange.
        ScrollBar_MapX->SetPosition(result.scrollX);
        ScrollBar_MapY->SetPosition(result.scrollY);
    }
}

void TForm1::PaintBox_MapMouseUp(ui::MouseButton, ui::ShiftState, int, int)
{
    if (!CurrentProject)
        return;
    MapToolState state = ToolState();
    if (MapRelease(MapUndo, *CurrentProject, state, SelectedMapTool()))
        UpdateMapPage();
}

void TForm1::ScrollBar_MapYChange()
{
    DrawMap();
}

void TForm1::Btn_MapSelectClick()
{
    UpdateMapPage();
}

void TForm1::PaintBox_TilePaletteMouseDown(ui::MouseButton, ui::ShiftState, int, int y)
{
    if (!CurrentProject)
        return;
    const TilePaletteChoice choice =
        TilePalettePress(*CurrentProject, y, ScrollBar_TilePalette->Position(), SelectedMapTool());
    if (choice.putPaintToolDown)
        Btn_MapBrush->SetDown(true);
    DrawTilePalette();
}

void TForm1::ScrollBar_TilePaletteChange()
{
    DrawTilePalette();
}

void TForm1::Radio40x25Click()
{
    UpdateMapPage();
}

void TForm1::Radio80x50Click()
{
    UpdateMapPage();
}

void TForm1::Chk_MapShowGridClick()
{
    DrawMap();
}
