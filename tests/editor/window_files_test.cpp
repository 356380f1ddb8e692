// Open Project, Save Project As and dropped files with scripted dialogs.

#include "window_fixture.h"

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "files/project_file.h"

#include <QDialog>

namespace {

namespace fs = std::filesystem;

// Each test gets an empty scratch folder and works on the window, script and project that
// WindowTest supplies. The helpers come in pairs: WriteProject makes the file whose values
// ExpectLoaded checks, and Take records the state that ExpectUnchanged compares after a refused,
// cancelled or failed action.
class WindowFiles : public WindowTest {
protected:
    void SetUp() override
    {
        // GoogleTest calls just the most derived SetUp, so the base's must be called by hand, and
        // likewise in TearDown, which undoes the steps in reverse order.
        WindowTest::SetUp();
        dir_ = fs::temp_directory_path() / ("mozaro_window_" + std::to_string(getpid()));
        // The process id keeps test programs running side by side apart, but ids are reused. A
        // folder left by a run that ended early would make mkfifo fail on the existing name, so it
        // is cleared first.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override
    {
        fs::remove_all(dir_);
        WindowTest::TearDown();
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    // A version-4 file of a Per Tile project of 20 tiles of 2 x 2 and a 30 x 20 map.
    std::string WriteProject(const std::string& name)
    {
        Project p;
        InitDefaultProject(p);
        AllocateProject(p, 2, 20, 30, 20, 0);
        ResetProject(p, 1);
        p.ramMode = RamPerTile;
        // Tile 0's own colour must differ from the project's RAM colour: ExpectLoaded looks for
        // this 9 in project().ramColour to see that the tile's colour was taken.
        p.tileColours[0] = 9;
        p.charSet->data[0] = 0xA5;
        const std::string path = Path(name);
        // EXPECT rather than ASSERT, since ASSERT returns without a value and does not compile in
        // a function that returns a string.
        EXPECT_EQ(SaveProject(p, path), 1);
        return path;
    }

    std::string WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const std::string path = Path(name);
        // The stream is a temporary, destroyed at the end of this statement, so the bytes are
        // flushed and the file closed before the path is handed out.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }

    // What a load or save could disturb: project sizes and characters, both undo positions, the
    // window caption and the names held by the file dialogs.
    struct Snapshot {
        std::int32_t tileCount, tileSize, mapWidth;
        std::vector<std::uint8_t> chars;
        std::int32_t charPosition, mapPosition;
        std::string caption, open, save, bitmap;
    };
    Snapshot Take()
    {
        // The values are matched to Snapshot's members by position. Neighbours share a type, so a
        // swapped pair would compile and make ExpectUnchanged compare the wrong things.
        return {project().tileCount, project().tileSize, project().map->width, project().charSet->data,
                CharUndo.position, MapUndo.position, form().Caption(), form().OpenDialog_Project.FileName(),
                form().SaveDialog_Project.FileName(), form().SaveDialog_Bitmap.FileName()};
    }
    void ExpectUnchanged(const Snapshot& s)
    {
        EXPECT_EQ(project().tileCount, s.tileCount);
        EXPECT_EQ(project().tileSize, s.tileSize);
        EXPECT_EQ(project().map->width, s.mapWidth);
        EXPECT_EQ(project().charSet->data, s.chars);
        EXPECT_EQ(CharUndo.position, s.charPosition);
        EXPECT_EQ(MapUndo.position, s.mapPosition);
        EXPECT_EQ(form().Caption(), s.caption);
        EXPECT_EQ(form().OpenDialog_Project.FileName(), s.open);
        EXPECT_EQ(form().SaveDialog_Project.FileName(), s.save);
        EXPECT_EQ(form().SaveDialog_Bitmap.FileName(), s.bitmap);
    }
    // The literal numbers repeat WriteProject's: 20 tiles of size 2, map width 30, tile colour 9.
    // Change both together.
    void ExpectLoaded(const std::string& path)
    {
        EXPECT_EQ(form().Caption(), "Mozaro - " + fs::path(path).filename().string());
        EXPECT_EQ(form().OpenDialog_Project.FileName(), path);
        EXPECT_EQ(form().SaveDialog_Project.FileName(), path);
        EXPECT_EQ(form().SaveDialog_Bitmap.FileName(), path + ".bmp");
        EXPECT_EQ(form().SaveDialog_SEUCK.FileName(), "UNTITLED      .B");
        EXPECT_EQ(project().tileCount, 20);
        EXPECT_EQ(project().tileSize, 2);
        EXPECT_EQ(project().map->width, 30);
        EXPECT_EQ(TileEditZoom, 16);
        // Both histories start again with the loaded project. The Open test calls PushEdit first
        // so that it does not start from untouched histories.
        EXPECT_EQ(CharUndo.position, 1);
        EXPECT_EQ(MapUndo.position, 1);
        EXPECT_TRUE(form().Radio_RamPerTile->Checked());
        EXPECT_EQ(project().ramColour, 9);  // the Per Tile radio's handler ran
        EXPECT_EQ(project().curPen, PenRamColour);
        EXPECT_EQ(form().Label4->Caption(), "Tile Set (0/20)");
    }

    // Files the readers refuse, with what the user is told.
    struct Refused {
        std::string path;
        const char* message;  // nullptr: nothing
    };
    // Call it once per test: mkfifo fails when its name already exists in the folder.
    std::vector<Refused> RefusedFiles()
    {
        std::vector<std::uint8_t> good;
        {
            const std::string path = WriteProject("good.zbk");
            std::ifstream in(path, std::ios::binary);
            good.assign(std::istreambuf_iterator<char>(in), {});
        }
        // A valid project plus one byte, so that nothing but its length is wrong.
        std::vector<std::uint8_t> longer = good;
        longer.push_back(0);
        // The right three letters followed by version 9, with zeros up to 40 bytes. The ten-byte
        // file below is refused too, but silently.
        std::vector<std::uint8_t> version9(40, 0);
        version9[0] = 'Z';
        version9[1] = 'B';
        version9[2] = 'K';
        version9[3] = 9;
        // Opening a FIFO for reading normally blocks until a writer appears, and here there is
        // none. A reader that simply opened it would hang the test.
        const std::string fifo = Path("fifo.zbk");
        EXPECT_EQ(mkfifo(fifo.c_str(), 0600), 0);
        const std::string folder = Path("folder.zbk");
        fs::create_directories(folder);
        return {
            {fifo, nullptr},
            {folder, nullptr},
            {WriteBytes("text.txt", std::vector<std::uint8_t>(200, 'a')), "Unsupported file type."},
            {WriteBytes("long.zbk", longer), "Incorrect file length."},
            {WriteBytes("v9.zbk", version9), "Unsupported file version."},
            {WriteBytes("short.zbk", std::vector<std::uint8_t>(10, 'Z')), nullptr},
            {Path("missing.zbk"), nullptr},
        };
    }

    void PushEdit()
    {
        PushCharHistory(CharUndo, project());
        PushMapHistory(MapUndo, *project().map);
    }

private:
    fs::path dir_;
};

}  // namespace

TEST_F(WindowFiles, OpenReadsTheProjectAndNamesTheWindow)
{
    const std::string path = WriteProject("level1.zbk");
    PushEdit();
    // The expectation must be queued before the click, because the dialog is opened and answered
    // while Click runs.
    script().ExpectOpenDialog("Open Project", path);
    form().Mnu_Open->Click();
    ExpectLoaded(path);
}

TEST_F(WindowFiles, OpenCancelledDoesNothing)
{
    PushEdit();
    const Snapshot before = Take();
    script().ExpectOpenDialog("Open Project");
    form().Mnu_Open->Click();
    ExpectUnchanged(before);
}

TEST_F(WindowFiles, OpenRefusedShowsItsMessageCaptionedError)
{
    for (const Refused& file : RefusedFiles()) {
        SCOPED_TRACE(file.path);
        PushEdit();
        const Snapshot before = Take();
        script().ExpectOpenDialog("Open Project", file.path);
        // With a null message nothing is queued, so a message box that appears anyway is reported
        // by the script as unexpected.
        if (file.message)
            script().ExpectMessage(file.message, "Error", ui::Answer::Ok);
        form().Mnu_Open->Click();
        if (file.message) {
            EXPECT_EQ(script().Last().buttons, ui::Buttons::Ok);
        }
        ExpectUnchanged(before);
    }
}

TEST_F(WindowFiles, DropReadsTheFirstFileOnly)
{
    const std::string first = WriteProject("first.zbk");
    // This name is dropped without a file behind it; the caption and dialog names must all come
    // from the first.
    const std::string second = Path("second.zbk");
    form().WMDropFiles({first, second});
    ExpectLoaded(first);
}

TEST_F(WindowFiles, DropRefusedShowsItsMessageCaptionedWithTheProgramName)
{
    ui::sim::ClickTab(form().PageControl1, form().TabSheet_Map);
    for (const Refused& file : RefusedFiles()) {
        SCOPED_TRACE(file.path);
        PushEdit();
        const Snapshot before = Take();
        if (file.message)
            script().ExpectMessage(file.message, "Mozaro", ui::Answer::Ok);
        form().WMDropFiles({file.path});
        ExpectUnchanged(before);
    }
}

TEST_F(WindowFiles, DropOfADirectoryOrFifoDoesNothing)
{
    const std::string fifo = Path("pipe.zbk");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    fs::create_directories(Path("folder.zbk"));
    PushEdit();
    const Snapshot before = Take();
    form().WMDropFiles({fifo});
    form().WMDropFiles({Path("folder.zbk")});
    // An empty list of names must be accepted as well.
    form().WMDropFiles({});
    ExpectUnchanged(before);
}

TEST_F(WindowFiles, SaveAsWritesAndNamesTheCaption)
{
    const std::string path = Path("level2");
    script().ExpectSaveDialog("Save Project", path);
    form().Mnu_Save->Click();
    EXPECT_TRUE(fs::is_regular_file(path));  // no extension added
    EXPECT_EQ(form().Caption(), "Mozaro - level2");
    EXPECT_EQ(form().SaveDialog_Project.FileName(), path);
    // Unlike opening, saving leaves the bitmap name alone; ExpectLoaded expects path + ".bmp"
    // there.
    EXPECT_EQ(form().SaveDialog_Bitmap.FileName(), "Untitled.bmp");

    // And it reads back.
    Project copy;
    InitDefaultProject(copy);
    EXPECT_EQ(LoadProject(copy, path), LoadOk);
}

TEST_F(WindowFiles, SaveFailureIsReportedAndChangesNoName)
{
    PushEdit();
    const Snapshot before = Take();
    // The parent folders do not exist, so the write fails after the dialog was accepted. The
    // dialog's FileName must still be the old one afterwards.
    script().ExpectSaveDialog("Save Project", Path("no/such/folder/x.zbk"));
    script().ExpectMessage("The project could not be saved.", "Error", ui::Answer::Ok);
    form().Mnu_Save->Click();
    ExpectUnchanged(before);

    // Second case: the dialog is cancelled, and no message may follow.
    script().ExpectSaveDialog("Save Project");
    form().Mnu_Save->Click();
    ExpectUnchanged(before);
}

TEST_F(WindowFiles, LongPathsAreUsedWhole)
{
    // Path("") ends in a slash, so folder names can be appended directly. Each adds 61 characters:
    // from "/tmp/mozaro_window_1234/" with 24, four give 268 and the fifth 329, which ends the
    // loop. The depth comes from many short names because a single file name is limited in length.
    std::string folder = Path("");
    while (folder.size() < 300)
        folder += std::string(60, 'd') + "/";
    fs::create_directories(folder);
    const std::string path = folder + "level.zbk";
    ASSERT_GT(path.size(), 300u);
    script().ExpectSaveDialog("Save Project", path);
    form().Mnu_Save->Click();
    ASSERT_TRUE(fs::is_regular_file(path));
    EXPECT_EQ(form().Caption(), "Mozaro - level.zbk");

    form().WMDropFiles({path});
    EXPECT_EQ(form().SaveDialog_Bitmap.FileName(), path + ".bmp");
    EXPECT_EQ(form().OpenDialog_Project.FileName(), path);
}

TEST_F(WindowFiles, DropsAreIgnoredWhileAModalDialogIsOpen)
{
    const std::string path = WriteProject("level1.zbk");
    const Snapshot before = Take();
    {
        QDialog modal(&form());
        modal.setModal(true);
        // show() returns at once, where exec() would wait for the dialog to close. The modal flag
        // has to be set before it, as it takes no effect on a visible window.
        modal.show();
        ASSERT_NE(QApplication::activeModalWidget(), nullptr);
        form().WMDropFiles({path});
        form().DeliverDrop({path});
        ExpectUnchanged(before);
    }
    // The block's end destroyed the dialog, so the same drop now loads. This shows that the dialog
    // was what held it back.
    form().DeliverDrop({path});
    ExpectLoaded(path);
}

// Whatever mode was shown before, a dropped Per Tile project shows the RAM
// colour of the tile edited, not the file's.
TEST_F(WindowFiles, ADroppedPerTileProjectTakesTheRamColourOfTheTileEdited)
{
    const std::string path = WriteProject("level1.zbk");  // RAM colour 13, tile 0 colour 9
    form().WMDropFiles({path});  // from Global: the Per Tile radio's handler runs
    EXPECT_EQ(project().ramColour, 9);
    form().WMDropFiles({path});  // Per Tile shown already: the radio runs nothing
    EXPECT_EQ(project().ramColour, 9);
    EXPECT_EQ(form().Radio_PenRam->Caption(), "Pen - RAM Colour (9)");
}

TEST_F(WindowFiles, ADropFocusesTheGridCheckBoxOfThePageShown)
{
    // The window's focus child: the one that has the focus while the window is active.
    const std::string text = WriteBytes("text.txt", std::vector<std::uint8_t>(200, 'a'));
    ui::sim::ClickTab(form().PageControl1, form().TabSheet_Map);
    // The focus starts in an edit box, so finding it on the check box shows that the drop moved
    // it. This first drop is refused and the one on the Tiles page loads; both move the focus.
    form().Edit_MapWidth->SetFocus();
    script().ExpectMessage("Unsupported file type.", "Mozaro", ui::Answer::Ok);
    form().WMDropFiles({text});
    EXPECT_EQ(form().focusWidget(), form().Chk_MapShowGrid);

    ui::sim::ClickTab(form().PageControl1, form().TabSheet_Tiles);
    form().Edit_TileQ->SetFocus();
    form().WMDropFiles({WriteProject("level1.zbk")});
    EXPECT_EQ(form().focusWidget(), form().Chk_TilesShowGrid);
}
