#pragma once
// The Map page tools as plain functions: what a press, a move and a release
// in the map view do to the project, the map selection, the pan anchor, the
// modified flag and the map history, and what the window has to do then
// (cursor, status text, redraws, scroll positions). Also the tile palette's
// hit test. The window reads its controls into these records and applies the
// results.

#include <cstdint>
#include <string>

#include "editor/Form1State.h"
#include "editor/mouse_state.h"
#include "model/history.h"
#include "model/project.h"

enum class MapTool { Pan, Select, Paint, Flood, Dropper };

// The mouse at an event: view pixels, and the buttons and SHIFT held then.
struct MapMouse {
    int x = 0, y = 0;
    MouseState held;
};

// How the view looks onto the map.
struct MapViewPlace {
    std::int32_t tileSize = 4;
    bool wide = false;  // Radio80x50
    std::int32_t scrollX = 0, scrollY = 0;
};

// The window state the tools write besides the project.
struct MapToolState {
    CornerPair& selection;
    PanAnchorState& anchor;
    bool& modified;
};

struct MapPressResult {
    bool drawMap = false;
    bool updateMapPage = false;
    // The dropper moves the tile palette so the picked tile shows third.
    bool movePalette = false;
    std::int32_t palettePosition = 0;
};

struct MapMoveResult {
    int cursor = 0;  // a screen cursor number (platform/cursors.h)
    std::string status;
    bool drawMap = false;
    // The pan tool sets ScrollBar_MapX, then ScrollBar_MapY (they clamp).
    bool pan = false;
    std::int32_t scrollX = 0, scrollY = 0;
};

MapPressResult MapPress(Project& project, MapToolState& state, MapTool tool, const MapViewPlace& place,
                        const MapMouse& mouse);
MapMoveResult MapMove(Project& project, MapToolState& state, MapTool tool, const MapViewPlace& place,
                      const MapMouse& mouse);
// Pushes the map snapshot after a paint stroke or a fill that ran; true
// when it did (the window then refreshes the Map page).
bool MapRelease(MapHistory& history, const Project& project, MapToolState& state, MapTool tool);

int MapToolCursor(MapTool tool);

// The pan tool's scroll positions for the mouse at (x, y): one map cell per
// 4 pixels of drag, the map following the mouse. False while the drag is
// under one step in both directions.
bool PanScroll(const PanAnchorState& anchor, int x, int y, std::int32_t& scrollX, std::int32_t& scrollY);

// The tile under a tile palette position (any value; tileCount or more when
// the box shows no tile).
std::int64_t TilePaletteTileAt(int y, std::int32_t first);

// The palette position that shows tile t as the third box (before clamping).
std::int32_t DropperPalettePosition(std::int32_t tile);

struct TilePaletteChoice {
    bool chosen = false;
    bool putPaintToolDown = false;
};
// A press in the tile palette: chooses the tile under it when it exists; the
// paint tool comes down unless a tool that lays tiles is down.
TilePaletteChoice TilePalettePress(Project& project, int y, std::int32_t first, MapTool tool);
