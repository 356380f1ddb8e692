/*
 * Checks the way from the export dialog's choices to the saved files without opening the dialog.
 * PlanExport turns the choices into a list of file names, writers and load addresses;
 * RunExportPlan walks that list, asks one callback for a path and tells another about a failed
 * write. The first tests check address parsing, sizes and plans on their own. The RunPlan tests
 * then pass plans to RunExportPlan with prepared answers and look at real files in a scratch
 * folder.
 */
#include <gtest/gtest.h>

#include <optional>

#include "exchange/export_files.h"
#include "exchange/export_plan.h"
#include "exchange/scratch_dir.h"
#include "exchange/write_limit.h"
#include "exchange/write_report.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

struct HexCase {
    const char* text;
    std::int32_t address;
};

TEST(ExportPlan, HexAddressesAreOneToFourCapitalDigits)
{
    // -1 stands for a refused text. A parser such as strtol would take " 1", "+1", "0x1" and
    // "c000", so the characters have to be checked one by one, and "12345" fails on its length
    // alone.
    const HexCase cases[] = {
        {"0", 0},       {"00", 0},       {"0801", 0x801}, {"C000", 0xC000}, {"FFFF", 0xFFFF}, {"F", 15},
        {"A0", 0xA0},   {"", -1},        {"c000", -1},    {"$C00", -1},     {" 1", -1},       {"1 ", -1},
        {"G", -1},      {"-1", -1},      {"+1", -1},      {"0x1", -1},      {"12345", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseHexAddress(c.text), c.address) << '"' << c.text << '"';
}

TEST(ExportPlan, AttributeTableFollowsTheRamColouring)
{
    EXPECT_EQ(PreselectedAttribTable(RamGlobal), AttribTable::PerChar);
    EXPECT_EQ(PreselectedAttribTable(RamPerTile), AttribTable::PerTile);
    EXPECT_EQ(PreselectedAttribTable(RamPerCell), AttribTable::PerCell);
}

TEST(ExportPlan, SizesAreDataBytesWithoutHeaderInSixtyFourBits)
{
    Project p;
    InitDefaultProject(p);
    using Sizes = std::array<std::uint64_t, ExportItemCount>;
    // The default project gives 128 characters of 8 rows, 8 tiles of 16 cells and an 8 x 5 map.
    // The last number follows the table: 128 characters, 8 tiles, or 8 x 16 = 128 cells.
    EXPECT_EQ(ExportDataSizes(p, AttribTable::PerChar), (Sizes{1024, 128, 40, 128}));
    EXPECT_EQ(ExportDataSizes(p, AttribTable::PerTile), (Sizes{1024, 128, 40, 8}));
    EXPECT_EQ(ExportDataSizes(p, AttribTable::PerCell), (Sizes{1024, 128, 40, 128}));
    // 65535 x 65535 is 4294836225, more than a signed 32-bit product can hold, so the sides have
    // to be widened before they are multiplied.
    p.map->width = 65535;  // an imported map may be this large; no cells are read
    p.map->height = 65535;
    EXPECT_EQ(ExportDataSizes(p, AttribTable::PerTile)[ExportMapCells], 4294836225u);
    EXPECT_EQ(SizeLabelText(1024), "1024 bytes");
    EXPECT_EQ(SizeLabelText(4294836225u), "4294836225 bytes");
}

struct PlannedFile {
    std::string name;
    ExportWriter writer;
    std::int32_t address;
};

// An invalid plan has no files, but neither has a valid one with nothing ticked; only the valid
// flag tells them apart.
struct PlanCase {
    const char* what;
    ExportChoices choices;
    bool valid;
    std::vector<PlannedFile> files;
};

// Both arrays run in the order characters, tiles, map, attributes, and an address belongs to its
// item whether or not the item is ticked.
ExportChoices Choose(bool prg, std::array<bool, 4> ticked, std::array<std::string, 4> addresses,
                     AttribTable table = AttribTable::PerTile)
{
    ExportChoices c;
    c.prg = prg;
    c.ticked = ticked;
    c.addresses = addresses;
    c.attribTable = table;
    return c;
}

TEST(ExportPlan, OptionsGiveNamesAddressesAndWriters)
{
    // Raw plans never look at the addresses, while a PRG plan needs all four to be valid, even
    // that of an unticked item. The address is found by item and not by place in the list: with
    // only the map ticked, the single file gets "3", the third address.
    const PlanCase cases[] = {
        {"raw, all items",
         Choose(false, {true, true, true, true}, {"0", "0", "0", "0"}),
         true,
         {{"chars.raw", ExportCharSet, -1},
          {"tiles.raw", ExportTileSet, -1},
          {"map.raw", ExportMap, -1},
          {"attribs.raw", ExportTileAttribs, -1}}},
        {"raw ignores invalid addresses",
         Choose(false, {true, false, false, true}, {"", "$C00", "zz", "c000"}, AttribTable::PerChar),
         true,
         {{"chars.raw", ExportCharSet, -1}, {"attribs.raw", ExportCharAttribs, -1}}},
        {"prg, edge addresses",
         Choose(true, {true, true, true, true}, {"0", "0801", "C000", "FFFF"}, AttribTable::PerCell),
         true,
         {{"chars.prg", ExportCharSet, 0},
          {"tiles.prg", ExportTileSet, 0x801},
          {"map.prg", ExportMap, 0xC000},
          {"attribs.prg", ExportCellAttribs, 0xFFFF}}},
        {"prg, only the map", Choose(true, {false, false, true, false}, {"1", "2", "3", "4"}), true,
         {{"map.prg", ExportMap, 3}}},
        {"prg, an invalid address of an unticked item",
         Choose(true, {true, false, true, true}, {"1000", "$C00", "2000", "3000"}), false, {}},
        {"prg, an empty address", Choose(true, {true, true, true, true}, {"1000", "2000", "", "3000"}), false, {}},
        {"prg, a small letter", Choose(true, {true, true, true, true}, {"1000", "2000", "3000", "c000"}), false,
         {}},
        {"raw, nothing ticked", Choose(false, {false, false, false, false}, {"0", "0", "0", "0"}), true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const ExportPlan plan = PlanExport(c.choices);
        EXPECT_EQ(plan.addressesValid, c.valid);
        // Stops the test on a different length, since the loop below indexes both lists.
        ASSERT_EQ(plan.files.size(), c.files.size());
        for (std::size_t i = 0; i < c.files.size(); ++i) {
            EXPECT_EQ(plan.files[i].defaultName, c.files[i].name);
            // Compares function pointers, so the attribute file must get the writer of the chosen
            // table.
            EXPECT_EQ(plan.files[i].writer, c.files[i].writer) << c.files[i].name;
            EXPECT_EQ(plan.files[i].loadAddress, c.files[i].address) << c.files[i].name;
        }
    }
}

TEST(ExportPlan, WriteFailedTextNamesTheFile)
{
    EXPECT_EQ(WriteFailedText("/home/me/chars.prg"), "Could not write the file \"/home/me/chars.prg\".");
}

// The default project: 128 characters, 8 tiles of 4 x 4, an 8 x 5 map.
class RunPlan : public ::testing::Test {
protected:
    // One marked value per exported array, so that a file shows which array it came from and where
    // its data begins.
    void SetUp() override
    {
        InitDefaultProject(project);
        project.charSet->data[0] = 0x81;
        project.map->cells[0] = 7;
        project.tileColours[0] = 0x1D;
    }

    // Answers the save dialogs from the list, in order; an empty optional is a cancel, and so is
    // any request past the end of the list. Returns the paths that failed, while offered and
    // reports keep the names asked for and the messages shown.
    std::vector<std::string> Run(const ExportPlan& plan, const std::vector<std::optional<std::string>>& answers)
    {
        std::size_t next = 0;
        return RunExportPlan(
            project, plan,
            [&](const std::string& name) {
                offered.push_back(name);
                return next < answers.size() ? answers[next++] : std::nullopt;
            },
            [&](const std::string& text) { reports.push_back(text); });
    }

    Project project;
    ScratchDir dir;
    std::vector<std::string> offered, reports;
};

TEST_F(RunPlan, CancelSkipsOneFileAndAFailureIsReportedWhileTheOthersAreWritten)
{
    const ExportPlan plan =
        PlanExport(Choose(true, {true, true, true, true}, {"0801", "0", "C000", "FFFF"}, AttribTable::PerTile));
    // The folder "missing" is never made, so the path cannot be created.
    const std::string missing = dir.File("missing/map.prg");
    const std::vector<std::string> failed =
        Run(plan, {dir.File("c.prg"), std::nullopt, missing, dir.File("a.prg")});

    // Four names show that the run went on after both the cancel and the failure.
    EXPECT_EQ(offered, (std::vector<std::string>{"chars.prg", "tiles.prg", "map.prg", "attribs.prg"}));
    EXPECT_EQ(failed, std::vector<std::string>{missing});
    EXPECT_EQ(reports, std::vector<std::string>{WriteFailedText(missing)});
    const Bytes chars = ReadAll(dir.File("c.prg"));
    // Has to hold before the first four bytes are indexed below.
    ASSERT_EQ(chars.size(), 2u + 1024u);
    EXPECT_EQ((Bytes{chars[0], chars[1], chars[2], chars[3]}), (Bytes{0x01, 0x08, 0x81, 0x00}));
    // The header of FFFF, then eight colours cut to their low half: 0x1D became 0x0D, and the
    // other seven are the default 13.
    EXPECT_EQ(ReadAll(dir.File("a.prg")), (Bytes{0xFF, 0xFF, 0x0D, 13, 13, 13, 13, 13, 13, 13}));
    EXPECT_EQ(dir.EntryCount(), 2u);
}

TEST_F(RunPlan, AWriteThatFailsHalfwayLeavesNoFile)
{
    const ExportPlan plan = PlanExport(Choose(false, {true, false, true, false}, {"0", "0", "0", "0"}));
    std::vector<std::string> failed;
    {
        // Only the first file breaks the limit, so the map after it must still be saved. The block
        // ends the limit before the results are read.
        FileSizeLimit limit(100);  // the characters take 1024 bytes, the map 40
        failed = Run(plan, {dir.File("chars.raw"), dir.File("map.raw")});
    }
    EXPECT_EQ(failed, std::vector<std::string>{dir.File("chars.raw")});
    EXPECT_EQ(reports, std::vector<std::string>{WriteFailedText(dir.File("chars.raw"))});
    Bytes map(40, 0);
    map[0] = 7;
    EXPECT_EQ(ReadAll(dir.File("map.raw")), map);
    EXPECT_EQ(dir.EntryCount(), 1u);
}

TEST_F(RunPlan, AnInvalidPlanAsksForNothing)
{
    const ExportPlan plan = PlanExport(Choose(true, {true, true, true, true}, {"", "0", "0", "0"}));
    // A path is on offer, so a run that asked in spite of the bad address would leave a file.
    EXPECT_TRUE(Run(plan, {dir.File("x")}).empty());
    EXPECT_TRUE(offered.empty());
    EXPECT_EQ(dir.EntryCount(), 0u);
}

}  // namespace
