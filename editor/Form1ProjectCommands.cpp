// The project commands: map size, tile count, tile size, unused tiles,
// material clearing and the three new-project presets of File > New.

#include "editor/Form1.h"

#include "editor/project_commands.h"
#include "model/chars.h"
#include "platform/application.h"

// ---- map size: both boxes apply together, whichever control was used

void TForm1::ApplyMapSizeBoxes()
{
    if (!CurrentProject)
        return;
    ApplyMapSize(*CurrentProject, MapUndo, MapSelection, UpDown_MapWidth->Position(), UpDown_MapHeight->Position());
    UpdateMapPage();
}

void TForm1::UpDown_MapWidthClick()
{
    ApplyMapSizeBoxes();
}

void TForm1::UpDown_MapHeightClick()
{
    ApplyMapSizeBoxes();
}

void TForm1::Edit_MapWidthKeyPress(char& key)
{
    if (key == 13)
        ApplyMapSizeBoxes();
}

void TForm1::Edit_MapHeightKeyPress(char& key)
{
    if (key == 13)
        ApplyMapSizeBoxes();
}

// ---- tile count

void TForm1::UpDown_TileQClick()
{
    ChangeTileCount(UpDown_TileQ->Position());
}

void TForm1::Edit_TileQKeyPress(char& key)
{
    if (!TileCountKeyAccepted(key)) {
        key = 0;
        return;
    }
    if (key != 13)
        return;
    // An empty box lets the conversion error out to the platform's message box.
    const TileCountEntry entry = TileCountFromText(Edit_TileQ->Text());
    if (entry.text != Edit_TileQ->Text())
        Edit_TileQ->SetText(entry.text);
    ChangeTileCount(entry.count);
}

void TForm1::ChangeTileCount(int count)
{
    if (!CurrentProject)
        return;
    ExpandIfNeeded();
    ApplyTileCount(*CurrentProject, count);
    ResetUndoHistories();
    RefreshAllViews();
}

// ---- tile size

void TForm1::Btn_TileSzSetClick()
{
    if (!CurrentProject)
        return;
    Project& p = *CurrentProject;
    const int size = UpDown_TileSz->Position();
    if (size == p.tileSize)
        return;
    // With nothing drawn there is nothing to lose: the data is kept unasked.
    bool preserve = true;
    if (!IsCharSetEmpty(*p.charSet)) {
        const ui::Answer answer = ui::MessageBox(TileSizeQuestion, ui::AppTitle(), ui::Buttons::YesNoCancel);
        if (answer != ui::Answer::Yes && answer != ui::Answer::No) {
            UpdateTilesPage();
            return;
        }
        preserve = answer == ui::Answer::Yes;
    }
    ApplyTileSize(p, size, preserve);
    LayoutTileViews();
    ResetMapView();
    ResetUndoHistories();
    RefreshAllViews();
    // The rebuilt project starts with the RAM colour pen: show it.
    if (!preserve)
        SelectPenRamColour();
}

// ---- unused tiles and materials

// Changes the expanded tile set and shows it again from tile 0.
void TForm1::ChangeTileSet(void (*change)(Project&), bool sizesChange)
{
    if (!CurrentProject)
        return;
    ExpandIfNeeded();
    change(*CurrentProject);
    ResetTileViews();
    if (sizesChange)
        ResetUndoHistories();
    RefreshAllViews();
    SelectPenRamColour();
}

void TForm1::ClearUnusedTiles1Click()
{
    ChangeTileSet(ClearUnused, false);
}

void TForm1::RemoveUnusedTiles1Click()
{
    ChangeTileSet(RemoveUnused, true);
}

void TForm1::ClearMaterialAttributes1Click()
{
    if (!CurrentProject)
        return;
    ClearMaterialAttributes(*CurrentProject);
    UpdateTilesPage();
}

// ---- File > New

void TForm1::StartNewProject(NewPreset preset)
{
    if (!CurrentProject)
        return;
    if (ui::MessageBox(NewProjectQuestion, ui::AppTitle(), ui::Buttons::OkCancel) != ui::Answer::Ok)
        return;
    if (preset == NewPreset::ClearCurrent)
        ExpandIfNeeded();
    ApplyNewPreset(*CurrentProject, preset);
    ShowUntitledProject();
}

void TForm1::Clearexistingproject1Click()
{
    StartNewProject(NewPreset::ClearCurrent);
}

void TForm1::SEUCKCompatible1Click()
{
    StartNewProject(NewPreset::Seuck);
}

void TForm1::SidewaysSEUCKCompatible1Click()
{
    StartNewProject(NewPreset::SidewaysSeuck);
}
