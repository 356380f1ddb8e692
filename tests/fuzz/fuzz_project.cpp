// The project file readers, newest first, on any bytes: a refusal must leave
// the project exactly as it was, and a load must leave it consistent.
#include <cstdint>
#include <cstdlib>

#include "files/project_file.h"
#include "tests/support/project_dump.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Project project;
    InitDefaultProject(project);
    project.map->cells[1] = 3;
    project.curChar = 7;
    const auto before = DumpProject(project);
    const LoadResult r = LoadProjectChainFromBytes(project, data, size);
    if (r != LoadOk) {
        if (DumpProject(project) != before)
            std::abort();
        return 0;
    }
    const bool consistent = project.tileSize >= 1 && project.tileSize <= 5 && project.tileCount >= 1 &&
                            project.tileCount <= 256 && project.cellChars.size() == CellCount(project) &&
                            project.cellAttribs.size() == CellCount(project) &&
                            project.charSet->data.size() == std::size_t(project.charSet->count) * CharBytes &&
                            project.map->cells.size() == MapCellCount(*project.map) && project.bgColour < 16 &&
                            project.mc1Colour < 16 && project.mc2Colour < 16 && project.ramColour < 16 &&
                            project.ramMode <= RamPerCell;
    if (!consistent)
        std::abort();
    return 0;
}
