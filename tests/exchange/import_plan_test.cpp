/*
 * Checks the table of import kinds, the tips text and a whole import run against literal
 * expectations. A run takes a project, a kind, a file path and a view: on success the project
 * changes and the view is called in a fixed order, on refusal neither is touched. RecordingView
 * logs the calls it gets, and byte dumps taken before and after show whether the project changed.
 */
#include <gtest/gtest.h>

#include "exchange/import_files.h"
#include "exchange/import_plan.h"
#include "exchange/scratch_dir.h"
#include "support/project_dump.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(ImportPlan, FourKindsWithTheirTitlesReadersAndMessages)
{
    struct Kind {
        const char* entry;
        const char* title;
        ImportReader reader;
        const char* failed;
    };
    // The order matters: RunCase picks its kinds by the same indices 0 to 3, so reordering the
    // kinds means changing both tables.
    const Kind expected[] = {
        {"Character Set", "Import Character Set...", ImportCharSet, "Importing character set failed."},
        {"Tile Set", "Import Tile Set...", ImportTileSet, "Importing tile set failed."},
        {"Map", "Import Map...", ImportMap, "Importing map failed."},
        {"Tile Attributes", "Import Tile Attributes...", ImportTileAttribs, "Importing attributes failed."},
    };
    for (int i = 0; i < 4; ++i) {
        const ImportKind* kind = ImportKindAt(i);
        // Ends the test on null, since the lines below dereference the pointer.
        ASSERT_NE(kind, nullptr);
        EXPECT_STREQ(kind->entry, expected[i].entry);
        EXPECT_STREQ(kind->title, expected[i].title);
        EXPECT_EQ(kind->reader, expected[i].reader) << i;
        EXPECT_STREQ(kind->failedText, expected[i].failed);
    }
    EXPECT_EQ(ImportKindAt(-1), nullptr);
    EXPECT_EQ(ImportKindAt(4), nullptr);
    EXPECT_EQ(ImportEntries(), (std::vector<std::string>{"Character Set", "Tile Set", "Map", "Tile Attributes"}));
}

TEST(ImportPlan, TipsKeepTheirBlanks)
{
    const auto& tips = ImportTips();
    ASSERT_EQ(tips.size(), 24u);
    EXPECT_EQ(tips[0], "Tips on file import...");
    // A separator row holds one blank while the last four rows are empty, so text that was trimmed
    // on its way fails here.
    EXPECT_EQ(tips[3], " ");
    EXPECT_EQ(tips[4], "[0] tile width. ");
    EXPECT_EQ(tips[10], " ");
    EXPECT_EQ(tips[19], "up to the header information.");
    for (std::size_t i = 20; i < 24; ++i)
        EXPECT_EQ(tips[i], "");
}

class RecordingView : public ImportedProjectView {
public:
    void ShowTilesPage() override { calls.push_back("ShowTilesPage"); }
    void LayoutTileViews() override { calls.push_back("LayoutTileViews"); }
    void ResetMapView() override { calls.push_back("ResetMapView"); }
    void ResetTileViews() override { calls.push_back("ResetTileViews"); }
    void ResetUndoHistories() override { calls.push_back("ResetUndoHistories"); }
    void RefreshAllViews() override { calls.push_back("RefreshAllViews"); }
    std::vector<std::string> calls;
};

struct RunCase {
    int kind;
    Bytes accepted;
    Bytes refused;
};

TEST(ImportPlan, ASuccessRebuildsTheWindowInOrderAndARefusalTouchesNothing)
{
    // Sixteen bytes make two characters of 8 bytes, and 7 fall short of one. The 2 by 3 tile set
    // does carry its six cells, so its shape is refused, not its length. Map sizes are 16-bit, low
    // byte first: 2 by 1 needs two cells and the refused file brings one.
    const RunCase cases[] = {
        {0, Bytes(16, 0x55), Bytes(7, 0)},
        {1, {2, 2, 1, 2, 3, 4}, {2, 3, 1, 2, 3, 4, 5, 6}},
        {2, {2, 0, 1, 0, 9, 8}, {2, 0, 1, 0, 9}},
        {3, {0x1D, 0x02}, {}},
    };
    const std::vector<std::string> rebuild = {"ShowTilesPage",  "LayoutTileViews",    "ResetMapView",
                                              "ResetTileViews", "ResetUndoHistories", "RefreshAllViews"};
    ScratchDir dir;
    for (const auto& c : cases) {
        const ImportKind& kind = *ImportKindAt(c.kind);
        SCOPED_TRACE(kind.entry);
        Project p;
        InitDefaultProject(p);
        const Bytes before = DumpProject(p);

        // The refusal runs first, so the later success starts from the same state and one dump
        // serves both comparisons.
        RecordingView refusedView;
        EXPECT_FALSE(RunImport(p, kind, dir.Write("bad", c.refused), refusedView));
        EXPECT_TRUE(refusedView.calls.empty());
        EXPECT_EQ(DumpProject(p), before);

        RecordingView view;
        EXPECT_TRUE(RunImport(p, kind, dir.Write("good", c.accepted), view));
        EXPECT_EQ(view.calls, rebuild);
        // Holds only while the accepted bytes differ from what the default project already
        // contains.
        EXPECT_NE(DumpProject(p), before);
    }
}

}  // namespace
