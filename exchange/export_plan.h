#pragma once
// What the export dialog decides, without a window: the load address an
// address text gives, the attribute table a project preselects, the size
// shown per item, which address edits are open, and the files an OK writes.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "model/project.h"

// The four items, in the dialog's row order.
enum ExportItem : std::size_t { ExportChars, ExportTiles, ExportMapCells, ExportAttribs };
constexpr std::size_t ExportItemCount = 4;

enum class AttribTable { PerTile, PerCell, PerChar };

// One to four hexadecimal digits, capitals only ("0801" is 0x801); -1 for an
// empty text or any other character (a small letter, a blank, a "$").
std::int32_t ParseHexAddress(const std::string& text);

// Global RAM colouring exports the per-character table, Per Tile the per-tile
// one, Per Tile Cell the per-cell one.
AttribTable PreselectedAttribTable(std::uint8_t ramMode);

// The data bytes of each item, without a PRG header.
std::array<std::uint64_t, ExportItemCount> ExportDataSizes(const Project& project, AttribTable table);
// "1024 bytes"
std::string SizeLabelText(std::uint64_t bytes);

// An item's address is typed only when the item is ticked and PRG files are made.
bool AddressEditEnabled(bool ticked, bool prg);

// Everything the dialog's controls hold.
struct ExportChoices {
    std::array<bool, ExportItemCount> ticked{true, true, true, true};
    bool prg = false;
    std::array<std::string, ExportItemCount> addresses{"0", "0", "0", "0"};
    AttribTable attribTable = AttribTable::PerTile;
};

using ExportWriter = bool (*)(const Project& project, const std::string& path, std::int32_t loadAddress);

struct ExportFile {
    std::string defaultName;  // offered by the save dialog: "chars.raw", "attribs.prg", ...
    ExportWriter writer;
    std::int32_t loadAddress;  // RawLoadAddress for raw data
};

struct ExportPlan {
    // Under PRG every address must be valid, also those of unticked items;
    // otherwise nothing is written and the dialog stays open.
    bool addressesValid = true;
    std::vector<ExportFile> files;  // ticked items in row order
};

extern const char* const InvalidAddressesText;  // "Not all PRG addresses are valid"

ExportPlan PlanExport(const ExportChoices& choices);

// Writes the plan's files one after the other: choose answers the path for a
// default name (nullopt skips that file alone), report gets WriteFailedText
// of each file that could not be written. Answers the paths that failed.
std::vector<std::string> RunExportPlan(const Project& project, const ExportPlan& plan,
                                       const std::function<std::optional<std::string>(const std::string&)>& choose,
                                       const std::function<void(const std::string&)>& report);
