/*
 * Runs Edit commands through two tables, one for the tiles page and one for the map page. A row
 * pairs a command with a step: an action that changes the model, and what has to follow it.
 * ApplyEditCommand looks up the step, runs the action and, if it did something, pushes the page's
 * history itself or leaves the remaining work to the caller through the answered EditEffect. The
 * actions share state only through EditWorld, so a paste sees what an earlier copy left in the
 * clipboard.
 */
#include "editor/edit_commands.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "editor/tile_selection.h"
#include "model/tile_transform.h"

namespace {

// Changes the model; false when the command does nothing at all.
using Action = std::function<bool(EditWorld&)>;

// What follows an action that answered true. Snapshots are pushed in ApplyEditCommand; refreshing,
// choosing the pen and resetting the histories are only requested from the caller.
enum class After {
    Nothing,
    Refresh,
    Snapshot,               // push the page's history, refresh
    SnapshotSelectRamPen,   // the same, and the RAM colour pen becomes current
    ResetHistories,         // both histories to one snapshot, refresh
};

// An empty act marks a command that does nothing on the page; ApplyEditCommand tests for it before
// calling.
struct Step {
    Action act;
    After then = After::Nothing;
};

// ---- Tiles page

std::int32_t LastCell(const Project& p)
{
    // Cell corners are inclusive and count from 0, so a tile of size 3 has cells 0 to 2 each way.
    return p.tileSize - 1;
}

bool SelectAllCells(EditWorld& w)
{
    // Selects within one tile: both corners are cell positions, not tile numbers.
    w.cellSelection = CornerPair{0, 0, LastCell(w.project), LastCell(w.project)};
    return true;
}

bool SelectAllTiles(EditWorld& w)
{
    w.project.selFirst = 0;
    w.project.selLast = w.project.tileCount - 1;
    return true;
}

bool ClearCells(EditWorld& w)
{
    // Works on the edited tile, which can differ from the current one when that lies past the set.
    const CornerPair& c = w.cellSelection;
    ClearCellArea(w.project, EditedTile(w.project), c.x1, c.y1, c.x2, c.y2);
    return true;
}

bool ClearSelectedTiles(EditWorld& w)
{
    // The stored selection may reach beyond the tiles that exist, so the range is taken through
    // ExistingTileRange, not from selFirst and selLast.
    const TileRange range = ExistingTileRange(w.project);
    if (!range.Empty())
        ClearTiles(w.project, range.first, range.last);
    // Answers true for an empty range too, so the step's snapshot and refresh still follow.
    return true;
}

Action CopyCells(int cut)
{
    // Binds the cut flag, so one function serves both Cut (1) and Copy (0) in the table. The
    // lambda takes it by value because it outlives this call.
    return [cut](EditWorld& w) {
        const CornerPair& c = w.cellSelection;
        CopyCellArea(w.project, EditedTile(w.project), c.x1, c.y1, c.x2, c.y2, w.cellClip, cut);
        return true;
    };
}

Action CopySelectedTiles(int cut)
{
    return [cut](EditWorld& w) {
        const TileRange range = ExistingTileRange(w.project);
        // With no existing tile selected the clipboard keeps its former content.
        if (!range.Empty())
            CopyTiles(w.project, range.first, range.last, w.tileClip, cut);
        return true;
    };
}

// The clipboard's top-left cell goes to the first corner as stored; the
// second corner then spans the pasted area, kept inside the tile.
bool PasteCells(EditWorld& w)
{
    // False makes ApplyEditCommand skip the snapshot and refresh. EditCommandExpands makes the
    // same test beforehand; keep the two in agreement, or an idle paste would expand the project.
    if (!HoldsCells(w.cellClip))
        return false;
    CornerPair& c = w.cellSelection;
    PasteCellArea(w.project, EditedTile(w.project), c.x1, c.y1, w.cellClip);
    // With tile size 4, a first corner at 2 and a clip 3 wide, 2 + 3 - 1 is 4, cut back to cell 3.
    c.x2 = std::min(c.x1 + w.cellClip.width - 1, LastCell(w.project));
    c.y2 = std::min(c.y1 + w.cellClip.height - 1, LastCell(w.project));
    return true;
}

bool PasteClippedTiles(EditWorld& w)
{
    // Starts at the edited tile and does not look at the selected range.
    PasteTiles(w.project, EditedTile(w.project), w.tileClip);
    return true;
}

// The whole tiles of the range, in ascending order, whatever the tool.
template <class Transform>
Step EachSelectedTile(Transform transform)
{
    // Holds the transform by value, since the step stays in a static table long after this
    // function returns. One snapshot follows the whole loop, so the range is undone as one edit.
    auto act = [transform](EditWorld& w) {
        const TileRange range = ExistingTileRange(w.project);
        for (std::int32_t t = range.first; t <= range.last; ++t)
            transform(w.project, t);
        return true;
    };
    return Step{act, After::Snapshot};
}

// The two pens are template arguments so that each pair yields a plain function of project and
// tile, the shape EachSelectedTile calls.
template <int A, int B>
void SwapPixels(Project& p, std::int32_t tile)
{
    SwapTilePixels(p, tile, A, B);
}

// Two steps for one command; StepOf picks between them by the cell selector's state at the time of
// the call.
struct TilesRow {
    EditCommand command;
    Step withCellSelector;
    Step otherwise;
};

// Puts the same step in both columns, for commands that ignore the cell selector.
TilesRow WholeTiles(EditCommand command, Step step)
{
    return TilesRow{command, step, step};
}

const std::vector<TilesRow>& TilesTable()
{
    // Built on first use and kept for the program's life, which lets StepOf hand out references
    // into it. Copy and SelectAll only refresh, as they leave nothing to undo. Pasting whole tiles
    // also asks for the RAM colour pen.
    static const std::vector<TilesRow> rows = {
        //        command                  with the cell selector                    otherwise
        {EditCommand::SelectAll, {SelectAllCells, After::Refresh}, {SelectAllTiles, After::Refresh}},
        {EditCommand::Clear, {ClearCells, After::Snapshot}, {ClearSelectedTiles, After::Snapshot}},
        {EditCommand::Cut, {CopyCells(1), After::Snapshot}, {CopySelectedTiles(1), After::Snapshot}},
        {EditCommand::Copy, {CopyCells(0), After::Refresh}, {CopySelectedTiles(0), After::Refresh}},
        {EditCommand::Paste, {PasteCells, After::Snapshot}, {PasteClippedTiles, After::SnapshotSelectRamPen}},
        WholeTiles(EditCommand::ScrollUp, EachSelectedTile(SlideTileUp)),
        WholeTiles(EditCommand::ScrollDown, EachSelectedTile(SlideTileDown)),
        WholeTiles(EditCommand::ScrollLeft, EachSelectedTile(SlideTileLeft)),
        WholeTiles(EditCommand::ScrollRight, EachSelectedTile(SlideTileRight)),
        WholeTiles(EditCommand::FlipTB, EachSelectedTile(FlipTileTB)),
        WholeTiles(EditCommand::FlipLR, EachSelectedTile(FlipTileLR)),
        WholeTiles(EditCommand::ReflectTB, EachSelectedTile(ReflectTileTB)),
        WholeTiles(EditCommand::ReflectLR, EachSelectedTile(ReflectTileLR)),
        WholeTiles(EditCommand::Negative, EachSelectedTile(NegateTile)),
        WholeTiles(EditCommand::SwapRamMc1, EachSelectedTile(SwapPixels<PenRamColour, PenMultiColour1>)),
        WholeTiles(EditCommand::SwapRamMc2, EachSelectedTile(SwapPixels<PenRamColour, PenMultiColour2>)),
        WholeTiles(EditCommand::SwapMc1Mc2, EachSelectedTile(SwapPixels<PenMultiColour1, PenMultiColour2>)),
    };
    return rows;
}

// ---- Map page

bool SelectWholeMap(EditWorld& w)
{
    const TileMap& map = *w.project.map;
    // Corners are inclusive, so a map 40 wide ends at column 39.
    w.mapSelection = CornerPair{0, 0, map.width - 1, map.height - 1};
    return true;
}

bool ClearMapSelection(EditWorld& w)
{
    const CornerPair& c = w.mapSelection;
    ClearMapArea(w.project, c.x1, c.y1, c.x2, c.y2);
    return true;
}

// A refused rectangle leaves the clipboard as it was, and cuts nothing.
Action CopyMapSelection(int cut)
{
    return [cut](EditWorld& w) {
        const CornerPair& c = w.mapSelection;
        CopyMapArea(w.project, c.x1, c.y1, c.x2, c.y2, w.mapClip, cut);
        return true;
    };
}

bool PasteMapClip(EditWorld& w)
{
    // Without cells to paste the selection must stay put: a width of 0 would place the second
    // corner before the first.
    if (!HoldsCells(w.mapClip))
        return false;
    CornerPair& c = w.mapSelection;
    PasteMapArea(w.project, c.x1, c.y1, w.mapClip);
    // The selection grows or shrinks to the pasted area but stops at the map's edge: on a map 40
    // wide, column 38 with a clip 5 wide gives 42, cut back to 39.
    c.x2 = std::min(c.x1 + w.mapClip.width - 1, w.project.map->width - 1);
    c.y2 = std::min(c.y1 + w.mapClip.height - 1, w.project.map->height - 1);
    return true;
}

// The whole map, whatever the selection.
Step WholeMap(void (*slide)(Project&))
{
    return Step{[slide](EditWorld& w) {
                    slide(w.project);
                    return true;
                },
                After::Snapshot};
}

// Mirrors the whole picture: the map and every tile, used or not. No single
// history can undo both, so both restart from the mirrored state.
Step MirrorPicture(void (*flipMap)(Project&), void (*flipTile)(Project&, std::int32_t))
{
    return Step{[flipMap, flipTile](EditWorld& w) {
                    flipMap(w.project);
                    // Runs over the full tile count, not the selection: a mirrored map looks right
                    // only if the tiles it shows are mirrored as well.
                    for (std::int32_t t = 0; t < w.project.tileCount; ++t)
                        flipTile(w.project, t);
                    return true;
                },
                After::ResetHistories};
}

// Fills the map rows of commands that act on tiles alone. Its empty act makes ApplyEditCommand
// answer an effect with no flag set.
const Step TilesOnly{nullptr, After::Nothing};

struct MapRow {
    EditCommand command;
    Step step;
};

const std::vector<MapRow>& MapTable()
{
    static const std::vector<MapRow> rows = {
        {EditCommand::SelectAll, {SelectWholeMap, After::Refresh}},
        {EditCommand::Clear, {ClearMapSelection, After::Snapshot}},
        {EditCommand::Cut, {CopyMapSelection(1), After::Snapshot}},
        {EditCommand::Copy, {CopyMapSelection(0), After::Refresh}},
        {EditCommand::Paste, {PasteMapClip, After::Snapshot}},
        {EditCommand::ScrollUp, WholeMap(SlideMapUp)},
        {EditCommand::ScrollDown, WholeMap(SlideMapDown)},
        {EditCommand::ScrollLeft, WholeMap(SlideMapLeft)},
        {EditCommand::ScrollRight, WholeMap(SlideMapRight)},
        {EditCommand::FlipTB, MirrorPicture(FlipMapTB, FlipTileTB)},
        {EditCommand::FlipLR, MirrorPicture(FlipMapLR, FlipTileLR)},
        {EditCommand::ReflectTB, TilesOnly},
        {EditCommand::ReflectLR, TilesOnly},
        {EditCommand::Negative, TilesOnly},
        {EditCommand::SwapRamMc1, TilesOnly},
        {EditCommand::SwapRamMc2, TilesOnly},
        {EditCommand::SwapMc1Mc2, TilesOnly},
    };
    return rows;
}

// Finds the row by linear search. The answer refers to static storage, so it stays valid while the
// action changes the world.
const Step& StepOf(const EditWorld& world, EditPage page, EditCommand command)
{
    // Stands for a command without a row; its empty act does nothing.
    static const Step none;
    if (page == EditPage::Tiles) {
        for (const TilesRow& row : TilesTable())
            if (row.command == command)
                return world.cellSelector ? row.withCellSelector : row.otherwise;
    } else {
        for (const MapRow& row : MapTable())
            if (row.command == command)
                return row.step;
    }
    return none;
}

// Call it after the action: the snapshot records the state the edit produced, not the one before
// it.
void PushPageHistory(EditWorld& w, EditPage page)
{
    if (page == EditPage::Tiles)
        PushCharHistory(w.charHistory, w.project);
    else
        PushMapHistory(w.mapHistory, *w.project.map);
}

}  // namespace

bool HoldsCells(const CellClip& clip)
{
    // The sign tests come first because a negative size cast to size_t would turn huge. A clip of
    // 2 x 3 cells then needs at least 6 * CharBytes bytes of data.
    return clip.width > 0 && clip.height > 0 &&
           clip.data.size() >= static_cast<std::size_t>(clip.width) * static_cast<std::size_t>(clip.height) * CharBytes;
}

bool HoldsCells(const MapClip& clip)
{
    return clip.width > 0 && clip.height > 0 &&
           clip.cells.size() >= static_cast<std::size_t>(clip.width) * static_cast<std::size_t>(clip.height);
}

bool EditCommandExpands(const EditWorld& world, EditPage page, EditCommand command)
{
    // The map flips mirror the tiles too, so they expand on either page.
    if (command == EditCommand::FlipTB || command == EditCommand::FlipLR)
        return true;
    // Other map commands touch only the map, its selection or its clipboard, and SelectAll only
    // moves a selection, so the characters can stay as they are.
    if (page != EditPage::Tiles || command == EditCommand::SelectAll)
        return false;
    // Pasting an empty cell clipboard does nothing at all.
    return !(command == EditCommand::Paste && world.cellSelector && !HoldsCells(world.cellClip));
}

EditEffect ApplyEditCommand(EditWorld& world, EditPage page, EditCommand command)
{
    const Step& step = StepOf(world, page, command);
    EditEffect effect;
    // No step, or an action that answered false, leaves every flag off: no snapshot and no
    // refresh.
    if (!step.act || !step.act(world))
        return effect;
    switch (step.then) {
    case After::Nothing:
        break;
    case After::Refresh:
        effect.refresh = true;
        break;
    case After::Snapshot:
    case After::SnapshotSelectRamPen:
        PushPageHistory(world, page);
        effect.refresh = true;
        effect.selectRamPen = step.then == After::SnapshotSelectRamPen;
        break;
    // No snapshot is pushed here; the caller restarts both histories from the state the action
    // left.
    case After::ResetHistories:
        effect.resetHistories = true;
        effect.refresh = true;
        break;
    }
    return effect;
}
