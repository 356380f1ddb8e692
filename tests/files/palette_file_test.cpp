/*
 * Feeds palette texts to the loader and checks how many palettes it counts, their names and their
 * colours. The texts are built from a seed: Colours and Palette write them, and ColourValue works
 * out the same numbers for the comparison, so the two formulas must stay alike. Cases() holds the
 * format's edge cases as a table, which one test runs through real files. The other tests cover
 * digits, unreadable paths, the character helpers and the built-in palette.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstring>
#include <string>
#include <vector>

#include "files/palette_file.h"
#include "files/test_support.h"

using namespace testsupport;

namespace {

// Colour n is n times 0x010203, cut to 24 bits: seed 1 starts with #010203, then #020406. The
// multiplication binds before the mask. The string `end` follows each colour, the last one
// included.
std::string Colours(int first, int count, const std::string& end = " ")
{
    std::string s;
    for (int i = 0; i < count; ++i) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "#%06X", (first + i) * 0x010203 & 0xFFFFFF);
        s += buf + end;
    }
    return s;
}

std::uint32_t ColourValue(int first, int i) { return std::uint32_t((first + i) * 0x010203 & 0xFFFFFF); }

std::string Palette(const std::string& name, int first, const std::string& end = " ")
{
    return "\"" + name + "\" " + Colours(first, 16, end) + "\n";
}

// The lists names and firsts run in parallel and need one element for each palette that answer
// counts.
struct PaletteCase {
    const char* what;
    std::string text;
    int answer;
    std::vector<std::string> names;  // of the counted palettes
    std::vector<int> firsts;         // their first colour seed
};

std::vector<PaletteCase> Cases()
{
    std::string many;
    // More palettes than the capacity of 20 that the test passes: the first 20 are expected and
    // the other 5 dropped.
    for (int i = 0; i < 25; ++i)
        many += Palette("P" + std::to_string(i), i);
    std::vector<std::string> twenty;
    std::vector<int> twentyFirsts;
    for (int i = 0; i < 20; ++i)
        twenty.push_back("P" + std::to_string(i)), twentyFirsts.push_back(i);
    // The lengths on both sides of the limit: 31 characters are kept, while 32 end the reading, so
    // a palette after that one is not reached.
    const std::string n31(31, 'x'), n32(32, 'y');
    std::string noEnd = Palette("last", 4);
    noEnd.erase(noEnd.find_last_not_of(" \n") + 1);  // the file ends right after the last digit
    // In the short palette case A has seeds 1 to 15 and B starts at seed 16, so B's first colour
    // completes A exactly as ColourValue(1, 15) expects. B is then one short and lost, and reading
    // goes on with C. A wrong digit count instead drops just the palette it stands in.
    return {
        {"complete", Palette("Vice", 1), 1, {"Vice"}, {1}},
        {"short", "\"Short\" " + Colours(1, 15), 0, {}, {}},
        {"text without a palette", "hello world", 0, {}, {}},
        {"25 palettes", many, 20, twenty, twentyFirsts},
        {"name of 31", Palette(n31, 2), 1, {n31}, {2}},
        {"name of 32 ends the reading", Palette("A", 1) + Palette(n32, 2) + Palette("C", 3), 1, {"A"}, {1}},
        {"empty name", Palette("", 3), 1, {""}, {3}},
        {"line end inside a name", Palette("two\nlines", 3), 1, {"two\nlines"}, {3}},
        {"comma ends", Palette("c", 5, ","), 1, {"c"}, {5}},
        {"semicolon ends", Palette("s", 5, ";"), 1, {"s"}, {5}},
        {"line feed ends", Palette("n", 5, "\n"), 1, {"n"}, {5}},
        {"CR LF ends", Palette("r", 5, "\r\n"), 1, {"r"}, {5}},
        {"end of file ends", noEnd, 1, {"last"}, {4}},
        {"tab runs into the next colour", Palette("t", 5, "\t"), 0, {}, {}},
        {"five digits drop the palette", "\"bad\" #12345 " + Colours(1, 15) + Palette("good", 7), 1, {"good"}, {7}},
        {"seven digits drop the palette", "\"bad\" #1234567 " + Colours(1, 15) + Palette("good", 7), 1, {"good"},
         {7}},
        {"text between name and colours is skipped", "\"n\" \"ignored\" junk " + Colours(9, 16), 1, {"n"}, {9}},
        {"a short palette takes the next one's first colour and that one is lost",
         "\"A\" " + Colours(1, 15) + Palette("B", 16) + Palette("C", 3), 2, {"A", "C"}, {1, 3}},
        {"unclosed name", Palette("ok", 1) + "\"never closed", 1, {"ok"}, {1}},
    };
}

TEST(PaletteFile, ReadsEachCase)
{
    for (const PaletteCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        WriteText(dir.File("palettes.pal"), c.text);
        // One entry more than the capacity passed below. It must stay zero, which shows a write
        // past the end.
        std::vector<PaletteEntry> table(21);
        // Takes the folder; the file name palettes.pal is the loader's own.
        const int answer = LoadPalettes(dir.path.string(), table.data(), 20);
        // Ends the case on a wrong count, since the loop indexes names and firsts by it.
        ASSERT_EQ(answer, c.answer);
        for (int i = 0; i < answer; ++i) {
            EXPECT_EQ(std::string(table[i].name.data()), c.names[i]);
            EXPECT_EQ(table[i].name[PaletteNameSize - 1], '\0');
            for (int k = 0; k < 16; ++k)
                EXPECT_EQ(table[i].colours[k], ColourValue(c.firsts[i], k)) << i << " " << k;
        }
        // Nothing is ever stored past the capacity.
        EXPECT_EQ(table[20].name[0], '\0');
        EXPECT_EQ(table[20].colours[0], 0u);
    }
}

TEST(PaletteFile, DigitsOfEitherCaseAndSeparatorsInsideAColour)
{
    TempDir dir;
    // Three colours here and 13 below make the 16 a palette needs. The dashes are skipped, so
    // #12-34-56 reads as 0x123456.
    std::string text = "\"mixed\" #ABCDEF #abcdef #12-34-56 ";
    text += Colours(0, 13);
    WriteText(dir.File("p.pal"), text);
    PaletteEntry table[1];
    ASSERT_EQ(LoadPaletteFile(dir.File("p.pal"), table, 1), 1);
    EXPECT_EQ(table[0].colours[0], 0xABCDEFu);
    EXPECT_EQ(table[0].colours[1], 0xABCDEFu);
    EXPECT_EQ(table[0].colours[2], 0x123456u);
}

// -1 means that nothing could be read, unlike the 0 for a readable text without a palette. An
// empty file belongs to the first group.
TEST(PaletteFile, MissingEmptyOrIrregularFilesAnswerMinusOne)
{
    TempDir dir;
    WriteText(dir.File("empty.pal"), "");
    ASSERT_EQ(::mkfifo(dir.File("fifo").c_str(), 0600), 0);
    PaletteEntry table[20];
    for (const std::string& path : {dir.File("missing.pal"), dir.File("empty.pal"), dir.File("fifo"),
                                    dir.path.string(), std::string("/dev/zero"), std::string()})
        EXPECT_EQ(LoadPaletteFile(path, table, 20), -1) << path;
    EXPECT_EQ(LoadPalettes(dir.File("nowhere"), table, 20), -1);
}

TEST(PaletteFile, CharacterFunctions)
{
    EXPECT_TRUE(IsHexDigit('0'));
    EXPECT_TRUE(IsHexDigit('f'));
    EXPECT_TRUE(IsHexDigit('F'));
    EXPECT_FALSE(IsHexDigit('g'));
    // A negative argument, such as an end-of-file value, must be answered and not used as a table
    // index.
    EXPECT_FALSE(IsHexDigit(-1));
    EXPECT_EQ(HexDigitValue('a'), 10);
    EXPECT_EQ(HexDigitValue('A'), 10);
    EXPECT_EQ(HexDigitValue('9'), 9);
    // Zero is a valid digit value, so a character that is no digit answers -1.
    EXPECT_EQ(HexDigitValue('#'), -1);
    EXPECT_EQ(ParseHex6("6C5eB5"), 0x6C5EB5);
}

TEST(PaletteFile, BuiltInPepto)
{
    EXPECT_STREQ(PeptoPalette.name.data(), "Pepto");
    EXPECT_EQ(PeptoPalette.colours[0], 0x000000u);
    EXPECT_EQ(PeptoPalette.colours[1], 0xFFFFFFu);
    EXPECT_EQ(PeptoPalette.colours[6], 0x352879u);
    EXPECT_EQ(PeptoPalette.colours[9], 0x433900u);
    EXPECT_EQ(PeptoPalette.colours[13], 0x9AD284u);
    EXPECT_EQ(PeptoPalette.colours[15], 0x959595u);
}

}  // namespace
