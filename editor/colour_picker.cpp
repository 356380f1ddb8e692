#include "editor/colour_picker.h"

#include "editor/tile_selection.h"

namespace {

void ColourSelectedTiles(Project& p, ColourIndex colour)
{
    const TileRange range = ExistingTileRange(p);
    for (std::int32_t t = range.first; t <= range.last; ++t)
        p.tileColours[static_cast<std::size_t>(t)] = colour;
}

void ChoosePenColour(Project& p, MouseState held, ColourIndex colour)
{
    if (held.left) {
        PenColour(p, p.curPen) = colour;
        // A current tile past the set takes no colour; the page refresh then
        // gives the RAM colour back to tile 0's, which is edited in its place.
        if (p.ramMode == RamPerTile && p.curPen == PenRamColour)
            ColourSelectedTiles(p, colour);
    }
    if (held.right)
        p.bgColour = colour;
}

}  // namespace

void ColourPickerPress(Project& p, TilesTool tool, MouseState held, int field)
{
    if (field < 0 || field > 15)
        return;
    const auto value = static_cast<ColourIndex>(field);
    if (IsPenTool(tool))
        ChoosePenColour(p, held, value);
    else if (tool == TilesTool::CellMaterial && held.left)
        p.curMaterial = value;
    else if (tool == TilesTool::CellColour && held.left)
        p.ramColour = value;
}
