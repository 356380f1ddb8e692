#pragma once
// The editor's program-wide state: the one project, the clipboards, the
// selections, the layout variables of the views, the palette table, the ten
// off-screen images and the two undo histories. The main window creates it
// in its constructor and releases it when it closes; every window module
// reaches it by these names.

#include <array>
#include <cstdint>

#include "editor/palette_tables.h"
#include "files/palette_file.h"
#include "model/clipboards.h"
#include "model/history.h"
#include "model/map.h"
#include "model/project.h"
#include "platform/image.h"

class TForm1;
class QWidget;

// Two corners (x1, y1) and (x2, y2) in the order they were set.
struct CornerPair {
    std::int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Where the map pan tool was pressed, and the map scroll positions then.
struct PanAnchorState {
    int x = 0, y = 0;
    std::int32_t scrollX = 0, scrollY = 0;
};

constexpr int PaletteCapacity = 20;

extern Project* CurrentProject;
extern TileClip TileClipboard;
extern CellClip CellClipboard;
extern MapClip MapClipboard;
extern CornerPair MapSelection;
extern CornerPair CellSelection;
extern PanAnchorState PanAnchor;
extern std::int32_t TileEditZoom;
extern std::int32_t TilesPerRow;
extern bool MapModified;

// Palettes read from "palettes.pal" at start; PaletteCount of them are valid.
extern std::array<PaletteEntry, PaletteCapacity> Palettes;
extern int PaletteCount;
// The colour tables of the current palette.
extern PaletteTables ColourTables;

// The off-screen images, 32-bit 0x00RRGGBB.
extern Image CharImage;
extern Image CharSetImage;
extern Image CharSetBuffer;
extern Image TileImage;
extern Image TileEditBuffer;
extern Image TileSetImage;
extern Image TileSetBuffer;
extern Image MapSmallImage;
extern Image MapBuffer;
extern Image TilePaletteBuffer;

// The tile graphics history and the map history. Their storage is static,
// so it exists before any handler can run; the window clears and resets them.
extern CharHistory CharUndo;
extern MapHistory MapUndo;

extern TForm1* Form1;
// The dialog shown by a command while it is shown, else nullptr.
extern QWidget* FormExp;
extern QWidget* FormImp;
extern QWidget* FormRipper;

// Creates the default project, empty clipboards, zero selections and the
// images in their creation sizes (the four tile view images without size).
void CreateEditorState();
// Releases the project, the clipboards, the images and the histories.
void ReleaseEditorState();
