// Handlers of the tools, the edit commands, the project commands and the
// dialogs that are not written yet. Each is wired to its control already.

#include "editor/Form1.h"

// File > New presets

// Dialogs, SEUCK and the map image
void TForm1::Mnu_ExportClick() {}
void TForm1::Mnu_ImportClick() {}
void TForm1::SaveMapasBitmapImage1Click() {}
void TForm1::Mnu_LoadSEUCKClick() {}
void TForm1::Mnu_SaveSEUCKClick() {}
void TForm1::RipCharsFromVICESnapshot1Click() {}

// Edit commands

// Project commands

// Map tools
void TForm1::PaintBox_MapMouseDown(ui::MouseButton, ui::ShiftState, int, int) {}
void TForm1::PaintBox_MapMouseMove(ui::ShiftState, int, int) {}
void TForm1::PaintBox_MapMouseUp(ui::MouseButton, ui::ShiftState, int, int) {}
void TForm1::ScrollBar_MapYChange() {}
void TForm1::Btn_MapSelectClick() {}
void TForm1::PaintBox_TilePaletteMouseDown(ui::MouseButton, ui::ShiftState, int, int) {}
void TForm1::ScrollBar_TilePaletteChange() {}
void TForm1::Radio40x25Click() {}
void TForm1::Radio80x50Click() {}
void TForm1::Chk_MapShowGridClick() {}

// Tile editor tools and the empty page backgrounds
void TForm1::TabSheet_MapMouseMove(ui::ShiftState, int, int) {}
void TForm1::TabSheet_TilesMouseMove(ui::ShiftState, int, int) {}
void TForm1::PaintBox_TileEditMouseDown(ui::MouseButton, ui::ShiftState, int, int) {}
void TForm1::PaintBox_TileEditMouseMove(ui::ShiftState, int, int) {}
void TForm1::PaintBox_TileEditMouseUp(ui::MouseButton, ui::ShiftState, int, int) {}
void TForm1::Radio_CellSelectorClick() {}
void TForm1::Radio_CellMaterialClick() {}
void TForm1::Radio_CellColourClick() {}

// Colour picker
void TForm1::Img_PaletteMouseDown(ui::MouseButton, ui::ShiftState, int, int) {}
void TForm1::Img_PaletteMouseMove(ui::ShiftState, int, int) {}

// Tile set and character set selection
void TForm1::PaintBox_TileSetMouseDown(ui::MouseButton, ui::ShiftState, int, int) {}
void TForm1::PaintBox_TileSetMouseMove(ui::ShiftState, int, int) {}
void TForm1::PaintBox_CharSetMouseDown(ui::MouseButton, ui::ShiftState, int, int) {}
void TForm1::PaintBox_CharSetMouseMove(ui::ShiftState, int, int) {}
