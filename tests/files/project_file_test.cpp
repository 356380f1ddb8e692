/*
 * Tests loading of file versions 1 to 4 and saving of version 4. A FileSpec describes a file;
 * GoldenFile writes its bytes and ExpectLoadedAsSpec works out the project that must come of it,
 * both from the same content functions. Loads mostly start from a project filled with other
 * values, so that a field left unset shows. Refused files are checked by dumping the project
 * before and after. Saves are compared with bytes written out by hand, then loaded again for a
 * round trip.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/file_io.h"
#include "files/project_file.h"
#include "files/test_support.h"
#include "model/compress.h"
#include "support/project_dump.h"

using namespace testsupport;

namespace {

// A file's sizes and header bytes, from which the golden file is built byte
// by byte and the expected project is worked out.
struct FileSpec {
    // Selects the header layout and the sections that follow it.
    int version;
    int tileSize;     // the stored byte (version 1: always 4)
    int tiles;
    int chars;
    int width, height;
    // Versions 1 and 2 hold an index section whatever this says; see HasIndex.
    bool index;       // versions 3 and 4: an index section (identity flag 0)
    // 0, 1 and 2 load as they are and anything else loads as 0. The value 1 adds a section of tile
    // colours; 2 adds a section at a place that depends on the version.
    std::uint8_t ramByte;
    // Only 1 turns multicolour on; a 2 loads as 0.
    std::uint8_t mcByte;
    // Only the low nibble is loaded: 0x1B gives 11 and 0x20 gives 0.
    std::uint8_t pens[4];
};

// One cell per position in each tile: 2 tiles of size 4 give 32.
std::uint64_t Cells(const FileSpec& f) { return std::uint64_t(f.tiles) * f.tileSize * f.tileSize; }
bool HasIndex(const FileSpec& f) { return f.version <= 2 || f.index; }

// The file's contents, distinct enough to catch any misplaced byte.
std::uint8_t Pixel(int c, int row) { return std::uint8_t((c * 8 + row) * 7 + 1); }
// Characters 0 and 1 get 0x35 and 0x42. Their nibbles differ, so an exchange of nibbles is
// visible.
std::uint8_t CharAttrib(int c) { return std::uint8_t(c * 13 + 0x35); }
// With 5 characters the cells name 1, 4, 2, 0, 3 and so on. Cell 0 names character 1 whenever
// there are two or more, so such an index is never the identity.
std::uint32_t IndexOf(const FileSpec& f, std::uint64_t k) { return std::uint32_t((k * 3 + 1) % f.chars); }
// The high nibble is in use from the start (0x92, 0x9D), which tells a masked value from a whole
// one.
std::uint8_t CellByte(std::uint64_t k) { return std::uint8_t(k * 11 + 0x92); }
std::uint8_t TileColour(int t) { return std::uint8_t(t * 17 + 0xC3); }  // mostly above 15
std::uint8_t MapByte(std::uint64_t i) { return std::uint8_t(i * 5 + 1); }

// Low byte first: 300 is stored as 2C 01.
void Put16(std::vector<std::uint8_t>& out, unsigned v)
{
    out.push_back(std::uint8_t(v & 0xFF));
    out.push_back(std::uint8_t(v >> 8));
}

// Writes header, characters, index, cell attributes, colours and map in that order. The header
// takes 24 bytes in version 4 and 20 in the others. Tests below patch bytes at fixed offsets, so a
// change to the layout here has to be followed there.
std::vector<std::uint8_t> GoldenFile(const FileSpec& f)
{
    std::vector<std::uint8_t> out = {'Z', 'B', 'K', std::uint8_t(f.version), f.pens[0], f.pens[1], f.pens[2],
                                     f.pens[3], f.ramByte, f.mcByte};
    const std::uint64_t cells = Cells(f);
    if (f.version == 4) {
        // Counts are stored minus one, so 65536 characters fit in 16 bits and 256 tiles in one
        // byte.
        Put16(out, f.chars - 1);
        out.push_back(std::uint8_t(f.tiles - 1));
        out.push_back(std::uint8_t(f.tileSize));
        out.push_back(std::uint8_t(f.tileSize));
        Put16(out, f.width);
        Put16(out, f.height);
        // The flag says "identity": 1 means that cell k uses character k and that no index section
        // follows.
        out.push_back(f.index ? 0 : 1);
        out.insert(out.end(), {0, 0, 0, 0});
    } else if (f.version >= 2) {
        Put16(out, f.width);
        Put16(out, f.height);
        Put16(out, f.chars - 1);
        out.push_back(std::uint8_t(f.tiles - 1));
        out.push_back(std::uint8_t(f.tileSize));
        // Version 3 keeps its identity flag here. For version 2 the byte is a filler that must
        // have no effect on the load, like the 0x66 after it and the four 0x55 of version 1.
        out.push_back(f.version == 3 ? (f.index ? 0 : 1) : 0x77);
        out.push_back(0x66);
    } else {
        Put16(out, f.width);
        Put16(out, f.height);
        out.push_back(std::uint8_t(f.chars - 1));
        out.push_back(std::uint8_t(f.tiles - 1));
        out.insert(out.end(), {0x55, 0x55, 0x55, 0x55});
    }
    // Version 2 stores nine bytes per character, the attribute right behind its eight rows.
    // Version 4 collects the attributes in a block after the last character, and versions 1 and 3
    // store none.
    for (int c = 0; c < f.chars; ++c) {
        for (int r = 0; r < 8; ++r)
            out.push_back(Pixel(c, r));
        if (f.version == 2)
            out.push_back(CharAttrib(c));
    }
    if (f.version == 4)
        for (int c = 0; c < f.chars; ++c)
            out.push_back(CharAttrib(c));
    // An entry takes one byte in version 1 and two in the later versions.
    if (HasIndex(f))
        for (std::uint64_t k = 0; k < cells; ++k) {
            if (f.version == 1)
                out.push_back(std::uint8_t(IndexOf(f, k)));
            else
                Put16(out, IndexOf(f, k));
        }
    if (f.version >= 3)
        for (std::uint64_t k = 0; k < cells; ++k)
            out.push_back(CellByte(k));
    if (f.ramByte == 1)
        for (int t = 0; t < f.tiles; ++t)
            out.push_back(TileColour(t));
    // In version 1 these bytes are per-cell colours, placed before the map. From version 3 on the
    // cell attributes above carry them.
    if (f.version == 1 && f.ramByte == 2)
        for (std::uint64_t k = 0; k < cells; ++k)
            out.push_back(CellByte(k));
    for (std::uint64_t i = 0; i < std::uint64_t(f.width) * f.height; ++i)
        out.push_back(MapByte(i));
    // Version 2 ends with one byte per cell in this mode. The load must accept them in the length
    // and not use them, since the cell attributes come from the characters; 0xEE would give wrong
    // values.
    if (f.version == 2 && f.ramByte == 2)
        out.insert(out.end(), cells, 0xEE);
    return out;
}

// A project with every field away from what a load gives.
void MakeBusyProject(Project& p)
{
    InitDefaultProject(p);
    for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
        p.charSet->data[i] = std::uint8_t(i * 31 + 7);
    for (std::size_t k = 0; k < p.cellAttribs.size(); ++k)
        p.cellAttribs[k] = std::uint8_t(k + 0x40);
    // Needs a default map of at least four cells.
    p.map->cells[3] = 5;
    p.tileColours[2] = 9;
    p.bgColour = 1, p.mc1Colour = 2, p.mc2Colour = 3, p.ramColour = 4;
    p.multicolour = 0, p.ramMode = RamPerCell;
    p.curChar = 5, p.curTile = 6, p.curPen = 1, p.curMaterial = 7, p.selFirst = 2, p.selLast = 4;
}

// Works out each expected field from the spec. The sizes are checked with ASSERT first, because
// the loops below index the buffers by them.
void ExpectLoadedAsSpec(const Project& p, const FileSpec& f)
{
    const std::uint64_t cells = Cells(f);
    bool compressed = false;
    if (HasIndex(f))
        for (std::uint64_t k = 0; k < cells; ++k)
            compressed = compressed || IndexOf(f, k) != k;
    // A version 2 file with a real index is unfolded by the load: each cell gets a character of
    // its own. With 2 tiles of size 4 over 5 characters the project ends up with 32 characters,
    // and cell k uses character k.
    const bool expandedByReader = f.version == 2 && compressed;
    ASSERT_EQ(p.tileSize, f.tileSize);
    ASSERT_EQ(p.tileCount, f.tiles);
    ASSERT_EQ(p.map->width, f.width);
    ASSERT_EQ(p.map->height, f.height);
    ASSERT_EQ(p.charSet->count, expandedByReader ? std::int32_t(cells) : f.chars);
    // Nine bytes per character in memory: eight rows, then the attribute.
    ASSERT_EQ(p.charSet->data.size(), std::size_t(p.charSet->count) * 9);
    ASSERT_EQ(p.cellChars.size(), cells);
    ASSERT_EQ(p.cellAttribs.size(), cells);
    // Which file character each project character holds.
    auto source = [&](int c) { return expandedByReader ? int(IndexOf(f, c)) : c; };
    for (int c = 0; c < p.charSet->count; ++c) {
        for (int r = 0; r < 8; ++r)
            ASSERT_EQ(p.charSet->data[c * 9 + r], Pixel(source(c), r)) << c;
        // Versions 1 and 3 bring no character attributes, so zero is expected.
        const std::uint8_t attrib = (f.version == 4 || f.version == 2) ? CharAttrib(source(c)) : 0;
        ASSERT_EQ(p.charSet->data[c * 9 + 8], attrib) << c;
    }
    for (std::uint64_t k = 0; k < cells; ++k) {
        const std::uint32_t ch = (HasIndex(f) && !expandedByReader) ? IndexOf(f, k) : std::uint32_t(k);
        ASSERT_EQ(p.cellChars[k], ch) << k;
        // The value for a cell the file says nothing about, as in version 1 without per-cell
        // colours.
        std::uint8_t attrib = 13;
        if (f.version >= 3)
            attrib = CellByte(k);
        else if (f.version == 2) {
            // In version 2 a cell takes the attribute of the character it names, with the nibbles
            // exchanged: 0x42 becomes 0x24.
            const std::uint8_t a = CharAttrib(int(IndexOf(f, k)));
            attrib = std::uint8_t((a << 4) | (a >> 4));
        } else if (f.ramByte == 2)
            attrib = CellByte(k) & 0x0F;
        ASSERT_EQ(p.cellAttribs[k], attrib) << k;
    }
    // Goes through the whole table, not just the tiles in use: entries past the last tile must be
    // 13 and not what the project held before.
    for (int t = 0; t < 256; ++t) {
        std::uint8_t colour = 13;
        // Version 2 keeps the low nibble only, so 0xC3 loads as 3, while the other versions keep
        // the whole byte.
        if (f.ramByte == 1 && t < f.tiles)
            colour = f.version == 2 ? TileColour(t) & 0x0F : TileColour(t);
        ASSERT_EQ(p.tileColours[t], colour) << t;
    }
    for (std::uint64_t i = 0; i < std::uint64_t(f.width) * f.height; ++i)
        ASSERT_EQ(p.map->cells[i], MapByte(i)) << i;
    EXPECT_EQ(p.bgColour, f.pens[0] & 15);
    EXPECT_EQ(p.mc1Colour, f.pens[1] & 15);
    EXPECT_EQ(p.mc2Colour, f.pens[2] & 15);
    EXPECT_EQ(p.ramColour, f.pens[3] & 15);
    EXPECT_EQ(p.ramMode, f.ramByte <= 2 ? f.ramByte : 0);
    EXPECT_EQ(p.multicolour, f.mcByte == 1 ? 1 : 0);
    // Selections are not in the file. A load sets them to these fixed values, whatever was
    // selected before.
    EXPECT_EQ(p.curChar, 0);
    EXPECT_EQ(p.curTile, 0);
    EXPECT_EQ(p.curPen, 3);
    EXPECT_EQ(p.curMaterial, 0);
    EXPECT_EQ(p.selFirst, 0);
    EXPECT_EQ(p.selLast, 0);
}

// The loops give 4 specs for version 1, 8 for version 2 and 16 each for versions 3 and 4; the
// three added by hand bring the total to 47.
std::vector<FileSpec> GoldenSpecs()
{
    std::vector<FileSpec> specs;
    for (int version = 1; version <= 4; ++version)
        for (int size : {1, 4})
            for (bool index : {false, true})
                for (std::uint8_t ramByte : {0, 1, 2, 7}) {
                    // Version 1 has no tile size in its header, so only size 4 can be described.
                    if (version == 1 && size != 4)
                        continue;
                    if (version <= 2 && !index)
                        continue;  // always holds an index section
                    // Small tile sets keep the cell numbers low: 3 cells for size 1 and 32 for
                    // size 4.
                    const int tiles = size == 1 ? 3 : 2;
                    const int cells = tiles * size * size;
                    // Fewer characters than cells for a compressed set; exactly one per cell otherwise.
                    const int chars = index ? (size == 1 ? 2 : 5) : cells;
                    // The RAM byte 7 goes together with a multicolour byte of 2, so both
                    // out-of-range values are covered in one file.
                    specs.push_back({version, size, tiles, chars, 3, 2, index, ramByte,
                                     std::uint8_t(ramByte == 7 ? 2 : 1), {0x1B, 0x20, 0x01, 0xFD}});
                }
    // Maps of width or height 0, and wider than the editor offers, are read as stored.
    specs.push_back({4, 2, 1, 4, 0, 5, false, 0, 1, {1, 2, 3, 4}});
    specs.push_back({3, 1, 2, 2, 7, 0, false, 2, 1, {1, 2, 3, 4}});
    specs.push_back({4, 1, 1, 1, 5000, 1, false, 0, 1, {1, 2, 3, 4}});
    return specs;
}

class GoldenProject : public ::testing::TestWithParam<FileSpec> {};

TEST_P(GoldenProject, LoadsEveryField)
{
    const FileSpec f = GetParam();
    TempDir dir;
    const std::string path = dir.File("golden.zbk");
    WriteBytes(path, GoldenFile(f));
    Project p;
    // Loading over a filled project shows any field that the load forgets to set.
    MakeBusyProject(p);
    // The load must refill the existing records and not replace them, so that pointers to them
    // held elsewhere stay valid.
    CharSet* const charSetRecord = p.charSet.get();
    TileMap* const mapRecord = p.map.get();
    ASSERT_EQ(LoadProject(p, path), LoadOk);
    ExpectLoadedAsSpec(p, f);
    EXPECT_EQ(p.map.get(), mapRecord);
    EXPECT_EQ(p.charSet.get(), charSetRecord);

    // Each reader answers for its own version only.
    for (int v = 1; v <= 4; ++v) {
        Project other;
        MakeBusyProject(other);
        const auto before = DumpProject(other);
        const LoadResult r = v == 4 ? LoadProjectV4(other, path)
                             : v == 3 ? LoadProjectV3(other, path)
                             : v == 2 ? LoadProjectV2(other, path)
                                      : LoadProjectV1(other, path);
        if (v == f.version) {
            EXPECT_EQ(r, LoadOk);
            // A reader called directly must give exactly the project that the chain gave.
            EXPECT_EQ(DumpProject(other), DumpProject(p));
        } else {
            EXPECT_EQ(r, LoadBadVersion) << v;
            EXPECT_EQ(DumpProject(other), before);
        }
    }
}

// Test names must be unique and made of letters, digits and underscores. The map size is part of
// the name because the hand-added specs {4, 1, ..., 5000, 1} and {3, 1, ..., 7, 0} would otherwise
// share a name with specs from the loops.
std::string SpecName(const ::testing::TestParamInfo<FileSpec>& info)
{
    const FileSpec& f = info.param;
    return "v" + std::to_string(f.version) + "_map" + std::to_string(f.width) + "x" + std::to_string(f.height) + "_size" + std::to_string(f.tileSize) + (f.index ? "_index" : "_noindex") +
           "_ram" + std::to_string(f.ramByte);
}

INSTANTIATE_TEST_SUITE_P(AllVersions, GoldenProject, ::testing::ValuesIn(GoldenSpecs()), SpecName);

// The smallest file with all the version 4 sections. Its 89 bytes are 24 header, 24 rows, 3
// character attributes, 16 index, 8 cell attributes, 2 tile colours and 12 map cells.
FileSpec SmallV4() { return {4, 2, 2, 3, 4, 3, true, 1, 1, {11, 0, 1, 13}}; }

TEST(ProjectFile, Version2CellsPastTheSetKeepTheirAttribute)
{
    // An identity index over fewer characters than cells: cells 3.. name no character.
    FileSpec f{2, 2, 1, 3, 1, 1, true, 0, 1, {0, 0, 0, 0}};
    std::vector<std::uint8_t> bytes = GoldenFile(f);
    // The index starts after the 20-byte header and three characters of nine bytes, at offset 47.
    const std::size_t index = 20 + 9 * 3;
    for (int k = 0; k < 4; ++k)
        bytes[index + 2 * k] = std::uint8_t(k), bytes[index + 2 * k + 1] = 0;
    Project p;
    InitDefaultProject(p);
    ASSERT_EQ(LoadProjectFromBytes(p, bytes.data(), bytes.size(), 2), LoadOk);
    // The index is the identity, so nothing is unfolded and the set keeps its 3 characters.
    ASSERT_EQ(p.charSet->count, 3);
    for (int k = 0; k < 3; ++k) {
        const std::uint8_t a = CharAttrib(k);
        EXPECT_EQ(p.cellAttribs[k], std::uint8_t((a << 4) | (a >> 4)));
    }
    // Cell 3 names character 3, which does not exist, so there is no attribute to take over and
    // the default stays.
    EXPECT_EQ(p.cellAttribs[3], 13);
}

TEST(ProjectFile, Version2CellNamingNoCharacterKeepsItsAttributeThroughTheExpansion)
{
    // One 2 x 2 tile over 3 characters; cell 1 names character 7, which the file lacks.
    std::vector<std::uint8_t> bytes = {'Z', 'B', 'K', 2, 0, 0, 0, 0, 0, 1, 1, 0, 1, 0, 2, 0, 0, 2, 0, 0};
    // Each character is eight rows followed by its attribute.
    bytes.insert(bytes.end(), {0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x3D});
    bytes.insert(bytes.end(), {0x20, 0x21, 0x22, 0x23, 0x24, 0x25, 0x26, 0x27, 0x5A});
    bytes.insert(bytes.end(), {0x30, 0x31, 0x32, 0x33, 0x34, 0x35, 0x36, 0x37, 0xC4});
    bytes.insert(bytes.end(), {2, 0, 7, 0, 0, 0, 2, 0});  // index section
    bytes.push_back(0);                                    // the 1 x 1 map
    // 20 header bytes, 27 for the characters, 8 for the index and 1 for the map.
    ASSERT_EQ(bytes.size(), 56u);
    Project p;
    MakeBusyProject(p);
    ASSERT_EQ(LoadProjectFromBytes(p, bytes.data(), bytes.size(), 2), LoadOk);
    // The index 2, 7, 0, 2 is not the identity, so the load makes one character for each of the
    // four cells.
    ASSERT_EQ(p.charSet->count, 4);
    EXPECT_EQ(p.cellChars, (std::vector<std::uint32_t>{0, 1, 2, 3}));
    // Cells 0 and 3 take 0xC4 from character 2 and cell 2 takes 0x3D from character 0, with
    // nibbles exchanged. Cell 1 has no source and keeps 13.
    EXPECT_EQ(p.cellAttribs, (std::vector<std::uint8_t>{0x4C, 13, 0xD3, 0x4C}));
    EXPECT_EQ(p.charSet->data[8], 0xC4);
    EXPECT_EQ(p.charSet->data[9 + 8], 0);  // the blank character the expansion gave cell 1
    // The third project character starts at byte 18 and is a copy of the file's character 0, which
    // cell 2 names.
    EXPECT_EQ(p.charSet->data[18], 0x10);
}

TEST(ProjectFile, Version2AttributeNibblesAreExchanged)
{
    FileSpec f{2, 1, 1, 1, 0, 0, true, 2, 1, {0, 0, 0, 0}};
    std::vector<std::uint8_t> bytes = GoldenFile(f);
    // The attribute of the only character, behind the header and its eight rows.
    bytes[20 + 8] = 0x3D;
    Project p;
    InitDefaultProject(p);
    ASSERT_EQ(LoadProjectFromBytes(p, bytes.data(), bytes.size(), 2), LoadOk);
    EXPECT_EQ(p.cellAttribs[0], 0xD3);
    // Only the cell's copy is exchanged; the character keeps the byte as stored.
    EXPECT_EQ(p.charSet->data[8], 0x3D);
}

// One file and the answer expected from each reader. The chain is LoadProject, which tries the
// versions itself.
struct RefusalCase {
    const char* name;
    std::vector<std::uint8_t> bytes;
    LoadResult v4, v3, v2, v1, chain;
};

std::vector<RefusalCase> RefusalCases()
{
    const auto v4 = GoldenFile(SmallV4());
    auto badMagic = v4;
    badMagic[2] = 'k';
    // Wrong in two ways: the answer must name the type, so the magic is judged before the length.
    auto badMagicAndLength = badMagic;
    badMagicAndLength.pop_back();
    auto version5 = v4;
    version5[3] = 5;
    auto longer = v4;
    longer.push_back(0);
    auto shorter = v4;
    shorter.pop_back();
    auto huge = v4;  // the stored sizes promise far more than the file holds
    // Bytes 15 to 18 are width and height and bytes 10 and 11 the character count: a map of 65535
    // by 65535 and 65536 characters, in a file of 89 bytes. The promise has to be checked against
    // the length before memory is set aside for it.
    huge[15] = huge[16] = huge[17] = huge[18] = 0xFF;
    huge[10] = huge[11] = 0xFF;
    // Tile sizes 0 and 6 in a file of exactly the length they imply.
    FileSpec zero = SmallV4();
    // The length matches the bad size, so only a check of the size itself can refuse the file.
    zero.tileSize = 0;
    FileSpec six = SmallV4();
    six.tileSize = 6;
    const auto v3 = GoldenFile({3, 2, 2, 3, 4, 3, true, 1, 1, {11, 0, 1, 13}});
    const auto v1 = GoldenFile({1, 4, 2, 3, 4, 3, true, 2, 1, {11, 0, 1, 13}});
    // 22 bytes are less than the 24 of a version 4 header but more than the 20 of the others. So
    // the version 4 reader answers LoadNotOpened, while the other three get as far as the version
    // byte.
    const std::vector<std::uint8_t> tiny(v4.begin(), v4.begin() + 22);
    const std::vector<std::uint8_t> v1Head = {'Z', 'B', 'K', 1};
    const auto NO = LoadNotOpened, T = LoadBadType, L = LoadBadLength, V = LoadBadVersion, OK = LoadOk;
    // The version 1 reader differs on files too short for a header: an empty one is LoadBadType
    // and a bare magic LoadBadLength, where the other readers and the chain answer LoadNotOpened.
    return {
        {"empty", {}, NO, NO, NO, T, NO},
        {"shorter than any header", tiny, NO, V, V, V, NO},
        {"magic only, version 1", v1Head, NO, NO, NO, L, NO},
        {"wrong magic", badMagic, T, T, T, T, T},
        {"wrong magic and length", badMagicAndLength, T, T, T, T, T},
        {"version 5", version5, V, V, V, V, V},
        {"one byte longer", longer, L, V, V, V, L},
        {"one byte shorter", shorter, L, V, V, V, L},
        {"sizes far beyond the file", huge, L, V, V, V, L},
        {"tile size 0", GoldenFile(zero), T, V, V, V, T},
        {"tile size 6", GoldenFile(six), T, V, V, V, T},
        {"version 3 read by the chain", v3, V, OK, V, V, OK},
        {"version 1 read by the chain", v1, V, V, V, OK, OK},
    };
}

TEST(ProjectFile, ResultCodesLeaveTheProjectUnchangedOnRefusal)
{
    TempDir dir;
    for (const RefusalCase& c : RefusalCases()) {
        SCOPED_TRACE(c.name);
        const std::string path = dir.File("case.zbk");
        WriteBytes(path, c.bytes);
        // The same order as the switch below: index 0 is version 4, index 3 is version 1 and index
        // 4 is the chain.
        const LoadResult expected[5] = {c.v4, c.v3, c.v2, c.v1, c.chain};
        for (int reader = 0; reader < 5; ++reader) {
            // A fresh project for each reader, since a successful load would spoil the comparison
            // for the next one.
            Project p;
            MakeBusyProject(p);
            const auto before = DumpProject(p);
            LoadResult r = LoadOk;
            switch (reader) {
            case 0: r = LoadProjectV4(p, path); break;
            case 1: r = LoadProjectV3(p, path); break;
            case 2: r = LoadProjectV2(p, path); break;
            case 3: r = LoadProjectV1(p, path); break;
            default: r = LoadProject(p, path); break;
            }
            EXPECT_EQ(r, expected[reader]) << "reader " << reader;
            if (r != LoadOk) {
                EXPECT_EQ(DumpProject(p), before) << "reader " << reader;
            }
            // The same answers from memory.
            Project q;
            MakeBusyProject(q);
            // The loader from memory takes the version number, so reader 0 becomes 4 and reader 3
            // becomes 1.
            const LoadResult m = reader == 4 ? LoadProjectChainFromBytes(q, c.bytes.data(), c.bytes.size())
                                             : LoadProjectFromBytes(q, c.bytes.data(), c.bytes.size(), 4 - reader);
            EXPECT_EQ(m, r) << "reader " << reader;
        }
    }
}

TEST(ProjectFile, EveryTruncationIsRefusedAndChangesNothing)
{
    const auto bytes = GoldenFile(SmallV4());
    Project p;
    MakeBusyProject(p);
    const auto before = DumpProject(p);
    // Tries each length from 0 to one byte short, so cuts fall inside the header, inside sections
    // and exactly between them.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_NE(LoadProjectChainFromBytes(p, bytes.data(), n), LoadOk) << n;
        // One project serves all the lengths, so the test stops at the first change: later
        // comparisons would only repeat it.
        ASSERT_EQ(DumpProject(p), before) << n;
    }
}

TEST(ProjectFile, WhatIsNotARegularFileIsNotOpened)
{
    TempDir dir;
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    Project p;
    MakeBusyProject(p);
    const auto before = DumpProject(p);
    for (const std::string& path : {dir.path.string(), dir.File("fifo"), dir.File("missing"), std::string("/dev/zero"),
                                    std::string()}) {
        EXPECT_EQ(LoadProject(p, path), LoadNotOpened) << path;
        // The version 1 reader answers LoadBadType for an empty file, so LoadNotOpened here shows
        // that the path itself was turned down.
        EXPECT_EQ(LoadProjectV1(p, path), LoadNotOpened) << path;
    }
    EXPECT_EQ(DumpProject(p), before);
}

TEST(ProjectFile, AHugeFileIsJudgedByItsHeaderWithoutBeingRead)
{
    TempDir dir;
    const std::string path = dir.File("huge.zbk");
    WriteBytes(path, GoldenFile(SmallV4()));
    // The header still describes 89 bytes, so comparing it with the file's size is enough for the
    // answer. The shift needs the 64-bit constant, as the result does not fit in 32 bits.
    std::filesystem::resize_file(path, 6ull << 30);  // sparse: 6 GiB
    Project p;
    MakeBusyProject(p);
    const auto before = DumpProject(p);
    EXPECT_EQ(LoadProject(p, path), LoadBadLength);
    EXPECT_EQ(DumpProject(p), before);
}

// Version-4 bytes of a project, written out here from the format.
TEST(ProjectFile, SavesTheVersion4LayoutByteForByte)
{
    for (bool compressed : {false, true}) {
        SCOPED_TRACE(compressed);
        Project p;
        InitDefaultProject(p);
        // Two tiles of one cell each and a map of 3 by 1. One character for the two cells makes
        // the set compressed; two allow one for each cell.
        AllocateProject(p, 1, 2, 3, 1, compressed ? 1 : 2);
        ResetProject(p, 1);
        // The ninth byte is the attribute. The file stores it apart from the rows, so 0x9A comes
        // after the pixels of the last character below.
        p.charSet->data = {1, 2, 3, 4, 5, 6, 7, 8, 0x9A};
        if (!compressed)
            p.charSet->data.insert(p.charSet->data.end(), {11, 12, 13, 14, 15, 16, 17, 18, 0xBC});
        if (compressed)
            p.cellChars = {0, 0};
        p.cellAttribs = {0x21, 0x43};
        // There are two tiles, so the third colour, 0x99, must not get into the file.
        p.tileColours[0] = 0x35, p.tileColours[1] = 0x07, p.tileColours[2] = 0x99;
        p.map->cells = {1, 0, 1};
        p.bgColour = 6, p.mc1Colour = 14, p.mc2Colour = 1, p.ramColour = 5;
        p.ramMode = RamPerTile, p.multicolour = 1;
        std::vector<std::uint8_t> expected = {'Z', 'B', 'K', 4, 6, 14, 1, 5, 1, 1};
        // In order: characters minus one, tiles minus one, the tile size twice, width, height, the
        // identity flag and four zeros.
        expected.insert(expected.end(), {std::uint8_t(compressed ? 0 : 1), 0, 1, 1, 1, 3, 0, 1, 0,
                                         std::uint8_t(compressed ? 0 : 1), 0, 0, 0, 0});
        expected.insert(expected.end(), {1, 2, 3, 4, 5, 6, 7, 8});
        if (!compressed)
            expected.insert(expected.end(), {11, 12, 13, 14, 15, 16, 17, 18, 0x9A, 0xBC});
        else
            expected.push_back(0x9A);
        // The index section, two 16-bit zeros, is there only when the flag is 0.
        if (compressed)
            expected.insert(expected.end(), {0, 0, 0, 0});
        expected.insert(expected.end(), {0x2D, 0x4D});  // RAM colour 13, materials kept
        expected.insert(expected.end(), {0x35, 0x07});  // tile colours, whole
        expected.insert(expected.end(), {1, 0, 1});
        TempDir dir;
        ASSERT_EQ(SaveProject(p, dir.File("out.zbk")), 1);
        EXPECT_EQ(ReadBytes(dir.File("out.zbk")), expected);
        // Saving changes the project too: outside Per Cell mode the low nibble of each cell
        // attribute becomes 13, in memory as well as in the file.
        EXPECT_EQ(p.cellAttribs, (std::vector<std::uint8_t>{0x2D, 0x4D}));
        EXPECT_EQ(dir.Entries(), 1);
    }
}

struct RoundTrip {
    bool compressed;
    RamMode mode;
};

class ProjectRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(ProjectRoundTrip, SaveThenLoadGivesTheProjectBack)
{
    const RoundTrip c = GetParam();
    Project p;
    InitDefaultProject(p);
    // Five tiles of size 3 make 45 cells, for a map of 7 by 4.
    AllocateProject(p, 3, 5, 7, 4, 0);
    ResetProject(p, 1);
    for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
        p.charSet->data[i] = std::uint8_t(i * 7 + 3);
    for (std::size_t k = 0; k < p.cellAttribs.size(); ++k)
        p.cellAttribs[k] = std::uint8_t(k * 37 + 5);
    // Keeps the map within the five tiles.
    for (std::size_t i = 0; i < p.map->cells.size(); ++i)
        p.map->cells[i] = std::uint8_t(i % 5);
    for (int t = 0; t < 256; ++t)
        p.tileColours[t] = std::uint8_t(t * 3);
    if (c.compressed) {
        // 5 and 11 have no common factor, so the 45 cells reach all the characters from 0 to 10.
        // The set can then be cut to 11 without leaving a cell that names a missing one.
        for (std::size_t k = 0; k < p.cellChars.size(); ++k)
            p.cellChars[k] = std::uint32_t((k * 5) % 11);
        ResizeCharSet(*p.charSet, 11);
    }
    p.ramMode = c.mode;
    p.bgColour = 2, p.mc1Colour = 3, p.mc2Colour = 4, p.ramColour = 9, p.multicolour = 1;
    // None of these equals its value after a load, so a load that leaves one untouched is noticed.
    p.curChar = 3, p.curTile = 2, p.curPen = 1, p.curMaterial = 4, p.selFirst = 1, p.selLast = 3;
    // Copied before the save, which may rewrite the attributes.
    const std::vector<std::uint8_t> attribsBefore = p.cellAttribs;

    TempDir dir;
    ASSERT_EQ(SaveProject(p, dir.File("trip.zbk")), 1);
    // Per Cell mode keeps the attributes as they are. In the other modes cell 1 goes from 0x2A to
    // 0x2D: the high nibble stays and the low one becomes 13.
    for (std::size_t k = 0; k < p.cellAttribs.size(); ++k)
        ASSERT_EQ(p.cellAttribs[k], c.mode == RamPerCell ? attribsBefore[k] : (attribsBefore[k] & 0xF0) | 13) << k;
    EXPECT_EQ(IsCharSetCompressed(p), c.compressed ? 1 : 0);

    // What a load gives: the saved project with fresh selections, and tile
    // colours only in Per Tile mode.
    Project expected;
    InitDefaultProject(expected);
    AllocateProject(expected, p.tileSize, p.tileCount, p.map->width, p.map->height, p.charSet->count);
    expected.charSet->data = p.charSet->data;
    expected.cellChars = p.cellChars;
    // Taken after the save, so these are the rewritten attributes that the file holds.
    expected.cellAttribs = p.cellAttribs;
    expected.map->cells = p.map->cells;
    // Entries that the file does not store load as 13: the whole table outside Per Tile mode, and
    // those past the last tile within it.
    expected.tileColours.fill(13);
    if (c.mode == RamPerTile)
        std::copy_n(p.tileColours.begin(), p.tileCount, expected.tileColours.begin());
    expected.bgColour = 2, expected.mc1Colour = 3, expected.mc2Colour = 4, expected.ramColour = 9;
    expected.multicolour = 1, expected.ramMode = c.mode;

    Project q;
    // The target starts with other sizes and contents, so nothing can pass by having been there
    // already.
    MakeBusyProject(q);
    ASSERT_EQ(LoadProject(q, dir.File("trip.zbk")), LoadOk);
    EXPECT_EQ(ProjectDifference(q, expected), "");
}

INSTANTIATE_TEST_SUITE_P(States, ProjectRoundTrip,
                         ::testing::Values(RoundTrip{false, RamGlobal}, RoundTrip{false, RamPerTile},
                                           RoundTrip{false, RamPerCell}, RoundTrip{true, RamGlobal},
                                           RoundTrip{true, RamPerTile}, RoundTrip{true, RamPerCell}));

TEST(ProjectFile, LargestCountsAreStoredMinusOne)
{
    Project p;
    InitDefaultProject(p);
    // 256 tiles and 65536 characters are the most that the minus-one fields can hold.
    AllocateProject(p, 1, 256, 1, 1, 65536);
    ResetProject(p, 1);
    TempDir dir;
    ASSERT_EQ(SaveProject(p, dir.File("big.zbk")), 1);
    const auto bytes = ReadBytes(dir.File("big.zbk"));
    // Guards the indexing below; 24 is the length of the header.
    ASSERT_GE(bytes.size(), 24u);
    EXPECT_EQ(bytes[10], 255);
    EXPECT_EQ(bytes[11], 255);
    EXPECT_EQ(bytes[12], 255);
    Project q;
    InitDefaultProject(q);
    ASSERT_EQ(LoadProject(q, dir.File("big.zbk")), LoadOk);
    EXPECT_EQ(q.charSet->count, 65536);
    EXPECT_EQ(q.tileCount, 256);
}

TEST(ProjectFile, FailedSavesLeaveTargetsAlone)
{
    TempDir dir;
    Project p;
    InitDefaultProject(p);
    // A device is never replaced.
    EXPECT_EQ(SaveProject(p, "/dev/full"), 0);
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    // Still a character device, so the failed save did not put a regular file in its place.
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    EXPECT_EQ(SaveProject(p, dir.path.string()), 0);
    EXPECT_EQ(SaveProject(p, dir.File("no/such/folder.zbk")), 0);
    // A project the format cannot hold is not written over an existing file.
    const std::string existing = dir.File("keep.zbk");
    WriteBytes(existing, {1, 2, 3});
    Project bad;
    InitDefaultProject(bad);
    // The loader refuses tile size 6 as well, so a file saved with it could not be opened again.
    bad.tileSize = 6;
    EXPECT_EQ(SaveProject(bad, existing), 0);
    EXPECT_EQ(ReadBytes(existing), (std::vector<std::uint8_t>{1, 2, 3}));
    // Only keep.zbk is left: the refused saves added no target and no temporary file.
    EXPECT_EQ(dir.Entries(), 1);
}

}  // namespace
