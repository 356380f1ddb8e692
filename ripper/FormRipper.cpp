/*
 * Builds the snapshot ripper's window and turns its events into rips. The address and size
 * controls end in Follow, which asks RipStepFor what the change calls for, rips from RamImage into
 * CurrentProject and then has Form1 redraw. Opening a snapshot fills RamImage and rips directly,
 * while recalling settings moves the controls first and then goes through Follow. The addresses
 * live only in the controls: Positions reads them afresh for each rip and label. Form1 and
 * CurrentProject must both exist before the dialog is constructed, because the constructor already
 * reads them.
 */
#include "ripper/FormRipper.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "editor/Form1.h"
#include "editor/Form1State.h"
#include "editor/write_failed.h"
#include "model/map.h"
#include "platform/application.h"
#include "ripper/snapshot.h"

namespace {

constexpr Rgb GreyText = 0x808080;
constexpr int EnterKey = 13;

ui::Label* AddLabel(QWidget* parent, const char* name, const char* caption, int left, int top)
{
    auto* label = ui::Create<ui::Label>(parent, caption, true);
    label->SetName(name);
    label->move(left, top);
    return label;
}

// The four bars share one left edge and width, so only the height in the window and the last
// position differ. That last position is 31 for banks of 2048 bytes and 255 for pages of 256
// bytes; either way the steps cover 65536 bytes.
ui::ScrollBar* AddScrollBar(QWidget* parent, const char* name, int top, int max)
{
    auto* bar = ui::Create<ui::ScrollBar>(parent, ui::Orientation::Horizontal);
    bar->SetName(name);
    bar->SetBounds(8, top, 345, 17);
    bar->SetRange(0, max);
    bar->SetTabStop(true);
    return bar;
}

// An edit box with its up-down on its right.
ui::UpDown* AddUpDownEdit(QWidget* parent, ui::Edit*& edit, const char* editName, const char* upDownName, int left,
                          int top, int width, int min, int max, int position)
{
    // The edit goes back through the reference parameter and the up-down through the return value,
    // so one call sets two members of the form.
    edit = ui::Create<ui::Edit>(parent, std::to_string(position));
    edit->SetName(editName);
    edit->SetBounds(left, top, width, 21);
    edit->SetUpperCase(true);
    auto* upDown = ui::Create<ui::UpDown>(parent, min, max, position);
    upDown->SetName(upDownName);
    upDown->SetBounds(left + width, top, 16, 21);
    // ConnectHandlers later finds the edit again through Associate(), so this link is needed for
    // more than the arrows.
    upDown->SetAssociate(edit);
    return upDown;
}

// Enter alone acts; it is taken, so nothing else sees it.
bool TakeEnter(char& key)
{
    // Any other key is left as it was, so normal typing still reaches the edit.
    if (key != EnterKey)
        return false;
    key = 0;
    return true;
}

// A typed number that was clamped, or a text that is no number, gives way to
// the number the rips use.
void ShowInForce(ui::UpDown* upDown)
{
    // Setting the position to itself looks idle, but it rewrites the text of the associated edit.
    // If 300 was typed into an offset box that ends at 255, the box shows 255 again.
    upDown->SetPosition(upDown->Position());
}

// The stored place suits a large screen; on a smaller one the whole dialog
// stays reachable.
void KeepOnScreen(QWidget& window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // The window has not been shown yet, so it is given its size here; the limits below are
    // computed from that size.
    window.adjustSize();
    const QRect area = screen->availableGeometry();
    const QSize size = window.size();
    // QRect::right() is the last column inside the area, hence the + 1. On a screen 1280 wide, a
    // window 494 wide stored at 987 moves to min(987, 1280 - 494) = 786; on one 1920 wide it stays
    // at 987. The outer max comes last, so a window larger than the screen keeps its left and top
    // edges visible.
    const int left = std::max(area.left(), std::min(window.x(), area.right() + 1 - size.width()));
    const int top = std::max(area.top(), std::min(window.y(), area.bottom() + 1 - size.height()));
    window.move(left, top);
}

}  // namespace

TFormRipper::TFormRipper(QWidget* owner) : ui::Form(owner, "Snapshot Ripper")
{
    SetName("FormRipper");
    // The menu and the controls must be built before ConnectHandlers, which dereferences the
    // pointers they set.
    BuildMenu();
    SetClientSize(494, 276);
    BuildControls();
    ConnectHandlers();
    move(987, 555);
    KeepOnScreen(*this);

    // Each new dialog starts with an empty image: until a snapshot is opened, every rip reads
    // zeros and a RAM dump holds only zeros.
    RamImage.fill(0);
    // These replace the 40 and 25 given in BuildControls, so a first change of one dimension keeps
    // the main window's value for the other.
    UpDown_MapWidth->SetPosition(Form1->UpDown_MapWidth->Position());
    UpDown_MapHeight->SetPosition(Form1->UpDown_MapHeight->Position());
    DisableUnusedKinds();
    RecallPreviousSettings1->SetEnabled(RipperSettingsSaved());
}

void TFormRipper::BuildMenu()
{
    ui::MenuItem* bar = Menu();
    OpenSnapshot1 = bar->AddSubmenu("OpenSnapshot1", "&File");
    OpenSnapshot2 = OpenSnapshot1->Add("OpenSnapshot2", "Open Snapshot...", "Ctrl+O");
    SaveRAMDump1 = OpenSnapshot1->Add("SaveRAMDump1", "Save RAM Dump...", "Ctrl+S");
    N1 = OpenSnapshot1->AddSeparator("N1");
    Quit1 = OpenSnapshot1->Add("Quit1", "Quit");
    Options1 = bar->AddSubmenu("Options1", "&Options");
    RecallPreviousSettings1 = Options1->Add("RecallPreviousSettings1", "Recall Previous Settings", "Ctrl+R");
}

void TFormRipper::BuildControls()
{
    QWidget* c = Client();
    // The captions set here name only a start address. The first UpdateLabels replaces them with
    // ranges, such as $0000 - $07FF for bank 0.
    Label_Chars = AddLabel(c, "Label_Chars", "Character Set : 0 ($0000)", 8, 16);
    ScrollBar_Chars = AddScrollBar(c, "ScrollBar_Chars", 32, 31);
    Label_Attribs = AddLabel(c, "Label_Attribs", "Character Attributes : 0 ($0000)", 8, 64);
    ScrollBar_Attribs = AddScrollBar(c, "ScrollBar_Attribs", 80, 255);
    Label5 = AddLabel(c, "Label5", "Offset", 368, 80);
    UpDown_AttribsOff = AddUpDownEdit(c, EditBox_AttribsOff, "EditBox_AttribsOff", "UpDown_AttribsOff", 416, 80, 46,
                                      0, 255, 0);
    Label_Tiles = AddLabel(c, "Label_Tiles", "Tile Set : 0 ($0000)", 8, 112);
    ScrollBar_Tiles = AddScrollBar(c, "ScrollBar_Tiles", 128, 255);
    Label3 = AddLabel(c, "Label3", "Offset", 368, 128);
    UpDown_TilesOff =
        AddUpDownEdit(c, EditBox_TilesOff, "EditBox_TilesOff", "UpDown_TilesOff", 416, 128, 46, 0, 255, 0);
    Label_Map = AddLabel(c, "Label_Map", "Map : 0 ($0000)", 8, 160);
    ScrollBar_Map = AddScrollBar(c, "ScrollBar_Map", 176, 255);
    Label4 = AddLabel(c, "Label4", "Offset", 368, 176);
    UpDown_MapOff = AddUpDownEdit(c, EditBox_MapOff, "EditBox_MapOff", "UpDown_MapOff", 416, 176, 46, 0, 255, 0);
    Label1 = AddLabel(c, "Label1", "Map Width", 8, 208);
    UpDown_MapWidth =
        AddUpDownEdit(c, EditBox_MapWidth, "EditBox_MapWidth", "UpDown_MapWidth", 80, 208, 55, 1, 4096, 40);
    Label2 = AddLabel(c, "Label2", "Map Height", 8, 240);
    UpDown_MapHeight =
        AddUpDownEdit(c, EditBox_MapHeight, "EditBox_MapHeight", "UpDown_MapHeight", 80, 240, 55, 1, 4096, 25);
    Button1 = ui::Create<ui::Button>(c, "Done");
    Button1->SetName("Button1");
    Button1->SetBounds(416, 232, 63, 25);

    // The tab order is set apart from the layout: the attributes bar stands second from the top
    // but is reached only after the map's controls.
    SetTabOrder({ScrollBar_Chars, ScrollBar_Tiles, ScrollBar_Map, EditBox_TilesOff, UpDown_TilesOff, EditBox_MapWidth,
                 EditBox_MapHeight, UpDown_MapWidth, UpDown_MapHeight, EditBox_MapOff, UpDown_MapOff,
                 ScrollBar_Attribs, EditBox_AttribsOff, UpDown_AttribsOff, Button1});
}

void TFormRipper::ConnectHandlers()
{
    ScrollBar_Chars->OnChange = [this] { ScrollBar_CharsChange(); };
    ScrollBar_Attribs->OnChange = [this] { ScrollBar_AttribsChange(); };
    // The bar and the offset box share one handler because the address is made from both. This box
    // rips at every change of its text.
    EditBox_AttribsOff->OnChange = [this] { ScrollBar_AttribsChange(); };
    // The text change has already ripped, so Enter only tidies the number shown.
    EditBox_AttribsOff->OnKeyPress = [this](char& key) {
        if (TakeEnter(key))
            ShowInForce(UpDown_AttribsOff);
    };
    ScrollBar_Tiles->OnChange = [this] { ScrollBar_TilesChange(); };
    EditBox_TilesOff->OnChange = [this] { EditBox_TilesOffChange(); };
    EditBox_TilesOff->OnKeyPress = [this](char& key) {
        if (TakeEnter(key))
            ShowInForce(UpDown_TilesOff);
    };
    ScrollBar_Map->OnChange = [this] { ScrollBar_MapChange(); };
    // The map offset has no OnChange handler, unlike the other two offsets: typing rips nothing
    // until Enter is pressed or the arrows are clicked.
    EditBox_MapOff->OnKeyPress = [this](char& key) { EditBox_MapOffKeyPress(key); };
    UpDown_MapOff->OnClick = [this] { UpDown_MapOffClick(); };
    EditBox_MapWidth->OnKeyPress = [this](char& key) { EditBox_MapWidthKeyPress(key); };
    EditBox_MapHeight->OnKeyPress = [this](char& key) { EditBox_MapHeightKeyPress(key); };
    UpDown_MapWidth->OnClick = [this] { UpDown_MapWidthClick(); };
    UpDown_MapHeight->OnClick = [this] { UpDown_MapHeightClick(); };
    Button1->OnClick = [this] { Quit1Click(); };
    OpenSnapshot2->OnClick = [this] { OpenSnapshot2Click(); };
    SaveRAMDump1->OnClick = [this] { SaveRAMDump1Click(); };
    Quit1->OnClick = [this] { Quit1Click(); };
    RecallPreviousSettings1->OnClick = [this] { RecallPreviousSettings1Click(); };
    // The lambda copies the pointer, as a reference to the loop variable would dangle after the
    // loop. Leaving a box only corrects its text; a typed map size is applied by Enter or an arrow
    // click, not by moving on.
    for (ui::UpDown* upDown : {UpDown_AttribsOff, UpDown_TilesOff, UpDown_MapOff, UpDown_MapWidth, UpDown_MapHeight})
        upDown->Associate()->OnExit = [upDown] { ShowInForce(upDown); };
}

// Tiles of one character have no cell references to rip; attributes count
// only when every cell has its own colour.
void TFormRipper::DisableUnusedKinds()
{
    // This runs once, from the constructor, and only ever disables, so it reflects the project as
    // it was when the dialog opened. RipTiles turns away tiles of one character by itself as well.
    const Project& p = *CurrentProject;
    if (p.tileSize == 1) {
        ScrollBar_Tiles->SetEnabled(false);
        EditBox_TilesOff->SetEnabled(false);
        UpDown_TilesOff->SetEnabled(false);
        Label_Tiles->SetFontColour(GreyText);
    }
    if (p.ramMode != RamPerCell) {
        ScrollBar_Attribs->SetEnabled(false);
        EditBox_AttribsOff->SetEnabled(false);
        UpDown_AttribsOff->SetEnabled(false);
        Label_Attribs->SetFontColour(GreyText);
    }
}

RipperPositions TFormRipper::Positions()
{
    RipperPositions at;
    at.charBank = ScrollBar_Chars->Position();
    at.attribPage = ScrollBar_Attribs->Position();
    at.attribOffset = UpDown_AttribsOff->Position();
    at.tilePage = ScrollBar_Tiles->Position();
    at.tileOffset = UpDown_TilesOff->Position();
    at.mapPage = ScrollBar_Map->Position();
    at.mapOffset = UpDown_MapOff->Position();
    return at;
}

void TFormRipper::UpdateLabels()
{
    const RipperLabels labels = RipperLabelTexts(Positions(), *CurrentProject);
    Label_Chars->SetCaption(labels.chars);
    Label_Attribs->SetCaption(labels.attribs);
    Label_Map->SetCaption(labels.map);
    Label_Tiles->SetCaption(labels.tiles);
}

// The one path for changes of an address or of the map size. RipStepFor holds the decisions, and
// this method only carries them out, so a new kind of control needs its case there.
void TFormRipper::Follow(RipperControl control)
{
    Project& p = *CurrentProject;
    const RipStep step = RipStepFor(control);
    if (step.page != MainPage::Unchanged)
        Form1->ShowPage(step.page == MainPage::Tiles ? Form1->TabSheet_Tiles : Form1->TabSheet_Map);
    if (step.resizeMap) {
        // The resize must come before the rip, which fills as many cells as the map then has. Both
        // dimensions are read here, whichever of them changed.
        ResizeMap(p, UpDown_MapWidth->Position(), UpDown_MapHeight->Position());
        ShowInForce(UpDown_MapWidth);
        ShowInForce(UpDown_MapHeight);
    }
    // A change of size also rips the map again from the same address, because the bytes run
    // through the cells in one sequence and a new size needs more or fewer of them.
    RunRip(p, step.rip, RipAddress(step.rip, Positions()));
    // The map offset acts only when the map is ripped.
    if (step.rip == RipKind::Map)
        ShowInForce(UpDown_MapOff);
    // The labels come after the resize because the map's last address depends on its cell count:
    // 40 x 25 cells from page 4 end at 1024 + 1000 - 1, shown as $07E7.
    UpdateLabels();
    // Drawing comes after the rip so that the main window shows the new data.
    if (step.drawCharSet)
        Form1->DrawCharSet();
    if (step.drawTileSet)
        Form1->DrawTileSet();
    if (step.drawMap)
        Form1->DrawMap();
    if (step.updateMapPage)
        Form1->UpdateMapPage();
}

void TFormRipper::ScrollBar_CharsChange()
{
    Follow(RipperControl::Chars);
}

void TFormRipper::ScrollBar_AttribsChange()
{
    Follow(RipperControl::Attribs);
}

void TFormRipper::ScrollBar_TilesChange()
{
    Follow(RipperControl::Tiles);
}

void TFormRipper::EditBox_TilesOffChange()
{
    ScrollBar_TilesChange();
}

void TFormRipper::ScrollBar_MapChange()
{
    Follow(RipperControl::Map);
}

void TFormRipper::UpDown_MapOffClick()
{
    ScrollBar_MapChange();
}

void TFormRipper::EditBox_MapOffKeyPress(char& key)
{
    // Follow rewrites the offset text after the map rip, so no ShowInForce is needed here.
    if (TakeEnter(key))
        ScrollBar_MapChange();
}

void TFormRipper::EditBox_MapWidthKeyPress(char& key)
{
    // Enter in either size box applies both numbers, so a height typed but not yet confirmed takes
    // effect together with the width.
    if (TakeEnter(key))
        Follow(RipperControl::MapSize);
}

void TFormRipper::EditBox_MapHeightKeyPress(char& key)
{
    if (TakeEnter(key))
        Follow(RipperControl::MapSize);
}

void TFormRipper::UpDown_MapWidthClick()
{
    Follow(RipperControl::MapSize);
}

void TFormRipper::UpDown_MapHeightClick()
{
    Follow(RipperControl::MapSize);
}

void TFormRipper::OpenSnapshot2Click()
{
    if (!OpenSnapshot.Execute())
        return;
    // The result is positive for a loaded image, 0 for a file that could not be read and negative
    // for one that is not a usable snapshot. In the last two cases RamImage, the controls and the
    // project stay as they were.
    const int read = ReadSnapshotImage(OpenSnapshot.FileName());
    if (read == 0)
        return;
    if (read < 0) {
        ui::MessageBox("Invalid VICE snapshot file", ui::AppTitle());
        return;
    }
    ScrollBar_Chars->SetPosition(0);
    ScrollBar_Tiles->SetPosition(0);
    UpDown_TilesOff->SetPosition(0);
    ScrollBar_Map->SetPosition(0);
    UpDown_MapOff->SetPosition(0);
    Project& p = *CurrentProject;
    // The rips are called directly, so they run even when the controls already stood at 0 and
    // moving them changed nothing.
    RipChars(p, 0);
    RipTiles(p, 0);
    // The map's page and offset were both set to 0 above, so this address is 0 too.
    RipMap(p, MapAddress(Positions()));
    Form1->DrawMap();
    Form1->DrawCharSet();
    Form1->DrawTileSet();
}

void TFormRipper::SaveRAMDump1Click()
{
    if (!SaveDialog1.Execute())
        return;
    // The dump is the whole image, whatever the controls point at.
    if (!WriteRamDump(SaveDialog1.FileName()))
        ReportWriteFailed(SaveDialog1.FileName());
}

void TFormRipper::RecallPreviousSettings1Click()
{
    // The menu item is disabled in this case too; the test keeps the unset bank number -1 away
    // from the scroll bar.
    if (!RipperSettingsSaved())
        return;
    const RipperPositions at = SavedRipperPositions();
    ScrollBar_Chars->SetPosition(at.charBank);
    ScrollBar_Tiles->SetPosition(at.tilePage);
    UpDown_TilesOff->SetPosition(at.tileOffset);
    ScrollBar_Attribs->SetPosition(at.attribPage);
    UpDown_AttribsOff->SetPosition(at.attribOffset);
    ScrollBar_Map->SetPosition(at.mapPage);
    UpDown_MapOff->SetPosition(at.mapOffset);
    UpDown_MapWidth->SetPosition(SavedMapWidth);
    UpDown_MapHeight->SetPosition(SavedMapHeight);
    // The map's offset and size boxes have no OnChange handler, so this call applies them
    // together: it resizes to the saved size, then rips the map from the saved address. It must
    // follow all the moves above, since Follow reads the controls.
    Follow(RipperControl::MapSize);
}

// Shared by the Done button and the Quit item. The settings are taken from the controls before the
// form closes, whether or not a rip has used them yet.
void TFormRipper::Quit1Click()
{
    SaveRipperSettings(Positions(), UpDown_MapWidth->Position(), UpDown_MapHeight->Position());
    Close();
}
