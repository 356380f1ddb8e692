/*
 * Converts between a fixed-layout 9596-byte background file and a project with 5 x 5 tiles.
 * Loading fills a staged project section by section and hands it over through AdoptProject once
 * nothing more can fail; the file route reads the bytes and passes them to the in-memory route.
 * Saving checks that the project fits the format, builds the complete image in memory and then
 * writes it. Both directions share the section offsets and BlockOffset, so a change to either
 * affects reading and writing alike.
 */
#include "files/seuck_file.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

#include "files/file_io.h"
#include "files/project_staging.h"

namespace {

constexpr std::size_t MapOffset = 2;
constexpr std::size_t MapBlockSize = 4096;
// The sections follow one another without gaps: map at 2, colours at 4098, cell indexes at 4354,
// characters at 7554, trailer at 9586. The trailer's 10 bytes then end at 9596, as the assertion
// below requires.
constexpr std::size_t ColourOffset = MapOffset + MapBlockSize;
constexpr std::size_t IndexOffset = ColourOffset + 256;
constexpr std::size_t CharOffset = IndexOffset + 3200;
constexpr std::size_t TrailerOffset = CharOffset + 254 * 8;
constexpr std::int32_t SeuckTiles = 128;
constexpr std::int32_t SeuckChars = 254;
constexpr std::int32_t SeuckTileSize = 5;
constexpr std::int32_t SeuckCells = SeuckTiles * SeuckTileSize * SeuckTileSize;
constexpr std::int32_t StandardWidth = 8, StandardHeight = 512;
// 819 x 5 is 4095 cells, one fewer than the block holds, so a sideways map leaves the block's last
// byte unused; 8 x 512 fills all 4096.
constexpr std::int32_t SidewaysWidth = 819, SidewaysHeight = 5;

static_assert(TrailerOffset + 10 == SeuckFileSize);

// Byte offset within the map block of map cell (x, y). Standard: rows bottom
// first. Sideways: columns right first, each column top to bottom.
std::size_t BlockOffset(std::int32_t x, std::int32_t y, bool sideways)
{
    // Sideways, cell (818, 0) is at offset 0 and cell (0, 4) at 818 * 5 + 4 = 4094.
    if (sideways)
        return static_cast<std::size_t>(SidewaysWidth - 1 - x) * SidewaysHeight + static_cast<std::size_t>(y);
    // Standard, cell (0, 511) is at offset 0 and cell (7, 0) at 511 * 8 + 7 = 4095.
    return static_cast<std::size_t>(StandardHeight - 1 - y) * StandardWidth + static_cast<std::size_t>(x);
}

void ReadMapBlock(TileMap& map, const std::uint8_t* block, bool sideways)
{
    for (std::int32_t y = 0; y < map.height; ++y)
        for (std::int32_t x = 0; x < map.width; ++x)
            map.cells[static_cast<std::size_t>(y) * map.width + x] = block[BlockOffset(x, y, sideways)];
}

}  // namespace

int LoadSeuckBackgroundFromBytes(Project& project, const std::uint8_t* data, std::size_t size, int sideways)
{
    // Only the exact size passes, which keeps the fixed offsets used below inside the data.
    if (size != SeuckFileSize)
        return 0;
    const bool side = sideways != 0;
    Project staged;
    try {
        AllocateProject(staged, SeuckTileSize, SeuckTiles, side ? SidewaysWidth : StandardWidth,
                        side ? SidewaysHeight : StandardHeight, SeuckChars);
        ResetProject(staged, 1);
    } catch (const std::bad_alloc&) {
        return 0;
    } catch (const std::length_error&) {
        return 0;
    }
    if (!staged.charSet || !staged.map || staged.charSet->data.size() != SeuckChars * CharBytes ||
        staged.cellChars.size() != SeuckCells || staged.map->cells.size() != MapCellCount(*staged.map))
        return 0;
    ReadMapBlock(*staged.map, data + MapOffset, side);
    for (std::size_t t = 0; t < 256; ++t)
        staged.tileColours[t] = data[ColourOffset + t] & 0x0F;
    for (std::size_t k = 0; k < SeuckCells; ++k)
        staged.cellChars[k] = data[IndexOffset + k];
    for (std::size_t c = 0; c < SeuckChars; ++c) {
        // The file has 8 pixel rows per character; the ninth byte of the project's record has no
        // counterpart there and starts at 0.
        std::memcpy(&staged.charSet->data[c * CharBytes], data + CharOffset + c * 8, 8);
        staged.charSet->data[c * CharBytes + 8] = 0;
    }
    staged.ramMode = RamPerTile;
    staged.multicolour = 1;
    // Nothing read from the file supplies this colour, so the open project's own is carried over;
    // otherwise adoption would replace it with the staged default.
    staged.ramColour = project.ramColour;
    AdoptProject(project, staged);
    return 1;
}

int LoadSeuckBackground(Project& project, const std::string& fileName, int sideways)
{
    const FileBytes file = ReadRegularFile(fileName, SeuckFileSize);
    if (file.status != ReadStatus::Ok)
        return 0;
    return LoadSeuckBackgroundFromBytes(project, file.bytes.data(), file.bytes.size(), sideways);
}

int SaveSeuckBackground(const Project& project, const std::string& fileName)
{
    if (!project.charSet || !project.map || project.tileSize != SeuckTileSize || project.charSet->count > SeuckChars)
        return 0;
    const TileMap& map = *project.map;
    const bool standard = map.width == StandardWidth && map.height == StandardHeight;
    const bool side = map.width == SidewaysWidth && map.height == SidewaysHeight;
    if ((!standard && !side) || map.cells.size() < MapCellCount(map))
        return 0;
    // Zero-filled, so colours, indexes and characters that the project lacks are written as 0.
    std::vector<std::uint8_t> out(SeuckFileSize, 0);
    out[0] = 0x42;
    for (std::int32_t y = 0; y < map.height; ++y)
        for (std::int32_t x = 0; x < map.width; ++x)
            out[MapOffset + BlockOffset(x, y, side)] = map.cells[static_cast<std::size_t>(y) * map.width + x];
    const std::size_t tiles = project.tileCount > 0 ? static_cast<std::size_t>(project.tileCount) : 0;
    for (std::size_t t = 0; t < std::min<std::size_t>(tiles, 256); ++t)
        out[ColourOffset + t] = project.tileColours[t];
    // At most 128 tiles of 25 cells, 3200 bytes, fill the index section exactly; a smaller tile
    // count or a shorter buffer gives fewer.
    const std::size_t indexed = std::min<std::size_t>(std::min<std::size_t>(tiles, SeuckTiles) * 25, project.cellChars.size());
    for (std::size_t k = 0; k < indexed; ++k)
        out[IndexOffset + k] = static_cast<std::uint8_t>(project.cellChars[k] & 0xFF);
    const CharSet& cs = *project.charSet;
    // The count was limited to 254 above, so the copies end before the trailer; the data size
    // limits them to complete 9-byte records.
    const std::size_t chars =
        std::min<std::size_t>(cs.count > 0 ? static_cast<std::size_t>(cs.count) : 0, cs.data.size() / CharBytes);
    for (std::size_t c = 0; c < chars; ++c)
        std::memcpy(&out[CharOffset + c * 8], &cs.data[c * CharBytes], 8);
    out[TrailerOffset] = 0x3F;
    std::fill(out.begin() + TrailerOffset + 1, out.end(), 0xFF);
    return WriteFileReplacing(fileName, out) ? 1 : 0;
}
