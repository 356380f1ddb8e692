// Every control of both pages at its place, with its kind, parent, caption or
// hint and state after start-up; the tool bar, the menus and the file dialogs.

#include "window_fixture.h"

#include <QAbstractButton>

#include <functional>

namespace {

// Compares the main window after start-up with tables of expected values: controls, tool bar,
// menus and file dialogs. For the pages, a row's name finds the widget, IsKind checks its class,
// and CaptionOf reads its text in the way that class offers. The tool bar, menu and dialog tables
// stand inside their own tests, several of them matched by index, so their order counts. The tests
// only read the window, and a wanted change of layout has to be made in the matching table too.
enum class Kind { Label, PaintBox, HScroll, VScroll, ToolButton, GroupBox, Radio, Check, Edit, UpDown, Button, Panel, Image, Bevel };
// On and Off ask for an enabled button in that checked state. Disabled asks for a disabled control
// that, if it is a button, is unchecked; DisabledOn is the same but checked. Any leaves both
// questions open and suits labels, boxes and plain buttons.
enum class State { Any, On, Off, Disabled, DisabledOn };

// One expected control. The rows are filled by position, so a new field in the middle would shift
// the values of the whole table.
struct ControlRow {
    // The object name, by which the widget is looked up.
    const char* name;
    Kind kind;
    // The object name of the direct parent: the page or, for controls inside a group, the group
    // box.
    const char* parent;
    int left, top, width, height;  // width 0: sized by its text
    const char* caption;           // nullptr: none checked
    // Compared for each row, unlike the caption, so an empty string demands that the control has
    // no hint.
    const char* hint;
    State state;
};

// Captions and marks as the start-up refresh leaves them.
const ControlRow Controls[] = {
    // Map page
    {"Label12", Kind::Label, "TabSheet_Map", 8, 9, 0, 0, "Map Editor", "", State::Any},
    {"PaintBox_Map", Kind::PaintBox, "TabSheet_Map", 10, 25, 640, 400, nullptr, "", State::Any},
    {"ScrollBar_MapX", Kind::HScroll, "TabSheet_Map", 10, 435, 641, 16, nullptr, "", State::Any},
    {"ScrollBar_MapY", Kind::VScroll, "TabSheet_Map", 660, 25, 16, 398, nullptr, "", State::Any},
    {"Btn_MapScroll", Kind::ToolButton, "TabSheet_Map", 700, 25, 23, 22, nullptr, "Pan tool", State::On},
    {"Btn_MapSelect", Kind::ToolButton, "TabSheet_Map", 700, 53, 23, 22, nullptr, "Selection tool", State::Off},
    {"Btn_MapBrush", Kind::ToolButton, "TabSheet_Map", 700, 82, 23, 22, nullptr, "Paint tool", State::Off},
    {"Btn_MapFlood", Kind::ToolButton, "TabSheet_Map", 700, 111, 23, 22, nullptr, "Flood-fill tool", State::Off},
    {"Btn_MapDrop", Kind::ToolButton, "TabSheet_Map", 700, 140, 23, 22, nullptr, "Dropper tool", State::Off},
    {"Label11", Kind::Label, "TabSheet_Map", 750, 9, 0, 0, "Tile Set", "", State::Any},
    {"PaintBox_TilePalette", Kind::PaintBox, "TabSheet_Map", 750, 25, 80, 480, nullptr,
     "Select a tile for map painting", State::Any},
    {"ScrollBar_TilePalette", Kind::VScroll, "TabSheet_Map", 840, 25, 17, 479, nullptr, "", State::Any},
    {"GroupBox2", Kind::GroupBox, "TabSheet_Map", 10, 465, 136, 73, "Screen Size", "", State::Any},
    {"Radio40x25", Kind::Radio, "GroupBox2", 9, 27, 118, 17, "40 x 25 Characters", "", State::On},
    {"Radio80x50", Kind::Radio, "GroupBox2", 9, 45, 118, 17, "80 x 50 Characters", "", State::Off},
    {"Chk_MapShowGrid", Kind::Check, "TabSheet_Map", 160, 470, 81, 17, "Show Grid", "Toggle the grid on/off",
     State::On},
    {"Label1", Kind::Label, "TabSheet_Map", 512, 465, 0, 0, "Map Width", "", State::Any},
    {"Edit_MapWidth", Kind::Edit, "TabSheet_Map", 584, 465, 49, 21, "8", "", State::Any},
    {"UpDown_MapWidth", Kind::UpDown, "TabSheet_Map", 633, 465, 16, 21, nullptr, "Adjust the map width", State::Any},
    {"Label2", Kind::Label, "TabSheet_Map", 512, 490, 0, 0, "Map Height", "", State::Any},
    {"Edit_MapHeight", Kind::Edit, "TabSheet_Map", 584, 490, 49, 21, "5", "", State::Any},
    {"UpDown_MapHeight", Kind::UpDown, "TabSheet_Map", 633, 490, 16, 21, nullptr, "Adjust the map height",
     State::Any},
    {"Label_MapSize", Kind::Label, "TabSheet_Map", 584, 523, 0, 0, "Size : 40 Bytes", "", State::Any},

    // Tiles page, left column
    {"Bevel2", Kind::Bevel, "TabSheet_Tiles", 275, 10, 0, 536, nullptr, "", State::Any},
    {"Bevel1", Kind::Bevel, "TabSheet_Tiles", 570, 10, 0, 536, nullptr, "", State::Any},
    {"Label3", Kind::Label, "TabSheet_Tiles", 10, 8, 0, 0, "Tile Editor (0)", "", State::Any},
    {"PaintBox_TileEdit", Kind::PaintBox, "TabSheet_Tiles", 10, 25, 256, 256, nullptr, "", State::Any},
    {"Btn_TileBrush1", Kind::ToolButton, "TabSheet_Tiles", 235, 300, 23, 22, nullptr, "Pen size 1", State::On},
    {"Btn_TileBrush2", Kind::ToolButton, "TabSheet_Tiles", 235, 325, 23, 22, nullptr, "Pen size 2", State::Off},
    {"Btn_TileFlood", Kind::ToolButton, "TabSheet_Tiles", 235, 350, 23, 22, nullptr, "Flood-fill", State::Off},
    {"GroupBox1", Kind::GroupBox, "TabSheet_Tiles", 10, 295, 192, 162, "Tools", "", State::Any},
    {"Panel_PenTransp", Kind::Panel, "GroupBox1", 8, 24, 16, 16, nullptr, "", State::Any},
    {"Radio_PenTransp", Kind::Radio, "GroupBox1", 32, 24, 147, 17, "Pen - Transparent (11)",
     "Select Transparent pen", State::Off},
    {"Panel_PenRam", Kind::Panel, "GroupBox1", 8, 40, 16, 16, nullptr, "", State::Any},
    {"Radio_PenRam", Kind::Radio, "GroupBox1", 32, 40, 145, 17, "Pen - RAM Colour (13)", "Select 'RAM colour' pen",
     State::On},
    {"Panel_PenMC1", Kind::Panel, "GroupBox1", 8, 56, 16, 16, nullptr, "", State::Any},
    {"Radio_PenMC1", Kind::Radio, "GroupBox1", 32, 56, 145, 17, "Pen - Multi-colour 1 (0)",
     "Select 'Multi-colour 1' pen", State::Off},
    {"Panel_PenMC2", Kind::Panel, "GroupBox1", 8, 72, 16, 16, nullptr, "", State::Any},
    {"Radio_PenMC2", Kind::Radio, "GroupBox1", 32, 72, 145, 17, "Pen - Multi-colour 2 (1)",
     "Select 'Multi-colour 2' pen", State::Off},
    {"Radio_CellSelector", Kind::Radio, "GroupBox1", 32, 96, 113, 17, "Cell Selector",
     "Select 'Cell Selector' tool - use SHIFT to select an area.", State::Off},
    {"Radio_CellMaterial", Kind::Radio, "GroupBox1", 32, 112, 145, 17, "Cell Marker - Material",
     "Select 'Cell Material' marker - Cell material data can be used for collision detection.", State::Off},
    {"Radio_CellColour", Kind::Radio, "GroupBox1", 32, 128, 155, 17, "Cell Marker - RAM colour",
     "Select 'Cell Colour' marker - Use this to set the RAM colours of the cells in the tile.", State::Disabled},
    {"Img_Palette", Kind::Image, "TabSheet_Tiles", 10, 465, 192, 32, nullptr, "", State::Any},

    // Tiles page, middle column
    {"Label4", Kind::Label, "TabSheet_Tiles", 285, 8, 0, 0, "Tile Set (0/8)", "", State::Any},
    {"PaintBox_TileSet", Kind::PaintBox, "TabSheet_Tiles", 285, 25, 256, 256, nullptr, "", State::Any},
    {"ScrollBar_Tiles", Kind::VScroll, "TabSheet_Tiles", 545, 25, 16, 256, nullptr, "", State::Any},
    {"Label5", Kind::Label, "TabSheet_Tiles", 288, 296, 0, 0, "Tile count", "", State::Any},
    {"Edit_TileQ", Kind::Edit, "TabSheet_Tiles", 360, 296, 35, 21, "8", "", State::Any},
    {"UpDown_TileQ", Kind::UpDown, "TabSheet_Tiles", 395, 296, 16, 21, nullptr,
     "Adjust the number of tiles in the project (1 to 256)", State::Any},
    {"Label7", Kind::Label, "TabSheet_Tiles", 288, 328, 0, 0, "Tile size", "", State::Any},
    {"Edit_TileSz", Kind::Edit, "TabSheet_Tiles", 360, 328, 35, 21, "4", "", State::Any},
    {"UpDown_TileSz", Kind::UpDown, "TabSheet_Tiles", 395, 328, 16, 21, nullptr,
     "Adjust the project's tile size (1 to 5)", State::Any},
    {"Btn_TileSzSet", Kind::Button, "TabSheet_Tiles", 424, 328, 89, 21, "Change Size", "Set the project's tile size",
     State::Any},
    {"GroupBox3", Kind::GroupBox, "TabSheet_Tiles", 285, 367, 126, 86, "RAM colouring", "", State::Any},
    {"Radio_RamGlobal", Kind::Radio, "GroupBox3", 8, 24, 81, 17, "Global",
     "Select \"Global\" RAM colouring - all tiles will use the same RAM colour", State::On},
    {"Radio_RamPerTile", Kind::Radio, "GroupBox3", 8, 40, 89, 17, "Per Tile",
     "Select \"Per Tile\" RAM colouring - each tile can have its own RAM colour", State::Off},
    {"Radio_RamPerCell", Kind::Radio, "GroupBox3", 8, 56, 89, 17, "Per Tile Cell",
     "Select \"Per Tile Cell\" RAM colouring - each cell of each tile can have its own RAM colour", State::Off},
    {"Chk_Multicolour", Kind::Check, "TabSheet_Tiles", 288, 464, 129, 17, "VIC multi-colour mode",
     "Toggle Multi-colour mode - This setting affects ALL tiles.", State::On},
    {"Chk_TilesShowGrid", Kind::Check, "TabSheet_Tiles", 288, 480, 79, 17, "Show grids", "Toggle the grids on/off",
     State::On},

    // Tiles page, right column
    {"Label6", Kind::Label, "TabSheet_Tiles", 580, 8, 0, 0, "Character Set (0/128)", "", State::Any},
    {"PaintBox_CharSet", Kind::PaintBox, "TabSheet_Tiles", 580, 25, 256, 256, nullptr, "", State::Any},
    {"ScrollBar_CharSet", Kind::VScroll, "TabSheet_Tiles", 840, 25, 17, 256, nullptr, "", State::Any},
    {"GroupBox4", Kind::GroupBox, "TabSheet_Tiles", 580, 293, 276, 132, "Compressor options", "", State::Any},
    {"Chk_IncludeMaterials", Kind::Check, "GroupBox4", 16, 24, 231, 17, "Copy cell materials to character attributes",
     "If enabled, the compressor will not assimilate identical characters with different material attributes",
     State::On},
    {"Chk_IncludeColours", Kind::Check, "GroupBox4", 16, 42, 221, 17, "Copy cell colours to character attributes",
     "If enabled, the compressor will not assimilate identical characters with different colour attributes",
     State::DisabledOn},
    {"Chk_RemoveColours", Kind::Check, "GroupBox4", 16, 60, 236, 17, "Remove colour attributes from blank cells",
     "If enabled this can increase compression levels", State::DisabledOn},
    {"Chk_SortByMaterial", Kind::Check, "GroupBox4", 16, 78, 211, 17, "Sort characters by material",
     "If enabled, the compressor will sort the characters into groups that share the same material attribute",
     State::Off},
    {"Chk_Minimum256", Kind::Check, "GroupBox4", 16, 96, 233, 17, "Minimum 256 characters", "", State::Off},
    {"Btn_Compress", Kind::Button, "TabSheet_Tiles", 584, 440, 81, 25, "Compress",
     "Compress character set by removing all duplication, tile data is automatically reconfigured to re-use "
     "characters.",
     State::Any},
    {"Btn_Expand", Kind::Button, "TabSheet_Tiles", 672, 440, 81, 25, "Expand   ",
     "Expand character set to give each tile its own block of characters, typically creating many duplicates.",
     State::Any},
    {"Label8", Kind::Label, "TabSheet_Tiles", 584, 480, 0, 0, "Note : Expansion is automatic when editing is performed.",
     "", State::Any},
};

// Tells whether the widget has the class its row asks for. A class derived from it passes too, as
// dynamic_cast accepts it.
bool IsKind(QWidget* w, Kind kind)
{
    switch (kind) {
    case Kind::Label: return dynamic_cast<ui::Label*>(w);
    case Kind::PaintBox: return dynamic_cast<ui::PaintBox*>(w);
    case Kind::HScroll: {
        // Both directions share one class, so the orientation has to be asked for as well. The
        // null test comes first because the widget may not be a scroll bar at all.
        auto* s = dynamic_cast<ui::ScrollBar*>(w);
        return s && s->orientation() == Qt::Horizontal;
    }
    case Kind::VScroll: {
        auto* s = dynamic_cast<ui::ScrollBar*>(w);
        return s && s->orientation() == Qt::Vertical;
    }
    case Kind::ToolButton: return dynamic_cast<ui::SpeedButton*>(w);
    case Kind::GroupBox: return dynamic_cast<ui::GroupBox*>(w);
    case Kind::Radio: return dynamic_cast<ui::RadioButton*>(w);
    case Kind::Check: return dynamic_cast<ui::CheckBox*>(w);
    case Kind::Edit: return dynamic_cast<ui::Edit*>(w);
    case Kind::UpDown: return dynamic_cast<ui::UpDown*>(w);
    case Kind::Button: return dynamic_cast<ui::Button*>(w);
    case Kind::Panel: return dynamic_cast<ui::Panel*>(w);
    case Kind::Image: return dynamic_cast<ui::ImageControl*>(w);
    case Kind::Bevel: return dynamic_cast<ui::Bevel*>(w);
    }
    // Reached only by a value without a case. The switch has no default, so compilers can warn
    // when a new Kind is left out above.
    return false;
}

// Reads the visible text from whichever class the widget has. For an edit box that is its content,
// so the caption "8" in a row means the number shown at start-up.
std::string CaptionOf(QWidget* w)
{
    if (auto* l = dynamic_cast<ui::Label*>(w))
        return l->Caption();
    if (auto* g = dynamic_cast<ui::GroupBox*>(w))
        return g->Caption();
    if (auto* e = dynamic_cast<ui::Edit*>(w))
        return e->Text();
    // The radio buttons, check boxes and push buttons of the table are read here, through Qt's
    // common base class.
    if (auto* b = dynamic_cast<QAbstractButton*>(w))
        return b->text().toStdString();
    // Other widgets give an empty string; their rows hold nullptr as caption and so don't ask.
    return {};
}

}  // namespace

using WindowLayout = WindowTest;

TEST_F(WindowLayout, EveryControlOfBothPages)
{
    // The rows depend on one another where captions show numbers: a start-up map of 8 x 5 cells is
    // what makes the size label read 40 bytes. Changing a default means changing each row that
    // shows it.
    for (const ControlRow& row : Controls) {
        // Names the row in any failure below, as the source line is the same for the whole table.
        SCOPED_TRACE(row.name);
        // Searches at any depth, so controls inside group boxes are found from the window too.
        auto* w = form().findChild<QWidget*>(row.name);
        // Ends the whole test at the first missing control, since the lines below would use a null
        // pointer.
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(IsKind(w, row.kind));
        ASSERT_NE(w->parentWidget(), nullptr);
        // Qt positions are relative to the parent, so the right parent is needed for left and top
        // to mean anything. Radio40x25 at 9, 27 in a group box at 10, 465 stands at 19, 492 on the
        // page.
        EXPECT_EQ(w->parentWidget()->objectName().toStdString(), row.parent);
        EXPECT_EQ(w->x(), row.left);
        EXPECT_EQ(w->y(), row.top);
        // Zero skips the check. Labels leave out both sizes because their font decides them; the
        // two bevels leave out only the width, and their height of 536 is still compared.
        if (row.width) {
            EXPECT_EQ(w->width(), row.width);
        }
        if (row.height) {
            EXPECT_EQ(w->height(), row.height);
        }
        // A null pointer means no check, while an empty string would demand an empty caption.
        if (row.caption) {
            EXPECT_EQ(CaptionOf(w), row.caption);
        }
        EXPECT_EQ(ui::WidgetHint(w), row.hint);
        // Null for widgets that are not buttons. The tool buttons, radio buttons and check boxes
        // are read through this one base class.
        auto* button = dynamic_cast<QAbstractButton*>(w);
        switch (row.state) {
        case State::Any:
            break;
        case State::On:
        case State::Off:
            // A row asking for On or Off must name a button; the assertion stops before a null
            // pointer is used.
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->isChecked(), row.state == State::On);
            // This attribute is set when the widget itself was disabled, not when a parent was.
            // isEnabled would mix the two, so the state of a page or group box could change the
            // answer.
            EXPECT_FALSE(w->testAttribute(Qt::WA_ForceDisabled));
            break;
        case State::Disabled:
        case State::DisabledOn:
            EXPECT_TRUE(w->testAttribute(Qt::WA_ForceDisabled));
            // A disabled control need not be a button, and then there is no check mark to compare.
            if (button) {
                EXPECT_EQ(button->isChecked(), row.state == State::DisabledOn);
            }
            break;
        }
    }
}

TEST_F(WindowLayout, RangesAndPages)
{
    // Ranges come from the arrows beside the boxes, not from the boxes themselves. They have to
    // agree with the hints in the table above, which promise 1 to 256 tiles and sizes of 1 to 5.
    TForm1& f = form();
    EXPECT_EQ(f.UpDown_MapWidth->Min(), 1);
    EXPECT_EQ(f.UpDown_MapWidth->Max(), 4096);
    EXPECT_EQ(f.UpDown_MapHeight->Max(), 4096);
    EXPECT_EQ(f.UpDown_TileQ->Min(), 1);
    EXPECT_EQ(f.UpDown_TileQ->Max(), 256);
    EXPECT_EQ(f.UpDown_TileSz->Max(), 5);
    // Read-only, so a size can't be typed past the range of the arrows.
    EXPECT_TRUE(f.Edit_TileSz->ReadOnly());
    // Fatal, because the pages are fetched by index below.
    ASSERT_EQ(f.PageControl1->PageCount(), 2);
    // The order counts: Map is the first page and Tiles the second.
    EXPECT_EQ(f.PageControl1->Page(0), f.TabSheet_Map);
    EXPECT_EQ(f.PageControl1->Page(0)->Caption(), "Map");
    EXPECT_EQ(f.PageControl1->Page(1)->Caption(), "Tiles");
    // The parts fit the client area of 894 x 637. The pages start 4 pixels below the tool bar,
    // which ends at 31, and run to 35 + 576 = 611; the status bar takes 613 to 637. On both sides
    // 8 pixels remain, as 8 + 878 + 8 = 894.
    EXPECT_EQ(f.PageControl1->geometry(), QRect(8, 35, 878, 576));
    EXPECT_EQ(f.ToolBar1->geometry(), QRect(0, 0, 894, 31));
    EXPECT_EQ(f.StatusBar1->geometry(), QRect(0, 613, 894, 24));
    EXPECT_EQ(f.Client()->size(), QSize(894, 637));
}

TEST_F(WindowLayout, ToolBarButtonsHintsAndTooltips)
{
    // Listed in the order of the bar, since each row is compared with the button at the same
    // index.
    const struct {
        const char* name;
        const char* hint;
        // Whether Qt's own tooltip is set as well. All the buttons have a hint, but only Undo,
        // Redo and the two Reflect buttons have a tooltip.
        bool tooltip;
    } buttons[] = {
        {"Btn_Cut", "Cut", false},
        {"Btn_Copy", "Copy", false},
        {"Btn_Paste", "Paste", false},
        {"Btn_Undo", "Undo", true},
        {"Btn_Redo", "Redo", true},
        {"Btn_Up", "Scroll up", false},
        {"Btn_Down", "Scroll down", false},
        {"Btn_Left", "Scroll left", false},
        {"Btn_Right", "Scroll right", false},
        {"Btn_FlipX", "Flip top to bottom", false},
        {"Btn_FlipY", "Flip left to right", false},
        {"Btn_ReflectTB", "Reflect top to bottom", true},
        {"Btn_ReflectLR", "Reflect left to right", true},
    };
    const std::vector<ui::ToolButton*> built = form().ToolBar1->Buttons();
    // Fatal, because the loop uses the index of a built button to read the table, which must not
    // be shorter.
    ASSERT_EQ(built.size(), std::size(buttons));
    // Below any possible position, so that a first button at 0 would pass.
    int lastX = -1;
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(buttons[i].name);
        EXPECT_EQ(built[i]->Name(), buttons[i].name);
        EXPECT_EQ(built[i]->Hint(), buttons[i].hint);
        EXPECT_EQ(!built[i]->toolTip().isEmpty(), buttons[i].tooltip);
        // The list order alone would not show a button placed wrongly; a growing x proves that the
        // buttons also stand from left to right in this order.
        EXPECT_GT(built[i]->x(), lastX);
        lastX = built[i]->x();
    }
}

TEST_F(WindowLayout, MenusCaptionsAndShortcuts)
{
    // Items that carry out a command, found by name, so the order of the rows doesn't matter here.
    // An empty short-cut demands that the item has none. The place of each item in the menus is
    // checked by MenuTreeInOrder.
    const struct {
        const char* name;
        const char* caption;
        const char* shortcut;
    } items[] = {
        {"Clearexistingproject1", "Clear Current Project...", "Ctrl+N"},
        {"SEUCKCompatible1", "Project - SEUCK Compatible...", ""},
        {"SidewaysSEUCKCompatible1", "Project - Sideways SEUCK Compatible...", ""},
        {"Mnu_Open", "Open Project...", "Ctrl+O"},
        {"Mnu_Save", "Save Project As...", "Ctrl+S"},
        {"Mnu_Export", "Export Data...", ""},
        {"Mnu_Import", "Import Data...", ""},
        {"SaveMapasBitmapImage1", "Save Map as Bitmap Image...", ""},
        {"Mnu_LoadSEUCK", "Load Background File...", ""},
        {"Mnu_SaveSEUCK", "Save Background File...", ""},
        {"Mnu_Exit", "Exit", ""},
        {"Mnu_SelectAll", "Select All", "Ctrl+A"},
        {"Mnu_Clear", "Clear", "Del"},
        {"Mnu_Cut", "Cut", "Ctrl+X"},
        {"Mnu_Copy", "Copy", "Ctrl+C"},
        {"Mnu_Paste", "Paste", "Ctrl+V"},
        {"Mnu_SlideUp", "Scroll Up", "Ctrl+U"},
        {"Mnu_SlideDown", "Scroll Down", "Ctrl+D"},
        {"Mnu_SlideLeft", "Scroll Left", "Ctrl+L"},
        {"Mnu_SlideRight", "Scroll Right", "Ctrl+R"},
        {"Mnu_FlipTB", "Flip Top To Bottom", "Ctrl+F"},
        {"Mnu_FlipLR", "Flip Left To Right", "Ctrl+G"},
        {"Mnu_ReflectTB", "Reflect Top To Bottom", "Ctrl+H"},
        {"Mnu_ReflectLR", "Reflect Left To Right", "Ctrl+J"},
        {"Mnu_Negative", "Negative", "Ctrl+I"},
        {"Mnu_Undo", "Undo", "Ctrl+Z"},
        {"Mnu_Redo", "Redo", "Ctrl+Alt+Z"},
        {"Mnu_PenTransp", "Pen - Transparent", "F1"},
        {"Mnu_PenRam", "Pen - RAM colour", "F2"},
        {"Mnu_PenMC1", "Pen - Multi-colour 1", "F3"},
        {"Mnu_PenMC2", "Pen - Multi-colour 2", "F4"},
        {"Mnu_Swap_TC_MC1", "RAM colour <> Multi-colour 1", ""},
        {"Mnu_Swap_TC_MC2", "RAM colour <> Multi-colour 2", ""},
        {"Mnu_Swap_MC1_MC2", "Multi-colour 1 <> Multi-colour 2", ""},
        {"ClearMaterialAttributes1", "Clear Material Attributes", ""},
        {"ClearUnusedTiles1", "Clear Unused", ""},
        {"RemoveUnusedTiles1", "Remove Unused", ""},
        {"RipCharsFromVICESnapshot1", "VICE Snapshot Ripper...", "F9"},
        {"Mnu_Pepto", "Pepto", "Shift+F1"},
        {"Mnu_About", "About...", ""},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        // Finds items below the top level too: Mnu_Pepto lies in a submenu of Options.
        ui::MenuItem* found = form().Menu()->Find(item.name);
        // Fatal, as the caption and short-cut are read from the found item.
        ASSERT_NE(found, nullptr);
        EXPECT_EQ(found->Caption(), item.caption);
        EXPECT_EQ(found->ShortCut(), item.shortcut);
    }
    const char* top[] = {"File", "Edit", "Tools", "Options", "Help"};
    // Fatal, because the items are fetched by index in the loop.
    ASSERT_EQ(form().Menu()->Count(), std::size(top));
    for (std::size_t i = 0; i < std::size(top); ++i)
        EXPECT_EQ(form().Menu()->Item(i)->Caption(), top[i]);
}

TEST_F(WindowLayout, FileDialogs)
{
    const struct {
        // Points into the window, which the fixture keeps alive until the test has ended.
        const ui::FileDialog* dialog;
        ui::FileDialog::Kind kind;
        const char* title;
        const char* filter;
        // The name offered at start-up. It is compared exactly, so the spaces inside the SEUCK
        // name count.
        const char* name;
        // Whether saving over an existing file asks first. Only the project's save dialog does;
        // the SEUCK and bitmap ones don't.
        bool overwrite;
    } dialogs[] = {
        {&form().OpenDialog_Project, ui::FileDialog::Open, "Open Project",
         "Mozaro Project (*.zbk)|*.zbk|Any File|*.*", "", false},
        {&form().SaveDialog_Project, ui::FileDialog::Save, "Save Project", "Mozaro Project (*.zbk)|*.zbk",
         "Untitled.zbk", true},
        {&form().OpenDialog_SEUCK, ui::FileDialog::Open, "Open SEUCK Background", "Any File|*.*", "", false},
        {&form().SaveDialog_SEUCK, ui::FileDialog::Save, "Save SEUCK Background", "", "UNTITLED      .B", false},
        {&form().SaveDialog_Bitmap, ui::FileDialog::Save, "Save Bitmap", "Windows Bitmaps (.bmp)|*.bmp",
         "Untitled.bmp", false},
    };
    // Nothing is shown here; the dialogs' settings are read as they were built.
    for (const auto& d : dialogs) {
        SCOPED_TRACE(d.title);
        EXPECT_EQ(d.dialog->GetKind(), d.kind);
        EXPECT_EQ(d.dialog->Title(), d.title);
        EXPECT_EQ(d.dialog->Filter(), d.filter);
        EXPECT_EQ(d.dialog->FileName(), d.name);
        EXPECT_EQ(d.dialog->OverwritePrompt(), d.overwrite);
    }
}

TEST_F(WindowLayout, MenuTreeInOrder)
{
    // Depth-first, each item as depth, name and caption; "-" is a separator.
    const struct {
        // 0 for the items of the menu bar, one more for each submenu below it.
        int depth;
        // Separators are named too, and their names are compared, so moving one between two groups
        // fails the test.
        const char* name;
        const char* caption;
    } items[] = {
        {0, "Mnu_File", "File"},
        {1, "Mnu_New", "New"},
        {2, "Clearexistingproject1", "Clear Current Project..."},
        {2, "SEUCKCompatible1", "Project - SEUCK Compatible..."},
        {2, "SidewaysSEUCKCompatible1", "Project - Sideways SEUCK Compatible..."},
        {1, "N10", "-"},
        {1, "Mnu_Open", "Open Project..."},
        {1, "Mnu_Save", "Save Project As..."},
        {1, "N5", "-"},
        {1, "Mnu_Export", "Export Data..."},
        {1, "Mnu_Import", "Import Data..."},
        {1, "N13", "-"},
        {1, "SaveMapasBitmapImage1", "Save Map as Bitmap Image..."},
        {1, "N12", "-"},
        {1, "Mnu_SEUCK", "SEUCK"},
        {2, "Mnu_LoadSEUCK", "Load Background File..."},
        {2, "Mnu_SaveSEUCK", "Save Background File..."},
        {1, "N4", "-"},
        {1, "Mnu_Exit", "Exit"},
        {0, "Mnu_Edit", "Edit"},
        {1, "Mnu_SelectAll", "Select All"},
        {1, "N8", "-"},
        {1, "Mnu_Clear", "Clear"},
        {1, "Mnu_Cut", "Cut"},
        {1, "Mnu_Copy", "Copy"},
        {1, "Mnu_Paste", "Paste"},
        {1, "N1", "-"},
        {1, "Mnu_SlideUp", "Scroll Up"},
        {1, "Mnu_SlideDown", "Scroll Down"},
        {1, "Mnu_SlideLeft", "Scroll Left"},
        {1, "Mnu_SlideRight", "Scroll Right"},
        {1, "N2", "-"},
        {1, "Mnu_FlipTB", "Flip Top To Bottom"},
        {1, "Mnu_FlipLR", "Flip Left To Right"},
        {1, "N6", "-"},
        {1, "Mnu_ReflectTB", "Reflect Top To Bottom"},
        {1, "Mnu_ReflectLR", "Reflect Left To Right"},
        {1, "N3", "-"},
        {1, "Mnu_Negative", "Negative"},
        {1, "N7", "-"},
        {1, "Mnu_Undo", "Undo"},
        {1, "Mnu_Redo", "Redo"},
        {0, "Mnu_Tools", "Tools"},
        {1, "Mnu_PenTransp", "Pen - Transparent"},
        {1, "Mnu_PenRam", "Pen - RAM colour"},
        {1, "Mnu_PenMC1", "Pen - Multi-colour 1"},
        {1, "Mnu_PenMC2", "Pen - Multi-colour 2"},
        {1, "N9", "-"},
        {1, "CurrentlySelectedTiles1", "Selected Tiles..."},
        {2, "Mnu_PixelSwap", "Pixel Swap..."},
        {3, "Mnu_Swap_TC_MC1", "RAM colour <> Multi-colour 1"},
        {3, "Mnu_Swap_TC_MC2", "RAM colour <> Multi-colour 2"},
        {3, "Mnu_Swap_MC1_MC2", "Multi-colour 1 <> Multi-colour 2"},
        {2, "ClearMaterialAttributes1", "Clear Material Attributes"},
        {1, "AllTiles1", "All Tiles..."},
        {2, "ClearUnusedTiles1", "Clear Unused"},
        {2, "RemoveUnusedTiles1", "Remove Unused"},
        {1, "N11", "-"},
        {1, "RipCharsFromVICESnapshot1", "VICE Snapshot Ripper..."},
        {0, "Mnu_Options", "Options"},
        {1, "Mnu_ColourPalette", "Colour Palette"},
        {2, "Mnu_Pepto", "Pepto"},
        {0, "Mnu_Help", "Help"},
        {1, "Mnu_About", "About..."},
    };
    // An item of the real menu with the depth at which it was found, to be set against the table
    // row at the same index.
    struct Walked {
        int depth;
        ui::MenuItem* item;
    };
    std::vector<Walked> walked;
    // A std::function because the lambda calls itself: it captures the variable by reference, and
    // by the first call that variable holds the finished function.
    std::function<void(ui::MenuItem*, int)> walk = [&](ui::MenuItem* parent, int depth) {
        for (std::size_t i = 0; i < parent->Count(); ++i) {
            ui::MenuItem* item = parent->Item(i);
            // Palette items read from a file beside the program come after "Pepto".
            if (item->Parent() == form().Mnu_ColourPalette && item != form().Mnu_Pepto)
                continue;
            // Added before its children are visited, which gives the order of the table: a parent,
            // then everything below it, then its next neighbour.
            walked.push_back({depth, item});
            // An item without children runs no turns of the loop, which ends the descent.
            walk(item, depth + 1);
        }
    };
    // Starts at the menu itself, which gets no row; its direct children have depth 0.
    walk(form().Menu(), 0);
    // Fatal, so that the index stays inside the table. A missing or added item therefore stops the
    // test here, before the rows are compared.
    ASSERT_EQ(walked.size(), std::size(items));
    for (std::size_t i = 0; i < walked.size(); ++i) {
        SCOPED_TRACE(items[i].name);
        // In this order the depths alone fix the shape of the tree. Depth 2 after depth 1 opens a
        // submenu, and a return to 1 closes it, so an item under the wrong parent shows up here or
        // in the name.
        EXPECT_EQ(walked[i].depth, items[i].depth);
        EXPECT_EQ(walked[i].item->Name(), items[i].name);
        // The dash is the table's mark for a separator, so it is compared with IsSeparator and not
        // with the item's caption.
        const bool separator = std::string(items[i].caption) == "-";
        EXPECT_EQ(walked[i].item->IsSeparator(), separator);
        if (!separator) {
            EXPECT_EQ(walked[i].item->Caption(), items[i].caption);
        }
    }
    // The four pens and the palettes are radio items.
    for (ui::MenuItem* item : {form().Mnu_PenTransp, form().Mnu_PenRam, form().Mnu_PenMC1, form().Mnu_PenMC2,
                               form().Mnu_Pepto})
        EXPECT_TRUE(item->RadioItem()) << item->Name();
}

TEST_F(WindowLayout, ToolBarButtonsSitBetweenTheirSeparators)
{
    // Buttons of 23 pixels after separators of 8, 20, 20 and 8 pixels.
    const struct {
        // The positions add up from the widths. Five buttons from 8 end at 8 + 5 x 23 = 123, and a
        // separator of 20 puts Btn_Up at 143. Four more end at 235, so Btn_FlipX stands at 255;
        // two end at 301, and 8 more give 309 for Btn_ReflectTB. Changing one width moves each
        // button after it.
        const char* name;
        int left;
    } places[] = {
        {"Btn_Cut", 8},    {"Btn_Copy", 31},   {"Btn_Paste", 54},  {"Btn_Undo", 77},  {"Btn_Redo", 100},
        {"Btn_Up", 143},   {"Btn_Down", 166},  {"Btn_Left", 189},  {"Btn_Right", 212}, {"Btn_FlipX", 255},
        {"Btn_FlipY", 278}, {"Btn_ReflectTB", 309}, {"Btn_ReflectLR", 332},
    };
    // The separators are not in this list; they show only as gaps between the positions.
    const std::vector<ui::ToolButton*> built = form().ToolBar1->Buttons();
    ASSERT_EQ(built.size(), std::size(places));
    for (std::size_t i = 0; i < built.size(); ++i) {
        SCOPED_TRACE(places[i].name);
        EXPECT_EQ(built[i]->Name(), places[i].name);
        EXPECT_EQ(built[i]->x(), places[i].left);
        // Checked as well as the position, since the last button has no neighbour whose place
        // would reveal a wrong width.
        EXPECT_EQ(built[i]->width(), 23);
    }
}

TEST_F(WindowLayout, SectionLabelsBoldOthersNormalNoTooltipsOnThePages)
{
    // The headings of the views and of the number boxes.
    for (const char* name : {"Label12", "Label11", "Label1", "Label2", "Label3", "Label4", "Label5", "Label7",
                             "Label6"}) {
        auto* label = form().findChild<ui::Label*>(name);
        // Fatal for the whole test, because the font is read through this pointer.
        ASSERT_NE(label, nullptr) << name;
        EXPECT_TRUE(label->font().bold()) << name;
    }
    // These two show a result and a note, and keep the normal weight.
    for (const char* name : {"Label_MapSize", "Label8"}) {
        auto* label = form().findChild<ui::Label*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_FALSE(label->font().bold()) << name;
    }
    // Covers widgets at any depth, those in group boxes included. Many of these controls have a
    // hint, so the check also shows that a hint here does not become a Qt tooltip, as it does for
    // some tool bar buttons.
    for (ui::TabSheet* page : {form().TabSheet_Map, form().TabSheet_Tiles})
        for (QWidget* w : page->findChildren<QWidget*>())
            EXPECT_TRUE(w->toolTip().isEmpty()) << w->objectName().toStdString();
}
