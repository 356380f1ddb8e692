/*
 * Paints small projects into images in memory and checks single pixels, then checks how mouse
 * positions become tiles, characters, colour fields and texts. LayoutTileViews turns the tile size
 * into zoom and image sizes, and SizeTileViewImages applies them before the tile editor and tile
 * set are drawn; TilesPage does both steps. Many tests use flat tiles, where tile t has the one
 * colour TileColour(t), so another colour at a spot means a grid line, a highlight or an empty
 * place. Grid lines and empty places share one grey, so the spots are chosen with care.
 */
#include "editor/tiles_views.h"

#include <gtest/gtest.h>

#include "tests/editor/view_fixture.h"

namespace {

struct LayoutCase {
    std::int32_t tileSize, zoom, editor, perRow, setImage, setBuffer;
};

// The zoom is 256 / (8 * size) in whole numbers, and the tiles per row 256 / (16 * size). Size 3
// gives 256 / 24 = 10 and an editor of 24 * 10 = 240, with 5 tiles per row. The set image is then
// 5 * 24 = 120 wide and its buffer twice that. Sizes 3 and 5 do not fill 256.
const LayoutCase Layouts[] = {
    {1, 32, 256, 16, 128, 256}, {2, 16, 256, 8, 128, 256}, {3, 10, 240, 5, 120, 240},
    {4, 8, 256, 4, 128, 256},   {5, 6, 240, 3, 120, 240},
};

TEST(LayoutTileViews, ZoomAndTilesPerRowByTileSize)
{
    for (const LayoutCase& c : Layouts) {
        const TileViewLayout l = LayoutTileViews(c.tileSize);
        EXPECT_EQ(l.tileEditZoom, c.zoom) << c.tileSize;
        EXPECT_EQ(l.tileEditSize, c.editor);
        EXPECT_EQ(l.tilesPerRow, c.perRow);
        EXPECT_EQ(l.tilePixels, 8 * c.tileSize);
        EXPECT_EQ(l.tileSetImageSize, c.setImage);
        EXPECT_EQ(l.tileSetBufferSize, c.setBuffer);
        Image tile, edit, setImage, setBuffer;
        SizeTileViewImages(l, tile, edit, setImage, setBuffer);
        EXPECT_EQ(tile.Width(), 8 * c.tileSize);
        EXPECT_EQ(edit.Height(), c.editor);
        EXPECT_EQ(setImage.Width(), c.setImage);
        EXPECT_EQ(setBuffer.Height(), c.setBuffer);
    }
    // Sizes outside 1 to 5 get the zoom of the nearest valid size: 0 gives that of size 1 and 9
    // that of size 5.
    EXPECT_EQ(LayoutTileViews(0).tileEditZoom, 32);  // never a zero zoom
    EXPECT_EQ(LayoutTileViews(9).tileEditZoom, 6);
}

struct TilesPage {
    Image tileImage, editBuffer, setImage, setBuffer;
    Image charSetImage{128, 128}, charSetBuffer{256, 256}, picker;
    TileViewLayout layout;
    // The layout is ready before the constructor's body runs, so the body can size the four images
    // from it. The character set images have fixed sizes, as they do not depend on the tile size.
    explicit TilesPage(std::int32_t tileSize) : layout(LayoutTileViews(tileSize))
    {
        SizeTileViewImages(layout, tileImage, editBuffer, setImage, setBuffer);
    }
};

// True for the pixel and tile grids, false for the orange cell grid. Empty places have the same
// grey, so the answer means a grid line only where a tile or character is drawn.
bool IsGrid(Rgb p)
{
    return p == MissingGrey;
}

TEST(DrawTileEditor, GridsForEveryTileSize)
{
    const PaletteTables tables = PeptoTables();
    for (const LayoutCase& c : Layouts) {
        Project project;
        MakeFlatTiles(project, c.tileSize, 4, 4, 4);
        project.curTile = 2;
        TilesPage page(c.tileSize);
        TilesViewOptions options;
        DrawTileEditor(page.tileImage, page.editBuffer, project, tables, options);
        const Image& b = page.editBuffer;
        // A cell is 8 zoomed pixels wide: at size 3, 240 / 3 = 80. Both grids meet at x = 80, and
        // there orange must win, so it is tested first below. At size 1 the step equals the width
        // and no orange line appears. Scanning along row 1 and column 1 keeps clear of the lines
        // running the same way.
        const int w = c.editor, zoom = c.zoom, cellStep = w / c.tileSize;
        const Rgb face = tables.PaletteRGB[TileColour(2)];
        for (int x = 0; x < w; ++x) {
            const Rgb p = b.Pixel(x, 1);
            if (x > 0 && x % cellStep == 0 && x < w)
                EXPECT_EQ(p, CellGridOrange) << "size " << c.tileSize << " x " << x;
            else if (x > 0 && x % zoom == 0)
                EXPECT_TRUE(IsGrid(p)) << "size " << c.tileSize << " x " << x;
            else
                EXPECT_EQ(p, face) << "size " << c.tileSize << " x " << x;
        }
        for (int y = 0; y < w; ++y) {
            const Rgb p = b.Pixel(1, y);
            if (y > 0 && y % cellStep == 0)
                EXPECT_EQ(p, CellGridOrange) << "size " << c.tileSize << " y " << y;
            else if (y > 0 && y % zoom == 0)
                EXPECT_TRUE(IsGrid(p));
            else
                EXPECT_EQ(p, face);
        }
        // No line along the right or bottom edge.
        EXPECT_EQ(b.Pixel(w - 1, 1), face);
        EXPECT_EQ(b.Pixel(1, w - 1), face);

        // Without the grid the orange cell lines must go as well, so the entire image has the
        // tile's colour.
        options.showGrid = false;
        DrawTileEditor(page.tileImage, page.editBuffer, project, tables, options);
        for (Rgb p : b.Pixels())
            ASSERT_EQ(p, face) << c.tileSize;
    }
}

TEST(DrawTileEditor, MultiColourColumnsAreDoubled)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    InitDefaultProject(project);  // multi-colour, global, RAM colour 13, tile size 4
    TilesPage page(4);
    TilesViewOptions options;
    DrawTileEditor(page.tileImage, page.editBuffer, project, tables, options);
    // The zoom is 8. In multi-colour two columns make one pixel, so upright lines come at 16 and
    // not at 8, while rows stay 8 apart. The other coordinate is 3, to stay off the crossing
    // lines.
    EXPECT_FALSE(IsGrid(page.editBuffer.Pixel(8, 3)));
    EXPECT_TRUE(IsGrid(page.editBuffer.Pixel(16, 3)));
    EXPECT_TRUE(IsGrid(page.editBuffer.Pixel(3, 8)));
    // Colour 13 has bit 3 set, which means multi-colour; 5 has it clear, so the cell is hi-res and
    // the line at 8 appears.
    project.ramColour = 5;
    DrawTileEditor(page.tileImage, page.editBuffer, project, tables, options);
    EXPECT_TRUE(IsGrid(page.editBuffer.Pixel(8, 3)));

    project.ramMode = RamPerTile;
    // The RAM colour is still 5, so the line at 8 can vanish only if the tile's own colour 9, with
    // bit 3 set, now decides.
    project.tileColours[0] = 9;
    DrawTileEditor(page.tileImage, page.editBuffer, project, tables, options);
    EXPECT_FALSE(IsGrid(page.editBuffer.Pixel(8, 3)));
    project.curTile = 200;  // names no tile: shown and gridded as tile 0
    DrawTileEditor(page.tileImage, page.editBuffer, project, tables, options);
    EXPECT_FALSE(IsGrid(page.editBuffer.Pixel(8, 3)));
    const std::vector<Rgb> missing = page.editBuffer.Pixels();
    project.curTile = 0;
    DrawTileEditor(page.tileImage, page.editBuffer, project, tables, options);
    EXPECT_EQ(page.editBuffer.Pixels(), missing);
}

TEST(DrawTileEditor, PerCellGridFollowsEachCell)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    InitDefaultProject(project);
    AllocateProject(project, 2, 2, 4, 4, 0);
    ResetProject(project, 1);
    project.ramMode = RamPerCell;
    // Multi-colour cells 0 and 3 and hi-res cells 1 and 2 lie crosswise, so a column width chosen
    // for a whole row or tile would fail. Cell 1 starts at x = 128: its first line is at 144 when
    // hi-res, while cell 0 has its first at 32.
    project.cellAttribs[0] = 13;
    project.cellAttribs[1] = 5;
    project.cellAttribs[2] = 5;
    project.cellAttribs[3] = 13;
    TilesPage page(2);
    TilesViewOptions options;
    DrawTileEditor(page.tileImage, page.editBuffer, project, tables, options);
    const Image& b = page.editBuffer;  // zoom 16, cells 128 wide
    EXPECT_FALSE(IsGrid(b.Pixel(16, 5)));   // cell 0: multi-colour
    EXPECT_TRUE(IsGrid(b.Pixel(32, 5)));
    EXPECT_TRUE(IsGrid(b.Pixel(144, 5)));   // cell 1: hi-res
    EXPECT_TRUE(IsGrid(b.Pixel(160, 5)));
    EXPECT_TRUE(IsGrid(b.Pixel(16, 133)));  // cell 2: hi-res
    EXPECT_FALSE(IsGrid(b.Pixel(144, 133)));  // cell 3: multi-colour
    EXPECT_EQ(b.Pixel(128, 5), CellGridOrange);
}

TEST(DrawTileEditor, MaterialMarkerShowsGreysAndOnlyTheCellGrid)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    InitDefaultProject(project);
    // The high nibble 3 is the material and the low nibble 13 the colour. The digit's pixels are
    // zoomed by 8, so column 2 of row 1 is checked at 17,9.
    project.cellAttribs[0] = 0x3D;
    TilesPage page(4);
    TilesViewOptions options;
    options.tool = TilesTool::CellMaterial;
    DrawTileEditor(page.tileImage, page.editBuffer, project, tables, options);
    const Image& b = page.editBuffer;
    EXPECT_EQ(b.Pixel(8, 3), GreyDim[11]);    // no pixel grid
    EXPECT_EQ(b.Pixel(64, 3), CellGridOrange);
    EXPECT_EQ(b.Pixel(2 * 8 + 1, 1 * 8 + 1), MaterialGreen);  // digit 3 at row 1, column 2
    options.tool = TilesTool::CellSelector;
    // The corners are given right to left, and cells 0 and 1 must both be bright all the same.
    // Position 70 lies in cell 1, and 130 in cell 2, which keeps its normal colour.
    options.cellX1 = 1;
    options.cellX2 = 0;
    DrawTileEditor(page.tileImage, page.editBuffer, project, tables, options);
    EXPECT_EQ(b.Pixel(70, 3), tables.PaletteBright[11]);
    EXPECT_EQ(b.Pixel(130, 3), tables.PaletteRGB[11]);
    EXPECT_EQ(b.Pixel(8, 3), tables.PaletteBright[11]);  // no pixel grid either
}

TEST(DrawTileSet, GridsHighlightsAndEmptyPlaces)
{
    const PaletteTables tables = PeptoTables();
    for (const LayoutCase& c : Layouts) {
        Project project;
        MakeFlatTiles(project, c.tileSize, 6, 4, 4);
        project.selFirst = 2;
        project.selLast = 4;
        TilesPage page(c.tileSize);
        TilesViewOptions options;
        DrawTileSet(page.setImage, page.setBuffer, project, tables, c.perRow, 0, options);
        const Image& b = page.setBuffer;
        const int d = 16 * c.tileSize;
        for (int t = 0; t < c.perRow * c.perRow; ++t) {
            // The middle of a place is clear of the grid lines, which lie at multiples of d. Tiles
            // 2 to 4 are bright, 0, 1 and 5 normal, and places from 6 on grey.
            const int x = (t % c.perRow) * d + d / 2, y = (t / c.perRow) * d + d / 2;
            Rgb expected = MissingGrey;
            if (t < 6)
                expected = (t >= 2 && t <= 4 ? tables.PaletteBright : tables.PaletteRGB)[TileColour(t)];
            EXPECT_EQ(b.Pixel(x, y), expected) << "size " << c.tileSize << " tile " << t;
        }
        const int drawnWidth = std::min(c.perRow, 6) * d;  // beyond: empty places, grey anyway
        // The tile grid runs along the left and top of a tile, leaving out the picture's own outer
        // edge, so x = 0 has no line.
        for (int x = 1; x < drawnWidth; ++x)
            EXPECT_EQ(IsGrid(b.Pixel(x, 1)), x % d == 0) << c.tileSize << " " << x;
        EXPECT_TRUE(IsGrid(b.Pixel(1, d)));
        EXPECT_FALSE(IsGrid(b.Pixel(0, 1)));

        // Scrolled one row down: the first place shows tile perRow.
        DrawTileSet(page.setImage, page.setBuffer, project, tables, c.perRow, 1, options);
        const Rgb first = c.perRow < 6 ? tables.PaletteRGB[TileColour(c.perRow)] : MissingGrey;
        // After scrolling, the first place shows tile 3 or 4 at sizes 5 and 4, both in the range
        // and so bright. At size 3 it is tile 5, which exists but is not selected. At sizes 1 and
        // 2 it would be 16 or 8, past the six tiles, so it is grey.
        EXPECT_EQ(b.Pixel(d / 2, d / 2), c.perRow <= 4 && c.perRow >= 2 ? tables.PaletteBright[TileColour(c.perRow)] : first);
    }
}

TEST(DrawTileSet, MaterialsViewAndNoSize)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    InitDefaultProject(project);
    project.cellAttribs[CellIndex(project, 1, 0, 0)] = 0xB0 | 13;
    TilesPage page(4);
    TilesViewOptions options;
    options.tool = TilesTool::CellMaterial;
    DrawTileSet(page.setImage, page.setBuffer, project, tables, page.layout.tilesPerRow, 0, options);
    EXPECT_EQ(page.setBuffer.Pixel(64 + 5, 4), MaterialGreen);  // "B" row 1 column 2, doubled
    // In the material view a selected tile uses the GreyLuma shade and others the darker set
    // GreyDim, both looked up by the background colour 11.
    EXPECT_EQ(page.setBuffer.Pixel(5, 5), GreyLuma[11]);         // tile 0 is selected
    EXPECT_EQ(page.setBuffer.Pixel(64 + 20, 20), GreyDim[11]);
    // Images without a size must be left alone: the calls have to return without writing a pixel.
    Image none1, none2;
    DrawTileSet(none1, none2, project, tables, 4, 0, options);
    DrawTileEditor(none1, none2, project, tables, options);
    EXPECT_TRUE(none2.Pixels().empty());
}

TEST(DrawCharSet, LastColumnGridAndMissingCharacters)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    MakeFlatTiles(project, 1, 100, 4, 4);  // 100 characters
    project.ramMode = RamGlobal;
    project.ramColour = 6;
    project.curChar = 17;
    TilesPage page(1);
    TilesViewOptions options;
    DrawCharSet(page.charSetImage, page.charSetBuffer, project, tables, 0, options);
    // A reference, so the later checks see what the newest DrawCharSet call has painted.
    const Image& b = page.charSetBuffer;
    // Character lines lie on the last column of each 16, so even column 15 has one at x = 255.
    // This differs from the tile set, whose lines start a tile.
    for (int x = 0; x < 256; ++x)
        EXPECT_EQ(IsGrid(b.Pixel(x, 3)), x % 16 == 15) << x;
    EXPECT_TRUE(IsGrid(b.Pixel(255, 100)));
    EXPECT_TRUE(IsGrid(b.Pixel(100, 255)));
    EXPECT_EQ(b.Pixel(0, 0), tables.PaletteRGB[6]);
    EXPECT_EQ(b.Pixel(16 + 3, 16 + 3), tables.PaletteBright[6]);  // character 17
    EXPECT_EQ(b.Pixel(3 * 16 + 3, 6 * 16 + 3), tables.PaletteRGB[6]);  // character 99
    EXPECT_EQ(b.Pixel(4 * 16 + 3, 6 * 16 + 3), MissingGrey);           // 100: none
    EXPECT_EQ(b.Pixel(3, 7 * 16 + 3), MissingGrey);

    project.ramMode = RamPerCell;
    // Byte 8 follows the eight pixel rows and holds the attribute: 0xA2 is material 10 with colour
    // 2. In Per Tile Cell mode the set takes the colour from here, and the material view below
    // shows the same character's "A".
    project.charSet->data[5 * CharBytes + 8] = 0xA2;
    project.ramMode = RamPerCell;
    DrawCharSet(page.charSetImage, page.charSetBuffer, project, tables, 0, options);
    EXPECT_EQ(b.Pixel(5 * 16 + 3, 3), tables.PaletteRGB[2]);
    project.ramMode = RamPerTile;
    project.curTile = 250;  // names no tile: tile 0's colour
    DrawCharSet(page.charSetImage, page.charSetBuffer, project, tables, 0, options);
    EXPECT_EQ(b.Pixel(3, 3), tables.PaletteRGB[TileColour(0)]);

    options.tool = TilesTool::CellMaterial;
    options.showGrid = false;
    DrawCharSet(page.charSetImage, page.charSetBuffer, project, tables, 0, options);
    EXPECT_EQ(b.Pixel(5 * 16 + 5, 3), MaterialGreen);  // material 10 "A": row 1 is ###
    EXPECT_EQ(b.Pixel(15, 3), GreyDim[TileColour(0)]);

    // Six rows down, the first place is character 96. The last one, 99, is then in column 3, and
    // column 4 is empty.
    DrawCharSet(page.charSetImage, page.charSetBuffer, project, tables, 6, options);  // rows 6.. : 96..99
    EXPECT_EQ(b.Pixel(3 * 16 + 3, 3), GreyDim[TileColour(0)]);
    EXPECT_EQ(b.Pixel(4 * 16 + 3, 3), MissingGrey);
}

TEST(DrawColourPalette, ColoursMultiColourAndMaterials)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    InitDefaultProject(project);
    Image picker;
    project.curPen = PenMultiColour2;  // colour 1
    DrawColourPalette(picker, project, tables, TilesTool::PenMC2);
    ASSERT_EQ(picker.Width(), 192);
    ASSERT_EQ(picker.Height(), 32);
    EXPECT_EQ(picker.Pixel(10, 8), tables.PaletteRGB[0]);
    // Fields are 24 x 16 pixels, eight to a row, so the bottom row starts at 8 and its column 5 is
    // colour 13.
    EXPECT_EQ(picker.Pixel(5 * 24 + 10, 16 + 8), tables.PaletteRGB[13]);
    EXPECT_EQ(picker.Pixel(24 + 1, 0), 0xFFFFFFu);   // marker on swatch 1
    EXPECT_EQ(picker.Pixel(24 + 23, 15), tables.PaletteRGB[1]);  // marker corner transparent
    EXPECT_EQ(picker.Pixel(24 + 10, 15), 0x000000u);
    EXPECT_EQ(picker.Pixel(1, 0), tables.PaletteRGB[0]);  // no marker on swatch 0

    // For the RAM pen in multi-colour the bottom row repeats colours 0 to 7 in their dark shade,
    // as values 8 to 15 mean colour less 8 with multi-colour on. Colour 13 is marked at bottom
    // column 13 - 8 = 5, and the swatch above it stays unmarked.
    project.curPen = PenRamColour;  // 13, multi-colour on
    DrawColourPalette(picker, project, tables, TilesTool::PenRam);
    EXPECT_EQ(picker.Pixel(5 * 24 + 10, 8), tables.PaletteRGB[5]);
    EXPECT_EQ(picker.Pixel(5 * 24 + 10, 16 + 8), FromPlatformColour(tables.PaletteDark[5]));
    EXPECT_EQ(picker.Pixel(120 + 1, 16), 0xFFFFFFu);  // the sixth bottom swatch
    EXPECT_EQ(picker.Pixel(120 + 1, 0), tables.PaletteRGB[5]);

    // 0x1D is 29, past the last field. Its low nibble is 13, but the value must not be cut down to
    // that, so field 13 has no marker.
    project.ramColour = 0x1D;  // no such colour: no marker
    DrawColourPalette(picker, project, tables, TilesTool::PenRam);
    EXPECT_EQ(picker.Pixel(120 + 1, 16), FromPlatformColour(tables.PaletteDark[5]));

    project.curMaterial = 10;
    DrawColourPalette(picker, project, tables, TilesTool::CellMaterial);
    EXPECT_EQ(picker.Pixel(3, 8), GreyDim[9]);
    EXPECT_EQ(picker.Pixel(2 * 24 + 1, 16 + 1), 0xFFFFFFu);  // field 10
    int green = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x)
            green += picker.Pixel(24 + x, y) == MaterialGreen;
    EXPECT_GT(green, 0);

    // The selector tool has nothing to pick, so the picture must stay as the last tool left it.
    // The pixels are copied first because the same image is drawn to again.
    const std::vector<Rgb> before = picker.Pixels();
    DrawColourPalette(picker, project, tables, TilesTool::CellSelector);
    EXPECT_EQ(picker.Pixels(), before);
}

TEST(TilesHitTests, PositionsAndTexts)
{
    // Scroll is counted in rows. Position 70,10 is column 1 of the first row shown, which is row
    // 2, so 2 * 4 + 1 = 9. For characters, 33,17 is column 2 of row 1 + 3, so 4 * 16 + 2 = 66.
    EXPECT_EQ(TileSetTileAt(70, 10, 4, 4, 2), 9);
    EXPECT_EQ(TileSetTileAt(255, 255, 1, 16, 0), 255);
    EXPECT_EQ(CharSetCharAt(33, 17, 3), 66);
    EXPECT_EQ(PickerFieldAt(30, 20), 9);
    // Column 8 would be taken for the first field of the next row. A y of -1 divided by 16 gives 0
    // in C++, so it would pass as the top row. Both need a check before the division.
    EXPECT_EQ(PickerFieldAt(192, 0), -1);
    EXPECT_EQ(PickerFieldAt(0, -1), -1);
    const TileEditorSpot spot = TileEditorSpotAt(13 * 8 + 7, 20 * 8, 8);
    EXPECT_EQ(spot.px, 13);
    EXPECT_EQ(spot.py, 20);
    EXPECT_EQ(spot.cx, 1);
    EXPECT_EQ(spot.cy, 2);

    Project project;
    InitDefaultProject(project);
    EXPECT_EQ(TileSetHoverText(project, 7), "Tile under cursor : 7 - Use right mouse button to safe swap");
    EXPECT_EQ(TileSetHoverText(project, 8), "");
    EXPECT_EQ(CharSetHoverText(project, 127), "Character under cursor : 127 - Use right mouse button to safe swap");
    EXPECT_EQ(CharSetHoverText(project, 128), "");
    // With multi-colour on, the RAM pen reads 9 as colour 9 - 8 = 1, White, and 5 as plain Green
    // in hi-res. With it off 9 is Brown, and the other pens name the colour itself, as with 15.
    EXPECT_EQ(PickerHoverText(TilesTool::PenRam, true, 9), "Colour : 9 - White (Mode = Multi-colour)");
    EXPECT_EQ(PickerHoverText(TilesTool::CellColour, true, 5), "Colour : 5 - Green (Mode = High resolution)");
    EXPECT_EQ(PickerHoverText(TilesTool::PenRam, false, 9), "Colour : 9 - Brown");
    EXPECT_EQ(PickerHoverText(TilesTool::PenMC1, true, 15), "Colour : 15 - Light Grey");
    EXPECT_EQ(PickerHoverText(TilesTool::CellMaterial, true, 3), "Choose a material value");
    EXPECT_EQ(PickerHoverText(TilesTool::PenMC1, true, 16), "");
    // The spot is pixel 13,20. Under colour 13 the columns are doubled, so X is 13 / 2 = 6, while
    // Y stays 20; under colour 5 X is 13. The cell markers report the cell 1,2 instead.
    EXPECT_EQ(TileEditorStatusText(project, TilesTool::PenRam, spot, 13), "(X : 6, Y : 20)");
    EXPECT_EQ(TileEditorStatusText(project, TilesTool::PenRam, spot, 5), "(X : 13, Y : 20)");
    EXPECT_EQ(TileEditorStatusText(project, TilesTool::CellMaterial, spot, 5), "(X : 1, Y : 2)");
    EXPECT_EQ(TileEditorStatusText(project, TilesTool::CellColour, {0, 0, 1, 0}, 5), "(X : 1, Y : 0)  cellcolour = 5");
    EXPECT_EQ(TileEditorStatusText(project, TilesTool::CellSelector, spot, 5),
              "Select a single tile cell or use SHIFT to select an area");
}

}  // namespace
