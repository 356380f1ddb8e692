#pragma once
// The Tiles page views as plain functions: layout, drawing, hit tests and
// hover texts. No widgets here; the window owns the images and the state and
// hands them in.
//
// How the window uses them:
//   LayoutTileViews(tileSize) -> TileViewLayout; store TileEditZoom and
//     TilesPerRow, size the tile editor paint box to tileEditSize and the tile
//     set paint box's width to tileSetBufferSize, then SizeTileViewImages.
//   DrawCharSet / DrawTileEditor / DrawTileSet fill the back buffers
//     (CharSetBuffer, TileEditBuffer, TileSetBuffer) completely; the window
//     then copies the buffer unscaled onto its paint box.
//   DrawColourPalette fills the picker's 192 x 32 picture (sizing it on the
//     first call); with the cell selector it leaves the picture untouched.
// Every drawing function does nothing when its target image has no size.

#include <cstdint>
#include <string>

#include "editor/palette_tables.h"
#include "editor/render.h"
#include "model/project.h"
#include "platform/image.h"

// The seven radio buttons of the "Tools" group box, top to bottom.
enum class TilesTool {
    PenTransp,     // Radio_PenTransp
    PenRam,        // Radio_PenRam
    PenMC1,        // Radio_PenMC1
    PenMC2,        // Radio_PenMC2
    CellSelector,  // Radio_CellSelector
    CellMaterial,  // Radio_CellMaterial
    CellColour,    // Radio_CellColour
};

constexpr bool IsPenTool(TilesTool tool)
{
    return tool == TilesTool::PenTransp || tool == TilesTool::PenRam || tool == TilesTool::PenMC1 ||
           tool == TilesTool::PenMC2;
}

// What the Tiles page views read besides the project.
struct TilesViewOptions {
    TilesTool tool = TilesTool::PenRam;
    bool showGrid = true;  // Chk_TilesShowGrid
    // CellSelection corners, in cells of the current tile, either order.
    std::int32_t cellX1 = 0, cellY1 = 0, cellX2 = 0, cellY2 = 0;
};

inline constexpr Rgb CellGridOrange = FromPlatformColour(0x7FFF);
inline constexpr int CharSetViewSize = 256;   // CharSetBuffer edge
inline constexpr int CharSetImageSize = 128;  // CharSetImage edge
inline constexpr int PickerWidth = 192;
inline constexpr int PickerHeight = 32;
inline constexpr int SwatchWidth = 24;
inline constexpr int SwatchHeight = 16;

struct TileViewLayout {
    std::int32_t tileEditZoom = 8;       // TileEditZoom
    std::int32_t tilesPerRow = 4;        // TilesPerRow
    std::int32_t tilePixels = 32;        // TileImage edge (8 x tile size)
    std::int32_t tileEditSize = 256;     // PaintBox_TileEdit and TileEditBuffer edge
    std::int32_t tileSetImageSize = 128; // TileSetImage edge
    std::int32_t tileSetBufferSize = 256;// TileSetBuffer edge, PaintBox_TileSet width
};

// A tile size outside 1..5 is laid out as the nearest of them.
TileViewLayout LayoutTileViews(std::int32_t tileSize);
void SizeTileViewImages(const TileViewLayout& layout, Image& tileImage, Image& tileEditBuffer,
                        Image& tileSetImage, Image& tileSetBuffer);

// The current tile (tile 0 when curTile names none), enlarged to fill
// tileEditBuffer, with pixel and cell grids. tileImage is the 1:1 work image.
void DrawTileEditor(Image& tileImage, Image& tileEditBuffer, const Project& project,
                    const PaletteTables& tables, const TilesViewOptions& options);

// tilesPerRow x tilesPerRow tiles from row scrollRow (ScrollBar_Tiles).
void DrawTileSet(Image& tileSetImage, Image& tileSetBuffer, const Project& project, const PaletteTables& tables,
                 std::int32_t tilesPerRow, std::int32_t scrollRow, const TilesViewOptions& options);

// 16 x 16 characters from row scrollRow (ScrollBar_CharSet).
void DrawCharSet(Image& charSetImage, Image& charSetBuffer, const Project& project, const PaletteTables& tables,
                 std::int32_t scrollRow, const TilesViewOptions& options);

void DrawColourPalette(Image& picture, const Project& project, const PaletteTables& tables, TilesTool tool);

// ImageList4: the picker's marker, 24 x 16, IconTransparent inside.
const Image& PickerMarker();

// Hit tests; positions in pixels of the paint box or strip.
std::int32_t TileSetTileAt(int x, int y, std::int32_t tileSize, std::int32_t tilesPerRow, std::int32_t scrollRow);
std::int32_t CharSetCharAt(int x, int y, std::int32_t scrollRow);
// The picker field 0..15, or -1 outside the strip.
int PickerFieldAt(int x, int y);

struct TileEditorSpot {
    std::int32_t px = 0, py = 0;  // tile pixel, hi-res columns
    std::int32_t cx = 0, cy = 0;  // tile cell
};
TileEditorSpot TileEditorSpotAt(int x, int y, std::int32_t zoom);

// Status bar texts; empty where nothing lies under the mouse.
std::string TileSetHoverText(const Project& project, std::int32_t tile);
std::string CharSetHoverText(const Project& project, std::int32_t character);
// multicolourTicked: Chk_Multicolour. Field outside 0..15 gives "".
std::string PickerHoverText(TilesTool tool, bool multicolourTicked, int field);
// cellColour: GetCellColour of the cell under the mouse, read before marking.
std::string TileEditorStatusText(const Project& project, TilesTool tool, const TileEditorSpot& spot,
                                 std::int32_t cellColour);
