// Choosing the pen: the four pen radios, their swatches and the Tools menu items.

#include "editor/Form1.h"

// Menu items, radio presses and radio clicks all arrive here, and so do callers such as
// UpdateTilesPage when the multi-colour pens become unavailable.
void TForm1::SelectPen(std::int32_t pen)
{
    if (!CurrentProject)
        return;
    CurrentProject->curPen = pen;
    ShowColourPicker(true);
    // Checking the radio below runs its click handler, which must not select again.
    selectingPen_ = true;
    switch (pen) {
    case PenTransparent:
        Mnu_PenTransp->SetChecked(true);
        Radio_PenTransp->SetChecked(true);
        break;
    case PenMultiColour1:
        Mnu_PenMC1->SetChecked(true);
        Radio_PenMC1->SetChecked(true);
        break;
    case PenMultiColour2:
        Mnu_PenMC2->SetChecked(true);
        Radio_PenMC2->SetChecked(true);
        break;
    // Any value other than the three above, PenRamColour included, marks the RAM pen, while curPen
    // keeps the value passed in.
    default:
        Mnu_PenRam->SetChecked(true);
        Radio_PenRam->SetChecked(true);
        break;
    }
    selectingPen_ = false;
    // The redraws must follow the radio change: DrawColourPalette learns the tool from the radios
    // through SelectedTilesTool, and would draw nothing while the cell selector was still checked.
    DrawColourPalette();
    UpdateTilesPage();
}

void TForm1::SelectPenTransparent()
{
    SelectPen(PenTransparent);
}

void TForm1::SelectPenRamColour()
{
    SelectPen(PenRamColour);
}

void TForm1::SelectPenMultiColour1()
{
    SelectPen(PenMultiColour1);
}

void TForm1::SelectPenMultiColour2()
{
    SelectPen(PenMultiColour2);
}

// A press goes straight to SelectPen without testing selectingPen_, so pressing the radio that is
// already checked selects its pen again.
void TForm1::Radio_PenTranspMouseDown()
{
    SelectPenTransparent();
}

void TForm1::Radio_PenRamMouseDown()
{
    SelectPenRamColour();
}

void TForm1::Radio_PenMC1MouseDown()
{
    SelectPenMultiColour1();
}

void TForm1::Radio_PenMC2MouseDown()
{
    SelectPenMultiColour2();
}

void TForm1::Mnu_PenTranspClick()
{
    SelectPenTransparent();
}

void TForm1::Mnu_PenRamClick()
{
    SelectPenRamColour();
}

void TForm1::Mnu_PenMC1Click()
{
    SelectPenMultiColour1();
}

void TForm1::Mnu_PenMC2Click()
{
    SelectPenMultiColour2();
}

// For example, SelectPen(PenMultiColour1) checks Radio_PenMC1, whose click handler arrives here
// with selectingPen_ true and stops.
void TForm1::SelectPenFromRadio(std::int32_t pen)
{
    if (!selectingPen_)
        SelectPen(pen);
}

void TForm1::Radio_PenTranspClick()
{
    SelectPenFromRadio(PenTransparent);
}

void TForm1::Radio_PenRamClick()
{
    SelectPenFromRadio(PenRamColour);
}

void TForm1::Radio_PenMC1Click()
{
    SelectPenFromRadio(PenMultiColour1);
}

void TForm1::Radio_PenMC2Click()
{
    SelectPenFromRadio(PenMultiColour2);
}
