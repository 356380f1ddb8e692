#pragma once
// The map's flips are built for more than one instruction set; each moves
// the same cells. FlipMapTB and FlipMapLR (map.h) take the best this
// processor runs. The choice is open here for the tests and the benchmarks.

#include "project.h"

enum class MapFlipPath { Plain, Ssse3, Avx2 };

// Whether this build and this processor run path.
bool CanFlipMapWith(MapFlipPath path);

// FlipMapTB and FlipMapLR on path; nothing happens on a path that
// CanFlipMapWith refuses.
void FlipMapTBWith(MapFlipPath path, Project& project);
void FlipMapLRWith(MapFlipPath path, Project& project);
