#pragma once
// The cell-area and tile-range clipboards and the operations that move data
// between them and the project. They work on the expanded set, where cell i
// shows character i; a character past the set reads as zeros and ignores writes.

#include <array>
#include <cstdint>
#include <vector>

#include "model/project.h"

// One cell: the 8 pixel rows of its character, then its cell attribute byte.
using CellEntry = std::array<std::uint8_t, CharBytes>;

struct CellClip {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::vector<std::uint8_t> data;  // width x height entries of 9 bytes, row by row; empty = empty clipboard
};

struct TileClip {
    std::int32_t tileSize = 0;  // tile size when the tiles were copied
    std::int32_t count = 0;     // 0 = empty clipboard
    std::vector<std::uint8_t> chars;        // count x tileSize x tileSize characters of 9 bytes
    std::vector<std::uint8_t> tileColours;  // count entries
    std::vector<std::uint8_t> cellAttribs;  // count x tileSize x tileSize entries
};

// A cleared cell gets an empty character and attribute 0.
void ClearCell(Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy);
// Reads a cell; with cut set, clears it afterwards. The entry is untouched for a cell out of range.
void GetCell(Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy, CellEntry& entry, int cut);
// Writes all 9 bytes into the cell's character; byte 8 also becomes the cell attribute.
void PutCell(Project& project, std::int32_t tile, std::int32_t cx, std::int32_t cy, const CellEntry& entry);

// Rectangles are given by two corners in any order; a corner outside the tile refuses the call.
void ClearCellArea(Project& project, std::int32_t tile, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                   std::int32_t y2);
// A refused copy leaves the clipboard as it was.
void CopyCellArea(Project& project, std::int32_t tile, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                  std::int32_t y2, CellClip& clip, int cut);
// Cells past the tile's right or bottom edge are skipped.
void PasteCellArea(Project& project, std::int32_t tile, std::int32_t x, std::int32_t y, const CellClip& clip);

// A cleared tile gets empty characters, tile colour 13 and cell attributes 13.
// The range first..last must lie inside the tile set with first <= last.
void ClearTiles(Project& project, std::int32_t first, std::int32_t last);
// A refused copy leaves the clipboard as it was.
void CopyTiles(Project& project, std::int32_t first, std::int32_t last, TileClip& clip, int cut);
// Pastes only a clipboard of the project's tile size; tiles past the last tile are dropped.
void PasteTiles(Project& project, std::int32_t first, const TileClip& clip);
// Exchanges two tiles and their occurrences in the map, so the map shows the same picture.
void SwapTiles(Project& project, std::int32_t a, std::int32_t b);
