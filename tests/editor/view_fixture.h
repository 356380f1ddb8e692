#pragma once
// Projects and palette tables for the rendering tests.

#include <array>
#include <cstdint>

#include "editor/palette_tables.h"
#include "model/project.h"

inline constexpr std::array<std::uint32_t, 16> TestPepto = {
    0x000000, 0xFFFFFF, 0x68372B, 0x70A4B2, 0x6F3D86, 0x588D43, 0x352879, 0xB8C76F,
    0x6F4F25, 0x433900, 0x9A6759, 0x444444, 0x6C6C6C, 0x9AD284, 0x6C5EB5, 0x959595,
};

inline PaletteTables PeptoTables()
{
    PaletteTables tables;
    ApplyPalette(tables, TestPepto);
    return tables;
}

// Every character solid (all bits set), hi-res, per-tile RAM colours so that
// each tile shows one flat colour: tile t in TileColour(t).
inline std::uint8_t TileColour(std::int32_t t)
{
    static constexpr std::uint8_t colours[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 15};
    return colours[static_cast<std::size_t>(t) % sizeof colours];
}

inline void MakeFlatTiles(Project& project, std::int32_t tileSize, std::int32_t tileCount, std::int32_t mapWidth,
                          std::int32_t mapHeight)
{
    InitDefaultProject(project);
    AllocateProject(project, tileSize, tileCount, mapWidth, mapHeight, 0);
    ResetProject(project, 1);
    project.multicolour = 0;
    project.ramMode = RamPerTile;
    for (std::size_t i = 0; i < project.charSet->data.size(); ++i)
        project.charSet->data[i] = (i % CharBytes == 8) ? 13 : 0xFF;
    for (std::int32_t t = 0; t < 256; ++t)
        project.tileColours[static_cast<std::size_t>(t)] = TileColour(t);
}
