// Undo and Redo step through the history of the page shown.

#include "editor/Form1.h"

// The tile graphics and the map have separate histories. Only one page is active at a time, so at
// most one of the two branches steps back.
void TForm1::Mnu_UndoClick()
{
    if (TilesPageShown() && CanUndo(CharUndo.position)) {
        UndoCharHistory(CharUndo, *CurrentProject);
        UpdateTilesPage();
    }
    if (MapPageShown() && CanUndo(MapUndo.position)) {
        UndoMapHistory(MapUndo, *CurrentProject->map);
        UpdateMapPage();
    }
}

void TForm1::Mnu_RedoClick()
{
    // Redo is tested against top as well as position, because its limit is the newest snapshot.
    if (TilesPageShown() && CanRedo(CharUndo.position, CharUndo.top)) {
        RedoCharHistory(CharUndo, *CurrentProject);
        UpdateTilesPage();
    }
    if (MapPageShown() && CanRedo(MapUndo.position, MapUndo.top)) {
        RedoMapHistory(MapUndo, *CurrentProject->map);
        UpdateMapPage();
    }
}
