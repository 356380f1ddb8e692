// Handlers of the tools, the edit commands, the project commands and the
// dialogs that are not written yet. Each is wired to its control already.

#include "editor/Form1.h"

// File > New presets
void TForm1::Clearexistingproject1Click() {}
void TForm1::SEUCKCompatible1Click() {}
void TForm1::SidewaysSEUCKCompatible1Click() {}

// Dialogs, SEUCK and the map image
void TForm1::Mnu_ExportClick() {}
void TForm1::Mnu_ImportClick() {}
void TForm1::SaveMapasBitmapImage1Click() {}
void TForm1::Mnu_LoadSEUCKClick() {}
void TForm1::Mnu_SaveSEUCKClick() {}
void TForm1::RipCharsFromVICESnapshot1Click() {}

// Edit commands
void TForm1::Mnu_SelectAllClick() {}
void TForm1::Mnu_ClearClick() {}
void TForm1::Mnu_CutClick() {}
void TForm1::Mnu_CopyClick() {}
void TForm1::Mnu_PasteClick() {}
void TForm1::Mnu_SlideUpClick() {}
void TForm1::Mnu_SlideDownClick() {}
void TForm1::Mnu_SlideLeftClick() {}
void TForm1::Mnu_SlideRightClick() {}
void TForm1::Mnu_FlipTBClick() {}
void TForm1::Mnu_FlipLRClick() {}
void TForm1::Mnu_ReflectTBClick() {}
void TForm1::Mnu_ReflectLRClick() {}
void TForm1::Mnu_NegativeClick() {}
void TForm1::Mnu_Swap_TC_MC1Click() {}
void TForm1::Mnu_Swap_TC_MC2Click() {}
void TForm1::Mnu_Swap_MC1_MC2Click() {}

// Project commands
void TForm1::ClearMaterialAttributes1Click() {}
void TForm1::ClearUnusedTiles1Click() {}
void TForm1::RemoveUnusedTiles1Click() {}
void TForm1::Edit_MapWidthKeyPress(char&) {}
void TForm1::Edit_MapHeightKeyPress(char&) {}
void TForm1::UpDown_MapWidthClick() {}
void TForm1::UpDown_MapHeightClick() {}
void TForm1::Edit_TileQKeyPress(char&) {}
void TForm1::UpDown_TileQClick() {}
void TForm1::ChangeTileCount(int) {}
void TForm1::Btn_TileSzSetClick() {}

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
