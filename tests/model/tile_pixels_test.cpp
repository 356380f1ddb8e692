#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "model/chars.h"
#include "model/project.h"
#include "model/tile_pixels.h"

namespace {

Project MakeTiles(std::int32_t size, std::int32_t count, std::uint8_t mc, std::uint8_t ram, std::uint8_t mode)
{
    Project p;
    AllocateProject(p, size, count, 8, 5, 0);
    ResetProject(p, 1);
    p.multicolour = mc;
    p.ramColour = ram;
    p.ramMode = mode;
    return p;
}

std::uint8_t& Row(Project& p, std::size_t c, std::size_t row)
{
    return p.charSet->data[c * CharBytes + row];
}

// Hi-res columns of tile t that read non-zero.
std::size_t PaintedCount(const Project& p, std::int32_t t)
{
    std::size_t n = 0;
    for (std::int32_t y = 0; y < 8 * p.tileSize; ++y)
        for (std::int32_t x = 0; x < 8 * p.tileSize; ++x)
            n += GetTilePixel(p, t, x, y) > 0 ? 1 : 0;
    return n;
}

struct PenCase {
    std::uint8_t mc;
    std::uint8_t ram;
    std::int32_t x;
    std::int32_t pen;
    std::uint8_t row;       // row 3 of character 0 afterwards
    std::int32_t reads;     // GetTilePixel at (x, 3) and at its pair column
    std::uint8_t ramAfter;
};

TEST(SetTilePixel, PaintsEveryPenInBothModes)
{
    const PenCase cases[] = {
        {1, 13, 5, 1, 0x04, 1, 13},  // multi-colour pixel 2, bits 3-2
        {1, 13, 0, 2, 0x80, 2, 13},
        {1, 13, 0, 3, 0xC0, 3, 13},
        {1, 13, 7, 3, 0x03, 3, 13},
        {1, 13, 0, 0, 0x00, 0, 13},
        {1, 5, 0, 1, 0x40, 1, 13},   // pen 1 turns the RAM colour multi-colour
        {1, 5, 0, 2, 0x80, 2, 13},
        {1, 5, 1, 3, 0x40, 3, 5},    // pen 3 stays hi-res
        {0, 13, 2, 1, 0x20, 3, 13},  // multi-colour off: every pen sets the bit
        {0, 13, 2, 2, 0x20, 3, 13},
        {0, 5, 7, 3, 0x01, 3, 5},
        {1, 0x1D, 0, 1, 0x40, 1, 0x1D},  // a byte above 15 counts by its low nibble
        {1, 0x15, 0, 2, 0x80, 2, 0x1D},
    };
    for (const PenCase& c : cases) {
        Project p = MakeTiles(4, 8, c.mc, c.ram, RamGlobal);
        SetTilePixel(p, 0, c.x, 3, c.pen, 0);
        EXPECT_EQ(Row(p, 0, 3), c.row) << "ram " << int(c.ram) << " pen " << c.pen << " x " << c.x;
        EXPECT_EQ(GetTilePixel(p, 0, c.x, 3), c.reads);
        const bool mcNow = IsMultiColourPainting(p);
        if (mcNow) {
            EXPECT_EQ(GetTilePixel(p, 0, c.x ^ 1, 3), c.reads);
        }
        EXPECT_EQ(p.ramColour, c.ramAfter);
    }
}

TEST(SetTilePixel, PenZeroClearsAndOtherCellsAreAddressed)
{
    Project p = MakeTiles(4, 8, 0, 13, RamGlobal);
    SetTilePixel(p, 1, 9, 10, 3, 0);  // cell (1, 1) of tile 1 = character 16 + 4 + 1
    EXPECT_EQ(Row(p, 21, 2), 0x40);
    EXPECT_EQ(GetTilePixel(p, 1, 9, 10), 3);
    SetTilePixel(p, 1, 9, 10, 0, 0);
    EXPECT_EQ(Row(p, 21, 2), 0x00);
}

TEST(SetTilePixel, RefusesBadTilesPensAndPositions)
{
    Project p = MakeTiles(4, 8, 1, 5, RamGlobal);
    const std::vector<std::uint8_t> before = p.charSet->data;
    SetTilePixel(p, 8, 0, 0, 1, 0);
    SetTilePixel(p, -1, 0, 0, 1, 0);
    SetTilePixel(p, 0, 0, 0, 4, 0);
    SetTilePixel(p, 0, 0, 0, -1, 0);
    EXPECT_EQ(p.ramColour, 5);
    SetTilePixel(p, 0, 32, 0, 3, 1);
    SetTilePixel(p, 0, 0, -1, 3, 1);
    SetTilePixel(p, 0, -1, 0, 3, 1);
    EXPECT_EQ(p.charSet->data, before);
    // The RAM colour turns multi-colour even for a position outside the tile.
    SetTilePixel(p, 0, -1, 0, 1, 0);
    EXPECT_EQ(p.ramColour, 13);
    EXPECT_EQ(p.charSet->data, before);
}

TEST(GetTilePixel, AnswersMinusOneOutsideTheTile)
{
    for (std::uint8_t ram : {std::uint8_t{1}, std::uint8_t{13}}) {
        Project p = MakeTiles(3, 4, 1, ram, RamGlobal);
        EXPECT_EQ(GetTilePixel(p, 0, 24, 0), -1);
        EXPECT_EQ(GetTilePixel(p, 0, -1, 0), -1);
        EXPECT_EQ(GetTilePixel(p, 0, 0, -1), -1);
        EXPECT_EQ(GetTilePixel(p, 0, 0, 24), -1);
        EXPECT_EQ(GetTilePixel(p, 4, 0, 0), -1);
        EXPECT_EQ(GetTilePixel(p, 0, 23, 23), 0);
    }
}

struct DotCase {
    std::int32_t size;
    std::uint8_t mc;
    std::int32_t x;
    std::int32_t y;
    std::vector<std::pair<std::int32_t, std::int32_t>> painted;  // hi-res columns that read non-zero
};

TEST(SetTilePixel, SizeTwoPenPaintsThePlusInsideTheTile)
{
    const DotCase cases[] = {
        {4, 0, 0, 0, {{0, 0}, {1, 0}, {0, 1}}},
        {4, 0, 31, 31, {{31, 31}, {30, 31}, {31, 30}}},
        {4, 0, 5, 5, {{5, 5}, {4, 5}, {6, 5}, {5, 4}, {5, 6}}},
        // multi-colour: pixel 3 with dots at pixels 2 and 4, pixel 4 lying in the next cell
        {2, 1, 6, 3, {{6, 3}, {7, 3}, {4, 3}, {5, 3}, {8, 3}, {9, 3}, {6, 2}, {7, 2}, {6, 4}, {7, 4}}},
    };
    for (const DotCase& c : cases) {
        Project p = MakeTiles(c.size, 4, c.mc, 13, RamGlobal);
        SetTilePixel(p, 1, c.x, c.y, PenMultiColour1, 1);
        for (const auto& [x, y] : c.painted)
            EXPECT_GT(GetTilePixel(p, 1, x, y), 0) << x << "," << y;
        EXPECT_EQ(PaintedCount(p, 1), c.painted.size());
    }
    Project p = MakeTiles(2, 4, 1, 13, RamGlobal);
    SetTilePixel(p, 0, 6, 3, PenMultiColour1, 1);
    EXPECT_EQ(Row(p, 0, 3), 0x05);  // pixels 2 and 3
    EXPECT_EQ(Row(p, 1, 3), 0x40);  // pixel 0 of cell (1, 0)
    EXPECT_EQ(Row(p, 0, 2), 0x01);
    EXPECT_EQ(Row(p, 0, 4), 0x01);
}

struct CellDotCase {
    std::uint8_t mc;
    std::uint8_t ram;
    std::int32_t pen;
    std::int32_t x;  // centre at (x, 3) in cell (0, 0); the right dot lands in cell (1, 0)
    std::array<std::uint8_t, 2> attribs;
    std::array<std::uint8_t, 2> fill;  // every byte of characters 0 and 1 before
    std::array<std::array<std::uint8_t, CharBytes>, 2> chars;  // characters 0 and 1 afterwards
    std::array<std::uint8_t, 2> attribsAfter;
};

TEST(SetTilePixel, SizeTwoPenDotsFollowTheRulesOfTheirOwnCell)
{
    const CellDotCase cases[] = {
        // only the right dot's cell is of the other kind: it alone is converted
        {1, 13, 1, 6, {0x0D, 0x35}, {0x00, 0x11},
         {{{0, 0, 0x01, 0x05, 0x01, 0, 0, 0, 0}, {0, 0, 0, 0x40, 0, 0, 0, 0, 0}}}, {0x0D, 0x3D}},
        // only the centre's cell is converted; the right dot's cell keeps its pixels
        {1, 13, 2, 6, {0x25, 0x0D}, {0x11, 0x11},
         {{{0, 0, 0x02, 0x0A, 0x02, 0, 0, 0, 0}, {0x11, 0x11, 0x11, 0x91, 0x11, 0x11, 0x11, 0x11, 0x11}}},
         {0x2D, 0x0D}},
        // the RAM pen colours the right dot's cell too
        {0, 5, 3, 7, {0x0D, 0x37}, {0x00, 0x00},
         {{{0, 0, 0x01, 0x03, 0x01, 0, 0, 0, 0}, {0, 0, 0, 0x80, 0, 0, 0, 0, 0}}}, {0x05, 0x35}},
    };
    for (const CellDotCase& c : cases) {
        Project p = MakeTiles(2, 1, c.mc, c.ram, RamPerCell);
        for (std::size_t k = 0; k < 2; ++k) {
            p.cellAttribs[k] = c.attribs[k];
            for (std::size_t b = 0; b < CharBytes; ++b)
                Row(p, k, b) = c.fill[k];
        }
        SetTilePixel(p, 0, c.x, 3, c.pen, 1);
        for (std::size_t k = 0; k < 2; ++k) {
            for (std::size_t b = 0; b < CharBytes; ++b)
                EXPECT_EQ(Row(p, k, b), c.chars[k][b]) << "pen " << c.pen << " char " << k << " byte " << b;
            EXPECT_EQ(p.cellAttribs[k], c.attribsAfter[k]) << "pen " << c.pen << " cell " << k;
        }
    }
}

struct CellRuleCase {
    std::uint8_t mc;
    std::uint8_t ram;
    std::uint8_t attrib;
    std::int32_t pen;
    bool cleared;
    std::uint8_t attribAfter;
};

TEST(SetTilePixel, PerCellColouringConvertsAndColoursCells)
{
    const CellRuleCase cases[] = {
        {1, 13, 0x35, 0, true, 0x3D}, {1, 13, 0x35, 1, true, 0x3D}, {1, 13, 0x35, 2, true, 0x3D},
        {1, 13, 0x35, 3, true, 0x3D}, {1, 13, 0x39, 1, false, 0x39}, {1, 13, 0x39, 3, false, 0x3D},
        {0, 13, 0x35, 3, false, 0x3D}, {0, 13, 0x35, 1, false, 0x35}, {0, 13, 0x35, 0, false, 0x35},
        {1, 5, 0x3D, 3, true, 0x35},   {1, 0x1D, 0x35, 0, true, 0x3D},
    };
    for (const CellRuleCase& c : cases) {
        Project p = MakeTiles(2, 2, c.mc, c.ram, RamPerCell);
        for (std::size_t b = 0; b < CharBytes; ++b)
            Row(p, 5, b) = 0x11;  // cell (1, 0) of tile 1
        p.cellAttribs[5] = c.attrib;
        SetTilePixel(p, 1, 8 + 7, 0, c.pen, 0);  // last hi-res column of the cell: never pixel 0
        EXPECT_EQ(p.cellAttribs[5], c.attribAfter) << "attrib " << int(c.attrib) << " pen " << c.pen;
        EXPECT_EQ(Row(p, 5, 8), c.cleared ? 0 : 0x11);
        EXPECT_EQ(Row(p, 5, 4), c.cleared ? 0 : 0x11);
    }
}

TEST(SetTilePixel, AnOversizedRamColourConvertsACellOnlyOnce)
{
    Project p = MakeTiles(2, 2, 1, 0x1D, RamPerCell);
    p.cellAttribs[0] = 0x05;
    SetTilePixel(p, 0, 0, 0, PenMultiColour1, 0);
    SetTilePixel(p, 0, 2, 0, PenMultiColour2, 0);
    EXPECT_EQ(Row(p, 0, 0), 0x60);  // the first pixel survives the second paint
    EXPECT_EQ(p.cellAttribs[0], 0x0D);
}

TEST(CellColour, FollowsTheRamMode)
{
    Project p = MakeTiles(3, 4, 1, 0x1D, RamGlobal);
    p.tileColours[2] = 0x1A;
    p.cellAttribs[CellIndex(p, 2, 1, 2)] = 0x47;
    EXPECT_EQ(GetCellColour(p, 2, 1, 2), 13);
    p.ramMode = RamPerTile;
    EXPECT_EQ(GetCellColour(p, 2, 1, 2), 10);
    p.ramMode = RamPerCell;
    EXPECT_EQ(GetCellColour(p, 2, 1, 2), 7);
    EXPECT_FALSE(IsCellMultiColour(p, 2, 1, 2));
    for (std::uint8_t mode : {RamGlobal, RamPerTile, RamPerCell}) {
        p.ramMode = mode;
        EXPECT_EQ(GetCellColour(p, 2, 3, 0), -1);
        EXPECT_EQ(GetCellColour(p, 2, 0, 3), -1);
        EXPECT_EQ(GetCellColour(p, 2, -1, 0), -1);
        EXPECT_EQ(GetCellColour(p, 4, 0, 0), -1);
    }
}

TEST(CellColour, SettersKeepTheOtherNibbleAndRefuseBadValues)
{
    Project p = MakeTiles(3, 4, 1, 13, RamPerCell);
    const std::size_t i = CellIndex(p, 1, 2, 0);
    p.cellAttribs[i] = 0x0D;
    SetCellMaterial(p, 1, 2, 0, 15);
    EXPECT_EQ(p.cellAttribs[i], 0xFD);
    SetCellColour(p, 1, 2, 0, 7);
    EXPECT_EQ(p.cellAttribs[i], 0xF7);
    SetCellColour(p, 1, 2, 0, 16);
    SetCellColour(p, 1, 2, 0, -1);
    SetCellMaterial(p, 1, 2, 0, -1);
    SetCellMaterial(p, 1, 2, 0, 16);
    SetCellColour(p, 1, 3, 0, 1);
    SetCellMaterial(p, 4, 0, 0, 1);
    EXPECT_EQ(p.cellAttribs[i], 0xF7);
    const std::vector<std::uint8_t> others(p.cellAttribs.begin(), p.cellAttribs.begin() + 9);
    EXPECT_EQ(others, std::vector<std::uint8_t>(9, 13));
}

void FillRows(Project& p, std::size_t c, std::uint8_t value)
{
    for (std::size_t r = 0; r < 8; ++r)
        Row(p, c, r) = value;
}

bool AllRowsAre(const Project& p, std::size_t firstChar, std::size_t chars, std::uint8_t value)
{
    for (std::size_t c = firstChar; c < firstChar + chars; ++c)
        for (std::size_t r = 0; r < 8; ++r)
            if (p.charSet->data[c * CharBytes + r] != value)
                return false;
    return true;
}

TEST(FloodFillTile, RefusesFillsThatCouldNotChangeAnything)
{
    struct Case {
        std::uint8_t mc;
        std::int32_t oldValue;
        std::int32_t pen;
    } const cases[] = {{0, 3, 1}, {0, 3, 2}, {0, 3, 3}, {1, 2, 2}, {1, -1, 3}, {1, 0, 4}, {1, 4, 0}};
    for (const Case& c : cases) {
        Project p = MakeTiles(2, 2, c.mc, 13, RamGlobal);
        FillRows(p, 0, 0xFF);
        const std::vector<std::uint8_t> before = p.charSet->data;
        FloodFillTile(p, 0, 0, 0, c.oldValue, c.pen);
        EXPECT_EQ(p.charSet->data, before) << c.oldValue << " -> " << c.pen;
    }
}

TEST(FloodFillTile, FillsTheWholeTileOfEverySize)
{
    for (std::int32_t s = 1; s <= 5; ++s) {
        Project hires = MakeTiles(s, 2, 0, 13, RamGlobal);
        FloodFillTile(hires, 1, 3, 3, 0, PenMultiColour2);
        const auto cells = static_cast<std::size_t>(s * s);
        EXPECT_TRUE(AllRowsAre(hires, cells, cells, 0xFF)) << s;
        EXPECT_TRUE(AllRowsAre(hires, 0, cells, 0x00));
        Project multi = MakeTiles(s, 2, 1, 13, RamGlobal);
        FloodFillTile(multi, 1, 0, 0, 0, PenMultiColour2);
        EXPECT_TRUE(AllRowsAre(multi, cells, cells, 0xAA)) << s;
    }
}

TEST(FloodFillTile, StopsAtOtherValues)
{
    Project p = MakeTiles(2, 1, 0, 13, RamGlobal);
    for (std::int32_t y = 0; y < 16; ++y)
        SetTilePixel(p, 0, 4, y, 3, 0);
    FloodFillTile(p, 0, 0, 0, 0, 3);
    EXPECT_TRUE(AllRowsAre(p, 0, 1, 0xF8));
    EXPECT_TRUE(AllRowsAre(p, 2, 1, 0xF8));
    EXPECT_TRUE(AllRowsAre(p, 1, 1, 0x00));
    EXPECT_TRUE(AllRowsAre(p, 3, 1, 0x00));
}

TEST(FloodFillTile, PerCellConversionOpensAWalledCell)
{
    // Cell (1, 0) is a hi-res cell walled by value 3 except its top-left pixel.
    for (std::uint8_t mode : {RamGlobal, RamPerCell}) {
        Project p = MakeTiles(2, 1, 1, 13, mode);
        FillRows(p, 1, 0xFF);
        Row(p, 1, 0) = 0x3F;
        p.cellAttribs[1] = 0x25;
        FloodFillTile(p, 0, 0, 0, 0, PenMultiColour2);
        EXPECT_TRUE(AllRowsAre(p, 0, 1, 0xAA));
        EXPECT_TRUE(AllRowsAre(p, 2, 2, 0xAA));
        if (mode == RamPerCell) {
            EXPECT_TRUE(AllRowsAre(p, 1, 1, 0xAA));
            EXPECT_EQ(p.cellAttribs[1], 0x2D);
        } else {
            EXPECT_EQ(Row(p, 1, 0), 0xBF);
            EXPECT_EQ(Row(p, 1, 1), 0xFF);
        }
    }
}

TEST(FloodFillTile, PerCellResultFollowsTheVisitingOrder)
{
    // A fill of value 2 with pen 1 from cell (0, 0) of a 2 x 2 tile; one hi-res
    // cell holds 2 everywhere, the other cells are walls of 3. Converting the
    // hi-res cell clears it, so only the pixel through which the fill first
    // enters it keeps the new pen.
    struct Case {
        const char* name;
        std::size_t converted;  // the hi-res cell: 1 is (1, 0), 2 is (0, 1)
        std::uint8_t bottomRow;  // row 7 of cell (0, 0); its other rows hold 2 everywhere
        std::uint8_t bottomAfter;
        std::int32_t x;
        std::int32_t y;
        std::size_t enteredRow;
        std::uint8_t entered;  // that row of the converted cell; its others end 0
    } const cases[] = {
        {"along the top row", 1, 0xAA, 0x55, 0, 0, 0, 0x40},
        // left before right: the fill sweeps left and down and enters one row lower
        {"from the top-right pixel", 1, 0xAA, 0x55, 6, 0, 1, 0x40},
        // up before down: the way up leads round to the right-hand gap first
        {"from a gap in the bottom row", 2, 0xEE, 0xDD, 2, 7, 0, 0x01},
    };
    for (const Case& c : cases) {
        Project p = MakeTiles(2, 1, 1, 13, RamPerCell);
        for (std::size_t k = 0; k < 4; ++k)
            FillRows(p, k, k == 0 || k == c.converted ? 0xAA : 0xFF);
        Row(p, 0, 7) = c.bottomRow;
        p.cellAttribs[c.converted] = 0x05;
        FloodFillTile(p, 0, c.x, c.y, 2, PenMultiColour1);
        for (std::size_t r = 0; r < CharBytes; ++r)
            EXPECT_EQ(Row(p, c.converted, r), r == c.enteredRow ? c.entered : 0) << c.name << " row " << r;
        EXPECT_EQ(p.cellAttribs[c.converted], 0x0D) << c.name;
        for (std::size_t r = 0; r < 7; ++r)
            EXPECT_EQ(Row(p, 0, r), 0x55) << c.name << " row " << r;
        EXPECT_EQ(Row(p, 0, 7), c.bottomAfter) << c.name;
        for (std::size_t k = 1; k < 4; ++k)
            EXPECT_TRUE(k == c.converted || AllRowsAre(p, k, 1, 0xFF)) << c.name << " wall " << k;
    }
}

TEST(FloodFillTile, AnOversizedRamColourStillEnds)
{
    Project p = MakeTiles(5, 1, 1, 0x1D, RamPerCell);
    for (auto& a : p.cellAttribs)
        a = 0x05;
    FloodFillTile(p, 0, 0, 0, 0, PenMultiColour1);
    EXPECT_TRUE(AllRowsAre(p, 0, 25, 0x55));
    for (auto a : p.cellAttribs)
        EXPECT_EQ(a, 0x0D);
}

TEST(FloodFillTile, TheStepIsDecidedOnEntryToEveryCall)
{
    // Multi-colour on, RAM colour 5: the first pixel painted turns painting
    // multi-colour, yet the first call still steps one hi-res column, which
    // lands in the pixel just painted; every later call steps a whole pixel.
    // Rows 3 to 5 of a one-cell tile: 2 free pixels, 1, 2; the rest are walls of 3.
    for (std::int32_t pen : {PenMultiColour1, PenMultiColour2}) {
        Project p = MakeTiles(1, 1, 1, 5, RamGlobal);
        FillRows(p, 0, 0xFF);
        Row(p, 0, 3) = 0x0F;
        Row(p, 0, 4) = 0x3F;
        Row(p, 0, 5) = 0x0F;
        FloodFillTile(p, 0, 0, 3, 0, pen);
        const auto one = static_cast<std::uint8_t>(pen << 6);
        const auto two = static_cast<std::uint8_t>(one | (pen << 4));
        EXPECT_EQ(Row(p, 0, 3), one | 0x0F) << pen;  // pixel 1 is never reached
        EXPECT_EQ(Row(p, 0, 4), one | 0x3F) << pen;
        EXPECT_EQ(Row(p, 0, 5), two | 0x0F) << pen;
        EXPECT_EQ(p.ramColour, 13);
    }
}

TEST(FloodFillTile, HiResPensFillWithMultiColourOff)
{
    Project p = MakeTiles(3, 1, 0, 13, RamPerCell);
    FloodFillTile(p, 0, 10, 10, 0, PenMultiColour2);
    EXPECT_TRUE(AllRowsAre(p, 0, 9, 0xFF));
    EXPECT_EQ(GetTilePixel(p, 0, 10, 10), 3);
}

}  // namespace
