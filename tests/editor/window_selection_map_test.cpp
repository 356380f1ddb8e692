// Choosing in the window: the tile set's safe swap on a compressed set, and
// the Map page's flood fill, dropper and tile palette with what each one
// redraws.

#include "view_pictures.h"
#include "window_fixture.h"

#include "editor/render.h"
#include "model/compress.h"
#include "model/map.h"

namespace {

using ui::MouseButton;
namespace sim = ui::sim;

// Rebuilds the fixture's project to a chosen size with contents that tell tiles and cells apart,
// then redraws the window, so that a test can compare pictures before and after a click.
// TilePicture draws one tile away from the window, which shows what the project holds rather than
// what a view last painted. EditCommandStates gives the eight Edit flags in a fixed order for
// comparison as a whole.
class WindowChoice : public WindowTest {
protected:
    // tiles tiles of size tileSize, each drawn apart from the others, on a
    // map of width x height whose cells run through the tiles.
    void Start(std::int32_t tileSize, std::int32_t tiles, std::int32_t width, std::int32_t height)
    {
        // The order matters: allocation and reset come first because they would undo the contents
        // written below, and ShowAfresh comes last so the views show the finished project.
        Project& p = project();
        AllocateProject(p, tileSize, tiles, width, height, 0);
        ResetProject(p, 1);
        // Characters repeat every 5, so compression shares them.
        for (std::size_t c = 0; c < static_cast<std::size_t>(p.charSet->count); ++c)
            for (std::size_t row = 0; row < 8; ++row)
                p.charSet->data[c * CharBytes + row] = static_cast<std::uint8_t>((c % 5) * 37 + row * (c % 3));
        // Colours run from 1 to 15 and start over, so neighbouring tiles differ and no tile has
        // colour 0.
        for (std::size_t t = 0; t < p.tileColours.size(); ++t)
            p.tileColours[t] = static_cast<std::uint8_t>(t % 15 + 1);
        // On a map 8 cells wide with 8 tiles, each cell's tile number equals its column. The cast
        // to a byte holds for up to 256 tiles.
        for (std::size_t i = 0; i < p.map->cells.size(); ++i)
            p.map->cells[i] = static_cast<std::uint8_t>(i % static_cast<std::size_t>(tiles));
        ShowAfresh();
    }
    ViewPicture TilePicture(std::int32_t t)
    {
        Image image;
        // A character is 8 pixels wide, so a tile of size 2 gives a 16 x 16 picture.
        const int px = 8 * project().tileSize;
        image.SetSize(px, px);
        RenderTile(image, project(), ColourTables, t, false);
        return PictureOf(image);
    }
    // Select All, Clear, Cut, Copy and Paste, menu items and tool buttons.
    static std::vector<bool> EditCommandStates(const TForm1& f)
    {
        return {f.Mnu_SelectAll->Enabled(), f.Mnu_Clear->Enabled(), f.Mnu_Cut->Enabled(),   f.Btn_Cut->Enabled(),
                f.Mnu_Copy->Enabled(),      f.Btn_Copy->Enabled(),  f.Mnu_Paste->Enabled(), f.Btn_Paste->Enabled()};
    }
};

}  // namespace

TEST_F(WindowChoice, RightPressInACompressedTileSetExpandsThenSwapsTheTiles)
{
    TForm1& f = form();
    Start(2, 8, 8, 5);
    f.Radio_RamPerTile->SetChecked(true);  // the tile colours show too
    // After compression several tiles share characters, so exchanging the characters of two tiles
    // in place would alter others too. That is why the press has to expand the set first.
    CompressCharSet(project(), CompressOptions{});
    ASSERT_TRUE(IsCharSetCompressed(project()));
    project().curTile = project().selFirst = project().selLast = 2;
    f.UpdateTilesPage();
    // The pictures are taken after compression and before the press, as the reference for the
    // swap.
    std::vector<ViewPicture> tiles;
    for (std::int32_t t = 0; t < 8; ++t)
        tiles.push_back(TilePicture(t));
    // If the two tiles looked alike, the swap could not be seen and the checks below would prove
    // nothing.
    ASSERT_NE(tiles[2], tiles[5]);
    f.DrawMap();
    const ViewPicture map = PictureOf(f.PaintBox_Map->Shown());
    const std::vector<std::uint8_t> cells = project().map->cells;

    // A tile covers 16 pixels per character in the tile set view, so 32 here. The offset of 3 puts
    // the press inside tile 5, clear of its edge.
    const int d = 16 * project().tileSize;
    sim::ClickAt(f.PaintBox_TileSet, (5 % TilesPerRow) * d + 3, (5 / TilesPerRow) * d + 3, MouseButton::Right);

    EXPECT_FALSE(NeedsExpansion(project())) << "expanded";
    EXPECT_EQ(project().curTile, 5);
    EXPECT_EQ(project().selFirst, 5);
    EXPECT_EQ(project().selLast, 5);
    for (std::int32_t t = 0; t < 8; ++t) {
        const std::int32_t from = t == 2 ? 5 : t == 5 ? 2 : t;
        EXPECT_EQ(TilePicture(t), tiles[static_cast<std::size_t>(from)]) << "tile " << t;
    }
    // Map cells naming 2 or 5 are exchanged along with the tiles. Both changes cancel out on
    // screen, which the picture comparison at the end confirms.
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const std::uint8_t want = cells[i] == 2 ? 5 : cells[i] == 5 ? 2 : cells[i];
        ASSERT_EQ(project().map->cells[i], want) << "cell " << i;
    }
    // The map is drawn again first, so that the comparison is made with the swapped project and
    // not with the earlier picture.
    f.DrawMap();
    EXPECT_EQ(PictureOf(f.PaintBox_Map->Shown()), map) << "the map shows the same picture";
}

TEST_F(WindowChoice, MapFloodFillNeedsACurrentTileOfTheSet)
{
    TForm1& f = form();
    Start(4, 8, 8, 5);
    sim::ClickTab(f.PageControl1, f.TabSheet_Map);
    sim::Click(f.Btn_MapFlood);
    const struct {
        std::int32_t curTile;
        bool fills;
    } cases[] = {{8, false}, {7, true}};
    // Eight tiles are numbered 0 to 7, so 8 is the first number outside the set and 7 the last
    // inside.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.curTile);
        // One uniform area makes the flood reach all 40 cells: no zeros are left after a fill, and
        // 40 if it was refused.
        std::fill(project().map->cells.begin(), project().map->cells.end(), 0);
        f.ResetUndoHistories();
        f.UpdateMapPage();
        project().curTile = c.curTile;
        sim::ClickAt(f.PaintBox_Map, 10, 10);
        EXPECT_EQ(std::count(project().map->cells.begin(), project().map->cells.end(), 0), c.fills ? 0 : 40);
        // A fill records one step, moving the position from 1 to 2 and enabling Undo; a refused
        // one must leave no empty step behind.
        EXPECT_EQ(MapUndo.position, c.fills ? 2 : 1);
        EXPECT_EQ(f.Mnu_Undo->Enabled(), c.fills);
    }
}

TEST_F(WindowChoice, DropperShowsThePickedTileAsCurrentInThePalette)
{
    TForm1& f = form();
    Start(4, 8, 8, 5);
    sim::ClickTab(f.PageControl1, f.TabSheet_Map);
    sim::Click(f.Btn_MapDrop);
    // Cell (0, 0) held tile 0, so it is changed to 1 to make the pick differ from what was there.
    SetMapCell(project(), 0, 0, 1);
    const WindowView& palette = ViewNamed("tile palette");
    const ViewPicture before = palette.shown(f);

    // Tile 1 keeps the palette at position 0, so its scroll bar redraws nothing.
    sim::ClickAt(f.PaintBox_Map, 10, 10);
    EXPECT_EQ(project().curTile, 1);
    EXPECT_EQ(f.ScrollBar_TilePalette->Position(), 0);
    EXPECT_NE(palette.shown(f), before);
    EXPECT_TRUE(ShowsFresh(f, palette));
}

TEST_F(WindowChoice, TilePalettePressUnderTheSelectToolRedrawsOnlyThePalette)
{
    TForm1& f = form();
    Start(4, 8, 8, 5);
    sim::ClickTab(f.PageControl1, f.TabSheet_Map);
    sim::Click(f.Btn_MapSelect);
    sim::ClickAt(f.PaintBox_Map, 10, 10);
    // At 64 pixels per tile, (200, 140) lies in cell (3, 2). Shift is held so the selection
    // reaches from the first click's cell to this one.
    sim::Press(f.PaintBox_Map, 200, 140, MouseButton::Left, Qt::ShiftModifier);
    sim::Release(f.PaintBox_Map, 200, 140, MouseButton::Left, Qt::ShiftModifier);
    // Copying fills the map clipboard, so Paste is offered as well and all eight states are true.
    f.Mnu_Copy->Click();
    const std::vector<bool> offered(8, true);
    ASSERT_EQ(EditCommandStates(f), offered);
    const WindowView& palette = ViewNamed("tile palette");
    const WindowView& map = ViewNamed("map");
    const ViewPicture paletteBefore = palette.shown(f);
    const ViewPicture highlighted = map.shown(f);

    // Each palette entry is 80 pixels high, so y = 200 falls in the third one, tile 2.
    sim::ClickAt(f.PaintBox_TilePalette, 40, 2 * 80 + 40);
    EXPECT_EQ(project().curTile, 2);
    // Picking a tile also switches from the select tool to the brush.
    EXPECT_TRUE(f.Btn_MapBrush->Down());
    EXPECT_FALSE(f.Btn_MapSelect->Down());
    EXPECT_NE(palette.shown(f), paletteBefore);
    EXPECT_TRUE(ShowsFresh(f, palette));
    // The map and the Edit commands stay as the select tool left them.
    EXPECT_EQ(map.shown(f), highlighted);
    EXPECT_EQ(EditCommandStates(f), offered);

    // The full page update goes by the brush that is now down, so it withdraws the Edit commands
    // even though the clipboard is still filled.
    f.UpdateMapPage();
    EXPECT_NE(map.shown(f), highlighted) << "the next refresh drops the highlight";
    EXPECT_EQ(EditCommandStates(f), std::vector<bool>(8, false));
}
