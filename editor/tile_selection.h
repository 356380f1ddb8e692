#pragma once
// The tiles the editors work on, kept to tiles that exist, and what choosing
// a tile does to the RAM colour. Every tool and command that reads curTile,
// selFirst or selLast goes through these.

#include <cstdint>

#include "model/project.h"

// curTile, or tile 0 when curTile names no tile of the set.
std::int32_t EditedTile(const Project& project);

// selFirst to selLast inclusive, cut to the tiles of the set; empty when no
// selected tile exists.
struct TileRange {
    std::int32_t first = 0, last = -1;
    bool Empty() const { return last < first; }
};
TileRange ExistingTileRange(const Project& project);

// The RAM colour that choosing tile t gives in Per Tile mode: the low nibble
// of the colour of the tile edited for it (tile 0 for a tile past the set),
// so the pens, the painting and the picture all follow the same tile.
std::int32_t ChosenTileRamColour(const Project& project, std::int32_t tile);

// In Per Tile mode the RAM colour pen shows the chosen tile's colour.
void TakeTileRamColour(Project& project, std::int32_t tile);

// In Per Tile mode the RAM colour is the edited tile's own. Steps that change
// that tile's colour, or which tile is edited, without a new choice by the
// user (the tile count, Undo, Clear, a paste, a reset) take it again through
// this; true when the RAM colour changed.
bool TakeEditedTileRamColour(Project& project);

// A choice of tile t by a left press (tile set, tile palette, dropper): t is
// current and the whole range; the cell selection is the caller's to reset.
void ChooseTile(Project& project, std::int32_t tile);
