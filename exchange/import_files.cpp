/*
 * Replaces one part of a project with the contents of a raw file, or leaves the project alone. The
 * path readers fetch the file and hand its bytes to the in-memory readers, except for the map,
 * which reuses the file buffer itself. Lengths and headers are checked first, then any allocation
 * that may throw is made on local buffers, and the project's members change last by swaps and
 * plain assignments. Keeping that order is what prevents a half-changed project.
 */
#include "exchange/import_files.h"

#include <algorithm>
#include <new>
#include <utility>
#include <vector>

#include "files/file_io.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::int32_t Imported = 1;
constexpr std::int32_t Refused = 0;
constexpr std::int32_t MaxTiles = 256;
constexpr std::int32_t MaxTileSize = 5;
constexpr std::uint8_t ImportedTileColour = 13;

template <typename Parse>
std::int32_t ImportFile(Project& project, const std::string& path, std::uint64_t maxLength, Parse parse)
{
    const FileBytes file = ReadRegularFile(path, maxLength);
    if (file.status != ReadStatus::Ok)
        return Refused;
    // The parser's answer is passed on, so 0 stands for a failed read and for unsuitable contents
    // alike.
    return parse(project, file.bytes.data(), file.bytes.size());
}

// The readers that test this fill the existing records and create none, so a missing one has to be
// refused before anything is dereferenced.
bool HasRecords(const Project& project)
{
    return project.charSet && project.map;
}

// Everything a character-set import puts into the project, built aside.
struct CharSetImport {
    Project fresh;
    Bytes mapCells;
};

// Builds the imported project in a scratch record through the model's own
// lifecycle, so the values a reset gives live in one place. The map keeps its
// size; its cells are built here because the scratch record needs none.
bool BuildCharSetImport(const Project& project, const std::uint8_t* chars, std::int32_t n, CharSetImport& out)
{
    try {
        AllocateProject(out.fresh, 1, n, 1, 1, n);
        ResetProject(out.fresh, 0);
        // Sized from the real map, whose width and height stay; every cell is reset to 0.
        out.mapCells.assign(MapCellCount(*project.map), 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    auto& data = out.fresh.charSet->data;
    // Confirms that the scratch project really has n character records and n cells before the loop
    // below writes by index and the commit takes the buffers over.
    if (out.fresh.charSet->count != n || data.size() != static_cast<std::size_t>(n) * CharBytes ||
        CellCount(out.fresh) != static_cast<std::size_t>(n))
        return false;
    for (std::int32_t c = 0; c < n; ++c) {
        // The file has 8 bytes per character but the project CharBytes, so character 2 is read at
        // offset 16 and written at 2 * CharBytes. The byte at offset 8 is cleared because the file
        // carries no value for it.
        std::copy_n(chars + 8 * static_cast<std::size_t>(c), 8, data.begin() + c * CharBytes);
        data[c * CharBytes + 8] = 0;
    }
    return true;
}

// Moves the built buffers in; nothing here can fail.
void CommitCharSetImport(Project& project, CharSetImport& built)
{
    Project& fresh = built.fresh;
    // Swapping leaves the old buffers in the scratch import, which frees them when the caller
    // returns.
    project.charSet->data.swap(fresh.charSet->data);
    project.charSet->count = fresh.charSet->count;
    project.map->cells.swap(built.mapCells);
    project.cellChars.swap(fresh.cellChars);
    project.cellAttribs.swap(fresh.cellAttribs);
    project.tileColours = fresh.tileColours;
    project.tileSize = fresh.tileSize;
    project.tileCount = fresh.tileCount;
    project.curChar = fresh.curChar;
    project.curTile = fresh.curTile;
    project.curPen = fresh.curPen;
    project.curMaterial = fresh.curMaterial;
    project.selFirst = fresh.selFirst;
    project.selLast = fresh.selLast;
}

}  // namespace

std::int32_t ImportCharSetBytes(Project& project, const std::uint8_t* data, std::size_t length)
{
    if (!HasRecords(project) || length == 0)
        return Refused;
    // A length of 2050 leaves remainder 2, so two bytes are skipped and 256 characters remain. Any
    // other remainder is dropped by the division below: 2055 bytes also give 256. A file of just
    // two bytes ends up with no characters and is refused.
    if (length % 8 == 2) {  // a PRG load address, whose value plays no part
        data += 2;
        length -= 2;
    }
    const std::size_t n = length / 8;
    if (n < 1 || n > MaxTiles)
        return Refused;
    CharSetImport built;
    if (!BuildCharSetImport(project, data, static_cast<std::int32_t>(n), built))
        return Refused;
    CommitCharSetImport(project, built);
    return Imported;
}

std::int32_t ImportTileSetBytes(Project& project, const std::uint8_t* data, std::size_t length)
{
    if (!HasRecords(project) || length < 2)
        return Refused;
    const std::int32_t w = data[0];
    const std::int32_t h = data[1];
    // The project keeps a single tileSize for both directions, so only square tiles are accepted.
    if (w < 1 || w > MaxTileSize || h < 1 || h > MaxTileSize || h != w)
        return Refused;
    const std::size_t tileCells = static_cast<std::size_t>(w) * static_cast<std::size_t>(w);
    const std::size_t cells = length - 2;
    // Only whole tiles count: for 2 by 2 tiles, a 42-byte file has 40 cells and so 10 tiles, while
    // 43 bytes are refused.
    if (cells % tileCells != 0)
        return Refused;
    const std::size_t n = cells / tileCells;
    if (n < 1 || n > MaxTiles)
        return Refused;
    std::vector<std::uint32_t> cellChars;
    Bytes cellAttribs;
    try {
        // Each file byte is widened to a 32-bit cell entry, so imported character numbers lie
        // between 0 and 255.
        cellChars.assign(data + 2, data + 2 + cells);
        cellAttribs.assign(cells, 0);
    } catch (const std::bad_alloc&) {
        return Refused;
    }
    // Nothing from here on allocates, so size, count and both cell buffers change together.
    project.tileSize = w;
    project.tileCount = static_cast<std::int32_t>(n);
    project.cellChars.swap(cellChars);
    project.cellAttribs.swap(cellAttribs);
    // Fills the whole table, including entries beyond the imported tile count.
    project.tileColours.fill(ImportedTileColour);
    return Imported;
}

namespace {

struct MapSize {
    std::uint64_t width = 0;
    std::uint64_t height = 0;
};

// The header's sizes, when the file holds exactly the cells they name.
bool ReadMapHeader(const std::uint8_t* data, std::size_t length, MapSize& size)
{
    if (length < 4)
        return false;
    // Both sizes are 16-bit, low byte first: 28 00 19 00 means 40 by 25, so the file must be
    // exactly 1004 bytes long. The 64-bit fields hold even 65535 * 65535 without overflow.
    size.width = GetLe16(data);
    size.height = GetLe16(data + 2);
    return static_cast<std::uint64_t>(length) == 4 + size.width * size.height;
}

void CommitMap(Project& project, const MapSize& size, Bytes& cells)
{
    // Sizes and cells must change together, because ExportMap takes its cell count from the map's
    // sizes. ReadMapHeader has already matched them to the data.
    project.map->width = static_cast<std::int32_t>(size.width);
    project.map->height = static_cast<std::int32_t>(size.height);
    project.map->cells.swap(cells);
}

}  // namespace

std::int32_t ImportMapBytes(Project& project, const std::uint8_t* data, std::size_t length)
{
    MapSize size;
    if (!HasRecords(project) || !ReadMapHeader(data, length, size))
        return Refused;
    Bytes cells;
    try {
        cells.assign(data + 4, data + length);
    } catch (const std::bad_alloc&) {
        return Refused;
    }
    CommitMap(project, size, cells);
    return Imported;
}

std::int32_t ImportTileAttribsBytes(Project& project, const std::uint8_t* data, std::size_t length)
{
    if (length < 1 || length > TileColourCount)
        return Refused;
    // A shorter file replaces just the first entries: ten bytes set tiles 0 to 9 and the other
    // colours stay. The table is written in place, so no buffer has to be built.
    std::copy_n(data, length, project.tileColours.begin());
    return Imported;
}

std::int32_t ImportCharSet(Project& project, const std::string& path)
{
    return ImportFile(project, path, MaxCharSetFileLength, ImportCharSetBytes);
}

std::int32_t ImportTileSet(Project& project, const std::string& path)
{
    return ImportFile(project, path, MaxTileSetFileLength, ImportTileSetBytes);
}

// A map file may take gigabytes: its cells are moved out of the file image in
// place instead of being copied.
std::int32_t ImportMap(Project& project, const std::string& path)
{
    FileBytes file = ReadRegularFile(path, MaxMapFileLength);
    MapSize size;
    // The status is tested first, and HasRecords guards the map that CommitMap dereferences.
    if (file.status != ReadStatus::Ok || !HasRecords(project) ||
        !ReadMapHeader(file.bytes.data(), file.bytes.size(), size))
        return Refused;
    // Erasing the header shifts the cells down within the same buffer. This needs no second
    // allocation, so the import can no longer run out of memory at this point.
    file.bytes.erase(file.bytes.begin(), file.bytes.begin() + 4);
    CommitMap(project, size, file.bytes);
    return Imported;
}

std::int32_t ImportTileAttribs(Project& project, const std::string& path)
{
    return ImportFile(project, path, MaxTileAttribsFileLength, ImportTileAttribsBytes);
}
