// The tile editor's mouse handlers, the cell tool radios and the page
// backgrounds' status text.

#include "editor/Form1.h"

#include "editor/tile_editor_tools.h"
#include "editor/tile_selection.h"
#include "model/tile_pixels.h"

namespace {

// The far edges are excluded: in a box 256 wide, x = 255 is inside and x = 256 is outside.
bool Inside(const ui::PaintBox* box, int x, int y)
{
    return x >= 0 && x < box->Width() && y >= 0 && y < box->Height();
}

}  // namespace

// Flood is tested first and wins over the larger brush; with neither button down, the shape keeps
// the default of TileTool.
TileTool TForm1::SelectedTileTool() const
{
    TileTool tool;
    tool.tool = SelectedTilesTool();
    if (Btn_TileFlood->Down())
        tool.shape = PenShape::Flood;
    else if (Btn_TileBrush2->Down())
        tool.shape = PenShape::Size2;
    return tool;
}

void TForm1::PaintBox_TileEditMouseDown(ui::MouseButton, ui::ShiftState shift, int x, int y)
{
    if (!Inside(PaintBox_TileEdit, x, y))
        return;
    // Expansion comes before the press, which then works on the expanded project.
    ExpandIfNeeded();
    const MouseState held = HeldButtons(shift);
    TileEditorPress(*CurrentProject, CellSelection, SelectedTileTool(), held, TileEditorSpotAt(x, y, TileEditZoom));
    // Without a held button the page is not refreshed.
    if (held.AnyHeld())
        UpdateTilesPage();
}

void TForm1::PaintBox_TileEditMouseMove(ui::ShiftState shift, int x, int y)
{
    if (!Inside(PaintBox_TileEdit, x, y))
        return;
    const TileTool tool = SelectedTileTool();
    PaintBox_TileEdit->SetCursor(TileEditorCursor(tool));
    const TileEditorSpot spot = TileEditorSpotAt(x, y, TileEditZoom);
    const MouseState held = HeldButtons(shift);
    // The colour marker names the colour the cell had before this move marks it.
    const std::int32_t colour = GetCellColour(*CurrentProject, EditedTile(*CurrentProject), spot.cx, spot.cy);
    if (held.AnyHeld())
        ExpandIfNeeded();
    // Built after any expansion but before the drag, so the text describes the cell as it stood
    // before this step; it is shown once the refresh is done.
    const std::string text = TileEditorStatusText(*CurrentProject, tool.tool, spot, colour);
    if (held.AnyHeld()) {
        TileEditorDrag(*CurrentProject, tool, held, spot);
        UpdateTilesPage();
    }
    StatusBar1->SetSimpleText(text);
}

// The snapshot is taken on release, not on each move, so a whole drag becomes one undo step.
// ReleaseRecordsStep decides from the tool whether there is a step to record.
void TForm1::PaintBox_TileEditMouseUp(ui::MouseButton, ui::ShiftState, int, int)
{
    if (!ReleaseRecordsStep(SelectedTileTool()))
        return;
    PushCharHistory(CharUndo, *CurrentProject);
    UpdateTilesPage();
}

void TForm1::ShowColourPicker(bool on)
{
    Img_Palette->SetEnabled(on);
    Img_Palette->SetVisible(on);
}

// The picker is hidden because this tool picks no colour; DrawColourPalette likewise draws nothing
// for it.
void TForm1::Radio_CellSelectorClick()
{
    ShowColourPicker(false);
    Radio_CellSelector->SetChecked(true);
    UpdateTilesPage();
}

void TForm1::Radio_CellMaterialClick()
{
    ShowColourPicker(true);
    DrawColourPalette();
    Radio_CellMaterial->SetChecked(true);
    UpdateTilesPage();
}

void TForm1::Radio_CellColourClick()
{
    // The pen is set directly because SelectPen would check Radio_PenRam and so leave the cell
    // colour tool.
    CurrentProject->curPen = PenRamColour;
    ShowColourPicker(true);
    DrawColourPalette();
    Radio_CellColour->SetChecked(true);
    UpdateTilesPage();
}

void TForm1::TabSheet_TilesMouseMove(ui::ShiftState, int, int)
{
    StatusBar1->SetSimpleText({});
}

void TForm1::TabSheet_MapMouseMove(ui::ShiftState, int, int)
{
    StatusBar1->SetSimpleText({});
}
