/*
 * Makes the export dialog's decisions from plain values and carries them out without touching a
 * window. PlanExport turns the choices into a list of default names, writer functions and load
 * addresses; RunExportPlan walks that list, getting paths through one callback and reporting
 * failures through another. Both respect addressesValid: a plan with a bad address has no files,
 * and running it does nothing.
 */
#include "exchange/export_plan.h"

#include <algorithm>

#include "exchange/export_files.h"
#include "exchange/write_report.h"

const char* const InvalidAddressesText = "Not all PRG addresses are valid";

namespace {

constexpr std::size_t MaxAddressDigits = 4;

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::uint64_t Count(std::int32_t n)
{
    // Negative sizes become 0 before the cast, which would otherwise turn -1 into an enormous
    // unsigned number.
    return static_cast<std::uint64_t>(std::max<std::int32_t>(n, 0));
}

ExportWriter AttribWriter(AttribTable table)
{
    switch (table) {
    case AttribTable::PerTile:
        return ExportTileAttribs;
    case AttribTable::PerCell:
        return ExportCellAttribs;
    case AttribTable::PerChar:
        break;
    }
    // Reached for PerChar, and also for a value outside the enumeration, so a writer is always
    // returned.
    return ExportCharAttribs;
}

}  // namespace

std::int32_t ParseHexAddress(const std::string& text)
{
    // The edits hold at most four digits; a longer text is no address either.
    if (text.empty() || text.size() > MaxAddressDigits)
        return -1;
    std::int32_t value = 0;
    for (char c : text) {
        const int digit = HexDigit(c);
        if (digit < 0)
            return -1;
        // "0801" runs through 0, 8, 128 and 2049. Four digits give at most 65535, so the value
        // cannot overflow and fits the two header bytes.
        value = value * 16 + digit;
    }
    return value;
}

AttribTable PreselectedAttribTable(std::uint8_t ramMode)
{
    switch (ramMode) {
    case RamPerTile:
        return AttribTable::PerTile;
    case RamPerCell:
        return AttribTable::PerCell;
    default:
        return AttribTable::PerChar;
    }
}

std::array<std::uint64_t, ExportItemCount> ExportDataSizes(const Project& project, AttribTable table)
{
    const std::uint64_t chars = project.charSet ? Count(project.charSet->count) : 0;
    const std::uint64_t tiles = Count(project.tileCount);
    const std::uint64_t cells = tiles * Count(project.tileSize) * Count(project.tileSize);
    const std::uint64_t mapCells = project.map ? Count(project.map->width) * Count(project.map->height) : 0;
    // With 10 tiles of 2 by 2 cells and 256 characters, the three tables take 10, 40 and 256
    // bytes.
    const std::uint64_t attribs = table == AttribTable::PerTile ? tiles : table == AttribTable::PerCell ? cells : chars;
    return {chars * 8, cells, mapCells, attribs};
}

std::string SizeLabelText(std::uint64_t bytes)
{
    return std::to_string(bytes) + " bytes";
}

bool AddressEditEnabled(bool ticked, bool prg)
{
    return ticked && prg;
}

ExportPlan PlanExport(const ExportChoices& choices)
{
    static const char* const names[ExportItemCount] = {"chars", "tiles", "map", "attribs"};
    // Names, writers, ticks and addresses are all read with the same index, so their order must
    // follow ExportItem.
    const ExportWriter writers[ExportItemCount] = {ExportCharSet, ExportTileSet, ExportMap,
                                                   AttribWriter(choices.attribTable)};
    ExportPlan plan;
    std::array<std::int32_t, ExportItemCount> addresses;
    // Raw mode keeps this value and never parses the address texts, so whatever they hold cannot
    // invalidate the plan.
    addresses.fill(RawLoadAddress);
    if (choices.prg) {
        for (std::size_t i = 0; i < ExportItemCount; ++i)
            addresses[i] = ParseHexAddress(choices.addresses[i]);
        // ParseHexAddress signals a bad text with -1, the same value as RawLoadAddress. Without
        // the early return such a file would be named .prg but written without its header.
        plan.addressesValid = std::none_of(addresses.begin(), addresses.end(), [](std::int32_t a) { return a < 0; });
        if (!plan.addressesValid)
            return plan;
    }
    const std::string extension = choices.prg ? ".prg" : ".raw";
    for (std::size_t i = 0; i < ExportItemCount; ++i)
        if (choices.ticked[i])
            plan.files.push_back({names[i] + extension, writers[i], addresses[i]});
    return plan;
}

std::vector<std::string> RunExportPlan(const Project& project, const ExportPlan& plan,
                                       const std::function<std::optional<std::string>(const std::string&)>& choose,
                                       const std::function<void(const std::string&)>& report)
{
    std::vector<std::string> failed;
    if (!plan.addressesValid)
        return failed;
    for (const ExportFile& file : plan.files) {
        const std::optional<std::string> path = choose(file.defaultName);
        if (!path)
            continue;
        // A failure is reported before the next path is asked for, and the loop goes on with the
        // remaining files.
        if (!file.writer(project, *path, file.loadAddress)) {
            failed.push_back(*path);
            report(WriteFailedText(*path));
        }
    }
    // An empty answer means no write failed, which is also the case when each file was skipped.
    return failed;
}
