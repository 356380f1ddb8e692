#pragma once
// The map's flood fill is built for more than one instruction set; each
// fills the same cells. FloodFillMap (map.h) takes the best this processor
// runs. The choice is open here for the tests and the benchmarks.

#include <cstdint>

#include "project.h"

enum class MapFillPath { Plain, Avx2 };

// Whether this build and this processor run path.
bool CanFillMapWith(MapFillPath path);

// FloodFillMap on path, which must be one CanFillMapWith allows.
void FloodFillMapWith(MapFillPath path, Project& project, std::int32_t x, std::int32_t y, std::int32_t oldTile,
                      std::int32_t newTile);
