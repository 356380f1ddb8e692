/*
 * Checks how a Project's buffers are sized, filled, emptied and rearranged. A character takes nine
 * bytes, and a tile of size s owns s * s cells, numbered tile by tile and row by row within a
 * tile. The cell arrays hold one entry per cell, while the character set and the map are separate
 * records reached through pointers. Apart from the pen colour test, every test starts from the
 * default project, and those that alter it check both what changed and what had to survive. Each
 * test builds its own project, so none depends on another having run.
 */
#include <gtest/gtest.h>

#include "model/project.h"

// The four colours get distinct values in pen order, background, mc1, mc2, RAM, so two swapped
// pens would fail here.
TEST(PenColour, AddressesThePenColoursByPenValue)
{
    Project p;
    p.bgColour = 1;
    p.mc1Colour = 2;
    p.mc2Colour = 3;
    p.ramColour = 4;
    for (int pen = 0; pen < 4; ++pen)
        EXPECT_EQ(PenColour(p, pen), pen + 1);
}

namespace {

Project DefaultProject()
{
    Project p;
    InitDefaultProject(p);
    return p;
}

// An empty mapping also counts as the identity, so callers check the size separately.
bool IsIdentity(const std::vector<std::uint32_t>& cellChars)
{
    for (std::size_t k = 0; k < cellChars.size(); ++k) {
        if (cellChars[k] != k)
            return false;
    }
    return true;
}

}  // namespace

TEST(DefaultProject, HasTheDocumentedContents)
{
    const Project p = DefaultProject();
    EXPECT_EQ(p.tileSize, 4);
    EXPECT_EQ(p.tileCount, 8);
    EXPECT_EQ(p.charSet->count, 128);
    // The size check is an ASSERT because the loop after it would pass on an empty buffer. 8 tiles
    // of 4 x 4 cells give 128 characters, 1152 bytes in all.
    ASSERT_EQ(p.charSet->data.size(), 128u * 9);
    for (std::uint8_t b : p.charSet->data)
        ASSERT_EQ(b, 0);
    ASSERT_EQ(p.cellChars.size(), 128u);
    EXPECT_TRUE(IsIdentity(p.cellChars));
    ASSERT_EQ(p.cellAttribs.size(), 128u);
    for (std::uint8_t a : p.cellAttribs)
        ASSERT_EQ(a, 13);
    for (std::uint8_t c : p.tileColours)
        ASSERT_EQ(c, 13);
    EXPECT_EQ(p.map->width, 8);
    EXPECT_EQ(p.map->height, 5);
    EXPECT_EQ(p.map->cells, std::vector<std::uint8_t>(40, 0));
    EXPECT_EQ(p.bgColour, 11);
    EXPECT_EQ(p.mc1Colour, 0);
    EXPECT_EQ(p.mc2Colour, 1);
    EXPECT_EQ(p.ramColour, 13);
    EXPECT_EQ(p.multicolour, 1);
    EXPECT_EQ(p.ramMode, RamGlobal);
    EXPECT_EQ(p.curPen, 3);
    EXPECT_EQ(p.curChar, 0);
    EXPECT_EQ(p.curTile, 0);
    EXPECT_EQ(p.curMaterial, 0);
    EXPECT_EQ(p.selFirst, 0);
    EXPECT_EQ(p.selLast, 0);
}

TEST(AllocateProject, SizesEveryBuffer)
{
    struct Case {
        std::int32_t tileSize, tileCount, width, height, charCount;
        std::size_t expectChars, expectCells;
    };
    // A character count of 0 asks for one character per cell: 3 * 3 * 8 = 72. Any other count is
    // taken as given, so 256 tiles of 2 x 2 have 1024 cells but only 256 characters. The last row
    // has a map without cells.
    const Case cases[] = {
        {3, 8, 8, 5, 0, 72, 72},
        {2, 256, 40, 25, 256, 256, 1024},
        {5, 128, 8, 512, 0, 3200, 3200},
        {4, 256, 40, 25, 256, 256, 4096},
        {1, 1, 0, 0, 0, 1, 1},
    };
    for (const Case& c : cases) {
        Project p = DefaultProject();
        AllocateProject(p, c.tileSize, c.tileCount, c.width, c.height, c.charCount);
        EXPECT_EQ(p.charSet->count, static_cast<std::int32_t>(c.expectChars));
        EXPECT_EQ(p.charSet->data.size(), c.expectChars * 9);
        EXPECT_EQ(p.cellChars.size(), c.expectCells);
        EXPECT_EQ(p.cellAttribs.size(), c.expectCells);
        EXPECT_EQ(CellCount(p), c.expectCells);
        EXPECT_EQ(p.map->cells.size(), static_cast<std::size_t>(c.width) * static_cast<std::size_t>(c.height));
        EXPECT_EQ(p.map->width, c.width);
        EXPECT_EQ(p.map->height, c.height);
        EXPECT_EQ(p.multicolour, 1);
        EXPECT_EQ(p.ramColour, 13);
    }
}

TEST(FreeProject, ReleasesBuffersKeepsSizesAndRecords)
{
    Project p = DefaultProject();
    // The address is kept to show that freeing empties the CharSet in place and does not replace
    // the record.
    const CharSet* charSet = p.charSet.get();
    FreeProject(p);
    EXPECT_EQ(p.charSet.get(), charSet);
    EXPECT_TRUE(p.charSet->data.empty());
    EXPECT_TRUE(p.map->cells.empty());
    EXPECT_TRUE(p.cellChars.empty());
    EXPECT_TRUE(p.cellAttribs.empty());
    EXPECT_EQ(p.tileCount, 8);
    EXPECT_EQ(p.map->width, 8);
    AllocateProject(p, 4, 256, 40, 25, 256);
    ResetProject(p, 0);
    EXPECT_EQ(p.charSet->count, 256);
    EXPECT_EQ(p.cellChars.size(), 4096u);
    // The mapping runs over all 4096 cells, beyond the 256 characters that were allocated, and is
    // not clamped to the set.
    EXPECT_EQ(p.cellChars[4095], 4095u);
}

// With either flag the cursor, the selection and the buffers go back to their defaults, while the
// RAM colour, the multicolour switch and the RAM mode stay as they were. Only the background and
// the two multicolour colours depend on the flag.
TEST(ResetProject, ColourFlagDecidesTheSharedColoursOnly)
{
    for (int flag : {0, 1}) {
        Project p = DefaultProject();
        // Every value set from here on differs from its default, so a field that is wrongly reset
        // or wrongly kept shows up.
        p.bgColour = 2;
        p.mc1Colour = 3;
        p.mc2Colour = 4;
        p.ramColour = 9;
        p.multicolour = 0;
        p.ramMode = RamPerCell;
        p.curChar = 7;
        p.curTile = 3;
        p.curPen = 1;
        p.curMaterial = 5;
        p.selFirst = 2;
        p.selLast = 6;
        p.charSet->data[17] = 0xAA;
        p.cellChars[3] = 0;
        p.cellAttribs[9] = 0x51;
        p.tileColours[200] = 1;
        p.map->cells[39] = 7;
        ResetProject(p, flag);
        EXPECT_EQ(p.bgColour, flag ? 11 : 2);
        EXPECT_EQ(p.mc1Colour, flag ? 0 : 3);
        EXPECT_EQ(p.mc2Colour, flag ? 1 : 4);
        EXPECT_EQ(p.ramColour, 9);
        EXPECT_EQ(p.multicolour, 0);
        EXPECT_EQ(p.ramMode, RamPerCell);
        EXPECT_EQ(p.curChar, 0);
        EXPECT_EQ(p.curTile, 0);
        EXPECT_EQ(p.curPen, 3);
        EXPECT_EQ(p.curMaterial, 0);
        EXPECT_EQ(p.selFirst, 0);
        EXPECT_EQ(p.selLast, 0);
        EXPECT_EQ(p.charSet->data[17], 0);
        EXPECT_EQ(p.cellChars[3], 3u);
        EXPECT_EQ(p.cellAttribs[9], 13);
        EXPECT_EQ(p.tileColours[200], 13);
        EXPECT_EQ(p.map->cells[39], 0);
        EXPECT_EQ(p.tileCount, 8);
        EXPECT_EQ(p.charSet->count, 128);
    }
}

TEST(SetTileCount, ShrinksAndGrowsCellBuffers)
{
    struct Case {
        std::int32_t tiles;
        std::size_t cells, kept;
    };
    // At 16 cells per tile, 10 tiles need 160 cells: the first 128 keep their attributes and the
    // 32 new ones get 13.
    const Case cases[] = {{4, 64, 64}, {10, 160, 128}, {8, 128, 128}, {0, 0, 0}};
    for (const Case& c : cases) {
        Project p = DefaultProject();
        for (std::size_t k = 0; k < 128; ++k)
            p.cellAttribs[k] = static_cast<std::uint8_t>(k);
        // This breaks the identity, so the later check shows that the mapping is rewritten from
        // the start and not just extended.
        p.cellChars[0] = 5;
        SetTileCount(p, c.tiles);
        EXPECT_EQ(p.tileCount, c.tiles);
        ASSERT_EQ(p.cellAttribs.size(), c.cells);
        ASSERT_EQ(p.cellChars.size(), c.cells);
        EXPECT_TRUE(IsIdentity(p.cellChars));
        for (std::size_t k = 0; k < c.cells; ++k)
            ASSERT_EQ(p.cellAttribs[k], k < c.kept ? k : 13u) << k;
        EXPECT_EQ(p.charSet->count, 128);
        EXPECT_EQ(p.map->cells.size(), 40u);
    }
}

TEST(ResizeCharSet, KeepsLeadingCharactersAndZeroFills)
{
    for (std::int32_t n : {200, 10, 128, 0}) {
        Project p = DefaultProject();
        // The pattern runs from 1 to 251 and is never 0, so kept bytes can't be mistaken for zero
        // fill. Growing to 200 characters must leave bytes 1152 to 1799 zero.
        for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
            p.charSet->data[i] = static_cast<std::uint8_t>(i % 251 + 1);
        const CharSet* record = p.charSet.get();
        ResizeCharSet(*p.charSet, n);
        EXPECT_EQ(p.charSet.get(), record);
        EXPECT_EQ(p.charSet->count, n);
        ASSERT_EQ(p.charSet->data.size(), static_cast<std::size_t>(n) * 9);
        for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
            ASSERT_EQ(p.charSet->data[i], i < 128 * 9 ? i % 251 + 1 : 0u) << i;
    }
}

namespace {

// Marks every character with its index and every cell attribute likewise.
void MarkCharacters(Project& p)
{
    for (std::int32_t c = 0; c < p.charSet->count; ++c) {
        for (int j = 0; j < 9; ++j)
            p.charSet->data[static_cast<std::size_t>(c) * 9 + j] = static_cast<std::uint8_t>(c + j + 1);
    }
    // The product wraps at 256, so cell 37 gets 259 - 256 = 3. As 7 is odd, the first 256 cells
    // still get distinct values.
    for (std::size_t k = 0; k < p.cellAttribs.size(); ++k)
        p.cellAttribs[k] = static_cast<std::uint8_t>(k * 7);
}

// Must stay in step with the formula in MarkCharacters: tests use it to work out the expected byte
// j of character c without keeping a copy. For 128 characters the marks run from 1 to 136, so none
// looks like an empty byte.
std::uint8_t Mark(std::size_t c, int j)
{
    return static_cast<std::uint8_t>(c + static_cast<std::size_t>(j) + 1);
}

}  // namespace

TEST(ChangeTileSize, FourToTwoToFourKeepsTheTopLeftCells)
{
    Project p = DefaultProject();
    MarkCharacters(p);
    ChangeTileSize(p, 2);
    EXPECT_EQ(p.tileSize, 2);
    EXPECT_EQ(p.tileCount, 8);
    ASSERT_EQ(p.charSet->count, 32);
    ASSERT_EQ(p.charSet->data.size(), 32u * 9);
    ASSERT_EQ(p.cellAttribs.size(), 32u);
    EXPECT_TRUE(IsIdentity(p.cellChars));
    for (std::size_t t = 0; t < 8; ++t) {
        for (std::size_t y = 0; y < 2; ++y) {
            for (std::size_t x = 0; x < 2; ++x) {
                // The same cell has a different index at each tile size. For t = 1, y = 1, x = 0
                // it is 4 + 2 = 6 now and was 16 + 4 = 20 before.
                const std::size_t now = 4 * t + 2 * y + x, old = 16 * t + 4 * y + x;
                for (int j = 0; j < 9; ++j)
                    ASSERT_EQ(p.charSet->data[now * 9 + j], Mark(old, j));
                ASSERT_EQ(p.cellAttribs[now], static_cast<std::uint8_t>(old * 7));
            }
        }
    }

    ChangeTileSize(p, 4);
    ASSERT_EQ(p.charSet->count, 128);
    ASSERT_EQ(p.cellAttribs.size(), 128u);
    EXPECT_TRUE(IsIdentity(p.cellChars));
    for (std::size_t t = 0; t < 8; ++t) {
        for (std::size_t y = 0; y < 4; ++y) {
            for (std::size_t x = 0; x < 4; ++x) {
                const std::size_t k = 16 * t + 4 * y + x;
                // Shrinking dropped everything outside the top-left 2 x 2 cells, so growing back
                // can't restore it: those cells get zeroed characters and attribute 13.
                const bool kept = x < 2 && y < 2;
                for (int j = 0; j < 9; ++j)
                    ASSERT_EQ(p.charSet->data[k * 9 + j], kept ? Mark(k, j) : 0);
                ASSERT_EQ(p.cellAttribs[k], kept ? static_cast<std::uint8_t>(k * 7) : 13);
            }
        }
    }
}

TEST(ChangeTileSize, ToTheSameSizeRebuildsTheSameData)
{
    Project p = DefaultProject();
    MarkCharacters(p);
    // The character data must still come out unchanged, so each cell takes the character at its
    // own index and not the one its mapping names.
    p.cellChars[3] = 0;  // a compressed mapping is replaced by the identity
    const std::vector<std::uint8_t> chars = p.charSet->data;
    const std::vector<std::uint8_t> attribs = p.cellAttribs;
    p.tileColours[4] = 2;
    p.map->cells[1] = 3;
    ChangeTileSize(p, 4);
    EXPECT_EQ(p.charSet->data, chars);
    EXPECT_EQ(p.cellAttribs, attribs);
    EXPECT_TRUE(IsIdentity(p.cellChars));
    EXPECT_EQ(p.tileColours[4], 2);
    EXPECT_EQ(p.map->cells[1], 3);
}

TEST(ChangeTileSize, CharactersPastTheSetBecomeEmpty)
{
    // The ripper's fresh project: 256 characters for 256 tiles of 4 x 4.
    Project p = DefaultProject();
    FreeProject(p);
    AllocateProject(p, 4, 256, 40, 25, 256);
    ResetProject(p, 0);
    MarkCharacters(p);
    // Each step works on the result of the one before. Only the step to 5 meets cells without a
    // character; from then on the set has one character for every cell.
    for (std::int32_t size : {5, 2, 1, 3}) {
        const std::int32_t old = p.tileSize;
        const std::vector<std::uint8_t> before = p.charSet->data;
        const std::int32_t oldCount = p.charSet->count;
        ChangeTileSize(p, size);
        const std::size_t n = 256u * size * size;
        ASSERT_EQ(p.charSet->count, static_cast<std::int32_t>(n));
        ASSERT_EQ(p.cellAttribs.size(), n);
        for (std::size_t t = 0; t < 256; ++t) {
            // Only the corner common to both sizes has a source cell, so the loops stop at the
            // smaller size.
            for (std::int32_t y = 0; y < std::min(size, old); ++y) {
                for (std::int32_t x = 0; x < std::min(size, old); ++x) {
                    const std::size_t src = t * old * old + y * old + x;
                    const std::size_t dst = t * size * size + y * size + x;
                    for (int j = 0; j < 9; ++j) {
                        const std::uint8_t expect =
                            src < static_cast<std::size_t>(oldCount) ? before[src * 9 + j] : 0;
                        ASSERT_EQ(p.charSet->data[dst * 9 + j], expect);
                    }
                }
            }
        }
    }
}
