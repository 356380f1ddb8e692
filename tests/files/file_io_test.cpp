#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "files/file_io.h"

namespace fs = std::filesystem;

namespace {

struct TempDir {
    fs::path path = fs::temp_directory_path() / ("mozaro_io_" + std::to_string(::getpid()) + "_" +
                                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir() { fs::create_directories(path); }
    ~TempDir() { fs::remove_all(path); }
    std::string File(const char* name) const { return (path / name).string(); }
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
    EXPECT_TRUE(fs::exists("/dev/full"));
    EXPECT_FALSE(WriteFileReplacing(dir.path.string(), bytes));
    EXPECT_FALSE(WriteFileReplacing(dir.File("no/such/folder/x"), bytes));
    EXPECT_FALSE(WriteFileReplacing("", bytes));
    EXPECT_EQ(dir.Entries(), 0);
}

TEST(LittleEndian, RoundTrips)
{
    std::vector<std::uint8_t> out;
    PutLe16(out, 0xBEEF);
    PutLe32(out, 0x12345678);
    EXPECT_EQ(out, (std::vector<std::uint8_t>{0xEF, 0xBE, 0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(GetLe16(out.data()), 0xBEEFu);
    EXPECT_EQ(GetLe32(out.data() + 2), 0x12345678u);
}
