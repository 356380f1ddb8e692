/*
 * Pins down how whole files are read and replaced on a POSIX system, and the byte order of the
 * small integer helpers. Each file test works in its own TempDir, puts files there with plain
 * streams and reads them back the same way, so the functions tested are not used to check
 * themselves. The number of entries left in the folder shows whether a write left a temporary file
 * behind.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/file_io.h"

namespace fs = std::filesystem;

namespace {

// The name joins the process id and the running test's name, so it can only be built inside a
// test: outside one, current_test_info() gives null.
struct TempDir {
    fs::path path = fs::temp_directory_path() / ("mozaro_io_" + std::to_string(::getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
    std::string File(const char* name) const { return (path / name).string(); }
    // Counts links and FIFOs as one entry each, without following them.
    long Entries() const { return std::distance(fs::directory_iterator(path), fs::directory_iterator()); }
};

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(ReadRegularFile, ReadsAWholeFile)
{
    TempDir dir;
    WriteBytes(dir.File("a"), {1, 2, 3, 0, 255});
    const auto r = ReadRegularFile(dir.File("a"), 100);
    EXPECT_EQ(r.status, ReadStatus::Ok);
    EXPECT_EQ(r.bytes, (std::vector<std::uint8_t>{1, 2, 3, 0, 255}));
}

// The FIFO has no writer, so a plain blocking open would hang here, and /dev/zero would never
// reach an end. Each of these must be turned down as CannotOpen, not as TooLarge.
TEST(ReadRegularFile, RefusesWhatIsNotARegularFileWithoutBlocking)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    EXPECT_EQ(ReadRegularFile(dir.File("fifo"), 100).status, ReadStatus::CannotOpen);
    EXPECT_EQ(ReadRegularFile(dir.path.string(), 100).status, ReadStatus::CannotOpen);
    EXPECT_EQ(ReadRegularFile(dir.File("missing"), 100).status, ReadStatus::CannotOpen);
    EXPECT_EQ(ReadRegularFile("/dev/zero", 100).status, ReadStatus::CannotOpen);
    EXPECT_EQ(ReadRegularFile("", 100).status, ReadStatus::CannotOpen);
}

// The limit is inclusive: 11 bytes are refused with a limit of 10 and read with a limit of 11.
TEST(ReadRegularFile, RefusesAFileLongerThanTheLimit)
{
    TempDir dir;
    WriteBytes(dir.File("a"), std::vector<std::uint8_t>(11, 7));
    EXPECT_EQ(ReadRegularFile(dir.File("a"), 10).status, ReadStatus::TooLarge);
    EXPECT_EQ(ReadRegularFile(dir.File("a"), 11).status, ReadStatus::Ok);
}

TEST(WriteFileReplacing, ReplacesTheTargetAndLeavesNoTemporaryFile)
{
    TempDir dir;
    // The old contents are longer than the new ones, so bytes left over from them would show.
    WriteBytes(dir.File("t"), {9, 9, 9, 9});
    ASSERT_TRUE(WriteFileReplacing(dir.File("t"), std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(ReadBytes(dir.File("t")), (std::vector<std::uint8_t>{1, 2}));
    EXPECT_EQ(dir.Entries(), 1);
}

TEST(WriteFileReplacing, FailsWithoutHarmWhereItCannotWrite)
{
    TempDir dir;
    const std::vector<std::uint8_t> bytes{1, 2, 3};
    EXPECT_FALSE(WriteFileReplacing("/dev/full", bytes));
    // Putting a new file in place of the device node would harm the whole system, so the node must
    // still be there after the refusal.
    EXPECT_TRUE(fs::exists("/dev/full"));
    EXPECT_FALSE(WriteFileReplacing(dir.path.string(), bytes));
    EXPECT_FALSE(WriteFileReplacing(dir.File("no/such/folder/x"), bytes));
    EXPECT_FALSE(WriteFileReplacing("", bytes));
    // Zero entries also means that no temporary file was left after a failed attempt.
    EXPECT_EQ(dir.Entries(), 0);
}

TEST(WriteFileReplacing, SavesThroughALinkAndKeepsPermissions)
{
    TempDir dir;
    WriteBytes(dir.File("real"), {9, 9, 9});
    // Owner-only rights differ from what a newly created file usually gets, so a replacement that
    // did not carry them over fails below.
    fs::permissions(dir.File("real"), fs::perms::owner_read | fs::perms::owner_write);
    // The link target is relative, so it has to be resolved against the link's folder and not the
    // working directory.
    fs::create_symlink("real", dir.File("link"));
    ASSERT_TRUE(WriteFileReplacing(dir.File("link"), std::vector<std::uint8_t>{4, 5}));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.File("link"))));
    EXPECT_EQ(ReadBytes(dir.File("real")), (std::vector<std::uint8_t>{4, 5}));
    EXPECT_EQ(fs::status(dir.File("real")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    // The real file and the link.
    EXPECT_EQ(dir.Entries(), 2);

    // A link to nothing, or to something that is no regular file, is left alone.
    fs::create_symlink("nowhere", dir.File("dangling"));
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    fs::create_symlink("fifo", dir.File("tofifo"));
    fs::create_symlink("/dev/full", dir.File("todevice"));
    // In each case the link itself must survive: replacing it with a regular file would cut it off
    // from its target.
    for (const char* name : {"dangling", "tofifo", "todevice"}) {
        EXPECT_FALSE(WriteFileReplacing(dir.File(name), std::vector<std::uint8_t>{1})) << name;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir.File(name)))) << name;
    }
    EXPECT_FALSE(fs::exists(dir.File("nowhere")));
    // real, link, dangling, fifo, tofifo and todevice.
    EXPECT_EQ(dir.Entries(), 6);
}

TEST(WriteFileReplacing, SavesANameNearTheLengthLimit)
{
    TempDir dir;
    // Common file systems allow 255 bytes in a name. A temporary name made by adding more than
    // five characters to this one could not be created.
    const std::string name(250, 'n');
    ASSERT_TRUE(WriteFileReplacing(dir.File(name.c_str()), std::vector<std::uint8_t>{7}));
    EXPECT_EQ(ReadBytes(dir.File(name.c_str())), (std::vector<std::uint8_t>{7}));
    EXPECT_EQ(dir.Entries(), 1);
}

TEST(WriteFileReplacing, LeavesAFileItMayNotWriteAlone)
{
    // Root passes the permission check, so the refusal expected below would not happen.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root may write any file";
    TempDir dir;
    WriteBytes(dir.File("readonly"), {3, 3});
    fs::permissions(dir.File("readonly"), fs::perms::owner_read);
    // Renaming over a file needs rights on the folder, not on the file, so the file's own
    // permission has to be respected separately.
    EXPECT_FALSE(WriteFileReplacing(dir.File("readonly"), std::vector<std::uint8_t>{1}));
    EXPECT_EQ(ReadBytes(dir.File("readonly")), (std::vector<std::uint8_t>{3, 3}));
    EXPECT_EQ(dir.Entries(), 1);
}

TEST(WriteFileReplacingWith, AWriterThatGivesUpOrThrowsLeavesTheTargetAsItWas)
{
    TempDir dir;
    WriteBytes(dir.File("t"), {9, 9, 9});
    // Writes one byte and then reports failure whatever fputc answered, which leaves a
    // half-written output to discard.
    const auto half = [](std::FILE* f) { return std::fputc(1, f) != EOF && false; };
    EXPECT_FALSE(WriteFileReplacingWith(dir.File("t"), half));
    // The exception must reach the caller, and the cleanup must still happen on the way.
    EXPECT_THROW(WriteFileReplacingWith(dir.File("t"), [](std::FILE*) -> bool { throw std::bad_alloc(); }),
                 std::bad_alloc);
    EXPECT_EQ(ReadBytes(dir.File("t")), (std::vector<std::uint8_t>{9, 9, 9}));
    EXPECT_FALSE(WriteFileReplacingWith(dir.File("new"), half));
    // Only t remains: neither the failed "new" nor a temporary file exists.
    EXPECT_EQ(dir.Entries(), 1);
}

TEST(WriteFileReplacingWith, AWriterMaySeek)
{
    TempDir dir;
    // Writes 3 at offset 2, then goes back and writes 1 at offset 0. Offset 1 is never written and
    // reads as zero.
    ASSERT_TRUE(WriteFileReplacingWith(dir.File("t"), [](std::FILE* f) {
        return std::fseek(f, 2, SEEK_SET) == 0 && std::fputc(3, f) != EOF && std::fseek(f, 0, SEEK_SET) == 0 &&
               std::fputc(1, f) != EOF;
    }));
    EXPECT_EQ(ReadBytes(dir.File("t")), (std::vector<std::uint8_t>{1, 0, 3}));
    EXPECT_EQ(dir.Entries(), 1);
}

TEST(LittleEndian, RoundTrips)
{
    std::vector<std::uint8_t> out;
    PutLe16(out, 0xBEEF);
    PutLe32(out, 0x12345678);
    // Low byte first: 0xBEEF becomes EF BE. The 32-bit value then starts at offset 2, which is
    // where it is read back.
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0xEF, 0xBE, 0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(GetLe16(out.data()), 0xBEEFu);
    EXPECT_EQ(GetLe32(out.data() + 2), 0x12345678u);
}
