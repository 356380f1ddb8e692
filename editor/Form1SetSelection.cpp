// Choosing tiles and characters in the tile set and character set views,
// and their safe swaps.

#include "editor/Form1.h"

#include "editor/set_selection.h"

void TForm1::PaintBox_TileSetMouseDown(ui::MouseButton, ui::ShiftState shift, int x, int y)
{
    const auto tile = TileSetHit(*CurrentProject, x, y, TilesPerRow, ScrollBar_Tiles->Position());
    if (!tile)
        return;
    if (shift.left)
        TileSetChoose(*CurrentProject, CellSelection, *tile, shift.shift);
    if (shift.right) {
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

void TForm1::PaintBox_CharSetMouseDown(ui::MouseButton, ui::ShiftState shift, int x, int y)
{
    const auto character = CharSetHit(*CurrentProject, x, y, ScrollBar_CharSet->Position());
    if (!character)
        return;
    if (shift.left)
        CharSetChoose(*CurrentProject, *character);
    // The snapshots hold no cell-to-character mapping: start the history anew.
    if (shift.right && CharSetSafeSwap(*CurrentProject, *character))
        ResetCharHistory(CharUndo, *CurrentProject);
    UpdateTilesPage();
}

void TForm1::PaintBox_CharSetMouseMove(ui::ShiftState, int x, int y)
{
    const auto character = CharSetHit(*CurrentProject, x, y, ScrollBar_CharSet->Position());
    StatusBar1->SetSimpleText(character ? CharSetHoverText(*CurrentProject, *character) : std::string());
}
