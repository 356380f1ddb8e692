#pragma once
// The main window: menus, tool bar, status bar and the two pages "Map" and
// "Tiles". The editor's state lives in Form1State.h; this class holds the
// controls and the handlers, whose bodies are spread over one source file per
// role (Form1Layout, Form1Lifecycle, Form1Views, Form1Refresh, Form1Pens,
// Form1Files, Form1ProjectModes, Form1Compress, Form1Undo, Form1TileEditor,
// Form1ColourPicker, Form1SetSelection, Form1MapTools, Form1EditCommands,
// Form1ProjectCommands, Form1Exchange, Form1Seuck, Form1Bitmap, Form1Ripper).

#include <string>
#include <vector>

#include "editor/Form1State.h"
#include "editor/mouse_state.h"
#include "editor/tile_editor_tools.h"
#include "editor/tiles_views.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/forms.h"

// The buttons and SHIFT that a platform mouse event brings.
inline MouseState HeldButtons(ui::ShiftState shift)
{
    return MouseState{shift.left, shift.right, shift.shift};
}

enum class EditCommand;  // editor/edit_commands.h
enum class NewPreset;    // editor/project_commands.h
enum class MapTool;      // editor/map_tools.h

class TForm1 : public ui::MainForm {
public:
    explicit TForm1(QWidget* owner = nullptr);
    ~TForm1() override;

    // The page shown, set from code: runs no page-change handler, and leaves
    // Reflect and Negative enabled as that page requires.
    void ShowPage(ui::TabSheet* page);
    bool TilesPageShown() const;
    bool MapPageShown() const;

    // ---- views (Form1Views.cpp)
    void ApplyPalette(const PaletteEntry& palette);
    void LayoutTileViews();
    void DrawCharSet();
    void DrawTileSet();
    void DrawTileEditor();
    void DrawColourPalette();
    void DrawMap();
    void DrawTilePalette();
    void PaintBox_TileEditPaint();
    void PaintBox_TileSetPaint();
    void PaintBox_CharSetPaint();
    void PaintBox_MapPaint();
    void PaintBox_TilePalettePaint();
    void ScrollBar_TilesChange();
    void ScrollBar_CharSetChange();
    void Chk_TilesShowGridClick();

    // ---- refreshers and resets (Form1Refresh.cpp)
    void UpdateTilesPage();
    void UpdateMapPage();
    void RefreshAllViews();
    void PageControl1Change();
    void ResetUndoHistories();
    void ResetMapView();
    void ResetTileViews();

    // ---- pens (Form1Pens.cpp)
    void SelectPenTransparent();
    void SelectPenRamColour();
    void SelectPenMultiColour1();
    void SelectPenMultiColour2();
    void Radio_PenTranspMouseDown();
    void Radio_PenRamMouseDown();
    void Radio_PenMC1MouseDown();
    void Radio_PenMC2MouseDown();
    void Mnu_PenTranspClick();
    void Mnu_PenRamClick();
    void Mnu_PenMC1Click();
    void Mnu_PenMC2Click();
    // A pen radio that becomes selected by other means than a press (the
    // arrow keys) selects its pen as the press does.
    void Radio_PenTranspClick();
    void Radio_PenRamClick();
    void Radio_PenMC1Click();
    void Radio_PenMC2Click();

    // ---- project files and drops (Form1Files.cpp)
    void Mnu_OpenClick();
    void Mnu_SaveClick();
    void WMDropFiles(const std::vector<std::string>& names);
    void ResetDocumentNames();

    // ---- multi-colour mode and RAM colouring (Form1ProjectModes.cpp)
    void Chk_MulticolourClick();
    void Radio_RamGlobalClick();
    void Radio_RamPerTileClick();
    void Radio_RamPerCellClick();

    // ---- Compress, Expand and the automatic expansion (Form1Compress.cpp)
    void Btn_CompressClick();
    void Btn_ExpandClick();
    void Chk_IncludeMaterialsClick();
    // Runs the Expand button's action when the set is compressed or has fewer
    // characters than tile cells; every edit of tile graphics calls it first.
    void ExpandIfNeeded();

    // ---- Tiles page tools (Form1TileEditor.cpp, Form1ColourPicker.cpp, Form1SetSelection.cpp)
    void ShowColourPicker(bool on);
    // The tool of the "Tools" group with the pen shape whose button is down.
    TileTool SelectedTileTool() const;

    // ---- Undo and Redo of the page shown (Form1Undo.cpp)
    void Mnu_UndoClick();
    void Mnu_RedoClick();

    // ---- lifecycle (Form1Lifecycle.cpp)
    void FormCloseQuery(bool& canClose);
    void FormClose();
    void Mnu_ExitClick();
    void Mnu_AboutClick();
    void Mnu_PeptoClick();
    void Mnu_PaletteItemClick(ui::MenuItem* sender);

    // ---- the tools and the Edit, project, file and dialog commands (Form1TileEditor,
    // Form1ColourPicker, Form1SetSelection, Form1MapTools, Form1EditCommands,
    // Form1ProjectCommands, Form1Exchange, Form1Seuck, Form1Bitmap, Form1Ripper)
    void Clearexistingproject1Click();
    void SEUCKCompatible1Click();
    void SidewaysSEUCKCompatible1Click();
    void Mnu_ExportClick();
    void Mnu_ImportClick();
    void SaveMapasBitmapImage1Click();
    void Mnu_LoadSEUCKClick();
    void Mnu_SaveSEUCKClick();
    void Mnu_SelectAllClick();
    void Mnu_ClearClick();
    void Mnu_CutClick();
    void Mnu_CopyClick();
    void Mnu_PasteClick();
    void Mnu_SlideUpClick();
    void Mnu_SlideDownClick();
    void Mnu_SlideLeftClick();
    void Mnu_SlideRightClick();
    void Mnu_FlipTBClick();
    void Mnu_FlipLRClick();
    void Mnu_ReflectTBClick();
    void Mnu_ReflectLRClick();
    void Mnu_NegativeClick();
    void Mnu_Swap_TC_MC1Click();
    void Mnu_Swap_TC_MC2Click();
    void Mnu_Swap_MC1_MC2Click();
    void ClearMaterialAttributes1Click();
    void ClearUnusedTiles1Click();
    void RemoveUnusedTiles1Click();
    void RipCharsFromVICESnapshot1Click();
    void PaintBox_MapMouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void PaintBox_MapMouseMove(ui::ShiftState shift, int x, int y);
    void PaintBox_MapMouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void ScrollBar_MapYChange();
    void Btn_MapSelectClick();
    void PaintBox_TilePaletteMouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void ScrollBar_TilePaletteChange();
    void Radio40x25Click();
    void Radio80x50Click();
    void Chk_MapShowGridClick();
    void Edit_MapWidthKeyPress(char& key);
    void Edit_MapHeightKeyPress(char& key);
    void UpDown_MapWidthClick();
    void UpDown_MapHeightClick();
    void TabSheet_MapMouseMove(ui::ShiftState shift, int x, int y);
    void TabSheet_TilesMouseMove(ui::ShiftState shift, int x, int y);
    void PaintBox_TileEditMouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void PaintBox_TileEditMouseMove(ui::ShiftState shift, int x, int y);
    void PaintBox_TileEditMouseUp(ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void Radio_CellSelectorClick();
    void Radio_CellMaterialClick();
    void Radio_CellColourClick();
    void Img_PaletteMouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void Img_PaletteMouseMove(ui::ShiftState shift, int x, int y);
    void PaintBox_TileSetMouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void PaintBox_TileSetMouseMove(ui::ShiftState shift, int x, int y);
    void Edit_TileQKeyPress(char& key);
    void UpDown_TileQClick();
    void ChangeTileCount(int count);
    void Btn_TileSzSetClick();
    void PaintBox_CharSetMouseDown(ui::MouseButton button, ui::ShiftState shift, int x, int y);
    void PaintBox_CharSetMouseMove(ui::ShiftState shift, int x, int y);

    // ---- a whole new project shown untitled (Form1Lifecycle.cpp): views laid
    // out and reset, histories reset, everything redrawn, the RAM colour pen
    void ShowUntitledProject();

    // ---- Edit commands on the page shown (Form1EditCommands.cpp)
    void RunEditCommand(EditCommand command);

    // ---- project commands (Form1ProjectCommands.cpp)
    void ApplyMapSizeBoxes();
    void ChangeTileSet(void (*change)(Project&), bool sizesChange);
    void StartNewProject(NewPreset preset);
    // ---- map tools (Form1MapTools.cpp)
    // The map tool whose button is down.
    MapTool SelectedMapTool() const;

    // ---- the window's parts
    ui::ToolBar* ToolBar1 = nullptr;
    ui::StatusBar* StatusBar1 = nullptr;
    ui::PageControl* PageControl1 = nullptr;
    ui::TabSheet* TabSheet_Map = nullptr;
    ui::TabSheet* TabSheet_Tiles = nullptr;

    // menu
    ui::MenuItem *Mnu_File = nullptr, *Mnu_New = nullptr, *Clearexistingproject1 = nullptr,
                 *SEUCKCompatible1 = nullptr, *SidewaysSEUCKCompatible1 = nullptr, *Mnu_Open = nullptr,
                 *Mnu_Save = nullptr, *Mnu_Export = nullptr, *Mnu_Import = nullptr,
                 *SaveMapasBitmapImage1 = nullptr, *Mnu_SEUCK = nullptr, *Mnu_LoadSEUCK = nullptr,
                 *Mnu_SaveSEUCK = nullptr, *Mnu_Exit = nullptr;
    ui::MenuItem *Mnu_Edit = nullptr, *Mnu_SelectAll = nullptr, *Mnu_Clear = nullptr, *Mnu_Cut = nullptr,
                 *Mnu_Copy = nullptr, *Mnu_Paste = nullptr, *Mnu_SlideUp = nullptr, *Mnu_SlideDown = nullptr,
                 *Mnu_SlideLeft = nullptr, *Mnu_SlideRight = nullptr, *Mnu_FlipTB = nullptr, *Mnu_FlipLR = nullptr,
                 *Mnu_ReflectTB = nullptr, *Mnu_ReflectLR = nullptr, *Mnu_Negative = nullptr, *Mnu_Undo = nullptr,
                 *Mnu_Redo = nullptr;
    ui::MenuItem *Mnu_Tools = nullptr, *Mnu_PenTransp = nullptr, *Mnu_PenRam = nullptr, *Mnu_PenMC1 = nullptr,
                 *Mnu_PenMC2 = nullptr, *CurrentlySelectedTiles1 = nullptr, *Mnu_PixelSwap = nullptr,
                 *Mnu_Swap_TC_MC1 = nullptr, *Mnu_Swap_TC_MC2 = nullptr, *Mnu_Swap_MC1_MC2 = nullptr,
                 *ClearMaterialAttributes1 = nullptr, *AllTiles1 = nullptr, *ClearUnusedTiles1 = nullptr,
                 *RemoveUnusedTiles1 = nullptr, *RipCharsFromVICESnapshot1 = nullptr;
    ui::MenuItem *Mnu_Options = nullptr, *Mnu_ColourPalette = nullptr, *Mnu_Pepto = nullptr;
    ui::MenuItem *Mnu_Help = nullptr, *Mnu_About = nullptr;

    // tool bar
    ui::ToolButton *Btn_Cut = nullptr, *Btn_Copy = nullptr, *Btn_Paste = nullptr, *Btn_Undo = nullptr,
                   *Btn_Redo = nullptr, *Btn_Up = nullptr, *Btn_Down = nullptr, *Btn_Left = nullptr,
                   *Btn_Right = nullptr, *Btn_FlipX = nullptr, *Btn_FlipY = nullptr, *Btn_ReflectTB = nullptr,
                   *Btn_ReflectLR = nullptr;

    // Map page
    ui::Label* Label12 = nullptr;
    ui::PaintBox* PaintBox_Map = nullptr;
    ui::ScrollBar *ScrollBar_MapX = nullptr, *ScrollBar_MapY = nullptr;
    ui::SpeedButton *Btn_MapScroll = nullptr, *Btn_MapSelect = nullptr, *Btn_MapBrush = nullptr,
                    *Btn_MapFlood = nullptr, *Btn_MapDrop = nullptr;
    ui::Label* Label11 = nullptr;
    ui::PaintBox* PaintBox_TilePalette = nullptr;
    ui::ScrollBar* ScrollBar_TilePalette = nullptr;
    ui::GroupBox* GroupBox2 = nullptr;
    ui::RadioButton *Radio40x25 = nullptr, *Radio80x50 = nullptr;
    ui::CheckBox* Chk_MapShowGrid = nullptr;
    ui::Label *Label1 = nullptr, *Label2 = nullptr, *Label_MapSize = nullptr;
    ui::Edit *Edit_MapWidth = nullptr, *Edit_MapHeight = nullptr;
    ui::UpDown *UpDown_MapWidth = nullptr, *UpDown_MapHeight = nullptr;

    // Tiles page
    ui::Bevel *Bevel1 = nullptr, *Bevel2 = nullptr;
    ui::Label* Label3 = nullptr;
    ui::PaintBox* PaintBox_TileEdit = nullptr;
    ui::SpeedButton *Btn_TileBrush1 = nullptr, *Btn_TileBrush2 = nullptr, *Btn_TileFlood = nullptr;
    ui::GroupBox* GroupBox1 = nullptr;
    ui::Panel *Panel_PenTransp = nullptr, *Panel_PenRam = nullptr, *Panel_PenMC1 = nullptr, *Panel_PenMC2 = nullptr;
    ui::RadioButton *Radio_PenTransp = nullptr, *Radio_PenRam = nullptr, *Radio_PenMC1 = nullptr,
                    *Radio_PenMC2 = nullptr, *Radio_CellSelector = nullptr, *Radio_CellMaterial = nullptr,
                    *Radio_CellColour = nullptr;
    ui::ImageControl* Img_Palette = nullptr;
    ui::Label* Label4 = nullptr;
    ui::PaintBox* PaintBox_TileSet = nullptr;
    ui::ScrollBar* ScrollBar_Tiles = nullptr;
    ui::Label *Label5 = nullptr, *Label7 = nullptr;
    ui::Edit *Edit_TileQ = nullptr, *Edit_TileSz = nullptr;
    ui::UpDown *UpDown_TileQ = nullptr, *UpDown_TileSz = nullptr;
    ui::Button* Btn_TileSzSet = nullptr;
    ui::GroupBox* GroupBox3 = nullptr;
    ui::RadioButton *Radio_RamGlobal = nullptr, *Radio_RamPerTile = nullptr, *Radio_RamPerCell = nullptr;
    ui::CheckBox *Chk_Multicolour = nullptr, *Chk_TilesShowGrid = nullptr;
    ui::Label* Label6 = nullptr;
    ui::PaintBox* PaintBox_CharSet = nullptr;
    ui::ScrollBar* ScrollBar_CharSet = nullptr;
    ui::GroupBox* GroupBox4 = nullptr;
    ui::CheckBox *Chk_IncludeMaterials = nullptr, *Chk_IncludeColours = nullptr, *Chk_RemoveColours = nullptr,
                 *Chk_SortByMaterial = nullptr, *Chk_Minimum256 = nullptr;
    ui::BitButton *Btn_Compress = nullptr, *Btn_Expand = nullptr;
    ui::Label* Label8 = nullptr;

    // file dialogs
    ui::FileDialog OpenDialog_Project{ui::FileDialog::Open, "Open Project",
                                      "Mozaro Project (*.zbk)|*.zbk|Any File|*.*"};
    ui::FileDialog SaveDialog_Project{ui::FileDialog::Save, "Save Project", "Mozaro Project (*.zbk)|*.zbk",
                                      "Untitled.zbk", true};
    ui::FileDialog OpenDialog_SEUCK{ui::FileDialog::Open, "Open SEUCK Background", "Any File|*.*"};
    ui::FileDialog SaveDialog_SEUCK{ui::FileDialog::Save, "Save SEUCK Background", "", "UNTITLED      .B"};
    ui::FileDialog SaveDialog_Bitmap{ui::FileDialog::Save, "Save Bitmap", "Windows Bitmaps (.bmp)|*.bmp",
                                     "Untitled.bmp"};

    // The palette items added from "palettes.pal" (the separator first).
    std::vector<ui::MenuItem*> PaletteItems;

    // How often the Tiles page was refreshed, and the deepest nesting of
    // those refreshes (the handlers they run refresh again).
    int TilesPageRefreshes = 0;
    int TilesPageMaxDepth = 0;

private:
    // Form1Layout.cpp: every control in its initial state, then the handlers.
    void BuildMenu();
    void BuildToolBar();
    void BuildMapPage();
    void BuildTilesPage();
    void ConnectHandlers();
    void AddPaletteItems(int count);

    // The tool of the "Tools" group box that is selected.
    TilesTool SelectedTilesTool() const;
    void SetEditEnables(bool selectAll, bool clear, bool cut, bool copy, bool paste);
    void SetUndoEnables(bool undo, bool redo);
    void SetReflectNegativeEnabled(bool on);
    void SelectPen(std::int32_t pen);
    void SelectPenFromRadio(std::int32_t pen);
    void SetRamModeFromRadio(RamMode mode);
    void ReadProjectFile(const std::string& path, bool dropped);

    int tilesPageDepth_ = 0;
    bool selectingPen_ = false;
    bool closed_ = false;
};
