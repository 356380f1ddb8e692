/*
 * Loads the C64 memory out of a VICE snapshot into RamImage and copies parts of it into a
 * project's characters, attributes, tiles and map. A snapshot is accepted only after its markers
 * and its length have been checked, so a failed load keeps the previous image. The rips can start
 * at any address: what lies outside the image reads as zero, and writing stops at the storage the
 * project really holds.
 */
#include "ripper/snapshot.h"

#include <algorithm>
#include <cstring>

#include "files/file_io.h"

// Shared with the dialog, which clears it when it opens.
std::array<std::uint8_t, RamImageSize> RamImage{};

namespace {

constexpr char SnapshotMagic[] = "VICE Snapshot File";
constexpr char MemoryModule[] = "C64MEM";
// Counted from the first letter of the module name, not from its end.
constexpr std::int64_t MemoryOffsetInModule = 26;
constexpr std::size_t MaxRippedChars = 256;

// Callers may test just the sign, as the dialog does.
constexpr int SnapshotRead = 1;
constexpr int SnapshotUnreadable = 0;
constexpr int SnapshotInvalid = -1;

std::int64_t FindText(const std::uint8_t* buffer, std::size_t size, const char* text)
{
    return FindPattern(buffer, size, std::strlen(text), reinterpret_cast<const std::uint8_t*>(text));
}

std::uint8_t RamByte(std::int64_t address)
{
    // Addresses do not wrap round to the start of the image; a rip running past its end gets
    // zeros.
    if (address < 0 || address >= static_cast<std::int64_t>(RamImageSize))
        return 0;
    return RamImage[static_cast<std::size_t>(address)];
}

std::size_t RippedCharCount(const Project& project)
{
    if (!project.charSet || project.charSet->count <= 0)
        return 0;
    const auto count = static_cast<std::size_t>(project.charSet->count);
    // The declared count, the limit of one bank and the whole records present in data can differ;
    // the smallest keeps the rips inside the vector.
    return std::min({count, MaxRippedChars, project.charSet->data.size() / CharBytes});
}

std::size_t HeldCellCount(const Project& project)
{
    return std::min({CellCount(project), project.cellChars.size(), project.cellAttribs.size()});
}

}  // namespace

std::int64_t FindPattern(const std::uint8_t* buffer, std::size_t size, std::size_t patternLength,
                         const std::uint8_t* pattern)
{
    if (patternLength > size)
        return -1;
    // Adding to i, not subtracting from size, avoids unsigned wraparound. The first match wins,
    // and an empty pattern matches at 0.
    for (std::size_t i = 0; i + patternLength <= size; ++i) {
        std::size_t j = 0;
        // A 0xFF in the pattern matches any byte, so a literal 0xFF cannot be searched for.
        while (j < patternLength && (pattern[j] == 0xFF || buffer[i + j] == pattern[j]))
            ++j;
        if (j == patternLength)
            return static_cast<std::int64_t>(i);
    }
    return -1;
}

int ParseSnapshotImage(const std::uint8_t* data, std::size_t size)
{
    if (FindText(data, size, SnapshotMagic) < 0)
        return SnapshotInvalid;
    const std::int64_t module = FindText(data, size, MemoryModule);
    if (module < 0)
        return SnapshotInvalid;
    const std::int64_t start = module + MemoryOffsetInModule;
    // The subtraction is signed on purpose: if start lies past the end of the data the difference
    // is negative, and the file is refused.
    if (static_cast<std::int64_t>(size) - start < static_cast<std::int64_t>(RamImageSize))
        return SnapshotInvalid;
    std::copy_n(data + start, RamImageSize, RamImage.begin());
    return SnapshotRead;
}

int ReadSnapshotImage(const std::string& path)
{
    const FileBytes file = ReadRegularFile(path, MaxSnapshotFileLength);
    if (file.status != ReadStatus::Ok)
        return SnapshotUnreadable;
    return ParseSnapshotImage(file.bytes.data(), file.bytes.size());
}

void RipChars(Project& project, std::int32_t address)
{
    const std::size_t n = RippedCharCount(project);
    // A count of 0 also covers a missing character set, which makes the dereference below valid.
    if (n == 0)
        return;
    auto& data = project.charSet->data;
    // Only the 8 shape bytes of a record are written; its attribute at index 8 stays. From address
    // 2048, row 3 of character 2 comes from 2048 + 16 + 3 = 2067.
    for (std::size_t c = 0; c < n; ++c)
        for (std::size_t row = 0; row < 8; ++row)
            data[c * CharBytes + row] = RamByte(address + static_cast<std::int64_t>(8 * c + row));
}

// A cell naming a character past the set keeps its attribute.
void RipAttribs(Project& project, std::int32_t address)
{
    if (!project.charSet)
        return;
    const std::size_t n = RippedCharCount(project);
    auto& data = project.charSet->data;
    for (std::size_t c = 0; c < n; ++c)
        data[c * CharBytes + 8] = RamByte(address + static_cast<std::int64_t>(c));
    // Unlike n, this is not capped at 256: cells naming later characters take the attribute those
    // records already hold.
    const std::size_t held = project.charSet->count > 0
                                 ? std::min(static_cast<std::size_t>(project.charSet->count), data.size() / CharBytes)
                                 : 0;
    const std::size_t cells = HeldCellCount(project);
    for (std::size_t k = 0; k < cells; ++k) {
        const std::size_t c = project.cellChars[k];
        if (c < held)
            project.cellAttribs[k] = data[c * CharBytes + 8];
    }
}

void RipTiles(Project& project, std::int32_t address)
{
    if (project.tileSize == 1)
        return;
    // Only the character numbers are replaced; the cells' attributes stay as they are.
    const std::size_t cells = std::min(CellCount(project), project.cellChars.size());
    for (std::size_t k = 0; k < cells; ++k)
        project.cellChars[k] = RamByte(address + static_cast<std::int64_t>(k));
}

void RipMap(Project& project, std::int32_t address)
{
    if (!project.map)
        return;
    auto& map = *project.map;
    const std::size_t cells = std::min(MapCellCount(map), map.cells.size());
    // One block copy of the bytes inside the image, zeros around it: a large
    // map is ripped at every scroll step.
    const std::int64_t first = address;
    const std::int64_t end = first + static_cast<std::int64_t>(cells);
    // Clamping both ends leaves the part that overlaps the image. For 1000 cells from 65000 in an
    // image of 65536 bytes, from is 65000 and to is 65536: 536 bytes are copied and 464 zeros
    // follow.
    const std::int64_t from = std::clamp<std::int64_t>(first, 0, RamImageSize);
    const std::int64_t to = std::clamp<std::int64_t>(end, 0, RamImageSize);
    auto* out = map.cells.data();
    // Either the range misses the image or there are no cells; fill_n handles both.
    if (from >= to) {
        std::fill_n(out, cells, 0);
        return;
    }
    const auto before = static_cast<std::size_t>(from - first);
    const auto inside = static_cast<std::size_t>(to - from);
    std::fill_n(out, before, 0);
    std::copy_n(RamImage.data() + from, inside, out + before);
    std::fill_n(out + before + inside, cells - before - inside, 0);
}

bool WriteRamDump(const std::string& path)
{
    // The file is the bare image with no header; a false result is left for the caller to report.
    return WriteFileReplacing(path, RamImage.data(), RamImage.size());
}
