// Handlers of the tools, the edit commands, the project commands and the
// dialogs that are not written yet. Each is wired to its control already.

#include "editor/Form1.h"

// File > New presets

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

