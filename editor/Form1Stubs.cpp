// Handlers of the tools, the edit commands, the project commands and the
// dialogs that are not written yet. Each is wired to its control already.

#include "editor/Form1.h"

// File > New presets
void TForm1::Clearexistingproject1Click() {}
void TForm1::SEUCKCompatible1Click() {}
void TForm1::SidewaysSEUCKCompatible1Click() {}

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

