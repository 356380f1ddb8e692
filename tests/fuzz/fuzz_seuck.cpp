// The SEUCK background reader on any bytes, in both layouts.
#include <cstdint>
#include <cstdlib>

#include "files/seuck_file.h"
#include "tests/support/project_dump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Most inputs are not 9596 bytes long; widen the interesting ones to it.
    std::vector<std::uint8_t> bytes(data, data + size);
    const bool sideways = size > 0 && (data[0] & 1);
    // A second byte of 0x42 brings the input to the exact file size: longer ones are cut, shorter
    // ones padded with the third byte, or with zero when there is none.
    if (size > 1 && data[1] == 0x42)
        bytes.resize(SeuckFileSize, size > 2 ? data[2] : 0);
    Project project;
    InitDefaultProject(project);
    // A value set here by hand, so that the check after a load shows the reader keeps it.
    project.ramColour = 5;
    const auto before = DumpProject(project);
    const int r = LoadSeuckBackgroundFromBytes(project, bytes.data(), bytes.size(), sideways);
    if (r == 0) {
        if (DumpProject(project) != before)
            std::abort();
        return 0;
    }
    // A load may succeed at the exact size alone. The 3200 cells are 128 tiles of 5 x 5.
    if (bytes.size() != SeuckFileSize || project.tileSize != 5 || project.tileCount != 128 ||
        project.charSet->count != 254 || project.ramColour != 5 ||
        project.map->cells.size() != MapCellCount(*project.map) || project.cellChars.size() != 3200)
        std::abort();
    for (std::uint8_t c : project.tileColours)
        if (c > 15)
            std::abort();
    return 0;
}
