/*
 * Keeps undo and redo states as full snapshots whose unchanged 16384-byte chunks are shared
 * between neighbours. A push copies the live buffers, comparing them with the snapshot of the
 * current state, and drops whatever could be redone. Undo and redo pick a slot, copy its bytes
 * back over the live buffers and then move the position by one. Because the newest snapshot is the
 * current state itself, a push belongs after an edit, and a reset has to store the starting state
 * before the first edit can be undone.
 */
#include "model/history.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace {

// Copies data into chunks, sharing every chunk that equals the one at the
// same place of previous.
SharedBytes ShareBytes(const std::uint8_t* data, std::size_t size, const SharedBytes* previous)
{
    SharedBytes result;
    result.size = size;
    // Rounds up to whole chunks: 40000 bytes give 3 chunks of 16384, 16384 and 7232 bytes. Size 0
    // gives none, and data is then not read.
    result.chunks.reserve((size + HistoryChunkBytes - 1) / HistoryChunkBytes);
    for (std::size_t offset = 0, i = 0; offset < size; offset += HistoryChunkBytes, ++i) {
        const std::size_t length = std::min(HistoryChunkBytes, size - offset);
        const std::uint8_t* begin = data + offset;
        // Chunks are compared by index, so bytes inserted near the front shift everything behind
        // them and end the sharing from there on. The length test comes first because the last
        // chunk may be shorter, and memcmp must not read past it.
        if (previous && i < previous->chunks.size()) {
            const auto& old = previous->chunks[i];
            if (old->size() == length && std::memcmp(old->data(), begin, length) == 0) {
                result.chunks.push_back(old);
                continue;
            }
        }
        result.chunks.push_back(std::make_shared<const HistoryChunk>(begin, begin + length));
    }
    return result;
}

// Writes at most limit bytes of the snapshot into the front of target.
void RestoreBytes(const SharedBytes& bytes, std::uint8_t* target, std::size_t limit)
{
    // Bytes of target beyond the snapshot's size keep their values, and the buffer is never
    // resized.
    const std::size_t total = std::min(bytes.size, limit);
    std::size_t done = 0;
    for (const auto& chunk : bytes.chunks) {
        if (done >= total)
            break;
        const std::size_t length = std::min(chunk->size(), total - done);
        std::memcpy(target + done, chunk->data(), length);
        done += length;
    }
}

template <typename Snapshot>
void ClearRing(HistoryRing<Snapshot>& history)
{
    // Assigning an empty snapshot drops its chunk references; a chunk's memory is freed when its
    // last owner lets go.
    for (Snapshot& slot : history.snapshots)
        slot = Snapshot{};
    history.position = 0;
    history.top = 0;
}

// A position that indexes the slots even if the fields were set from outside.
template <typename Snapshot>
std::int32_t SafePosition(const HistoryRing<Snapshot>& history)
{
    return std::clamp(history.position, 0, HistoryMaxSnapshots);
}

// The snapshot of the current state, to share chunks with.
template <typename Snapshot>
const Snapshot* CurrentSnapshot(const HistoryRing<Snapshot>& history)
{
    const std::int32_t position = SafePosition(history);
    // Position counts snapshots while slots count from 0, so position 3 means slot 2. With
    // position 0 there is nothing to share with and a push copies every chunk.
    if (position == 0 || !history.snapshots[static_cast<std::size_t>(position - 1)].present)
        return nullptr;
    return &history.snapshots[static_cast<std::size_t>(position - 1)];
}

// Stores the built snapshot after the current one; drops the oldest past
// the cap and releases the slots that can no longer be redone.
template <typename Snapshot>
void CommitPush(HistoryRing<Snapshot>& history, Snapshot&& snapshot)
{
    std::int32_t position = SafePosition(history);
    // Position is at most 101 here and there are 102 slots, so the write always fits. At 101 it
    // fills the spare last slot, and the shift below then brings the ring back to 101 snapshots in
    // slots 0 to 100.
    history.snapshots[static_cast<std::size_t>(position)] = std::move(snapshot);
    ++position;
    if (position > HistoryMaxSnapshots) {
        // Moves, not swaps: the oldest goes, every slot moves down once.
        std::move(history.snapshots.begin() + 1, history.snapshots.end(), history.snapshots.begin());
        history.snapshots.back() = Snapshot{};
        position = HistoryMaxSnapshots;
    }
    history.position = position;
    history.top = position;
    // With position 5 of top 8, a push fills slot 5, sets both to 6 and empties slots 6 and up, so
    // the old redo states give up their memory.
    for (std::size_t i = static_cast<std::size_t>(position); i < history.snapshots.size(); ++i)
        history.snapshots[i] = Snapshot{};
}

// The slot that Undo restores, or nullptr when there is nothing to undo.
template <typename Snapshot>
const Snapshot* UndoSlot(const HistoryRing<Snapshot>& history)
{
    // An out-of-range position is refused here, not clamped. At position 3 the current state is
    // slot 2, so slot 1 is restored.
    if (!CanUndo(history.position) || history.position > HistoryMaxSnapshots)
        return nullptr;
    return &history.snapshots[static_cast<std::size_t>(history.position - 2)];
}

// The slot that Redo restores, or nullptr when there is none. Slot position is the one just after
// the current state: with position 2 and top 3 that is slot 2.
template <typename Snapshot>
const Snapshot* RedoSlot(const HistoryRing<Snapshot>& history)
{
    if (!CanRedo(history.position, history.top) || history.position < 0 || history.position >= HistorySlotCount)
        return nullptr;
    return &history.snapshots[static_cast<std::size_t>(history.position)];
}

// Copies bytes only: the character count and buffer sizes stay those of the project, and each copy
// is cut to what the project holds now. A change of size is therefore not undone by this.
void RestoreChars(const CharSnapshot& snapshot, Project& project)
{
    if (!snapshot.present)
        return;
    if (project.charSet) {
        CharSet& chars = *project.charSet;
        const std::size_t count = chars.count > 0 ? static_cast<std::size_t>(chars.count) : 0;
        RestoreBytes(snapshot.chars, chars.data.data(), std::min(count * CharBytes, chars.data.size()));
    }
    RestoreBytes(snapshot.cellAttribs, project.cellAttribs.data(),
                 std::min(CellCount(project), project.cellAttribs.size()));
    RestoreBytes(snapshot.tileColours, project.tileColours.data(), project.tileColours.size());
}

// Map dimensions are not part of the snapshot, so the cells go back in storage order whatever the
// map's present width.
void RestoreMap(const MapSnapshot& snapshot, TileMap& map)
{
    if (snapshot.present)
        RestoreBytes(snapshot.cells, map.cells.data(), std::min(MapCellCount(map), map.cells.size()));
}

// Adds a chunk only the first time its address is seen, so one shared by ten snapshots counts
// once. Capacity is used because it is what the vector has allocated.
void AddChunks(const SharedBytes& bytes, std::unordered_set<const HistoryChunk*>& seen, std::size_t& total)
{
    for (const auto& chunk : bytes.chunks) {
        if (seen.insert(chunk.get()).second)
            total += chunk->capacity();
    }
}

}  // namespace

// Needs two snapshots, the current state and the one before it; position 1 is the oldest state
// still held.
bool CanUndo(std::int32_t position)
{
    return position > 1;
}

bool CanRedo(std::int32_t position, std::int32_t top)
{
    return top > position;
}

void ClearCharHistory(CharHistory& history)
{
    ClearRing(history);
}

// The previous pointer refers to a slot inside the ring, so the snapshot must be complete before
// CommitPush moves or overwrites slots. Shared chunks survive that, as the new snapshot holds its
// own references.
void PushCharHistory(CharHistory& history, const Project& project)
{
    const CharSnapshot* previous = CurrentSnapshot(history);
    CharSnapshot snapshot;
    snapshot.present = true;
    if (project.charSet) {
        const CharSet& chars = *project.charSet;
        const std::size_t count = chars.count > 0 ? static_cast<std::size_t>(chars.count) : 0;
        snapshot.chars = ShareBytes(chars.data.data(), std::min(count * CharBytes, chars.data.size()),
                                    previous ? &previous->chars : nullptr);
    }
    snapshot.cellAttribs = ShareBytes(project.cellAttribs.data(),
                                      std::min(CellCount(project), project.cellAttribs.size()),
                                      previous ? &previous->cellAttribs : nullptr);
    snapshot.tileColours = ShareBytes(project.tileColours.data(), project.tileColours.size(),
                                      previous ? &previous->tileColours : nullptr);
    CommitPush(history, std::move(snapshot));
}

// Only position moves; top stays, which is what keeps the undone state available to redo until the
// next push.
void UndoCharHistory(CharHistory& history, Project& project)
{
    if (const CharSnapshot* slot = UndoSlot(history)) {
        RestoreChars(*slot, project);
        --history.position;
    }
}

void RedoCharHistory(CharHistory& history, Project& project)
{
    if (const CharSnapshot* slot = RedoSlot(history)) {
        RestoreChars(*slot, project);
        ++history.position;
    }
}

void ClearMapHistory(MapHistory& history)
{
    ClearRing(history);
}

void PushMapHistory(MapHistory& history, const TileMap& map)
{
    const MapSnapshot* previous = CurrentSnapshot(history);
    MapSnapshot snapshot;
    snapshot.present = true;
    snapshot.cells = ShareBytes(map.cells.data(), std::min(MapCellCount(map), map.cells.size()),
                                previous ? &previous->cells : nullptr);
    CommitPush(history, std::move(snapshot));
}

void UndoMapHistory(MapHistory& history, TileMap& map)
{
    if (const MapSnapshot* slot = UndoSlot(history)) {
        RestoreMap(*slot, map);
        --history.position;
    }
}

void RedoMapHistory(MapHistory& history, TileMap& map)
{
    if (const MapSnapshot* slot = RedoSlot(history)) {
        RestoreMap(*slot, map);
        ++history.position;
    }
}

// Leaves position and top both at 1. As the ring is emptied first, the pushed snapshot shares no
// chunks with earlier ones.
void ResetCharHistory(CharHistory& history, const Project& project)
{
    ClearCharHistory(history);
    PushCharHistory(history, project);
}

void ResetMapHistory(MapHistory& history, const TileMap& map)
{
    ClearMapHistory(history);
    PushMapHistory(history, map);
}

// One seen set spans all slots and all three buffers, so sharing is recognised across the whole
// history. The slots and their chunk lists are not counted.
std::size_t HistoryHeldBytes(const CharHistory& history)
{
    std::unordered_set<const HistoryChunk*> seen;
    std::size_t total = 0;
    for (const CharSnapshot& slot : history.snapshots) {
        AddChunks(slot.chars, seen, total);
        AddChunks(slot.cellAttribs, seen, total);
        AddChunks(slot.tileColours, seen, total);
    }
    return total;
}

std::size_t HistoryHeldBytes(const MapHistory& history)
{
    std::unordered_set<const HistoryChunk*> seen;
    std::size_t total = 0;
    for (const MapSnapshot& slot : history.snapshots)
        AddChunks(slot.cells, seen, total);
    return total;
}
