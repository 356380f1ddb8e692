// The SEUCK compatibility checks: which message, the first failing check only.

#include <gtest/gtest.h>

#include <string>

#include "editor/seuck_commands.h"

namespace {

const std::string TileSizeText = "Project is not SEUCK compatible. Use 5x5 tiles.";
const std::string TilesText = "Project is not SEUCK compatible. Max 128 tiles.";
const std::string CharsText = "Project is not SEUCK compatible. Max 254 characters.";
// The runs of 31 and 33 spaces and the blank line belong to the expected text, as the whole
// message is compared character by character.
const std::string MapText = "Project is not SEUCK compatible - Wrong map size." + std::string(31, ' ') + "\n\n" +
                            "For standard SEUCK use an 8 x 512 map." + std::string(33, ' ') +
                            "For sideways SEUCK use an 819 x 5 map.";
const std::string MultiText = "Project is not SEUCK compatible. Use Multi-colour mode.";
const std::string PerTileText = "Project is not SEUCK compatible. Use Per-tile colouring.";

// The defaults describe a project that passes, so a case lists values just up to the one it
// changes. Cases fill the members by position, so their order must not change without changing the
// table.
struct Shape {
    std::int32_t tileSize = 5, tiles = 128, chars = 254, width = 8, height = 512;
    std::uint8_t multicolour = 1;
    RamMode mode = RamPerTile;
};

// The colour settings are written after the reset, so they hold whatever the reset puts there. A
// character count of 0 asks for one character per cell: 128 tiles of 25 cells give 3200, far above
// the limit of 254.
Project Make(const Shape& s)
{
    Project p;
    AllocateProject(p, s.tileSize, s.tiles, s.width, s.height, s.chars);
    ResetProject(p, 1);
    p.multicolour = s.multicolour;
    p.ramMode = s.mode;
    return p;
}

// The table fixes the order of the checks: tile size, tiles, characters, map size, multi-colour,
// colouring mode. Many cases break two or more limits to prove it: 129 tiles with 255 characters
// must report the tiles. The limits themselves, 128 and 254, pass.
TEST(SeuckCompatibility, FirstFailingCheckOnly)
{
    struct Case {
        const char* what;
        Shape shape;
        const std::string* message;  // nullptr: compatible
    };
    const Case cases[] = {
        {"standard", {}, nullptr},
        {"sideways", {5, 128, 254, 819, 5}, nullptr},
        {"fewer tiles and characters", {5, 1, 1, 8, 512}, nullptr},
        {"fails every check", {4, 200, 300, 10, 10, 0, RamGlobal}, &TileSizeText},
        {"tile size 4, 200 tiles", {4, 200, 0, 8, 512}, &TileSizeText},
        {"129 tiles, 255 characters", {5, 129, 255, 8, 512}, &TilesText},
        {"255 characters, wrong map", {5, 128, 255, 9, 512}, &CharsText},
        {"expanded 5 x 5 set", {5, 128, 0, 8, 512}, &CharsText},
        {"8 x 511 map, hi-res", {5, 128, 254, 8, 511, 0}, &MapText},
        {"819 x 4 map", {5, 128, 254, 819, 4}, &MapText},
        {"512 x 8 map", {5, 128, 254, 512, 8}, &MapText},
        {"hi-res, Global", {5, 128, 254, 8, 512, 0, RamGlobal}, &MultiText},
        {"Global", {5, 128, 200, 819, 5, 1, RamGlobal}, &PerTileText},
        {"Per Tile Cell", {5, 128, 254, 8, 512, 1, RamPerCell}, &PerTileText},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto message = SeuckIncompatibility(Make(c.shape));
        if (c.message)
            EXPECT_EQ(message.value_or("(compatible)"), *c.message);
        else
            EXPECT_FALSE(message.has_value()) << *message;
    }
}

}  // namespace
