#pragma once
// A project for the drawing benchmarks: 256 tiles whose characters all carry
// pixels, hi-res and multi-colour cells mixed.

#include <cstddef>
#include <cstdint>

#include "model/project.h"

inline void MakeBusyProject(Project& project, std::int32_t tileSize, std::int32_t mapWidth, std::int32_t mapHeight)
{
    InitDefaultProject(project);
    AllocateProject(project, tileSize, 256, mapWidth, mapHeight, 0);
    ResetProject(project, 1);
    project.ramMode = RamPerCell;
    std::uint32_t seed = 12345;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return static_cast<std::uint8_t>(seed >> 16);
    };
    for (std::uint8_t& byte : project.charSet->data)
        byte = next();
    for (std::uint8_t& attrib : project.cellAttribs)
        attrib = next();
    for (std::size_t i = 0; i < project.map->cells.size(); ++i)
        project.map->cells[i] = static_cast<std::uint8_t>(i * 7);
}
