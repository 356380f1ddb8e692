// Snapshot parsing and ripping on any bytes: a refused snapshot leaves the
// memory image unchanged; rips at any address keep the project's sizes.
#include <algorithm>
#include <cstring>

#include "model/map.h"
#include "ripper/snapshot.h"
#include "tests/support/project_dump.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

// Reads up to four bytes, lowest first; those past the end count as zero, so the input 05 01 read
// at 1 gives 1.
std::int32_t ReadInt32(const std::uint8_t* data, std::size_t size, std::size_t at)
{
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4 && at + i < size; ++i)
        v |= static_cast<std::uint32_t>(data[at + i]) << (8 * i);
    return static_cast<std::int32_t>(v);
}

void Rip(const std::uint8_t* data, std::size_t size)
{
    Project project;
    FillDistinctProject(project);
    const std::int32_t tileSize = size ? 1 + data[0] % 5 : 2;
    FreeProject(project);
    AllocateProject(project, tileSize, 256, 40, 25, 256);
    ResetProject(project, 0);
    // The address is not clamped, so negative and very large values reach all four rips too.
    const std::int32_t address = ReadInt32(data, size, 1);
    RipChars(project, address);
    RipAttribs(project, address);
    RipTiles(project, address);
    RipMap(project, address);
    CheckProjectShape(project);
    FUZZ_CHECK(project.charSet->count == 256);
    FUZZ_CHECK(project.map->cells.size() == 1000);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // RamImage outlives a run and would still hold the previous input's memory, so it is refilled
    // to make each run depend on its own bytes.
    RamImage.fill(0xA5);
    const auto before = RamImage;
    const int answer = ParseSnapshotImage(data, size);
    FUZZ_CHECK(answer == 1 || answer == -1);
    if (answer == -1) {
        FUZZ_CHECK(RamImage == before);
    } else {
        const std::uint8_t name[] = {'C', '6', '4', 'M', 'E', 'M'};
        const std::int64_t module = FindPattern(data, size, 6, name);
        // The position is tested first because -1 must not become an offset. The memory has to
        // equal the bytes starting 26 after the module name.
        FUZZ_CHECK(module >= 0 && std::equal(RamImage.begin(), RamImage.end(), data + module + 26));
    }
    Rip(data, size);
    return 0;
}
