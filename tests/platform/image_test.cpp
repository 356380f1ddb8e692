/*
 * Draws on small images and checks which pixels changed, covering fills, lines, copies,
 * enlargements, stamps and the colour swap. Each test builds its own images and shares no state
 * with the others. A new image is all 0, so the tests read 0 as "not drawn on", and the count of a
 * colour shows spilled pixels that a look at one spot would miss. Much of the input lies partly or
 * wholly outside the image, since drawing is expected to clip there.
 */
#include "platform/image.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgb Red = 0xFF0000;
constexpr Rgb Blue = 0x0000FF;

// Adds up the comparison itself, which is 1 for a match and 0 otherwise.
int CountColour(const Image& image, Rgb colour)
{
    int n = 0;
    for (Rgb p : image.Pixels())
        n += p == colour;
    return n;
}

TEST(Image, PlatformColourSwapsRedAndBlue)
{
    EXPECT_EQ(FromPlatformColour(0x2AB400), 0x00B42Au);
    EXPECT_EQ(FromPlatformColour(0x7FFF), 0xFF7F00u);
    EXPECT_EQ(FromPlatformColour(0x333333), 0x333333u);
}

TEST(Image, NewSizeIsBlackAndEmptyImagesIgnoreDrawing)
{
    Image image(3, 2);
    EXPECT_EQ(image.Pixels().size(), 6u);
    EXPECT_EQ(CountColour(image, 0), 6);
    Image none;
    EXPECT_TRUE(none.Empty());
    // An empty image has no pixel to write to, so each of these calls must do nothing, whether the
    // image is the target or, further down, the source.
    none.Fill(Red);
    none.FillRect(0, 0, 5, 5, Red);
    none.Line(0, 0, 5, 0, Red);
    none.SetPixel(0, 0, Red);
    none.CopyFrom(image, 0, 0);
    none.EnlargeFrom(image, 0, 0, 2);
    none.Stamp(image, 0, 0, 1);
    image.CopyFrom(none, 0, 0);
    image.EnlargeFrom(none, 0, 0, 3);
    EXPECT_TRUE(none.Pixels().empty());
    EXPECT_EQ(none.Pixel(0, 0), 0u);
    // One negative side makes the whole image empty; the size must not be worked out as -4 times
    // 5.
    Image negative(-4, 5);
    EXPECT_TRUE(negative.Empty());
    EXPECT_TRUE(negative.Pixels().empty());
}

TEST(Image, PixelAccessOutsideIsIgnored)
{
    Image image(4, 4);
    image.SetPixel(-1, 0, Red);
    // 4 is the first column outside. Unchecked, it would run on into the start of the next row,
    // which the count of red pixels would show.
    image.SetPixel(4, 0, Red);
    image.SetPixel(0, 4, Red);
    EXPECT_EQ(CountColour(image, Red), 0);
    image.SetPixel(3, 2, Red);
    EXPECT_EQ(image.Pixel(3, 2), Red);
    EXPECT_EQ(image.Row(2)[3], Red);
    EXPECT_EQ(image.Pixel(9, 9), 0u);
}

TEST(Image, FillRectClips)
{
    Image image(4, 4);
    image.FillRect(-2, -2, 4, 4, Red);  // covers 0..1 x 0..1
    EXPECT_EQ(CountColour(image, Red), 4);
    // 3 + 2147483647 does not fit an int, so the clipping must not form that sum in one. Only the
    // corner pixel (3,3) is inside.
    image.FillRect(3, 3, 100000, 2147483647, Blue);
    EXPECT_EQ(image.Pixel(3, 3), Blue);
    EXPECT_EQ(CountColour(image, Blue), 1);
    image.FrameRect(0, 0, 4, 4, Blue);
    // The border of a 4 x 4 image has 16 - 4 = 12 pixels. The blue corner from before is one of
    // them, and the inner four stay as they were.
    EXPECT_EQ(CountColour(image, Blue), 12);
}

struct LineCase {
    int x1, y1, x2, y2;
    int count;         // pixels drawn
    int endX, endY;    // the end point, never drawn
    int startX, startY;
};

TEST(Image, LinesLeaveOutTheEndPoint)
{
    // The count is the longer of the two distances: (0,0) to (7,3) draws 7 pixels, one per column.
    // Lines run both ways because the end left out changes with the direction. A line from a point
    // to itself draws nothing.
    const LineCase cases[] = {
        {0, 1, 5, 1, 5, 5, 1, 0, 1},
        {5, 1, 0, 1, 5, 0, 1, 5, 1},
        {2, 0, 2, 8, 8, 2, 8, 2, 0},
        {2, 7, 2, 0, 7, 2, 0, 2, 7},
        {0, 0, 4, 4, 4, 4, 4, 0, 0},
        {0, 0, 7, 3, 7, 7, 3, 0, 0},
        {1, 1, 1, 1, 0, 1, 1, 1, 1},
    };
    for (const LineCase& c : cases) {
        Image image(10, 10);
        image.Line(c.x1, c.y1, c.x2, c.y2, Red);
        EXPECT_EQ(CountColour(image, Red), c.count) << c.x1 << "," << c.y1 << "->" << c.x2 << "," << c.y2;
        EXPECT_EQ(image.Pixel(c.endX, c.endY), 0u);
        // For the line of length zero the start is also the end, which was just checked to be
        // black.
        if (c.count > 0) {
            EXPECT_EQ(image.Pixel(c.startX, c.startY), Red);
        }
    }
}

TEST(Image, LinesClipToTheImage)
{
    Image image(8, 8);
    image.Line(-5, 3, 100, 3, Red);
    EXPECT_EQ(CountColour(image, Red), 8);
    // Crosses the red line at (4,3) and paints over it, so all 8 pixels of the column are blue.
    image.Line(4, -100, 4, 2000000000, Blue);
    EXPECT_EQ(CountColour(image, Blue), 8);
    // The distance is 4294967294, more than a 32-bit int holds, so the line code must not compute
    // it in one.
    image.Line(-2147483647, 0, 2147483647, 0, Blue);
    EXPECT_EQ(image.Pixel(7, 0), Blue);
    image.Line(-3, -3, 12, 12, Red);
    EXPECT_EQ(image.Pixel(0, 0), Red);
    EXPECT_EQ(image.Pixel(7, 7), Red);
}

TEST(Image, CopyClipsOnBothSides)
{
    Image src(3, 3);
    // Numbers the pixels 1 to 9 row by row, so a copied value tells which source pixel it came
    // from.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            src.SetPixel(x, y, static_cast<Rgb>(y * 3 + x + 1));
    Image dst(4, 4);
    dst.CopyFrom(src, -1, 2);  // src columns 1..2, rows 0..1 land at x 0..1, y 2..3
    // Source (1,0) holds 0 * 3 + 1 + 1 = 2. The next check reads source (2,1), which holds 3 + 2 +
    // 1 = 6.
    EXPECT_EQ(dst.Pixel(0, 2), 2u);
    EXPECT_EQ(dst.Pixel(1, 3), 6u);
    EXPECT_EQ(dst.Pixel(2, 2), 0u);
    EXPECT_EQ(dst.Pixel(0, 1), 0u);
    dst.CopyFrom(src, 10, 10);
    // Three columns starting at -3 end at -1, just short of the image.
    dst.CopyFrom(src, -3, 0);
    EXPECT_EQ(dst.Pixel(0, 0), 0u);
}

TEST(Image, EnlargeMakesBlocksAndClips)
{
    Image src(2, 2);
    src.SetPixel(0, 0, 1);
    src.SetPixel(1, 0, 2);
    src.SetPixel(0, 1, 3);
    src.SetPixel(1, 1, 4);
    Image dst(7, 7);
    dst.Fill(Red);
    // Two source pixels at 3 each cover 0 to 5, so the seventh row and column keep the red fill.
    dst.EnlargeFrom(src, 0, 0, 3);
    EXPECT_EQ(dst.Pixel(0, 0), 1u);
    EXPECT_EQ(dst.Pixel(2, 2), 1u);
    EXPECT_EQ(dst.Pixel(3, 0), 2u);
    EXPECT_EQ(dst.Pixel(5, 2), 2u);
    EXPECT_EQ(dst.Pixel(0, 3), 3u);
    EXPECT_EQ(dst.Pixel(5, 5), 4u);
    EXPECT_EQ(dst.Pixel(6, 6), Red);
    EXPECT_EQ(dst.Pixel(6, 0), Red);

    Image shifted(4, 4);
    shifted.EnlargeFrom(src, -1, -1, 2);  // pixel (0,0) keeps one row and column
    EXPECT_EQ(shifted.Pixel(0, 0), 1u);
    EXPECT_EQ(shifted.Pixel(1, 0), 2u);
    EXPECT_EQ(shifted.Pixel(2, 0), 2u);
    EXPECT_EQ(shifted.Pixel(3, 0), 0u);
    EXPECT_EQ(shifted.Pixel(0, 2), 3u);
    EXPECT_EQ(shifted.Pixel(2, 2), 4u);
    // A scale of 0 draws nothing and must not end in a division by zero.
    shifted.EnlargeFrom(src, 0, 0, 0);
    EXPECT_EQ(shifted.Pixel(3, 3), 0u);
}

TEST(Image, EnlargeBandByBandEqualsEnlargeAtOnce)
{
    Image src(5, 7);
    for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
            src.SetPixel(x, y, static_cast<Rgb>(y * 16 + x + 1));
    Image whole(13, 17), banded(13, 17);
    whole.EnlargeFrom(src, -1, 2, 3);
    // The bands start at -2, 0, 2, 4, 6 and 8, so the first and last lie wholly outside the 7
    // source rows and the one at 6 half outside. The position passed is that of the whole
    // enlargement, not of the band.
    for (int first = -2; first < 9; first += 2)
        banded.EnlargeRowsFrom(src, first, 2, -1, 2, 3);
    EXPECT_EQ(banded.Pixels(), whole.Pixels());
    EXPECT_EQ(whole.Pixel(0, 2), 1u);
    EXPECT_EQ(whole.Pixel(2, 2), 2u);
    // Column (12 + 1) / 3 = 4 and row (16 - 2) / 3 = 4 of the source, in whole numbers.
    EXPECT_EQ(whole.Pixel(12, 16), static_cast<Rgb>(4 * 16 + 5));
    Image untouched(13, 17);
    // Row 7 is the first past the end, and the next call asks for no rows: neither may draw.
    untouched.EnlargeRowsFrom(src, 7, 3, 0, 0, 3);
    untouched.EnlargeRowsFrom(src, 2, 0, 0, 0, 3);
    EXPECT_EQ(CountColour(untouched, 0), 13 * 17);
}

TEST(Image, StampSkipsTheTransparentColour)
{
    Image glyph(2, 1);
    glyph.SetPixel(0, 0, Blue);
    glyph.SetPixel(1, 0, 0xFF00FF);
    Image dst(3, 3);
    dst.Fill(Red);
    dst.Stamp(glyph, 2, 1, 0xFF00FF);
    // With Blue as the transparent colour the other pixel is drawn. It lands on (0,0), while the
    // blue one falls outside at x = -1.
    dst.Stamp(glyph, -1, 0, Blue);
    EXPECT_EQ(dst.Pixel(2, 1), Blue);
    EXPECT_EQ(dst.Pixel(0, 0), 0xFF00FFu);
    EXPECT_EQ(CountColour(dst, Red), 7);
}

}  // namespace
