/*
 * Feeds files of chosen lengths and headers to the four import functions, which answer 1 after
 * changing the project and 0 after refusing the file. Import::Run writes the bytes to a new file,
 * calls the reader and, on a 0, checks that the project's dump is the same as before. An accepted
 * import changes the shared project, so the tests with tables of cases refill it with
 * FillDistinctProject before each one. The last two tests call the readers directly, on paths that
 * hold no ordinary file or a huge one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "exchange/import_files.h"
#include "exchange/scratch_dir.h"
#include "support/project_dump.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Reader = std::int32_t (*)(Project&, const std::string&);

// Neighbouring bytes differ by one, so data read from a wrong offset shows at once. Values wrap
// after 255: from 200 on, the byte at index 56 is 0.
Bytes Sequence(std::size_t length, std::uint8_t first = 0)
{
    Bytes out(length);
    for (std::size_t i = 0; i < length; ++i)
        out[i] = static_cast<std::uint8_t>(first + i);
    return out;
}

// Takes the head by value and appends to that copy, so a header in a table of cases stays as it
// is.
Bytes Concat(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

class Import : public ::testing::Test {
protected:
    void SetUp() override { FillDistinctProject(project); }

    // Imports the bytes from a file; a refusal must leave the project as it was.
    std::int32_t Run(Reader reader, const Bytes& bytes)
    {
        // The dump is taken before the call, since the reader works on the project itself. The
        // counter gives a new file name per call, so no case reads the file of an earlier one.
        const Bytes before = DumpProject(project);
        const std::int32_t answer = reader(project, dir.Write("in" + std::to_string(++files), bytes));
        if (answer == 0) {
            EXPECT_EQ(DumpProject(project), before);
        }
        return answer;
    }

    Project project;
    ScratchDir dir;
    int files = 0;
};

// --- character set ---

struct CharSetCase {
    // firstByte is where the rows begin: 0, or 2 behind a load address.
    std::size_t length;
    std::int32_t chars;  // 0: refused
    std::size_t firstByte;
};

// The number of characters is the length divided by 8, and it must be 1 to 256. A remainder of
// exactly 2 is taken as a load address and skipped: 10 bytes give one character from byte 2. With
// another remainder the rows start at byte 0 and the rest is dropped, so 15 bytes also give one
// character. 2058 is refused because 257 characters would follow its address.
TEST_F(Import, CharSetAcceptsExactlyOneTo256CharactersWithOptionalLoadAddress)
{
    const CharSetCase cases[] = {
        {0, 0, 0},      {2, 0, 0},      {7, 0, 0},      {8, 1, 0},       {9, 1, 0},         {10, 1, 2},
        {15, 1, 0},     {16, 2, 0},     {2048, 256, 0}, {2049, 256, 0},  {2050, 256, 2},    {2055, 256, 0},
        {2056, 0, 0},   {2058, 0, 0},   {2064, 0, 0},   {100000, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        FillDistinctProject(project);
        const Bytes file = Sequence(c.length, 0x30);
        ASSERT_EQ(Run(ImportCharSet, file), c.chars ? 1 : 0);
        if (!c.chars)
            continue;
        ASSERT_EQ(project.charSet->count, c.chars);
        ASSERT_EQ(project.charSet->data.size(), 9u * c.chars);
        // Eight bytes per character in the file become nine in the project: character 2 is read
        // from byte 16 on and stored from byte 18 on, with a zero attribute as the ninth.
        for (std::int32_t ch = 0; ch < c.chars; ++ch) {
            for (std::size_t row = 0; row < 8; ++row)
                ASSERT_EQ(project.charSet->data[9 * ch + row], file[c.firstByte + 8 * ch + row]);
            ASSERT_EQ(project.charSet->data[9 * ch + 8], 0);
        }
    }
}

TEST_F(Import, CharSetRebuildsTheProjectAsOneCellTilesKeepingMapSizeColoursAndModes)
{
    // A map size and tile number set here on purpose: afterwards the 40 x 25 size must still be
    // there, while the 1000 cells must have gone from 9 to 0.
    project.map->width = 40;
    project.map->height = 25;
    project.map->cells.assign(1000, 9);
    ASSERT_EQ(Run(ImportCharSet, Sequence(800)), 1);
    EXPECT_EQ(project.tileSize, 1);
    EXPECT_EQ(project.tileCount, 100);
    ASSERT_EQ(project.cellChars.size(), 100u);
    // 800 bytes are 100 characters, and tile k must show character k alone, so the new tile set
    // lists the characters in order.
    for (std::uint32_t k = 0; k < 100; ++k) {
        EXPECT_EQ(project.cellChars[k], k);
        EXPECT_EQ(project.cellAttribs[k], 13);
    }
    for (auto colour : project.tileColours)
        EXPECT_EQ(colour, 13);
    EXPECT_EQ(project.map->width, 40);
    EXPECT_EQ(project.map->height, 25);
    EXPECT_EQ(project.map->cells, Bytes(1000, 0));
    EXPECT_EQ(project.bgColour, 2);
    EXPECT_EQ(project.mc1Colour, 5);
    EXPECT_EQ(project.mc2Colour, 6);
    EXPECT_EQ(project.ramColour, 9);
    EXPECT_EQ(project.multicolour, 1);
    EXPECT_EQ(project.ramMode, RamPerCell);
    // The old character, tile and selection numbers may lie past the new set, so 0 is expected,
    // which exists after any accepted import.
    EXPECT_EQ(project.curChar, 0);
    EXPECT_EQ(project.curTile, 0);
    EXPECT_EQ(project.curPen, 3);
    EXPECT_EQ(project.curMaterial, 0);
    EXPECT_EQ(project.selFirst, 0);
    EXPECT_EQ(project.selLast, 0);
}

// --- tile set ---

struct TileSetCase {
    // The header holds the two sides of a tile, and cells is the number of bytes that follow it.
    Bytes header;
    std::size_t cells;
    std::int32_t tiles;  // 0: refused
};

// The sides must be equal and from 1 to 5, and the cells must divide evenly into 1 to 256 tiles.
// 27 cells of 3 x 3 make 3 tiles; 17 cells of 4 x 4 leave one over and are refused. A bare {4, 4}
// header is refused too, as it brings no tile.
TEST_F(Import, TileSetAcceptsSquareTilesOfOneToFiveAndOneTo256Tiles)
{
    const TileSetCase cases[] = {
        {{2, 2}, 4, 1},          {{1, 1}, 256, 256},     {{1, 1}, 257, 0},  {{5, 5}, 25 * 256, 256},
        {{5, 5}, 25, 1},         {{5, 5}, 25 * 257, 0},  {{2, 3}, 6, 0},    {{3, 2}, 6, 0},
        {{6, 6}, 36, 0},         {{0, 0}, 0, 0},         {{4, 4}, 17, 0},   {{4, 4}, 0, 0},
        {{4, 4}, 257 * 16, 0},   {{4, 4}, 15, 0},        {{3, 3}, 27, 3},   {{255, 255}, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.header[0]) << "x" << int(c.header[1]) << " + " << c.cells);
        FillDistinctProject(project);
        const Bytes chars = DumpProject(project);
        // Starting at 0x80 shows that the bytes are read as unsigned: 0x80 must become character
        // 128, not a negative number widened to 32 bits.
        const Bytes body = Sequence(c.cells, 0x80);
        ASSERT_EQ(Run(ImportTileSet, Concat(c.header, body)), c.tiles ? 1 : 0);
        if (!c.tiles)
            continue;
        EXPECT_EQ(project.tileSize, c.header[0]);
        EXPECT_EQ(project.tileCount, c.tiles);
        ASSERT_EQ(project.cellChars.size(), c.cells);
        for (std::size_t k = 0; k < c.cells; ++k)
            ASSERT_EQ(project.cellChars[k], body[k]);
        // The file carries no colours, so cell attributes become 0 and tile colours 13, whatever
        // the project held before.
        EXPECT_EQ(project.cellAttribs, Bytes(c.cells, 0));
        for (auto colour : project.tileColours)
            EXPECT_EQ(colour, 13);
    }
}

TEST_F(Import, TileSetKeepsCharactersMapColoursAndSelections)
{
    // A second project filled in the same way serves as the reference, because the import changes
    // the first.
    Project before;
    FillDistinctProject(before);
    ASSERT_EQ(Run(ImportTileSet, Concat({2, 2}, Sequence(8))), 1);
    EXPECT_EQ(project.charSet->count, before.charSet->count);
    EXPECT_EQ(project.charSet->data, before.charSet->data);
    EXPECT_EQ(project.map->width, before.map->width);
    EXPECT_EQ(project.map->cells, before.map->cells);
    EXPECT_EQ(project.bgColour, before.bgColour);
    EXPECT_EQ(project.ramMode, before.ramMode);
    EXPECT_EQ(project.curTile, before.curTile);
    EXPECT_EQ(project.selLast, before.selLast);
}

TEST_F(Import, TileSetOfOneByteIsRefused)
{
    // One byte cannot hold both sides of the header.
    EXPECT_EQ(Run(ImportTileSet, Bytes{1}), 0);
}

// --- map ---

Bytes MapHeader(std::uint32_t w, std::uint32_t h)
{
    // Width, then height, with the low byte first: 4097 is 0x1001 and gives 0x01, 0x10.
    return {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(w >> 8), static_cast<std::uint8_t>(h),
            static_cast<std::uint8_t>(h >> 8)};
}

struct MapCase {
    std::uint32_t width;
    std::uint32_t height;
    std::size_t cells;
    bool accepted;
};

// The file must hold exactly width x height cells after its header, and a side of 0 is accepted
// with no cells. The large sizes guard the product: 256 x 256 is 65536, which is 0 in 16 bits and
// would then match an empty body, and 65535 x 65535 does not fit a signed 32-bit number.
TEST_F(Import, MapAcceptsExactlyTheCellsItsHeaderNames)
{
    const MapCase cases[] = {
        {40, 25, 1000, true},   {40, 25, 999, false},    {40, 25, 1001, false}, {0, 25, 0, true},
        {25, 0, 0, true},       {0, 0, 0, true},         {0, 0, 1, false},      {65535, 1, 65535, true},
        {1, 65535, 65535, true}, {4097, 2, 8194, true},  {65535, 65535, 1000, false},
        {65535, 65535, 0, false}, {256, 256, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " + " << c.cells);
        FillDistinctProject(project);
        const Bytes body = Sequence(c.cells, 200);
        ASSERT_EQ(Run(ImportMap, Concat(MapHeader(c.width, c.height), body)), c.accepted ? 1 : 0);
        if (!c.accepted)
            continue;
        EXPECT_EQ(project.map->width, static_cast<std::int32_t>(c.width));
        EXPECT_EQ(project.map->height, static_cast<std::int32_t>(c.height));
        EXPECT_EQ(project.map->cells, body);
        EXPECT_EQ(project.tileCount, 8);  // a tile number 200 stays as it is
    }
}

TEST_F(Import, MapShorterThanItsHeaderIsRefused)
{
    // Lengths 0 to 3 end inside the four header bytes. A missing byte must not count as 0, since a
    // 0 x 0 map is accepted.
    for (std::size_t length = 0; length < 4; ++length)
        EXPECT_EQ(Run(ImportMap, Bytes(length, 0)), 0);
}

TEST_F(Import, MapKeepsEverythingButTheMap)
{
    Project before;
    FillDistinctProject(before);
    ASSERT_EQ(Run(ImportMap, Concat(MapHeader(2, 1), {4, 5})), 1);
    // The same map is put into the reference by hand; equal dumps then mean that nothing else
    // changed.
    before.map->width = 2;
    before.map->height = 1;
    before.map->cells = {4, 5};
    EXPECT_EQ(DumpProject(project), DumpProject(before));
}

// --- tile attributes ---

TEST_F(Import, TileAttribsAcceptOneTo256BytesStoredWhole)
{
    for (const std::size_t length : {std::size_t{0}, std::size_t{1}, std::size_t{8}, std::size_t{256},
                                     std::size_t{257}, std::size_t{5000}}) {
        SCOPED_TRACE(length);
        FillDistinctProject(project);
        Project before;
        FillDistinctProject(before);
        // The first byte, 0x1D, has its high half set and must be stored with it, although the
        // tile attribute export writes only the low half.
        const Bytes body = Sequence(length, 0x1D);
        const bool accepted = length >= 1 && length <= 256;
        ASSERT_EQ(Run(ImportTileAttribs, body), accepted ? 1 : 0);
        if (!accepted)
            continue;
        // A short file replaces only the start of the table: with 8 bytes, entries 8 to 255 keep
        // their old colours.
        for (std::size_t t = 0; t < 256; ++t)
            ASSERT_EQ(project.tileColours[t], t < length ? body[t] : before.tileColours[t]);
        // With the table made equal, the dumps compare the rest of the project.
        before.tileColours = project.tileColours;
        EXPECT_EQ(DumpProject(project), DumpProject(before));
    }
}

// --- every reader ---

const Reader Readers[] = {ImportCharSet, ImportTileSet, ImportMap, ImportTileAttribs};

TEST_F(Import, EveryReaderRefusesWhatIsNoRegularFile)
{
    // Opening a fifo without a writer would block, and /dev/zero never ends, so a reader that just
    // opened and read these would hang.
    const std::string targets[] = {dir.File("missing"), dir.SubDir("folder"), dir.Fifo("fifo"), "/dev/zero",
                                   "/dev/null", ""};
    const Bytes before = DumpProject(project);
    for (const auto reader : Readers)
        for (const auto& target : targets) {
            SCOPED_TRACE(target);
            EXPECT_EQ(reader(project, target), 0);
            EXPECT_EQ(DumpProject(project), before);
        }
}

TEST_F(Import, EveryReaderRefusesAFileFarLargerThanItAccepts)
{
    const std::string big = dir.File("big");
    // resize_file needs an existing file. The stream is a temporary, so it is closed at the end of
    // this statement, before the file grows.
    std::ofstream(big, std::ios::binary).put(1);
    // One byte more than the largest map file, a 4-byte header with 65535 x 65535 cells. The ull
    // suffixes keep the sum in 64 bits.
    std::filesystem::resize_file(big, (4ull + 65535ull * 65535ull) + 1);  // sparse
    const Bytes before = DumpProject(project);
    for (const auto reader : Readers) {
        EXPECT_EQ(reader(project, big), 0);
        EXPECT_EQ(DumpProject(project), before);
    }
}

}  // namespace
