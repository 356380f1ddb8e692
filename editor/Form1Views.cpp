// The views: the palette in use, the layout of the tile views, each view drawn
// into its off-screen image and copied onto its paint box, the paint handlers
// and the handlers that only redraw a view.

#include "editor/Form1.h"

#include "editor/map_views.h"
#include "editor/tiles_views.h"

namespace {

// Gathers what the three tile views need, so the drawing functions receive the selection as values
// and not through the global.
TilesViewOptions TilesOptions(TilesTool tool, bool showGrid)
{
    TilesViewOptions options;
    options.tool = tool;
    options.showGrid = showGrid;
    options.cellX1 = CellSelection.x1;
    options.cellY1 = CellSelection.y1;
    options.cellX2 = CellSelection.x2;
    options.cellY2 = CellSelection.y2;
    return options;
}

}  // namespace

// Turns the radios into one tool. Radio_PenRam is not tested: the RAM pen is the answer when none
// of the other six is checked.
TilesTool TForm1::SelectedTilesTool() const
{
    if (Radio_PenTransp->Checked())
        return TilesTool::PenTransp;
    if (Radio_PenMC1->Checked())
        return TilesTool::PenMC1;
    if (Radio_PenMC2->Checked())
        return TilesTool::PenMC2;
    if (Radio_CellSelector->Checked())
        return TilesTool::CellSelector;
    if (Radio_CellMaterial->Checked())
        return TilesTool::CellMaterial;
    if (Radio_CellColour->Checked())
        return TilesTool::CellColour;
    return TilesTool::PenRam;
}

// The colour tables are rebuilt first because the swatches and views read them. With no project
// the drawing calls return at once, but the tables are still set for later.
void TForm1::ApplyPalette(const PaletteEntry& palette)
{
    ::ApplyPalette(ColourTables, std::span<const std::uint32_t, 16>(palette.colours));
    DrawColourPalette();
    RefreshAllViews();
}

// Fits the zoom, row length, paint boxes and images to the tile size. It draws nothing, so a
// refresh must follow, as in Btn_TileSzSetClick.
void TForm1::LayoutTileViews()
{
    if (!CurrentProject)
        return;
    const TileViewLayout layout = ::LayoutTileViews(CurrentProject->tileSize);
    TileEditZoom = layout.tileEditZoom;
    // The scroll range, the drawing and the mouse hit test of the tile set all use this value, so
    // they must see the same one.
    TilesPerRow = layout.tilesPerRow;
    PaintBox_TileEdit->SetWidth(layout.tileEditSize);
    PaintBox_TileEdit->SetHeight(layout.tileEditSize);
    PaintBox_TileSet->SetWidth(layout.tileSetBufferSize);
    SizeTileViewImages(layout, TileImage, TileEditBuffer, TileSetImage, TileSetBuffer);
}

void TForm1::DrawCharSet()
{
    if (!CurrentProject)
        return;
    ::DrawCharSet(CharSetImage, CharSetBuffer, *CurrentProject, ColourTables, ScrollBar_CharSet->Position(),
                  TilesOptions(SelectedTilesTool(), Chk_TilesShowGrid->Checked()));
    // The finished buffer is copied to the screen here; the paint handler later repeats only this
    // copy.
    PaintBox_CharSet->Draw(CharSetBuffer);
}

void TForm1::DrawTileSet()
{
    if (!CurrentProject)
        return;
    ::DrawTileSet(TileSetImage, TileSetBuffer, *CurrentProject, ColourTables, TilesPerRow,
                  ScrollBar_Tiles->Position(), TilesOptions(SelectedTilesTool(), Chk_TilesShowGrid->Checked()));
    PaintBox_TileSet->Draw(TileSetBuffer);
}

void TForm1::DrawTileEditor()
{
    if (!CurrentProject)
        return;
    ::DrawTileEditor(TileImage, TileEditBuffer, *CurrentProject, ColourTables,
                     TilesOptions(SelectedTilesTool(), Chk_TilesShowGrid->Checked()));
    PaintBox_TileEdit->Draw(TileEditBuffer);
}

void TForm1::DrawColourPalette()
{
    if (!CurrentProject)
        return;
    const TilesTool tool = SelectedTilesTool();
    // The cell selector has no colour to choose, so the picture stays as it was.
    if (tool == TilesTool::CellSelector)
        return;
    // Drawing happens on a local image, so the result shows only once it is handed back with
    // SetPicture.
    Image picture = Img_Palette->Picture();
    ::DrawColourPalette(picture, *CurrentProject, ColourTables, tool);
    Img_Palette->SetPicture(picture);
}

void TForm1::DrawMap()
{
    if (!CurrentProject)
        return;
    // Scroll positions are read at the moment of drawing, which is why UpdateMapPage pulls them
    // into range before it calls this.
    MapViewOptions options;
    options.wide = Radio80x50->Checked();
    options.showGrid = Chk_MapShowGrid->Checked();
    options.selectTool = Btn_MapSelect->Down();
    options.scrollX = ScrollBar_MapX->Position();
    options.scrollY = ScrollBar_MapY->Position();
    options.selX1 = MapSelection.x1;
    options.selY1 = MapSelection.y1;
    options.selX2 = MapSelection.x2;
    options.selY2 = MapSelection.y2;
    ::DrawMap(MapSmallImage, MapBuffer, *CurrentProject, ColourTables, options);
    PaintBox_Map->Draw(MapBuffer);
}

void TForm1::DrawTilePalette()
{
    if (!CurrentProject)
        return;
    ::DrawTilePalette(TilePaletteBuffer, *CurrentProject, ColourTables, ScrollBar_TilePalette->Position());
    PaintBox_TilePalette->Draw(TilePaletteBuffer);
}

// Repainting copies the last drawn buffer without consulting the project, so a change to the
// project shows only after its draw method has run.
void TForm1::PaintBox_TileEditPaint()
{
    PaintBox_TileEdit->Draw(TileEditBuffer);
}

void TForm1::PaintBox_TileSetPaint()
{
    PaintBox_TileSet->Draw(TileSetBuffer);
}

void TForm1::PaintBox_CharSetPaint()
{
    PaintBox_CharSet->Draw(CharSetBuffer);
}

void TForm1::PaintBox_MapPaint()
{
    PaintBox_Map->Draw(MapBuffer);
}

void TForm1::PaintBox_TilePalettePaint()
{
    PaintBox_TilePalette->Draw(TilePaletteBuffer);
}

// Also runs when UpdateTilesPage lowers the range and the position is pulled down with it, since
// that refresh leaves this handler attached.
void TForm1::ScrollBar_TilesChange()
{
    DrawTileSet();
}

void TForm1::ScrollBar_CharSetChange()
{
    DrawCharSet();
}

// Only these three views take the grid setting through TilesOptions; the map has its own check
// box.
void TForm1::Chk_TilesShowGridClick()
{
    DrawTileEditor();
    DrawCharSet();
    DrawTileSet();
}
