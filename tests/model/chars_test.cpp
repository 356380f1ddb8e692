/*
 * Checks the character functions on small sets built in memory, nine bytes a character: eight
 * pixel rows, then one attribute byte. SetOf makes a zeroed set, while SetRows and CharAt write
 * and read raw bytes without going through the functions under test, so the expected bytes are
 * independent of them. Characters, coordinates and values out of range are passed as well, to show
 * that they change nothing or give a fixed answer. The helpers check no range themselves, so they
 * must be given characters that exist.
 */
#include <gtest/gtest.h>

#include <array>

#include "model/chars.h"

namespace {

using Bytes = std::array<std::uint8_t, 9>;

CharSet SetOf(std::int32_t count)
{
    CharSet set;
    set.count = count;
    set.data.assign(static_cast<std::size_t>(count) * 9, 0);
    return set;
}

Bytes CharAt(const CharSet& set, std::int32_t c)
{
    Bytes b{};
    std::copy_n(set.data.begin() + c * 9, 9, b.begin());
    return b;
}

void SetRows(CharSet& set, std::int32_t c, const Bytes& b)
{
    std::copy(b.begin(), b.end(), set.data.begin() + c * 9);
}

}  // namespace

TEST(CharPixels, WritesSetTheDocumentedBits)
{
    struct Case {
        std::int32_t x, value;
        int mc;
        std::uint8_t row;
    };
    // The last column is the byte expected in row 2. In hi-res, x 3 is bit 7 - 3 = 4, so 0x10. In
    // multi-colour, x counts bit pairs from the left, so x 1 with value 2 puts 10 into bits 5-4,
    // giving 0x20.
    const Case cases[] = {
        {0, 3, 0, 0x80}, {7, 1, 0, 0x01}, {3, 2, 0, 0x10}, {0, 3, 1, 0xC0},
        {3, 1, 1, 0x01}, {1, 2, 1, 0x20}, {2, 0, 1, 0x00},
        {0, 4, 1, 0x00}, {0, -1, 1, 0x00},  // multi-colour values outside 0..3 are ignored
        {8, 3, 0, 0x00}, {4, 3, 1, 0x00}, {-1, 3, 0, 0x00},
    };
    for (const Case& c : cases) {
        CharSet set = SetOf(2);
        SetCharPixel(set, 1, c.x, 2, c.value, c.mc);
        EXPECT_EQ(set.data[9 + 2], c.row) << c.x << " " << c.value << " " << c.mc;
        for (std::size_t i = 0; i < set.data.size(); ++i) {
            // Byte 11 is row 2 of character 1; a change elsewhere means the write strayed into
            // another row, the attribute or character 0.
            if (i != 11) {
                ASSERT_EQ(set.data[i], 0);
            }
        }
    }
}

TEST(CharPixels, ClearingAndReadingBack)
{
    CharSet set = SetOf(1);
    set.data[0] = 0xFF;
    // Hi-res x 2 is bit 5, so 0xFF loses 0x20 and becomes 0xDF.
    SetCharPixel(set, 0, 2, 0, 0, 0);
    EXPECT_EQ(set.data[0], 0xDF);
    SetCharPixel(set, 0, 2, 0, 1, 1);  // pair 3-2 := 01
    EXPECT_EQ(set.data[0], 0xD7);
    // 0xD7 is 11 01 01 11, so the multi-colour pixels read 3, 1, 1, 3. Hi-res reads give 3 for a
    // set bit, not 1, and 0 for a clear one.
    EXPECT_EQ(GetCharPixel(set, 0, 2, 0, 1), 1);
    EXPECT_EQ(GetCharPixel(set, 0, 1, 0, 1), 1);
    EXPECT_EQ(GetCharPixel(set, 0, 5, 0, 0), 3);
    EXPECT_EQ(GetCharPixel(set, 0, 0, 0, 1), 3);
    EXPECT_EQ(GetCharPixel(set, 0, 3, 0, 1), 3);
    EXPECT_EQ(GetCharPixel(set, 0, 2, 0, 0), 0);
    EXPECT_EQ(GetCharPixel(set, 0, 4, 0, 0), 0);
    EXPECT_EQ(GetCharPixel(set, 0, 0, 0, 0), 3);
    SetCharPixel(set, 0, 4, 1, 2, 0);  // hi-res: any non-zero value sets the bit
    EXPECT_EQ(GetCharPixel(set, 0, 4, 1, 0), 3);
}

TEST(CharPixels, OutOfRangeReadsMinusOne)
{
    CharSet set = SetOf(2);
    struct Case {
        std::int32_t c, x, y;
        int mc;
    };
    // The limit on x depends on the mode: 4 is already outside in multi-colour, while hi-res goes
    // up to 7.
    const Case cases[] = {{0, 0, 8, 0}, {0, 4, 0, 1}, {0, 8, 0, 0}, {2, 0, 0, 0}, {-1, 0, 0, 1}, {0, 0, -1, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(GetCharPixel(set, c.c, c.x, c.y, c.mc), -1);
    // A count above the buffer never reads past it.
    set.count = 5;
    // Character 3 lies below the count of 5, but would start at byte 27 of an 18-byte buffer.
    EXPECT_EQ(GetCharPixel(set, 3, 0, 0, 0), -1);
}

TEST(CharTransforms, RowTables)
{
    struct Case {
        const char* name;
        void (*op)(CharSet&, std::int32_t);
        std::uint8_t in, out;
    };
    // Multi-colour operations treat a row as four pairs: 0x1B is 00 01 10 11, so a flip gives 11
    // 10 01 00, 0xE4. A reflection mirrors the left half onto the right: hi-res 0x1F keeps 0001
    // and appends 1000, 0x18. Swapping 0 and 2 in 0x1B gives 10 01 00 11, 0x93. Values outside
    // 0..3 leave the row as it is.
    const Case cases[] = {
        {"negate", [](CharSet& s, std::int32_t c) { NegateChar(s, c); }, 0x00, 0xFF},
        {"negate", [](CharSet& s, std::int32_t c) { NegateChar(s, c); }, 0x1B, 0xE4},
        {"flipLR mc", [](CharSet& s, std::int32_t c) { FlipCharLR(s, c, 1); }, 0x1B, 0xE4},
        {"flipLR mc", [](CharSet& s, std::int32_t c) { FlipCharLR(s, c, 1); }, 0xC1, 0x43},
        {"flipLR hires", [](CharSet& s, std::int32_t c) { FlipCharLR(s, c, 0); }, 0x01, 0x80},
        {"flipLR hires", [](CharSet& s, std::int32_t c) { FlipCharLR(s, c, 0); }, 0xC2, 0x43},
        {"reflectLR hires", [](CharSet& s, std::int32_t c) { ReflectCharLR(s, c, 0); }, 0xC0, 0xC3},
        {"reflectLR hires", [](CharSet& s, std::int32_t c) { ReflectCharLR(s, c, 0); }, 0x1F, 0x18},
        {"reflectLR mc", [](CharSet& s, std::int32_t c) { ReflectCharLR(s, c, 1); }, 0x90, 0x96},
        {"reflectLR mc", [](CharSet& s, std::int32_t c) { ReflectCharLR(s, c, 1); }, 0x4F, 0x41},
        {"swap 3,1", [](CharSet& s, std::int32_t c) { SwapCharPixels(s, c, 3, 1); }, 0xFF, 0x55},
        {"swap 3,1", [](CharSet& s, std::int32_t c) { SwapCharPixels(s, c, 3, 1); }, 0x55, 0xFF},
        {"swap 3,1", [](CharSet& s, std::int32_t c) { SwapCharPixels(s, c, 3, 1); }, 0x00, 0x00},
        {"swap 0,2", [](CharSet& s, std::int32_t c) { SwapCharPixels(s, c, 0, 2); }, 0x1B, 0x93},
        {"swap 2,2", [](CharSet& s, std::int32_t c) { SwapCharPixels(s, c, 2, 2); }, 0x1B, 0x1B},
        {"swap 3,4", [](CharSet& s, std::int32_t c) { SwapCharPixels(s, c, 3, 4); }, 0xFF, 0xFF},
        {"swap -1,0", [](CharSet& s, std::int32_t c) { SwapCharPixels(s, c, -1, 0); }, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        CharSet set = SetOf(2);
        Bytes b{};
        b.fill(c.in);
        // The attribute byte gets a value unlike the rows, since a transform that ran over nine
        // bytes instead of eight would alter it.
        b[8] = 0x5A;
        SetRows(set, 1, b);
        c.op(set, 1);
        const Bytes after = CharAt(set, 1);
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(after[y], c.out) << c.name << " in " << int(c.in);
        EXPECT_EQ(after[8], 0x5A) << c.name;
        EXPECT_EQ(CharAt(set, 0), Bytes{}) << c.name;
        c.op(set, 2);  // past the set: nothing
        c.op(set, -1);
    }
}

// A flip reverses the eight rows; a reflection keeps the top four and mirrors them into the bottom
// four. Neither moves the attribute byte.
TEST(CharTransforms, VerticalOperations)
{
    CharSet set = SetOf(1);
    const Bytes rows{1, 2, 3, 4, 5, 6, 7, 8, 0x77};
    SetRows(set, 0, rows);
    FlipCharTB(set, 0);
    EXPECT_EQ(CharAt(set, 0), (Bytes{8, 7, 6, 5, 4, 3, 2, 1, 0x77}));
    SetRows(set, 0, rows);
    ReflectCharTB(set, 0);
    EXPECT_EQ(CharAt(set, 0), (Bytes{1, 2, 3, 4, 4, 3, 2, 1, 0x77}));
}

TEST(CharCopies, GetPutClearMoveSwap)
{
    CharSet set = SetOf(8);
    const Bytes five{1, 2, 3, 4, 5, 6, 7, 8, 9};
    PutChar(set, 5, five.data());
    Bytes out;
    out.fill(0xEE);
    GetChar(set, 5, out.data());
    EXPECT_EQ(out, five);
    GetChar(set, 8, out.data());  // past the set: nine zero bytes, never stale ones
    EXPECT_EQ(out, Bytes{});
    PutChar(set, 8, five.data());
    PutChar(set, -1, five.data());
    // Still 8 x 9 bytes: a refused put must not grow the buffer.
    EXPECT_EQ(set.data.size(), 72u);

    MoveChar(set, 5, 2);
    EXPECT_EQ(CharAt(set, 2), five);
    EXPECT_EQ(CharAt(set, 5), Bytes{});
    // A move ends with the source cleared, so moving a character onto itself erases it.
    MoveChar(set, 2, 2);
    EXPECT_EQ(CharAt(set, 2), Bytes{});
    PutChar(set, 2, five.data());
    // With a target past the set the source must survive, otherwise the character would be lost.
    MoveChar(set, 2, 8);
    EXPECT_EQ(CharAt(set, 2), five);

    ClearChar(set, 2);
    EXPECT_EQ(CharAt(set, 2), Bytes{});
}

TEST(CharCopies, SwapCharsNeedsBothInRange)
{
    Project p;
    *p.charSet = SetOf(4);
    const Bytes a{1, 1, 1, 1, 1, 1, 1, 1, 0x10}, b{2, 2, 2, 2, 2, 2, 2, 2, 0x20};
    SetRows(*p.charSet, 0, a);
    SetRows(*p.charSet, 3, b);
    SwapChars(p, 0, 3);
    EXPECT_EQ(CharAt(*p.charSet, 0), b);
    EXPECT_EQ(CharAt(*p.charSet, 3), a);
    SwapChars(p, 0, 0);
    EXPECT_EQ(CharAt(*p.charSet, 0), b);
    SwapChars(p, 0, 4);
    SwapChars(p, -1, 3);
    EXPECT_EQ(CharAt(*p.charSet, 0), b);
    EXPECT_EQ(CharAt(*p.charSet, 3), a);
}

// Empty looks at all nine bytes, blank at the eight pixel rows alone, and equality includes the
// attribute. Characters outside the set are neither empty, blank nor equal to another.
TEST(CharTests, EmptyBlankEqual)
{
    CharSet set = SetOf(3);
    set.data[8] = 0x20;  // character 0: attribute only
    EXPECT_FALSE(IsCharEmpty(set, 0));
    EXPECT_TRUE(IsCharBlank(set, 0));
    EXPECT_TRUE(IsCharEmpty(set, 1));
    EXPECT_FALSE(IsCharEmpty(set, 3));
    EXPECT_FALSE(IsCharBlank(set, -1));
    EXPECT_FALSE(CharsEqual(set, 0, 1));
    EXPECT_TRUE(CharsEqual(set, 1, 2));
    EXPECT_FALSE(CharsEqual(set, 2, 3));
    set.data[9 + 8] = 0x20;
    EXPECT_TRUE(CharsEqual(set, 0, 1));
}

TEST(CharSetTests, EmptinessAndAttributeCleanUps)
{
    EXPECT_TRUE(IsCharSetEmpty(SetOf(0)));
    CharSet set = SetOf(128);
    EXPECT_TRUE(IsCharSetEmpty(set));
    // The lowest right pixel of the last character, so a scan that stops early would still report
    // an empty set.
    SetCharPixel(set, 127, 7, 7, 3, 0);
    EXPECT_FALSE(IsCharSetEmpty(set));

    CharSet attrs = SetOf(2);
    attrs.data[8] = 0xA5;
    attrs.data[17] = 0x3C;
    CharSet colours = attrs;
    // Materials are the high half of the attribute and colours the low half: 0xA5 becomes 0x05
    // here and 0xA0 below.
    ClearCharMaterials(attrs);
    EXPECT_EQ(attrs.data[8], 0x05);
    EXPECT_EQ(attrs.data[17], 0x0C);
    ClearCharColours(colours);
    EXPECT_EQ(colours.data[8], 0xA0);
    EXPECT_EQ(colours.data[17], 0x30);
}
