// Start-up, the close question and release, Exit, About and the palette menu.

#include "editor/Form1.h"

#include "editor/FormAbout.h"
#include "platform/application.h"
#include "platform/cursors.h"
#include "platform/look.h"

TForm1::TForm1(QWidget* owner) : ui::MainForm(894, 637)
{
    (void)owner;  // the main window has no owner; the application holds it
    SetName("Form1");
    SetCaption(ui::AppTitle());
    setWindowIcon(ui::ProgramIcon());
    move(294, 143);

    // The components, each in its initial state.
    BuildToolBar();
    PageControl1 = ui::Create<ui::PageControl>(Client());
    PageControl1->SetName("PageControl1");
    PageControl1->SetBounds(8, 35, 878, 576);
    TabSheet_Map = PageControl1->AddPage("Map", "TabSheet_Map");
    TabSheet_Tiles = PageControl1->AddPage("Tiles", "TabSheet_Tiles");
    PageControl1->SetActivePage(TabSheet_Tiles);
    BuildMapPage();
    BuildTilesPage();
    BuildMenu();
    StatusBar1 = ui::Create<ui::StatusBar>(Client());
    StatusBar1->SetName("StatusBar1");
    StatusBar1->SetBounds(0, 613, 894, 24);
    if (ui::App())
        ui::App()->SetHintStatusBar(StatusBar1);

    ui::RegisterCursors();
    ui::SetCurrentDir(ui::ExecutableDir());

    // The project, the clipboards and the images; the histories' storage is
    // static and only cleared here. Handlers are connected once all of it
    // exists, so nothing they reach is missing.
    CreateEditorState();
    ConnectHandlers();

    // The first refresh runs before the tile views are laid out: drawing into
    // the images without size draws nothing.
    ApplyPalette(PeptoPalette);

    PaletteCount = LoadPalettes(ui::ExecutableDir(), Palettes.data(), PaletteCapacity);
    AddPaletteItems(PaletteCount);

    ClearCharHistory(CharUndo);
    ClearMapHistory(MapUndo);

    ShowUntitledProject();
}

void TForm1::ShowUntitledProject()
{
    LayoutTileViews();
    ResetMapView();
    ResetTileViews();
    ResetUndoHistories();
    RefreshAllViews();
    ResetDocumentNames();
    SelectPenRamColour();
}

TForm1::~TForm1()
{
    if (!closed_)
        ReleaseEditorState();
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::FormCloseQuery(bool& canClose)
{
    if (ui::MessageBox("Really Quit?", ui::AppTitle(), ui::Buttons::YesNo, ui::Answer::Yes) != ui::Answer::Yes)
        canClose = false;
}

void TForm1::FormClose()
{
    if (closed_)
        return;
    closed_ = true;
    ReleaseEditorState();
}

void TForm1::Mnu_ExitClick()
{
    Close();
}

void TForm1::Mnu_AboutClick()
{
    TFormAboutBox box(this);
    box.ShowModal();
}

void TForm1::Mnu_PeptoClick()
{
    Mnu_Pepto->SetChecked(true);
    ApplyPalette(PeptoPalette);
}

void TForm1::Mnu_PaletteItemClick(ui::MenuItem* sender)
{
    if (!sender)
        return;
    const int index = sender->Tag();
    if (index < 0 || index >= PaletteCount || index >= PaletteCapacity)
        return;
    sender->SetChecked(true);
    ApplyPalette(Palettes[static_cast<std::size_t>(index)]);
}
