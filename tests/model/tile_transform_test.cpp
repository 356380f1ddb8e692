/*
 * Checks the operations that flip, reflect, negate, recolour and slide one tile of a project, and
 * its conversion to a bitmap and back. Most tests hand ExpectTransform an operation plus two rules
 * that say, for each result pixel and cell, which source position it came from. That helper
 * scribbles over tile 1, takes a copy, runs the operation and compares the result with the copy
 * through readers that decode the raw bytes, so the expectation does not depend on the model's own
 * pixel access. The later tests use fixed values for wrapping, mixed colour modes, the bitmap
 * layout and tile numbers outside the project.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "model/project.h"
#include "model/tile_pixels.h"
#include "model/tile_transform.h"
#include "support/project_dump.h"

namespace {

// Builds three tiles, so tile 1 has a neighbour on either side to reveal stray writes, and -1 and
// 3 are the nearest invalid numbers. The colour settings come after ResetProject so that the reset
// cannot replace them.
Project MakeTiles(std::int32_t size, std::uint8_t mc, std::uint8_t ram, std::uint8_t mode)
{
    Project p;
    AllocateProject(p, size, 3, 8, 5, 0);
    ResetProject(p, 1);
    p.multicolour = mc;
    p.ramColour = ram;
    p.ramMode = mode;
    return p;
}

// Fills every byte of tile 1 (characters and cell attributes) with a pattern.
void Scribble(Project& p, std::uint32_t seed)
{
    // Tile 1 owns cells per to 2 * per - 1, which is 4 to 7 for size 2.
    const auto per = static_cast<std::size_t>(p.tileSize * p.tileSize);
    for (std::size_t k = per; k < 2 * per; ++k) {
        for (std::size_t b = 0; b < CharBytes; ++b) {
            // Unsigned arithmetic wraps, so a given seed yields the same bytes on each run. The
            // stored byte comes from bits 16 to 23 because the low bits of such a generator repeat
            // quickly.
            seed = seed * 1103515245u + 12345u;
            p.charSet->data[k * CharBytes + b] = static_cast<std::uint8_t>(seed >> 16);
        }
        seed = seed * 1103515245u + 12345u;
        p.cellAttribs[k] = static_cast<std::uint8_t>(seed >> 16);
    }
}

// The result indexes both cellAttribs and, times CharBytes, the character data. That works only
// while character k belongs to cell k, so the helpers here do not look through cellChars.
std::size_t Cell(const Project& p, std::int32_t cx, std::int32_t cy)
{
    return CellIndex(p, 1, cx, cy);
}

// Pixel readers of tile 1 straight from the bytes: hi-res column x, or multi-colour pixel k.
int HiRes(const Project& p, std::int32_t x, std::int32_t y)
{
    // The leftmost pixel is the top bit. For x = 10, y = 9 this reads row byte 1 of cell (1, 1)
    // and shifts by 7 - 2 = 5.
    const std::uint8_t row = p.charSet->data[Cell(p, x / 8, y / 8) * CharBytes + static_cast<std::size_t>(y % 8)];
    return (row >> (7 - x % 8)) & 1;
}

int Multi(const Project& p, std::int32_t k, std::int32_t y)
{
    // Four bit pairs fill a row byte, the leftmost in the top bits. Pixel k = 5 is the second pair
    // of cell column 1, so the shift is 6 - 2 = 4.
    const std::uint8_t row = p.charSet->data[Cell(p, k / 4, y / 8) * CharBytes + static_cast<std::size_t>(y % 8)];
    return (row >> (6 - 2 * (k % 4))) & 3;
}

std::uint8_t CharAttrib(const Project& p, std::int32_t cx, std::int32_t cy)
{
    // Byte 8 follows the eight row bytes of a character and holds its attribute.
    return p.charSet->data[Cell(p, cx, cy) * CharBytes + 8];
}

using PixelRule = std::function<int(const Project& before, std::int32_t x, std::int32_t y)>;
using CellRule = std::function<void(std::int32_t s, std::int32_t cx, std::int32_t cy, std::int32_t& fromX,
                                    std::int32_t& fromY)>;

// Checks tile 1 after op against pixel and cell rules, and that tiles 0 and 2 are untouched.
void ExpectTransform(const char* name, std::uint8_t mc, std::uint8_t ram, std::uint8_t mode,
                     const std::function<void(Project&)>& op, bool multiPixels, const PixelRule& pixel,
                     const CellRule& cell)
{
    // Odd and even sizes are both needed: an odd size has a middle cell that mirrors onto itself,
    // an even one has its mirror axis between two cells.
    for (std::int32_t s = 1; s <= 5; ++s) {
        Project p = MakeTiles(s, mc, ram, mode);
        Scribble(p, static_cast<std::uint32_t>(s) * 77u);
        // The rules read their source pixels from this copy after op has run, so it must have its
        // own character data and not share p's.
        const Project saved = CopyProject(p);
        op(p);
        // multiPixels selects only how the test reads the bytes, as 4 pairs or 8 bits per cell.
        // The project's own colour settings decide how op treats them.
        const std::int32_t w = multiPixels ? 4 * s : 8 * s;
        for (std::int32_t y = 0; y < 8 * s; ++y)
            for (std::int32_t x = 0; x < w; ++x)
                ASSERT_EQ(multiPixels ? Multi(p, x, y) : HiRes(p, x, y), pixel(saved, x, y))
                    << name << " size " << s << " at " << x << "," << y;
        for (std::int32_t cy = 0; cy < s; ++cy) {
            for (std::int32_t cx = 0; cx < s; ++cx) {
                // The source starts as the cell itself, so a cell rule writes only the coordinate
                // that its operation changes.
                std::int32_t fx = cx;
                std::int32_t fy = cy;
                cell(s, cx, cy, fx, fy);
                EXPECT_EQ(p.cellAttribs[Cell(p, cx, cy)], saved.cellAttribs[Cell(p, fx, fy)]) << name << " " << s;
                EXPECT_EQ(CharAttrib(p, cx, cy), CharAttrib(saved, fx, fy)) << name << " " << s;
            }
        }
        // Tile 0 ends at per and tile 2 starts at 2 * per, so the four range checks below skip
        // just the tile that op was meant to change.
        const auto per = static_cast<std::ptrdiff_t>(s * s);
        EXPECT_TRUE(std::equal(p.cellAttribs.begin(), p.cellAttribs.begin() + per, saved.cellAttribs.begin()));
        EXPECT_TRUE(std::equal(p.cellAttribs.begin() + 2 * per, p.cellAttribs.end(),
                               saved.cellAttribs.begin() + 2 * per));
        const auto bytes = per * static_cast<std::ptrdiff_t>(CharBytes);
        EXPECT_TRUE(std::equal(p.charSet->data.begin(), p.charSet->data.begin() + bytes,
                               saved.charSet->data.begin()));
        EXPECT_TRUE(std::equal(p.charSet->data.begin() + 2 * bytes, p.charSet->data.end(),
                               saved.charSet->data.begin() + 2 * bytes));
    }
}

void SameCell(std::int32_t, std::int32_t, std::int32_t, std::int32_t&, std::int32_t&) {}

TEST(TileTransform, FlipsOnEveryTileSize)
{
    ExpectTransform(
        "FlipTileTB", 0, 1, RamGlobal, [](Project& p) { FlipTileTB(p, 1); }, false,
        [](const Project& b, std::int32_t x, std::int32_t y) { return HiRes(b, x, 8 * b.tileSize - 1 - y); },
        [](std::int32_t s, std::int32_t, std::int32_t cy, std::int32_t&, std::int32_t& fy) { fy = s - 1 - cy; });
    // Although multicolour is on, ramColour 1 makes the cells hi-res, so single bits are mirrored.
    // The next case uses 13, which makes them multi-colour.
    ExpectTransform(
        "FlipTileLR hi-res", 1, 1, RamGlobal, [](Project& p) { FlipTileLR(p, 1); }, false,
        [](const Project& b, std::int32_t x, std::int32_t y) { return HiRes(b, 8 * b.tileSize - 1 - x, y); },
        [](std::int32_t s, std::int32_t cx, std::int32_t, std::int32_t& fx, std::int32_t&) { fx = s - 1 - cx; });
    // Bit pairs must move whole here: a pixel 01 stays 01 in its new place, while reversing single
    // bits would turn it into 10.
    ExpectTransform(
        "FlipTileLR multi", 1, 13, RamGlobal, [](Project& p) { FlipTileLR(p, 1); }, true,
        [](const Project& b, std::int32_t k, std::int32_t y) { return Multi(b, 4 * b.tileSize - 1 - k, y); },
        [](std::int32_t s, std::int32_t cx, std::int32_t, std::int32_t& fx, std::int32_t&) { fx = s - 1 - cx; });
}

TEST(TileTransform, ReflectionsOnEveryTileSize)
{
    ExpectTransform(
        "ReflectTileTB", 0, 1, RamGlobal, [](Project& p) { ReflectTileTB(p, 1); }, false,
        [](const Project& b, std::int32_t x, std::int32_t y) {
            const std::int32_t h = 8 * b.tileSize;
            // The upper half stays and the lower half becomes its mirror image. With h = 8, row 4
            // shows row 3 and row 7 shows row 0.
            return HiRes(b, x, y < h / 2 ? y : h - 1 - y);
        },
        [](std::int32_t s, std::int32_t, std::int32_t cy, std::int32_t&, std::int32_t& fy) {
            // Only cells past the middle take the attributes of their mirror cell. For s = 3 the
            // limit is 1, so cell row 2 copies row 0 and the middle row keeps its own; for s = 4
            // rows 2 and 3 copy rows 1 and 0.
            if (cy > (s - 1) / 2)
                fy = s - 1 - cy;
        });
    // With multicolour off, even ramColour 13 leaves the cells hi-res.
    ExpectTransform(
        "ReflectTileLR hi-res", 0, 13, RamGlobal, [](Project& p) { ReflectTileLR(p, 1); }, false,
        [](const Project& b, std::int32_t x, std::int32_t y) {
            const std::int32_t w = 8 * b.tileSize;
            return HiRes(b, x < w / 2 ? x : w - 1 - x, y);
        },
        [](std::int32_t s, std::int32_t cx, std::int32_t, std::int32_t& fx, std::int32_t&) {
            if (cx > (s - 1) / 2)
                fx = s - 1 - cx;
        });
    ExpectTransform(
        "ReflectTileLR multi", 1, 13, RamPerTile,
        [](Project& p) {
            // In this mode the tile's own colour decides, and 9 makes it multi-colour. It is set
            // inside op because ExpectTransform builds the project itself.
            p.tileColours[1] = 9;
            ReflectTileLR(p, 1);
        },
        true,
        [](const Project& b, std::int32_t k, std::int32_t y) {
            const std::int32_t w = 4 * b.tileSize;
            return Multi(b, k < w / 2 ? k : w - 1 - k, y);
        },
        [](std::int32_t s, std::int32_t cx, std::int32_t, std::int32_t& fx, std::int32_t&) {
            if (cx > (s - 1) / 2)
                fx = s - 1 - cx;
        });
}

TEST(TileTransform, NegateAndPixelSwapOnEveryTileSize)
{
    // Inverting both bits of a pair gives 3 - v, so 1 becomes 2 and 0 becomes 3. SameCell also
    // demands that the attribute byte behind the eight rows is not inverted.
    ExpectTransform(
        "NegateTile", 1, 13, RamGlobal, [](Project& p) { NegateTile(p, 1); }, true,
        [](const Project& b, std::int32_t k, std::int32_t y) { return 3 - Multi(b, k, y); }, SameCell);
    ExpectTransform(
        "NegateTile twice", 1, 13, RamGlobal,
        [](Project& p) {
            NegateTile(p, 1);
            NegateTile(p, 1);
        },
        true, [](const Project& b, std::int32_t k, std::int32_t y) { return Multi(b, k, y); }, SameCell);
    // The last pair swaps a value with itself and must change nothing.
    const std::int32_t pairs[][2] = {{3, 1}, {3, 2}, {1, 2}, {2, 2}};
    for (const auto& pair : pairs) {
        const std::int32_t a = pair[0];
        const std::int32_t bv = pair[1];
        // Bit pairs are exchanged also in hi-res cells.
        ExpectTransform(
            "SwapTilePixels", 0, 1, RamGlobal, [&](Project& p) { SwapTilePixels(p, 1, a, bv); }, true,
            [&](const Project& b, std::int32_t k, std::int32_t y) {
                const int v = Multi(b, k, y);
                // Both values are exchanged in one step. For the pair 3 and 1, 3 becomes 1, 1
                // becomes 3, and 0 and 2 stay.
                return v == a ? bv : v == bv ? a : v;
            },
            SameCell);
    }
    // A bit pair holds 0 to 3, so the value 4 must make the whole call do nothing, even though 1
    // is valid.
    ExpectTransform(
        "SwapTilePixels out of range", 1, 13, RamGlobal, [](Project& p) { SwapTilePixels(p, 1, 4, 1); }, true,
        [](const Project& b, std::int32_t k, std::int32_t y) { return Multi(b, k, y); }, SameCell);
}

TEST(TileTransform, PixelSlidesWrapOnEveryTileSize)
{
    // Outside per-cell colouring a slide moves pixels by one and leaves the attributes where they
    // are, hence SameCell. The return value 1 reports that the slide was done.
    ExpectTransform(
        "SlideTileUp", 0, 13, RamGlobal, [](Project& p) { EXPECT_EQ(SlideTileUp(p, 1), 1); }, false,
        [](const Project& b, std::int32_t x, std::int32_t y) { return HiRes(b, x, (y + 1) % (8 * b.tileSize)); },
        SameCell);
    ExpectTransform(
        "SlideTileDown", 1, 13, RamGlobal, [](Project& p) { EXPECT_EQ(SlideTileDown(p, 1), 1); }, true,
        [](const Project& b, std::int32_t k, std::int32_t y) {
            const std::int32_t h = 8 * b.tileSize;
            // Adding h before the remainder keeps the operand from going negative, which in C++
            // would give a negative result. For y = 0 and h = 8 the source is row 7.
            return Multi(b, k, (y + h - 1) % h);
        },
        SameCell);
    ExpectTransform(
        "SlideTileLeft hi-res", 1, 5, RamGlobal, [](Project& p) { EXPECT_EQ(SlideTileLeft(p, 1), 1); }, false,
        [](const Project& b, std::int32_t x, std::int32_t y) { return HiRes(b, (x + 1) % (8 * b.tileSize), y); },
        SameCell);
    // One step in multi-colour is a whole bit pair, so the width to wrap at is 4 pixels per cell
    // and not 8.
    ExpectTransform(
        "SlideTileLeft multi", 1, 13, RamGlobal, [](Project& p) { EXPECT_EQ(SlideTileLeft(p, 1), 1); }, true,
        [](const Project& b, std::int32_t k, std::int32_t y) { return Multi(b, (k + 1) % (4 * b.tileSize), y); },
        SameCell);
    ExpectTransform(
        "SlideTileRight multi", 1, 13, RamGlobal, [](Project& p) { EXPECT_EQ(SlideTileRight(p, 1), 1); }, true,
        [](const Project& b, std::int32_t k, std::int32_t y) {
            const std::int32_t w = 4 * b.tileSize;
            return Multi(b, (k + w - 1) % w, y);
        },
        SameCell);
    ExpectTransform(
        "SlideTileRight per tile", 1, 13, RamPerTile,
        [](Project& p) {
            p.tileColours[1] = 0x11;  // low nibble 1: hi-res, whatever ramColour says
            EXPECT_EQ(SlideTileRight(p, 1), 1);
        },
        false,
        [](const Project& b, std::int32_t x, std::int32_t y) {
            const std::int32_t w = 8 * b.tileSize;
            return HiRes(b, (x + w - 1) % w, y);
        },
        SameCell);
}

// When each cell has its own colour, the four plain slides move whole cells together with their
// attributes, just as the cell slides do.
TEST(TileTransform, CellSlidesInPerCellColouring)
{
    struct Case {
        const char* name;
        std::int32_t (*slide)(Project&, std::int32_t);
        // dx and dy point from a result cell to its source, so they run against the movement:
        // sliding up takes each cell from the one below, dy = 1.
        std::int32_t dx;
        std::int32_t dy;
    } const cases[] = {
        {"up", SlideTileUp, 0, 1},
        {"down", SlideTileDown, 0, -1},
        {"left", SlideTileLeft, 1, 0},
        {"right", SlideTileRight, -1, 0},
        {"cells up", SlideTileCellsUp, 0, 1},
        {"cells right", SlideTileCellsRight, -1, 0},
    };
    for (const Case& c : cases) {
        ExpectTransform(
            c.name, 1, 13, RamPerCell, [&](Project& p) { EXPECT_EQ(c.slide(p, 1), 1); }, false,
            [&](const Project& b, std::int32_t x, std::int32_t y) {
                const std::int32_t s = b.tileSize;
                // Adding s keeps the sum from going negative. Sliding right with s = 3, x = 2 lies
                // in cell 0, whose source is (0 - 1 + 3) % 3 = 2, so the pixel comes from column
                // 18. With s = 1 each cell is its own source and the slide still returns 1.
                const std::int32_t cx = (x / 8 + c.dx + s) % s;
                const std::int32_t cy = (y / 8 + c.dy + s) % s;
                return HiRes(b, cx * 8 + x % 8, cy * 8 + y % 8);
            },
            [&](std::int32_t s, std::int32_t cx, std::int32_t cy, std::int32_t& fx, std::int32_t& fy) {
                fx = (cx + c.dx + s) % s;
                fy = (cy + c.dy + s) % s;
            });
    }
}

TEST(TileTransform, SlidesMoveOnePixelWithWrap)
{
    for (std::int32_t s = 1; s <= 5; ++s) {
        Project p = MakeTiles(s, 0, 13, RamGlobal);
        const std::int32_t last = 8 * s - 1;
        // The calls below build on each other: left wraps the corner pixel to the last column,
        // right brings it back, up wraps it to the last row, and down returns it to the corner.
        SetTilePixel(p, 0, 0, 0, 3, 0);
        SlideTileLeft(p, 0);
        EXPECT_EQ(GetTilePixel(p, 0, last, 0), 3);
        SlideTileRight(p, 0);
        SlideTileUp(p, 0);
        EXPECT_EQ(GetTilePixel(p, 0, 0, last), 3);
        SlideTileDown(p, 0);
        EXPECT_EQ(GetTilePixel(p, 0, 0, 0), 3);
    }
    // Multi-colour: the right-edge pixel reappears at the left edge with its value.
    Project p = MakeTiles(2, 1, 13, RamGlobal);
    p.tileColours[0] = 0;
    // Size 2 gives 16 columns. Column 15 is half of the double-width pixel over columns 14 and 15,
    // so after the wrap both columns 0 and 1 must read 2.
    SetTilePixel(p, 0, 15, 4, PenMultiColour2, 0);
    SlideTileRight(p, 0);
    EXPECT_EQ(GetTilePixel(p, 0, 0, 4), 2);
    EXPECT_EQ(GetTilePixel(p, 0, 1, 4), 2);
    EXPECT_EQ(GetTilePixel(p, 0, 15, 4), 0);
}

// Low nibble 13 in an attribute marks a multi-colour cell and 5 a hi-res one. Mirroring by pairs
// turns 0x1B (00 01 10 11) into 0xE4, and mirroring by bits turns 0x01 into 0x80. Judging by the
// destination's colour instead would reverse the bits of 0x1B and give 0xD8.
TEST(TileTransform, LeftRightMirrorsJudgeEachSourceCellByItsColour)
{
    // Cells 0 and 3 are multi-colour (pixels 0 1 2 3), cells 1 and 2 hi-res
    // (rightmost pixel): each row mirrors one mode onto the other.
    struct Case {
        const char* name;
        void (*op)(Project&, std::int32_t);
        std::array<std::uint8_t, 4> rows;  // row 0 of characters 0 to 3 afterwards
        std::array<std::uint8_t, 4> attribs;
    } const cases[] = {
        {"flip", FlipTileLR, {0x80, 0xE4, 0xE4, 0x80}, {0x35, 0x2D, 0x5D, 0x45}},
        {"reflect", ReflectTileLR, {0x1B, 0xE4, 0x01, 0x80}, {0x2D, 0x2D, 0x45, 0x45}},
    };
    for (const Case& c : cases) {
        Project p = MakeTiles(2, 1, 13, RamPerCell);
        const std::array<std::uint8_t, 4> rows{0x1B, 0x01, 0x01, 0x1B};
        const std::array<std::uint8_t, 4> attribs{0x2D, 0x35, 0x45, 0x5D};
        for (std::size_t k = 0; k < 4; ++k) {
            p.charSet->data[k * CharBytes] = rows[k];
            p.cellAttribs[k] = attribs[k];
        }
        c.op(p, 0);
        for (std::size_t k = 0; k < 4; ++k) {
            EXPECT_EQ(p.charSet->data[k * CharBytes], c.rows[k]) << c.name << " cell " << k;
            EXPECT_EQ(p.cellAttribs[k], c.attribs[k]) << c.name << " cell " << k;
        }
    }
}

TEST(TileTransform, BitmapRoundTripAndLayout)
{
    Project p = MakeTiles(3, 1, 13, RamGlobal);
    Scribble(p, 5);
    const std::vector<std::uint8_t> before = p.charSet->data;
    const TileBitmap image = TileToBitmap(p, 1);
    ASSERT_EQ(image.width, 24);
    ASSERT_EQ(image.height, 24);
    ASSERT_EQ(image.pixels.size(), 576u);
    EXPECT_EQ(image.multicolour, 1);
    // A multi-colour pixel covers two bitmap columns, so columns 10 and 11 both hold pair 5.
    for (std::int32_t y = 0; y < 24; ++y)
        for (std::int32_t x = 0; x < 24; ++x)
            ASSERT_EQ(image.pixels[static_cast<std::size_t>(y * 24 + x)], Multi(p, x / 2, y));
    BitmapToTile(image, p, 1);
    EXPECT_EQ(p.charSet->data, before);
    // The bytes stay the same and only their reading changes, so each column now stands for one
    // bit.
    p.multicolour = 0;
    const TileBitmap hires = TileToBitmap(p, 1);
    EXPECT_EQ(hires.multicolour, 0);
    EXPECT_EQ(hires.pixels[5], HiRes(p, 5, 0));
    // An empty bitmap must leave the tile alone, and asking for a tile past the last one yields an
    // image of width 0.
    BitmapToTile(TileBitmap{}, p, 1);
    EXPECT_EQ(p.charSet->data, before);
    EXPECT_EQ(TileToBitmap(p, 3).width, 0);
}

TEST(TileTransform, TileOutOfRangeChangesNothing)
{
    Project p = MakeTiles(3, 1, 13, RamGlobal);
    Scribble(p, 9);
    const std::vector<std::uint8_t> chars = p.charSet->data;
    const std::vector<std::uint8_t> attribs = p.cellAttribs;
    // Slides move pixels in one mode and whole cells in the other, so the range check has to hold
    // in both.
    for (std::uint8_t mode : {RamGlobal, RamPerCell}) {
        p.ramMode = mode;
        for (std::int32_t t : {-1, 3}) {
            EXPECT_EQ(SlideTileUp(p, t), 0);
            EXPECT_EQ(SlideTileDown(p, t), 0);
            EXPECT_EQ(SlideTileLeft(p, t), 0);
            EXPECT_EQ(SlideTileRight(p, t), 0);
            EXPECT_EQ(SlideTileCellsDown(p, t), 0);
            FlipTileTB(p, t);
            FlipTileLR(p, t);
            ReflectTileTB(p, t);
            ReflectTileLR(p, t);
            NegateTile(p, t);
            SwapTilePixels(p, t, 1, 3);
        }
    }
    EXPECT_EQ(p.charSet->data, chars);
    EXPECT_EQ(p.cellAttribs, attribs);
}

}  // namespace
