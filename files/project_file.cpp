/*
 * Loads project files of versions 1 to 4 and saves version 4. CheckHeader decodes the header into
 * a Layout and demands that the file length match it exactly; the section readers depend on this,
 * as they take bytes without bounds checks. BuildProject fills a staged project and hands it over
 * with AdoptProject at the end, so a failed load leaves the caller's project alone. LoadProject
 * tries the versions from newest to oldest, while SaveProject builds the whole image in memory
 * before writing it.
 */
#include "files/project_file.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "files/file_io.h"
#include "files/project_staging.h"
#include "model/compress.h"

namespace {

constexpr std::size_t HeaderSizeV4 = 24;
// Versions 1 to 3 share this shorter header.
constexpr std::size_t HeaderSizeOld = 20;
constexpr std::uint8_t Magic[3] = {'Z', 'B', 'K'};
constexpr int MinTileSize = 1;
constexpr int MaxTileSize = 5;

// Sizes decoded from a header, all in 64 bits.
struct Layout {
    int version = 0;
    std::uint64_t chars = 0;
    std::uint64_t tiles = 0;
    std::uint64_t tileSize = 0;
    std::uint64_t width = 0;
    std::uint64_t height = 0;
    // One entry per character position of the tiles: 3 tiles of size 2 have 3 * 2 * 2 = 12 cells.
    std::uint64_t cells = 0;
    // ImpliedLength consults this for versions 3 and 4; the formulas for 1 and 2 count their index
    // unconditionally.
    bool hasIndex = false;
    // The raw mode byte, which decides the optional colour sections. SetHeaderColours turns it
    // into a valid mode later.
    std::uint8_t ramByte = 0;
    std::array<std::uint8_t, HeaderSizeV4> header{};
    std::size_t headerSize = 0;
    std::uint64_t length = 0;
};

// Adds up the header and the sections for the version. A version 4 file with 256 characters, one
// tile of size 2, a 10 by 5 map, no index and no tile colours takes 24 + 2304 + 4 + 50 = 2382
// bytes. A new section must be added both here and in the matching reader.
std::uint64_t ImpliedLength(const Layout& l)
{
    const std::uint64_t mapBytes = l.width * l.height;
    const std::uint64_t tileColours = l.ramByte == RamPerTile ? l.tiles : 0;
    switch (l.version) {
    case 4:
        return HeaderSizeV4 + 9 * l.chars + l.cells + mapBytes + (l.hasIndex ? 2 * l.cells : 0) + tileColours;
    case 3:
        return HeaderSizeOld + 8 * l.chars + l.cells + mapBytes + (l.hasIndex ? 2 * l.cells : 0) + tileColours;
    case 2:
        return HeaderSizeOld + 9 * l.chars + 2 * l.cells + mapBytes + tileColours +
               (l.ramByte == RamPerCell ? l.cells : 0);
    // In version 1 the plain l.cells term is the one-byte index, not cell attributes as in
    // versions 3 and 4.
    default:
        return HeaderSizeOld + 8 * l.chars + l.cells + mapBytes + tileColours +
               (l.ramByte == RamPerCell ? l.cells : 0);
    }
}

// The checks in their order: minimum length, magic, version, length, then the
// tile size. head holds the first bytes of a file of fileLength bytes; bytes
// missing from a short version-1 file read as 0.
LoadResult CheckHeader(const std::uint8_t* head, std::size_t headSize, std::uint64_t fileLength, int version,
                       Layout& l)
{
    l.version = version;
    l.headerSize = version == 4 ? HeaderSizeV4 : HeaderSizeOld;
    // Version 1 is exempt and goes on to the magic check even when the file is shorter than its
    // header.
    if (version >= 2 && fileLength < l.headerSize)
        return LoadNotOpened;
    if (headSize > 0)
        std::memcpy(l.header.data(), head, std::min(headSize, l.headerSize));
    const std::uint8_t* h = l.header.data();
    if (headSize < 3 || std::memcmp(h, Magic, 3) != 0)
        return LoadBadType;
    // This result makes the version chains try the next older format. The magic is tested first,
    // so a file of another type ends the chain at once.
    if (h[3] != version)
        return LoadBadVersion;
    l.ramByte = h[8];
    switch (version) {
    case 4:
        // Counts are stored less one, so the bytes FF 00 mean 256 characters and a count of zero
        // cannot occur.
        l.chars = GetLe16(h + 10) + 1ull;
        l.tiles = h[12] + 1ull;
        l.tileSize = h[13];
        l.width = GetLe16(h + 15);
        l.height = GetLe16(h + 17);
        // Zero means the index section is present; SaveProject writes 1 when it leaves the index
        // out.
        l.hasIndex = h[19] == 0;
        break;
    case 3:
    case 2:
        l.width = GetLe16(h + 10);
        l.height = GetLe16(h + 12);
        l.chars = GetLe16(h + 14) + 1ull;
        l.tiles = h[16] + 1ull;
        l.tileSize = h[17];
        l.hasIndex = version == 2 || h[18] == 0;
        break;
    default:
        l.width = GetLe16(h + 10);
        l.height = GetLe16(h + 12);
        // Version 1 has one-byte counts, hence at most 256 characters, and a fixed tile size of 4.
        l.chars = h[14] + 1ull;
        l.tiles = h[15] + 1ull;
        l.tileSize = 4;
        l.hasIndex = true;
        break;
    }
    l.cells = l.tiles * l.tileSize * l.tileSize;
    l.length = ImpliedLength(l);
    // Equality, not a minimum: trailing bytes are refused too. This check is what keeps the later
    // Take calls inside the data.
    if (l.length != fileLength)
        return LoadBadLength;
    if (l.tileSize < MinTileSize || l.tileSize > MaxTileSize)
        return LoadBadType;
    return LoadOk;
}

// Reads the sections in file order; the file image has exactly l.length bytes.
class SectionReader {
public:
    explicit SectionReader(const std::uint8_t* data) : p_(data) {}
    const std::uint8_t* Take(std::uint64_t n)
    {
        // Returns the start of the next n bytes and steps past them. Nothing is checked here, so
        // the calls must follow the file order and stay within the sum made by ImpliedLength.
        const std::uint8_t* at = p_;
        p_ += n;
        return at;
    }

private:
    const std::uint8_t* p_;
};

void ReadPixels(CharSet& cs, const std::uint8_t* src, std::uint64_t chars)
{
    // Steps by whole CharBytes records but fills just the eight pixel bytes, leaving byte 8, the
    // attribute, as it was.
    for (std::uint64_t c = 0; c < chars; ++c)
        std::memcpy(&cs.data[c * CharBytes], src + c * 8, 8);
}

void ReadIndex16(Project& p, const std::uint8_t* src)
{
    for (std::size_t k = 0; k < p.cellChars.size(); ++k)
        p.cellChars[k] = GetLe16(src + 2 * k);
}

// The map is the largest section: it is built straight from the file bytes
// rather than allocated blank first.
void ReadMap(Project& p, const Layout& l, const std::uint8_t* src)
{
    p.map->cells.assign(src, src + l.width * l.height);
    p.map->width = static_cast<std::int32_t>(l.width);
    p.map->height = static_cast<std::int32_t>(l.height);
}

void ReadTileColours(Project& p, const std::uint8_t* src, std::uint64_t tiles, std::uint8_t mask)
{
    // The mask picks the bits to keep: with 0x0F, as version 2 uses, 0xF3 is stored as 3.
    for (std::uint64_t t = 0; t < tiles; ++t)
        p.tileColours[t] = src[t] & mask;
}

// What follows the character sections in versions 3 and 4.
void ReadCellSectionsV3(Project& p, const Layout& l, SectionReader& in)
{
    // Without an index section, cellChars keeps the values it had after ResetProject.
    if (l.hasIndex)
        ReadIndex16(p, in.Take(2 * l.cells));
    std::copy_n(in.Take(l.cells), l.cells, p.cellAttribs.begin());
    if (l.ramByte == RamPerTile)
        ReadTileColours(p, in.Take(l.tiles), l.tiles, 0xFF);
    ReadMap(p, l, in.Take(l.width * l.height));
}

void ReadSectionsV4(Project& p, const Layout& l, SectionReader& in)
{
    ReadPixels(*p.charSet, in.Take(8 * l.chars), l.chars);
    // Version 4 stores the attributes as a section of their own after the pixels; they are put
    // back into byte 8 of their character's record.
    const std::uint8_t* attribs = in.Take(l.chars);
    for (std::uint64_t c = 0; c < l.chars; ++c)
        p.charSet->data[c * CharBytes + 8] = attribs[c];
    ReadCellSectionsV3(p, l, in);
}

void ReadSectionsV3(Project& p, const Layout& l, SectionReader& in)
{
    ReadPixels(*p.charSet, in.Take(8 * l.chars), l.chars);
    ReadCellSectionsV3(p, l, in);
}

void ReadSectionsV2(Project& p, const Layout& l, SectionReader& in)
{
    // Version 2 stores whole character records, attribute included, so they are copied in one
    // piece.
    std::copy_n(in.Take(CharBytes * l.chars), CharBytes * l.chars, p.charSet->data.begin());
    ReadIndex16(p, in.Take(2 * l.cells));
    if (l.ramByte == RamPerTile)
        ReadTileColours(p, in.Take(l.tiles), l.tiles, 0x0F);
    ReadMap(p, l, in.Take(l.width * l.height));
    // A Per Tile Cell file ends with one byte per cell that is not used.
}

void ReadSectionsV1(Project& p, const Layout& l, SectionReader& in)
{
    ReadPixels(*p.charSet, in.Take(8 * l.chars), l.chars);
    const std::uint8_t* index = in.Take(l.cells);
    // Widens the one-byte indexes to the element type of cellChars; they reach 255 at most.
    std::copy_n(index, l.cells, p.cellChars.begin());
    if (l.ramByte == RamPerTile)
        ReadTileColours(p, in.Take(l.tiles), l.tiles, 0xFF);
    if (l.ramByte == RamPerCell) {
        const std::uint8_t* colours = in.Take(l.cells);
        // The assignment replaces the whole attribute, so its upper nibble becomes 0.
        for (std::uint64_t k = 0; k < l.cells; ++k)
            p.cellAttribs[k] = colours[k] & 0x0F;
    }
    ReadMap(p, l, in.Take(l.width * l.height));
}

std::size_t HeldChars(const CharSet& cs)
{
    // Counts the complete records, taking the smaller of the stated count and what the data holds,
    // so that callers do not index past it.
    return cs.count > 0 ? std::min<std::size_t>(cs.count, cs.data.size() / CharBytes) : 0;
}

// Version 2 kept a cell's colour and material in its character, nibbles
// swapped; they move into the cells once every cell has a character. A cell
// that names no character of the file has no attribute to take and keeps its
// own, also after the expansion has given it a blank character.
void ConvertVersion2(Project& p)
{
    // Both the file's character count and the named flags must be taken before ExpandCharSet,
    // which changes the character set they are judged by.
    const std::size_t fileChars = HeldChars(*p.charSet);
    std::vector<bool> named(std::min(p.cellAttribs.size(), p.cellChars.size()));
    for (std::size_t k = 0; k < named.size(); ++k)
        named[k] = p.cellChars[k] < fileChars;
    if (IsCharSetCompressed(p))
        ExpandCharSet(p);
    const CharSet& cs = *p.charSet;  // the expansion replaces the record
    const std::size_t cells = std::min(named.size(), HeldChars(cs));
    // From here on character k belongs to cell k, so one index serves both. The bound covers a
    // character set that holds fewer records than there are cells.
    for (std::size_t k = 0; k < cells; ++k) {
        if (!named[k])
            continue;
        const std::uint8_t a = cs.data[k * CharBytes + 8];
        // Swaps the nibbles: 0x3A becomes 0xA3. The cast drops the bits that the left shift pushes
        // above the byte.
        p.cellAttribs[k] = static_cast<std::uint8_t>((a << 4) | (a >> 4));
    }
}

void SetHeaderColours(Project& p, const Layout& l)
{
    const std::uint8_t* h = l.header.data();
    // The window looks pen colours up in tables of 16.
    p.bgColour = h[4] & 0x0F;
    p.mc1Colour = h[5] & 0x0F;
    p.mc2Colour = h[6] & 0x0F;
    p.ramColour = h[7] & 0x0F;
    // An unknown mode byte becomes RamGlobal. That agrees with the sections read, because such a
    // byte adds no colour section to the layout.
    p.ramMode = l.ramByte <= RamPerCell ? l.ramByte : static_cast<std::uint8_t>(RamGlobal);
    // Values other than 1 count as off.
    p.multicolour = h[9] == 1 ? 1 : 0;
}

bool BuffersMatch(const Project& p, const Layout& l)
{
    // The section readers copy by the header's counts, so the character and cell buffers must have
    // exactly those sizes before the first copy.
    return p.charSet && p.map && p.charSet->data.size() == CharBytes * l.chars && p.cellChars.size() == l.cells &&
           p.cellAttribs.size() == l.cells;
}

LoadResult BuildProject(Project& project, const std::uint8_t* data, const Layout& l)
{
    Project staged;
    try {
        // The map is allocated as 0 by 0 because ReadMap sets its cells and dimensions from the
        // file.
        AllocateProject(staged, static_cast<std::int32_t>(l.tileSize), static_cast<std::int32_t>(l.tiles), 0, 0,
                        static_cast<std::int32_t>(l.chars));
        ResetProject(staged, 1);
        if (!BuffersMatch(staged, l))
            return LoadNotOpened;
        SectionReader in(data + l.headerSize);
        switch (l.version) {
        case 4: ReadSectionsV4(staged, l, in); break;
        case 3: ReadSectionsV3(staged, l, in); break;
        case 2: ReadSectionsV2(staged, l, in); break;
        default: ReadSectionsV1(staged, l, in); break;
        }
        SetHeaderColours(staged, l);
        // Runs after the sections because it needs both the characters and the index, and inside
        // the try because it allocates memory.
        if (l.version == 2)
            ConvertVersion2(staged);
    } catch (const std::bad_alloc&) {
        return LoadNotOpened;
    } catch (const std::length_error&) {
        return LoadNotOpened;
    }
    // Reached only when the staged project is complete; the caller's project is not touched before
    // this.
    AdoptProject(project, staged);
    return LoadOk;
}

LoadResult LoadProjectFile(Project& project, const std::string& fileName, int version)
{
    // The header decides before a possibly huge file is read whole.
    const FileHead head = ReadRegularFileHead(fileName, HeaderSizeV4);
    if (head.status != ReadStatus::Ok)
        return LoadNotOpened;
    Layout l;
    const LoadResult checked = CheckHeader(head.bytes.data(), head.bytes.size(), head.length, version, l);
    if (checked != LoadOk)
        return checked;
    // The length from the header serves as the limit, so a file that has grown since its head was
    // read is refused.
    const FileBytes file = ReadRegularFile(fileName, l.length);
    if (file.status != ReadStatus::Ok)
        return LoadNotOpened;
    // The header is checked again on the bytes now in memory, so a change between the two reads
    // cannot pair old sizes with new data.
    return LoadProjectFromBytes(project, file.bytes.data(), file.bytes.size(), version);
}

// Whether the version-4 fields can hold the project: a project they cannot
// hold is not saved rather than saved as a file that reads back differently.
bool Representable(const Project& p)
{
    if (!p.charSet || !p.map)
        return false;
    const CharSet& cs = *p.charSet;
    const TileMap& m = *p.map;
    const std::uint64_t cells = CellCount(p);
    // The limits follow from the field widths. Counts are saved less one, so 65536 characters and
    // 256 tiles still fit, while the map sides are saved as they are and stop at 65535. The buffer
    // sizes are tested as well, since SaveProject copies by these counts.
    return cs.count >= 1 && cs.count <= 65536 && cs.data.size() >= CharBytes * static_cast<std::uint64_t>(cs.count) &&
           p.tileCount >= 1 && p.tileCount <= 256 && p.tileSize >= MinTileSize && p.tileSize <= MaxTileSize &&
           p.cellChars.size() == cells && p.cellAttribs.size() == cells && m.width >= 0 && m.width <= 65535 &&
           m.height >= 0 && m.height <= 65535 && m.cells.size() >= MapCellCount(m);
}

}  // namespace

LoadResult LoadProjectFromBytes(Project& project, const std::uint8_t* data, std::size_t size, int version)
{
    // Needed because the version switches send an unlisted number to their default branch, which
    // would read it as version 1.
    if (version < 1 || version > 4)
        return LoadBadVersion;
    Layout l;
    const LoadResult checked = CheckHeader(data, size, size, version, l);
    if (checked != LoadOk)
        return checked;
    return BuildProject(project, data, l);
}

LoadResult LoadProjectChainFromBytes(Project& project, const std::uint8_t* data, std::size_t size)
{
    // Starting with LoadBadVersion lets the loop begin. A different result ends it, be it success
    // or a failure such as a bad length, and is returned as it is.
    LoadResult r = LoadBadVersion;
    for (int version = 4; version >= 1 && r == LoadBadVersion; --version)
        r = LoadProjectFromBytes(project, data, size, version);
    return r;
}

LoadResult LoadProjectV4(Project& project, const std::string& fileName) { return LoadProjectFile(project, fileName, 4); }
LoadResult LoadProjectV3(Project& project, const std::string& fileName) { return LoadProjectFile(project, fileName, 3); }
LoadResult LoadProjectV2(Project& project, const std::string& fileName) { return LoadProjectFile(project, fileName, 2); }
LoadResult LoadProjectV1(Project& project, const std::string& fileName) { return LoadProjectFile(project, fileName, 1); }

LoadResult LoadProject(Project& project, const std::string& fileName)
{
    // Works as in LoadProjectChainFromBytes, but reads the file's head again for each version
    // tried. A file under 24 bytes stops at version 4 with LoadNotOpened.
    LoadResult r = LoadBadVersion;
    for (int version = 4; version >= 1 && r == LoadBadVersion; --version)
        r = LoadProjectFile(project, fileName, version);
    return r;
}

int SaveProject(Project& project, const std::string& fileName)
{
    if (!Representable(project))
        return 0;
    const CharSet& cs = *project.charSet;
    const TileMap& m = *project.map;
    const std::uint64_t chars = static_cast<std::uint64_t>(cs.count);
    const std::uint64_t tiles = static_cast<std::uint64_t>(project.tileCount);
    const std::uint64_t cells = CellCount(project);
    const std::uint64_t mapBytes = MapCellCount(m);
    // An uncompressed character set needs no index section, which saves two bytes per cell.
    const bool identity = !IsCharSetCompressed(project);
    const std::uint64_t length = HeaderSizeV4 + 9 * chars + cells + mapBytes + (identity ? 0 : 2 * cells) +
                                 (project.ramMode == RamPerTile ? tiles : 0);
    std::vector<std::uint8_t> out;
    try {
        // resize fills the image with zeros, which is why the four reserved header bytes can
        // simply be skipped below.
        out.resize(static_cast<std::size_t>(length));
    } catch (const std::exception&) {
        return 0;
    }
    std::uint8_t* w = out.data();
    auto put = [&w](std::uint8_t b) { *w++ = b; };
    auto put16 = [&w](std::uint32_t v) {
        *w++ = static_cast<std::uint8_t>(v & 0xFF);
        *w++ = static_cast<std::uint8_t>((v >> 8) & 0xFF);
    };
    // The order of the writes fixes the offsets that CheckHeader reads: mode at 8, character count
    // at 10, tile count at 12, tile size at 13, width at 15, height at 17 and index flag at 19.
    w = std::copy_n(Magic, 3, w);
    put(4);
    put(project.bgColour);
    put(project.mc1Colour);
    put(project.mc2Colour);
    put(project.ramColour);
    put(project.ramMode);
    put(project.multicolour);
    // 65536 characters are stored as 0xFFFF, the largest value the field holds.
    put16(static_cast<std::uint32_t>(chars - 1));
    put(static_cast<std::uint8_t>(tiles - 1));
    put(static_cast<std::uint8_t>(project.tileSize));
    put(static_cast<std::uint8_t>(project.tileSize));
    put16(static_cast<std::uint32_t>(m.width));
    put16(static_cast<std::uint32_t>(m.height));
    put(identity ? 1 : 0);
    w += 4;  // zero
    for (std::uint64_t c = 0; c < chars; ++c)
        w = std::copy_n(&cs.data[c * CharBytes], 8, w);
    for (std::uint64_t c = 0; c < chars; ++c)
        put(cs.data[c * CharBytes + 8]);
    if (!identity)
        for (const std::uint32_t index : project.cellChars)
            put16(index);
    // Changes the project's own cells, not a copy, before the file is written. In these two modes
    // the lower nibble of an attribute gives way to DefaultCellAttrib and the upper one is kept;
    // in the per-cell mode the attributes are saved unchanged.
    if (project.ramMode == RamGlobal || project.ramMode == RamPerTile)
        for (std::uint8_t& a : project.cellAttribs)
            a = static_cast<std::uint8_t>((a & 0xF0) | DefaultCellAttrib);
    w = std::copy(project.cellAttribs.begin(), project.cellAttribs.end(), w);
    if (project.ramMode == RamPerTile)
        w = std::copy_n(project.tileColours.begin(), tiles, w);
    w = std::copy_n(m.cells.begin(), mapBytes, w);
    // Cross-checks the length computed at the top against the bytes put out, so a section added in
    // one place alone yields 0 and no file.
    if (w != out.data() + out.size())
        return 0;
    return WriteFileReplacing(fileName, out) ? 1 : 0;
}
