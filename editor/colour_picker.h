#pragma once
// What a press on the colour picker strip chooses for the tool in force.

#include "editor/mouse_state.h"
#include "editor/tiles_views.h"
#include "model/project.h"

// field: 0 to 15 (PickerFieldAt). The left button sets the current pen's
// colour (and in Per Tile mode with the RAM colour pen the selected tiles'
// colours), the material or the marker's colour; the right button with a
// pen tool sets the background.
void ColourPickerPress(Project& project, TilesTool tool, MouseState held, int field);
