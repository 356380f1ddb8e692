#pragma once
// The one edited document: character set, tile set and tile map.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

using ColourIndex = std::uint8_t;

enum PenValue : std::int32_t {
    PenTransparent = 0,
    PenMultiColour1 = 1,
    PenMultiColour2 = 2,
    PenRamColour = 3,
};

enum RamMode : std::uint8_t {
    RamGlobal = 0,
    RamPerTile = 1,
    RamPerCell = 2,
};

constexpr std::size_t CharBytes = 9;  // 8 pixel rows, then the attribute byte
constexpr std::uint8_t DefaultCellAttrib = 13;
constexpr std::size_t TileColourCount = 256;

struct CharSet {
    std::int32_t count = 0;
    std::vector<std::uint8_t> data;  // count x 9 bytes
};

struct TileMap {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> cells;  // width x height tile numbers, row by row
};

struct Project {
    std::unique_ptr<CharSet> charSet = std::make_unique<CharSet>();
    std::unique_ptr<TileMap> map = std::make_unique<TileMap>();
    std::int32_t tileCount = 0;
    std::int32_t tileSize = 0;
    std::vector<std::uint32_t> cellChars;   // tileCount x tileSize x tileSize
    std::vector<std::uint8_t> cellAttribs;  // low nibble RAM colour, high nibble material
    std::array<std::uint8_t, TileColourCount> tileColours{};
    ColourIndex bgColour = 0;
    ColourIndex mc1Colour = 0;
    ColourIndex mc2Colour = 0;
    ColourIndex ramColour = 0;
    std::uint8_t multicolour = 0;
    std::uint8_t ramMode = RamGlobal;
    std::int32_t curChar = 0;
    std::int32_t curTile = 0;
    std::int32_t curPen = PenRamColour;
    std::int32_t curMaterial = 0;
    std::int32_t selFirst = 0;
    std::int32_t selLast = 0;
};

// The four pen colours addressed by PenValue (0 background .. 3 RAM colour).
// pen must be 0 to 3.
ColourIndex& PenColour(Project& project, std::int32_t pen);
ColourIndex PenColour(const Project& project, std::int32_t pen);

// Number of tile cells: tileCount x tileSize x tileSize, in size_t.
std::size_t CellCount(const Project& project);
std::size_t CellIndex(const Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy);
std::size_t MapCellCount(const TileMap& map);

// The default project: tile size 4, 8 tiles, 8 x 5 map, 128 blank characters.
void InitDefaultProject(Project& project);

// Lifecycle. Every operation builds its new buffers completely before it
// releases an old one or changes a size, so std::bad_alloc leaves the
// project as it was.
void AllocateProject(Project& project, std::int32_t tileSize, std::int32_t tileCount,
                     std::int32_t mapWidth, std::int32_t mapHeight, std::int32_t charCount);
void FreeProject(Project& project);
void ResetProject(Project& project, int resetColours);
void SetTileCount(Project& project, std::int32_t tileCount);
void ChangeTileSize(Project& project, std::int32_t tileSize);
void ResizeCharSet(CharSet& charSet, std::int32_t count);
