/*
 * Holds the ripper's decisions apart from its window: it turns control positions into addresses
 * and label texts, and maps each kind of change to the steps the dialog must run. The rips
 * themselves are passed on to the snapshot functions. The saved settings are globals that last for
 * the run; SaveRipperSettings must have filled them before SavedRipperPositions gives usable
 * positions.
 */
#include "ripper/ripper_rules.h"

#include <cstdio>

#include "model/chars.h"
#include "ripper/snapshot.h"

// Bank 0 is a valid choice, so -1 marks the unsaved state for the whole group; the zeros below
// mean nothing until this changes.
std::int32_t SavedCharBank = -1;
std::int32_t SavedAttribAddress = 0;
std::int32_t SavedTileAddress = 0;
std::int32_t SavedMapAddress = 0;
std::int32_t SavedMapWidth = 0;
std::int32_t SavedMapHeight = 0;

namespace {

// One bank is 256 characters of 8 bytes.
constexpr std::int32_t CharBankBytes = 2048;
constexpr std::int32_t PageBytes = 256;

std::int32_t PageAddress(std::int32_t page, std::int32_t offset)
{
    // Page 4 with offset 16 gives 4 * 256 + 16 = 1040, or $0410. The highest setting, 255 and 255,
    // gives 65535.
    return page * PageBytes + offset;
}

// "<title> : <number> ($<from> - $<to>)"; to is 64-bit, a large map ends far past the image.
std::string RangeLabel(const char* title, std::int32_t number, std::int64_t from, std::int64_t to)
{
    char text[96];
    std::snprintf(text, sizeof text, "%s : %d ($%04llX - $%04llX)", title, number, static_cast<long long>(from),
                  static_cast<long long>(to));
    return text;
}

std::int64_t LastByte(std::int32_t address, std::uint64_t length)
{
    // The end is inclusive: 2048 bytes from 0 end at 2047. Both values are widened before the
    // addition so that a large map cannot overflow 32 bits.
    return static_cast<std::int64_t>(address) + static_cast<std::int64_t>(length) - 1;
}

}  // namespace

std::int32_t CharAddress(const RipperPositions& at)
{
    return at.charBank * CharBankBytes;
}

std::int32_t AttribAddress(const RipperPositions& at)
{
    return PageAddress(at.attribPage, at.attribOffset);
}

std::int32_t TileAddress(const RipperPositions& at)
{
    return PageAddress(at.tilePage, at.tileOffset);
}

std::int32_t MapAddress(const RipperPositions& at)
{
    return PageAddress(at.mapPage, at.mapOffset);
}

RipperLabels RipperLabelTexts(const RipperPositions& at, const Project& project)
{
    const std::uint64_t mapCells = project.map ? MapCellCount(*project.map) : 0;
    RipperLabels labels;
    // The character and attribute ranges have fixed lengths, even if the set holds fewer
    // characters than a rip could fill; the map and tile ranges follow the project's cell counts.
    labels.chars = RangeLabel("Character Set", at.charBank, CharAddress(at), LastByte(CharAddress(at), CharBankBytes));
    labels.attribs =
        RangeLabel("Character Attributes", at.attribPage, AttribAddress(at), LastByte(AttribAddress(at), PageBytes));
    labels.map = RangeLabel("Map", at.mapPage, MapAddress(at), LastByte(MapAddress(at), mapCells));
    labels.tiles = RangeLabel("Tile Set", at.tilePage, TileAddress(at), LastByte(TileAddress(at), CellCount(project)));
    return labels;
}

RipStep RipStepFor(RipperControl control)
{
    RipStep step;
    switch (control) {
    case RipperControl::Chars:
    // New shapes or colours also change how the tiles look, so both views are redrawn.
    case RipperControl::Attribs:
        step.page = MainPage::Tiles;
        step.rip = control == RipperControl::Chars ? RipKind::Chars : RipKind::Attribs;
        step.drawCharSet = true;
        step.drawTileSet = true;
        break;
    case RipperControl::Tiles:
        step.page = MainPage::Tiles;
        step.rip = RipKind::Tiles;
        step.drawTileSet = true;
        break;
    case RipperControl::Map:
        step.page = MainPage::Map;
        step.rip = RipKind::Map;
        step.drawMap = true;
        break;
    // The page stays Unchanged here, and the whole Map page is updated instead of only the map
    // being drawn.
    case RipperControl::MapSize:
        step.resizeMap = true;
        step.rip = RipKind::Map;
        step.updateMapPage = true;
        break;
    }
    return step;
}

std::int32_t RipAddress(RipKind rip, const RipperPositions& at)
{
    switch (rip) {
    case RipKind::Chars: return CharAddress(at);
    case RipKind::Attribs: return AttribAddress(at);
    case RipKind::Tiles: return TileAddress(at);
    // The map case leaves the switch for the final return, which gives the function a result on
    // every path.
    case RipKind::Map: break;
    }
    return MapAddress(at);
}

void RunRip(Project& project, RipKind rip, std::int32_t address)
{
    switch (rip) {
    case RipKind::Chars: RipChars(project, address); break;
    case RipKind::Attribs: RipAttribs(project, address); break;
    case RipKind::Tiles: RipTiles(project, address); break;
    case RipKind::Map: RipMap(project, address); break;
    }
}

void SaveRipperSettings(const RipperPositions& at, std::int32_t mapWidth, std::int32_t mapHeight)
{
    SavedCharBank = at.charBank;
    // Page and offset are stored as one address. Nothing is lost while offsets stay within 0 to
    // 255: page 3 and offset 7 become 775, and 775 >> 8 is 3 while 775 & 0xFF is 7.
    SavedAttribAddress = AttribAddress(at);
    SavedTileAddress = TileAddress(at);
    SavedMapAddress = MapAddress(at);
    SavedMapWidth = mapWidth;
    SavedMapHeight = mapHeight;
}

bool RipperSettingsSaved()
{
    return SavedCharBank != -1;
}

RipperPositions SavedRipperPositions()
{
    RipperPositions at;
    at.charBank = SavedCharBank;
    at.attribPage = SavedAttribAddress >> 8;
    at.attribOffset = SavedAttribAddress & 0xFF;
    at.tilePage = SavedTileAddress >> 8;
    at.tileOffset = SavedTileAddress & 0xFF;
    at.mapPage = SavedMapAddress >> 8;
    at.mapOffset = SavedMapAddress & 0xFF;
    return at;
}

bool RipperLaunchAsks(const Project& project)
{
    // A project without a character set counts as empty, so nothing is asked.
    return project.charSet && !IsCharSetEmpty(*project.charSet);
}

void MakeRipperProject(Project& project)
{
    constexpr std::int32_t Tiles = 256, MapWidth = 40, MapHeight = 25, Chars = 256;
    // The size is copied before FreeProject so that the new project is sure to keep it.
    const std::int32_t tileSize = project.tileSize;
    FreeProject(project);
    AllocateProject(project, tileSize, Tiles, MapWidth, MapHeight, Chars);
    ResetProject(project, 0);
}
