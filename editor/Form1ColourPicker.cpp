// The colour picker strip: choosing colours and materials, and naming the
// field under the mouse.

#include "editor/Form1.h"

#include "editor/colour_picker.h"

void TForm1::Img_PaletteMouseDown(ui::MouseButton, ui::ShiftState shift, int x, int y)
{
    const int field = PickerFieldAt(x, y);
    if (field < 0)
        return;
    ColourPickerPress(*CurrentProject, SelectedTilesTool(), HeldButtons(shift), field);
    DrawColourPalette();
    UpdateTilesPage();
}

void TForm1::Img_PaletteMouseMove(ui::ShiftState, int x, int y)
{
    const int field = PickerFieldAt(x, y);
    if (field < 0)
        return;
    StatusBar1->SetSimpleText(PickerHoverText(SelectedTilesTool(), Chk_Multicolour->Checked(), field));
}
