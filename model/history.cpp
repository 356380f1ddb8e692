#include "model/history.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <unordered_set>

namespace {

std::size_t ChunkCount(std::size_t size)
{
    return (size + HistoryChunkBytes - 1) / HistoryChunkBytes;
}

// Bytes of chunk i of a buffer of size bytes: all but the last are full.
std::size_t ChunkLength(std::size_t size, std::size_t i)
{
    return std::min(HistoryChunkBytes, size - i * HistoryChunkBytes);
}

// The fields of a snapshot, for the code that treats them all alike.
std::array<const SharedBytes*, 3> Fields(const CharSnapshot& snapshot)
{
    return {&snapshot.chars, &snapshot.cellAttribs, &snapshot.tileColours};
}

std::array<const SharedBytes*, 1> Fields(const MapSnapshot& snapshot)
{
    return {&snapshot.cells};
}

// A buffer that a push copies into a field of the new snapshot, and the
// same field of the current snapshot to share chunks with.
struct FieldCopy {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    const SharedBytes* previous = nullptr;
    SharedBytes* target = nullptr;
};

// Shares every chunk that equals the one at the same place of previous;
// the others are left empty, their lengths added to changed.
void ShareUnchanged(const FieldCopy& copy, std::vector<std::size_t>& changed)
{
    SharedBytes& result = *copy.target;
    result.size = copy.size;
    result.chunks.assign(ChunkCount(copy.size), HistoryChunk{});
    const SharedBytes* previous = copy.previous;
    for (std::size_t i = 0; i < result.chunks.size(); ++i) {
        const std::size_t length = ChunkLength(copy.size, i);
        if (previous && i < previous->chunks.size() && ChunkLength(previous->size, i) == length &&
            std::memcmp(previous->chunks[i].bytes(), copy.data + i * HistoryChunkBytes, length) == 0)
            result.chunks[i] = previous->chunks[i];
        else
            changed.push_back(length);
    }
}

// Copies the chunks left empty into block, each run of them in one go, or
// each into a heap block of its own when block is null.
void CopyChanged(const FieldCopy& copy, const std::shared_ptr<HistoryBlock>& block)
{
    const std::span<HistoryChunk> chunks(copy.target->chunks);
    for (std::size_t i = 0; i < chunks.size();) {
        if (chunks[i]) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (block && end < chunks.size() && !chunks[end])
            ++end;
        const std::size_t from = i * HistoryChunkBytes, length = std::min(copy.size, end * HistoryChunkBytes) - from;
        HistoryBlock::Append(block ? block : HistoryBlock::OnHeap(length), copy.data + from, length, HistoryChunkBytes,
                             chunks.subspan(i, end - i));
        i = end;
    }
}

// Fills the fields of a new snapshot: unchanged chunks are shared, the
// others copied, when they are many into one block: one that the push
// releases if it has their layout, else a new one.
template <std::size_t N>
void CopyFields(const std::array<FieldCopy, N>& copies, ReleasedChunks& released)
{
    std::vector<std::size_t> changed;
    for (const FieldCopy& copy : copies)
        ShareUnchanged(copy, changed);
    if (changed.empty())
        return;
    std::size_t bytes = 0;
    for (std::size_t length : changed)
        bytes += length;
    // Nothing below throws once a released block is being filled again.
    std::shared_ptr<HistoryBlock> block = released.TakeFor(changed);
    if (!block)
        block = HistoryBlock::Mapped(bytes, changed.size());
    for (const FieldCopy& copy : copies)
        CopyChanged(copy, block);
}

// Writes at most limit bytes of the snapshot into the front of target.
void RestoreBytes(const SharedBytes& bytes, std::uint8_t* target, std::size_t limit)
{
    const std::size_t total = std::min(bytes.size, limit);
    for (std::size_t i = 0, done = 0; i < bytes.chunks.size() && done < total; ++i) {
        const std::size_t length = std::min(ChunkLength(bytes.size, i), total - done);
        std::memcpy(target + done, bytes.chunks[i].bytes(), length);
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

// Whether a push at the position releases the slot: it overwrites the
// slot at the position, clears those above and, at the cap, drops slot 0.
bool ReleasedByPush(std::int32_t position, std::size_t slot)
{
    return slot >= static_cast<std::size_t>(position) || (position == HistoryMaxSnapshots && slot == 0);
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

// Builds the snapshot from the copies and stores it after the current one.
template <typename Snapshot, std::size_t N>
void PushSnapshot(HistoryRing<Snapshot>& history, Snapshot&& snapshot, const std::array<FieldCopy, N>& copies)
{
    const std::int32_t position = SafePosition(history);
    ReleasedChunks released;
    for (std::size_t slot = 0; slot < history.snapshots.size(); ++slot) {
        if (!ReleasedByPush(position, slot))
            continue;
        for (const SharedBytes* field : Fields(history.snapshots[slot])) {
            for (const HistoryChunk& chunk : field->chunks)
                released.Watch(chunk);
        }
    }
    CopyFields(copies, released);
    CommitPush(history, std::move(snapshot));
    released.ReturnDeadChunks();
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

template <typename Snapshot>
std::size_t HeldBytes(const HistoryRing<Snapshot>& history)
{
    std::unordered_set<const HistoryBlock*> seen;
    std::size_t total = 0;
    for (const Snapshot& slot : history.snapshots) {
        for (const SharedBytes* field : Fields(slot)) {
            const HistoryBlock* last = nullptr;  // a field's chunks come in runs of one block
            for (const HistoryChunk& chunk : field->chunks) {
                const HistoryBlock* block = chunk.block();
                if (block != last && seen.insert(block).second)
                    total += block->HeldBytes();
                last = block;
            }
        }
    }
    return total;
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

void PushCharHistory(CharHistory& history, const Project& project)
{
    const CharSnapshot* previous = CurrentSnapshot(history);
    CharSnapshot snapshot;
    snapshot.present = true;
    FieldCopy chars{nullptr, 0, previous ? &previous->chars : nullptr, &snapshot.chars};
    if (project.charSet) {
        const CharSet& set = *project.charSet;
        const std::size_t count = set.count > 0 ? static_cast<std::size_t>(set.count) : 0;
        chars.data = set.data.data();
        chars.size = std::min(count * CharBytes, set.data.size());
    }
    const FieldCopy cellAttribs{project.cellAttribs.data(), std::min(CellCount(project), project.cellAttribs.size()),
                                previous ? &previous->cellAttribs : nullptr, &snapshot.cellAttribs};
    const FieldCopy tileColours{project.tileColours.data(), project.tileColours.size(),
                                previous ? &previous->tileColours : nullptr, &snapshot.tileColours};
    PushSnapshot(history, std::move(snapshot), std::array{chars, cellAttribs, tileColours});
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
    const FieldCopy cells{map.cells.data(), std::min(MapCellCount(map), map.cells.size()),
                          previous ? &previous->cells : nullptr, &snapshot.cells};
    PushSnapshot(history, std::move(snapshot), std::array{cells});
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

// A reset is a push from position 0, which releases every slot: its copy can
// fill again a block of the snapshots it drops instead of fresh memory.
void ResetCharHistory(CharHistory& history, const Project& project)
{
    history.position = history.top = 0;
    PushCharHistory(history, project);
}

void ResetMapHistory(MapHistory& history, const TileMap& map)
{
    history.position = history.top = 0;
    PushMapHistory(history, map);
}

std::size_t HistoryHeldBytes(const CharHistory& history)
{
    return HeldBytes(history);
}

std::size_t HistoryHeldBytes(const MapHistory& history)
{
    return HeldBytes(history);
}
