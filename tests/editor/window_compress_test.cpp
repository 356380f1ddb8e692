// The Compress button over sets that are larger than 256 characters or
// already compressed: it pads only a smaller set, and it always starts again
// from one character per cell.

#include <gtest/gtest.h>

#include <algorithm>

#include "model/chars.h"
#include "model/compress.h"
#include "support/project_dump.h"
#include "window_fixture.h"

namespace {

using WindowCompress = WindowTest;

// Cells 0 to distinct - 1 get characters that differ from each other and
// are not empty; every other character is empty.
void DrawDistinct(Project& p, std::int32_t tileSize, std::int32_t tiles, std::size_t distinct)
{
    AllocateProject(p, tileSize, tiles, 8, 5, 0);
    ResetProject(p, 1);
    for (std::size_t c = 0; c < distinct; ++c) {
        p.charSet->data[c * CharBytes] = static_cast<std::uint8_t>(c);
        p.charSet->data[c * CharBytes + 1] = static_cast<std::uint8_t>(0x80 | (c >> 8));
    }
}

// The eight pixel rows of every character, and how many there are.
std::vector<std::uint8_t> PixelRows(const CharSet& set)
{
    std::vector<std::uint8_t> rows;
    for (std::size_t i = 0; i < set.data.size(); ++i)
        if (i % CharBytes != 8)
            rows.push_back(set.data[i]);
    return rows;
}

}  // namespace

TEST_F(WindowCompress, MinimumTwoHundredFiftySixPadsOnlyASmallerSet)
{
    const struct Case {
        std::int32_t tileSize, tiles;
        std::size_t distinct;
        std::int32_t count;  // after Compress with "Minimum 256 characters"
    } cases[] = {
        {5, 16, 400, 400},  // no empty character and no repeat: all 400 stay
        {4, 16, 256, 256},
        {4, 16, 200, 256},  // 200 and one empty character, padded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distinct);
        TForm1& f = form();
        Project& p = project();
        DrawDistinct(p, c.tileSize, c.tiles, c.distinct);
        f.LayoutTileViews();
        f.RefreshAllViews();
        Project expected = CopyProject(p);
        CompressOptions options;
        options.includeMaterials = true;
        CompressCharSet(expected, options);

        f.Chk_Minimum256->SetChecked(true);
        f.Btn_Compress->Click();
        ASSERT_EQ(p.charSet->count, c.count);
        const std::vector<std::uint8_t> rows = PixelRows(*p.charSet);
        const std::vector<std::uint8_t> compressed = PixelRows(*expected.charSet);
        EXPECT_TRUE(std::equal(compressed.begin(), compressed.end(), rows.begin())) << "every character kept";
        EXPECT_EQ(p.cellChars, expected.cellChars);
        EXPECT_TRUE(std::all_of(rows.begin() + static_cast<std::ptrdiff_t>(compressed.size()), rows.end(),
                                [](std::uint8_t b) { return b == 0; }))
            << "the padding is empty";
    }
}

TEST_F(WindowCompress, ACompressedSetIsCompressedAgainFromOneCharacterPerCell)
{
    const struct Case {
        const char* name;
        bool firstSorted, thenSorted;
    } cases[] = {
        {"sorted, then not", true, false},
        {"not sorted, then sorted", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TForm1& f = form();
        Project& p = project();
        DrawDistinct(p, 4, 8, 4);
        // Materials 2, 0, 2, 1 on the four drawn cells: sorting moves them.
        for (const auto& [cell, material] : {std::pair{0, 2}, std::pair{1, 0}, std::pair{2, 2}, std::pair{3, 1}})
            p.cellAttribs[static_cast<std::size_t>(cell)] = static_cast<std::uint8_t>(material << 4 | 13);
        f.LayoutTileViews();
        f.RefreshAllViews();
        Project expected = CopyProject(p);
        CompressOptions options;
        options.includeMaterials = true;
        options.sortByMaterial = c.thenSorted;
        CompressCharSet(expected, options);

        ASSERT_TRUE(f.Chk_IncludeMaterials->Checked());
        f.Chk_SortByMaterial->SetChecked(c.firstSorted);
        f.Btn_Compress->Click();
        ASSERT_TRUE(IsCharSetCompressed(p));
        ASSERT_NE(p.cellChars, expected.cellChars) << "the first compression orders otherwise";

        f.Chk_SortByMaterial->SetChecked(c.thenSorted);
        f.Btn_Compress->Click();
        EXPECT_EQ(p.charSet->count, expected.charSet->count);
        EXPECT_EQ(p.charSet->data, expected.charSet->data);
        EXPECT_EQ(p.cellChars, expected.cellChars);
    }
}
