#pragma once
// Finding, clearing and removing the tiles that the map does not use.
// Map cells naming a tile at or above tileCount count for no tile and are
// never changed.

#include <cstdint>

#include "model/project.h"

// 1 if some map cell holds the tile number.
int IsTileUsed(const Project& project, std::int32_t tile);
// Number of tiles 0 to tileCount - 1 that the map uses.
std::int32_t CountUsedTiles(const Project& project);
// Clears every unused tile: zero characters, tile colour 13, cell attributes 13.
void ClearUnusedTiles(Project& project);
// Moves the used tiles to the front in their order, renumbers the map, drops
// the rest and shrinks tile count (at least 1) and character set to match;
// the cell mapping becomes the identity. Expects the expanded state.
void RemoveUnusedTiles(Project& project);
