/*
 * Draws the map view and the tile palette into in-memory images and reads single pixels back,
 * comparing them with palette entries or MissingGrey. MakeFlatTiles gives tiles of one colour, so
 * one pixel inside a tile shows what was drawn there. Where a test draws twice into the same
 * buffer after changing the options, the second DrawMap must also overwrite what the first left.
 * EqualsTheTilesRenderedOneByOne uses random characters instead and takes RenderTile as its
 * reference.
 */
#include "editor/map_views.h"

#include <gtest/gtest.h>

#include "tests/editor/view_fixture.h"

namespace {

struct MapPage {
    Image small{320, 200}, buffer{640, 400}, palette{80, 480};
};

// Whole tiles alone count: columns is 640 / cell and rows is 400 / cell, rounded down, and width
// and height are those counts times cell.
struct ShownCase {
    std::int32_t tileSize;
    bool wide;
    std::int32_t columns, rows, width, height;  // tiles shown, pixels covered
};

// Size 3 in the small view has cells of 48 pixels: 640 / 48 gives 13 columns covering 624 pixels,
// and 400 / 48 gives 8 rows covering 384.
const ShownCase Shown[] = {
    {1, false, 40, 25, 640, 400}, {2, false, 20, 12, 640, 384}, {3, false, 13, 8, 624, 384},
    {4, false, 10, 6, 640, 384},  {5, false, 8, 5, 640, 400},   {1, true, 80, 50, 640, 400},
    {2, true, 40, 25, 640, 400},  {3, true, 26, 16, 624, 384},  {4, true, 20, 12, 640, 384},
    {5, true, 16, 10, 640, 400},
};

// Map cell (x, y) holds tile (x + y) % tileCount.
void FillMap(Project& project)
{
    // cells must already hold width * height entries and tileCount must not be zero; counts up to
    // 256 keep the remainder within a byte.
    TileMap& map = *project.map;
    for (std::int32_t y = 0; y < map.height; ++y)
        for (std::int32_t x = 0; x < map.width; ++x)
            map.cells[static_cast<std::size_t>(y * map.width + x)] =
                static_cast<std::uint8_t>((x + y) % project.tileCount);
}

TEST(DrawMap, TilesGridAndGreyByTileSizeAndMode)
{
    const PaletteTables tables = PeptoTables();
    for (const ShownCase& c : Shown) {
        const MapViewTiles shown = MapViewTilesShown(c.tileSize, c.wide);
        EXPECT_EQ(shown.columns, c.columns);
        EXPECT_EQ(shown.rows, c.rows);
        Project project;
        // The 100 x 100 map exceeds the largest view plus the scroll, 80 + 3 columns by 50 + 1
        // rows, so grey comes from the grid or the view's edge, not from the map's end.
        MakeFlatTiles(project, c.tileSize, 16, 100, 100);
        FillMap(project);
        MapPage page;
        MapViewOptions options;
        options.wide = c.wide;
        options.scrollX = 3;
        options.scrollY = 1;
        DrawMap(page.small, page.buffer, project, tables, options);
        const int cell = MapCellPixels(c.tileSize, c.wide);
        EXPECT_EQ(cell, (c.wide ? 8 : 16) * c.tileSize);
        const std::string where = "size " + std::to_string(c.tileSize) + (c.wide ? " wide" : " small");
        // Tile faces, one pixel inside each tile's corner.
        for (int r = 0; r < c.rows; ++r)
            for (int col = 0; col < c.columns; ++col)
                ASSERT_EQ(page.buffer.Pixel(col * cell + 1, r * cell + 1),
                          tables.PaletteRGB[TileColour((3 + col + 1 + r) % 16)])
                    << where << " " << col << "," << r;
        // Grid lines on every tile's first column and row but the first; grey beyond the tiles.
        for (int x = 0; x < 640; ++x) {
            // Row 1 lies inside the first row of tiles, clear of horizontal lines, since a cell is
            // at least 8 pixels high. Comparing two booleans makes a grey pixel inside a tile fail
            // as well as a missing line.
            const bool line = x > 0 && x % cell == 0;
            const bool outside = x >= c.width;
            EXPECT_EQ(page.buffer.Pixel(x, 1) == MissingGrey, line || outside) << where << " x " << x;
        }
        for (int y = 0; y < 400; ++y) {
            const bool line = y > 0 && y % cell == 0;
            EXPECT_EQ(page.buffer.Pixel(1, y) == MissingGrey, line || y >= c.height) << where << " y " << y;
        }
        // Pixel (cell, 1) was a grid line in the first draw and must now show the second tile's
        // face.
        options.showGrid = false;
        DrawMap(page.small, page.buffer, project, tables, options);
        EXPECT_NE(page.buffer.Pixel(cell, 1), MissingGrey) << where;
        if (c.width < 640) {
            EXPECT_EQ(page.buffer.Pixel(639, 1), MissingGrey);
        }
    }
}

TEST(DrawMap, SmallMapLeavesTheRestGrey)
{
    const PaletteTables tables = PeptoTables();
    for (bool wide : {false, true}) {
        Project project;
        // The 5 x 3 map is smaller than the view: it covers 160 x 96 pixels with the small view's
        // 32-pixel cells and 80 x 48 in the wide view.
        MakeFlatTiles(project, 2, 8, 5, 3);
        MapPage page;
        MapViewOptions options;
        options.wide = wide;
        options.showGrid = false;
        DrawMap(page.small, page.buffer, project, tables, options);
        const int cell = MapCellPixels(2, wide);
        EXPECT_EQ(page.buffer.Pixel(5 * cell - 1, 3 * cell - 1), tables.PaletteRGB[TileColour(0)]);
        EXPECT_EQ(page.buffer.Pixel(5 * cell, 0), MissingGrey);
        EXPECT_EQ(page.buffer.Pixel(0, 3 * cell), MissingGrey);
        options.scrollX = 4;  // a position past most of the map
        DrawMap(page.small, page.buffer, project, tables, options);
        // Column 4 is the map's last, so it moves to the left edge and the columns after it turn
        // grey, though the first draw had filled them.
        EXPECT_EQ(page.buffer.Pixel(1, 1), tables.PaletteRGB[TileColour(0)]);
        EXPECT_EQ(page.buffer.Pixel(cell, 1), MissingGrey);
    }
}

TEST(DrawMap, MissingTileShowsTileZeroAndSelectionNeedsTheTool)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    MakeFlatTiles(project, 1, 8, 10, 10);
    project.map->cells[11] = 200;  // cell (1, 1)
    project.map->cells[12] = 5;
    MapPage page;
    MapViewOptions options;
    options.wide = true;
    options.showGrid = false;
    // The corners are out of order: x from 3 to 1 and y from 2 to 4 select the block x 1..3, y
    // 2..4.
    options.selX1 = 3;
    options.selY1 = 2;
    options.selX2 = 1;
    options.selY2 = 4;
    DrawMap(page.small, page.buffer, project, tables, options);
    EXPECT_EQ(page.buffer.Pixel(8 + 3, 8 + 3), tables.PaletteRGB[TileColour(0)]);
    EXPECT_EQ(page.buffer.Pixel(16 + 3, 8 + 3), tables.PaletteRGB[TileColour(5)]);
    // Cell (1, 2) lies inside that block, but selectTool is still false, so the normal palette is
    // expected.
    EXPECT_EQ(page.buffer.Pixel(8 + 3, 16 + 3), tables.PaletteRGB[TileColour(0)]);
    options.selectTool = true;
    DrawMap(page.small, page.buffer, project, tables, options);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) {
            const bool in = x >= 1 && x <= 3 && y >= 2 && y <= 4;
            const std::uint8_t t = project.map->cells[static_cast<std::size_t>(y * 10 + x)];
            const std::int32_t shown = t < 8 ? t : 0;
            EXPECT_EQ(page.buffer.Pixel(x * 8 + 3, y * 8 + 3),
                      (in ? tables.PaletteBright : tables.PaletteRGB)[TileColour(shown)])
                << x << "," << y;
        }
}

TEST(DrawMap, ShortMapBufferAndNoSize)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    MakeFlatTiles(project, 1, 8, 10, 10);
    // 15 entries fill row 0 and five cells of row 1. Cell (4, 1) is index 14, the last one kept;
    // (4, 3) would be index 34 and is therefore grey.
    project.map->cells.resize(15);  // rows past 1 have no cells
    MapPage page;
    MapViewOptions options;
    DrawMap(page.small, page.buffer, project, tables, options);
    // The offset of 3 keeps the sample off any grid line, which would be grey too.
    EXPECT_EQ(page.buffer.Pixel(4 * 16 + 3, 3 * 16 + 3), MissingGrey);
    EXPECT_NE(page.buffer.Pixel(4 * 16 + 3, 1 * 16 + 3), MissingGrey);
    Image none, none2;
    DrawMap(none, none2, project, tables, options);
    DrawMap(none, page.buffer, project, tables, options);  // small view without its image
    DrawTilePalette(none, project, tables, 0);
    EXPECT_TRUE(none.Pixels().empty());
}

TEST(DrawMap, ShortCellBuffersShowGreyCells)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    MakeFlatTiles(project, 2, 4, 6, 6);
    FillMap(project);
    // A tile of size 2 has four cells, so tile 3 owns entries 12 to 15 and keeps 12 and 13, its
    // top row.
    project.cellChars.resize(3 * 4 + 2);  // tile 3 keeps two of its cells
    MapPage page;
    MapViewOptions options;
    options.wide = true;
    options.showGrid = false;
    options.selectTool = true;
    options.selX2 = 5;
    options.selY2 = 5;
    DrawMap(page.small, page.buffer, project, tables, options);
    // Map cell (3, 0) holds tile 3: its top row of cells drawn, its bottom row grey.
    EXPECT_EQ(page.buffer.Pixel(3 * 16 + 3, 3), tables.PaletteBright[TileColour(3)]);
    EXPECT_EQ(page.buffer.Pixel(3 * 16 + 3, 11), MissingGrey);
    EXPECT_EQ(page.buffer.Pixel(1 * 16 + 3, 11), tables.PaletteBright[TileColour(1)]);
}

TEST(DrawMap, ShortAttributeBufferGreysOnlyTheMissingCells)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    MakeFlatTiles(project, 1, 4, 4, 1);
    FillMap(project);  // tiles 0 1 2 3
    project.ramMode = RamPerCell;
    // At tile size 1 the attribute index equals the tile number: tile 2 still finds its entry at
    // index 2, while tile 3 would need index 3.
    project.cellAttribs.assign(3, 6);  // tile 3 has no attribute
    MapPage page;
    MapViewOptions options;
    options.wide = true;
    options.showGrid = false;
    DrawMap(page.small, page.buffer, project, tables, options);
    EXPECT_EQ(page.buffer.Pixel(2 * 8 + 3, 3), tables.PaletteRGB[6]);
    EXPECT_EQ(page.buffer.Pixel(3 * 8 + 3, 3), MissingGrey);
}

TEST(DrawMap, EqualsTheTilesRenderedOneByOne)
{
    const PaletteTables tables = PeptoTables();
    for (std::int32_t s = 1; s <= 5; ++s) {
        for (bool wide : {false, true}) {
            Project project;
            MakeFlatTiles(project, s, 20, 90, 60);
            project.multicolour = 1;
            project.ramMode = RamPerCell;
            // The fixed seed repeats the same data on each run. Unsigned arithmetic wraps by
            // definition, and the byte is taken from bit 16 up because the low bits of such a
            // generator have short periods.
            std::uint32_t seed = 7;
            for (std::uint8_t& b : project.charSet->data)
                b = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
            for (std::uint8_t& a : project.cellAttribs)
                a = static_cast<std::uint8_t>((seed = seed * 1103515245u + 12345u) >> 16);
            // i * 13 % 23 gives 0 to 22 while the set has 20 tiles, so 20 to 22 exercise the
            // fallback for missing tiles.
            for (std::size_t i = 0; i < project.map->cells.size(); ++i)
                project.map->cells[i] = static_cast<std::uint8_t>(i * 13 % 23);  // some past the set
            MapPage page;
            MapViewOptions options;
            options.wide = wide;
            options.showGrid = false;
            options.selectTool = true;
            options.scrollX = 2;
            options.scrollY = 1;
            // The corners are map cells, not screen positions: with scrollX 2, map columns 4 to 6
            // appear in screen columns 2 to 4.
            options.selX1 = 4;
            options.selY1 = 3;
            options.selX2 = 6;
            options.selY2 = 5;
            DrawMap(page.small, page.buffer, project, tables, options);
            const MapViewTiles shown = MapViewTilesShown(s, wide);
            const int cell = MapCellPixels(s, wide);
            Image tile(8 * s, 8 * s);
            for (int r = 0; r < shown.rows; ++r) {
                for (int c = 0; c < shown.columns; ++c) {
                    const int x = c + 2, y = r + 1;
                    const bool bright = x >= 4 && x <= 6 && y >= 3 && y <= 5;
                    RenderTile(tile, project, tables, project.map->cells[static_cast<std::size_t>(y * 90 + x)], bright);
                    // cell is 16 * s in the small view and 8 * s in the wide one, so px * 8 * s /
                    // cell halves px or keeps it. The step of 3 reaches both halves of doubled
                    // pixels: in the small view px 3 reads source pixel 1 and px 6 reads source
                    // pixel 3.
                    for (int py = 0; py < cell; py += 3)
                        for (int px = 0; px < cell; px += 3)
                            ASSERT_EQ(page.buffer.Pixel(c * cell + px, r * cell + py),
                                      tile.Pixel(px * 8 * s / cell, py * 8 * s / cell))
                                << "size " << s << (wide ? " wide " : " small ") << c << "," << r;
                }
            }
        }
    }
}

TEST(DrawTilePalette, SixCentredBoxes)
{
    const PaletteTables tables = PeptoTables();
    // Margins before doubling, (40 - 8 * s) / 2: size 1 gives 16, and size 5 fills its box and
    // gives 0.
    const int offsets[] = {16, 12, 8, 4, 0};
    for (std::int32_t s = 1; s <= 5; ++s) {
        Project project;
        MakeFlatTiles(project, s, 256, 4, 4);
        project.curTile = 252;
        MapPage page;
        DrawTilePalette(page.palette, project, tables, 250);
        // Boxes are 80 pixels high and tiles are drawn at double scale, so a size 1 tile covers 32
        // to 47 both across and down.
        const int from = 2 * offsets[s - 1];
        const int to = from + 16 * s;  // exclusive
        for (int i = 0; i < 6; ++i) {
            const int top = 80 * i;
            const Rgb face = (250 + i == 252 ? tables.PaletteBright : tables.PaletteRGB)[TileColour(250 + i)];
            EXPECT_EQ(page.palette.Pixel(from, top + from), face) << s << " box " << i;
            EXPECT_EQ(page.palette.Pixel(to - 1, top + to - 1), face);
            if (from > 0) {
                EXPECT_EQ(page.palette.Pixel(from - 1, top + from), MissingGrey);
                EXPECT_EQ(page.palette.Pixel(to, top + 40), MissingGrey);
            }
        }
    }
    Project few;
    MakeFlatTiles(few, 1, 3, 4, 4);
    MapPage page;
    DrawTilePalette(page.palette, few, tables, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(page.palette.Pixel(40, 80 * i + 40), i < 3 ? tables.PaletteRGB[TileColour(i)] : MissingGrey) << i;
    EXPECT_EQ(page.palette.Pixel(31, 40), MissingGrey);
    EXPECT_EQ(page.palette.Pixel(32, 32), tables.PaletteBright[TileColour(0)]);  // curTile 0
}

TEST(MapCellAt, ScaleAndScroll)
{
    // Size 4 cells are 64 pixels in the small view and 32 in the wide one, so pixel 70 gives
    // columns 3 and 4.
    EXPECT_EQ(MapCellAt(70, 10, 4, false, 2, 3).x, 2 + 70 / 64);
    EXPECT_EQ(MapCellAt(70, 10, 4, true, 2, 3).x, 2 + 70 / 32);
    EXPECT_EQ(MapCellAt(-5, -5, 1, true, 4, 4).x, 4);  // truncates toward zero
    // -20 / 8 is -2 and 4 - 2 is 2: a pixel left of the view gives a cell before the scroll
    // position, without clamping to it.
    EXPECT_EQ(MapCellAt(-20, 5, 1, true, 4, 4).x, 2);
    EXPECT_EQ(MapCellAt(639, 399, 1, true, 0, 0).y, 49);
}

}  // namespace
