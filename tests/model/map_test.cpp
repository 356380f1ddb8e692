/*
 * Exercises the map operations (resize, single cells, area copy and paste, slides, flips,
 * validation, flood fill) on small projects that each test builds anew through MapProject, so no
 * map passes from one test to another. Small cases list their results by hand. Larger ones draw
 * maps from a fixed seed and compare them with a coordinate rule, through EveryCellMoved, or with
 * a simple second fill, ReferenceFill. Flips and fills that exist for several instruction sets run
 * once per path through OnEveryPath. The operations change the map in place, so the old cells or
 * the expected result must be taken before the call.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <random>
#include <string>

#include "model/map.h"
#include "model/map_fill.h"
#include "model/map_flip.h"

namespace {

// The default of 256 tiles lets any byte name a tile. Tests of range checks or fills pass a small
// count such as 4 or 8, which makes tile 8 of 8 the first one refused. Several tests rely on the
// cells being 0 after this call.
Project MapProject(std::int32_t width, std::int32_t height, std::int32_t tiles = 256)
{
    Project p;
    InitDefaultProject(p);
    p.tileCount = tiles;
    ResizeMap(p, width, height);
    return p;
}

// Fills the map with tile (y * width + x) % 251 + 1.
void Number(Project& p)
{
    // The values stay within 1 to 251, so a numbered cell never looks like a cleared one, which is
    // 0. On maps of up to 251 cells they are also all different: an 8 x 5 map holds 1 to 40.
    for (std::size_t i = 0; i < p.map->cells.size(); ++i)
        p.map->cells[i] = static_cast<std::uint8_t>(i % 251 + 1);
}

// A call in parentheses keeps the commas of the list inside one macro argument; a bare braced
// vector in EXPECT_EQ would be split at its commas.
std::vector<std::uint8_t> Rows(std::initializer_list<std::uint8_t> cells)
{
    return std::vector<std::uint8_t>(cells);
}

// A test on each path of an operation built for more than one instruction
// set; a path this build or processor does not run is skipped.
template <class Path, bool (*Runs)(Path)>
class OnEveryPath : public testing::TestWithParam<Path> {
protected:
    void SetUp() override
    {
        // A skip raised in SetUp keeps the test body from running, so a path is never called on a
        // processor without its instructions. The this-> is needed because GetParam comes from a
        // base class that depends on Path.
        if (!Runs(this->GetParam()))
            GTEST_SKIP() << "not run by this build or processor";
    }
};

// The old cell that new cell (x, y) of a w x h map holds after a move.
using CellSource = std::pair<int, int> (*)(int x, int y, int w, int h);

// Runs move on a w x h map of random cells, so that a cell moved to a wrong
// place shows, and checks every cell against from.
template <class Move>
testing::AssertionResult EveryCellMoved(int w, int h, Move move, CellSource from, std::mt19937& random)
{
    // The generator comes in by reference, so successive calls go on through one sequence and get
    // different maps, while the caller's fixed seed keeps a failure repeatable. The result names
    // only the first wrong cell, which is easier to read than two whole maps.
    Project p = MapProject(w, h);
    for (std::uint8_t& cell : p.map->cells)
        cell = static_cast<std::uint8_t>(random());
    const std::vector<std::uint8_t> old = p.map->cells;
    move(p);
    // The size is compared first because the loops below index the new buffer by w and h; a
    // shorter buffer would be read past its end.
    if (p.map->cells.size() != old.size())
        return testing::AssertionFailure() << "the map of " << w << " x " << h << " changed its size";
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // The rule runs from new cell to old cell. For a slide to the left on a map 3 wide,
            // new column 0 asks for old column (0 + 1) % 3 = 1, and new column 2 for old column 0.
            const auto [sx, sy] = from(x, y, w, h);
            if (p.map->cells[y * w + x] != old[sy * w + sx])
                return testing::AssertionFailure() << "cell (" << x << ", " << y << ") of " << w << " x " << h
                                                   << " does not hold old cell (" << sx << ", " << sy << ")";
        }
    }
    return testing::AssertionSuccess();
}

}  // namespace

TEST(ResizeMap, KeepsTheTopLeftBlock)
{
    Project p = MapProject(8, 5);
    Number(p);
    const std::vector<std::uint8_t> old = p.map->cells;
    // The TileMap object must stay the same one across a resize, so that a pointer to it still
    // holds; only its contents change.
    const TileMap* record = p.map.get();
    ResizeMap(p, 10, 3);
    EXPECT_EQ(p.map.get(), record);
    ASSERT_EQ(p.map->cells.size(), 30u);
    for (int y = 0; y < 3; ++y) {
        // Rows move in the buffer when the width changes: cell (0, 1) goes from index 8 to index
        // 10. Columns 8 and 9 are new and read 0, and old rows 3 and 4 are dropped.
        for (int x = 0; x < 10; ++x)
            ASSERT_EQ(p.map->cells[y * 10 + x], x < 8 ? old[y * 8 + x] : 0);
    }
    // A zero width empties the buffer yet keeps the height asked for. Growing again afterwards
    // must give zeros and not bring back earlier cells.
    ResizeMap(p, 0, 7);
    EXPECT_TRUE(p.map->cells.empty());
    EXPECT_EQ(p.map->width, 0);
    EXPECT_EQ(p.map->height, 7);
    ResizeMap(p, 2, 2);
    EXPECT_EQ(p.map->cells, std::vector<std::uint8_t>(4, 0));
}

TEST(MapCells, ReadsAndWritesUnsignedTilesInRange)
{
    Project p = MapProject(8, 5, 8);
    EXPECT_EQ(GetMapCell(p, 0, 0), 0);
    EXPECT_EQ(GetMapCell(p, 8, 0), -1);
    EXPECT_EQ(GetMapCell(p, 0, 5), -1);
    EXPECT_EQ(GetMapCell(p, -1, 0), -1);
    // With 8 tiles the valid numbers are 0 to 7, so 8 is refused and the cell keeps its 0. The
    // later write of -1 is refused likewise and leaves the 7.
    SetMapCell(p, 1, 1, 8);
    EXPECT_EQ(GetMapCell(p, 1, 1), 0);
    SetMapCell(p, 1, 1, 7);
    EXPECT_EQ(GetMapCell(p, 1, 1), 7);
    SetMapCell(p, 1, 1, -1);
    SetMapCell(p, 8, 1, 3);
    EXPECT_EQ(GetMapCell(p, 1, 1), 7);
    // Writing to the buffer directly goes round the tile count check of SetMapCell. The read must
    // give 255 even with 8 tiles, and must not turn the byte into -1, which is the answer for a
    // place outside the map.
    p.map->cells[2] = 255;
    EXPECT_EQ(GetMapCell(p, 2, 0), 255);
    p.tileCount = 256;
    SetMapCell(p, 3, 0, 255);
    EXPECT_EQ(GetMapCell(p, 3, 0), 255);
}

TEST(MapArea, CopyCutClear)
{
    Project p = MapProject(8, 5);
    Number(p);
    const std::vector<std::uint8_t> old = p.map->cells;
    MapClip clip;
    // The corners are inclusive and may come in either order: (3, 4) and (1, 2) span columns 1 to
    // 3 and rows 2 to 4, hence 3 x 3. The last argument of 0 copies, and 1 also clears the area.
    ASSERT_EQ(CopyMapArea(p, 3, 4, 1, 2, clip, 0), &clip);
    EXPECT_EQ(clip.width, 3);
    EXPECT_EQ(clip.height, 3);
    ASSERT_EQ(clip.cells.size(), 9u);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(clip.cells[y * 3 + x], old[(2 + y) * 8 + 1 + x]);
    }
    EXPECT_EQ(p.map->cells, old);

    // Refusals leave the clip as it was.
    const MapClip before = clip;
    // One corner outside the map refuses the whole call instead of trimming the area. These calls
    // ask for a cut, so the unchanged map also shows that nothing was cleared.
    EXPECT_EQ(CopyMapArea(p, 8, 0, 0, 0, clip, 1), nullptr);
    EXPECT_EQ(CopyMapArea(p, 0, 0, 0, -1, clip, 1), nullptr);
    EXPECT_EQ(clip.width, before.width);
    EXPECT_EQ(clip.height, before.height);
    EXPECT_EQ(clip.cells, before.cells);
    EXPECT_EQ(p.map->cells, old);

    // The same area with its corners swapped must give the same clip, now with the source cells
    // set to 0.
    ASSERT_EQ(CopyMapArea(p, 1, 2, 3, 4, clip, 1), &clip);
    EXPECT_EQ(clip.cells, before.cells);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 8; ++x) {
            const bool inside = x >= 1 && x <= 3 && y >= 2;
            ASSERT_EQ(p.map->cells[y * 8 + x], inside ? 0 : old[y * 8 + x]);
        }
    }

    // Numbering the map again undoes the cut, so old is once more the right thing to compare with.
    Number(p);
    ClearMapArea(p, 7, 0, 6, 1);
    ClearMapArea(p, 7, 0, 8, 1);  // refused
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 8; ++x)
            ASSERT_EQ(p.map->cells[y * 8 + x], (x >= 6 && y <= 1) ? 0 : old[y * 8 + x]);
    }

    // A map without columns has no cell (0, 0) either, so even the smallest area is refused and
    // the clip keeps its cells.
    Project empty = MapProject(0, 5);
    EXPECT_EQ(CopyMapArea(empty, 0, 0, 0, 0, clip, 0), nullptr);
    EXPECT_EQ(clip.cells, before.cells);
}

TEST(MapArea, PasteClipsAtTheEdges)
{
    struct Case {
        std::int32_t x, y;
        int written;
    };
    // At (7, 4) only the clip's first cell lies on the 8 x 5 map, and at (6, 3) a 2 x 2 corner
    // does, giving 4. A start outside the map writes nothing: at (-1, 0) the two clip columns that
    // would overlap the map are not pasted.
    const Case cases[] = {{7, 4, 1}, {-1, 0, 0}, {0, 5, 0}, {6, 3, 4}, {0, 0, 9}};
    MapClip clip{3, 3, std::vector<std::uint8_t>(9, 9)};
    for (const Case& c : cases) {
        Project p = MapProject(8, 5);
        PasteMapArea(p, c.x, c.y, clip);
        int written = 0;
        for (std::uint8_t cell : p.map->cells)
            written += cell == 9;
        EXPECT_EQ(written, c.written) << c.x << "," << c.y;
    }
    Project p = MapProject(8, 5);
    // An empty clip, and one that claims 16 cells but holds 3, must both leave the map alone;
    // trusting the claimed size would read past the clip's buffer.
    PasteMapArea(p, 0, 0, MapClip{});
    MapClip lying{4, 4, std::vector<std::uint8_t>(3, 9)};  // cells shorter than its size
    PasteMapArea(p, 0, 0, lying);
    EXPECT_EQ(p.map->cells, std::vector<std::uint8_t>(40, 0));
}

TEST(MapSlides, WrapAround)
{
    struct Case {
        void (*op)(Project&);
        std::vector<std::uint8_t> out;
    };
    // Map of 3 x 2: 1 2 3 / 4 5 6.
    const Case cases[] = {
        {SlideMapLeft, Rows({2, 3, 1, 5, 6, 4})}, {SlideMapRight, Rows({3, 1, 2, 6, 4, 5})},
        {SlideMapUp, Rows({4, 5, 6, 1, 2, 3})},   {SlideMapDown, Rows({4, 5, 6, 1, 2, 3})},
        {FlipMapLR, Rows({3, 2, 1, 6, 5, 4})},    {FlipMapTB, Rows({4, 5, 6, 1, 2, 3})},
    };
    for (const Case& c : cases) {
        Project p = MapProject(3, 2);
        p.map->cells = Rows({1, 2, 3, 4, 5, 6});
        c.op(p);
        EXPECT_EQ(p.map->cells, c.out);
    }
    // With two rows, up and down give the same result, so the table above can't tell them apart.
    // Here, on seven rows, each operation is followed by its inverse, and a flip is its own
    // inverse.
    Project p = MapProject(5, 7);
    Number(p);
    const std::vector<std::uint8_t> old = p.map->cells;
    SlideMapUp(p);
    // Without this check, slides that did nothing would also pass the round trip.
    EXPECT_NE(p.map->cells, old);
    SlideMapDown(p);
    SlideMapLeft(p);
    SlideMapRight(p);
    FlipMapLR(p);
    FlipMapLR(p);
    FlipMapTB(p);
    FlipMapTB(p);
    EXPECT_EQ(p.map->cells, old);
}

TEST(MapSlides, EmptyAndThinMapsStay)
{
    void (*const ops[])(Project&) = {SlideMapUp, SlideMapDown, SlideMapLeft, SlideMapRight, FlipMapTB, FlipMapLR};
    const std::pair<std::int32_t, std::int32_t> sizes[] = {{0, 0}, {0, 5}, {5, 0}};
    for (auto [w, h] : sizes) {
        for (auto op : ops) {
            Project p = MapProject(w, h);
            op(p);
            EXPECT_TRUE(p.map->cells.empty());
            EXPECT_EQ(p.map->width, w);
            EXPECT_EQ(p.map->height, h);
        }
    }
    // With a single row, the row that leaves at one edge comes back at the other as itself.
    Project row = MapProject(3, 1);
    row.map->cells = Rows({1, 2, 3});
    SlideMapUp(row);
    SlideMapDown(row);
    EXPECT_EQ(row.map->cells, Rows({1, 2, 3}));
}

TEST(MapSlides, MoveEveryCellOfOddAndOblongMaps)
{
    struct Op {
        const char* name;
        void (*op)(Project&);
        CellSource from;
    };
    // The rules for down and right add h - 1 or w - 1 instead of subtracting 1, because -1 % h is
    // negative in C++. For h = 3, row 0 comes from (0 + 2) % 3 = 2.
    const Op ops[] = {
        {"up", SlideMapUp, [](int x, int y, int, int h) { return std::pair{x, (y + 1) % h}; }},
        {"down", SlideMapDown, [](int x, int y, int, int h) { return std::pair{x, (y + h - 1) % h}; }},
        {"left", SlideMapLeft, [](int x, int y, int w, int) { return std::pair{(x + 1) % w, y}; }},
        {"right", SlideMapRight, [](int x, int y, int w, int) { return std::pair{(x + w - 1) % w, y}; }},
    };
    // One row or column; odd and oblong sizes; an odd count of rows. The
    // flips move every cell on each of their paths in the FlipMapPaths tests.
    const std::pair<int, int> sizes[] = {{1, 1},  {1, 6},  {6, 1},   {2, 3},    {7, 5},    {15, 4},
                                         {16, 3}, {17, 7}, {33, 2},  {1023, 3}, {1025, 3}, {2049, 5}};
    std::mt19937 random(23);
    for (auto [w, h] : sizes) {
        for (const Op& op : ops)
            EXPECT_TRUE(EveryCellMoved(w, h, op.op, op.from, random)) << op.name;
    }
}

TEST(MapSlides, ABufferShortOfTheMapStays)
{
    void (*const ops[])(Project&) = {SlideMapUp, SlideMapDown, SlideMapLeft, SlideMapRight, FlipMapTB, FlipMapLR};
    for (auto op : ops) {
        // The map claims 9 cells and holds 8. An operation must notice this before it moves
        // anything, as a partial move would leave the rows mixed.
        Project p = MapProject(3, 3);
        p.map->cells = Rows({1, 2, 3, 4, 5, 6, 7, 8});
        op(p);
        EXPECT_EQ(p.map->cells, Rows({1, 2, 3, 4, 5, 6, 7, 8}));
    }
}

namespace {

struct Flip {
    const char* name;
    void (*flip)(MapFlipPath, Project&);
    CellSource from;
};

// A mirror is its own inverse, so the same formula gives the source and the target of a cell. With
// 7 rows, row 2 comes from row 4, row 4 from row 2, and row 3 stays.
const Flip Flips[] = {
    {"FlipMapTB", FlipMapTBWith, [](int x, int y, int, int h) { return std::pair{x, h - 1 - y}; }},
    {"FlipMapLR", FlipMapLRWith, [](int x, int y, int w, int) { return std::pair{w - 1 - x, y}; }},
};

// 1, 2, 3... n.
std::vector<std::uint8_t> Counting(std::size_t n)
{
    std::vector<std::uint8_t> cells(n);
    std::iota(cells.begin(), cells.end(), std::uint8_t{1});
    return cells;
}

}  // namespace

// Every instruction set the flips are built for.
using FlipMapPaths = OnEveryPath<MapFlipPath, CanFlipMapWith>;

std::string FlipPathName(const testing::TestParamInfo<MapFlipPath>& info)
{
    const char* const names[] = {"Plain", "Ssse3", "Avx2"};
    // The path's numeric value is the index, so the names must follow the order of the MapFlipPath
    // values, and a new path needs a name here too.
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, FlipMapPaths, testing::Values(MapFlipPath::Plain, MapFlipPath::Ssse3, MapFlipPath::Avx2),
                         FlipPathName);

// Every width from 1 to 65 ends a row in each leftover of the 8-, 16- and
// 32-byte blocks, with a middle of each length between the two ends; 4096 is
// the editor's widest map.
TEST_P(FlipMapPaths, MoveEveryCellToItsMirror)
{
    std::vector<int> widths;
    for (int w = 1; w <= 65; ++w)
        widths.push_back(w);
    widths.push_back(4096);
    std::mt19937 random(7);
    for (int w : widths) {
        // One row leaves a top-to-bottom flip nothing to exchange, two rows form one pair, and 3
        // and 7 leave a middle row that must stay.
        for (int h : {1, 2, 3, 7}) {
            for (const Flip& f : Flips) {
                const auto flip = [&f](Project& p) { f.flip(GetParam(), p); };
                ASSERT_TRUE(EveryCellMoved(w, h, flip, f.from, random)) << f.name;
            }
        }
    }
}

// No cells, or a buffer short of width x height: nothing moves.
TEST_P(FlipMapPaths, MapsWithoutTheirCellsStay)
{
    struct Case {
        std::int32_t width, height;
        std::vector<std::uint8_t> cells;
    };
    const Case cases[] = {
        {0, 0, {}}, {0, 5, {}}, {5, 0, {}}, {3, 3, Counting(8)}, {40, 2, Counting(79)},
    };
    for (const Case& c : cases) {
        for (const Flip& f : Flips) {
            // The fields are set by hand on an empty map, because ResizeMap would supply a buffer
            // that fits the size. The 40 x 2 case is one cell short: 79 of 80.
            Project p = MapProject(0, 0);
            p.map->width = c.width;
            p.map->height = c.height;
            p.map->cells = c.cells;
            f.flip(GetParam(), p);
            EXPECT_EQ(p.map->cells, c.cells) << f.name << " of " << c.width << " x " << c.height;
            EXPECT_EQ(p.map->width, c.width);
            EXPECT_EQ(p.map->height, c.height);
        }
    }
}

TEST(ValidateMap, ClearsTilesPastTheCount)
{
    Project p = MapProject(4, 1, 8);
    // Tile 8 is the first past a count of 8 and becomes 0, while 7 is the last valid one and
    // stays. With a count of 256, which doesn't fit in a byte, no cell may change.
    p.map->cells = Rows({8, 200, 7, 255});
    ValidateMap(p);
    EXPECT_EQ(p.map->cells, Rows({0, 0, 7, 0}));
    p.tileCount = 256;
    p.map->cells = Rows({8, 200, 7, 255});
    ValidateMap(p);
    EXPECT_EQ(p.map->cells, Rows({8, 200, 7, 255}));
}

namespace {

// Plain breadth-first reference fill on a copy.
std::vector<std::uint8_t> ReferenceFill(std::vector<std::uint8_t> cells, int w, int h, int x, int y,
                                        std::uint8_t from, std::uint8_t to)
{
    // Equal tiles must return here: painting would not mark a cell as done, and the loop below
    // would add the same cells for ever.
    if (from == to || cells[y * w + x] != from)
        return cells;
    std::vector<std::pair<int, int>> todo{{x, y}};
    // A cell is painted when it is put on the list, not when it is taken off, so it gets there at
    // most once. Cells are taken from the back, which makes the walk depth first; the order has no
    // effect on the region filled.
    cells[y * w + x] = to;
    while (!todo.empty()) {
        auto [cx, cy] = todo.back();
        todo.pop_back();
        const std::pair<int, int> next[] = {{cx - 1, cy}, {cx + 1, cy}, {cx, cy - 1}, {cx, cy + 1}};
        for (auto [nx, ny] : next) {
            // The bounds are tested before the index is used. Without the column test, x = -1
            // would land on the last cell of the row above.
            if (nx >= 0 && nx < w && ny >= 0 && ny < h && cells[ny * w + nx] == from) {
                cells[ny * w + nx] = to;
                todo.push_back({nx, ny});
            }
        }
    }
    return cells;
}

}  // namespace

// Every instruction set the fill is built for, each on every map below.
class FloodFillMapPaths : public OnEveryPath<MapFillPath, CanFillMapWith> {
protected:
    static void Fill(Project& p, std::int32_t x, std::int32_t y, std::int32_t from, std::int32_t to)
    {
        FloodFillMapWith(GetParam(), p, x, y, from, to);
    }
};

std::string PathName(const testing::TestParamInfo<MapFillPath>& info)
{
    switch (info.param) {
    case MapFillPath::Plain:
        return "Plain";
    case MapFillPath::Avx2:
        return "Avx2";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(, FloodFillMapPaths, testing::Values(MapFillPath::Plain, MapFillPath::Avx2),
                         PathName);

TEST_P(FloodFillMapPaths, StopsAtOtherTilesAndDiagonals)
{
    Project p = MapProject(5, 5, 8);
    p.map->cells = Rows({
        2, 2, 2, 2, 2,  //
        2, 1, 1, 1, 2,  //
        2, 1, 2, 1, 2,  //
        2, 1, 1, 2, 2,  //
        2, 2, 2, 1, 2,  //
    });
    // The 2 at the centre touches the outer region only diagonally, through cell (3, 3), so it
    // must stay. Cell (3, 3) itself is reached from (4, 3).
    Fill(p, 0, 0, 2, 5);
    EXPECT_EQ(p.map->cells, Rows({
                                5, 5, 5, 5, 5,  //
                                5, 1, 1, 1, 5,  //
                                5, 1, 2, 1, 5,  //
                                5, 1, 1, 5, 5,  //
                                5, 5, 5, 1, 5,  //
                            }));
    const std::vector<std::uint8_t> before = p.map->cells;
    Fill(p, 2, 2, 1, 3);  // the cell does not hold old
    Fill(p, 2, 2, 2, 2);  // new equals old
    Fill(p, 2, 2, 2, 8);  // new past the tile count
    // By index, (5, 0) is cell (0, 1), which now holds 5, the old tile given here. A fill without
    // a column check would start there.
    Fill(p, 5, 0, 5, 3);  // outside the map
    EXPECT_EQ(p.map->cells, before);
}

TEST(FloodFillMap, OutsideTheMapWithOldMinusOneDoesNothing)
{
    // A position outside the map reads as -1; an old tile of -1 must not
    // make it a region to fill.
    Project p = MapProject(5, 5, 8);
    Number(p);
    const std::vector<std::uint8_t> before = p.map->cells;
    const std::pair<std::int32_t, std::int32_t> outside[] = {{-1, 0}, {5, 0}, {0, -1}, {0, 5}, {-1, -1}};
    for (auto [x, y] : outside)
        FloodFillMap(p, x, y, -1, 3);
    EXPECT_EQ(p.map->cells, before);
}

TEST_P(FloodFillMapPaths, MatchesAReferenceOnRandomMaps)
{
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const int w = 1 + static_cast<int>(random() % 24), h = 1 + static_cast<int>(random() % 24);
        Project p = MapProject(w, h, 4);
        for (std::uint8_t& cell : p.map->cells)
            cell = static_cast<std::uint8_t>(random() % (round % 2 ? 2 : 3));
        const int x = static_cast<int>(random() % w), y = static_cast<int>(random() % h);
        const std::uint8_t from = p.map->cells[y * w + x];
        const std::uint8_t to = 3;
        const std::vector<std::uint8_t> expect = ReferenceFill(p.map->cells, w, h, x, y, from, to);
        Fill(p, x, y, from, to);
        ASSERT_EQ(p.map->cells, expect) << "round " << round;
    }
}

TEST_P(FloodFillMapPaths, MatchesAReferenceAcrossWordEdges)
{
    // Rows of up to 300 cells: runs cross the 64-cell words of the fill.
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        const int w = 1 + static_cast<int>(random() % 300), h = 1 + static_cast<int>(random() % 40);
        Project p = MapProject(w, h, 4);
        const unsigned wallPercent = 5 + random() % 50;
        for (std::uint8_t& cell : p.map->cells)
            cell = random() % 100 < wallPercent ? 1 : 0;
        const int x = static_cast<int>(random() % w), y = static_cast<int>(random() % h);
        // The old tile is whatever the start cell holds, so a round may fill a patch of walls as
        // well as open floor.
        const std::uint8_t from = p.map->cells[y * w + x];
        const std::vector<std::uint8_t> expect = ReferenceFill(p.map->cells, w, h, x, y, from, 3);
        Fill(p, x, y, from, 3);
        ASSERT_EQ(p.map->cells, expect) << "round " << round;
    }
}

TEST_P(FloodFillMapPaths, MatchesAReferenceOnRandomWallsOfOddWidths)
{
    // Widths off the 64-cell words, one past the 4096 cells of a dirty
    // mark word; wall shares about and past where the open cells stop
    // forming one region.
    struct Size {
        int w, h;
    };
    const Size sizes[] = {{4161, 7}, {4097, 3}, {1001, 61}, {127, 131}, {65, 200}, {3, 500}};
    const unsigned wallPercents[] = {30, 41, 55};
    std::mt19937 random(13);
    for (const Size size : sizes) {
        for (const unsigned wallPercent : wallPercents) {
            Project p = MapProject(size.w, size.h, 4);
            for (std::uint8_t& cell : p.map->cells)
                cell = random() % 100 < wallPercent ? 2 : 0;
            const int x = static_cast<int>(random() % size.w), y = static_cast<int>(random() % size.h);
            // The start is forced open; on a wall the fill would be refused and the round would
            // compare two unchanged maps.
            p.map->cells[y * size.w + x] = 0;
            const std::vector<std::uint8_t> expect = ReferenceFill(p.map->cells, size.w, size.h, x, y, 0, 1);
            Fill(p, x, y, 0, 1);
            ASSERT_EQ(p.map->cells, expect) << size.w << " x " << size.h << ", " << wallPercent << " % walls";
        }
    }
}

TEST_P(FloodFillMapPaths, RunsGoOnPastEvery4096Cells)
{
    // One long run, entered at either end, crosses the words where a new
    // word of dirty marks begins.
    for (const int w : {4161, 8193}) {
        for (const int x : {6, w - 1}) {
            Project p = MapProject(w, 2, 4);
            // Row 0 is blocked at column 5 and row 1 at column 3. The long run alone doesn't reach
            // the left end: the fill has to go down to row 1, back to column 4, up into row 0 and
            // along to column 0, then down again.
            p.map->cells[5] = 2;
            p.map->cells[w + 3] = 2;
            const std::vector<std::uint8_t> expect = ReferenceFill(p.map->cells, w, 2, x, 0, 0, 1);
            Fill(p, x, 0, 0, 1);
            ASSERT_EQ(p.map->cells, expect) << w << ", from " << x;
        }
    }
}

TEST_P(FloodFillMapPaths, RowsAllOfTheOldTileBesideRowsWithWalls)
{
    // Open rows between rows of random walls, on maps narrow and wider
    // than the 64 blocks of 256 cells that one word of dirty marks holds.
    std::mt19937 random(19);
    for (const int w : {70, 16384, 16449}) {
        const int h = 6;
        Project p = MapProject(w, h, 4);
        // Only odd rows get walls, so rows 0, 2 and 4 are wholly open and the start at the end of
        // row 0 is never a wall.
        for (int y = 1; y < h; y += 2) {
            for (int x = 0; x < w; ++x)
                p.map->cells[y * w + x] = random() % 100 < 35 ? 2 : 0;
        }
        const std::vector<std::uint8_t> expect = ReferenceFill(p.map->cells, w, h, w - 1, 0, 0, 1);
        Fill(p, w - 1, 0, 0, 1);
        ASSERT_EQ(p.map->cells, expect) << w;
    }
}

TEST_P(FloodFillMapPaths, MatchesAReferenceOnRandomMazes)
{
    // Mazes carved by a random depth-first walk: one corridor winds up and
    // down through the whole map.
    std::mt19937 random(17);
    const std::pair<int, int> sizes[] = {{199, 151}, {67, 301}, {4099, 5}};
    for (auto [w, h] : sizes) {
        Project p = MapProject(w, h, 4);
        std::fill(p.map->cells.begin(), p.map->cells.end(), 3);
        std::vector<std::pair<int, int>> path{{1, 1}};
        p.map->cells[w + 1] = 0;
        while (!path.empty()) {
            // The position is copied, since the push_back below may move the vector's storage.
            auto [cx, cy] = path.back();
            std::pair<int, int> steps[] = {{2, 0}, {-2, 0}, {0, 2}, {0, -2}};
            std::shuffle(std::begin(steps), std::end(steps), random);
            bool moved = false;
            for (auto [dx, dy] : steps) {
                const int nx = cx + dx, ny = cy + dy;
                // A 3 marks a place not yet carved, so no place is entered twice and the corridors
                // form no loops. The limits keep a border of walls one cell wide.
                if (nx > 0 && nx < w - 1 && ny > 0 && ny < h - 1 && p.map->cells[ny * w + nx] == 3) {
                    // Steps are two cells long, so the wall cell between must be opened as well:
                    // from (1, 1) to (3, 1) it is (2, 1).
                    p.map->cells[(cy + dy / 2) * w + cx + dx / 2] = 0;
                    p.map->cells[ny * w + nx] = 0;
                    path.push_back({nx, ny});
                    moved = true;
                    break;
                }
            }
            // A dead end steps back to the previous place, and the carving ends when it has backed
            // out of the start.
            if (!moved)
                path.pop_back();
        }
        // Carved places have odd coordinates, and setting the lowest bit makes the start one of
        // them: for 67 x 301 the halves 33 and 150 become 33 and 151.
        const int x = w / 2 | 1, y = h / 2 | 1;
        const std::vector<std::uint8_t> expect = ReferenceFill(p.map->cells, w, h, x, y, 0, 2);
        // Makes sure that the maze is large enough to test anything; a start shut in by walls
        // would match the reference after hardly any work.
        ASSERT_GT(std::count(expect.begin(), expect.end(), 2), w * h / 3) << w << " x " << h;
        Fill(p, x, y, 0, 2);
        EXPECT_EQ(p.map->cells, expect) << w << " x " << h;
        // And the walls, one region that touches every corridor.
        const std::vector<std::uint8_t> walls = ReferenceFill(p.map->cells, w, h, 0, 0, 3, 1);
        Fill(p, 0, 0, 3, 1);
        EXPECT_EQ(p.map->cells, walls) << w << " x " << h;
    }
}

TEST_P(FloodFillMapPaths, FillsAHugeMap)
{
    Project p = MapProject(4096, 4096);
    std::fill(p.map->cells.begin(), p.map->cells.end(), 2);
    Fill(p, 2048, 1000, 2, 5);
    EXPECT_TRUE(std::all_of(p.map->cells.begin(), p.map->cells.end(), [](std::uint8_t c) { return c == 5; }));

}

TEST_P(FloodFillMapPaths, MatchesAReferenceOnMazesAndCombs)
{
    struct Pattern {
        const char* name;
        std::uint8_t (*wall)(int x, int y, int w);
    };
    // Serpentine rows join at alternate ends: row 1 opens at the right edge, row 3 at the left.
    // The comb's columns meet only in row 0, so the fill must climb to the top and descend again
    // in each.
    const Pattern patterns[] = {
        {"serpentine", [](int x, int y, int w) -> std::uint8_t { return y % 2 == 1 && x != ((y / 2) % 2 ? 0 : w - 1); }},
        {"posts", [](int x, int y, int) -> std::uint8_t { return x % 2 && y % 2; }},
        {"comb", [](int x, int y, int) -> std::uint8_t { return y > 0 && x % 2; }},
        {"bricks", [](int x, int y, int) -> std::uint8_t { return ((x / 2 + y / 2) % 2) && (x % 2); }},
        {"spiral", [](int x, int y, int w) -> std::uint8_t {
             // The distance from the centre numbers square rings, odd ones being walls. Each wall
             // ring has one gap on its right side, just below the corner: on this 513 wide map,
             // ring 1 opens at (257, 256) and ring 3 at (259, 254).
             const int d = std::max(std::abs(x - w / 2), std::abs(y - w / 2));
             return d % 2 == 1 && !(x == w / 2 + d && y == w / 2 - d + 1);
         }},
    };
    // One cell more than eight 64-cell words, so each row ends in a word with a single cell. The
    // odd size also gives the spiral a true centre at (256, 256), which is open in all the
    // patterns.
    const int w = 513;
    for (const Pattern& pattern : patterns) {
        Project p = MapProject(w, w);
        for (int y = 0; y < w; ++y) {
            for (int x = 0; x < w; ++x)
                p.map->cells[y * w + x] = pattern.wall(x, y, w);
        }
        const std::vector<std::uint8_t> expect = ReferenceFill(p.map->cells, w, w, w / 2, w / 2, 0, 7);
        ASSERT_GT(std::count(expect.begin(), expect.end(), 7), w * w / 3) << pattern.name;
        Fill(p, w / 2, w / 2, 0, 7);
        EXPECT_EQ(p.map->cells, expect) << pattern.name;
    }
}
