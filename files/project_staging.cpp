/*
 * Hands a finished staged project over to the live one: character set and map first, then the cell
 * buffers, colours, modes, cursor and selection.
 */
#include "files/project_staging.h"

#include <utility>

void AdoptProject(Project& target, Project& staged) noexcept
{
    // When both sides have a record, its contents move into the existing object, so pointers to
    // the target's record stay valid; otherwise the owning member itself is moved.
    if (target.charSet && staged.charSet)
        *target.charSet = std::move(*staged.charSet);
    else
        target.charSet = std::move(staged.charSet);
    if (target.map && staged.map)
        *target.map = std::move(*staged.map);
    else
        target.map = std::move(staged.map);
    target.tileCount = staged.tileCount;
    target.tileSize = staged.tileSize;
    target.cellChars = std::move(staged.cellChars);
    target.cellAttribs = std::move(staged.cellAttribs);
    target.tileColours = staged.tileColours;
    target.bgColour = staged.bgColour;
    target.mc1Colour = staged.mc1Colour;
    target.mc2Colour = staged.mc2Colour;
    target.ramColour = staged.ramColour;
    target.multicolour = staged.multicolour;
    target.ramMode = staged.ramMode;
    target.curChar = staged.curChar;
    target.curTile = staged.curTile;
    target.curPen = staged.curPen;
    target.curMaterial = staged.curMaterial;
    target.selFirst = staged.selFirst;
    target.selLast = staged.selLast;
}
