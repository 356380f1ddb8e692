#include <gtest/gtest.h>

#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "model/map.h"
#include "model/map_flip.h"

namespace {

Project MapProject(std::int32_t width, std::int32_t height)
{
    Project p;
    InitDefaultProject(p);
    ResizeMap(p, width, height);
    return p;
}

// 1, 2, 3... n.
std::vector<std::uint8_t> Counting(std::size_t n)
{
    std::vector<std::uint8_t> cells(n);
    std::iota(cells.begin(), cells.end(), std::uint8_t{1});
    return cells;
}

struct Flip {
    const char* name;
    void (*flip)(MapFlipPath, Project&);
    // Where cell (x, y) of a w x h map goes.
    std::pair<int, int> (*to)(int x, int y, int w, int h);
};

const Flip Flips[] = {
    {"FlipMapTB", FlipMapTBWith, [](int x, int y, int, int h) { return std::pair{x, h - 1 - y}; }},
    {"FlipMapLR", FlipMapLRWith, [](int x, int y, int w, int) { return std::pair{w - 1 - x, y}; }},
};

// Every instruction set the flips are built for.
class FlipMapPaths : public testing::TestWithParam<MapFlipPath> {
protected:
    void SetUp() override
    {
        if (!CanFlipMapWith(GetParam()))
            GTEST_SKIP() << "not run by this build or processor";
    }
};

std::string PathName(const testing::TestParamInfo<MapFlipPath>& info)
{
    switch (info.param) {
    case MapFlipPath::Plain:
        return "Plain";
    case MapFlipPath::Ssse3:
        return "Ssse3";
    case MapFlipPath::Avx2:
        return "Avx2";
    }
    return "Unknown";
}

}  // namespace

INSTANTIATE_TEST_SUITE_P(, FlipMapPaths, testing::Values(MapFlipPath::Plain, MapFlipPath::Ssse3, MapFlipPath::Avx2),
                         PathName);

// Every width from 1 to 65 ends a row in each leftover of the 8-, 16- and
// 32-byte blocks, with a middle of each length between the two ends; 4096 is
// the editor's widest map. Random cells, so a cell moved to a wrong place
// shows.
TEST_P(FlipMapPaths, MoveEveryCellToItsMirror)
{
    std::vector<int> widths;
    for (int w = 1; w <= 65; ++w)
        widths.push_back(w);
    widths.push_back(4096);
    std::mt19937 random(7);
    for (int w : widths) {
        for (int h : {1, 2, 3, 7}) {
            for (const Flip& f : Flips) {
                Project p = MapProject(w, h);
                for (std::uint8_t& cell : p.map->cells)
                    cell = static_cast<std::uint8_t>(random());
                const std::vector<std::uint8_t> old = p.map->cells;
                std::vector<std::uint8_t> expect(old.size());
                for (int y = 0; y < h; ++y) {
                    for (int x = 0; x < w; ++x) {
                        const auto [tx, ty] = f.to(x, y, w, h);
                        expect[ty * w + tx] = old[y * w + x];
                    }
                }
                f.flip(GetParam(), p);
                ASSERT_EQ(p.map->cells, expect) << f.name << " of " << w << " x " << h;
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
        {0, 0, {}},
        {0, 5, {}},
        {5, 0, {}},
        {3, 3, {1, 2, 3, 4, 5, 6, 7, 8}},
        {40, 2, Counting(79)},
    };
    for (const Case& c : cases) {
        for (const Flip& f : Flips) {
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
