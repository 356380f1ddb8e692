// The Edit commands through the window: menu items and tool-bar buttons on
// both pages, the expansion they run, the refresh they ask for, the map
// flips' history reset, and Undo and Redo through a long session.

#include "window_fixture.h"

#include <functional>
#include <vector>

#include "model/compress.h"
#include "support/project_dump.h"

using WindowEdit = WindowTest;

namespace {

// Each byte is 13 more than the one before it, modulo 256: byte 0 is 5, byte 1 is 18, and byte 20
// is 9 (265 less 256). Neighbouring rows differ, so a moved or mirrored picture can be told from
// the one before. The loop covers the material bytes as well as the pixel rows.
void DrawSomething(Project& p)
{
    for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
        p.charSet->data[i] = static_cast<std::uint8_t>(i * 13 + 5);
    // Seven values on a map eight cells wide shift each row by one against the row above: cell 0
    // holds 0 and cell 8 holds 1. Rows and columns both vary, so a move in either direction shows.
    for (std::size_t i = 0; i < p.map->cells.size(); ++i)
        p.map->cells[i] = static_cast<std::uint8_t>(i % 7);
}

// A menu item and its tool-bar button (nullptr: it has none).
struct Pair {
    ui::MenuItem* item;
    ui::ToolButton* button;
};

// Joins pixels, materials and tile colours into one value, so that a single comparison covers what
// the tile commands may change. The map and the cells' character numbers are left out, so two
// equal results say nothing about those.
std::vector<std::uint8_t> TileData(const Project& p)
{
    std::vector<std::uint8_t> out = p.charSet->data;
    out.insert(out.end(), p.cellAttribs.begin(), p.cellAttribs.end());
    out.insert(out.end(), p.tileColours.begin(), p.tileColours.end());
    return out;
}

}  // namespace

TEST_F(WindowEdit, MenuItemsAndButtonsOnTheTilesPage)
{
    TForm1& f = form();
    ASSERT_TRUE(f.TilesPageShown());
    DrawSomething(project());
    // The picture was written straight into the project, past the commands, so the histories have
    // to start again from it. Each then stands at position 1, with this picture as the oldest
    // state.
    f.ResetUndoHistories();
    f.RefreshAllViews();

    // Selecting and copying change no graphics, so the position stays at 1. The default project
    // has eight tiles, numbered 0 to 7, hence a last selected tile of 7 and a clipboard count of
    // 8.
    f.Mnu_SelectAll->Click();
    EXPECT_EQ(project().selLast, 7);
    EXPECT_EQ(CharUndo.position, 1);
    f.Mnu_Copy->Click();
    EXPECT_EQ(TileClipboard.count, 8);
    EXPECT_EQ(CharUndo.position, 1);
    EXPECT_TRUE(f.Mnu_Paste->Enabled()) << "the refresh offers Paste now";

    // Each of these pushes one snapshot of the tile graphics.
    const Pair pushing[] = {
        {f.Mnu_Clear, nullptr},          {f.Mnu_Paste, f.Btn_Paste},      {f.Mnu_Cut, f.Btn_Cut},
        {f.Mnu_SlideUp, f.Btn_Up},       {f.Mnu_SlideDown, f.Btn_Down},   {f.Mnu_SlideLeft, f.Btn_Left},
        {f.Mnu_SlideRight, f.Btn_Right}, {f.Mnu_FlipTB, f.Btn_FlipX},     {f.Mnu_FlipLR, f.Btn_FlipY},
        {f.Mnu_ReflectTB, f.Btn_ReflectTB}, {f.Mnu_ReflectLR, f.Btn_ReflectLR}, {f.Mnu_Negative, nullptr},
        {f.Mnu_Swap_TC_MC1, nullptr},    {f.Mnu_Swap_TC_MC2, nullptr},    {f.Mnu_Swap_MC1_MC2, nullptr},
    };
    // The 15 items and 10 buttons push 25 snapshots, taking the position from 1 to 26. The list
    // has to stay well short of 100 pushes: a full history stays at 101, and "before + 1" would no
    // longer hold.
    for (const Pair& pair : pushing) {
        const std::int32_t before = CharUndo.position;
        const int refreshes = f.TilesPageRefreshes;
        pair.item->Click();
        EXPECT_EQ(CharUndo.position, before + 1) << pair.item->Name();
        EXPECT_GT(f.TilesPageRefreshes, refreshes) << pair.item->Name();
        EXPECT_TRUE(f.Mnu_Undo->Enabled()) << pair.item->Name();
        if (pair.button) {
            pair.button->Click();
            EXPECT_EQ(CharUndo.position, before + 2) << pair.button->Name();
        }
    }
    EXPECT_EQ(MapUndo.position, 1) << "the map history is another page's";
}

TEST_F(WindowEdit, MenuItemsAndButtonsOnTheMapPage)
{
    TForm1& f = form();
    DrawSomething(project());
    f.ResetUndoHistories();
    ui::sim::ClickTab(f.PageControl1, f.TabSheet_Map);
    f.Btn_MapSelect->SetDown(true);
    f.UpdateMapPage();
    // The corners are x1, y1, x2, y2 and both belong to the selection, so columns 1 to 2 make the
    // clipboard width of 2 expected below.
    MapSelection = CornerPair{1, 1, 2, 2};

    f.Btn_Copy->Click();
    EXPECT_EQ(MapClipboard.width, 2);
    EXPECT_EQ(MapUndo.position, 1);
    EXPECT_TRUE(f.Mnu_Paste->Enabled());

    // The flips are not listed because on this page they restart the histories instead of pushing
    // a snapshot. These 7 items and 6 buttons take the position from 1 to 14.
    const Pair pushing[] = {
        {f.Mnu_Clear, nullptr},      {f.Mnu_Cut, f.Btn_Cut},          {f.Mnu_Paste, f.Btn_Paste},
        {f.Mnu_SlideUp, f.Btn_Up},   {f.Mnu_SlideDown, f.Btn_Down},   {f.Mnu_SlideLeft, f.Btn_Left},
        {f.Mnu_SlideRight, f.Btn_Right},
    };
    for (const Pair& pair : pushing) {
        const std::int32_t before = MapUndo.position;
        pair.item->Click();
        EXPECT_EQ(MapUndo.position, before + 1) << pair.item->Name();
        EXPECT_TRUE(f.Btn_Undo->Enabled()) << "refreshed: " << pair.item->Name();
        if (pair.button) {
            pair.button->Click();
            EXPECT_EQ(MapUndo.position, before + 2) << pair.button->Name();
        }
    }
    EXPECT_EQ(CharUndo.position, 1);

    // Offered on the Map page and doing nothing there.
    const std::vector<std::uint8_t> tiles = TileData(project());
    const std::vector<std::uint8_t> map = project().map->cells;
    const std::int32_t mapPosition = MapUndo.position;
    for (ui::MenuItem* item : {f.Mnu_Swap_TC_MC1, f.Mnu_Swap_TC_MC2, f.Mnu_Swap_MC1_MC2}) {
        ASSERT_TRUE(item->Enabled());
        item->Click();
    }
    // Calling the handlers directly runs them whatever state their menu items are in, so the
    // command itself has to leave tiles, map and histories alone.
    f.Mnu_ReflectTBClick();
    f.Mnu_NegativeClick();
    EXPECT_EQ(TileData(project()), tiles);
    EXPECT_EQ(project().map->cells, map);
    EXPECT_EQ(MapUndo.position, mapPosition);
    EXPECT_EQ(CharUndo.position, 1);

    // The map is 8 by 5 cells and the corners are counted from 0, so the last cell is 7, 4.
    f.Mnu_SelectAll->Click();
    EXPECT_EQ(MapSelection.x2, 7);
    EXPECT_EQ(MapSelection.y2, 4);
}

// The map flips mirror map and tiles at once; both histories start again
// from the mirrored picture, so Undo can never show half of it.
TEST_F(WindowEdit, MapFlipsRestartBothHistories)
{
    TForm1& f = form();
    DrawSomething(project());
    f.ResetUndoHistories();
    ui::sim::ClickTab(f.PageControl1, f.TabSheet_Map);
    // This slide and the push after it move both histories past position 1. Without them, the
    // first flip could leave the histories untouched and still pass the checks for position 1.
    f.Mnu_SlideLeft->Click();
    PushCharHistory(CharUndo, project());
    const Project before = CopyProject(project());

    for (ui::ToolButton* flip : {f.Btn_FlipX, f.Btn_FlipY}) {
        flip->Click();
        EXPECT_NE(project().map->cells, before.map->cells);
        EXPECT_NE(project().charSet->data, before.charSet->data);
        EXPECT_EQ(MapUndo.position, 1);
        EXPECT_EQ(MapUndo.top, 1);
        EXPECT_EQ(CharUndo.position, 1);
        EXPECT_EQ(CharUndo.top, 1);
        EXPECT_FALSE(f.Btn_Undo->Enabled());
        // With one state in the history there is nothing to go back to, so the map has to stay
        // mirrored.
        f.Mnu_UndoClick();
        EXPECT_NE(project().map->cells, before.map->cells);
        // The second flip undoes the first, which also hands the next button the same starting
        // project that "before" describes.
        flip->Click();
        EXPECT_EQ(ProjectDifference(project(), before), "") << "twice restores map and tiles";
    }
}

TEST_F(WindowEdit, CommandsExpandACompressedSetFirst)
{
    TForm1& f = form();
    // A character takes nine bytes, eight pixel rows and a material, so bytes 0 and 9 are the top
    // rows of characters 0 and 1. They become equal and not empty, which gives the compression a
    // repeat to merge.
    project().charSet->data[0] = 0x18;
    project().charSet->data[9] = 0x18;
    const auto compress = [&] {
        CompressCharSet(project(), CompressOptions{});
        // The old snapshots show the set before compression, so they are dropped. The positions
        // checked below then count from the expansion that the next command runs.
        ClearCharHistory(CharUndo);
        ASSERT_TRUE(IsCharSetCompressed(project()));
    };

    // Copy expands too, and leaves one snapshot of the expanded set.
    compress();
    f.Mnu_CopyClick();
    EXPECT_FALSE(NeedsExpansion(project()));
    EXPECT_EQ(CharUndo.position, 1);

    compress();
    f.Mnu_SlideUpClick();
    EXPECT_FALSE(NeedsExpansion(project()));
    // Snapshot 1 is the expanded set before the slide, and snapshot 2 is the result of the slide.
    EXPECT_EQ(CharUndo.position, 2);
    f.Mnu_UndoClick();
    EXPECT_EQ(CharUndo.position, 1) << "Undo returns to the expanded state";
    f.Mnu_UndoClick();
    EXPECT_EQ(CharUndo.position, 1);

    // Select All does not expand; on the Map page only the flips do.
    compress();
    f.Mnu_SelectAllClick();
    EXPECT_TRUE(IsCharSetCompressed(project()));
    ui::sim::ClickTab(f.PageControl1, f.TabSheet_Map);
    // Sliding the map moves cells and leaves the characters alone, so the set may stay compressed.
    // A flip mirrors the tile graphics too and has to expand first.
    f.Mnu_SlideUpClick();
    EXPECT_TRUE(IsCharSetCompressed(project()));
    f.Mnu_FlipLRClick();
    EXPECT_FALSE(NeedsExpansion(project()));
}

TEST_F(WindowEdit, PasteOfAnEmptyCellClipboardChangesNothing)
{
    TForm1& f = form();
    f.Radio_CellSelector->SetChecked(true);
    CellSelection = CornerPair{1, 2, 3, 3};
    f.RefreshAllViews();
    // Read after the full refresh above, so a change in the count can come from the Paste alone.
    const int refreshes = f.TilesPageRefreshes;
    ASSERT_TRUE(f.Btn_Paste->Enabled());
    f.Btn_Paste->Click();
    EXPECT_EQ(CellSelection.x2, 3);
    EXPECT_EQ(CellSelection.y1, 2);
    EXPECT_EQ(CharUndo.position, 1);
    EXPECT_EQ(f.TilesPageRefreshes, refreshes);
}

// More than 100 steps on each page: the oldest states drop off, every other
// one comes back in order, and the ends change nothing.
TEST_F(WindowEdit, UndoAndRedoThroughALongSession)
{
    TForm1& f = form();
    DrawSomething(project());
    f.ResetUndoHistories();
    f.RefreshAllViews();
    project().selFirst = 0;
    project().selLast = 7;

    // The two pointers lead into the live history, so each check reads the value of that moment
    // and not one copied when the table was built.
    struct Page {
        ui::TabSheet* sheet;
        std::function<std::vector<std::uint8_t>()> state;
        std::int32_t* position;
        std::int32_t* top;
        std::vector<ui::MenuItem*> steps;
    };
    const Page pages[] = {
        {f.TabSheet_Tiles, [&] { return TileData(project()); }, &CharUndo.position, &CharUndo.top,
         {f.Mnu_SlideLeft, f.Mnu_Negative, f.Mnu_SlideUp, f.Mnu_Swap_TC_MC1, f.Mnu_FlipLR}},
        {f.TabSheet_Map, [&] { return project().map->cells; }, &MapUndo.position, &MapUndo.top,
         {f.Mnu_SlideLeft, f.Mnu_SlideUp, f.Mnu_SlideLeft, f.Mnu_SlideDown}},
    };
    constexpr int Steps = 107;
    for (const Page& page : pages) {
        ui::sim::ClickTab(f.PageControl1, page.sheet);
        f.PageControl1Change();
        // Entry 0 is the picture before the first step and entry i the one after step i, so the
        // list ends with 108 entries, 0 to 107.
        std::vector<std::vector<std::uint8_t>> states{page.state()};
        for (int i = 0; i < Steps; ++i) {
            page.steps[static_cast<std::size_t>(i) % page.steps.size()]->Click();
            states.push_back(page.state());
        }
        // The start and 107 steps make 108 states, but the history keeps 101, which is enough for
        // 100 undos. States 0 to 6 have dropped off.
        EXPECT_EQ(*page.position, 101);
        EXPECT_EQ(*page.top, 101);
        // Undo 1 has to show state 106 and undo 100 state 7, the oldest one kept.
        for (int u = 1; u <= 100; ++u) {
            ASSERT_TRUE(f.Btn_Undo->Enabled()) << u;
            f.Btn_Undo->Click();
            ASSERT_EQ(page.state(), states[static_cast<std::size_t>(Steps - u)]) << "undo " << u;
        }
        EXPECT_EQ(*page.position, 1);
        EXPECT_FALSE(f.Mnu_Undo->Enabled());
        f.Btn_Undo->SetEnabled(true);  // even when shown enabled, the first state stays
        f.Btn_Undo->Click();
        EXPECT_EQ(page.state(), states[Steps - 100]);
        EXPECT_EQ(*page.position, 1);

        // Redo 1 leads from state 7 to state 8, and redo 100 ends at state 107, the last one
        // recorded.
        for (int r = 1; r <= 100; ++r) {
            ASSERT_TRUE(f.Mnu_Redo->Enabled()) << r;
            f.Mnu_Redo->Click();
            ASSERT_EQ(page.state(), states[static_cast<std::size_t>(Steps - 100 + r)]) << "redo " << r;
        }
        EXPECT_FALSE(f.Btn_Redo->Enabled());
        // Redo is disabled here, so the handler is called directly. At the top of the history it
        // has to change neither the picture nor the position.
        f.Mnu_RedoClick();
        EXPECT_EQ(page.state(), states[Steps]);
        EXPECT_EQ(*page.position, 101);
        EXPECT_EQ(*page.top, 101);
    }
}
