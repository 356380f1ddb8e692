#pragma once
// Shared checks of the import and snapshot fuzz targets.

#include <cstdio>
#include <cstdlib>

#include "model/project.h"
#include "tests/support/project_dump.h"

#define FUZZ_CHECK(condition)                                                   \
    do {                                                                        \
        if (!(condition)) {                                                     \
            std::fprintf(stderr, "check failed: %s (%s:%d)\n", #condition,     \
                         __FILE__, __LINE__);                                   \
            std::abort();                                                       \
        }                                                                       \
    } while (0)

// The sizes an accepted import must leave consistent.
inline void CheckProjectShape(const Project& p)
{
    FUZZ_CHECK(p.tileSize >= 1 && p.tileSize <= 5);
    FUZZ_CHECK(p.tileCount >= 1 && p.tileCount <= 256);
    FUZZ_CHECK(p.cellChars.size() == CellCount(p));
    FUZZ_CHECK(p.cellAttribs.size() == CellCount(p));
    FUZZ_CHECK(p.charSet->count >= 0);
    FUZZ_CHECK(p.charSet->data.size() == static_cast<std::size_t>(p.charSet->count) * CharBytes);
    FUZZ_CHECK(p.map->width >= 0 && p.map->width <= 65535);
    FUZZ_CHECK(p.map->height >= 0 && p.map->height <= 65535);
    FUZZ_CHECK(p.map->cells.size() == MapCellCount(*p.map));
}

// Runs an in-memory import on a project of distinct values: a refusal must
// leave it byte-identical, an import consistent.
template <typename Import>
int CheckImport(Import import, const std::uint8_t* data, std::size_t size)
{
    Project project;
    FillDistinctProject(project);
    const auto before = DumpProject(project);
    const std::int32_t answer = import(project, data, size);
    FUZZ_CHECK(answer == 0 || answer == 1);
    if (answer == 0)
        FUZZ_CHECK(DumpProject(project) == before);
    else
        CheckProjectShape(project);
    return 0;
}
