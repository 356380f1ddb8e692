/*
 * Drives the character and map undo histories through reset, push, undo and redo, and compares the
 * restored data with states the tests kept themselves. A reset stores the first snapshot, a push
 * follows an edit, and position counts snapshots from 1, so the current one lies in slot position
 * - 1 while top marks the last one that redo can reach. The first tests use small data to pin down
 * counters, the cap and restores into buffers of another size. The later ones use large maps to
 * check which memory snapshots share, reuse and give back, and run once with mapped blocks and
 * once with heap chunks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <unordered_set>
#include <string_view>
#include <vector>

#include "model/history.h"
#include "model/map.h"

namespace {

Project SmallProject()
{
    Project p;
    InitDefaultProject(p);
    return p;
}

// Marks the state with a number in the character data, a cell attribute
// and a tile colour.
void MarkChars(Project& p, std::uint8_t n)
{
    // One number goes into three separate arrays, so a snapshot that missed one of them shows up
    // as a disagreement in CharMark.
    p.charSet->data[100] = n;
    p.cellAttribs[7] = n;
    p.tileColours[255] = n;
}

// Reads the number back and expects the three places to agree. The expectations do not stop the
// test, so the character byte is returned even after a mismatch.
std::uint8_t CharMark(const Project& p)
{
    EXPECT_EQ(p.cellAttribs[7], p.charSet->data[100]);
    EXPECT_EQ(p.tileColours[255], p.charSet->data[100]);
    return p.charSet->data[100];
}

}  // namespace

TEST(CharHistory, ResetPushUndoRedo)
{
    auto history = std::make_unique<CharHistory>();
    Project p = SmallProject();
    MarkChars(p, 1);
    // The reset itself stores the state marked 1, which is why position and top start at 1 and not
    // 0.
    ResetCharHistory(*history, p);
    EXPECT_EQ(history->position, 1);
    EXPECT_EQ(history->top, 1);
    for (std::uint8_t n = 2; n <= 4; ++n) {
        MarkChars(p, n);
        PushCharHistory(*history, p);
    }
    EXPECT_EQ(history->position, 4);
    EXPECT_EQ(history->top, 4);
    EXPECT_FALSE(CanRedo(history->position, history->top));

    UndoCharHistory(*history, p);
    EXPECT_EQ(history->position, 3);
    EXPECT_EQ(CharMark(p), 3);
    UndoCharHistory(*history, p);
    UndoCharHistory(*history, p);
    EXPECT_EQ(history->position, 1);
    EXPECT_EQ(history->top, 4);
    EXPECT_EQ(CharMark(p), 1);
    EXPECT_FALSE(CanUndo(history->position));
    // Position 1 is the oldest snapshot, so a further undo must change neither the counter nor the
    // project.
    UndoCharHistory(*history, p);
    EXPECT_EQ(history->position, 1);
    EXPECT_EQ(CharMark(p), 1);

    RedoCharHistory(*history, p);
    EXPECT_EQ(history->position, 2);
    EXPECT_EQ(CharMark(p), 2);
    RedoCharHistory(*history, p);
    RedoCharHistory(*history, p);
    // One redo more than there are snapshots: from position 2 the first two reach 3 and 4, and
    // this one must do nothing.
    RedoCharHistory(*history, p);
    EXPECT_EQ(history->position, 4);
    EXPECT_EQ(CharMark(p), 4);

    // A push after two undos kills Redo.
    UndoCharHistory(*history, p);
    // Two undos lead from 4 to 2. The push then becomes snapshot 3 and the old 3 and 4 are gone,
    // so top falls from 4 to 3.
    UndoCharHistory(*history, p);
    MarkChars(p, 9);
    PushCharHistory(*history, p);
    EXPECT_EQ(history->position, 3);
    EXPECT_EQ(history->top, 3);
    RedoCharHistory(*history, p);
    EXPECT_EQ(history->position, 3);
    EXPECT_EQ(CharMark(p), 9);
    // The state below the new one is still the one marked 2, as the push cut only what lay above
    // it.
    UndoCharHistory(*history, p);
    EXPECT_EQ(CharMark(p), 2);
}

TEST(CharHistory, ClearedHistoryDoesNothing)
{
    auto history = std::make_unique<CharHistory>();
    Project p = SmallProject();
    ResetCharHistory(*history, p);
    MarkChars(p, 5);
    PushCharHistory(*history, p);
    ClearCharHistory(*history);
    EXPECT_EQ(history->position, 0);
    EXPECT_EQ(history->top, 0);
    EXPECT_EQ(HistoryHeldBytes(*history), 0u);
    // With no snapshot left there is nothing to restore, so both calls must leave the project at
    // mark 5.
    UndoCharHistory(*history, p);
    RedoCharHistory(*history, p);
    EXPECT_EQ(history->position, 0);
    EXPECT_EQ(CharMark(p), 5);
    // After a clear without push (as Compress does) a push starts at slot 0.
    PushCharHistory(*history, p);
    EXPECT_EQ(history->position, 1);
    EXPECT_EQ(history->top, 1);
}

TEST(MapHistory, TheCapKeepsTheLast101Snapshots)
{
    auto history = std::make_unique<MapHistory>();
    TileMap map{2, 2, {0, 0, 0, 0}};
    ResetMapHistory(*history, map);
    // The reset and 100 pushes fill the 101 places with the values 0 to 100, without dropping one
    // yet.
    for (int n = 1; n <= 100; ++n) {
        map.cells[0] = static_cast<std::uint8_t>(n);
        PushMapHistory(*history, map);
    }
    EXPECT_EQ(history->position, 101);
    EXPECT_EQ(history->top, 101);
    map.cells[0] = 101;
    PushMapHistory(*history, map);  // drops the reset snapshot
    EXPECT_EQ(history->position, 101);
    EXPECT_EQ(history->top, 101);
    for (int u = 1; u <= 100; ++u) {
        UndoMapHistory(*history, map);
        // The newest snapshot holds 101, so undo u must show 101 - u: 100 after the first and 1
        // after the hundredth.
        ASSERT_EQ(map.cells[0], 101 - u);
    }
    EXPECT_EQ(history->position, 1);
    EXPECT_EQ(map.cells[0], 1);
    // The value 0 went with the dropped reset snapshot, so another undo stays at 1.
    UndoMapHistory(*history, map);
    EXPECT_EQ(map.cells[0], 1);
    for (int r = 1; r <= 100; ++r)
        RedoMapHistory(*history, map);
    EXPECT_EQ(map.cells[0], 101);
    EXPECT_EQ(history->position, 101);
}

TEST(MapHistory, IndependentOfTheCharHistory)
{
    auto chars = std::make_unique<CharHistory>();
    auto maps = std::make_unique<MapHistory>();
    Project p = SmallProject();
    ResetCharHistory(*chars, p);
    ResetMapHistory(*maps, *p.map);
    // The map has not changed, yet a push still takes a place: the reset and two pushes give
    // position 3.
    PushMapHistory(*maps, *p.map);
    PushMapHistory(*maps, *p.map);
    EXPECT_EQ(chars->position, 1);
    EXPECT_EQ(chars->top, 1);
    PushCharHistory(*chars, p);
    EXPECT_EQ(maps->position, 3);
    EXPECT_EQ(maps->top, 3);
}

TEST(MapHistory, RestoreIntoOtherSizesStaysInsideBothBuffers)
{
    auto history = std::make_unique<MapHistory>();
    TileMap map{4, 4, std::vector<std::uint8_t>(16, 1)};
    ResetMapHistory(*history, map);
    map.cells.assign(16, 2);
    PushMapHistory(*history, map);

    // Larger than the snapshot: only the snapshot's bytes are written.
    TileMap larger{8, 8, std::vector<std::uint8_t>(64, 7)};
    UndoMapHistory(*history, larger);
    for (std::size_t i = 0; i < 64; ++i)
        ASSERT_EQ(larger.cells[i], i < 16 ? 1 : 7);

    // Smaller: only the map's own cells are written.
    TileMap smaller{2, 2, std::vector<std::uint8_t>(4, 7)};
    RedoMapHistory(*history, smaller);
    EXPECT_EQ(smaller.cells, std::vector<std::uint8_t>(4, 2));

    // A width and height that claim more than the buffer holds.
    TileMap lying{9, 9, std::vector<std::uint8_t>(3, 7)};
    // The claimed size is 81 cells but the buffer has 3, so the copy must be bounded by the buffer
    // itself. A bound of width times height would write past its end.
    UndoMapHistory(*history, lying);
    EXPECT_EQ(lying.cells, std::vector<std::uint8_t>(3, 1));
}

TEST(CharHistory, RestoreIntoOtherSizesStaysInsideBothBuffers)
{
    auto history = std::make_unique<CharHistory>();
    Project p = SmallProject();
    ChangeTileSize(p, 2);  // 32 characters, 32 cells
    std::fill(p.charSet->data.begin(), p.charSet->data.end(), 1);
    std::fill(p.cellAttribs.begin(), p.cellAttribs.end(), 1);
    ResetCharHistory(*history, p);
    // Only the character data changes between the two snapshots. The attributes stay at 1 in both,
    // which is why the redo at the end expects 2 in the characters and 1 in the attributes.
    std::fill(p.charSet->data.begin(), p.charSet->data.end(), 2);
    PushCharHistory(*history, p);

    Project big = SmallProject();  // 128 characters, 128 cells
    std::fill(big.charSet->data.begin(), big.charSet->data.end(), 7);
    std::fill(big.cellAttribs.begin(), big.cellAttribs.end(), 7);
    // The snapshot holds 32 * 9 = 288 character bytes and 32 attributes. What lies beyond them in
    // the bigger project must keep its 7.
    UndoCharHistory(*history, big);
    for (std::size_t i = 0; i < big.charSet->data.size(); ++i)
        ASSERT_EQ(big.charSet->data[i], i < 32 * 9 ? 1 : 7);
    for (std::size_t k = 0; k < big.cellAttribs.size(); ++k)
        ASSERT_EQ(big.cellAttribs[k], k < 32 ? 1 : 7);

    Project tiny = SmallProject();
    ChangeTileSize(tiny, 1);  // 8 characters, 8 cells
    // Here the project is the smaller side: 72 of the 288 character bytes and 8 of the 32
    // attributes fit.
    RedoCharHistory(*history, tiny);
    EXPECT_EQ(tiny.charSet->data, std::vector<std::uint8_t>(8 * 9, 2));
    EXPECT_EQ(tiny.cellAttribs, std::vector<std::uint8_t>(8, 1));
}

TEST(MapHistory, SharesUnchangedChunksAndReleasesUnreachableSlots)
{
    auto history = std::make_unique<MapHistory>();
    TileMap map{1024, 1024, std::vector<std::uint8_t>(1024 * 1024, 0)};
    ResetMapHistory(*history, map);
    const std::size_t one = HistoryHeldBytes(*history);
    EXPECT_GE(one, map.cells.size());
    for (int n = 0; n < 150; ++n) {
        // One cell changes per push, so one chunk differs from the snapshot before. The largest
        // index is 149 * 4099 = 610751, below the cell count, so no cell is hit twice, and n + 1
        // always differs from the 0 there.
        map.cells[static_cast<std::size_t>(n) * 4099 % map.cells.size()] = static_cast<std::uint8_t>(n + 1);
        PushMapHistory(*history, map);
    }
    // The bound is one full map and a chunk for each of the 101 snapshots, with 4096 bytes to
    // spare. Full copies would exceed it by far.
    EXPECT_LE(HistoryHeldBytes(*history), one + 101 * HistoryChunkBytes + 4096);
    for (int u = 0; u < 50; ++u)
        UndoMapHistory(*history, map);
    // Pushing identical data five times adds no chunks; the 50 redo slots go.
    const std::size_t before = HistoryHeldBytes(*history);
    for (int n = 0; n < 5; ++n)
        PushMapHistory(*history, map);
    EXPECT_LE(HistoryHeldBytes(*history), before);
    // Fifty undos lead from 101 to 51, and five pushes from there give 56. Slots from index 56 on
    // must be empty, or they would keep chunks that no undo or redo can reach.
    EXPECT_EQ(history->top, 56);
    for (std::size_t i = 56; i < history->snapshots.size(); ++i)
        EXPECT_FALSE(history->snapshots[i].present) << i;
}

namespace {

// 2048 x 1024 cells: a scroll copies 2 MiB, enough for a mapped block.
constexpr std::int32_t LargeWidth = 2048, LargeHeight = 1024;
constexpr std::size_t LargeCells = static_cast<std::size_t>(LargeWidth) * LargeHeight;

// Neighbours differ, so a scroll changes every chunk.
Project LargeMapProject()
{
    Project p;
    InitDefaultProject(p);
    *p.map = TileMap{LargeWidth, LargeHeight, std::vector<std::uint8_t>(LargeCells)};
    // The value rises by 7 per column and by 1 per row, modulo 256. Column 5 of row 7 gets 5 * 7 +
    // 7 = 42.
    for (std::size_t i = 0; i < LargeCells; ++i)
        p.map->cells[i] = static_cast<std::uint8_t>(i % LargeWidth * 7 + i / LargeWidth);
    return p;
}

// Stands in for a full copy where a test remembers more than a hundred states, which would take 2
// MiB apiece. It covers the cells only, not width and height.
std::size_t Fingerprint(const TileMap& map)
{
    return std::hash<std::string_view>{}(
        std::string_view(reinterpret_cast<const char*>(map.cells.data()), map.cells.size()));
}

// Adds one to the value found, so the second paint in a sequence changes the map again instead of
// repeating the first.
void PaintCell(Project& p)
{
    SetMapCell(p, 5, 7, GetMapCell(p, 5, 7) + 1);
}

void ClearBlockOfCells(Project& p)
{
    ClearMapArea(p, 100, 100, 900, 600);
}

// The map history on both kinds of memory: a mapped block for each large
// push, or heap chunks alone (as where the system has no mappings).
class MapHistoryMemory : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override { SetHistoryMappedBlocks(GetParam()); }
    // The switch belongs to no history object and outlives the test, so it is set back to mapped
    // blocks for the tests that follow. The test's own history is already destroyed by then.
    void TearDown() override { SetHistoryMappedBlocks(true); }
};

INSTANTIATE_TEST_SUITE_P(Blocks, MapHistoryMemory, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Mapped" : "Heap"; });

}  // namespace

TEST_P(MapHistoryMemory, UndoAndRedoRestoreScrollsAndLocalEditsExactly)
{
    const struct {
        const char* name;
        void (*edit)(Project&);
    } steps[] = {
        {"scroll left", SlideMapLeft}, {"paint", PaintCell},       {"scroll up", SlideMapUp},
        {"clear area", ClearBlockOfCells}, {"scroll right", SlideMapRight}, {"paint", PaintCell},
    };
    auto history = std::make_unique<MapHistory>();
    Project p = LargeMapProject();
    ResetMapHistory(*history, *p.map);
    // Entry 0 is the map before any edit and entry n the map after steps[n - 1], so six steps give
    // seven states, matching position 7.
    std::vector<std::vector<std::uint8_t>> states{p.map->cells};
    for (const auto& step : steps) {
        step.edit(p);
        PushMapHistory(*history, *p.map);
        states.push_back(p.map->cells);
    }
    const std::int32_t last = static_cast<std::int32_t>(states.size());
    ASSERT_EQ(history->position, last);

    for (std::int32_t n = last - 1; n >= 1; --n) {
        UndoMapHistory(*history, *p.map);
        ASSERT_EQ(p.map->cells, states[static_cast<std::size_t>(n - 1)]) << "undo to before " << steps[n - 1].name;
    }
    UndoMapHistory(*history, *p.map);
    EXPECT_EQ(history->position, 1);
    for (std::int32_t n = 1; n < last; ++n) {
        RedoMapHistory(*history, *p.map);
        ASSERT_EQ(p.map->cells, states[static_cast<std::size_t>(n)]) << "redo " << steps[n - 1].name;
    }

    // Undo the last paint and scroll instead: the cut paint's chunks lie in
    // the block of the scroll before it, which must stay as it was.
    UndoMapHistory(*history, *p.map);
    SlideMapUp(p);
    PushMapHistory(*history, *p.map);
    EXPECT_EQ(history->top, history->position);
    const std::vector<std::uint8_t> scrolled = p.map->cells;
    // The push has cut the redo state, so this must leave the new scroll in place.
    RedoMapHistory(*history, *p.map);
    EXPECT_EQ(p.map->cells, scrolled);
    UndoMapHistory(*history, *p.map);
    // This is the state after "scroll right", whose block also held the chunks of the cut paint.
    // Damage from reusing that memory too early would show here.
    EXPECT_EQ(p.map->cells, states[states.size() - 2]);
    UndoMapHistory(*history, *p.map);
    EXPECT_EQ(p.map->cells, states[states.size() - 3]);
}

TEST_P(MapHistoryMemory, ScrollsPastTheCapKeepTheLast101AndHoldNoMore)
{
    auto history = std::make_unique<MapHistory>();
    Project p = LargeMapProject();
    ResetMapHistory(*history, *p.map);
    std::vector<std::size_t> states{Fingerprint(*p.map)};
    for (int n = 0; n < 105; ++n) {
        SlideMapLeft(p);
        PushMapHistory(*history, *p.map);
        states.push_back(Fingerprint(*p.map));
    }
    EXPECT_EQ(history->position, 101);
    // Every snapshot differs everywhere: 101 maps, not one more.
    EXPECT_EQ(HistoryHeldBytes(*history), 101 * LargeCells);
    for (int u = 1; u <= 100; ++u) {
        UndoMapHistory(*history, *p.map);
        ASSERT_EQ(Fingerprint(*p.map), states[states.size() - 1 - static_cast<std::size_t>(u)]) << u;
    }
    UndoMapHistory(*history, *p.map);
    EXPECT_EQ(history->position, 1);
    // 106 states were recorded and 101 are kept, so the oldest one within reach is entry 5.
    EXPECT_EQ(Fingerprint(*p.map), states[5]);
}

TEST_P(MapHistoryMemory, APushFillsTheBlockItDropsOrFreesIt)
{
    auto history = std::make_unique<MapHistory>();
    Project p = LargeMapProject();
    ResetMapHistory(*history, *p.map);
    for (int n = 0; n < 100; ++n) {
        SlideMapLeft(p);
        PushMapHistory(*history, *p.map);
    }
    // The oldest snapshot goes at the cap; a mapped block takes the new copy.
    const std::uint8_t* oldest = history->snapshots[0].cells.chunks[0].bytes();
    SlideMapLeft(p);
    PushMapHistory(*history, *p.map);
    // Slot 100 holds the newest snapshot. With mapped blocks it must sit at the dropped one's
    // address, with heap chunks at a different one.
    EXPECT_EQ(history->snapshots[100].cells.chunks[0].bytes() == oldest, GetParam());
    EXPECT_EQ(HistoryHeldBytes(*history), 101 * LargeCells);

    // So does the block of a redo state that a push cuts.
    for (int u = 0; u < 3; ++u)
        UndoMapHistory(*history, *p.map);
    // Three undos lead from 101 to 98, so slot 98 is the first redo state and also the slot the
    // next push fills.
    const std::uint8_t* cut = history->snapshots[98].cells.chunks[0].bytes();
    SlideMapUp(p);
    PushMapHistory(*history, *p.map);
    EXPECT_EQ(history->position, 99);
    EXPECT_EQ(history->snapshots[98].cells.chunks[0].bytes() == cut, GetParam());
    // The redo states in slots 99 and 100 must be released too, not just the one whose slot is
    // filled again.
    EXPECT_EQ(HistoryHeldBytes(*history), 99 * LargeCells);

    // And a reset, which drops them all, fills one of their blocks again.
    std::unordered_set<const std::uint8_t*> dropped;
    for (const MapSnapshot& slot : history->snapshots)
        if (slot.present)
            dropped.insert(slot.cells.chunks[0].bytes());
    SlideMapDown(p);
    ResetMapHistory(*history, *p.map);
    EXPECT_EQ(history->position, 1);
    EXPECT_EQ(history->top, 1);
    // Any of the dropped blocks may be the one filled again, so the test looks for the address in
    // the whole set.
    EXPECT_EQ(dropped.count(history->snapshots[0].cells.chunks[0].bytes()) == 1, GetParam());
    EXPECT_EQ(HistoryHeldBytes(*history), LargeCells);
    EXPECT_FALSE(history->snapshots[1].present);
    const std::size_t atReset = Fingerprint(*p.map);
    SlideMapLeft(p);
    PushMapHistory(*history, *p.map);
    UndoMapHistory(*history, *p.map);
    // The reset snapshot lies in reused memory, and one more push and undo must still bring it
    // back exactly.
    EXPECT_EQ(Fingerprint(*p.map), atReset);
}

TEST_P(MapHistoryMemory, StrokesShareTheRestAndHandBackWhatNoSnapshotHolds)
{
    auto history = std::make_unique<MapHistory>();
    Project p = LargeMapProject();
    ResetMapHistory(*history, *p.map);
    std::vector<std::size_t> states{Fingerprint(*p.map)};
    auto stroke = [&](int n) {
        // The step 7919 * 131 is odd and the cell count is a power of two, so the 150 strokes hit
        // 150 different cells. Adding one below always changes the value, so each stroke replaces
        // one chunk.
        const std::size_t cell = static_cast<std::size_t>(n) * 7919 * 131 % LargeCells;
        p.map->cells[cell] = static_cast<std::uint8_t>(p.map->cells[cell] + 1);
        PushMapHistory(*history, *p.map);
        states.push_back(Fingerprint(*p.map));
    };
    for (int n = 0; n < 100; ++n)
        stroke(n);
    EXPECT_LE(HistoryHeldBytes(*history), LargeCells + 100 * HistoryChunkBytes);
    // The reset snapshot goes; the chunks that later strokes replaced go
    // with it, though the rest of its block stays in use.
    for (int n = 100; n < 150; ++n)
        stroke(n);
    // The 150 strokes made 150 new chunks, but only 101 may be held on top of one map, so replaced
    // chunks have to be given back singly.
    EXPECT_LE(HistoryHeldBytes(*history), LargeCells + 101 * HistoryChunkBytes);
    for (int u = 1; u <= 100; ++u) {
        UndoMapHistory(*history, *p.map);
        ASSERT_EQ(Fingerprint(*p.map), states[states.size() - 1 - static_cast<std::size_t>(u)]) << u;
    }
}
