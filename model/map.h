#pragma once
// Operations on the tile map and the map clipboard.

#include <cstdint>
#include <vector>

#include "project.h"

struct MapClip {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> cells;  // empty = empty clipboard
};

void ResizeMap(Project& project, std::int32_t width, std::int32_t height);
std::int32_t GetMapCell(const Project& project, std::int32_t x, std::int32_t y);
void SetMapCell(Project& project, std::int32_t x, std::int32_t y, std::int32_t tile);
void FloodFillMap(Project& project, std::int32_t x, std::int32_t y, std::int32_t oldTile, std::int32_t newTile);
void ClearMapArea(Project& project, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
// Answers &clip, or nullptr (clip untouched) when a corner lies outside the map.
MapClip* CopyMapArea(Project& project, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                     MapClip& clip, int cut);
void PasteMapArea(Project& project, std::int32_t x, std::int32_t y, const MapClip& clip);
void SlideMapUp(Project& project);
void SlideMapDown(Project& project);
void SlideMapLeft(Project& project);
void SlideMapRight(Project& project);
// The flips take the best of their paths (map_flip.h) that this processor runs.
void FlipMapTB(Project& project);
void FlipMapLR(Project& project);
void ValidateMap(Project& project);
