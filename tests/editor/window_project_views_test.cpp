// What the project commands leave on screen: Change Size, Clear Material
// Attributes and Import Data show the changed project in every view at once,
// without waiting for another refresh.

#include "menu_dialog.h"
#include "view_pictures.h"
#include "window_fixture.h"

#include "editor/render.h"
#include "exchange/FormImport.h"

namespace {

// Compares what the views show before and after a command. The pictures must be taken after the
// last set-up refresh, or a change made by the set-up would pass for the command's work.
class WindowProjectViews : public WindowTest {
protected:
    // Every tile drawn apart from its neighbours, the map running through them.
    void Draw()
    {
        Project& p = project();
        for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
            p.charSet->data[i] = static_cast<std::uint8_t>(i * 7 + 3);
        // Taking the remainder by the tile count keeps each cell within the set. With no tiles
        // this would divide by zero, so the project needs at least one.
        for (std::size_t i = 0; i < p.map->cells.size(); ++i)
            p.map->cells[i] = static_cast<std::uint8_t>(i % static_cast<std::size_t>(p.tileCount));
    }
    // Each view differs from its picture in before and shows what drawing it again shows.
    void ExpectEveryViewChangedAndFresh(const std::vector<ViewPicture>& before)
    {
        // Pictures are matched to views by index, so before must follow the order of
        // WindowViews(). Both checks are needed: a view may differ and still be partly stale, or
        // match a fresh drawing because nothing changed.
        for (std::size_t i = 0; i < WindowViews().size(); ++i) {
            const WindowView& view = WindowViews()[i];
            SCOPED_TRACE(view.name);
            EXPECT_NE(view.shown(form()), before[i]);
            EXPECT_TRUE(ShowsFresh(form(), view));
        }
    }
};

std::size_t MaterialPixels(const ViewPicture& picture)
{
    // An exact colour match, so it counts every pixel of that colour, whatever drew it.
    return static_cast<std::size_t>(std::count(picture.pixels.begin(), picture.pixels.end(), MaterialGreen));
}

}  // namespace

TEST_F(WindowProjectViews, ChangeSizeAnsweredNoKeepsThePenColoursAndRedrawsEveryView)
{
    TForm1& f = form();
    Draw();
    Project& p = project();
    // Four different colours, so a pen that was reset or swapped with another shows up below. RAM
    // colour 9 is above 7, which keeps the multi-colour pens available.
    p.bgColour = 4, p.mc1Colour = 5, p.mc2Colour = 6, p.ramColour = 9;
    f.Radio_CellMaterial->SetChecked(true);  // the strip marks curMaterial, which the new project sets to 0
    p.curMaterial = 5;
    ShowAfresh();
    const std::vector<ViewPicture> before = ShownViews(f);

    (f.UpDown_TileSz->DownArrow())->click();
    ASSERT_EQ(f.Edit_TileSz->Text(), "3");
    script().ExpectMessage("Tile size is about to change... \n\nPreserve existing data where possible?",
                           ui::AppTitle(), ui::Answer::No);
    f.Btn_TileSzSet->Click();

    EXPECT_EQ(p.tileSize, 3);
    EXPECT_EQ(p.bgColour, 4);
    EXPECT_EQ(p.mc1Colour, 5);
    EXPECT_EQ(p.mc2Colour, 6);
    EXPECT_EQ(p.ramColour, 9);
    // Must come straight after the click. A refresh between the two would hide a view that the
    // command forgot to redraw.
    ExpectEveryViewChangedAndFresh(before);
}

TEST_F(WindowProjectViews, ClearMaterialAttributesLeavesNoMaterialShown)
{
    TForm1& f = form();
    Project& p = project();
    std::fill(p.cellAttribs.begin(), p.cellAttribs.end(), 0x5D);
    f.Radio_CellMaterial->SetChecked(true);
    ShowAfresh();
    // The command clears the selected tiles alone, so all tiles are selected to let the tile set
    // end up with no material pixel.
    p.selFirst = 0, p.selLast = p.tileCount - 1;
    f.UpdateTilesPage();
    const WindowView* const views[] = {&ViewNamed("tile editor"), &ViewNamed("tile set")};
    // Proves that material is visible to begin with; without it the zero counts after the command
    // could pass on views that never showed any.
    for (const WindowView* view : views)
        ASSERT_GT(MaterialPixels(view->shown(f)), 0u) << view->name;

    f.ClearMaterialAttributes1->Click();
    for (const WindowView* view : views) {
        SCOPED_TRACE(view->name);
        EXPECT_EQ(MaterialPixels(view->shown(f)), 0u);
        EXPECT_TRUE(ShowsFresh(f, *view));
    }
}

TEST_F(WindowProjectViews, ImportDataShowsTheMapFromTheTopLeftWhileTheDialogIsOpen)
{
    TForm1& f = form();
    Project& p = project();
    // The map has to be larger than the view for the scroll bars to move. At size 4 the view shows
    // 25 / 4 = 6 rows, so a height of 20 leaves positions up to 14.
    AllocateProject(p, 4, 64, 30, 20, 0);
    ResetProject(p, 1);
    Draw();
    ShowAfresh();
    f.ShowPage(f.TabSheet_Map);
    f.ScrollBar_MapX->SetPosition(5);
    f.ScrollBar_MapY->SetPosition(4);
    f.ScrollBar_Tiles->SetPosition(3);
    f.ScrollBar_TilePalette->SetPosition(10);
    p.curTile = p.selFirst = p.selLast = 7;
    MapSelection = CornerPair{1, 1, 3, 3};
    f.RefreshAllViews();
    // Confirms that the refresh kept the positions, so the zeros seen later come from opening the
    // dialog.
    ASSERT_EQ(f.ScrollBar_MapX->Position(), 5);
    ASSERT_EQ(f.ScrollBar_MapY->Position(), 4);
    const char* const resetViews[] = {"map", "tile set", "tile editor", "tile palette"};
    std::vector<ViewPicture> before;
    for (const char* name : resetViews)
        before.push_back(ViewNamed(name).shown(f));

    // The checks run inside the callback, while the dialog is open. Opening it is enough to reset
    // the views, so they hold although no file is chosen.
    ShowFromMenu<TFormImp>(script(), f.Mnu_Import, "Import Data", FormImp, [&](TFormImp& d) {
        EXPECT_EQ(f.ScrollBar_MapX->Position(), 0);
        EXPECT_EQ(f.ScrollBar_MapY->Position(), 0);
        EXPECT_EQ(MapSelection.x1 + MapSelection.y1 + MapSelection.x2 + MapSelection.y2, 0);
        for (std::size_t i = 0; i < before.size(); ++i) {
            const WindowView& view = ViewNamed(resetViews[i]);
            SCOPED_TRACE(view.name);
            EXPECT_NE(view.shown(f), before[i]);
            EXPECT_TRUE(ShowsFresh(f, view));
        }
        d.Btn_Cancel->Click();  // nothing imported
    });
    EXPECT_EQ(f.ScrollBar_MapX->Position(), 0);
    EXPECT_EQ(f.ScrollBar_MapY->Position(), 0);
}
