// Builds the main window's menus, tool bar, status bar and both pages with
// every control in its initial state; the handlers are connected only after
// all of them exist and hold their initial state, so building runs none.

#include "editor/Form1.h"

#include "platform/application.h"
#include "platform/look.h"

namespace {

template <class T>
T* Named(T* control, const char* name)
{
    control->SetName(name);
    return control;
}

// Names and places a new control and returns the same pointer with its own type, so one expression
// can create it, place it and store it in its field. Left and top count from the parent:
// Radio40x25 at 9, 27 lies inside GroupBox2, not at the corner of the page.
template <class T>
T* Placed(T* control, const char* name, int left, int top, int width, int height)
{
    control->SetName(name);
    control->SetBounds(left, top, width, height);
    return control;
}

// Only the position is set: move() leaves the size alone, so a label keeps the size it got when it
// was created.
ui::Label* PlacedLabel(QWidget* parent, const char* name, int left, int top, const char* caption, bool bold)
{
    auto* label = ui::Create<ui::Label>(parent, caption, bold);
    label->SetName(name);
    label->move(left, top);
    return label;
}

}  // namespace

// Adds the items in the order they appear and stores the pointers that AddPaletteItems and
// ConnectHandlers use later, so it has to run before both.
void TForm1::BuildMenu()
{
    ui::MenuItem* root = Menu();

    Mnu_File = root->AddSubmenu("Mnu_File", "File");
    // Entries made with AddSubmenu only open a further menu and get no row in the handler table of
    // ConnectHandlers. Entries made with Add are commands and need one.
    Mnu_New = Mnu_File->AddSubmenu("Mnu_New", "New");
    Clearexistingproject1 = Mnu_New->Add("Clearexistingproject1", "Clear Current Project...", "Ctrl+N");
    SEUCKCompatible1 = Mnu_New->Add("SEUCKCompatible1", "Project - SEUCK Compatible...");
    SidewaysSEUCKCompatible1 = Mnu_New->Add("SidewaysSEUCKCompatible1", "Project - Sideways SEUCK Compatible...");
    // The pointers of these separators are not kept. The one kept is the separator that
    // AddPaletteItems makes.
    Mnu_File->AddSeparator("N10");
    Mnu_Open = Mnu_File->Add("Mnu_Open", "Open Project...", "Ctrl+O");
    Mnu_Save = Mnu_File->Add("Mnu_Save", "Save Project As...", "Ctrl+S");
    Mnu_File->AddSeparator("N5");
    Mnu_Export = Mnu_File->Add("Mnu_Export", "Export Data...");
    Mnu_Import = Mnu_File->Add("Mnu_Import", "Import Data...");
    Mnu_File->AddSeparator("N13");
    SaveMapasBitmapImage1 = Mnu_File->Add("SaveMapasBitmapImage1", "Save Map as Bitmap Image...");
    Mnu_File->AddSeparator("N12");
    Mnu_SEUCK = Mnu_File->AddSubmenu("Mnu_SEUCK", "SEUCK");
    Mnu_LoadSEUCK = Mnu_SEUCK->Add("Mnu_LoadSEUCK", "Load Background File...");
    Mnu_SaveSEUCK = Mnu_SEUCK->Add("Mnu_SaveSEUCK", "Save Background File...");
    Mnu_File->AddSeparator("N4");
    Mnu_Exit = Mnu_File->Add("Mnu_Exit", "Exit");

    Mnu_Edit = root->AddSubmenu("Mnu_Edit", "Edit");
    Mnu_SelectAll = Mnu_Edit->Add("Mnu_SelectAll", "Select All", "Ctrl+A");
    Mnu_Edit->AddSeparator("N8");
    Mnu_Clear = Mnu_Edit->Add("Mnu_Clear", "Clear", "Del");
    Mnu_Cut = Mnu_Edit->Add("Mnu_Cut", "Cut", "Ctrl+X");
    Mnu_Copy = Mnu_Edit->Add("Mnu_Copy", "Copy", "Ctrl+C");
    Mnu_Paste = Mnu_Edit->Add("Mnu_Paste", "Paste", "Ctrl+V");
    Mnu_Edit->AddSeparator("N1");
    Mnu_SlideUp = Mnu_Edit->Add("Mnu_SlideUp", "Scroll Up", "Ctrl+U");
    Mnu_SlideDown = Mnu_Edit->Add("Mnu_SlideDown", "Scroll Down", "Ctrl+D");
    Mnu_SlideLeft = Mnu_Edit->Add("Mnu_SlideLeft", "Scroll Left", "Ctrl+L");
    Mnu_SlideRight = Mnu_Edit->Add("Mnu_SlideRight", "Scroll Right", "Ctrl+R");
    Mnu_Edit->AddSeparator("N2");
    Mnu_FlipTB = Mnu_Edit->Add("Mnu_FlipTB", "Flip Top To Bottom", "Ctrl+F");
    Mnu_FlipLR = Mnu_Edit->Add("Mnu_FlipLR", "Flip Left To Right", "Ctrl+G");
    Mnu_Edit->AddSeparator("N6");
    Mnu_ReflectTB = Mnu_Edit->Add("Mnu_ReflectTB", "Reflect Top To Bottom", "Ctrl+H");
    Mnu_ReflectLR = Mnu_Edit->Add("Mnu_ReflectLR", "Reflect Left To Right", "Ctrl+J");
    Mnu_Edit->AddSeparator("N3");
    Mnu_Negative = Mnu_Edit->Add("Mnu_Negative", "Negative", "Ctrl+I");
    Mnu_Edit->AddSeparator("N7");
    Mnu_Undo = Mnu_Edit->Add("Mnu_Undo", "Undo", "Ctrl+Z");
    Mnu_Redo = Mnu_Edit->Add("Mnu_Redo", "Redo", "Ctrl+Alt+Z");

    Mnu_Tools = root->AddSubmenu("Mnu_Tools", "Tools");
    Mnu_PenTransp = Mnu_Tools->Add("Mnu_PenTransp", "Pen - Transparent", "F1");
    Mnu_PenRam = Mnu_Tools->Add("Mnu_PenRam", "Pen - RAM colour", "F2");
    Mnu_PenMC1 = Mnu_Tools->Add("Mnu_PenMC1", "Pen - Multi-colour 1", "F3");
    Mnu_PenMC2 = Mnu_Tools->Add("Mnu_PenMC2", "Pen - Multi-colour 2", "F4");
    for (ui::MenuItem* pen : {Mnu_PenTransp, Mnu_PenRam, Mnu_PenMC1, Mnu_PenMC2})
        pen->SetRadioItem(true);
    // The RAM colour pen is the starting pen. This tick has to agree with Radio_PenRam, which
    // BuildTilesPage selects, or the menu and the page would show different pens at the start.
    Mnu_PenRam->SetChecked(true);
    Mnu_Tools->AddSeparator("N9");
    CurrentlySelectedTiles1 = Mnu_Tools->AddSubmenu("CurrentlySelectedTiles1", "Selected Tiles...");
    Mnu_PixelSwap = CurrentlySelectedTiles1->AddSubmenu("Mnu_PixelSwap", "Pixel Swap...");
    Mnu_Swap_TC_MC1 = Mnu_PixelSwap->Add("Mnu_Swap_TC_MC1", "RAM colour <> Multi-colour 1");
    Mnu_Swap_TC_MC2 = Mnu_PixelSwap->Add("Mnu_Swap_TC_MC2", "RAM colour <> Multi-colour 2");
    Mnu_Swap_MC1_MC2 = Mnu_PixelSwap->Add("Mnu_Swap_MC1_MC2", "Multi-colour 1 <> Multi-colour 2");
    ClearMaterialAttributes1 = CurrentlySelectedTiles1->Add("ClearMaterialAttributes1", "Clear Material Attributes");
    AllTiles1 = Mnu_Tools->AddSubmenu("AllTiles1", "All Tiles...");
    ClearUnusedTiles1 = AllTiles1->Add("ClearUnusedTiles1", "Clear Unused");
    RemoveUnusedTiles1 = AllTiles1->Add("RemoveUnusedTiles1", "Remove Unused");
    Mnu_Tools->AddSeparator("N11");
    RipCharsFromVICESnapshot1 = Mnu_Tools->Add("RipCharsFromVICESnapshot1", "VICE Snapshot Ripper...", "F9");

    Mnu_Options = root->AddSubmenu("Mnu_Options", "Options");
    Mnu_ColourPalette = Mnu_Options->AddSubmenu("Mnu_ColourPalette", "Colour Palette");
    Mnu_Pepto = Mnu_ColourPalette->Add("Mnu_Pepto", "Pepto", "Shift+F1");
    Mnu_Pepto->SetRadioItem(true);
    // Pepto is the palette ticked at the start. The items that AddPaletteItems puts below it are
    // radio items too, but begin without a tick.
    Mnu_Pepto->SetChecked(true);

    Mnu_Help = root->AddSubmenu("Mnu_Help", "Help");
    Mnu_About = Mnu_Help->Add("Mnu_About", "About...");
}

// Adds one radio item for each of the first count entries of Palettes. The number is known only at
// run time, so these items get their click handler here and not from the table in ConnectHandlers.
// Mnu_ColourPalette must exist already.
void TForm1::AddPaletteItems(int count)
{
    // With no palettes the separator is left out as well, and PaletteItems stays empty.
    if (count < 1)
        return;
    // The separator takes the first place, so palette i is found at i + 1: Palette_0 is
    // PaletteItems[1] and Palette_3 is PaletteItems[4].
    PaletteItems.push_back(Mnu_ColourPalette->AddSeparator("Sep1"));
    // A count above PaletteCapacity is cut off there, which keeps the index into Palettes below
    // that limit.
    for (int i = 0; i < count && i < PaletteCapacity; ++i) {
        const PaletteEntry& entry = Palettes[static_cast<std::size_t>(i)];
        // The name is read as a C string up to its first zero character, so every entry needs that
        // terminator inside its array.
        const std::string name(entry.name.data());
        ui::MenuItem* item = Mnu_ColourPalette->Add("Palette_" + std::to_string(i), name);
        item->SetRadioItem(true);
        // The tag holds the index into Palettes. The one handler shared by all palette items
        // receives the item and can tell from the tag which palette was meant.
        item->SetTag(i);
        // The item pointer is captured by value, so each handler keeps its own item after the loop
        // has moved on.
        item->OnClick = [this, item] { Mnu_PaletteItemClick(item); };
        PaletteItems.push_back(item);
    }
}

// Buttons and gaps appear in the order they are added. The buttons get no action here:
// ConnectHandlers gives each the handler of the matching Edit menu command.
void TForm1::BuildToolBar()
{
    ToolBar1 = Placed(ui::Create<ui::ToolBar>(Client()), "ToolBar1", 0, 0, 894, 31);
    ToolBar1->AddSeparator(8);
    Btn_Cut = ToolBar1->AddButton("Btn_Cut", ui::Glyph::Cut, "Cut");
    Btn_Copy = ToolBar1->AddButton("Btn_Copy", ui::Glyph::Copy, "Copy");
    Btn_Paste = ToolBar1->AddButton("Btn_Paste", ui::Glyph::Paste, "Paste");
    Btn_Undo = ToolBar1->AddButton("Btn_Undo", ui::Glyph::Undo, "Undo", true);
    Btn_Redo = ToolBar1->AddButton("Btn_Redo", ui::Glyph::Redo, "Redo", true);
    ToolBar1->AddSeparator(20);
    Btn_Up = ToolBar1->AddButton("Btn_Up", ui::Glyph::ScrollUp, "Scroll up");
    Btn_Down = ToolBar1->AddButton("Btn_Down", ui::Glyph::ScrollDown, "Scroll down");
    Btn_Left = ToolBar1->AddButton("Btn_Left", ui::Glyph::ScrollLeft, "Scroll left");
    Btn_Right = ToolBar1->AddButton("Btn_Right", ui::Glyph::ScrollRight, "Scroll right");
    ToolBar1->AddSeparator(20);
    // Btn_FlipX is the top to bottom flip and Btn_FlipY the left to right one. The handler table
    // has to keep this pairing.
    Btn_FlipX = ToolBar1->AddButton("Btn_FlipX", ui::Glyph::FlipTopBottom, "Flip top to bottom");
    Btn_FlipY = ToolBar1->AddButton("Btn_FlipY", ui::Glyph::FlipLeftRight, "Flip left to right");
    ToolBar1->AddSeparator(8);
    Btn_ReflectTB = ToolBar1->AddButton("Btn_ReflectTB", ui::Glyph::ReflectTopBottom, "Reflect top to bottom", true);
    Btn_ReflectLR = ToolBar1->AddButton("Btn_ReflectLR", ui::Glyph::ReflectLeftRight, "Reflect left to right", true);
}

// Fills TabSheet_Map, which must exist before the call. Positions are fixed pixels on the page,
// except for the two radio buttons, which count from their group box.
void TForm1::BuildMapPage()
{
    QWidget* page = TabSheet_Map;
    Label12 = PlacedLabel(page, "Label12", 8, 9, "Map Editor", true);
    // The size serves both screen sizes: 80 x 50 characters at 8 pixels each and 40 x 25 at 16
    // pixels each both give 640 x 400.
    PaintBox_Map = Placed(ui::Create<ui::PaintBox>(page), "PaintBox_Map", 10, 25, 640, 400);
    ScrollBar_MapX = Placed(ui::Create<ui::ScrollBar>(page, ui::Orientation::Horizontal), "ScrollBar_MapX", 10, 435,
                            641, 16);
    ScrollBar_MapY = Placed(ui::Create<ui::ScrollBar>(page, ui::Orientation::Vertical), "ScrollBar_MapY", 660, 25,
                            16, 398);
    for (ui::ScrollBar* bar : {ScrollBar_MapX, ScrollBar_MapY}) {
        // A range of 0 to 0 leaves nothing to scroll until a real range is set for the project's
        // map.
        bar->SetRange(0, 0);
        bar->SetPosition(0);
    }

    // The table holds the address of each button field, so the loop below can store the new
    // control in the form itself. A copy of the pointer would still be null here and would leave
    // the field null.
    struct Tool {
        ui::SpeedButton** button;
        const char* name;
        int top;
        ui::Glyph glyph;
        const char* hint;
    };
    const Tool tools[] = {
        {&Btn_MapScroll, "Btn_MapScroll", 25, ui::Glyph::MapPan, "Pan tool"},
        {&Btn_MapSelect, "Btn_MapSelect", 53, ui::Glyph::MapSelect, "Selection tool"},
        {&Btn_MapBrush, "Btn_MapBrush", 82, ui::Glyph::MapPaint, "Paint tool"},
        {&Btn_MapFlood, "Btn_MapFlood", 111, ui::Glyph::MapFlood, "Flood-fill tool"},
        {&Btn_MapDrop, "Btn_MapDrop", 140, ui::Glyph::MapDropper, "Dropper tool"},
    };
    // All five map tools get the number 1, while the three pen shapes on the Tiles page get 2.
    // This keeps the two sets of buttons apart, so each can have its own button down.
    for (const Tool& tool : tools) {
        *tool.button = Placed(ui::Create<ui::SpeedButton>(page, tool.glyph, 1), tool.name, 700, tool.top, 23, 22);
        (*tool.button)->SetHint(tool.hint);
    }
    // SelectedMapTool looks for the button that is down, so one has to be down from the start.
    Btn_MapScroll->SetDown(true);

    Label11 = PlacedLabel(page, "Label11", 750, 9, "Tile Set", true);
    PaintBox_TilePalette = Placed(ui::Create<ui::PaintBox>(page), "PaintBox_TilePalette", 750, 25, 80, 480);
    PaintBox_TilePalette->SetHint("Select a tile for map painting");
    ScrollBar_TilePalette = Placed(ui::Create<ui::ScrollBar>(page, ui::Orientation::Vertical),
                                   "ScrollBar_TilePalette", 840, 25, 17, 479);
    ScrollBar_TilePalette->SetRange(0, 0);

    // The group box is the parent of both radio buttons, which makes them one choice of their own,
    // separate from radio buttons in other boxes.
    GroupBox2 = Placed(ui::Create<ui::GroupBox>(page, "Screen Size"), "GroupBox2", 10, 465, 136, 73);
    Radio40x25 = Placed(ui::Create<ui::RadioButton>(GroupBox2, "40 x 25 Characters"), "Radio40x25", 9, 27, 118, 17);
    Radio80x50 = Placed(ui::Create<ui::RadioButton>(GroupBox2, "80 x 50 Characters"), "Radio80x50", 9, 45, 118, 17);
    // The benchmark BM_Form1DrawMap40x25 relies on this starting choice: it draws without
    // selecting a screen size first.
    Radio40x25->SetChecked(true);

    Chk_MapShowGrid = Placed(ui::Create<ui::CheckBox>(page, "Show Grid"), "Chk_MapShowGrid", 160, 470, 81, 17);
    Chk_MapShowGrid->SetHint("Toggle the grid on/off");
    Chk_MapShowGrid->SetChecked(true);

    Label1 = PlacedLabel(page, "Label1", 512, 465, "Map Width", true);
    // The up-down sits flush against the edit box: 584 + 49 = 633, its left edge. The height pair
    // below and the tile count and size pairs on the Tiles page follow the same rule, so moving or
    // widening a box means moving its up-down too.
    Edit_MapWidth = Placed(ui::Create<ui::Edit>(page), "Edit_MapWidth", 584, 465, 49, 21);
    // The map width is limited to 1 to 4096 here, and the height below has the same limits.
    UpDown_MapWidth = Placed(ui::Create<ui::UpDown>(page, 1, 4096, 1), "UpDown_MapWidth", 633, 465, 16, 21);
    UpDown_MapWidth->SetHint("Adjust the map width");
    // Ties the up-down to the box that shows its number, so the edit box has to be created first.
    UpDown_MapWidth->SetAssociate(Edit_MapWidth);
    Label2 = PlacedLabel(page, "Label2", 512, 490, "Map Height", true);
    Edit_MapHeight = Placed(ui::Create<ui::Edit>(page), "Edit_MapHeight", 584, 490, 49, 21);
    UpDown_MapHeight = Placed(ui::Create<ui::UpDown>(page, 1, 4096, 1), "UpDown_MapHeight", 633, 490, 16, 21);
    UpDown_MapHeight->SetHint("Adjust the map height");
    UpDown_MapHeight->SetAssociate(Edit_MapHeight);
    Label_MapSize = PlacedLabel(page, "Label_MapSize", 584, 523, "Size : 0 Bytes", false);
}

// Fills TabSheet_Tiles, which must exist before the call, column by column from left to right.
// Like the Map page, it stores the pointers that ConnectHandlers uses.
void TForm1::BuildTilesPage()
{
    QWidget* page = TabSheet_Tiles;
    // The two lines at 275 and 570 divide the page into three columns. The views and their scroll
    // bars fill 10 to 266, 285 to 561 and 580 to 857, so a wider control in one column would soon
    // cross a line.
    Bevel2 = Placed(ui::Create<ui::Bevel>(page, ui::Bevel::VerticalLine), "Bevel2", 275, 10, 2, 536);
    Bevel1 = Placed(ui::Create<ui::Bevel>(page, ui::Bevel::VerticalLine), "Bevel1", 570, 10, 2, 536);

    // Left column: the tile editor and its tools.
    Label3 = PlacedLabel(page, "Label3", 10, 8, "Tile Editor", true);
    // The box is larger than some tile sizes need. At tile size 5 a tile is 40 pixels square and
    // is drawn 240 square, six screen pixels to each; seven would need 280 and no longer fit.
    PaintBox_TileEdit = Placed(ui::Create<ui::PaintBox>(page), "PaintBox_TileEdit", 10, 25, 256, 256);
    Btn_TileBrush1 = Placed(ui::Create<ui::SpeedButton>(page, ui::Glyph::PenSize1, 2), "Btn_TileBrush1", 235, 300,
                            23, 22);
    Btn_TileBrush1->SetHint("Pen size 1");
    Btn_TileBrush2 = Placed(ui::Create<ui::SpeedButton>(page, ui::Glyph::PenSize2, 2), "Btn_TileBrush2", 235, 325,
                            23, 22);
    Btn_TileBrush2->SetHint("Pen size 2");
    Btn_TileFlood = Placed(ui::Create<ui::SpeedButton>(page, ui::Glyph::PenFlood, 2), "Btn_TileFlood", 235, 350,
                           23, 22);
    Btn_TileFlood->SetHint("Flood-fill");
    // SelectedTileTool reads the pen shape from the button that is down, so one of the three has
    // to be down from the start.
    Btn_TileBrush1->SetDown(true);

    GroupBox1 = Placed(ui::Create<ui::GroupBox>(page, "Tools"), "GroupBox1", 10, 295, 192, 162);
    // One row describes a colour panel and the radio button beside it. As in the map tool table,
    // the fields are reached through their addresses so that the loop can fill them.
    struct Pen {
        ui::Panel** panel;
        const char* panelName;
        ui::RadioButton** radio;
        const char* radioName;
        int top, width;
        Rgb colour;
        const char* caption;
        const char* hint;
    };
    // The rows are 16 pixels apart, from 24 to 72, and the panels are 16 high, so they touch. The
    // three cell tools carry on at 96, 112 and 128; another pen would mean moving them down.
    const Pen pens[] = {
        {&Panel_PenTransp, "Panel_PenTransp", &Radio_PenTransp, "Radio_PenTransp", 24, 147, 0x000000,
         "Pen - Transparent", "Select Transparent pen"},
        {&Panel_PenRam, "Panel_PenRam", &Radio_PenRam, "Radio_PenRam", 40, 145, 0x00FF00, "Pen - RAM Colour",
         "Select 'RAM colour' pen"},
        {&Panel_PenMC1, "Panel_PenMC1", &Radio_PenMC1, "Radio_PenMC1", 56, 145, 0xFF0000, "Pen - Multi-colour 1",
         "Select 'Multi-colour 1' pen"},
        {&Panel_PenMC2, "Panel_PenMC2", &Radio_PenMC2, "Radio_PenMC2", 72, 145, 0x00FFFF, "Pen - Multi-colour 2",
         "Select 'Multi-colour 2' pen"},
    };
    for (const Pen& pen : pens) {
        *pen.panel = Placed(ui::Create<ui::Panel>(GroupBox1, pen.colour), pen.panelName, 8, pen.top, 16, 16);
        *pen.radio = Placed(ui::Create<ui::RadioButton>(GroupBox1, pen.caption), pen.radioName, 32, pen.top,
                            pen.width, 17);
        (*pen.radio)->SetHint(pen.hint);
    }
    // The cell tools have the same parent as the pens, so the seven radio buttons form one choice,
    // and picking a cell tool leaves the pens. RunEditCommand asks this button whether the Cell
    // Selector is active.
    Radio_CellSelector =
        Placed(ui::Create<ui::RadioButton>(GroupBox1, "Cell Selector"), "Radio_CellSelector", 32, 96, 113, 17);
    Radio_CellSelector->SetHint("Select 'Cell Selector' tool - use SHIFT to select an area.");
    Radio_CellMaterial = Placed(ui::Create<ui::RadioButton>(GroupBox1, "Cell Marker - Material"),
                                "Radio_CellMaterial", 32, 112, 145, 17);
    Radio_CellMaterial->SetHint(
        "Select 'Cell Material' marker - Cell material data can be used for collision detection.");
    Radio_CellColour = Placed(ui::Create<ui::RadioButton>(GroupBox1, "Cell Marker - RAM colour"),
                              "Radio_CellColour", 32, 128, 155, 17);
    Radio_CellColour->SetHint(
        "Select 'Cell Colour' marker - Use this to set the RAM colours of the cells in the tile.");
    // Selected once all seven buttons exist, and in step with the tick on Mnu_PenRam.
    Radio_PenRam->SetChecked(true);

    // The mouse handlers pass positions inside this control straight to PickerFieldAt, which gives
    // a negative number where there is no field. A change of size here has to match the layout
    // that function expects.
    Img_Palette = Placed(ui::Create<ui::ImageControl>(page), "Img_Palette", 10, 465, 192, 32);

    // Middle column: the tile set and the project settings.
    Label4 = PlacedLabel(page, "Label4", 285, 8, "Tile Set", true);
    PaintBox_TileSet = Placed(ui::Create<ui::PaintBox>(page), "PaintBox_TileSet", 285, 25, 256, 256);
    ScrollBar_Tiles =
        Placed(ui::Create<ui::ScrollBar>(page, ui::Orientation::Vertical), "ScrollBar_Tiles", 545, 25, 16, 256);
    ScrollBar_Tiles->SetRange(0, 0);

    Label5 = PlacedLabel(page, "Label5", 288, 296, "Tile count", true);
    Edit_TileQ = Placed(ui::Create<ui::Edit>(page), "Edit_TileQ", 360, 296, 35, 21);
    Edit_TileQ->SetUpperCase(true);
    // The Tab key skips this box and the tile size box below.
    Edit_TileQ->SetTabStop(false);
    // A project has from 1 to 256 tiles, and the hint repeats these limits, so both have to change
    // together.
    UpDown_TileQ = Placed(ui::Create<ui::UpDown>(page, 1, 256, 1), "UpDown_TileQ", 395, 296, 16, 21);
    UpDown_TileQ->SetHint("Adjust the number of tiles in the project (1 to 256)");
    UpDown_TileQ->SetAssociate(Edit_TileQ);

    Label7 = PlacedLabel(page, "Label7", 288, 328, "Tile size", true);
    Edit_TileSz = Placed(ui::Create<ui::Edit>(page), "Edit_TileSz", 360, 328, 35, 21);
    // The size cannot be typed, only stepped with the up-down. The scroll bar colour sets the box
    // apart from those that take typing.
    Edit_TileSz->SetReadOnly(true);
    Edit_TileSz->SetColour(ui::ScrollBarColour());
    Edit_TileSz->SetUpperCase(true);
    Edit_TileSz->SetTabStop(false);
    // The size counts characters along one side of a tile: size 5 is 5 x 5 characters of 8 pixels,
    // which makes 40 x 40 pixels.
    UpDown_TileSz = Placed(ui::Create<ui::UpDown>(page, 1, 5, 1), "UpDown_TileSz", 395, 328, 16, 21);
    UpDown_TileSz->SetHint("Adjust the project's tile size (1 to 5)");
    UpDown_TileSz->SetAssociate(Edit_TileSz);
    Btn_TileSzSet = Placed(ui::Create<ui::Button>(page, "Change Size"), "Btn_TileSzSet", 424, 328, 89, 21);
    Btn_TileSzSet->SetHint("Set the project's tile size");

    // A group box of its own keeps these three apart from the pen radio buttons, so a RAM
    // colouring mode and a pen can be selected at the same time.
    GroupBox3 = Placed(ui::Create<ui::GroupBox>(page, "RAM colouring"), "GroupBox3", 285, 367, 126, 86);
    Radio_RamGlobal = Placed(ui::Create<ui::RadioButton>(GroupBox3, "Global"), "Radio_RamGlobal", 8, 24, 81, 17);
    Radio_RamGlobal->SetHint("Select \"Global\" RAM colouring - all tiles will use the same RAM colour");
    Radio_RamPerTile = Placed(ui::Create<ui::RadioButton>(GroupBox3, "Per Tile"), "Radio_RamPerTile", 8, 40, 89, 17);
    Radio_RamPerTile->SetHint("Select \"Per Tile\" RAM colouring - each tile can have its own RAM colour");
    Radio_RamPerCell =
        Placed(ui::Create<ui::RadioButton>(GroupBox3, "Per Tile Cell"), "Radio_RamPerCell", 8, 56, 89, 17);
    Radio_RamPerCell->SetHint(
        "Select \"Per Tile Cell\" RAM colouring - each cell of each tile can have its own RAM colour");
    Radio_RamGlobal->SetChecked(true);

    Chk_Multicolour =
        Placed(ui::Create<ui::CheckBox>(page, "VIC multi-colour mode"), "Chk_Multicolour", 288, 464, 129, 17);
    Chk_Multicolour->SetHint("Toggle Multi-colour mode - This setting affects ALL tiles.");
    Chk_Multicolour->SetChecked(true);
    Chk_TilesShowGrid = Placed(ui::Create<ui::CheckBox>(page, "Show grids"), "Chk_TilesShowGrid", 288, 480, 79, 17);
    Chk_TilesShowGrid->SetHint("Toggle the grids on/off");
    Chk_TilesShowGrid->SetChecked(true);

    // Right column: the character set and the compressor.
    Label6 = PlacedLabel(page, "Label6", 580, 8, "Character Set", true);
    PaintBox_CharSet = Placed(ui::Create<ui::PaintBox>(page), "PaintBox_CharSet", 580, 25, 256, 256);
    ScrollBar_CharSet =
        Placed(ui::Create<ui::ScrollBar>(page, ui::Orientation::Vertical), "ScrollBar_CharSet", 840, 25, 17, 256);
    ScrollBar_CharSet->SetRange(0, 0);

    GroupBox4 = Placed(ui::Create<ui::GroupBox>(page, "Compressor options"), "GroupBox4", 580, 293, 276, 132);
    // One row for each compressor check box. The field is again reached through its address, and
    // ticked is the state the box starts in.
    struct Option {
        ui::CheckBox** box;
        const char* name;
        int top, width;
        const char* caption;
        const char* hint;
        bool ticked;
    };
    // Btn_CompressClick reads these boxes when it is pressed, and for all but Chk_Minimum256 it
    // also passes on whether the box is enabled.
    const Option options[] = {
        {&Chk_IncludeMaterials, "Chk_IncludeMaterials", 24, 231, "Copy cell materials to character attributes",
         "If enabled, the compressor will not assimilate identical characters with different material attributes",
         true},
        {&Chk_IncludeColours, "Chk_IncludeColours", 42, 221, "Copy cell colours to character attributes",
         "If enabled, the compressor will not assimilate identical characters with different colour attributes",
         true},
        {&Chk_RemoveColours, "Chk_RemoveColours", 60, 236, "Remove colour attributes from blank cells",
         "If enabled this can increase compression levels", true},
        {&Chk_SortByMaterial, "Chk_SortByMaterial", 78, 211, "Sort characters by material",
         "If enabled, the compressor will sort the characters into groups that share the same material attribute",
         false},
        {&Chk_Minimum256, "Chk_Minimum256", 96, 233, "Minimum 256 characters", "", false},
    };
    for (const Option& option : options) {
        *option.box = Placed(ui::Create<ui::CheckBox>(GroupBox4, option.caption), option.name, 16, option.top,
                             option.width, 17);
        // An empty hint is skipped, as for Chk_Minimum256. The test reads the first character, so
        // a row without a hint needs an empty string and not a null pointer.
        if (*option.hint)
            (*option.box)->SetHint(option.hint);
        (*option.box)->SetChecked(option.ticked);
    }

    Btn_Compress = Placed(ui::Create<ui::BitButton>(page, "Compress"), "Btn_Compress", 584, 440, 81, 25);
    Btn_Compress->SetGlyph(ui::Glyph::Compress);
    Btn_Compress->SetHint("Compress character set by removing all duplication, tile data is automatically "
                          "reconfigured to re-use characters.");
    Btn_Expand = Placed(ui::Create<ui::BitButton>(page, "Expand   "), "Btn_Expand", 672, 440, 81, 25);
    Btn_Expand->SetGlyph(ui::Glyph::Expand);
    Btn_Expand->SetHint("Expand character set to give each tile its own block of characters, typically creating "
                        "many duplicates.");
    // ExpandIfNeeded is what makes this note true: it runs the Expand button's action before tile
    // graphics are edited.
    Label8 = PlacedLabel(page, "Label8", 584, 480, "Note : Expansion is automatic when editing is performed.", false);
}

// Uses nearly every pointer the Build methods store, so it has to run after all of them; a control
// not yet built would still be null. The handlers keep a plain pointer to the form and are valid
// only as long as it lives.
void TForm1::ConnectHandlers()
{
    struct MenuHandler {
        ui::MenuItem* item;
        void (TForm1::*handler)();
    };
    // A new menu command needs its row here, otherwise choosing it does nothing. The palette items
    // are not listed, because AddPaletteItems connects them.
    const MenuHandler menu[] = {
        {Clearexistingproject1, &TForm1::Clearexistingproject1Click},
        {SEUCKCompatible1, &TForm1::SEUCKCompatible1Click},
        {SidewaysSEUCKCompatible1, &TForm1::SidewaysSEUCKCompatible1Click},
        {Mnu_Open, &TForm1::Mnu_OpenClick},
        {Mnu_Save, &TForm1::Mnu_SaveClick},
        {Mnu_Export, &TForm1::Mnu_ExportClick},
        {Mnu_Import, &TForm1::Mnu_ImportClick},
        {SaveMapasBitmapImage1, &TForm1::SaveMapasBitmapImage1Click},
        {Mnu_LoadSEUCK, &TForm1::Mnu_LoadSEUCKClick},
        {Mnu_SaveSEUCK, &TForm1::Mnu_SaveSEUCKClick},
        {Mnu_Exit, &TForm1::Mnu_ExitClick},
        {Mnu_SelectAll, &TForm1::Mnu_SelectAllClick},
        {Mnu_Clear, &TForm1::Mnu_ClearClick},
        {Mnu_Cut, &TForm1::Mnu_CutClick},
        {Mnu_Copy, &TForm1::Mnu_CopyClick},
        {Mnu_Paste, &TForm1::Mnu_PasteClick},
        {Mnu_SlideUp, &TForm1::Mnu_SlideUpClick},
        {Mnu_SlideDown, &TForm1::Mnu_SlideDownClick},
        {Mnu_SlideLeft, &TForm1::Mnu_SlideLeftClick},
        {Mnu_SlideRight, &TForm1::Mnu_SlideRightClick},
        {Mnu_FlipTB, &TForm1::Mnu_FlipTBClick},
        {Mnu_FlipLR, &TForm1::Mnu_FlipLRClick},
        {Mnu_ReflectTB, &TForm1::Mnu_ReflectTBClick},
        {Mnu_ReflectLR, &TForm1::Mnu_ReflectLRClick},
        {Mnu_Negative, &TForm1::Mnu_NegativeClick},
        {Mnu_Undo, &TForm1::Mnu_UndoClick},
        {Mnu_Redo, &TForm1::Mnu_RedoClick},
        {Mnu_PenTransp, &TForm1::Mnu_PenTranspClick},
        {Mnu_PenRam, &TForm1::Mnu_PenRamClick},
        {Mnu_PenMC1, &TForm1::Mnu_PenMC1Click},
        {Mnu_PenMC2, &TForm1::Mnu_PenMC2Click},
        {Mnu_Swap_TC_MC1, &TForm1::Mnu_Swap_TC_MC1Click},
        {Mnu_Swap_TC_MC2, &TForm1::Mnu_Swap_TC_MC2Click},
        {Mnu_Swap_MC1_MC2, &TForm1::Mnu_Swap_MC1_MC2Click},
        {ClearMaterialAttributes1, &TForm1::ClearMaterialAttributes1Click},
        {ClearUnusedTiles1, &TForm1::ClearUnusedTiles1Click},
        {RemoveUnusedTiles1, &TForm1::RemoveUnusedTiles1Click},
        {RipCharsFromVICESnapshot1, &TForm1::RipCharsFromVICESnapshot1Click},
        {Mnu_Pepto, &TForm1::Mnu_PeptoClick},
        {Mnu_About, &TForm1::Mnu_AboutClick},
    };
    // The handler is copied into the lambda. The table is a local array that is gone when this
    // method returns, so a reference to its row would dangle by the time of the first click.
    for (const MenuHandler& m : menu)
        m.item->OnClick = [this, h = m.handler] { (this->*h)(); };

    struct ToolHandler {
        ui::ToolButton* button;
        void (TForm1::*handler)();
    };
    // The buttons run the menu's own handlers, so a command does the same from either place and a
    // change to one handler covers both.
    const ToolHandler tools[] = {
        {Btn_Cut, &TForm1::Mnu_CutClick},           {Btn_Copy, &TForm1::Mnu_CopyClick},
        {Btn_Paste, &TForm1::Mnu_PasteClick},       {Btn_Undo, &TForm1::Mnu_UndoClick},
        {Btn_Redo, &TForm1::Mnu_RedoClick},         {Btn_Up, &TForm1::Mnu_SlideUpClick},
        {Btn_Down, &TForm1::Mnu_SlideDownClick},    {Btn_Left, &TForm1::Mnu_SlideLeftClick},
        {Btn_Right, &TForm1::Mnu_SlideRightClick},  {Btn_FlipX, &TForm1::Mnu_FlipTBClick},
        {Btn_FlipY, &TForm1::Mnu_FlipLRClick},      {Btn_ReflectTB, &TForm1::Mnu_ReflectTBClick},
        {Btn_ReflectLR, &TForm1::Mnu_ReflectLRClick},
    };
    for (const ToolHandler& t : tools)
        t.button->OnClick = [this, h = t.handler] { (this->*h)(); };

    using namespace std::placeholders;
    // This helper and the four after it turn a method of the form into a callable with the
    // parameters that an event passes. What they return holds its own copy of the form pointer and
    // the method, so it stays usable after the helpers are gone.
    auto mouse = [this](void (TForm1::*h)(ui::MouseButton, ui::ShiftState, int, int)) {
        return [this, h](ui::MouseButton b, ui::ShiftState s, int x, int y) { (this->*h)(b, s, x, y); };
    };
    // Move events name no button. A handler that needs the buttons held takes them from the shift
    // state, as HeldButtons does.
    auto move = [this](void (TForm1::*h)(ui::ShiftState, int, int)) {
        return [this, h](ui::ShiftState s, int x, int y) { (this->*h)(s, x, y); };
    };
    auto notify = [this](void (TForm1::*h)()) { return [this, h] { (this->*h)(); }; };
    // For handlers that do not care where or with which button the press came: the four arguments
    // are dropped, so a right press counts like a left one.
    auto anyPress = [this](void (TForm1::*h)()) {
        return [this, h](ui::MouseButton, ui::ShiftState, int, int) { (this->*h)(); };
    };
    // The character is passed on by reference, so a handler can change the typed key and the
    // control that sent it sees the change.
    auto key = [this](void (TForm1::*h)(char&)) { return [this, h](char& k) { (this->*h)(k); }; };

    // Map page
    TabSheet_Map->OnMouseMove = move(&TForm1::TabSheet_MapMouseMove);
    PaintBox_Map->OnMouseDown = mouse(&TForm1::PaintBox_MapMouseDown);
    PaintBox_Map->OnMouseMove = move(&TForm1::PaintBox_MapMouseMove);
    PaintBox_Map->OnMouseUp = mouse(&TForm1::PaintBox_MapMouseUp);
    PaintBox_Map->OnPaint = notify(&TForm1::PaintBox_MapPaint);
    // Both scroll bars run the same handler. It gets no argument and is not told which bar moved,
    // so it has to cope with a change of either position.
    ScrollBar_MapX->OnChange = notify(&TForm1::ScrollBar_MapYChange);
    ScrollBar_MapY->OnChange = notify(&TForm1::ScrollBar_MapYChange);
    // The five tools share one handler too, which is not told which button was clicked. The tool
    // has to be found from the button that is down, as SelectedMapTool does.
    for (ui::SpeedButton* tool : {Btn_MapScroll, Btn_MapSelect, Btn_MapBrush, Btn_MapFlood, Btn_MapDrop})
        tool->OnClick = notify(&TForm1::Btn_MapSelectClick);
    PaintBox_TilePalette->OnMouseDown = mouse(&TForm1::PaintBox_TilePaletteMouseDown);
    PaintBox_TilePalette->OnPaint = notify(&TForm1::PaintBox_TilePalettePaint);
    ScrollBar_TilePalette->OnChange = notify(&TForm1::ScrollBar_TilePaletteChange);
    Radio40x25->OnClick = notify(&TForm1::Radio40x25Click);
    Radio80x50->OnClick = notify(&TForm1::Radio80x50Click);
    Chk_MapShowGrid->OnClick = notify(&TForm1::Chk_MapShowGridClick);
    Edit_MapWidth->OnKeyPress = key(&TForm1::Edit_MapWidthKeyPress);
    Edit_MapHeight->OnKeyPress = key(&TForm1::Edit_MapHeightKeyPress);
    UpDown_MapWidth->OnClick = notify(&TForm1::UpDown_MapWidthClick);
    UpDown_MapHeight->OnClick = notify(&TForm1::UpDown_MapHeightClick);

    // Tiles page
    TabSheet_Tiles->OnMouseMove = move(&TForm1::TabSheet_TilesMouseMove);
    PaintBox_TileEdit->OnMouseDown = mouse(&TForm1::PaintBox_TileEditMouseDown);
    PaintBox_TileEdit->OnMouseMove = move(&TForm1::PaintBox_TileEditMouseMove);
    PaintBox_TileEdit->OnMouseUp = mouse(&TForm1::PaintBox_TileEditMouseUp);
    PaintBox_TileEdit->OnPaint = notify(&TForm1::PaintBox_TileEditPaint);
    // The radio button and its colour panel get the same handler, so the panel works as a second
    // place to press. The panels get no click handler, which makes the press the only way to
    // choose a pen there.
    Radio_PenTransp->OnMouseDown = Panel_PenTransp->OnMouseDown = anyPress(&TForm1::Radio_PenTranspMouseDown);
    Radio_PenRam->OnMouseDown = Panel_PenRam->OnMouseDown = anyPress(&TForm1::Radio_PenRamMouseDown);
    Radio_PenMC1->OnMouseDown = Panel_PenMC1->OnMouseDown = anyPress(&TForm1::Radio_PenMC1MouseDown);
    Radio_PenMC2->OnMouseDown = Panel_PenMC2->OnMouseDown = anyPress(&TForm1::Radio_PenMC2MouseDown);
    Radio_PenTransp->OnClick = notify(&TForm1::Radio_PenTranspClick);
    Radio_PenRam->OnClick = notify(&TForm1::Radio_PenRamClick);
    Radio_PenMC1->OnClick = notify(&TForm1::Radio_PenMC1Click);
    Radio_PenMC2->OnClick = notify(&TForm1::Radio_PenMC2Click);
    Radio_CellSelector->OnClick = notify(&TForm1::Radio_CellSelectorClick);
    Radio_CellMaterial->OnClick = notify(&TForm1::Radio_CellMaterialClick);
    Radio_CellColour->OnClick = notify(&TForm1::Radio_CellColourClick);
    Img_Palette->OnMouseDown = mouse(&TForm1::Img_PaletteMouseDown);
    Img_Palette->OnMouseMove = move(&TForm1::Img_PaletteMouseMove);
    PaintBox_TileSet->OnMouseDown = mouse(&TForm1::PaintBox_TileSetMouseDown);
    PaintBox_TileSet->OnMouseMove = move(&TForm1::PaintBox_TileSetMouseMove);
    PaintBox_TileSet->OnPaint = notify(&TForm1::PaintBox_TileSetPaint);
    ScrollBar_Tiles->OnChange = notify(&TForm1::ScrollBar_TilesChange);
    Edit_TileQ->OnKeyPress = key(&TForm1::Edit_TileQKeyPress);
    // The tile count up-down acts at once through its handler, whereas UpDown_TileSz has none:
    // stepping the tile size changes only the number shown until Btn_TileSzSet is pressed.
    UpDown_TileQ->OnClick = notify(&TForm1::UpDown_TileQClick);
    Btn_TileSzSet->OnClick = notify(&TForm1::Btn_TileSzSetClick);
    Radio_RamGlobal->OnClick = notify(&TForm1::Radio_RamGlobalClick);
    Radio_RamPerTile->OnClick = notify(&TForm1::Radio_RamPerTileClick);
    Radio_RamPerCell->OnClick = notify(&TForm1::Radio_RamPerCellClick);
    Chk_Multicolour->OnClick = notify(&TForm1::Chk_MulticolourClick);
    Chk_TilesShowGrid->OnClick = notify(&TForm1::Chk_TilesShowGridClick);
    PaintBox_CharSet->OnMouseDown = mouse(&TForm1::PaintBox_CharSetMouseDown);
    PaintBox_CharSet->OnMouseMove = move(&TForm1::PaintBox_CharSetMouseMove);
    PaintBox_CharSet->OnPaint = notify(&TForm1::PaintBox_CharSetPaint);
    ScrollBar_CharSet->OnChange = notify(&TForm1::ScrollBar_CharSetChange);
    // The only compressor option with a handler, which refreshes the Tiles page. The other four
    // are read when Btn_Compress is pressed.
    Chk_IncludeMaterials->OnClick = notify(&TForm1::Chk_IncludeMaterialsClick);
    Btn_Compress->OnClick = notify(&TForm1::Btn_CompressClick);
    Btn_Expand->OnClick = notify(&TForm1::Btn_ExpandClick);

    PageControl1->OnChange = notify(&TForm1::PageControl1Change);
    // The flag is passed on by reference, so that FormCloseQuery can refuse the close through it.
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = notify(&TForm1::FormClose);
    // The whole list is handed on, and WMDropFiles decides which name to use.
    OnDropFiles = [this](const std::vector<std::string>& names) { WMDropFiles(names); };
}
