#pragma once
// What the snapshot ripper dialog decides, without its window: the addresses
// its controls name, the texts of its labels, which rip each control runs and
// which page and views of the main window follow it, and the settings kept
// from its last Done or Quit for the rest of the run.

#include <cstdint>
#include <string>

#include "model/project.h"

// The positions of the dialog's address controls.
struct RipperPositions {
    std::int32_t charBank = 0;    // 0 to 31
    std::int32_t attribPage = 0;  // pages and offsets 0 to 255
    std::int32_t attribOffset = 0;
    std::int32_t tilePage = 0;
    std::int32_t tileOffset = 0;
    std::int32_t mapPage = 0;
    std::int32_t mapOffset = 0;
};

std::int32_t CharAddress(const RipperPositions& at);
std::int32_t AttribAddress(const RipperPositions& at);
std::int32_t TileAddress(const RipperPositions& at);
std::int32_t MapAddress(const RipperPositions& at);

struct RipperLabels {
    std::string chars, attribs, map, tiles;
};
// Addresses in upper-case hexadecimal of at least four digits.
RipperLabels RipperLabelTexts(const RipperPositions& at, const Project& project);

enum class RipKind { Chars, Attribs, Tiles, Map };
// What moved: an address control of one kind, or the map size.
enum class RipperControl { Chars, Attribs, Tiles, Map, MapSize };
enum class MainPage { Unchanged, Tiles, Map };

// What one change of a control does, in this order: show the page, resize
// the map, rip, update the labels, then redraw the views or the Map page.
struct RipStep {
    MainPage page = MainPage::Unchanged;
    bool resizeMap = false;
    RipKind rip = RipKind::Map;
    bool drawCharSet = false;
    bool drawTileSet = false;
    bool drawMap = false;
    bool updateMapPage = false;
};
RipStep RipStepFor(RipperControl control);

std::int32_t RipAddress(RipKind rip, const RipperPositions& at);
// The rip of that kind from RamImage into the project.
void RunRip(Project& project, RipKind rip, std::int32_t address);

// From the last Done or Quit; SavedCharBank -1: nothing saved yet.
extern std::int32_t SavedCharBank;
extern std::int32_t SavedAttribAddress;
extern std::int32_t SavedTileAddress;
extern std::int32_t SavedMapAddress;
extern std::int32_t SavedMapWidth;
extern std::int32_t SavedMapHeight;

void SaveRipperSettings(const RipperPositions& at, std::int32_t mapWidth, std::int32_t mapHeight);
bool RipperSettingsSaved();
// The saved addresses as bank, pages and offsets.
RipperPositions SavedRipperPositions();

// Launching the ripper asks first unless the character set is empty.
bool RipperLaunchAsks(const Project& project);
// The empty project the ripper rips into: 256 tiles of the current size, 256
// blank characters, a 40 x 25 map of tile 0; the colours and modes stay.
void MakeRipperProject(Project& project);
