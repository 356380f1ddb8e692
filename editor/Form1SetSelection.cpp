// Choosing tiles and characters in the tile set and character set views,
// and their safe swaps.

#include "editor/Form1.h"

#include "editor/set_selection.h"

// These two act on the button pressed, not on the buttons held: a right press
// while the left is held still swaps.
void TForm1::PaintBox_TileSetMouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y)
{
    const auto tile = TileSetHit(*CurrentProject, x, y, TilesPerRow, ScrollBar_Tiles->Position());
    if (!tile)
        return;
    if (button == ui::MouseButton::Left)
        TileSetChoose(*CurrentProject, CellSelection, *tile, shift.shift);
    if (button == ui::MouseButton::Right) {
        ExpandIfNeeded();
        // The snapshots cannot hold a swap of tiles and map together.
        if (TileSetSafeSwap(*CurrentProject, *tile))
            ResetUndoHistories();
    }
    UpdateTilesPage();
    DrawColourPalette();
    DrawTilePalette();
}

void TForm1::PaintBox_TileSetMouseMove(ui::ShiftState, int x, int y)
{
    const auto tile = TileSetHit(*CurrentProject, x, y, TilesPerRow, ScrollBar_Tiles->Position());
    StatusBar1->SetSimpleText(tile ? TileSetHoverText(*CurrentProject, *tile) : std::string());
}

void TForm1::PaintBox_CharSetMouseDown(ui::MouseButton button, ui::ShiftState, int x, int y)
{
    const auto character = CharSetHit(*CurrentProject, x, y, ScrollBar_CharSet->Position());
    if (!character)
        return;
    if (button == ui::MouseButton::Left)
        CharSetChoose(*CurrentProject, *character);
    // The snapshots hold no cell-to-character mapping: start the history anew.
    if (button == ui::MouseButton::Right && CharSetSafeSwap(*CurrentProject, *character))
        ResetCharHistory(CharUndo, *CurrentProject);
    UpdateTilesPage();
}

void TForm1::PaintBox_CharSetMouseMove(ui::ShiftState, int x, int y)
{
    const auto character = CharSetHit(*CurrentProject, x, y, ScrollBar_CharSet->Position());
    StatusBar1->SetSimpleText(character ? CharSetHoverText(*CurrentProject, *character) : std::string());
}
