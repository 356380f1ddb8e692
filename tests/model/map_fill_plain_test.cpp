// The map fill's plain path (no SSE2) against the one the library is built
// with, on random maps whose rows end inside and at a word.
#define MOZARO_PLAIN_MAP_FILL
#define FloodFillMap PlainFloodFillMap
#include "model/map_fill.cpp"
#undef FloodFillMap

// The library's own, whose declaration above was renamed.
void FloodFillMap(Project& project, std::int32_t x, std::int32_t y, std::int32_t oldTile, std::int32_t newTile);

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

Project MapOf(std::int32_t width, std::int32_t height, const std::vector<std::uint8_t>& cells)
{
    Project p;
    InitDefaultProject(p);
    p.tileCount = 4;
    ResizeMap(p, width, height);
    p.map->cells = cells;
    return p;
}

std::vector<std::uint8_t> RandomWalls(std::mt19937& random, std::size_t cells)
{
    std::vector<std::uint8_t> map(cells);
    const unsigned wallPercent = 10 + random() % 40;
    for (std::uint8_t& cell : map)
        cell = random() % 100 < wallPercent ? 2 : 0;
    return map;
}

}  // namespace

TEST(PlainFloodFillMap, MatchesTheLibraryFill)
{
    std::mt19937 random(23);
    const std::pair<std::int32_t, std::int32_t> sizes[] = {{64, 40}, {128, 33}, {200, 50}, {4161, 4}, {1, 30}};
    for (auto [w, h] : sizes) {
        for (int round = 0; round < 4; ++round) {
            std::vector<std::uint8_t> cells = RandomWalls(random, static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
            const auto x = static_cast<std::int32_t>(random() % static_cast<unsigned>(w));
            const auto y = static_cast<std::int32_t>(random() % static_cast<unsigned>(h));
            cells[static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)] = 0;
            Project plain = MapOf(w, h, cells), library = MapOf(w, h, cells);
            PlainFloodFillMap(plain, x, y, 0, 1);
            FloodFillMap(library, x, y, 0, 1);
            ASSERT_EQ(plain.map->cells, library.map->cells) << w << " x " << h << ", round " << round;
            ASSERT_GT(std::count(plain.map->cells.begin(), plain.map->cells.end(), 1), 0);
        }
    }
    // A map all of one tile: the rows filled whole.
    Project plain = MapOf(130, 20, std::vector<std::uint8_t>(130 * 20, 2));
    PlainFloodFillMap(plain, 70, 10, 2, 3);
    EXPECT_TRUE(std::all_of(plain.map->cells.begin(), plain.map->cells.end(), [](std::uint8_t c) { return c == 3; }));
}
