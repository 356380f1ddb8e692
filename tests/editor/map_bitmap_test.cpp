// The map bitmap file: golden bytes from the BMP layout, pieces of a strip,
// the size rule and its refusals.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "editor/map_bitmap.h"
#include "exchange/scratch_dir.h"
#include "model/map.h"
#include "view_fixture.h"

namespace {

// Checks that a project's map is written as a 32-bit BMP picture, and that a map which is empty or
// too large is refused before any memory or disk is used. The small map's expected file is built
// byte by byte from the BMP layout and a hand-written pixel rule, so it does not depend on the
// project's own drawing code. The same expected bytes then serve for writing in pieces of several
// sizes. Each test works in a scratch folder of its own, whose entry count shows whether anything
// was left behind.
class MapBitmap : public ::testing::Test {
protected:
    std::string Path(const std::string& name) const { return dir_.File(name); }
    // Folders count as entries too, which the test with a folder in the target's place relies on.
    std::size_t FilesInFolder() const { return dir_.EntryCount(); }
    static std::vector<std::uint8_t> Read(const std::string& path) { return ReadAll(path); }

private:
    // The test framework builds a new fixture for each test, so every count starts from an empty
    // folder.
    ScratchDir dir_;
};

// Hi-res, tile size 1, two tiles, global RAM colour 1 (white) on background 6.
// Character 0 has its top row 0xF0, character 1 a diagonal 0x80 >> row.
// Map 3 x 2: 0 1 7 / 1 0 1; tile 7 is past the tile count and shows tile 0.
void MakeSmallMap(Project& p)
{
    InitDefaultProject(p);
    AllocateProject(p, 1, 2, 3, 2, 0);
    ResetProject(p, 1);
    p.multicolour = 0;
    // One RAM colour for all tiles keeps the picture to two colours, so the expected pixels need
    // no colour per tile.
    p.ramMode = RamGlobal;
    p.ramColour = 1;
    p.bgColour = 6;
    for (int r = 0; r < 8; ++r) {
        p.charSet->data[static_cast<std::size_t>(r)] = r == 0 ? 0xF0 : 0x00;
        // With tile size 1 a tile is a single character, so tile 1 starts CharBytes after tile 0.
        p.charSet->data[CharBytes + static_cast<std::size_t>(r)] = static_cast<std::uint8_t>(0x80 >> r);
    }
    p.map->cells = {0, 1, 7, 1, 0, 1};
}

void Le32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    // The lowest byte goes first: the file size 54 + 24 * 16 * 4 = 1590 is 0x636 and becomes 36 06
    // 00 00.
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::vector<std::uint8_t> SmallMapGolden()
{
    const std::uint32_t width = 24, height = 16;
    std::vector<std::uint8_t> bmp = {'B', 'M'};
    Le32(bmp, 54 + width * height * 4);  // file size
    Le32(bmp, 0);                        // reserved
    Le32(bmp, 54);                       // pixel data offset
    Le32(bmp, 40);                       // information header size
    Le32(bmp, width);
    Le32(bmp, height);                   // positive: bottom row first
    bmp.insert(bmp.end(), {1, 0, 32, 0});  // one plane, 32 bits per pixel
    Le32(bmp, 0);                        // no compression
    Le32(bmp, width * height * 4);       // image size
    // The last four header fields, resolution in both directions and the two colour counts, are
    // all zero.
    for (int i = 0; i < 4; ++i)
        Le32(bmp, 0);
    const int map[2][3] = {{0, 1, 0}, {1, 0, 1}};  // as shown
    // Rows run from the bottom up to match the positive height. At 4 bytes a pixel, each row is
    // already a multiple of 4 bytes long and needs no padding.
    for (int y = static_cast<int>(height) - 1; y >= 0; --y) {
        for (int x = 0; x < static_cast<int>(width); ++x) {
            const int tile = map[y / 8][x / 8], row = y % 8, column = x % 8;
            // 0xF0 sets the four left pixels of row 0, and 0x80 >> row sets the pixel whose column
            // equals the row.
            const bool ink = tile == 0 ? (row == 0 && column < 4) : (row == column);
            const std::uint32_t rgb = TestPepto[ink ? 1 : 6];
            bmp.insert(bmp.end(), {static_cast<std::uint8_t>(rgb), static_cast<std::uint8_t>(rgb >> 8),
                                   static_cast<std::uint8_t>(rgb >> 16), 0});
        }
    }
    return bmp;
}

TEST_F(MapBitmap, SmallMapGoldenBytes)
{
    Project p;
    MakeSmallMap(p);
    const std::string path = Path("small.bmp");
    MapBitmapStats stats;
    ASSERT_TRUE(WriteMapBitmap(p, PeptoTables(), path, {}, &stats));
    EXPECT_EQ(Read(path), SmallMapGolden());
    EXPECT_EQ(FilesInFolder(), 1u);  // no temporary left beside it
}

TEST_F(MapBitmap, StripsRenderedInPiecesGiveTheSameFile)
{
    Project p;
    MakeSmallMap(p);
    const std::size_t tileBytes = 8 * 8 * 4;
    // The sizes run from less than one tile to the full strip of 3 tiles. The file name stays the
    // same, so the later rounds also replace an existing file.
    for (std::size_t piece : {std::size_t{1}, tileBytes, 2 * tileBytes, 3 * tileBytes}) {
        SCOPED_TRACE(piece);
        const std::string path = Path("piece.bmp");
        MapBitmapStats stats;
        ASSERT_TRUE(WriteMapBitmap(p, PeptoTables(), path, {piece}, &stats));
        EXPECT_EQ(Read(path), SmallMapGolden());
        // A piece holds whole tiles and at least one: a limit of 1 byte gives 54 + 256 = 310, and
        // 768 bytes give 54 + 768 = 822.
        EXPECT_EQ(stats.peakBufferBytes, 54 + std::max<std::size_t>(piece / tileBytes, 1) * tileBytes);
    }
}

TEST_F(MapBitmap, MultiColourPixelsAreTwoImagePixelsWide)
{
    Project p;
    MakeFlatTiles(p, 2, 4, 3, 1);
    p.multicolour = 1;
    p.tileColours[0] = 13;  // 8 and up: a multi-colour cell
    for (std::size_t c = 0; c < 4; ++c)
        for (std::size_t r = 0; r < 8; ++r)
            p.charSet->data[c * CharBytes + r] = 0x1B;  // pens 0 1 2 3
    p.map->cells = {0, 0, 0};
    const std::string path = Path("mc.bmp");
    ASSERT_TRUE(WriteMapBitmap(p, PeptoTables(), path));
    const std::vector<std::uint8_t> bmp = Read(path);
    ASSERT_EQ(bmp.size(), 54u + 48 * 16 * 4);
    const auto pixel = [&](std::size_t x, std::size_t y) {
        // Rows are stored bottom first, so the top row comes last: pixel (0, 0) is at 54 + 15 * 48
        // * 4 = 2934.
        const std::size_t at = 54 + ((15 - y) * 48 + x) * 4;
        return std::uint32_t(bmp[at]) | std::uint32_t(bmp[at + 1]) << 8 | std::uint32_t(bmp[at + 2]) << 16;
    };
    for (std::size_t y = 0; y < 16; ++y)
        for (std::size_t x = 0; x < 48; x += 2)
            ASSERT_EQ(pixel(x, y), pixel(x + 1, y)) << x << "," << y;
    // Background, multi-colour 1 and 2, then the cell's colour without its multi-colour bit.
    EXPECT_EQ(pixel(0, 0), TestPepto[11]);
    EXPECT_EQ(pixel(2, 0), TestPepto[0]);
    EXPECT_EQ(pixel(4, 0), TestPepto[1]);
    // Colour 13 is 8 + 5, and without the 8 it is colour 5.
    EXPECT_EQ(pixel(6, 0), TestPepto[5]);
}

TEST_F(MapBitmap, PictureSizeAndTheFileLimit)
{
    struct Case {
        std::int32_t tileSize, width, height;
        std::uint64_t pixelsWide, pixelsHigh;
        bool refused;
    };
    const Case cases[] = {
        {4, 8, 5, 256, 160, false},                    // the default project
        {1, 1, 1, 8, 8, false},
        {1, 4096, 4095, 32768, 32760, false},          // 4 292 870 198 bytes: fits
        {1, 4096, 4096, 32768, 32768, true},           // 4 GiB + 54: one past
        {4, 1024, 1024, 32768, 32768, true},
        {5, 4096, 4096, 163840, 163840, true},
        {5, 4096, 1, 163840, 40, false},
        {5, 2147483647, 2147483647, 85899345880, 85899345880, true},  // the product overflows 64 bits
        {4, 0, 5, 0, 160, true},
        {4, 8, 0, 256, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tileSize) + ": " + std::to_string(c.width) + " x " + std::to_string(c.height));
        Project p;
        InitDefaultProject(p);
        // The sizes are set without allocating cells, so even a map of 2147483647 x 2147483647
        // costs no memory.
        p.tileSize = c.tileSize;
        p.map->width = c.width;  // the size rule reads the sizes only
        p.map->height = c.height;
        const MapPictureSize size = MapPictureSizeOf(p);
        EXPECT_EQ(size.width, c.pixelsWide);
        EXPECT_EQ(size.height, c.pixelsHigh);
        // An empty picture is refused for having no cells, not for its length, so it is left out
        // of the comparison with the limit.
        const bool empty = c.pixelsWide == 0 || c.pixelsHigh == 0;
        EXPECT_EQ(MapBitmapFileBytes(size) > BitmapFileLimit, c.refused && !empty);
        EXPECT_EQ(MapBitmapRefusal(p).has_value(), c.refused);
    }
    Project p;
    InitDefaultProject(p);
    p.map->width = 2147483647;
    p.map->height = 2147483647;
    p.tileSize = 5;
    // 85899345880 squared times 4 does not fit in 64 bits. The length must stay at the maximum, as
    // a wrapped value could fall below the limit.
    EXPECT_EQ(MapBitmapFileBytes(MapPictureSizeOf(p)), UINT64_MAX);
}

TEST_F(MapBitmap, RefusalsSayWhyAndGiveThePictureSize)
{
    Project p;
    InitDefaultProject(p);
    AllocateProject(p, 4, 8, 1024, 1024, 0);
    ResetProject(p, 1);
    EXPECT_EQ(MapBitmapRefusal(p).value_or(""),
              "The map is too large to save as a bitmap image: its picture would be 32768 x 32768 pixels, more "
              "than the 4 GB that a bitmap file can hold.");
    ResizeMap(p, 0, 5);
    EXPECT_EQ(MapBitmapRefusal(p).value_or(""),
              "The map has no cells: its picture would be 0 x 160 pixels, so there is nothing to save.");
}

TEST_F(MapBitmap, RefusedMapAllocatesNothingAndWritesNoFile)
{
    Project p;
    InitDefaultProject(p);
    AllocateProject(p, 4, 8, 1024, 1024, 0);
    ResetProject(p, 1);
    MapBitmapStats stats;
    EXPECT_FALSE(WriteMapBitmap(p, PeptoTables(), Path("big.bmp"), {}, &stats));
    // A peak of 0 shows that the refusal comes before any buffer is made.
    EXPECT_EQ(stats.peakBufferBytes, 0u);
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(MapBitmap, UnwritableTargetLeavesNothing)
{
    Project p;
    InitDefaultProject(p);
    // The writer does not create a missing folder; it answers false.
    EXPECT_FALSE(WriteMapBitmap(p, PeptoTables(), Path("missing/x.bmp")));
    std::filesystem::create_directories(Path("folder.bmp"));
    EXPECT_FALSE(WriteMapBitmap(p, PeptoTables(), Path("folder.bmp")));
    EXPECT_EQ(FilesInFolder(), 1u);  // the folder only
}

}  // namespace
