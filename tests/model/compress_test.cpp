/*
 * Checks that merging repeated characters shrinks a set without changing the pixels a cell shows,
 * and that expansion gives each cell a character of its own again. Small examples spell out the
 * expected characters and cellChars; random projects then go through both the functions under test
 * and slow Literal versions made of plain loops, and the results must agree. Cells reach their
 * characters through cellChars, so when a character moves or is dropped the indexes have to
 * follow. Expanded builds the usual start, where cell i names character i; CompressCharSet leaves
 * a set alone when it is already compressed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <new>
#include <numeric>
#include <random>
#include <vector>

#include "model/compress.h"
#include "support/project_dump.h"

namespace {

using Char = std::array<std::uint8_t, 9>;

// Fills two of the eight rows, the second derived from the first, so that comparing one row is not
// enough. Row 0 gives a blank character, which may still carry an attribute.
Char Pixels(std::uint8_t row, std::uint8_t attrib = 0)
{
    Char c{};
    c[0] = row;
    c[5] = row != 0 ? static_cast<std::uint8_t>(row ^ 0x5A) : 0;
    c[8] = attrib;
    return c;
}

const Char Empty{};
const Char A = Pixels(0x11);
const Char B = Pixels(0x22);
const Char C = Pixels(0x33);

// An expanded project of tile size 1: one tile, cell and character per entry.
Project Expanded(const std::vector<Char>& chars, std::vector<std::uint8_t> attribs = {})
{
    // The tile count, character count and cell count agree and cellChars runs 0, 1, 2 and so on,
    // which is what makes the project count as expanded. Both map cells name tile 0.
    Project p;
    p.tileSize = 1;
    p.tileCount = static_cast<std::int32_t>(chars.size());
    p.charSet->count = p.tileCount;
    for (const Char& c : chars)
        p.charSet->data.insert(p.charSet->data.end(), c.begin(), c.end());
    p.cellChars.resize(chars.size());
    std::iota(p.cellChars.begin(), p.cellChars.end(), 0u);
    if (attribs.empty())
        attribs.assign(chars.size(), DefaultCellAttrib);
    p.cellAttribs = attribs;
    p.map->width = 2;
    p.map->height = 1;
    p.map->cells = {0, 0};
    return p;
}

// The length comes from the count and not from the buffer, so the buffer must hold at least nine
// bytes for each counted character.
std::vector<Char> CharsOf(const Project& p)
{
    std::vector<Char> chars(static_cast<std::size_t>(p.charSet->count));
    for (std::size_t i = 0; i < chars.size(); ++i)
        std::memcpy(chars[i].data(), p.charSet->data.data() + i * 9, 9);
    return chars;
}

Char CharAt(const Project& p, std::size_t c)
{
    Char out{};
    std::memcpy(out.data(), p.charSet->data.data() + c * 9, 9);
    return out;
}

CompressOptions NoOptions() { return {}; }

// ---- The examples -------------------------------------------------------

struct CompressCase {
    // The expected cells have one index for each input character, since cell i starts out naming
    // character i.
    const char* name;
    std::vector<Char> chars;
    std::vector<Char> expectChars;
    std::vector<std::uint32_t> expectCells;
};

TEST(CompressCharSet, ExamplesGiveTheirCharactersAndCells)
{
    // In the first case the repeats at 2 and 5 are zeroed and their cells renamed to 0 and 1. The
    // old empty 4 then merges into slot 2, and the tail is cut, leaving four characters. In A A
    // the zeroed repeat stays as an empty character although no cell names it, because the first
    // empty one is kept.
    const std::vector<CompressCase> cases = {
        {"A B A C empty B", {A, B, A, C, Empty, B}, {A, B, Empty, C}, {0, 1, 0, 3, 2, 1}},
        {"A A keeps an unnamed empty", {A, A}, {A, Empty}, {0, 0}},
        {"no repeat, no empty", {A, B, C}, {A, B, C}, {0, 1, 2}},
        {"empty A A", {Empty, A, A}, {Empty, A}, {0, 1, 1}},
        {"A empty B empty A", {A, Empty, B, Empty, A}, {A, Empty, B}, {0, 1, 2, 1, 0}},
        {"repeat before the first empty", {A, B, A, Empty, C}, {A, B, Empty, C}, {0, 1, 0, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Project p = Expanded(c.chars);
        CompressCharSet(p, NoOptions());
        EXPECT_EQ(CharsOf(p), c.expectChars);
        EXPECT_EQ(p.cellChars, c.expectCells);
    }
}

// Eight tiles of 4 x 4 cells name 128 equal characters, so all cells end up on character 0.
TEST(CompressCharSet, DefaultSetOfEmptyCharactersBecomesOne)
{
    Project p;
    p.tileSize = 4;
    p.tileCount = 8;
    p.charSet->count = 128;
    p.charSet->data.assign(128 * 9, 0);
    p.cellChars.resize(128);
    std::iota(p.cellChars.begin(), p.cellChars.end(), 0u);
    p.cellAttribs.assign(128, DefaultCellAttrib);
    CompressCharSet(p, NoOptions());
    EXPECT_EQ(p.charSet->count, 1);
    EXPECT_EQ(p.charSet->data.size(), 9u);
    EXPECT_EQ(p.cellChars, std::vector<std::uint32_t>(128, 0));
}

TEST(CompressCharSet, MaterialsKeepBlankCellsApartOnlyWhenCopied)
{
    // The attributes differ in the high half alone. Without materials both cells share one empty
    // character; with them the second gets 0x30 and no longer equals the first.
    const std::vector<std::uint8_t> attribs = {0x0D, 0x3D};
    Project plain = Expanded({Empty, Empty}, attribs);
    CompressCharSet(plain, NoOptions());
    EXPECT_EQ(CharsOf(plain), std::vector<Char>({Empty}));
    EXPECT_EQ(plain.cellChars, std::vector<std::uint32_t>({0, 0}));

    Project withMaterials = Expanded({Empty, Empty}, attribs);
    CompressOptions options;
    options.includeMaterials = true;
    CompressCharSet(withMaterials, options);
    EXPECT_EQ(CharsOf(withMaterials), std::vector<Char>({Empty, Pixels(0, 0x30)}));
    EXPECT_EQ(withMaterials.cellChars, std::vector<std::uint32_t>({0, 1}));
}

TEST(CompressCharSet, ColoursAreCopiedOnlyPerCell)
{
    CompressOptions options;
    options.includeColours = true;
    for (std::uint8_t mode : {RamGlobal, RamPerTile, RamPerCell}) {
        SCOPED_TRACE(static_cast<int>(mode));
        // Equal pixels with colours 5 and 6. The colours separate them in RamPerCell mode; in the
        // other modes the option has no effect and the two merge.
        Project p = Expanded({A, A}, {0x05, 0x06});
        p.ramMode = mode;
        CompressCharSet(p, options);
        if (mode == RamPerCell) {
            EXPECT_EQ(CharsOf(p), std::vector<Char>({Pixels(0x11, 5), Pixels(0x11, 6)}));
            EXPECT_EQ(p.cellChars, std::vector<std::uint32_t>({0, 1}));
        } else {
            EXPECT_EQ(CharsOf(p), std::vector<Char>({A, Empty}));
            EXPECT_EQ(p.cellChars, std::vector<std::uint32_t>({0, 0}));
        }
    }
}

TEST(CompressCharSet, RemovesColoursOfBlankCellsKeepingMaterial)
{
    // Blank means eight zero rows, so the second character counts although its attribute is 0x77.
    // Its cell goes from 0x25 to 0x20, while the cell showing A keeps its colour.
    Project p = Expanded({Empty, Pixels(0, 0x77), A}, {0x3D, 0x25, 0x4E});
    CompressOptions options;
    options.removeBlankColours = true;
    CompressCharSet(p, options);
    EXPECT_EQ(p.cellAttribs, std::vector<std::uint8_t>({0x30, 0x20, 0x4E}));
}

TEST(CompressCharSet, OldCharacterAttributesAreClearedFirst)
{
    // The characters differ in their old attributes alone. Had those not been cleared before the
    // comparison, they would stay apart.
    Project p = Expanded({Pixels(0x11, 0x35), Pixels(0x11, 0x47)});
    CompressCharSet(p, NoOptions());
    EXPECT_EQ(CharsOf(p), std::vector<Char>({A, Empty}));
}

TEST(CompressCharSet, CompressedProjectIsLeftAlone)
{
    Project p = Expanded({A, B, A});
    // Two cells share character 0, so the set counts as compressed. Map cell 7 names no tile of
    // the three, and its survival shows that the call returned before the clean-up.
    p.cellChars = {0, 1, 0};
    p.map->cells = {7, 0};
    const std::vector<std::uint8_t> data = p.charSet->data;
    CompressCharSet(p, NoOptions());
    EXPECT_EQ(p.charSet->data, data);
    EXPECT_EQ(p.cellChars, std::vector<std::uint32_t>({0, 1, 0}));
    EXPECT_EQ(p.map->cells, std::vector<std::uint8_t>({7, 0}));
}

TEST(CompressCharSet, ClearsMapCellsNamingNoTile)
{
    Project p = Expanded({A, B});
    // With two tiles, 1 is the last valid map value, and 2 becomes 0.
    p.map->cells = {1, 2};
    CompressCharSet(p, NoOptions());
    EXPECT_EQ(p.map->cells, std::vector<std::uint8_t>({1, 0}));
}

TEST(SortCharsByMaterial, OrdersStablyAndCellsFollow)
{
    // The high halves are 2, 0, 2, 1, so the order is characters 1, 3, 0, 2, with the two of
    // material 2 in their old sequence. Cell 0 follows its character to position 2.
    Project p = Expanded({Pixels(1, 0x20), Pixels(2, 0x00), Pixels(3, 0x20), Pixels(4, 0x10)});
    const CharSet* before = p.charSet.get();
    const auto old = CharsOf(p);
    SortCharsByMaterial(p);
    // The sort puts a new CharSet object in place, so a pointer taken before the call no longer
    // refers to the project's set.
    EXPECT_NE(p.charSet.get(), before);
    EXPECT_EQ(CharsOf(p), std::vector<Char>({old[1], old[3], old[0], old[2]}));
    EXPECT_EQ(p.cellChars, std::vector<std::uint32_t>({2, 0, 3, 1}));
}

TEST(ValidateCellChars, ReferencesPastTheSetBecomeZero)
{
    Project p = Expanded({A, B, C});
    // The set holds three characters, so 3 is the first bad index. The largest unsigned value
    // checks that it is not taken for -1 and let through.
    p.cellChars = {2, 3, 0xFFFFFFFFu};
    ValidateCellChars(p);
    EXPECT_EQ(p.cellChars, std::vector<std::uint32_t>({2, 0, 0}));
}

// ---- Expansion ----------------------------------------------------------

TEST(ExpandCharSet, GivesEveryCellItsCharacter)
{
    Project p = Expanded({A, B, C, Pixels(0x44)});
    // Character 2 is named twice and gets copied for each cell; character 3 is named by none and
    // disappears. A second expansion must change nothing.
    p.cellChars = {2, 2, 0, 1};
    ExpandCharSet(p);
    EXPECT_EQ(CharsOf(p), std::vector<Char>({C, C, A, B}));
    EXPECT_EQ(p.cellChars, std::vector<std::uint32_t>({0, 1, 2, 3}));
    ExpandCharSet(p);
    EXPECT_EQ(CharsOf(p), std::vector<Char>({C, C, A, B}));
    EXPECT_EQ(IsCharSetCompressed(p), 0);
}

TEST(ExpandCharSet, ReferencePastTheSetGetsAnEmptyCharacter)
{
    Project p = Expanded({A, B, C});
    // Count and buffer shrink together, which leaves 5 and 9 as references without a character.
    p.charSet->count = 2;
    p.charSet->data.resize(18);
    p.cellChars = {5, 1, 9};
    ExpandCharSet(p);
    EXPECT_EQ(CharsOf(p), std::vector<Char>({Empty, B, Empty}));
}

TEST(ExpandCharSet, KeepsCellAttributes)
{
    Project p = Expanded({A, B}, {0x31, 0x42});
    p.cellChars = {1, 1};
    ExpandCharSet(p);
    EXPECT_EQ(p.cellAttribs, std::vector<std::uint8_t>({0x31, 0x42}));
}

// The ripper's fresh project: 256 characters for 256 tiles of 4 x 4.
Project RipperProject()
{
    // The 256 x 16 tiles give 4096 cells, each naming its own index, while the buffer ends after
    // character 255. Functions that follow cellChars therefore have to check the count before
    // touching data.
    Project p;
    p.tileSize = 4;
    p.tileCount = 256;
    p.charSet->count = 256;
    p.charSet->data.resize(256 * 9);
    for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
        p.charSet->data[i] = static_cast<std::uint8_t>(i * 7 + 1);
    p.cellChars.resize(4096);
    std::iota(p.cellChars.begin(), p.cellChars.end(), 0u);
    // Both halves are non-zero, so it shows which half a function has copied or cleared.
    p.cellAttribs.assign(4096, 0xA7);
    p.map->width = 40;
    p.map->height = 25;
    p.map->cells.assign(1000, 0);
    return p;
}

TEST(CharactersPastTheSet, ExpandFillsTheMissingOnesWithEmpty)
{
    Project p = RipperProject();
    const std::vector<std::uint8_t> first = p.charSet->data;
    // No character is shared, so the set is not compressed, yet it needs expansion because most
    // cells lack a character.
    EXPECT_EQ(IsCharSetCompressed(p), 0);
    EXPECT_EQ(NeedsExpansion(p), 1);
    ExpandCharSet(p);
    ASSERT_EQ(p.charSet->count, 4096);
    ASSERT_EQ(p.charSet->data.size(), 4096u * 9);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), p.charSet->data.begin()));
    EXPECT_TRUE(std::all_of(p.charSet->data.begin() + 256 * 9, p.charSet->data.end(),
                            [](std::uint8_t b) { return b == 0; }));
    EXPECT_EQ(NeedsExpansion(p), 0);
}

TEST(CharactersPastTheSet, AttributeCopiesTouchOnlyExistingCharacters)
{
    Project p = RipperProject();
    p.ramMode = RamPerCell;
    // The materials bring the high half A and the colours the low half 7, together 0xA7 in the
    // first 256 characters. The buffer must not grow for the other cells.
    CopyCellMaterialsToChars(p);
    CopyCellColoursToChars(p);
    ASSERT_EQ(p.charSet->data.size(), 256u * 9);
    for (std::size_t c = 0; c < 256; ++c)
        EXPECT_EQ(p.charSet->data[c * 9 + 8], 0xA7);
}

TEST(CharactersPastTheSet, RemoveBlankColoursSkipsMissingCharacters)
{
    Project p = RipperProject();
    p.charSet->data.assign(256 * 9, 0);
    RemoveBlankCellColours(p);
    // Cell 255 has the last character, which is blank, so its colour goes. Cell 256 has none, and
    // a missing character does not count as blank.
    EXPECT_EQ(p.cellAttribs[255], 0xA0);
    EXPECT_EQ(p.cellAttribs[256], 0xA7);
}

TEST(CharactersPastTheSet, CompressAfterExpandKeepsEveryCell)
{
    Project p = RipperProject();
    ExpandCharSet(p);
    const Project before = CopyProject(p);
    CompressCharSet(p, NoOptions());
    for (std::size_t k = 0; k < 4096; ++k) {
        const Char got = CharAt(p, p.cellChars[k]);
        // Cell k named character k before compression, so the old character is found by the cell
        // number. The comparison stops at eight bytes since compression rewrites the attribute.
        const Char want = CharAt(before, k);
        ASSERT_TRUE(std::equal(got.begin(), got.begin() + 8, want.begin())) << k;
    }
}

TEST(NeedsExpansion, CompressedOrShortOfCharacters)
{
    Project none;
    EXPECT_EQ(IsCharSetCompressed(none), 0);
    EXPECT_EQ(NeedsExpansion(none), 0);

    Project identity = Expanded({A, B});
    EXPECT_EQ(NeedsExpansion(identity), 0);

    Project shared = Expanded({A, B});
    shared.cellChars = {0, 0};
    EXPECT_EQ(IsCharSetCompressed(shared), 1);
    EXPECT_EQ(NeedsExpansion(shared), 1);

    // Three characters for two cells: a spare character is no reason to expand.
    Project moreChars = Expanded({A, B, C});
    moreChars.tileCount = 2;
    moreChars.cellChars.resize(2);
    moreChars.cellAttribs.resize(2);
    EXPECT_EQ(NeedsExpansion(moreChars), 0);
}

// ---- Literal reference of the pipeline ---------------------------------

bool CharEmpty(const CharSet& s, std::size_t c)
{
    return std::all_of(s.data.begin() + static_cast<std::ptrdiff_t>(c * 9),
                       s.data.begin() + static_cast<std::ptrdiff_t>(c * 9 + 9), [](std::uint8_t b) { return b == 0; });
}

bool CharEqual(const CharSet& s, std::size_t a, std::size_t b)
{
    return std::memcmp(s.data.data() + a * 9, s.data.data() + b * 9, 9) == 0;
}

// Finds later copies of each character by comparing pairs, zeroes them and moves their cells to
// the first one. Characters marked as copies are skipped as a starting point in the same pass, so
// a slot emptied early does not yet absorb the empty characters after it; that takes another pass.
void LiteralMerge(Project& p)
{
    CharSet& s = *p.charSet;
    const auto n = static_cast<std::size_t>(s.count);
    std::vector<int> mark(n, 0);
    for (std::size_t i = 0; i < n; ++i) {
        if (mark[i] == 1)
            continue;
        std::vector<std::size_t> list;
        for (std::size_t j = i + 1; j < n; ++j)
            if (CharEqual(s, i, j)) {
                list.push_back(j);
                mark[j] = 1;
            }
        for (std::size_t j : list)
            std::memset(s.data.data() + j * 9, 0, 9);
        for (std::size_t j : list)
            for (auto& c : p.cellChars)
                if (c == j)
                    c = static_cast<std::uint32_t>(i);
    }
}

// Keeps the first empty character and closes up the set from the second one on. Cells naming an
// empty character that is dropped are not renamed, so the merges have to come before it.
void LiteralPack(Project& p)
{
    CharSet& s = *p.charSet;
    const auto n = static_cast<std::size_t>(s.count);
    std::size_t found = 0, k = 0, d = 0;
    for (; k < n && found < 2; ++k)
        if (CharEmpty(s, k) && ++found == 2)
            d = k;
    // With fewer than two empty characters there is nothing to drop, and d would not point to a
    // free slot.
    if (found < 2)
        return;
    for (k = d + 1; k < n; ++k) {
        if (CharEmpty(s, k))
            continue;
        // Slot d is empty at this point, so moving the bytes and zeroing the source amounts to a
        // swap, and the slots from d + 1 to k are then free.
        for (int j = 0; j < 9; ++j) {
            s.data[d * 9 + j] = s.data[k * 9 + j];
            s.data[k * 9 + j] = 0;
        }
        for (auto& c : p.cellChars)
            if (c == k)
                c = static_cast<std::uint32_t>(d);
        ++d;
    }
    s.data.resize(d * 9);
    s.count = static_cast<std::int32_t>(d);
}

// Collects the characters by the high half of the attribute, going through the set in order for
// each value, which keeps equal ones in their old sequence. Entry i of the order is the old index
// of the character now at i.
void LiteralSort(Project& p)
{
    const CharSet& s = *p.charSet;
    const auto n = static_cast<std::size_t>(s.count);
    std::vector<std::size_t> order;
    for (int m = 0; m < 16; ++m)
        for (std::size_t c = 0; c < n; ++c)
            if ((s.data[c * 9 + 8] >> 4) == m)
                order.push_back(c);
    std::vector<std::uint8_t> data(n * 9);
    for (std::size_t i = 0; i < n; ++i)
        std::memcpy(data.data() + i * 9, s.data.data() + order[i] * 9, 9);
    for (auto& c : p.cellChars)
        for (std::size_t i = 0; i < n; ++i)
            if (order[i] == c) {
                c = static_cast<std::uint32_t>(i);
                // Without leaving the loop the new index could be taken for an old one. With the
                // order 1, 3, 0, 2, cell value 0 becomes 2 and would then match the last entry and
                // turn into 3.
                break;
            }
    p.charSet->data = data;
}

void LiteralCompress(Project& p, const CompressOptions& o)
{
    if (IsCharSetCompressed(p))
        return;
    ValidateCellChars(p);
    for (auto& m : p.map->cells)
        if (m > p.tileCount - 1)
            m = 0;
    // Comes before the attribute copies, so that colours removed from blank cells do not reach the
    // characters and keep them apart.
    if (o.removeBlankColours)
        for (std::size_t k = 0; k < p.cellChars.size(); ++k)
            if (p.cellChars[k] < static_cast<std::uint32_t>(p.charSet->count) &&
                std::all_of(p.charSet->data.begin() + p.cellChars[k] * 9,
                            p.charSet->data.begin() + p.cellChars[k] * 9 + 8, [](std::uint8_t b) { return b == 0; }))
                p.cellAttribs[k] &= 0xF0;
    // Old attributes go first; the loop below fills in just the halves that were asked for, and
    // what remains would hinder merging.
    for (std::size_t c = 0; c < static_cast<std::size_t>(p.charSet->count); ++c)
        p.charSet->data[c * 9 + 8] = 0;
    for (std::size_t k = 0; k < p.cellAttribs.size(); ++k) {
        // Cell k writes to character k without looking at cellChars, which holds because the
        // project is expanded here with a character for each cell.
        std::uint8_t& a = p.charSet->data[k * 9 + 8];
        if (o.includeMaterials)
            a = static_cast<std::uint8_t>((a & 0x0F) + (p.cellAttribs[k] & 0xF0));
        if (o.includeColours && p.ramMode == RamPerCell)
            a = static_cast<std::uint8_t>((a & 0xF0) + (p.cellAttribs[k] & 0x0F));
    }
    LiteralMerge(p);
    // The second pass merges empty characters into slots the first one has just emptied. In A B A
    // C empty B, the old empty 4 reaches slot 2 only now.
    LiteralMerge(p);
    LiteralPack(p);
    if (o.sortByMaterial)
        LiteralSort(p);
}

// Random expanded tile sets drawn from a small pool, so repeats, blanks with
// attributes and empties are common.
Project RandomProject(std::mt19937& rng)
{
    std::uniform_int_distribution<int> any(0, 255);
    std::vector<Char> pool = {Empty, Pixels(0, 0x30), Pixels(0, 0x05)};
    // Setting the lowest bit keeps the row from being zero, so these pool entries are not blank
    // and the first three alone cover that case.
    for (int i = 0; i < 4; ++i)
        pool.push_back(Pixels(static_cast<std::uint8_t>(any(rng) | 1), static_cast<std::uint8_t>(any(rng))));
    const int tileSize = std::uniform_int_distribution<int>(1, 3)(rng);
    const int tileCount = std::uniform_int_distribution<int>(1, 6)(rng);
    const std::size_t cells = static_cast<std::size_t>(tileSize * tileSize * tileCount);
    std::vector<Char> chars(cells);
    std::vector<std::uint8_t> attribs(cells);
    const std::uint8_t attribPool[] = {0x0D, 0x05, 0x35, 0x3D, 0x00, 0xF9};
    for (std::size_t k = 0; k < cells; ++k) {
        chars[k] = pool[static_cast<std::size_t>(any(rng)) % pool.size()];
        attribs[k] = attribPool[static_cast<std::size_t>(any(rng)) % 6];
    }
    Project p = Expanded(chars, attribs);
    // Expanded has set one tile for each cell. Tile size and count can be replaced afterwards
    // because their product, size x size x count, is the same number of cells.
    p.tileSize = tileSize;
    p.tileCount = tileCount;
    p.ramMode = static_cast<std::uint8_t>(any(rng) % 3);
    // Values go up to 7 with at most six tiles, so some map cells name no tile and have to be
    // cleared.
    p.map->cells = {static_cast<std::uint8_t>(any(rng) % 8), static_cast<std::uint8_t>(any(rng) % 8)};
    return p;
}

// One bit for each option, so 0 to 15 covers all combinations; 5, for example, removes blank
// colours and includes materials.
CompressOptions OptionsFromBits(int bits)
{
    CompressOptions o;
    o.removeBlankColours = (bits & 1) != 0;
    o.includeColours = (bits & 2) != 0;
    o.includeMaterials = (bits & 4) != 0;
    o.sortByMaterial = (bits & 8) != 0;
    return o;
}

TEST(CompressCharSet, MatchesTheLiteralPipelineForEveryOption)
{
    // The fixed seed repeats the same projects, so a round number in a failure message can be
    // found again.
    std::mt19937 rng(104);
    for (int round = 0; round < 150; ++round) {
        const Project original = RandomProject(rng);
        for (int bits = 0; bits < 16; ++bits) {
            SCOPED_TRACE(testing::Message() << "round " << round << " options " << bits);
            const CompressOptions o = OptionsFromBits(bits);
            Project fast = CopyProject(original);
            Project literal = CopyProject(original);
            CompressCharSet(fast, o);
            LiteralCompress(literal, o);
            // An empty text means no difference was found. The two projects are separate copies,
            // as both functions change theirs in place.
            ASSERT_EQ(ProjectDifference(fast, literal), "");
        }
    }
}

TEST(CompressCharSet, KeepsEveryCellAndExpandGivesItBack)
{
    std::mt19937 rng(7);
    for (int round = 0; round < 100; ++round) {
        const Project original = RandomProject(rng);
        for (int bits = 0; bits < 16; ++bits) {
            SCOPED_TRACE(testing::Message() << "round " << round << " options " << bits);
            const CompressOptions o = OptionsFromBits(bits);
            Project p = CopyProject(original);
            CompressCharSet(p, o);
            const std::size_t cells = p.cellChars.size();
            const bool colours = o.includeColours && p.ramMode == RamPerCell;
            for (std::size_t k = 0; k < cells; ++k) {
                ASSERT_LT(p.cellChars[k], static_cast<std::uint32_t>(p.charSet->count));
                const Char got = CharAt(p, p.cellChars[k]);
                const Char want = CharAt(original, k);
                ASSERT_TRUE(std::equal(got.begin(), got.begin() + 8, want.begin())) << "cell " << k;
                // Taken after compression: the character's attribute has to match the cell's,
                // which may have lost its colour when the cell is blank.
                const std::uint8_t cellAttrib = p.cellAttribs[k];
                const bool blank = std::all_of(want.begin(), want.begin() + 8, [](std::uint8_t b) { return b == 0; });
                ASSERT_EQ(cellAttrib & 0xF0, original.cellAttribs[k] & 0xF0);
                ASSERT_EQ(cellAttrib & 0x0F, o.removeBlankColours && blank ? 0 : original.cellAttribs[k] & 0x0F);
                ASSERT_EQ(got[8] & 0xF0, o.includeMaterials ? cellAttrib & 0xF0 : 0);
                ASSERT_EQ(got[8] & 0x0F, colours ? cellAttrib & 0x0F : 0);
            }
            // Expansion brings back the cell count and the pixels. The characters' old attributes
            // were overwritten, so they are not compared with the original.
            ExpandCharSet(p);
            ASSERT_EQ(static_cast<std::size_t>(p.charSet->count), cells);
            ASSERT_EQ(IsCharSetCompressed(p), 0);
            for (std::size_t k = 0; k < cells; ++k) {
                const Char got = CharAt(p, k);
                const Char want = CharAt(original, k);
                ASSERT_TRUE(std::equal(got.begin(), got.begin() + 8, want.begin())) << "cell " << k;
            }
        }
    }
}

// One merge pass on arbitrary states, also with cells naming characters
// past the set and non-identity mappings.
TEST(MergeDuplicateChars, OnePassMatchesThePairwiseScan)
{
    std::mt19937 rng(9);
    std::uniform_int_distribution<int> any(0, 255);
    for (int round = 0; round < 500; ++round) {
        // The count may be 0, so the passes also run on an empty set.
        const std::size_t n = static_cast<std::size_t>(any(rng) % 24);
        // Two entries differ from A and from the empty character in the attribute alone, so a
        // merge that ignored the ninth byte would fail here.
        const std::vector<Char> pool = {Empty, A, B, Pixels(0x11, 1), Pixels(0, 0x10)};
        std::vector<Char> chars(n);
        for (auto& c : chars)
            c = pool[static_cast<std::size_t>(any(rng)) % pool.size()];
        Project fast = Expanded(chars);
        // The indexes run up to n + 2, three past the valid range; adding 3 also avoids a
        // remainder by zero when n is 0.
        for (auto& c : fast.cellChars)
            c = static_cast<std::uint32_t>(any(rng)) % static_cast<std::uint32_t>(n + 3);
        Project literal = CopyProject(fast);
        // Later passes start from the slots emptied by earlier ones, which a single pass on fresh
        // characters would not show.
        for (int pass = 0; pass < 3; ++pass) {
            SCOPED_TRACE(testing::Message() << "round " << round << " pass " << pass);
            MergeDuplicateChars(fast);
            LiteralMerge(literal);
            ASSERT_EQ(fast.charSet->data, literal.charSet->data);
            ASSERT_EQ(fast.cellChars, literal.cellChars);
        }
        PackEmptyChars(fast);
        LiteralPack(literal);
        ASSERT_EQ(fast.charSet->count, literal.charSet->count);
        ASSERT_EQ(fast.charSet->data, literal.charSet->data);
        ASSERT_EQ(fast.cellChars, literal.cellChars);
    }
}

}  // namespace
