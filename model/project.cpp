#include "project.h"

ColourIndex& PenColour(Project& project, std::int32_t pen)
{
    switch (pen) {
    case PenTransparent: return project.bgColour;
    case PenMultiColour1: return project.mc1Colour;
    case PenMultiColour2: return project.mc2Colour;
    default: return project.ramColour;
    }
}

ColourIndex PenColour(const Project& project, std::int32_t pen)
{
    return PenColour(const_cast<Project&>(project), pen);
}

std::size_t CellCount(const Project& project)
{
    if (project.tileCount <= 0 || project.tileSize <= 0)
        return 0;
    const auto s = static_cast<std::size_t>(project.tileSize);
    return static_cast<std::size_t>(project.tileCount) * s * s;
}

std::size_t CellIndex(const Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy)
{
    const auto s = static_cast<std::size_t>(project.tileSize);
    return static_cast<std::size_t>(tile) * s * s + static_cast<std::size_t>(cy) * s + static_cast<std::size_t>(cx);
}

std::size_t MapCellCount(const TileMap& map)
{
    if (map.width <= 0 || map.height <= 0)
        return 0;
    return static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height);
}
