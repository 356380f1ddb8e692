/*
 * Checks how a VICE snapshot gets into the global 64 KiB RamImage, how byte ranges are ripped from
 * there into a project, and how the image is dumped to disk. Snapshot files are built in memory
 * and written to a scratch directory, and results are compared with the same formula-made RAM.
 * Tests share RamImage, so each fixture or test fills it before relying on it. Failure cases also
 * compare the target before and after, since a refused read or write must leave the old bytes in
 * place.
 */
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>

#include "exchange/scratch_dir.h"
#include "exchange/write_limit.h"
#include "model/map.h"
#include "ripper/snapshot.h"
#include "ripper/vice_snapshot.h"
#include "support/project_dump.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::uint8_t* Text(const char* s)
{
    return reinterpret_cast<const std::uint8_t*>(s);
}

Bytes RamBytes()
{
    return Bytes(RamImage.begin(), RamImage.end());
}

void FillRam(const Bytes& bytes)
{
    std::copy(bytes.begin(), bytes.end(), RamImage.begin());
}

// The project the ripper works on: 256 tiles, 256 characters, 40 x 25 map.
void MakeRipperProject(Project& p, std::int32_t tileSize)
{
    FillDistinctProject(p);
    FreeProject(p);
    AllocateProject(p, tileSize, 256, 40, 25, 256);
    ResetProject(p, 0);
}

// --- FindPattern ---

TEST(FindPattern, FindsTheFirstMatchWithWildcardsAndNothingPastTheEnd)
{
    // Byte 0xFF in a pattern matches any byte. The matches at 4 and 5 end exactly on the last
    // byte, while seven wildcards against six bytes must give -1, so even wildcards need a real
    // byte beneath them.
    const Bytes buffer = {'a', 'b', 'c', 'a', 'b', 'd'};
    struct Case {
        const char* pattern;
        std::int64_t at;
    } cases[] = {{"abc", 0}, {"abd", 3}, {"bd", 4}, {"d", 5}, {"ab\xFF", 0}, {"\xFF\xFF\xFF\xFF\xFF\xFF", 0},
                 {"\xFF\xFF\xFF\xFF\xFF\xFF\xFF", -1}, {"dx", -1}, {"abcabde", -1}, {"x", -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(FindPattern(buffer.data(), buffer.size(), std::strlen(c.pattern), Text(c.pattern)), c.at);
    }
    EXPECT_EQ(FindPattern(buffer.data(), 0, 1, Text("a")), -1);
}

// --- ReadSnapshotImage ---

class Snapshot : public ::testing::Test {
protected:
    // 0x5A in every byte makes a read that wrongly touches the image visible.
    void SetUp() override { RamImage.fill(0x5A); }

    // The counter rises first, so every file in a test has its own name: s1, s2 and so on.
    int Read(const Bytes& file) { return ReadSnapshotImage(dir.Write("s" + std::to_string(++files), file)); }

    ScratchDir dir;
    int files = 0;
};

TEST_F(Snapshot, ReadsTheRamOfTheMemoryModule)
{
    const Bytes ram = vice::DistinctRam();
    ASSERT_EQ(Read(vice::Snapshot(ram)), 1);
    EXPECT_EQ(RamBytes(), ram);
}

TEST_F(Snapshot, SearchesTheMemoryModuleFromTheStartOfTheFile)
{
    const Bytes ram = vice::DistinctRam();
    // The module sits at offset 0 and the header follows it, so a search that began after the
    // 37-byte header would miss it.
    Bytes file;
    vice::PutModule(file, "C64MEM", vice::MemoryModuleData(ram));
    const Bytes header = vice::Header();
    file.insert(file.end(), header.begin(), header.end());
    ASSERT_EQ(Read(file), 1);
    EXPECT_EQ(RamBytes(), ram);
}

TEST_F(Snapshot, NeedsAll65536BytesAfterTheModuleStart)
{
    const Bytes ram = vice::DistinctRam();
    Bytes exact = vice::Header();
    vice::PutModule(exact, "C64MEM", vice::MemoryModuleData(ram));
    ASSERT_EQ(Read(exact), 1);
    EXPECT_EQ(RamBytes(), ram);

    RamImage.fill(0x5A);
    const Bytes untouched = RamBytes();
    // RAM starts 26 bytes into the module: 16 for the name, 2 for the version, 4 for the length
    // and 4 for the port and line bytes. After the 37-byte header that is offset 63, so the exact
    // file has 65599 bytes and this one 65598.
    Bytes shortByOne(exact.begin(), exact.end() - 1);
    EXPECT_EQ(Read(shortByOne), -1);
    EXPECT_EQ(RamBytes(), untouched);
}

TEST_F(Snapshot, RefusesFilesThatAreNoUsableSnapshot)
{
    const Bytes ram = vice::DistinctRam();
    Bytes noMagic;
    vice::PutName(noMagic, "C64");
    vice::PutModule(noMagic, "C64MEM", vice::MemoryModuleData(ram));
    Bytes noModule = vice::Header();
    vice::PutModule(noModule, "C64RAM", vice::MemoryModuleData(ram));
    // The module name starts at offset 70000, so the file is longer than a RAM image but holds
    // almost nothing after the name. A check of the total length alone would pass it.
    Bytes moduleAtTheEnd = vice::Header();
    moduleAtTheEnd.resize(70000, 0);
    for (const char* tail : {"C64MEM", "C64MEMxyz"}) {
        Bytes file = moduleAtTheEnd;
        file.insert(file.end(), tail, tail + std::strlen(tail));
        EXPECT_EQ(Read(file), -1) << tail;
    }
    Bytes magicCut = vice::Snapshot(ram);
    magicCut[5] = 'x';
    const Bytes untouched = RamBytes();
    // These files open without trouble, the empty one included, so the answer is -1 for bad
    // content and not the 0 given for an unopenable file.
    for (const Bytes& file : {Bytes{}, Bytes(100, 0), noMagic, noModule, magicCut})
        EXPECT_EQ(Read(file), -1);
    EXPECT_EQ(RamBytes(), untouched);
}

TEST_F(Snapshot, AnswersZeroForWhatCannotBeOpenedOrIsTooLarge)
{
    const std::string big = dir.File("big.vsf");
    {
        // The file begins with a valid snapshot, so its length alone can be the cause of the
        // refusal. The temporary stream is closed at the end of its statement, before the file is
        // resized.
        Bytes head = vice::Snapshot(vice::DistinctRam());
        std::ofstream(big, std::ios::binary).write(reinterpret_cast<const char*>(head.data()), head.size());
    }
    std::filesystem::resize_file(big, MaxSnapshotFileLength + 1);  // sparse
    const Bytes untouched = RamBytes();
    // A FIFO without a writer would block an ordinary open, and /dev/zero never ends, so both must
    // be turned away before a plain read to the end.
    for (const std::string& path : {dir.File("missing"), dir.SubDir("folder"), dir.Fifo("fifo"),
                                    std::string("/dev/zero"), std::string(""), big})
        EXPECT_EQ(ReadSnapshotImage(path), 0) << path;
    EXPECT_EQ(RamBytes(), untouched);
}

TEST(ParseSnapshot, AModuleNameInTheLastBytesIsRefusedWithoutReadingPastTheBuffer)
{
    // Exactly sized buffers: ASan catches a read past the end.
    for (std::size_t extra = 0; extra < 26 + 65536; extra += 4099) {
        Bytes file = vice::Header();
        const char* name = "C64MEM";
        file.insert(file.end(), name, name + 6);
        file.resize(file.size() + extra, 0);
        auto exact = std::make_unique<std::uint8_t[]>(file.size());
        std::copy(file.begin(), file.end(), exact.get());
        EXPECT_EQ(ParseSnapshotImage(exact.get(), file.size()), -1) << extra;
    }
}

// --- rips ---

class Rip : public ::testing::Test {
protected:
    void SetUp() override
    {
        FillRam(vice::DistinctRam());
        MakeRipperProject(project, 2);
    }

    // The expected byte for an address, zero outside the image. The 64-bit parameter lets callers
    // add offsets to 0x7FFFFFFF or INT_MIN without overflow.
    static std::uint8_t At(std::int64_t address)
    {
        return address >= 0 && address < 65536 ? RamImage[static_cast<std::size_t>(address)] : 0;
    }

    Project project;
};

// Edges for a 2048-byte character rip: 0xF800 ends on the last RAM byte, 0xFFF8 leaves one
// character inside, -8 puts character 1 at address 0, and -2048 ends just before the image.
const std::int32_t RipAddresses[] = {0, 1, 0xF800, 0xFFF8, 0xFFFF, 0x10000, 0x7FFFFFFF, -1, -8, -2048, INT_MIN};

TEST_F(Rip, CharsTakeEightRowsPerCharacterAndZeroOutsideTheImage)
{
    for (const auto address : RipAddresses) {
        SCOPED_TRACE(address);
        MakeRipperProject(project, 2);
        // A character takes nine bytes, eight rows and then its attribute. Marking the attribute
        // with the character's number shows that RipChars skips it.
        for (std::size_t c = 0; c < 256; ++c)
            project.charSet->data[9 * c + 8] = static_cast<std::uint8_t>(c);
        RipChars(project, address);
        for (std::int64_t c = 0; c < 256; ++c) {
            for (std::int64_t row = 0; row < 8; ++row)
                ASSERT_EQ(project.charSet->data[9 * c + row], At(address + 8 * c + row));
            ASSERT_EQ(project.charSet->data[9 * c + 8], c);
        }
    }
}

TEST_F(Rip, CharsFillOnlyTheCharactersTheSetHolds)
{
    ResizeCharSet(*project.charSet, 3);
    RipChars(project, 0);
    EXPECT_EQ(project.charSet->data.size(), 27u);
    EXPECT_EQ(project.charSet->data[18], At(16));
    // Growing the set to 300 leaves characters 256 and up beyond the rip. RAM at 2048 holds 24, so
    // the zero expected there shows that nothing was copied.
    ResizeCharSet(*project.charSet, 300);
    RipChars(project, 0);
    EXPECT_EQ(project.charSet->data[255 * 9 + 7], At(255 * 8 + 7));
    EXPECT_EQ(project.charSet->data[256 * 9], 0);  // past the 256 ripped
}

TEST_F(Rip, AttribsGiveEveryCellItsCharactersAttributeAndKeepCellsPastTheSet)
{
    for (const auto address : RipAddresses) {
        SCOPED_TRACE(address);
        MakeRipperProject(project, 2);  // 1024 cells naming characters 0 to 1023 of 256
        // Cells 0 and 1 share character 5 and must both get the byte at address + 5. Cell 2 names
        // a character far past the set, so it keeps its old 2 | 0x80 = 0x82.
        project.cellChars[0] = 5;
        project.cellChars[1] = 5;
        project.cellChars[2] = 0xFFFFFFFF;
        for (std::size_t k = 0; k < project.cellAttribs.size(); ++k)
            project.cellAttribs[k] = static_cast<std::uint8_t>(k | 0x80);
        RipAttribs(project, address);
        for (std::int64_t c = 0; c < 256; ++c)
            ASSERT_EQ(project.charSet->data[9 * c + 8], At(address + c));
        EXPECT_EQ(project.cellAttribs[0], At(std::int64_t{address} + 5));
        EXPECT_EQ(project.cellAttribs[1], At(std::int64_t{address} + 5));
        EXPECT_EQ(project.cellAttribs[2], 0x82);
        for (std::size_t k = 3; k < 256; ++k)
            ASSERT_EQ(project.cellAttribs[k], At(std::int64_t{address} + static_cast<std::int64_t>(k)));
        for (std::size_t k = 256; k < 1024; ++k)
            ASSERT_EQ(project.cellAttribs[k], static_cast<std::uint8_t>(k | 0x80));
    }
}

TEST_F(Rip, TilesTakeOneBytePerCellExceptForOneCellTiles)
{
    for (const auto address : RipAddresses) {
        SCOPED_TRACE(address);
        MakeRipperProject(project, 2);
        RipTiles(project, address);
        ASSERT_EQ(project.cellChars.size(), 1024u);
        for (std::int64_t k = 0; k < 1024; ++k)
            ASSERT_EQ(project.cellChars[k], At(address + k));
    }
    // With one cell per tile the rip must change nothing, so the whole project is compared through
    // its dump.
    MakeRipperProject(project, 1);
    const Bytes before = DumpProject(project);
    RipTiles(project, 0x1234);
    EXPECT_EQ(DumpProject(project), before);
}

TEST_F(Rip, MapTakesOneBytePerCellAndZeroOutsideTheImage)
{
    for (const auto address : RipAddresses) {
        SCOPED_TRACE(address);
        RipMap(project, address);
        for (std::int64_t i = 0; i < 1000; ++i)
            ASSERT_EQ(project.map->cells[i], At(address + i));
    }
    // Only cell 0 lies inside the image here; cell 1 would be address 0x10000 and must read as
    // zero instead of wrapping to address 0.
    RipMap(project, 0xFFFF);
    EXPECT_EQ(project.map->cells[0], RamImage[0xFFFF]);
    EXPECT_EQ(project.map->cells[1], 0);
    ResizeMap(project, 0, 25);
    RipMap(project, 0);
    EXPECT_TRUE(project.map->cells.empty());
}

TEST_F(Rip, RipsBeforeAnySnapshotCopyZeros)
{
    // Overrides the distinct RAM from SetUp.
    RamImage.fill(0);
    RipChars(project, 0);
    RipTiles(project, 0);
    RipMap(project, 0);
    EXPECT_EQ(project.map->cells, Bytes(1000, 0));
    EXPECT_EQ(project.cellChars, std::vector<std::uint32_t>(1024, 0));
}

// --- RAM dump ---

TEST(RamDump, WritesTheImageAsIs)
{
    ScratchDir dir;
    RamImage.fill(0);
    ASSERT_TRUE(WriteRamDump(dir.File("zero.64k")));
    EXPECT_EQ(ReadAll(dir.File("zero.64k")), Bytes(65536, 0));
    FillRam(vice::DistinctRam());
    // The old file is longer than the image, so writing over its start would leave 4464 stale
    // bytes behind.
    const std::string path = dir.Write("old.64k", Bytes(70000, 1));
    ASSERT_TRUE(WriteRamDump(path));
    EXPECT_EQ(ReadAll(path), vice::DistinctRam());
}

TEST(RamDump, AnswersFalseWhenTheFileCannotBeWritten)
{
    ScratchDir dir;
    const std::string folder = dir.SubDir("folder");
    const std::string fifo = dir.Fifo("fifo");
    for (const std::string& path : {std::string("/dev/full"), folder, fifo, dir.File("missing/x.64k"), std::string()})
        EXPECT_FALSE(WriteRamDump(path)) << path;
    // The count of two covers just the folder and the FIFO, so a failed dump may leave no partial
    // or temporary file.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_EQ(dir.EntryCount(), 2u);
}

TEST(RamDump, AFailingWriteAnswersFalseAndKeepsTheOldFile)
{
    ScratchDir dir;
    const std::string path = dir.Write("old.64k", Bytes{9, 9});
    {
        // 4096 bytes is less than the 65536 of a dump, so the write fails partway. The inner block
        // ends the limit's lifetime before the results are checked.
        FileSizeLimit limit(4096);
        EXPECT_FALSE(WriteRamDump(path));
        EXPECT_FALSE(WriteRamDump(dir.File("new.64k")));
    }
    EXPECT_EQ(ReadAll(path), (Bytes{9, 9}));
    EXPECT_EQ(dir.EntryCount(), 1u);
}

}  // namespace
