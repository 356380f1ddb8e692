#pragma once
// What the Edit menu and the pixel swaps do to the project, the selections,
// the clipboards and the histories of the page shown, without any widget.
// The window expands first where EditCommandExpands says so, runs
// ApplyEditCommand, then does what the answered EditEffect asks.

#include <cstdint>

#include "editor/Form1State.h"
#include "model/clipboards.h"
#include "model/history.h"
#include "model/map.h"
#include "model/project.h"

enum class EditCommand {
    SelectAll,
    Clear,
    Cut,
    Copy,
    Paste,
    ScrollUp,
    ScrollDown,
    ScrollLeft,
    ScrollRight,
    FlipTB,
    FlipLR,
    ReflectTB,
    ReflectLR,
    Negative,
    SwapRamMc1,  // "RAM colour <> Multi-colour 1"
    SwapRamMc2,  // "RAM colour <> Multi-colour 2"
    SwapMc1Mc2,  // "Multi-colour 1 <> Multi-colour 2"
};

enum class EditPage { Tiles, Map };

// Everything an Edit command may read or change.
struct EditWorld {
    Project& project;
    TileClip& tileClip;
    CellClip& cellClip;
    MapClip& mapClip;
    CornerPair& cellSelection;
    CornerPair& mapSelection;
    CharHistory& charHistory;
    MapHistory& mapHistory;
    bool cellSelector = false;  // Radio_CellSelector checked
};

// What the window does after the model changed.
struct EditEffect {
    bool refresh = false;         // the refresher of the page
    bool resetHistories = false;  // both histories to one snapshot of the new state
    bool selectRamPen = false;    // the RAM colour pen becomes current
};

// Whether the command makes the data editable (expands) before it acts.
bool EditCommandExpands(const EditWorld& world, EditPage page, EditCommand command);

// Changes the model and the selections and pushes the page's snapshot where
// the command records one.
EditEffect ApplyEditCommand(EditWorld& world, EditPage page, EditCommand command);

// A cell clipboard holding an area.
bool HoldsCells(const CellClip& clip);
// A map clipboard holding cells.
bool HoldsCells(const MapClip& clip);
