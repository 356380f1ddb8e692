// The ripper dialog's decisions without its window: addresses, labels, the
// step each control runs, the kept settings and the project it rips into.
#include <gtest/gtest.h>

#include "model/chars.h"
#include "model/map.h"
#include "ripper/ripper_rules.h"
#include "support/project_dump.h"

namespace {

// The tile size is set before MakeRipperProject, which keeps it and sizes the tile cells by it.
// Setting it afterwards would leave cells for the default size.
Project RipperProject(std::int32_t tileSize)
{
    Project p;
    InitDefaultProject(p);
    p.tileSize = tileSize;
    MakeRipperProject(p);
    return p;
}

TEST(RipperLabels, AddressesInFourOrMoreHexDigits)
{
    // The number after each name is the bank or page in decimal, and the range runs to the last
    // byte ripped. In the second case 256 tiles of 5 x 5 cells take 0x1900 bytes, so from $ABCD
    // they end at $C4CC. The ends are not wrapped at 64K: 256 attributes from $FFFF end at $100FE,
    // in five digits.
    struct Case {
        RipperPositions at;
        std::int32_t tileSize, mapWidth, mapHeight;
        RipperLabels labels;
    };
    const Case cases[] = {
        {{}, 4, 40, 25,
         {"Character Set : 0 ($0000 - $07FF)", "Character Attributes : 0 ($0000 - $00FF)", "Map : 0 ($0000 - $03E7)",
          "Tile Set : 0 ($0000 - $0FFF)"}},
        {{31, 255, 255, 0xAB, 0xCD, 0x12, 0x34}, 5, 1, 1,
         {"Character Set : 31 ($F800 - $FFFF)", "Character Attributes : 255 ($FFFF - $100FE)",
          "Map : 18 ($1234 - $1234)", "Tile Set : 171 ($ABCD - $C4CC)"}},
        {{1, 0, 0x0F, 255, 255, 255, 255}, 1, 4096, 4096,
         {"Character Set : 1 ($0800 - $0FFF)", "Character Attributes : 0 ($000F - $010E)",
          "Map : 255 ($FFFF - $100FFFE)", "Tile Set : 255 ($FFFF - $100FE)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.labels.chars);
        Project p = RipperProject(c.tileSize);
        // Must follow RipperProject, which makes the map 40 x 25 again.
        ResizeMap(p, c.mapWidth, c.mapHeight);
        const RipperLabels labels = RipperLabelTexts(c.at, p);
        EXPECT_EQ(labels.chars, c.labels.chars);
        EXPECT_EQ(labels.attribs, c.labels.attribs);
        EXPECT_EQ(labels.map, c.labels.map);
        EXPECT_EQ(labels.tiles, c.labels.tiles);
    }
}

TEST(RipperAddresses, BankTimes2048AndPageTimes256PlusOffset)
{
    // The fields are the character bank, then page and offset for attributes, tiles and map.
    // Attributes at page 1, offset 2 lie at 256 + 2 = 0x102, and 255 with 255 reaches the top
    // address 0xFFFF.
    const RipperPositions at{3, 1, 2, 4, 5, 255, 255};
    EXPECT_EQ(RipAddress(RipKind::Chars, at), 3 * 2048);
    EXPECT_EQ(RipAddress(RipKind::Attribs, at), 0x102);
    EXPECT_EQ(RipAddress(RipKind::Tiles, at), 0x405);
    EXPECT_EQ(RipAddress(RipKind::Map, at), 0xFFFF);
}

TEST(RipperSteps, EachControlRunsItsRipOnItsPageAndRedrawsItsViews)
{
    // New characters or attributes redraw the tile set as well, because tiles are made of
    // characters. The map size is the one control that resizes before it rips, and it leaves the
    // main window's page alone.
    struct Case {
        RipperControl control;
        MainPage page;
        bool resize;
        RipKind rip;
        bool charSet, tileSet, map, mapPage;
    };
    const Case cases[] = {
        {RipperControl::Chars, MainPage::Tiles, false, RipKind::Chars, true, true, false, false},
        {RipperControl::Attribs, MainPage::Tiles, false, RipKind::Attribs, true, true, false, false},
        {RipperControl::Tiles, MainPage::Tiles, false, RipKind::Tiles, false, true, false, false},
        {RipperControl::Map, MainPage::Map, false, RipKind::Map, false, false, true, false},
        {RipperControl::MapSize, MainPage::Unchanged, true, RipKind::Map, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.control));
        const RipStep s = RipStepFor(c.control);
        EXPECT_EQ(s.page, c.page);
        EXPECT_EQ(s.resizeMap, c.resize);
        EXPECT_EQ(s.rip, c.rip);
        EXPECT_EQ(s.drawCharSet, c.charSet);
        EXPECT_EQ(s.drawTileSet, c.tileSet);
        EXPECT_EQ(s.drawMap, c.map);
        EXPECT_EQ(s.updateMapPage, c.mapPage);
    }
}

TEST(RipperSettings, SavedAddressesComeBackAsPagesAndOffsets)
{
    // -1 marks that nothing is saved. The settings are globals, so the test sets this itself
    // rather than rely on the tests before it.
    SavedCharBank = -1;
    EXPECT_FALSE(RipperSettingsSaved());
    // Page and offset are saved joined as one address and split again on the way back: 0x12 and
    // 0x34 become 0x1234. The values 0xFF and 0x01 would show a swap or a carry between the two
    // halves.
    const RipperPositions at{7, 0x12, 0x34, 0xFF, 0x01, 0x80, 0xFF};
    SaveRipperSettings(at, 4096, 1);
    EXPECT_TRUE(RipperSettingsSaved());
    EXPECT_EQ(SavedAttribAddress, 0x1234);
    EXPECT_EQ(SavedTileAddress, 0xFF01);
    EXPECT_EQ(SavedMapAddress, 0x80FF);
    EXPECT_EQ(SavedMapWidth, 4096);
    EXPECT_EQ(SavedMapHeight, 1);
    const RipperPositions back = SavedRipperPositions();
    EXPECT_EQ(back.charBank, 7);
    EXPECT_EQ(back.attribPage, 0x12);
    EXPECT_EQ(back.attribOffset, 0x34);
    EXPECT_EQ(back.tilePage, 0xFF);
    EXPECT_EQ(back.tileOffset, 0x01);
    EXPECT_EQ(back.mapPage, 0x80);
    EXPECT_EQ(back.mapOffset, 0xFF);
    // Puts the mark back, so that later tests in this program find nothing saved.
    SavedCharBank = -1;
}

TEST(RipperProject, EmptyWithTheCurrentTileSizeKeepingColoursAndModes)
{
    Project p;
    FillDistinctProject(p);
    p.tileSize = 3;
    // Each colour gets a different value, so that a mix-up between them would show.
    p.bgColour = 2;
    p.mc1Colour = 3;
    p.mc2Colour = 4;
    p.ramColour = 5;
    p.multicolour = 0;
    p.ramMode = RamPerCell;
    // The filled project has drawn characters, so launching over it must ask.
    EXPECT_TRUE(RipperLaunchAsks(p));
    MakeRipperProject(p);
    EXPECT_EQ(p.tileSize, 3);
    EXPECT_EQ(p.tileCount, 256);
    EXPECT_EQ(p.charSet->count, 256);
    EXPECT_EQ(p.map->width, 40);
    EXPECT_EQ(p.map->height, 25);
    EXPECT_EQ(p.map->cells, std::vector<std::uint8_t>(1000, 0));
    // 256 tiles of 3 x 3 cells make 2304 cells, numbered in sequence: cell 300 holds 300, which is
    // more than a byte can carry.
    EXPECT_EQ(p.cellChars.size(), 256u * 9);
    EXPECT_EQ(p.cellChars[300], 300u);
    EXPECT_EQ((std::vector<int>{p.bgColour, p.mc1Colour, p.mc2Colour, p.ramColour, p.multicolour, p.ramMode}),
              (std::vector<int>{2, 3, 4, 5, 0, RamPerCell}));
    EXPECT_FALSE(RipperLaunchAsks(p));
    // Character 200, row 3, at byte 1803. A single set byte far into the set is enough to make the
    // launch ask again.
    p.charSet->data[9 * 200 + 3] = 1;
    EXPECT_TRUE(RipperLaunchAsks(p));
}

}  // namespace
