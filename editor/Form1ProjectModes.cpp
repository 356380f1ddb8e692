// The multi-colour mode check box and the three RAM colouring radios. Both
// also run when the Tiles page refresh sets them to match the project.

#include "editor/Form1.h"

#include "editor/refresh_rules.h"

void TForm1::Chk_MulticolourClick()
{
    if (!CurrentProject)
        return;
    CurrentProject->multicolour = Chk_Multicolour->Checked() ? 1 : 0;
    RefreshAllViews();
    SelectPenRamColour();
}

void TForm1::SetRamModeFromRadio(RamMode mode)
{
    if (!CurrentProject)
        return;
    ApplyRamMode(*CurrentProject, mode);
    ResetUndoHistories();
    RefreshAllViews();
    SelectPenRamColour();
}

void TForm1::Radio_RamGlobalClick()
{
    SetRamModeFromRadio(RamGlobal);
}

void TForm1::Radio_RamPerTileClick()
{
    SetRamModeFromRadio(RamPerTile);
}

void TForm1::Radio_RamPerCellClick()
{
    SetRamModeFromRadio(RamPerCell);
}
