/*
 * Defines the state shared by the editor's windows and manages its lifetime. CreateEditorState
 * builds a default project, resets the selections and view variables and sizes the images;
 * ReleaseEditorState gives the storage back. The project is owned by a pointer private to this
 * code, and the rest of the program reaches it through CurrentProject, which is null before
 * creation and after release.
 */
#include "editor/Form1State.h"

#include <memory>

namespace {
std::unique_ptr<Project> ProjectRecord;
}

Project* CurrentProject = nullptr;
TileClip TileClipboard;
CellClip CellClipboard;
MapClip MapClipboard;
CornerPair MapSelection;
CornerPair CellSelection;
PanAnchorState PanAnchor;
std::int32_t TileEditZoom = 8;
std::int32_t TilesPerRow = 4;
bool MapModified = false;

std::array<PaletteEntry, PaletteCapacity> Palettes{};
int PaletteCount = 0;
PaletteTables ColourTables;

Image CharImage;
Image CharSetImage;
Image CharSetBuffer;
Image TileImage;
Image TileEditBuffer;
Image TileSetImage;
Image TileSetBuffer;
Image MapSmallImage;
Image MapBuffer;
Image TilePaletteBuffer;

CharHistory CharUndo;
MapHistory MapUndo;

TForm1* Form1 = nullptr;
QWidget* FormExp = nullptr;
QWidget* FormImp = nullptr;
QWidget* FormRipper = nullptr;

void CreateEditorState()
{
    // The project is fully initialised before it replaces the record, so CurrentProject is never
    // set to a half-built one.
    auto project = std::make_unique<Project>();
    InitDefaultProject(*project);
    ProjectRecord = std::move(project);
    CurrentProject = ProjectRecord.get();

    // The initialisers above run once per process, so a second creation depends on these
    // assignments.
    TileClipboard = TileClip{};
    CellClipboard = CellClip{};
    MapClipboard = MapClip{};
    MapSelection = CornerPair{};
    CellSelection = CornerPair{};
    PanAnchor = PanAnchorState{};
    TileEditZoom = 8;
    TilesPerRow = 4;
    MapModified = false;

    CharImage.SetSize(8, 8);
    // The buffer doubles the image each way, 128 to 256, as 320 by 200 becomes 640 by 400 for the
    // map.
    CharSetImage.SetSize(128, 128);
    CharSetBuffer.SetSize(256, 256);
    TileImage.SetSize(0, 0);
    TileEditBuffer.SetSize(0, 0);
    TileSetImage.SetSize(0, 0);
    TileSetBuffer.SetSize(0, 0);
    MapSmallImage.SetSize(320, 200);
    MapBuffer.SetSize(640, 400);
    TilePaletteBuffer.SetSize(80, 480);

    ClearCharHistory(CharUndo);
    ClearMapHistory(MapUndo);
}

void ReleaseEditorState()
{
    for (Image* image : {&CharImage, &CharSetImage, &CharSetBuffer, &TileImage, &TileEditBuffer, &TileSetImage,
                         &TileSetBuffer, &MapSmallImage, &MapBuffer, &TilePaletteBuffer})
        *image = Image{};
    MapClipboard = MapClip{};
    TileClipboard = TileClip{};
    CellClipboard = CellClip{};
    // Cleared before the record is destroyed, so it never points at a freed project.
    CurrentProject = nullptr;
    ProjectRecord.reset();
    ClearCharHistory(CharUndo);
    ClearMapHistory(MapUndo);
}
