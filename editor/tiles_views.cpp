/*
 * Draws the tile editor, tile set, character set and colour picker into images, and turns mouse
 * positions back into tiles, characters, picker fields and cells. The three views are rendered at
 * one image pixel per tile pixel, enlarged by a whole factor, and only then given their grids, so
 * grid lines stay one screen pixel thin. The hit tests repeat the scale and row arithmetic of the
 * drawing code, so a change to one needs the same change in the other. Nothing is kept between
 * calls but the picker marker.
 */
#include "editor/tiles_views.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "model/tile_pixels.h"

namespace {

int PixelsOf(std::int32_t tileSize)
{
    return CharPixels * tileSize;
}

// Enlarges src into the whole of dst by the factor their widths give.
void EnlargeInto(const Image& src, Image& dst)
{
    if (src.Empty() || dst.Empty())
        return;
    // Only the widths set the factor, in whole numbers: a 128 pixel source in a 256 pixel target
    // gives 2.
    dst.EnlargeFrom(src, 0, 0, dst.Width() / src.Width());
}

// A cell past the end of the table reads as 0, so it counts as hi-res with material 0.
std::uint8_t CellAttrib(const Project& project, std::size_t cell)
{
    return cell < project.cellAttribs.size() ? project.cellAttribs[cell] : 0;
}

// Tells whether the pixel grid should start with double-width columns. In the per-cell mode the
// answer is yes for the whole tile, and DrawPixelGrid then adds the missing lines to the hi-res
// cells.
bool TileColumnsDoubled(const Project& project, std::int32_t tile)
{
    if (!project.multicolour)
        return false;
    switch (project.ramMode) {
    case RamGlobal:
        return IsMultiColourRam(project.ramColour);
    case RamPerTile:
        return TileRamColour(project, tile) > 7;
    default:
        return true;
    }
}

void DrawPixelGrid(Image& buffer, const Project& project, std::int32_t tile, int zoom)
{
    const int w = buffer.Width();
    const int s = project.tileSize;
    const bool doubled = TileColumnsDoubled(project, tile);
    const int columnStep = doubled ? 2 * zoom : zoom;
    // Rows are always one tile pixel high; only the column spacing doubles. At zoom 8 the lines
    // stand 16 apart across and 8 apart down.
    DrawGrid(buffer, columnStep, columnStep, zoom, zoom, MissingGrey);
    if (!(project.multicolour && project.ramMode == RamPerCell))
        return;
    // Hi-res cells get their single columns back.
    const int cellPx = w / s;
    // Cells are stored tile after tile, s x s for each: with 4x4 tiles, tile 3 starts at cell 48.
    const std::size_t first = static_cast<std::size_t>(tile) * static_cast<std::size_t>(s) * static_cast<std::size_t>(s);
    for (int row = 0; row < s; ++row) {
        for (int col = 0; col < s; ++col) {
            const std::size_t cell = first + static_cast<std::size_t>(row * s + col);
            // The low nibble is the cell's colour, and 8 or more means multi-colour, where the
            // double columns already fit.
            if ((CellAttrib(project, cell) & 15) >= 8)
                continue;
            for (int i = 0; i < 4; ++i) {
                // The doubled grid left out every second line, so these four fall between the ones
                // it drew: at zoom 8 they are at 8, 24, 40 and 56 within the 64 pixel cell.
                const int x = col * cellPx + zoom + i * 2 * zoom;
                buffer.Line(x, row * cellPx, x, row * cellPx + cellPx, MissingGrey);
            }
        }
    }
}

// The colour of the current pen, or -1 when curPen names none.
std::int32_t CurrentPenColour(const Project& project)
{
    // The -1 for an unknown pen makes DrawMarker draw nothing.
    switch (project.curPen) {
    case PenTransparent:
        return project.bgColour;
    case PenMultiColour1:
        return project.mc1Colour;
    case PenMultiColour2:
        return project.mc2Colour;
    case PenRamColour:
        return project.ramColour;
    default:
        return -1;
    }
}

enum class PickerMode { Nothing, Colours, MultiColour, Materials };

PickerMode PickerModeFor(TilesTool tool, const Project& project)
{
    switch (tool) {
    case TilesTool::PenTransp:
    case TilesTool::PenMC1:
    case TilesTool::PenMC2:
        return PickerMode::Colours;
    case TilesTool::PenRam:
    case TilesTool::CellColour:
        // In multi-colour mode the RAM colour also selects the cell's resolution, so these two
        // tools need the picker with its split rows.
        return project.multicolour ? PickerMode::MultiColour : PickerMode::Colours;
    case TilesTool::CellMaterial:
        return PickerMode::Materials;
    case TilesTool::CellSelector:
        break;
    }
    return PickerMode::Nothing;
}

int SwatchX(int i)
{
    // Eight fields to a row: field 10 lies at x 48, y 16. PickerFieldAt is the inverse and must
    // keep the same row length.
    return (i % 8) * SwatchWidth;
}

int SwatchY(int i)
{
    return (i / 8) * SwatchHeight;
}

void DrawMarker(Image& picture, std::int32_t field)
{
    if (field < 0 || field > 15)
        return;
    picture.Stamp(PickerMarker(), SwatchX(field), SwatchY(field), IconTransparent);
}

// The material digits of the picker: the 3 x 5 shapes at twice their size,
// so they read as bold.
void DrawSwatchDigit(Image& picture, int x, int y, int digit)
{
    const Image& icon = MaterialIcon(digit);
    for (int row = 1; row <= 5; ++row) {
        for (int col = 2; col <= 4; ++col) {
            // Zero is drawn by rule as a hollow box, with full outer columns and a middle column
            // that has only its top and bottom. The other digits copy the green pixels in columns
            // 2 to 4 and rows 1 to 5 of their icon.
            const bool on = digit == 0 ? (col != 3 || row == 1 || row == 5) : icon.Pixel(col, row) == MaterialGreen;
            // Each icon pixel becomes a 2 x 2 block, so a digit covers 6 x 10 pixels and starts 2
            // below the top of its swatch.
            if (on)
                picture.FillRect(x + (col - 2) * 2, y + 2 + (row - 1) * 2, 2, 2, MaterialGreen);
        }
    }
}

// Builds a raised frame, white along the top and left and black along the bottom and right, with
// the corners cut diagonally. What the spans leave in IconTransparent is skipped by the stamp, so
// the swatch shows through.
Image MakePickerMarker()
{
    constexpr Rgb White = 0xFFFFFF;
    constexpr Rgb Black = 0x000000;
    Image marker(SwatchWidth, SwatchHeight);
    marker.Fill(IconTransparent);
    // Both ends are inclusive, hence the + 1 in the width.
    auto span = [&marker](int row, int from, int to, Rgb colour) {
        marker.FillRect(from, row, to - from + 1, 1, colour);
    };
    span(0, 1, 22, White);
    span(1, 0, 21, White);
    span(1, 23, 23, Black);
    span(2, 0, 20, White);
    span(2, 22, 23, Black);
    for (int row = 3; row <= 12; ++row) {
        span(row, 0, 2, White);
        span(row, 21, 23, Black);
    }
    span(13, 0, 1, White);
    span(13, 3, 23, Black);
    span(14, 0, 0, White);
    span(14, 2, 23, Black);
    span(15, 1, 22, Black);
    return marker;
}

// Text beyond 159 characters is cut off, since snprintf keeps the last byte for the terminator.
std::string Format(const char* format, auto... values)
{
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

}  // namespace

TileViewLayout LayoutTileViews(std::int32_t tileSize)
{
    // The clamp keeps the divisor below from being zero or negative.
    const std::int32_t s = std::clamp<std::int32_t>(tileSize, 1, 5);
    TileViewLayout layout;
    layout.tilePixels = PixelsOf(s);
    // The largest whole zoom that fits in 256 pixels. Tile size 4 gives 32 pixels, zoom 8, a 256
    // pixel editor, 4 tiles per row and a set image of 128. Size 5 gives 40 pixels, zoom 6, a 240
    // pixel editor, 3 per row and a set image of 120.
    layout.tileEditZoom = 256 / layout.tilePixels;
    layout.tileEditSize = layout.tilePixels * layout.tileEditZoom;
    layout.tilesPerRow = layout.tileEditZoom / 2;
    layout.tileSetImageSize = layout.tilesPerRow * layout.tilePixels;
    // For each of the five sizes this equals tileEditSize, because the zooms 32, 16, 10, 8 and 6
    // are all even.
    layout.tileSetBufferSize = 2 * layout.tileSetImageSize;
    return layout;
}

void SizeTileViewImages(const TileViewLayout& layout, Image& tileImage, Image& tileEditBuffer, Image& tileSetImage,
                        Image& tileSetBuffer)
{
    tileImage.SetSize(layout.tilePixels, layout.tilePixels);
    tileEditBuffer.SetSize(layout.tileEditSize, layout.tileEditSize);
    tileSetImage.SetSize(layout.tileSetImageSize, layout.tileSetImageSize);
    tileSetBuffer.SetSize(layout.tileSetBufferSize, layout.tileSetBufferSize);
}

void DrawTileEditor(Image& tileImage, Image& tileEditBuffer, const Project& project, const PaletteTables& tables,
                    const TilesViewOptions& options)
{
    if (tileImage.Empty() || tileEditBuffer.Empty() || project.tileSize <= 0)
        return;
    // The same fallback to an existing tile as in the editing tools, so the picture shows the tile
    // that a press would change.
    const std::int32_t tile = DisplayedTile(project, project.curTile);
    if (options.tool == TilesTool::CellSelector)
        RenderTileWithCellSelection(tileImage, project, tables, tile, options.cellX1, options.cellY1,
                                    options.cellX2, options.cellY2);
    else if (options.tool == TilesTool::CellMaterial)
        RenderTileMaterials(tileImage, project, tables, tile, false);
    else
        RenderTile(tileImage, project, tables, tile, false);
    const int w = tileEditBuffer.Width();
    // Taken from the real buffer width, not from the layout. A buffer narrower than the tile gives
    // zoom 0, which stops the grid code below.
    const int zoom = w / PixelsOf(project.tileSize);
    tileEditBuffer.EnlargeFrom(tileImage, 0, 0, zoom);
    if (!options.showGrid || zoom <= 0)
        return;
    if (IsPenTool(options.tool))
        DrawPixelGrid(tileEditBuffer, project, tile, zoom);
    const int step = w / project.tileSize;
    // Drawn after the pixel grid, so the orange cell borders cover the grey lines that share their
    // place.
    DrawGrid(tileEditBuffer, step, step, step, step, CellGridOrange);
}

void DrawTileSet(Image& tileSetImage, Image& tileSetBuffer, const Project& project, const PaletteTables& tables,
                 std::int32_t tilesPerRow, std::int32_t scrollRow, const TilesViewOptions& options)
{
    if (tileSetImage.Empty() || tileSetBuffer.Empty() || tilesPerRow <= 0 || project.tileSize <= 0)
        return;
    // Slots before the first tile or past the last one are skipped in the loop and keep this grey.
    tileSetImage.Fill(MissingGrey);
    const int px = PixelsOf(project.tileSize);
    const bool materials = options.tool == TilesTool::CellMaterial;
    // Computed in 64 bits, so a large scroll row cannot overflow before the range test. Scroll row
    // 2 with 4 tiles per row starts at tile 8.
    const std::int64_t first = std::int64_t{scrollRow} * tilesPerRow;
    const TileRenderer renderer(project, tables);
    for (std::int32_t r = 0; r < tilesPerRow; ++r) {
        for (std::int32_t c = 0; c < tilesPerRow; ++c) {
            const std::int64_t t = first + std::int64_t{r} * tilesPerRow + c;
            if (t < 0 || t >= project.tileCount)
                continue;
            const auto tile = static_cast<std::int32_t>(t);
            const bool highlighted = project.selFirst <= tile && tile <= project.selLast;
            if (materials)
                renderer.TileMaterials(tileSetImage, c * px, r * px, tile, highlighted);
            else
                renderer.Tile(tileSetImage, c * px, r * px, tile, highlighted);
        }
    }
    EnlargeInto(tileSetImage, tileSetBuffer);
    if (!options.showGrid)
        return;
    // The spacing assumes the twofold enlargement that LayoutTileViews sets up; other image sizes
    // would put the lines off the tile borders.
    DrawGrid(tileSetBuffer, 2 * px, 2 * px, 2 * px, 2 * px, MissingGrey);
}

void DrawCharSet(Image& charSetImage, Image& charSetBuffer, const Project& project, const PaletteTables& tables,
                 std::int32_t scrollRow, const TilesViewOptions& options)
{
    if (charSetImage.Empty() || charSetBuffer.Empty() || !project.charSet)
        return;
    charSetImage.Fill(MissingGrey);
    const bool materials = options.tool == TilesTool::CellMaterial;
    const CharSet& charSet = *project.charSet;
    const std::int32_t currentTile = DisplayedTile(project, project.curTile);
    const TileRenderer renderer(project, tables);
    for (int r = 0; r < 16; ++r) {
        for (int c = 0; c < 16; ++c) {
            // Scroll row 3, screen row 2 and column 5 give character 85. The range test below then
            // leaves slots without a character grey.
            const std::int64_t ch = (std::int64_t{scrollRow} + r) * 16 + c;
            if (ch < 0 || ch >= charSet.count)
                continue;
            // Byte 8 of each character's record holds its attributes, with the colour in the low
            // nibble and the material in the high one. A record cut short reads as 0.
            const std::size_t attribAt = static_cast<std::size_t>(ch) * CharBytes + 8;
            const std::uint8_t attrib = attribAt < charSet.data.size() ? charSet.data[attribAt] : 0;
            // Which colour the character is shown in follows the RAM mode: the pen's colour by
            // default, the colour of the edited tile in the per-tile mode, or the character's own
            // in the per-cell mode.
            std::int32_t colour = project.ramColour;
            if (project.ramMode == RamPerTile)
                colour = CellRamColour(project, currentTile, 0);
            else if (project.ramMode == RamPerCell)
                colour = attrib & 15;
            const bool current = ch == project.curChar;
            const RenderKind kind = materials ? (current ? RenderGreyLuma : RenderGreyDim)
                                              : (current ? RenderBright : RenderNormal);
            renderer.Char(charSetImage, 8 * c, 8 * r, ch, colour, kind);
            // Stamped after the character, which would otherwise paint over the icon.
            if (materials)
                StampMaterialIcon(charSetImage, 8 * c, 8 * r, attrib >> 4);
        }
    }
    EnlargeInto(charSetImage, charSetBuffer);
    if (!options.showGrid)
        return;
    // On the last screen column and row of every character.
    DrawGrid(charSetBuffer, 15, 16, 15, 16, MissingGrey);
}

const Image& PickerMarker()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const Image marker = MakePickerMarker();
    return marker;
}

void DrawColourPalette(Image& picture, const Project& project, const PaletteTables& tables, TilesTool tool)
{
    const PickerMode mode = PickerModeFor(tool, project);
    if (mode == PickerMode::Nothing)
        return;
    if (picture.Width() != PickerWidth || picture.Height() != PickerHeight)
        picture.SetSize(PickerWidth, PickerHeight);
    switch (mode) {
    case PickerMode::Colours:
        for (int i = 0; i < 16; ++i)
            picture.FillRect(SwatchX(i), SwatchY(i), SwatchWidth, SwatchHeight,
                             FromPlatformColour(tables.PaletteColor[static_cast<std::size_t>(i)]));
        // The marker comes after the swatches, which would otherwise cover it.
        DrawMarker(picture, CurrentPenColour(project));
        break;
    case PickerMode::MultiColour:
        for (int i = 0; i < 8; ++i) {
            picture.FillRect(SwatchX(i), 0, SwatchWidth, SwatchHeight,
                             FromPlatformColour(tables.PaletteColor[static_cast<std::size_t>(i)]));
            // The lower row stands for fields 8 to 15, the same eight colours in multi-colour
            // mode. With RAM colour 10 the marker sits on the third swatch of this row.
            picture.FillRect(SwatchX(i), SwatchHeight, SwatchWidth, SwatchHeight,
                             FromPlatformColour(tables.PaletteDark[static_cast<std::size_t>(i)]));
        }
        DrawMarker(picture, CurrentPenColour(project));
        break;
    case PickerMode::Materials:
        for (int i = 0; i < 16; ++i) {
            picture.FillRect(SwatchX(i), SwatchY(i), SwatchWidth, SwatchHeight, GreyDim[9]);
            DrawSwatchDigit(picture, SwatchX(i) + 8, SwatchY(i), i);
        }
        DrawMarker(picture, project.curMaterial);
        break;
    case PickerMode::Nothing:
        break;
    }
}

std::int32_t TileSetTileAt(int x, int y, std::int32_t tileSize, std::int32_t tilesPerRow, std::int32_t scrollRow)
{
    // A character is 8 pixels wide and shown at twice its size, so 4x4 tiles are 64 pixels apart.
    // With 4 per row and scroll row 2, the point 130,70 gives (1 + 2) * 4 + 2 = tile 14.
    const int d = 16 * std::max<std::int32_t>(tileSize, 1);
    const std::int64_t t = (std::int64_t{y / d} + scrollRow) * tilesPerRow + x / d;
    // The clamp only keeps the number within 32 bits. It may still name no tile, so callers must
    // compare it with the tile count, as TileSetHoverText does.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(t, INT32_MIN, INT32_MAX));
}

std::int32_t CharSetCharAt(int x, int y, std::int32_t scrollRow)
{
    // With scroll row 1, the point 40,20 gives (1 + 1) * 16 + 2 = character 34. The result is not
    // checked against the set's count.
    const std::int64_t c = (std::int64_t{y / 16} + scrollRow) * 16 + x / 16;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(c, INT32_MIN, INT32_MAX));
}

int PickerFieldAt(int x, int y)
{
    // Tested before dividing, because division rounds towards zero and x = -5 would otherwise land
    // in column 0. Inside the strip, 50,20 gives 2 + 1 * 8 = field 10.
    if (x < 0 || x >= PickerWidth || y < 0 || y >= PickerHeight)
        return -1;
    return x / SwatchWidth + (y / SwatchHeight) * 8;
}

TileEditorSpot TileEditorSpotAt(int x, int y, std::int32_t zoom)
{
    TileEditorSpot spot;
    // Without a usable zoom the spot stays at pixel 0,0 instead of dividing by zero.
    if (zoom <= 0)
        return spot;
    // At zoom 8 the point 100,30 is pixel 12,3 in cell 1,0. No upper limit is applied, so a
    // position beyond the tile gives a pixel beyond it.
    spot.px = x / zoom;
    spot.py = y / zoom;
    spot.cx = spot.px / 8;
    spot.cy = spot.py / 8;
    return spot;
}

std::string TileSetHoverText(const Project& project, std::int32_t tile)
{
    if (tile < 0 || tile >= project.tileCount)
        return {};
    return Format("Tile under cursor : %d - Use right mouse button to safe swap", tile);
}

std::string CharSetHoverText(const Project& project, std::int32_t character)
{
    if (!project.charSet || character < 0 || character >= project.charSet->count)
        return {};
    return Format("Character under cursor : %d - Use right mouse button to safe swap", character);
}

std::string PickerHoverText(TilesTool tool, bool multicolourTicked, int field)
{
    if (field < 0 || field > 15)
        return {};
    const auto slot = static_cast<std::size_t>(field);
    switch (tool) {
    case TilesTool::PenTransp:
    case TilesTool::PenMC1:
    case TilesTool::PenMC2:
        return Format("Colour : %d - %s", field, ColourNames[slot]);
    case TilesTool::PenRam:
    case TilesTool::CellColour:
        if (!multicolourTicked)
            return Format("Colour : %d - %s", field, ColourNames[slot]);
        // Fields 8 to 15 reuse the first eight names and differ in the mode: field 10 has the name
        // of colour 2, followed by the multi-colour note.
        return Format("Colour : %d - %s%s", field, ColourNames[slot % 8],
                      field < 8 ? " (Mode = High resolution)" : " (Mode = Multi-colour)");
    case TilesTool::CellMaterial:
        return "Choose a material value";
    case TilesTool::CellSelector:
        break;
    }
    return {};
}

std::string TileEditorStatusText(const Project& project, TilesTool tool, const TileEditorSpot& spot,
                                 std::int32_t cellColour)
{
    switch (tool) {
    case TilesTool::PenTransp:
    case TilesTool::PenRam:
    case TilesTool::PenMC1:
    case TilesTool::PenMC2: {
        // A multi-colour pixel spans two hi-res columns, so column 13 is reported as X 6. The row
        // is never halved.
        const bool multiCell = project.multicolour && cellColour > 7;
        return Format("(X : %d, Y : %d)", multiCell ? spot.px / 2 : spot.px, spot.py);
    }
    case TilesTool::CellMaterial:
        return Format("(X : %d, Y : %d)", spot.cx, spot.cy);
    case TilesTool::CellColour:
        return Format("(X : %d, Y : %d)  cellcolour = %d", spot.cx, spot.cy, cellColour);
    case TilesTool::CellSelector:
        return "Select a single tile cell or use SHIFT to select an area";
    }
    return {};
}
