/*
 * Checks the undo histories of the character data and of the tile map. A push stores a snapshot of
 * the state as it is now, so the tests change the data first and push afterwards. The counter
 * position stands one past the snapshot that matches the live data, and top counts the snapshots
 * that redo can still reach. Undo and redo move position by one and write a snapshot back into the
 * project or map passed in, so both the counters and the live data are compared. Later tests cover
 * the cap, buffers of other sizes and the memory held.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/history.h"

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
    // At nine bytes a character, byte 100 lies in character 11, so the character set needs at
    // least 12 characters here. The default project has 128; one cut down to 8 characters would be
    // too small.
    p.charSet->data[100] = n;
    p.cellAttribs[7] = n;
    p.tileColours[255] = n;
}

std::uint8_t CharMark(const Project& p)
{
    // These expectations do not end the test: if one of the three places was not restored, the
    // mark from the character data is still returned.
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
    ResetCharHistory(*history, p);
    // The reset itself stores a snapshot, so both counters start at 1 and there is nothing to undo
    // yet.
    EXPECT_EQ(history->position, 1);
    EXPECT_EQ(history->top, 1);
    // Mark n becomes snapshot number n, so the mark read back later should equal position.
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
    // Position 1 has no older snapshot, so this undo must leave the counter and the data alone.
    UndoCharHistory(*history, p);
    EXPECT_EQ(history->position, 1);
    EXPECT_EQ(CharMark(p), 1);

    RedoCharHistory(*history, p);
    EXPECT_EQ(history->position, 2);
    EXPECT_EQ(CharMark(p), 2);
    // From position 2 two redos reach 3 and 4; the third meets top and must change nothing.
    RedoCharHistory(*history, p);
    RedoCharHistory(*history, p);
    RedoCharHistory(*history, p);
    EXPECT_EQ(history->position, 4);
    EXPECT_EQ(CharMark(p), 4);

    // A push after two undos kills Redo.
    UndoCharHistory(*history, p);
    // Position has gone from 4 to 2, so the push of mark 9 replaces the third snapshot and top
    // falls from 4 to 3.
    UndoCharHistory(*history, p);
    MarkChars(p, 9);
    PushCharHistory(*history, p);
    EXPECT_EQ(history->position, 3);
    EXPECT_EQ(history->top, 3);
    RedoCharHistory(*history, p);
    EXPECT_EQ(history->position, 3);
    EXPECT_EQ(CharMark(p), 9);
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
    // Clearing drops the snapshots but not the live data: undo and redo find nothing to restore,
    // and mark 5 stays.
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
    // The reset and these 100 pushes make 101 snapshots, which fills the history without dropping
    // one.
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
        // The first undo gives 100 and the hundredth gives 1. The value 0 belonged to the dropped
        // reset snapshot and must not come back.
        ASSERT_EQ(map.cells[0], 101 - u);
    }
    EXPECT_EQ(history->position, 1);
    EXPECT_EQ(map.cells[0], 1);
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
    // The map does not change between the pushes, yet each counts as a snapshot, so position ends
    // at 3.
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
    // The 16 bytes go back in index order, not as a 4 x 4 block, so they fill the first two rows
    // of the 8 x 8 map.
    UndoMapHistory(*history, larger);
    for (std::size_t i = 0; i < 64; ++i)
        ASSERT_EQ(larger.cells[i], i < 16 ? 1 : 7);

    // Smaller: only the map's own cells are written.
    TileMap smaller{2, 2, std::vector<std::uint8_t>(4, 7)};
    RedoMapHistory(*history, smaller);
    EXPECT_EQ(smaller.cells, std::vector<std::uint8_t>(4, 2));

    // A width and height that claim more than the buffer holds.
    TileMap lying{9, 9, std::vector<std::uint8_t>(3, 7)};
    // Position is 2 again after the redo, so this undo reads the snapshot of ones. The size asks
    // for 81 cells, but the buffer takes 3.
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
    std::fill(p.charSet->data.begin(), p.charSet->data.end(), 2);
    // This second snapshot still has cell attributes of 1; only its character data is 2, which is
    // what the redo below expects.
    PushCharHistory(*history, p);

    Project big = SmallProject();  // 128 characters, 128 cells
    std::fill(big.charSet->data.begin(), big.charSet->data.end(), 7);
    std::fill(big.cellAttribs.begin(), big.cellAttribs.end(), 7);
    UndoCharHistory(*history, big);
    // The snapshot covers 32 * 9 = 288 bytes, so byte 288 and those after it must keep their 7.
    for (std::size_t i = 0; i < big.charSet->data.size(); ++i)
        ASSERT_EQ(big.charSet->data[i], i < 32 * 9 ? 1 : 7);
    for (std::size_t k = 0; k < big.cellAttribs.size(); ++k)
        ASSERT_EQ(big.cellAttribs[k], k < 32 ? 1 : 7);

    Project tiny = SmallProject();
    ChangeTileSize(tiny, 1);  // 8 characters, 8 cells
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
        // The last index, 149 * 4099 = 610751, is still inside the map, so no cell is written
        // twice. The values 1 to 150 replace zeros, so each push differs from the one before in
        // one byte and needs at most one new chunk.
        map.cells[static_cast<std::size_t>(n) * 4099 % map.cells.size()] = static_cast<std::uint8_t>(n + 1);
        PushMapHistory(*history, map);
    }
    EXPECT_LE(HistoryHeldBytes(*history), one + 101 * HistoryChunkBytes + 4096);
    for (int u = 0; u < 50; ++u)
        UndoMapHistory(*history, map);
    // Pushing identical data five times adds no chunks; the 50 redo slots go.
    const std::size_t before = HistoryHeldBytes(*history);
    // The 50 undos left position at 51, and five pushes bring it and top to 56. The figure in
    // before was taken while the redo snapshots were still held.
    for (int n = 0; n < 5; ++n)
        PushMapHistory(*history, map);
    EXPECT_LE(HistoryHeldBytes(*history), before);
    EXPECT_EQ(history->top, 56);
    for (std::size_t i = 56; i < history->snapshots.size(); ++i)
        EXPECT_FALSE(history->snapshots[i].present) << i;
}
