// Single map cells at places just outside the map: a column left of the map
// on a lower row, or a row above it, must not fall onto a neighbouring row's
// cells through the row-by-row index.

#include <gtest/gtest.h>

#include <numeric>

#include "model/map.h"

TEST(MapCellBounds, OutsideTheMapReadsAsOutsideAndWritesNothing)
{
    // A 5 x 4 map whose cells all differ and name real tiles.
    Project p;
    InitDefaultProject(p);
    AllocateProject(p, 1, 256, 5, 4, 0);
    std::iota(p.map->cells.begin(), p.map->cells.end(), std::uint8_t{10});
    const std::vector<std::uint8_t> cells = p.map->cells;

    const struct {
        std::int32_t x, y;
        const char* where;
    } outside[] = {
        {-1, 1, "left of row 1 (the last cell of row 0 by index)"},
        {-1, 3, "left of the last row"},
        {-5, 1, "a whole row left of row 1 (cell 0 by index)"},
        {-2, 2, "two columns left of row 2"},
        {0, -1, "above the first column"},
        {4, -1, "above the last column"},
        {-1, -1, "above and left"},
        {5, 0, "right of row 0 (the first cell of row 1 by index)"},
        {0, 4, "below the last row"},
    };
    for (const auto& c : outside) {
        SCOPED_TRACE(c.where);
        EXPECT_EQ(GetMapCell(p, c.x, c.y), -1);
        SetMapCell(p, c.x, c.y, 7);
        EXPECT_EQ(p.map->cells, cells);
    }

    // The cells beside those places are inside.
    EXPECT_EQ(GetMapCell(p, 4, 0), 14);
    EXPECT_EQ(GetMapCell(p, 0, 1), 15);
    SetMapCell(p, 0, 1, 7);
    EXPECT_EQ(p.map->cells[5], 7);
}
