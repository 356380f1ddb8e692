/*
 * Tests a project against a table of conditions and hands back the text of the first one that does
 * not hold. Each row pairs a plain function with its message, so a further rule is one more row
 * and the search loop stays as it is.
 */
#include "editor/seuck_commands.h"

#include <array>

namespace {

// A project without a map fits no size, so it gets the wrong-size message.
bool MapIs(const Project& p, std::int32_t width, std::int32_t height)
{
    return p.map && p.map->width == width && p.map->height == height;
}

struct Check {
    bool (*holds)(const Project&);
    const char* message;
};

// The order decides which message wins: 6x6 tiles and 200 of them report only the tile size.
const std::array<Check, 6> Checks = {{
    {[](const Project& p) { return p.tileSize == 5; }, "Project is not SEUCK compatible. Use 5x5 tiles."},
    {[](const Project& p) { return p.tileCount <= 128; }, "Project is not SEUCK compatible. Max 128 tiles."},
    {[](const Project& p) { return p.charSet && p.charSet->count <= 254; },
     "Project is not SEUCK compatible. Max 254 characters."},
    {[](const Project& p) { return MapIs(p, 8, 512) || MapIs(p, 819, 5); },
     "Project is not SEUCK compatible - Wrong map size.                               \n"
     "\n"
     "For standard SEUCK use an 8 x 512 map.                                 "
     "For sideways SEUCK use an 819 x 5 map."},
    {[](const Project& p) { return p.multicolour == 1; }, "Project is not SEUCK compatible. Use Multi-colour mode."},
    {[](const Project& p) { return p.ramMode == RamPerTile; },
     "Project is not SEUCK compatible. Use Per-tile colouring."},
}};

}  // namespace

std::optional<std::string> SeuckIncompatibility(const Project& project)
{
    for (const Check& check : Checks)
        if (!check.holds(project))
            return std::string(check.message);
    return std::nullopt;
}
