#pragma once
// Undo histories of the tile graphics and of the map: a ring of 102 slots
// with a position (snapshots up to and including the current state) and a
// top (the position after the last push).
//
// Snapshots are kept as fixed-size chunks; a chunk equal to the one at the
// same place in the previous snapshot is shared, so a history of a large
// map with small edits holds little more than one copy of it. A push that
// copies many chunks takes them from one block (model/history_blocks.h).

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/history_blocks.h"
#include "model/project.h"

constexpr std::size_t HistoryChunkBytes = 16384;
constexpr std::int32_t HistorySlotCount = 102;
constexpr std::int32_t HistoryMaxSnapshots = 101;

// An immutable copy of a byte buffer, stored in shareable chunks.
struct SharedBytes {
    std::size_t size = 0;
    std::vector<HistoryChunk> chunks;  // HistoryChunkBytes each, the last one fewer
};

struct CharSnapshot {
    bool present = false;
    SharedBytes chars;        // CharSet::data
    SharedBytes cellAttribs;  // one byte per tile cell
    SharedBytes tileColours;  // 256 bytes
};

struct MapSnapshot {
    bool present = false;
    SharedBytes cells;  // TileMap::cells
};

template <typename Snapshot>
struct HistoryRing {
    std::array<Snapshot, HistorySlotCount> snapshots{};
    std::int32_t position = 0;  // the current state is slot position - 1
    std::int32_t top = 0;       // slots position .. top - 1 can be redone
};

struct CharHistory : HistoryRing<CharSnapshot> {};
struct MapHistory : HistoryRing<MapSnapshot> {};

void ClearCharHistory(CharHistory& history);
void PushCharHistory(CharHistory& history, const Project& project);
void UndoCharHistory(CharHistory& history, Project& project);
void RedoCharHistory(CharHistory& history, Project& project);

void ClearMapHistory(MapHistory& history);
void PushMapHistory(MapHistory& history, const TileMap& map);
void UndoMapHistory(MapHistory& history, TileMap& map);
void RedoMapHistory(MapHistory& history, TileMap& map);

// Clear, then push the current state: nothing to undo or redo.
void ResetCharHistory(CharHistory& history, const Project& project);
void ResetMapHistory(MapHistory& history, const TileMap& map);

// Undo and Redo are offered by these.
bool CanUndo(std::int32_t position);
bool CanRedo(std::int32_t position, std::int32_t top);

// Bytes of the distinct blocks that the history's chunks lie in.
std::size_t HistoryHeldBytes(const CharHistory& history);
std::size_t HistoryHeldBytes(const MapHistory& history);
