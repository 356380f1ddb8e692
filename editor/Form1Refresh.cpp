// The two page refreshers, the full refresh, the page change, the page shown
// from code, and the resets of the views and the histories.

#include "editor/Form1.h"

#include <algorithm>

#include "editor/refresh_rules.h"
#include "editor/tile_selection.h"
#include "platform/application.h"
#include "platform/look.h"

namespace {

// Runs body with the scroll bars' change handlers detached, then attaches
// them again, so setting positions and ranges here redraws nothing.
template <class Body>
void WithoutChangeHandlers(std::initializer_list<ui::ScrollBar*> bars, Body body)
{
    // The second loop walks the list in the same order, so saved[i] goes back to the bar it came
    // from. List each bar once: a repeated bar would save an empty handler the second time and end
    // up with that one.
    std::vector<ui::NotifyEvent> saved;
    for (ui::ScrollBar* bar : bars) {
        saved.push_back(std::move(bar->OnChange));
        bar->OnChange = nullptr;
    }
    body();
    std::size_t i = 0;
    for (ui::ScrollBar* bar : bars)
        bar->OnChange = std::move(saved[i++]);
}

Rgb SwatchColour(std::int32_t colour)
{
    return FromPlatformColour(ColourTables.PaletteColor[ColourSlot(static_cast<std::uint32_t>(colour))]);
}

constexpr Rgb LabelRed = 0xFF0000;

}  // namespace

bool TForm1::TilesPageShown() const
{
    return PageControl1->ActivePage() == TabSheet_Tiles;
}

bool TForm1::MapPageShown() const
{
    return PageControl1->ActivePage() == TabSheet_Map;
}

// Both pages share these menu items and buttons, so the page refreshers call this only while their
// own page is shown; otherwise RefreshAllViews would let the hidden page overwrite the visible
// page's state.
void TForm1::SetEditEnables(bool selectAll, bool clear, bool cut, bool copy, bool paste)
{
    Mnu_SelectAll->SetEnabled(selectAll);
    Mnu_Clear->SetEnabled(clear);
    Mnu_Cut->SetEnabled(cut);
    Btn_Cut->SetEnabled(cut);
    Mnu_Copy->SetEnabled(copy);
    Btn_Copy->SetEnabled(copy);
    Mnu_Paste->SetEnabled(paste);
    Btn_Paste->SetEnabled(paste);
}

void TForm1::SetUndoEnables(bool undo, bool redo)
{
    Mnu_Undo->SetEnabled(undo);
    Btn_Undo->SetEnabled(undo);
    Mnu_Redo->SetEnabled(redo);
    Btn_Redo->SetEnabled(redo);
}

void TForm1::SetReflectNegativeEnabled(bool on)
{
    Mnu_ReflectTB->SetEnabled(on);
    Mnu_ReflectLR->SetEnabled(on);
    Btn_ReflectTB->SetEnabled(on);
    Btn_ReflectLR->SetEnabled(on);
    Mnu_Negative->SetEnabled(on);
}

// Can re-enter itself: setting the multi-colour mark or a RAM radio may run a click handler that
// calls RefreshAllViews. The handler stores the value just shown, so the nested pass finds that
// control unchanged and the nesting ends. The outer pass then carries on with the same project.
void TForm1::UpdateTilesPage()
{
    if (!CurrentProject)
        return;
    Project& p = *CurrentProject;
    // Counts refreshes and records the deepest nesting: a plain refresh runs at depth 1, one
    // started by a handler inside it at depth 2. The destructor lowers the depth again on leaving.
    struct Depth {
        TForm1& form;
        explicit Depth(TForm1& f) : form(f)
        {
            ++form.TilesPageRefreshes;
            form.TilesPageMaxDepth = std::max(form.TilesPageMaxDepth, ++form.tilesPageDepth_);
        }
        ~Depth() { --form.tilesPageDepth_; }
    } depth(*this);

    if (TilesPageShown()) {
        const EditEnables e = TilesPageEditEnables(Radio_CellSelector->Checked(), TileClipboard, p.tileSize);
        SetEditEnables(e.selectAll, e.clear, e.cut, e.copy, e.paste);
    }

    // These handlers stay attached: a position pulled down redraws its view.
    ScrollBar_CharSet->SetMax(CharSetScrollMax(p.charSet->count));
    ScrollBar_Tiles->SetMax(TileSetScrollMax(p.tileCount, TilesPerRow));
    ScrollBar_TilePalette->SetMax(TilePaletteScrollMax(p.tileCount));

    // Runs Chk_MulticolourClick (a nested full refresh) when the mark changes.
    Chk_Multicolour->SetChecked(p.multicolour != 0);

    // One tile decides the RAM colour shown, the pens offered and the pixel
    // a press writes, whichever step last changed it.
    if (TakeEditedTileRamColour(p))
        DrawColourPalette();

    // The captions come after TakeEditedTileRamColour, which may have changed the RAM colour.
    Radio_PenTransp->SetCaption(PenCaption(PenTransparent, p.bgColour));
    Radio_PenRam->SetCaption(PenCaption(PenRamColour, p.ramColour));
    Radio_PenMC1->SetCaption(PenCaption(PenMultiColour1, p.mc1Colour));
    Radio_PenMC2->SetCaption(PenCaption(PenMultiColour2, p.mc2Colour));

    const bool multiColourPens = MultiColourPensAvailable(p);
    for (QWidget* control :
         {static_cast<QWidget*>(Radio_PenMC1), static_cast<QWidget*>(Panel_PenMC1),
          static_cast<QWidget*>(Radio_PenMC2), static_cast<QWidget*>(Panel_PenMC2)})
        control->setEnabled(multiColourPens);
    Panel_PenRam->SetColour(SwatchColour(RamPenSwatchColour(p, multiColourPens)));
    if (multiColourPens) {
        Panel_PenMC1->SetColour(SwatchColour(p.mc1Colour));
        Panel_PenMC2->SetColour(SwatchColour(p.mc2Colour));
    } else {
        Panel_PenMC1->SetColour(ui::ButtonFaceColour());
        Panel_PenMC2->SetColour(ui::ButtonFaceColour());
        // Disabling a radio does not uncheck it, so a multi-colour pen that is no longer offered
        // would stay selected. The choice moves to the RAM colour pen.
        if (Radio_PenMC1->Checked() || Radio_PenMC2->Checked())
            SelectPenRamColour();
    }

    Panel_PenTransp->SetColour(SwatchColour(p.bgColour));

    // Runs the newly selected radio's click handler when the selection changes.
    switch (p.ramMode) {
    case RamGlobal:
        Radio_RamGlobal->SetChecked(true);
        break;
    // If the project is in Per Tile mode while the Global radio is checked, this runs
    // SetRamModeFromRadio, which applies the mode again, restarts both undo histories and
    // refreshes everything.
    case RamPerTile:
        Radio_RamPerTile->SetChecked(true);
        break;
    case RamPerCell:
        Radio_RamPerCell->SetChecked(true);
        break;
    // An unknown mode leaves the radios as they were.
    default:
        break;
    }

    Radio_CellColour->SetEnabled(p.ramMode == RamPerCell);

    UpDown_TileQ->SetPosition(p.tileCount);
    Edit_TileQ->SetText(ui::IntToStr(p.tileCount));
    // Also puts the project's size back after Cancel in Btn_TileSzSetClick.
    UpDown_TileSz->SetPosition(p.tileSize);

    Label3->SetCaption(TileEditorLabel(p));
    Label4->SetCaption(TileSetLabel(p));
    Label6->SetCaption(CharSetLabel(p));
    Label6->SetFontColour(CharSetLabelIsRed(p) ? LabelRed : ui::WindowTextColour());

    if (TilesPageShown()) {
        // Read after the radios are set, since their handler may have reset this history.
        const UndoEnables u = HistoryEnables(CharUndo.position, CharUndo.top);
        SetUndoEnables(u.undo, u.redo);
    }

    // A disabled option box counts as unchecked for the compressor, so these lines switch options
    // off while their marks stay. The next two read the RAM radio and so must follow the switch
    // that sets it.
    Chk_SortByMaterial->SetEnabled(Chk_IncludeMaterials->Checked());
    Chk_RemoveColours->SetEnabled(Radio_RamPerCell->Checked());
    Chk_IncludeColours->SetEnabled(Radio_RamPerCell->Checked());

    DrawCharSet();
    DrawTileEditor();
    DrawTileSet();
}

void TForm1::UpdateMapPage()
{
    if (!CurrentProject)
        return;
    Project& p = *CurrentProject;

    if (MapPageShown()) {
        const EditEnables e = MapPageEditEnables(Btn_MapSelect->Down(), MapClipboard);
        SetEditEnables(e.selectAll, e.clear, e.cut, e.copy, e.paste);
    }

    WithoutChangeHandlers({ScrollBar_MapX, ScrollBar_MapY}, [&] {
        const MapScrollMax max = MapScrollMaxima(*p.map, p.tileSize, Radio80x50->Checked());
        // The position is pulled down before the range shrinks: at position 30 with a new maximum
        // of 20, it becomes 20 and then the maximum is set. A position within the range is kept.
        if (ScrollBar_MapX->Position() > max.x)
            ScrollBar_MapX->SetPosition(max.x);
        if (ScrollBar_MapY->Position() > max.y)
            ScrollBar_MapY->SetPosition(max.y);
        ScrollBar_MapX->SetMax(max.x);
        ScrollBar_MapY->SetMax(max.y);

        UpDown_MapWidth->SetPosition(p.map->width);
        UpDown_MapHeight->SetPosition(p.map->height);
        Label_MapSize->SetCaption(MapSizeLabel(*p.map));

        // Drawn once here, with positions and ranges settled, because the detached handlers draw
        // nothing.
        DrawMap();
        DrawTilePalette();
    });

    if (MapPageShown()) {
        const UndoEnables u = HistoryEnables(MapUndo.position, MapUndo.top);
        SetUndoEnables(u.undo, u.redo);
    }
}

void TForm1::RefreshAllViews()
{
    UpdateMapPage();
    UpdateTilesPage();
    DrawColourPalette();
}

void TForm1::PageControl1Change()
{
    if (TilesPageShown()) {
        UpdateTilesPage();
        DrawColourPalette();
        SetReflectNegativeEnabled(true);
    } else {
        UpdateMapPage();
        SetReflectNegativeEnabled(false);
    }
}

// Any other page, nullptr included, is ignored.
void TForm1::ShowPage(ui::TabSheet* page)
{
    if (page != TabSheet_Tiles && page != TabSheet_Map)
        return;
    PageControl1->SetActivePage(page);
    SetReflectNegativeEnabled(page == TabSheet_Tiles);
}

// Call after changing the project, since the new histories start from its present state, and
// before refreshing, so the undo buttons match.
void TForm1::ResetUndoHistories()
{
    if (!CurrentProject)
        return;
    ResetCharHistory(CharUndo, *CurrentProject);
    ResetMapHistory(MapUndo, *CurrentProject->map);
}

// Redraws nothing itself; callers refresh afterwards.
void TForm1::ResetMapView()
{
    WithoutChangeHandlers({ScrollBar_MapX, ScrollBar_MapY}, [&] {
        ScrollBar_MapX->SetPosition(0);
        ScrollBar_MapY->SetPosition(0);
    });
    MapSelection = CornerPair{};
}

void TForm1::ResetTileViews()
{
    WithoutChangeHandlers({ScrollBar_Tiles}, [&] { ScrollBar_Tiles->SetPosition(0); });
    WithoutChangeHandlers({ScrollBar_TilePalette}, [&] { ScrollBar_TilePalette->SetPosition(0); });
    if (CurrentProject) {
        // Tile 0 replaces a selection that could lie past the end of a shortened set.
        CurrentProject->selLast = 0;
        CurrentProject->selFirst = 0;
        CurrentProject->curTile = 0;
    }
    CellSelection = CornerPair{};
}
