#pragma once
// What the tile editor's tools do on a press, a move with a button held and
// a release, as plain functions on the project and the cell selection. The
// window expands the set first, then hands in the spot under the mouse.

#include <cstdint>

#include "editor/Form1State.h"
#include "editor/mouse_state.h"
#include "editor/tiles_views.h"
#include "model/project.h"

// The speed button of group 2 that is down.
enum class PenShape { Size1, Size2, Flood };

struct TileTool {
    TilesTool tool = TilesTool::PenRam;
    PenShape shape = PenShape::Size1;
};

// A press: paints, fills, marks or selects on the edited tile.
void TileEditorPress(Project& project, CornerPair& cellSelection, TileTool tool, MouseState held,
                     const TileEditorSpot& spot);
// A move: repeats the pens of size 1 and 2 and both markers at this spot.
void TileEditorDrag(Project& project, TileTool tool, MouseState held, const TileEditorSpot& spot);
// The cursor number shown over the editor.
int TileEditorCursor(TileTool tool);
// Every release but the selector's records one undo step.
bool ReleaseRecordsStep(TileTool tool);
