/*
 * Checks how the colour tables are derived and how characters, tiles and material icons become
 * pixels. The rendering tests set project fields directly, render into a small image and compare
 * pixels with the table entry they expect. Unusable characters, colours and shortened buffers are
 * expected to give MissingGrey, whereas a tile number outside the set falls back to tile 0.
 */
#include "editor/render.h"

#include <gtest/gtest.h>

#include "tests/editor/view_fixture.h"

namespace {

TEST(ApplyPalette, DerivesTheFourTables)
{
    PaletteTables tables;
    std::array<std::uint32_t, 16> colours = TestPepto;
    colours[2] = 0x102030;
    colours[3] = 0xFF123456;  // bits above 24 are no colour
    ApplyPalette(tables, colours);
    EXPECT_EQ(tables.PaletteRGB[0], 0x000000u);
    // Brightening adds 0x3C to each channel and stops at 0xFF, as white shows below. Darkening
    // takes the distance from 30 rather than stopping at zero, so black becomes 0x1E1E1E.
    EXPECT_EQ(tables.PaletteBright[0], 0x3C3C3Cu);
    EXPECT_EQ(tables.PaletteDark[0], 0x1E1E1Eu);
    EXPECT_EQ(tables.PaletteColor[0], 0x000000u);
    EXPECT_EQ(tables.PaletteBright[1], 0xFFFFFFu);
    EXPECT_EQ(tables.PaletteDark[1], 0xE1E1E1u);
    EXPECT_EQ(tables.PaletteRGB[2], 0x102030u);
    // PaletteColor holds the same colour with red and blue swapped, and FromPlatformColour undoes
    // the swap.
    EXPECT_EQ(tables.PaletteColor[2], 0x302010u);
    EXPECT_EQ(tables.PaletteBright[2], 0x4C5C6Cu);
    EXPECT_EQ(tables.PaletteDark[2], 0x12020Eu);  // |0x30-30|, |0x20-30|, |0x10-30|, platform order
    EXPECT_EQ(tables.PaletteRGB[3], 0x123456u);
    EXPECT_EQ(tables.PaletteRGB[13], 0x9AD284u);
    EXPECT_EQ(tables.PaletteColor[13], 0x84D29Au);
    EXPECT_EQ(FromPlatformColour(tables.PaletteColor[13]), 0x9AD284u);
}

TEST(ApplyPalette, FixedGreysAndNames)
{
    EXPECT_EQ(GreyLuma[0], 0x212121u);
    EXPECT_EQ(GreyLuma[1], 0xFFFFFFu);
    EXPECT_EQ(GreyLuma[13], 0xE4E4E4u);
    EXPECT_EQ(GreyDim[9], 0x2A2A2Au);
    EXPECT_EQ(GreyDim[15], 0x525252u);
    EXPECT_STREQ(ColourNames[11], "Dark Grey");
    EXPECT_STREQ(ColourNames[15], "Light Grey");
}

// Row 0 holds the four bit pairs 00 01 10 11; row 1 all set.
void PutTestChar(Project& project, std::int32_t c)
{
    // Character c must exist in the set, as the pointer is not checked. The other rows are left as
    // they were, and RenderChar's test relies on them being blank.
    std::uint8_t* bytes = project.charSet->data.data() + static_cast<std::size_t>(c) * CharBytes;
    bytes[0] = 0x1B;
    bytes[1] = 0xFF;
}

// The two grey kinds use fixed tables and ignore the palette passed in. The result is a reference,
// so tables must outlive its use.
const ColourTable& KindTable(const PaletteTables& tables, RenderKind kind)
{
    switch (kind) {
    case RenderBright:
        return tables.PaletteBright;
    case RenderGreyDim:
        return GreyDim;
    case RenderGreyLuma:
        return GreyLuma;
    default:
        return tables.PaletteRGB;
    }
}

// multiExpected follows bit 3 of the colour, and then only with multicolour on: 13 and 8 give
// multicolour pixels, 5 gives single-bit ones.
struct CharCase {
    int multicolour;
    std::int32_t colour;
    bool multiExpected;
};

TEST(RenderChar, EveryModeAndKind)
{
    const PaletteTables tables = PeptoTables();
    const CharCase cases[] = {{1, 13, true}, {1, 5, false}, {0, 13, false}, {1, 8, true}, {0, 5, false}};
    const RenderKind kinds[] = {RenderNormal, RenderBright, RenderGreyDim, RenderGreyLuma};
    Project project;
    InitDefaultProject(project);
    project.bgColour = 11;
    project.mc1Colour = 2;
    project.mc2Colour = 7;
    PutTestChar(project, 5);
    Image charImage(8, 8);
    for (const CharCase& c : cases) {
        for (RenderKind kind : kinds) {
            project.multicolour = static_cast<std::uint8_t>(c.multicolour);
            RenderChar(charImage, project, tables, 5, c.colour, kind);
            const ColourTable& t = KindTable(tables, kind);
            Rgb expected[8];
            if (c.multiExpected) {
                // Bit pairs 00, 01, 10 and 11 pick these pens in order, each two pixels wide. The
                // last pen drops bit 3, the mode flag, so colour 13 draws with 5 and colour 8 with
                // 0.
                const Rgb pens[4] = {t[11], t[2], t[7], t[static_cast<std::size_t>(c.colour & 7)]};
                for (int x = 0; x < 8; ++x)
                    expected[x] = pens[x / 2];
            } else {
                // The bits of 0x1B from the highest down, one pixel each.
                const int bits[8] = {0, 0, 0, 1, 1, 0, 1, 1};
                for (int x = 0; x < 8; ++x)
                    expected[x] = bits[x] ? t[static_cast<std::size_t>(c.colour)] : t[11];
            }
            for (int x = 0; x < 8; ++x) {
                EXPECT_EQ(charImage.Pixel(x, 0), expected[x])
                    << "mc " << c.multicolour << " colour " << c.colour << " kind " << kind << " x " << x;
            }
            const Rgb full = c.multiExpected ? t[static_cast<std::size_t>(c.colour & 7)] : t[static_cast<std::size_t>(c.colour)];
            EXPECT_EQ(charImage.Pixel(7, 1), full);
            EXPECT_EQ(charImage.Pixel(3, 7), t[11]);  // blank rows show the background
        }
    }
}

TEST(RenderChar, InvalidCharacterOrColourIsDarkGrey)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    InitDefaultProject(project);
    Image charImage(8, 8);
    const std::int32_t count = project.charSet->count;
    // count is one past the last character. Character 0 is valid, so in the last three cases the
    // colour alone causes the grey.
    const std::pair<std::int32_t, std::int32_t> cases[] = {{count, 13}, {-1, 13}, {0, 16}, {0, -1}, {0, 255}};
    for (auto [character, colour] : cases) {
        // Clearing first keeps the grey of the previous case from passing for this one.
        charImage.Fill(0);
        RenderChar(charImage, project, tables, character, colour, RenderNormal);
        for (Rgb p : charImage.Pixels())
            ASSERT_EQ(p, MissingGrey) << character << " " << colour;
    }
}

TEST(RenderChar, SharedPenColoursAboveFifteenStayInTheTable)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    InitDefaultProject(project);
    PutTestChar(project, 0);
    // The shared pens use the low four bits: 0xFB draws as 11, 0x12 as 2 and 0xFF as 15. A
    // character's own colour above 15 gives MissingGrey instead.
    project.bgColour = 0xFB;
    project.mc1Colour = 0x12;
    project.mc2Colour = 0xFF;
    Image charImage(8, 8);
    RenderChar(charImage, project, tables, 0, 13, RenderNormal);
    EXPECT_EQ(charImage.Pixel(0, 0), tables.PaletteRGB[11]);
    EXPECT_EQ(charImage.Pixel(2, 0), tables.PaletteRGB[2]);
    EXPECT_EQ(charImage.Pixel(4, 0), tables.PaletteRGB[15]);
}

TEST(RenderChar, ClipsAtTheImageEdges)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    InitDefaultProject(project);
    Image dst(10, 10);
    // The character spans x 6..13 and y -3..4, so on a 10 x 10 image x 6..9 and y 0..4 are drawn
    // and the neighbouring pixels stay 0.
    RenderCharAt(dst, 6, -3, project, tables, 0, 13, RenderNormal);
    EXPECT_EQ(dst.Pixel(6, 0), tables.PaletteRGB[11]);
    EXPECT_EQ(dst.Pixel(9, 4), tables.PaletteRGB[11]);
    EXPECT_EQ(dst.Pixel(9, 5), 0u);
    EXPECT_EQ(dst.Pixel(5, 0), 0u);
    Image none;
    RenderCharAt(none, 0, 0, project, tables, 0, 13, RenderNormal);
    RenderTile(none, project, tables, 0, false);
    EXPECT_TRUE(none.Pixels().empty());
}

TEST(RenderTile, MissingTilesShowTileZero)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    MakeFlatTiles(project, 2, 8, 4, 4);
    Image tile0(16, 16), other(16, 16);
    RenderTile(tile0, project, tables, 0, false);
    EXPECT_EQ(tile0.Pixel(15, 15), tables.PaletteRGB[TileColour(0)]);
    // 8 is the first number past the set. With four cells to a tile, 1 << 30 would overflow a
    // 32-bit cell index, so the range check has to come before the multiplication.
    for (std::int32_t t : {-1, 8, 200, 1 << 30}) {
        RenderTile(other, project, tables, t, false);
        EXPECT_EQ(other.Pixels(), tile0.Pixels()) << t;
    }
    RenderTile(other, project, tables, 3, true);
    EXPECT_EQ(other.Pixel(0, 0), tables.PaletteBright[TileColour(3)]);
}

TEST(RenderTile, RamColourByMode)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    MakeFlatTiles(project, 2, 4, 4, 4);
    Image tile(16, 16);
    // Unlike the shared pens, this colour is not cut to four bits: 16 does not become 0, and the
    // 0x16 further down does not become 6.
    project.tileColours[1] = 16;  // a stored tile colour above 15
    RenderTile(tile, project, tables, 1, false);
    EXPECT_EQ(tile.Pixel(9, 9), MissingGrey);

    project.ramMode = RamGlobal;
    project.ramColour = 6;
    RenderTile(tile, project, tables, 1, false);
    EXPECT_EQ(tile.Pixel(9, 9), tables.PaletteRGB[6]);
    project.ramColour = 0x16;
    RenderTile(tile, project, tables, 1, false);
    EXPECT_EQ(tile.Pixel(9, 9), MissingGrey);

    project.ramMode = RamPerCell;
    // Cells follow each other row by row, so in a tile of size 2 first + 3 is the bottom right
    // cell, which holds pixel (15, 15).
    const std::size_t first = CellIndex(project, 1, 0, 0);
    project.cellAttribs[first] = 0xA4;  // material 10, colour 4
    project.cellAttribs[first + 3] = 0x07;
    RenderTile(tile, project, tables, 1, false);
    EXPECT_EQ(tile.Pixel(0, 0), tables.PaletteRGB[4]);
    EXPECT_EQ(tile.Pixel(15, 15), tables.PaletteRGB[7]);
}

TEST(RenderTile, CharacterPastTheSetIsDarkGrey)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    MakeFlatTiles(project, 1, 4, 4, 4);
    project.cellChars[2] = 4;  // one past the last character
    project.cellChars[3] = 0xFFFFFFFF;
    Image tile(8, 8);
    RenderTile(tile, project, tables, 2, false);
    EXPECT_EQ(tile.Pixel(4, 4), MissingGrey);
    RenderTile(tile, project, tables, 3, false);
    EXPECT_EQ(tile.Pixel(4, 4), MissingGrey);
}

TEST(RenderTile, ShortBuffersAreNeverReadPast)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    MakeFlatTiles(project, 2, 4, 4, 4);
    project.ramMode = RamPerCell;
    // Tile 3 owns cells 12 to 15, and cell 12 alone remains. Its character lacks its last byte, so
    // even that cell is grey instead of being partly drawn.
    project.cellChars.resize(13);  // tile 3 keeps one cell
    project.cellAttribs.resize(13);
    project.charSet->data.resize(13 * CharBytes - 1);  // character 12 incomplete
    Image tile(16, 16);
    RenderTile(tile, project, tables, 3, false);
    EXPECT_EQ(tile.Pixel(0, 0), MissingGrey);
    EXPECT_EQ(tile.Pixel(15, 15), MissingGrey);
    RenderTileMaterials(tile, project, tables, 3, false);
    EXPECT_EQ(tile.Pixel(15, 15), MissingGrey);
}

TEST(RenderTile, CellSelectionCornersInEitherOrder)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    MakeFlatTiles(project, 4, 2, 4, 4);
    Image tile(32, 32);
    // The corners (2, 0) and (0, 1) have x in descending order and still select columns 0 to 2 of
    // rows 0 and 1.
    RenderTileWithCellSelection(tile, project, tables, 1, 2, 0, 0, 1);
    const Rgb normal = tables.PaletteRGB[TileColour(1)];
    const Rgb bright = tables.PaletteBright[TileColour(1)];
    for (int cy = 0; cy < 4; ++cy)
        for (int cx = 0; cx < 4; ++cx)
            EXPECT_EQ(tile.Pixel(cx * 8 + 3, cy * 8 + 3), cx <= 2 && cy <= 1 ? bright : normal) << cx << "," << cy;
}

TEST(RenderTile, MaterialIconBOverGrey)
{
    const PaletteTables tables = PeptoTables();
    Project project;
    MakeFlatTiles(project, 2, 2, 4, 4);
    // Bytes 0 to 7 of each character are its pixel rows; byte 8 is not one and is left alone.
    for (std::size_t i = 0; i < project.charSet->data.size(); ++i)
        if (i % CharBytes != 8)
            project.charSet->data[i] = 0;  // blank characters: background only
    project.cellAttribs[CellIndex(project, 0, 1, 0)] = 0xB0 | 13;
    Image tile(16, 16);
    RenderTileMaterials(tile, project, tables, 0, false);
    const char* glyph[5] = {"##.", "#.#", "##.", "#.#", "##."};
    const Rgb grey = GreyDim[11];
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // The glyph starts at (2, 1) within its cell. The range tests come first so that glyph
            // is never indexed outside its 3 x 5 shape.
            const bool on = y >= 1 && y <= 5 && x >= 2 && x <= 4 && glyph[y - 1][x - 2] == '#';
            EXPECT_EQ(tile.Pixel(8 + x, y), on ? MaterialGreen : grey) << x << "," << y;
            EXPECT_EQ(tile.Pixel(x, y), grey);  // material 0 shows nothing
        }
    }
    EXPECT_EQ(MaterialGreen, 0x00B42Au);
    // The last argument switches the background from GreyDim to GreyLuma; the icon keeps its
    // green.
    RenderTileMaterials(tile, project, tables, 0, true);
    EXPECT_EQ(tile.Pixel(0, 0), GreyLuma[11]);
    EXPECT_EQ(tile.Pixel(10, 1), MaterialGreen);
}

TEST(RenderTile, MaterialIconsMatchTheirDigits)
{
    // Pixel counts of the 3 x 5 glyphs 1..F.
    const int counts[16] = {0, 6, 11, 11, 9, 11, 12, 7, 13, 12, 12, 10, 7, 10, 11, 9};
    // The B drawn in the test above has five rows of two pixels, which gives the 10 at index 11.
    // Material 0 has no pixels.
    for (int m = 0; m < 16; ++m) {
        int n = 0;
        for (Rgb p : MaterialIcon(m).Pixels())
            n += p == MaterialGreen;
        EXPECT_EQ(n, counts[m]) << m;
    }
    // A material past 15 gives the same blank icon as 0.
    EXPECT_EQ(MaterialIcon(16).Pixels(), MaterialIcon(0).Pixels());
}

}  // namespace
