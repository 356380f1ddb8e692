/*
 * Turns parts of a project into flat byte images and writes each as one file. An exporter works
 * out its data length, decides whether the project's buffers hold that much, and passes both to
 * WriteTable with a lambda that appends the bytes. WriteTable tests the answer first, builds the
 * image in memory and touches the disk last. The lambdas therefore index without bounds checks of
 * their own and rely on that order.
 */
#include "exchange/export_files.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

#include "files/file_io.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// A missing character set or a negative count gives 0; casting -1 straight to size_t would give a
// huge length.
std::size_t CharCount(const Project& project)
{
    return project.charSet ? static_cast<std::size_t>(std::max<std::int32_t>(project.charSet->count, 0)) : 0;
}

std::size_t TileCount(const Project& project)
{
    return static_cast<std::size_t>(std::max<std::int32_t>(project.tileCount, 0));
}

void PutLoadAddress(Bytes& out, std::int32_t loadAddress)
{
    if (loadAddress == RawLoadAddress)
        return;
    // Low byte first: 0x0801 is written as 01 08.
    out.push_back(static_cast<std::uint8_t>(loadAddress & 0xFF));
    out.push_back(static_cast<std::uint8_t>((loadAddress & 0xFF00) >> 8));
}

// Builds the file image with `fill` appending exactly `dataLength` bytes and
// writes it. A project whose buffers are shorter than its sizes claim writes
// nothing rather than read past them.
template <typename Fill>
bool WriteTable(const std::string& path, std::int32_t loadAddress, std::size_t dataLength, bool buffersHoldIt,
                Fill fill)
{
    if (!buffersHoldIt)
        return false;
    Bytes out;
    try {
        // Two bytes more than the data leave room for the load address, so appending need not
        // reallocate.
        out.reserve(dataLength + 2);
        PutLoadAddress(out, loadAddress);
        fill(out);
    } catch (const std::bad_alloc&) {
        return false;
    }
    return WriteFileReplacing(path, out);
}

bool CharDataHolds(const Project& project, std::size_t chars)
{
    // Dividing the buffer size, rather than multiplying the count, cannot overflow. Without a
    // character set the answer is false even for 0 characters.
    return project.charSet && project.charSet->data.size() / CharBytes >= chars;
}

}  // namespace

bool ExportCharSet(const Project& project, const std::string& path, std::int32_t loadAddress)
{
    const std::size_t n = CharCount(project);
    // Takes the first eight bytes of each CharBytes record; the byte at offset 8 belongs to
    // ExportCharAttribs.
    return WriteTable(path, loadAddress, 8 * n, CharDataHolds(project, n), [&](Bytes& out) {
        const auto& data = project.charSet->data;
        for (std::size_t c = 0; c < n; ++c)
            out.insert(out.end(), data.begin() + c * CharBytes, data.begin() + c * CharBytes + 8);
    });
}

bool ExportTileSet(const Project& project, const std::string& path, std::int32_t loadAddress)
{
    const std::size_t cells = CellCount(project);
    // Cells are stored wider than a byte and only the low eight bits go out, so 0x141 is written
    // as 41.
    return WriteTable(path, loadAddress, cells, project.cellChars.size() >= cells, [&](Bytes& out) {
        for (std::size_t k = 0; k < cells; ++k)
            out.push_back(static_cast<std::uint8_t>(project.cellChars[k] & 0xFF));
    });
}

bool ExportMap(const Project& project, const std::string& path, std::int32_t loadAddress)
{
    const std::size_t cells = project.map ? MapCellCount(*project.map) : 0;
    // The zero test comes first and keeps a null map from being dereferenced; no map gives an
    // image without cells.
    const bool holds = cells == 0 || project.map->cells.size() >= cells;
    return WriteTable(path, loadAddress, cells, holds, [&](Bytes& out) {
        if (cells)
            out.insert(out.end(), project.map->cells.begin(), project.map->cells.begin() + cells);
    });
}

bool ExportTileAttribs(const Project& project, const std::string& path, std::int32_t loadAddress)
{
    const std::size_t tiles = TileCount(project);
    // The colours sit in a table of TileColourCount entries, so that is the limit here. Only the
    // low four bits are written: 0x1D becomes 0D.
    return WriteTable(path, loadAddress, tiles, tiles <= TileColourCount, [&](Bytes& out) {
        for (std::size_t t = 0; t < tiles; ++t)
            out.push_back(project.tileColours[t] & 0x0F);
    });
}

bool ExportCellAttribs(const Project& project, const std::string& path, std::int32_t loadAddress)
{
    const std::size_t cells = CellCount(project);
    return WriteTable(path, loadAddress, cells, project.cellAttribs.size() >= cells, [&](Bytes& out) {
        out.insert(out.end(), project.cellAttribs.begin(), project.cellAttribs.begin() + cells);
    });
}

bool ExportCharAttribs(const Project& project, const std::string& path, std::int32_t loadAddress)
{
    const std::size_t n = CharCount(project);
    return WriteTable(path, loadAddress, n, CharDataHolds(project, n), [&](Bytes& out) {
        for (std::size_t c = 0; c < n; ++c)
            out.push_back(project.charSet->data[c * CharBytes + 8]);
    });
}
