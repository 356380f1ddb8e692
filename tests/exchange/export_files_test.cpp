/*
 * Runs the six export functions on one small project and compares the saved files byte for byte
 * with expected tables. Writers pairs a function with its data bytes and Addresses pairs a load
 * address with its header, so the first test covers all 24 combinations. The other tests look at
 * what is on disk afterwards: a replaced file, an empty map, a target that cannot be written, a
 * write that breaks off, and buffers shorter than the sizes they are stored with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "exchange/export_files.h"
#include "exchange/scratch_dir.h"
#include "exchange/write_limit.h"
#include "support/project_dump.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using Writer = bool (*)(const Project&, const std::string&, std::int32_t);

// 3 tiles of 2 x 2 cells, 300 characters, a 3 x 2 map.
void BuildExportProject(Project& p)
{
    InitDefaultProject(p);
    AllocateProject(p, 2, 3, 3, 2, 300);
    ResetProject(p, 1);
    // A character is nine bytes, eight rows and an attribute. With 300 characters the values wrap
    // at 256, so character 256 has the same rows as character 0.
    for (std::size_t c = 0; c < 300; ++c) {
        for (std::size_t row = 0; row < 8; ++row)
            p.charSet->data[c * 9 + row] = static_cast<std::uint8_t>(c + row);
        p.charSet->data[c * 9 + 8] = static_cast<std::uint8_t>(0xA0 + c);
    }
    // Numbers above 255 show that the tile file keeps only the low byte: 256 becomes 0x00, 300
    // becomes 0x2C and 511 becomes 0xFF. 300 is also one past the last character and is still
    // written.
    const std::uint32_t chars[12] = {0, 1, 255, 256, 300, 299, 4, 5, 511, 7, 8, 9};
    const std::uint8_t attribs[12] = {0x1D, 0x2E, 0x3F, 0x40, 0x51, 0x62, 0x73, 0x84, 0x95, 0xA6, 0xB7, 0xC8};
    for (std::size_t k = 0; k < 12; ++k) {
        p.cellChars[k] = chars[k];
        p.cellAttribs[k] = attribs[k];
    }
    p.tileColours[0] = 0xFD;
    p.tileColours[1] = 0x07;
    p.tileColours[2] = 0x3A;
    p.tileColours[3] = 0x05;  // past the tile count: never written
    // 200, 255 and 7 lie past the three tiles; the map is written as it stands, with no check
    // against the tile count.
    const std::uint8_t map[6] = {0, 1, 2, 200, 255, 7};
    std::copy_n(map, 6, p.map->cells.begin());
}

Bytes ExpectedCharSet()
{
    Bytes out;
    for (std::size_t c = 0; c < 300; ++c)
        for (std::size_t row = 0; row < 8; ++row)
            out.push_back(static_cast<std::uint8_t>(c + row));
    return out;
}

Bytes ExpectedCharAttribs()
{
    Bytes out;
    for (std::size_t c = 0; c < 300; ++c)
        out.push_back(static_cast<std::uint8_t>(0xA0 + c));
    return out;
}

// The expected bytes leave out the load address, which the test puts in front from AddressCase.
struct WriterCase {
    const char* name;
    Writer writer;
    std::function<Bytes()> expected;
};

const WriterCase Writers[] = {
    {"chars", ExportCharSet, ExpectedCharSet},
    {"tiles", ExportTileSet, [] { return Bytes{0x00, 0x01, 0xFF, 0x00, 0x2C, 0x2B, 0x04, 0x05, 0xFF, 0x07, 0x08, 0x09}; }},
    {"map", ExportMap, [] { return Bytes{0, 1, 2, 200, 255, 7}; }},
    {"tileattribs", ExportTileAttribs, [] { return Bytes{0x0D, 0x07, 0x0A}; }},
    {"cellattribs", ExportCellAttribs,
     [] { return Bytes{0x1D, 0x2E, 0x3F, 0x40, 0x51, 0x62, 0x73, 0x84, 0x95, 0xA6, 0xB7, 0xC8}; }},
    {"charattribs", ExportCharAttribs, ExpectedCharAttribs},
};

struct AddressCase {
    std::int32_t address;
    Bytes header;
};

// Only -1 means no header. Address 0 is a real one and gives two zero bytes; the low byte comes
// first, so 0x2000 gives 0x00, 0x20.
const AddressCase Addresses[] = {
    {-1, {}},
    {0, {0x00, 0x00}},
    {0x2000, {0x00, 0x20}},
    {0xFFFF, {0xFF, 0xFF}},
};

TEST(Export, EveryWriterWritesItsLayoutRawAndAsPrg)
{
    Project p;
    BuildExportProject(p);
    const Bytes before = DumpProject(p);
    ScratchDir dir;
    for (const auto& w : Writers) {
        for (const auto& a : Addresses) {
            SCOPED_TRACE(std::string(w.name) + " @" + std::to_string(a.address));
            // Name and address together make the file name unique, such as "map-1" and "map0"; the
            // entry count at the end relies on that.
            const std::string path = dir.File(std::string(w.name) + std::to_string(a.address));
            ASSERT_TRUE(w.writer(p, path, a.address));
            Bytes expected = a.header;
            const Bytes data = w.expected();
            expected.insert(expected.end(), data.begin(), data.end());
            EXPECT_EQ(ReadAll(path), expected);
        }
    }
    EXPECT_EQ(DumpProject(p), before);
    EXPECT_EQ(dir.EntryCount(), std::size(Writers) * std::size(Addresses));
}

TEST(Export, ReplacesAnExistingFile)
{
    Project p;
    BuildExportProject(p);
    ScratchDir dir;
    // The old file is far longer than the six map bytes, so a write without truncation would leave
    // a tail of 0xEE.
    const std::string path = dir.Write("map.raw", Bytes(5000, 0xEE));
    ASSERT_TRUE(ExportMap(p, path, RawLoadAddress));
    EXPECT_EQ(ReadAll(path), (Bytes{0, 1, 2, 200, 255, 7}));
}

TEST(Export, AnEmptyMapWritesOnlyTheHeader)
{
    Project p;
    InitDefaultProject(p);
    // Width and cells are emptied together: the map then needs 0 cells and has 0, which counts as
    // a valid export and not as a short buffer.
    p.map->width = 0;
    p.map->cells.clear();
    ScratchDir dir;
    ASSERT_TRUE(ExportMap(p, dir.File("raw"), RawLoadAddress));
    ASSERT_TRUE(ExportMap(p, dir.File("prg"), 0x0801));
    EXPECT_TRUE(ReadAll(dir.File("raw")).empty());
    EXPECT_EQ(ReadAll(dir.File("prg")), (Bytes{0x01, 0x08}));
}

TEST(Export, UnwritableTargetsFailAndLeaveNothingBehind)
{
    Project p;
    BuildExportProject(p);
    ScratchDir dir;
    const std::string folder = dir.SubDir("folder");
    const std::string fifo = dir.Fifo("fifo");
    // /dev/full can be opened but refuses the data, a fifo without a reader would block a plain
    // open for writing, and the last two paths cannot be created at all.
    const std::string targets[] = {"/dev/full", folder, fifo, dir.File("missing/chars.raw"), ""};
    for (const auto& target : targets)
        for (const auto& w : Writers) {
            SCOPED_TRACE(target + " " + w.name);
            EXPECT_FALSE(w.writer(p, target, RawLoadAddress));
            EXPECT_FALSE(w.writer(p, target, 0x2000));
        }
    // The targets must still be what they were; a writer that deleted or replaced them would fail
    // here. The two entries are the folder and the fifo.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/full"));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    EXPECT_EQ(dir.EntryCount(), 2u);
}

TEST(Export, AFailingWriteKeepsTheOldFileAndLeavesNoOtherFile)
{
    Project p;
    BuildExportProject(p);
    ScratchDir dir;
    const std::string path = dir.Write("chars.prg", Bytes{1, 2, 3});
    {
        FileSizeLimit limit(1000);  // the character set takes 2402 bytes
        EXPECT_FALSE(ExportCharSet(p, path, 0x2000));
        EXPECT_FALSE(ExportCharSet(p, dir.File("new.raw"), RawLoadAddress));
    }
    EXPECT_EQ(ReadAll(path), (Bytes{1, 2, 3}));
    // One entry means that neither a partial new.raw nor a temporary file stayed behind.
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST(Export, BuffersShorterThanTheirSizesWriteNothing)
{
    Project p;
    BuildExportProject(p);
    // Here the count goes up while the data stays at 300 characters; the three vectors below lose
    // one element instead, so the map has 5 cells for a size of 3 x 2.
    p.charSet->count = 301;
    p.cellChars.pop_back();
    p.cellAttribs.pop_back();
    p.map->cells.pop_back();
    ScratchDir dir;
    EXPECT_FALSE(ExportCharSet(p, dir.File("a"), RawLoadAddress));
    EXPECT_FALSE(ExportCharAttribs(p, dir.File("b"), RawLoadAddress));
    EXPECT_FALSE(ExportTileSet(p, dir.File("c"), RawLoadAddress));
    EXPECT_FALSE(ExportCellAttribs(p, dir.File("d"), RawLoadAddress));
    EXPECT_FALSE(ExportMap(p, dir.File("e"), RawLoadAddress));
    EXPECT_EQ(dir.EntryCount(), 0u);
}

}  // namespace
