#pragma once
// The tile set and character set views as places to choose: what lies under
// the mouse (nothing below or right of the drawn tiles and characters), the
// selections a left press makes, and the safe swaps of the right button,
// which move graphics without changing any picture.

#include <cstdint>
#include <optional>

#include "editor/Form1State.h"
#include "model/project.h"

// The tile drawn at (x, y) of the tile set view, if any.
std::optional<std::int32_t> TileSetHit(const Project& project, int x, int y, std::int32_t tilesPerRow,
                                       std::int32_t scrollRow);
// The character drawn at (x, y) of the character set view, if any.
std::optional<std::int32_t> CharSetHit(const Project& project, int x, int y, std::int32_t scrollRow);

// Left press on tile t: t alone (cell selection reset), or with SHIFT the
// range between the current tile and t.
void TileSetChoose(Project& project, CornerPair& cellSelection, std::int32_t tile, bool shift);
// Right press on tile t (the set expanded already): the current tile and t
// trade places, the map follows; t becomes current. True when anything moved.
bool TileSetSafeSwap(Project& project, std::int32_t tile);

// Left press on character c.
void CharSetChoose(Project& project, std::int32_t character);
// Right press on character c: the current character and c trade places and
// every cell follows. Nothing happens while curChar names no character.
// True when anything moved.
bool CharSetSafeSwap(Project& project, std::int32_t character);
