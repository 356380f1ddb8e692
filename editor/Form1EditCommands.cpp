// The Edit menu, its tool-bar buttons and the pixel swaps: every command is
// one run of the same pattern on the page shown.

#include "editor/Form1.h"

#include "editor/edit_commands.h"

// Runs one command on the page shown in a fixed order: expand the character set if the command
// needs it, apply the command, then do what the returned effect asks for. The handlers below only
// choose the command.
void TForm1::RunEditCommand(EditCommand command)
{
    if (!CurrentProject)
        return;
    // The last value tells the commands whether the Cell Selector tool is chosen at this moment.
    EditWorld world{*CurrentProject, TileClipboard, CellClipboard, MapClipboard, CellSelection,
                    MapSelection,    CharUndo,      MapUndo,       Radio_CellSelector->Checked()};
    const EditPage page = TilesPageShown() ? EditPage::Tiles : EditPage::Map;
    // Asked before the command changes anything, because the expansion rearranges the characters
    // it would edit. A command that needs none leaves a compressed set compressed.
    if (EditCommandExpands(world, page, command))
        ExpandIfNeeded();
    const EditEffect effect = ApplyEditCommand(world, page, command);
    if (effect.resetHistories)
        ResetUndoHistories();
    if (effect.selectRamPen)
        SelectPenRamColour();
    // The refresh comes last, so the page is redrawn after the histories and the pen have changed.
    // Only the page the command ran on is updated.
    if (effect.refresh) {
        if (page == EditPage::Tiles)
            UpdateTilesPage();
        else
            UpdateMapPage();
    }
}

void TForm1::Mnu_SelectAllClick()
{
    RunEditCommand(EditCommand::SelectAll);
}

void TForm1::Mnu_ClearClick()
{
    RunEditCommand(EditCommand::Clear);
}

void TForm1::Mnu_CutClick()
{
    RunEditCommand(EditCommand::Cut);
}

void TForm1::Mnu_CopyClick()
{
    RunEditCommand(EditCommand::Copy);
}

void TForm1::Mnu_PasteClick()
{
    RunEditCommand(EditCommand::Paste);
}

// The four Slide handlers run the Scroll commands, the word their menu captions use.
void TForm1::Mnu_SlideUpClick()
{
    RunEditCommand(EditCommand::ScrollUp);
}

void TForm1::Mnu_SlideDownClick()
{
    RunEditCommand(EditCommand::ScrollDown);
}

void TForm1::Mnu_SlideLeftClick()
{
    RunEditCommand(EditCommand::ScrollLeft);
}

void TForm1::Mnu_SlideRightClick()
{
    RunEditCommand(EditCommand::ScrollRight);
}

void TForm1::Mnu_FlipTBClick()
{
    RunEditCommand(EditCommand::FlipTB);
}

void TForm1::Mnu_FlipLRClick()
{
    RunEditCommand(EditCommand::FlipLR);
}

void TForm1::Mnu_ReflectTBClick()
{
    RunEditCommand(EditCommand::ReflectTB);
}

void TForm1::Mnu_ReflectLRClick()
{
    RunEditCommand(EditCommand::ReflectLR);
}

void TForm1::Mnu_NegativeClick()
{
    RunEditCommand(EditCommand::Negative);
}

// TC stands for the RAM colour here and in the next handler, as the menu captions show.
void TForm1::Mnu_Swap_TC_MC1Click()
{
    RunEditCommand(EditCommand::SwapRamMc1);
}

void TForm1::Mnu_Swap_TC_MC2Click()
{
    RunEditCommand(EditCommand::SwapRamMc2);
}

void TForm1::Mnu_Swap_MC1_MC2Click()
{
    RunEditCommand(EditCommand::SwapMc1Mc2);
}
