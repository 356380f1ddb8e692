/*
 * Checks loading and saving of a 9596-byte background file in two map layouts, 8 by 512 and
 * sideways 819 by 5. The load tests write a patterned file, load it over a project with altered
 * settings and compare field by field. The save test compares the written file with bytes
 * assembled here, then loads it back. The refusal tests hold that a failed load leaves the
 * project's dump unchanged and a refused save leaves the folder as it was.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "files/seuck_file.h"
#include "files/test_support.h"
#include "support/project_dump.h"

using namespace testsupport;

namespace {

// Each offset is the previous one plus its block: 2 + 4096 map bytes = 4098, + 256 colours = 4354,
// + 3200 cell indices = 7554, + 254 characters of 8 bytes = 9586. Ten trailing bytes end the file
// at 9596.
constexpr std::size_t MapAt = 2, ColoursAt = 4098, IndexAt = 4354, CharsAt = 7554, TrailerAt = 9586;

// Every byte tells its place: no two neighbouring fields share a pattern.
std::uint8_t DistinctByte(std::size_t i) { return std::uint8_t(i * 7 + i / 251); }

// The first two bytes come out as 0 and 7, not the 0x42 and 0x00 of a saved file, so the load
// tests also require the loader to accept other values there.
std::vector<std::uint8_t> DistinctFile()
{
    std::vector<std::uint8_t> bytes(9596);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = DistinctByte(i);
    return bytes;
}

void MakeBusyProject(Project& p)
{
    InitDefaultProject(p);
    p.charSet->data[5] = 0x77;
    // From here on the values differ from what a load must set, so a field it misses shows up;
    // only ramColour has to survive as 7.
    p.bgColour = 1, p.mc1Colour = 2, p.mc2Colour = 3, p.ramColour = 7;
    p.multicolour = 0, p.ramMode = RamPerCell;
    p.curChar = 5, p.curTile = 6, p.curPen = 1, p.curMaterial = 7, p.selFirst = 2, p.selLast = 4;
}

void ExpectCommonFields(const Project& p, const std::vector<std::uint8_t>& file)
{
    ASSERT_EQ(p.tileSize, 5);
    ASSERT_EQ(p.tileCount, 128);
    ASSERT_EQ(p.charSet->count, 254);
    for (std::size_t t = 0; t < 256; ++t)
        ASSERT_EQ(p.tileColours[t], file[ColoursAt + t] & 15) << t;
    for (std::size_t k = 0; k < 3200; ++k) {
        ASSERT_EQ(p.cellChars[k], file[IndexAt + k]) << k;
        ASSERT_EQ(p.cellAttribs[k], 13) << k;
    }
    for (std::size_t c = 0; c < 254; ++c) {
        // A character takes 8 bytes in the file but 9 in memory: character 2 goes from CharsAt +
        // 16 to data[18], and its ninth byte must be 0.
        for (std::size_t r = 0; r < 8; ++r)
            ASSERT_EQ(p.charSet->data[c * 9 + r], file[CharsAt + c * 8 + r]);
        ASSERT_EQ(p.charSet->data[c * 9 + 8], 0);
    }
    EXPECT_EQ(p.ramMode, RamPerTile);
    EXPECT_EQ(p.multicolour, 1);
    EXPECT_EQ(p.bgColour, 11);
    EXPECT_EQ(p.mc1Colour, 0);
    EXPECT_EQ(p.mc2Colour, 1);
    EXPECT_EQ(p.ramColour, 7);  // kept
    EXPECT_EQ(p.curPen, 3);
    EXPECT_EQ(p.curChar + p.curTile + p.curMaterial + p.selFirst + p.selLast, 0);
}

TEST(SeuckFile, ReadsTheStandardLayout)
{
    TempDir dir;
    const auto file = DistinctFile();
    WriteBytes(dir.File("bg"), file);
    Project p;
    MakeBusyProject(p);
    ASSERT_EQ(LoadSeuckBackground(p, dir.File("bg"), 0), 1);
    ExpectCommonFields(p, file);
    ASSERT_EQ(p.map->width, 8);
    ASSERT_EQ(p.map->height, 512);
    // The file holds the bottom row first: row 511 starts at MapAt, row 0 at MapAt + 4088.
    for (int y = 0; y < 512; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(p.map->cells[y * 8 + x], file[MapAt + (511 - y) * 8 + x]) << x << "," << y;
}

TEST(SeuckFile, ReadsTheSidewaysLayout)
{
    TempDir dir;
    const auto file = DistinctFile();
    WriteBytes(dir.File("bg"), file);
    Project p;
    MakeBusyProject(p);
    ASSERT_EQ(LoadSeuckBackground(p, dir.File("bg"), 1), 1);
    ExpectCommonFields(p, file);
    ASSERT_EQ(p.map->width, 819);
    ASSERT_EQ(p.map->height, 5);
    // Sideways files run column by column, last column first: column 818 starts at MapAt, column 0
    // at MapAt + 4090.
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 819; ++x)
            ASSERT_EQ(p.map->cells[y * 819 + x], file[MapAt + (818 - x) * 5 + y]) << x << "," << y;
}

TEST(SeuckFile, RefusesAnythingElseAndChangesNothing)
{
    TempDir dir;
    // Opening a FIFO for reading normally waits for a writer, so the loader has to refuse it
    // without blocking.
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    auto shorter = DistinctFile();
    shorter.pop_back();
    auto longer = DistinctFile();
    longer.push_back(0);
    WriteBytes(dir.File("short"), shorter);
    WriteBytes(dir.File("long"), longer);
    WriteBytes(dir.File("empty"), {});
    Project p;
    MakeBusyProject(p);
    const auto before = DumpProject(p);
    for (const std::string& path : {dir.File("short"), dir.File("long"), dir.File("empty"), dir.File("fifo"),
                                    dir.path.string(), dir.File("missing"), std::string("/dev/zero")})
        for (int sideways : {0, 1}) {
            EXPECT_EQ(LoadSeuckBackground(p, path, sideways), 0) << path;
            EXPECT_EQ(DumpProject(p), before) << path;
        }
}

// A standard project of 100 tiles and 200 characters, and the file it makes,
// written out from the format.
void MakeSeuckProject(Project& p, bool sideways)
{
    InitDefaultProject(p);
    AllocateProject(p, 5, 100, sideways ? 819 : 8, sideways ? 5 : 512, 200);
    ResetProject(p, 1);
    for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
        p.charSet->data[i] = std::uint8_t(i * 3 + 1);
    for (std::size_t k = 0; k < p.cellChars.size(); ++k)
        p.cellChars[k] = std::uint32_t(k % 200 + (k % 3 == 0 ? 0x100 : 0));  // only the low byte is kept
    for (std::size_t i = 0; i < p.map->cells.size(); ++i)
        p.map->cells[i] = std::uint8_t(i * 13 + 2);
    // Colours are set past the 100 tiles on purpose: entry 100 holds 0x94, so reading back 0
    // proves that the save padded it.
    for (int t = 0; t < 256; ++t)
        p.tileColours[t] = std::uint8_t(t + 0x30);
}

std::vector<std::uint8_t> ExpectedSeuckFile(const Project& p, bool sideways)
{
    std::vector<std::uint8_t> out = {0x42, 0x00};
    const TileMap& m = *p.map;
    if (sideways) {
        for (int x = 818; x >= 0; --x)
            for (int y = 0; y < 5; ++y)
                out.push_back(m.cells[y * 819 + x]);
        // The 819 * 5 cells fill 4095 of the block's 4096 bytes; without this one, all later
        // blocks would start a byte early.
        out.push_back(0);
    } else {
        for (int y = 511; y >= 0; --y)
            for (int x = 0; x < 8; ++x)
                out.push_back(m.cells[y * 8 + x]);
    }
    for (int t = 0; t < 256; ++t)
        out.push_back(t < 100 ? p.tileColours[t] : 0);
    for (int k = 0; k < 3200; ++k)
        out.push_back(k < 2500 ? std::uint8_t(p.cellChars[k]) : 0);
    for (int c = 0; c < 254; ++c)
        for (int r = 0; r < 8; ++r)
            out.push_back(c < 200 ? p.charSet->data[c * 9 + r] : 0);
    out.push_back(0x3F);
    out.insert(out.end(), 9, 0xFF);
    return out;
}

TEST(SeuckFile, SavesBothLayoutsByteForByte)
{
    for (bool sideways : {false, true}) {
        // Both rounds get the same folder name, so the folder must go at the end of each round for
        // the entry count of 1 to hold.
        TempDir dir;
        Project p;
        MakeSeuckProject(p, sideways);
        ASSERT_EQ(SaveSeuckBackground(p, dir.File("out")), 1);
        const auto written = ReadBytes(dir.File("out"));
        ASSERT_EQ(written.size(), 9596u);
        EXPECT_EQ(written, ExpectedSeuckFile(p, sideways)) << sideways;
        EXPECT_EQ(dir.Entries(), 1);

        Project q;
        MakeBusyProject(q);
        ASSERT_EQ(LoadSeuckBackground(q, dir.File("out"), sideways), 1);
        EXPECT_EQ(q.map->cells, p.map->cells);
        EXPECT_EQ(q.tileCount, 128);
        EXPECT_EQ(q.charSet->count, 254);
        // The save keeps the whole byte, 0x35 for tile 5, and the load masks it to 5.
        EXPECT_EQ(q.tileColours[5], p.tileColours[5] & 15);
        EXPECT_EQ(q.tileColours[100], 0);
        EXPECT_EQ(q.cellChars[3], p.cellChars[3] & 0xFF);
    }
}

TEST(SeuckFile, RefusesProjectsOfTheWrongShapeWithoutWriting)
{
    TempDir dir;
    const std::string existing = dir.File("keep");
    WriteBytes(existing, {9, 9});
    struct Shape {
        int tileSize, chars, width, height;
    };
    // Each shape misses in one respect: tile size, one character over 254, a row short, a row
    // over, or width and height swapped.
    for (const Shape s : {Shape{4, 200, 8, 512}, Shape{5, 255, 8, 512}, Shape{5, 200, 8, 511}, Shape{5, 200, 819, 6},
                          Shape{5, 200, 5, 819}}) {
        Project p;
        InitDefaultProject(p);
        AllocateProject(p, s.tileSize, 100, s.width, s.height, s.chars);
        ResetProject(p, 1);
        EXPECT_EQ(SaveSeuckBackground(p, existing), 0);
        EXPECT_EQ(SaveSeuckBackground(p, dir.File("new")), 0);
    }
    EXPECT_EQ(ReadBytes(existing), (std::vector<std::uint8_t>{9, 9}));
    EXPECT_EQ(dir.Entries(), 1);

    Project good;
    MakeSeuckProject(good, false);
    // Writes to /dev/full fail for lack of space, so the save must report 0. The stat then shows
    // that the device was not replaced by a regular file.
    EXPECT_EQ(SaveSeuckBackground(good, "/dev/full"), 0);
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(SaveSeuckBackground(good, dir.path.string()), 0);
}

}  // namespace
