// The window's plain rules: scroll ranges, offered commands, multi-colour
// pens, captions, RAM colouring, document names, load reports, drops.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "editor/document.h"
#include "editor/refresh_rules.h"

// Exercises the free functions that decide what the window offers, shows and scrolls to, mostly
// through tables of cases with the inputs printed on failure. No window is built: each test passes
// a project, clip, name set or path straight to the rule and checks the result, so a failure here
// points at the rule and not at the drawing. The drop test alone needs real entries on disk.
TEST(ScrollRanges, CharacterSet)
{
    // The maximum counts rows of 16 characters beyond the first 256, rounded up so that a
    // part-filled row can be reached. 257 and 272 both need one extra row, 273 starts a second,
    // and 6400 gives (6400 - 256) / 16 = 384. At 256 or fewer the result is 0, not negative.
    const struct {
        std::int32_t chars, max;
    } cases[] = {{0, 0}, {100, 0}, {128, 0}, {256, 0}, {257, 1}, {272, 1}, {273, 2}, {6400, 384}};
    for (const auto& c : cases)
        EXPECT_EQ(CharSetScrollMax(c.chars), c.max) << c.chars;
}

TEST(ScrollRanges, TileSetAndTilePalette)
{
    // The visible rows equal perRow, and a last short row counts as a whole one. For 256 tiles at
    // 5 per row that is 52 rows less 5 visible, so 47; at 3 per row it is 86 - 3 = 83. Eight tiles
    // at 4 per row fill two rows, fewer than fit, and the result stops at 0.
    const struct {
        std::int32_t tiles, perRow, max;
    } cases[] = {{256, 4, 60}, {256, 16, 0}, {256, 5, 47}, {256, 3, 83}, {8, 4, 0}, {1, 16, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(TileSetScrollMax(c.tiles, c.perRow), c.max) << c.tiles << " per row " << c.perRow;
    // The palette is one column with six tiles in view, hence 256 - 6 = 250, and 0 as soon as all
    // tiles fit.
    EXPECT_EQ(TilePaletteScrollMax(256), 250);
    EXPECT_EQ(TilePaletteScrollMax(6), 0);
    EXPECT_EQ(TilePaletteScrollMax(3), 0);
}

TEST(ScrollRanges, Map)
{
    // The numbers fit a 640 x 400 view with 16 pixels per character, or 8 when wide is set,
    // counting whole tiles only. At size 3 a tile is 48 pixels, so 13 columns and 8 rows fit, and
    // a 40 x 25 map gives 27 and 17. At size 5 the wide flag doubles the rows from 5 to 10, which
    // moves 507 to 502.
    const struct {
        std::int32_t width, height, tileSize;
        bool wide;
        std::int32_t maxX, maxY;
    } cases[] = {
        {8, 512, 5, false, 0, 507}, {8, 512, 5, true, 0, 502}, {5, 3, 4, false, 0, 0},
        {819, 5, 5, false, 811, 0}, {4096, 4096, 1, true, 4016, 4046}, {0, 0, 3, false, 0, 0},
        {40, 25, 3, false, 27, 17},
    };
    for (const auto& c : cases) {
        TileMap map;
        // Width and height are all that is filled in, since the maxima follow from the dimensions
        // and not from the cells.
        map.width = c.width;
        map.height = c.height;
        const MapScrollMax max = MapScrollMaxima(map, c.tileSize, c.wide);
        EXPECT_EQ(max.x, c.maxX) << c.width << "x" << c.height << " size " << c.tileSize;
        EXPECT_EQ(max.y, c.maxY) << c.width << "x" << c.height << " size " << c.tileSize;
    }
}

TEST(EditCommands, TilesPagePasteByToolAndClipboard)
{
    TileClip empty;
    TileClip size4;
    size4.count = 2;
    size4.tileSize = 4;
    // With the first argument true, paste is offered whatever the clip holds. With it false, the
    // clip must hold tiles of the project's own tile size, so a size 4 clip is refused for a size
    // 5 project.
    EXPECT_FALSE(TilesPageEditEnables(false, empty, 4).paste);
    EXPECT_TRUE(TilesPageEditEnables(true, empty, 4).paste);
    EXPECT_TRUE(TilesPageEditEnables(false, size4, 4).paste);
    EXPECT_FALSE(TilesPageEditEnables(false, size4, 5).paste);
    EXPECT_TRUE(TilesPageEditEnables(true, size4, 5).paste);
    const EditEnables e = TilesPageEditEnables(false, empty, 4);
    EXPECT_TRUE(e.selectAll && e.clear && e.cut && e.copy);
}

TEST(EditCommands, MapPageByToolAndClipboard)
{
    MapClip empty;
    MapClip held;
    held.width = 2;
    held.height = 1;
    // Two cells match the 2 x 1 dimensions, which keeps the clip consistent.
    held.cells = {1, 2};
    // The held clip makes this the stronger case: even with something to paste, the page offers
    // nothing while the first argument is false.
    const EditEnables pan = MapPageEditEnables(false, held);
    EXPECT_FALSE(pan.selectAll || pan.clear || pan.cut || pan.copy || pan.paste);
    const EditEnables select = MapPageEditEnables(true, empty);
    EXPECT_TRUE(select.selectAll && select.clear && select.cut && select.copy);
    EXPECT_FALSE(select.paste);
    EXPECT_TRUE(MapPageEditEnables(true, held).paste);
}

TEST(EditCommands, UndoRedoByHistoryCounters)
{
    // The arguments are position and top. Position 1 is the starting state, so undo needs a
    // position above 1 and redo a position below top. The 0, 0 pair checks that a history with no
    // entry offers no undo either.
    EXPECT_FALSE(HistoryEnables(1, 1).undo);
    EXPECT_FALSE(HistoryEnables(1, 1).redo);
    EXPECT_TRUE(HistoryEnables(2, 2).undo);
    EXPECT_TRUE(HistoryEnables(1, 3).redo);
    EXPECT_FALSE(HistoryEnables(0, 0).undo);
}

TEST(MultiColourPens, AvailabilityByModeAndColour)
{
    Project p;
    InitDefaultProject(p);
    // The deciding colour must be 8 or more: ramColour in Global mode, the current tile's colour
    // in Per-tile mode. Each mode gets a case where the other colour would give the opposite
    // answer, such as Per-tile with ramColour 5 and tile colour 13. Per-cell mode offers the pens
    // whatever the colours, and with multi-colour off nothing does.
    const struct {
        std::uint8_t multicolour, mode, ramColour, tileColour;
        bool available;
    } cases[] = {
        {1, RamGlobal, 13, 0, true},   {1, RamGlobal, 5, 13, false}, {1, RamGlobal, 8, 0, true},
        {1, RamGlobal, 7, 0, false},   {1, RamPerTile, 5, 13, true}, {1, RamPerTile, 13, 7, false},
        {1, RamPerCell, 0, 0, true},   {0, RamGlobal, 13, 13, false}, {0, RamPerCell, 13, 13, false},
    };
    for (const auto& c : cases) {
        p.multicolour = c.multicolour;
        p.ramMode = c.mode;
        p.ramColour = c.ramColour;
        p.tileColours[0] = c.tileColour;
        p.curTile = 0;
        EXPECT_EQ(MultiColourPensAvailable(p), c.available)
            << int(c.multicolour) << " mode " << int(c.mode) << " ram " << int(c.ramColour);
    }
    // With the flag true the swatch drops the 8 from the colour, so 13 shows as 5; with it false
    // 13 stays.
    p.ramColour = 13;
    EXPECT_EQ(RamPenSwatchColour(p, true), 5);
    EXPECT_EQ(RamPenSwatchColour(p, false), 13);
    p.ramColour = 0xFD;  // never past a 16-entry table
    EXPECT_LT(RamPenSwatchColour(p, false), 16);
}

TEST(Captions, PensLabelsAndMapSize)
{
    EXPECT_EQ(PenCaption(PenTransparent, 11), "Pen - Transparent (11)");
    EXPECT_EQ(PenCaption(PenRamColour, 13), "Pen - RAM Colour (13)");
    EXPECT_EQ(PenCaption(PenMultiColour1, 0), "Pen - Multi-colour 1 (0)");
    EXPECT_EQ(PenCaption(PenMultiColour2, 1), "Pen - Multi-colour 2 (1)");
    Project p;
    InitDefaultProject(p);
    p.curTile = 3;
    p.curChar = 7;
    EXPECT_EQ(TileEditorLabel(p), "Tile Editor (3)");
    EXPECT_EQ(TileSetLabel(p), "Tile Set (3/8)");
    EXPECT_EQ(CharSetLabel(p), "Character Set (7/128)");
    EXPECT_FALSE(CharSetLabelIsRed(p));
    // Changing the count alone is enough, because the label goes by that field. 128 is not red and
    // 257, one past what a byte can index, is.
    p.charSet->count = 257;
    EXPECT_TRUE(CharSetLabelIsRed(p));
    EXPECT_EQ(MapSizeLabel(*p.map), "Size : 40 Bytes");
    // Only the dimensions are set, so the size must come from width times height: 4096 x 4096 =
    // 16777216.
    TileMap big;
    big.width = 4096;
    big.height = 4096;
    EXPECT_EQ(MapSizeLabel(big), "Size : 16777216 Bytes");
}

TEST(RamColouring, RadiosSetModeAndMaskedColour)
{
    Project p;
    InitDefaultProject(p);
    p.curTile = 2;
    p.tileColours[2] = 0x37;  // a stored byte above 15 comes in as its low nibble
    // The high nibble 5 must be dropped, leaving 0xA, which is 10.
    p.cellAttribs[0] = 0x5A;
    ApplyRamMode(p, RamPerTile);
    EXPECT_EQ(p.ramMode, RamPerTile);
    EXPECT_EQ(p.ramColour, 7);
    ApplyRamMode(p, RamPerCell);
    EXPECT_EQ(p.ramMode, RamPerCell);
    EXPECT_EQ(p.ramColour, 10);  // the first cell of tile 0, whatever the current tile
    // Global mode has no stored colour to fetch, so the 10 taken from the cell just before stays
    // in place.
    ApplyRamMode(p, RamGlobal);
    EXPECT_EQ(p.ramMode, RamGlobal);
    EXPECT_EQ(p.ramColour, 10);
}

TEST(DocumentNames, UntitledReadAndSaved)
{
    DocumentNames names;
    // An earlier open name is set so that MakeUntitled can be seen to leave it alone while it
    // replaces the caption and the three save names.
    names.openProject = "/old/one.zbk";
    MakeUntitled(names);
    EXPECT_EQ(names.caption, "Mozaro");
    EXPECT_EQ(names.saveProject, "Untitled.zbk");
    EXPECT_EQ(names.saveSeuck, "UNTITLED      .B");
    EXPECT_EQ(names.saveBitmap, "Untitled.bmp");
    EXPECT_EQ(names.openProject, "/old/one.zbk");

    NameAfterRead(names, "/work/level1.zbk");
    EXPECT_EQ(names.caption, "Mozaro - level1.zbk");
    EXPECT_EQ(names.saveProject, "/work/level1.zbk");
    EXPECT_EQ(names.openProject, "/work/level1.zbk");
    // The extension is added to the whole path, so .zbk stays in front of .bmp.
    EXPECT_EQ(names.saveBitmap, "/work/level1.zbk.bmp");
    EXPECT_EQ(names.saveSeuck, "UNTITLED      .B");

    NameAfterSave(names, "/tmp/level2");
    EXPECT_EQ(names.caption, "Mozaro - level2");
    EXPECT_EQ(names.saveProject, "/tmp/level2");
    // Saving under a new name moves the caption and the project name, but the bitmap name keeps
    // following the last file read.
    EXPECT_EQ(names.saveBitmap, "/work/level1.zbk.bmp");

    // The path is 506 characters long, so any fixed-size buffer of a few hundred characters on the
    // way would cut it and fail the comparison.
    const std::string longPath = "/" + std::string(300, 'd') + "/" + std::string(200, 'f') + ".zbk";
    NameAfterRead(names, longPath);
    EXPECT_EQ(names.saveProject, longPath);
    EXPECT_EQ(names.caption, "Mozaro - " + std::string(200, 'f') + ".zbk");
}

TEST(LoadReports, EveryResultForOpenAndDrop)
{
    const struct {
        LoadResult result;
        const char* text;  // nullptr: nothing shown
    } cases[] = {
        {LoadOk, nullptr},
        {LoadNotOpened, nullptr},
        {LoadBadType, "Unsupported file type."},
        {LoadBadLength, "Incorrect file length."},
        {LoadBadVersion, "Unsupported file version."},
    };
    for (const auto& c : cases) {
        // Both sources run for every result: the text depends on the result alone, while the
        // caption depends on the source alone.
        for (LoadSource source : {LoadSource::OpenCommand, LoadSource::Drop}) {
            const auto report = LoadFailureReport(c.result, source);
            if (!c.text) {
                EXPECT_FALSE(report.has_value()) << c.result;
                continue;
            }
            // An assertion is needed here because the next lines dereference the optional, which
            // is undefined when it is empty.
            ASSERT_TRUE(report.has_value()) << c.result;
            EXPECT_EQ(report->text, c.text);
            EXPECT_EQ(report->caption, source == LoadSource::OpenCommand ? "Error" : "Mozaro");
        }
    }
}

TEST(Drops, OnlyRegularFiles)
{
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("mozaro_drop_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string file = (dir / "a.zbk").string();
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before it is checked.
    std::ofstream(file) << "x";
    const std::string fifo = (dir / "pipe").string();
    // A pipe exists and has a name but is not a regular file, so a check for existence alone would
    // wrongly accept it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string link = (dir / "link.zbk").string();
    std::filesystem::create_symlink(file, link);

    EXPECT_TRUE(IsDroppableFile(file));
    // The link is judged by what it points to, so a link to a regular file is accepted.
    EXPECT_TRUE(IsDroppableFile(link));
    EXPECT_FALSE(IsDroppableFile(dir.string()));
    EXPECT_FALSE(IsDroppableFile(fifo));
    EXPECT_FALSE(IsDroppableFile((dir / "missing").string()));
    EXPECT_FALSE(IsDroppableFile(""));
    std::filesystem::remove_all(dir);
}
