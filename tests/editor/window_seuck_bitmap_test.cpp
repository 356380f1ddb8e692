// The SEUCK menu and Save Map as Bitmap Image with scripted dialogs.

#include "window_fixture.h"

#include "editor/write_failed.h"
#include "exchange/scratch_dir.h"
#include "files/file_io.h"
#include "files/seuck_file.h"
#include "model/map.h"
#include "support/project_dump.h"

namespace {

// Both texts are compared with what the window shows, so a change of wording there has to be
// repeated here.
constexpr const char* NotSeuck = "This is not a SEUCK background file.";
constexpr const char* Sideways = "Is this background for the sideways SEUCK mod?";

// Drives the SEUCK and bitmap menu commands against a scratch folder, with every dialog and
// message queued in the script before the menu item is clicked. NameAndEdit sets names and
// histories away from their defaults, so a test can tell a reset from a state that never changed.
// Each test gets its own fixture object and with it its own folder, which is what makes the counts
// from FilesInFolder meaningful.
class WindowSeuckBitmap : public WindowTest {
protected:
    std::string Path(const std::string& name) const { return dir_.File(name); }
    std::size_t FilesInFolder() const { return dir_.EntryCount(); }
    std::string WriteBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        return dir_.Write(name, bytes);
    }
    static std::vector<std::uint8_t> Read(const std::string& path) { return ReadAll(path); }

    // A SEUCK file whose every byte tells its place; tile 0's colour byte 0xF7.
    static std::vector<std::uint8_t> SeuckBytes(std::size_t size = SeuckFileSize)
    {
        std::vector<std::uint8_t> bytes(size);
        // The i / 251 term breaks the 256-byte period that i * 7 alone would have. Byte 0 is 0,
        // while byte 256 is 1792 + 1, which is 1 as a byte, so a read from the wrong row shows up.
        for (std::size_t i = 0; i < size; ++i)
            bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
        // Two leading bytes and 8 x 512 map cells put the tile colours at 2 + 4096 = 4098. The
        // size check keeps the write inside shorter buffers.
        if (size > 4098)
            bytes[4098] = 0xF7;
        return bytes;
    }

    // A named, edited document, so that what the commands reset shows.
    void NameAndEdit()
    {
        form().SetCaption("Mozaro - level.zbk");
        form().SaveDialog_Project.SetFileName("/x/level.zbk");
        form().SaveDialog_SEUCK.SetFileName("/x/LEVEL.B");
        form().SaveDialog_Bitmap.SetFileName("/x/level.zbk.bmp");
        // These pushes move both histories off position 1, so finding 1 after a load shows that
        // they were reset.
        PushCharHistory(CharUndo, project());
        PushMapHistory(MapUndo, *project().map);
    }

    void ExpectUntitledAfterLoad()
    {
        EXPECT_EQ(form().Caption(), "Mozaro");
        EXPECT_EQ(form().SaveDialog_Project.FileName(), "Untitled.zbk");
        EXPECT_EQ(form().SaveDialog_SEUCK.FileName(), "UNTITLED      .B");
        EXPECT_EQ(form().SaveDialog_Bitmap.FileName(), "Untitled.bmp");
        EXPECT_EQ(CharUndo.position, 1);
        EXPECT_EQ(MapUndo.position, 1);
        EXPECT_EQ(TileEditZoom, 6);  // laid out for 5 x 5 tiles
        EXPECT_TRUE(form().Radio_RamPerTile->Checked());
        EXPECT_TRUE(form().Chk_Multicolour->Checked());
        EXPECT_EQ(form().Label4->Caption(), "Tile Set (0/128)");
        EXPECT_EQ(project().curPen, PenRamColour);
        // The file's colour byte 0xF7 reaches the RAM colour by its low nibble only.
        EXPECT_EQ(project().tileColours[0], 7);
        EXPECT_EQ(project().ramColour, 7);
    }

    // A project that passes every check, standard layout.
    void MakeCompatible()
    {
        // The layout is 5 x 5 tiles, 128 of them, on a map 8 wide and 512 high.
        AllocateProject(project(), 5, 128, 8, 512, 254);
        ResetProject(project(), 1);
        project().multicolour = 1;
        project().ramMode = RamPerTile;
        // The two odd values are markers that the save test looks for at their places in the file.
        // 0x1C has both nibbles set, so a masked colour would be noticed.
        project().map->cells[0] = 42;
        project().tileColours[3] = 0x1C;
    }

    // Through the menu: the file, the sideways question answered, then the
    // refusal captioned "Error" when one is expected.
    void LoadThroughMenu(const std::string& path, ui::Answer sideways, const char* refusal = nullptr)
    {
        // The queue follows the order in which the command asks: file first, then the sideways
        // question, then the refusal if there is one.
        script().ExpectOpenDialog("Open SEUCK Background", path);
        script().ExpectMessage(Sideways, "Mozaro", sideways);
        if (refusal)
            script().ExpectMessage(refusal, "Error", ui::Answer::Ok);
        form().Mnu_LoadSEUCK->Click();
    }

private:
    ScratchDir dir_;
};

TEST_F(WindowSeuckBitmap, LoadStandardBackground)
{
    const std::vector<std::uint8_t> bytes = SeuckBytes();
    const std::string path = WriteBytes("GAME.B", bytes);
    NameAndEdit();
    LoadThroughMenu(path, ui::Answer::No);
    EXPECT_EQ(script().Last().buttons, ui::Buttons::YesNo);
    ASSERT_EQ(project().map->width, 8);
    ASSERT_EQ(project().map->height, 512);
    // The two leading bytes are skipped, and the first eight cells must land in row 511, which
    // starts at cell 4088.
    for (std::size_t x = 0; x < 8; ++x)
        EXPECT_EQ(project().map->cells[511 * 8 + x], bytes[2 + x]);  // the file's first row is the bottom one
    ExpectUntitledAfterLoad();
}

TEST_F(WindowSeuckBitmap, LoadSidewaysBackground)
{
    const std::vector<std::uint8_t> bytes = SeuckBytes();
    const std::string path = WriteBytes("SIDE.B", bytes);
    NameAndEdit();
    LoadThroughMenu(path, ui::Answer::Yes);
    ASSERT_EQ(project().map->width, 819);
    ASSERT_EQ(project().map->height, 5);
    // A sideways file stores columns of five cells, starting from the right. The first five cells
    // therefore fill column 818 from top to bottom, and 819 x 5 uses 4095 of the 4096 cell bytes.
    for (std::size_t y = 0; y < 5; ++y)
        EXPECT_EQ(project().map->cells[y * 819 + 818], bytes[2 + y]);  // the file's first column is the right one
    ExpectUntitledAfterLoad();
}

TEST_F(WindowSeuckBitmap, RefusedBackgroundLeavesEverythingAsItWas)
{
    NameAndEdit();
    // The whole project is dumped, so a refused file that changed even one field before being
    // turned down would be caught.
    const std::vector<std::uint8_t> before = DumpProject(project());
    const std::string caption = form().Caption(), bitmap = form().SaveDialog_Bitmap.FileName();
    const int charPosition = CharUndo.position, mapPosition = MapUndo.position;
    // One byte too few, one too many and no file at all all lead to the same refusal. The sideways
    // question comes first even for these, so the script expects it each time.
    for (const std::string& path : {WriteBytes("short.B", SeuckBytes(SeuckFileSize - 1)),
                                    WriteBytes("long.B", SeuckBytes(SeuckFileSize + 1)), Path("missing.B")}) {
        SCOPED_TRACE(path);
        LoadThroughMenu(path, ui::Answer::No, NotSeuck);
        EXPECT_EQ(script().Last().buttons, ui::Buttons::Ok);
        EXPECT_EQ(DumpProject(project()), before);
        EXPECT_EQ(form().Caption(), caption);
        EXPECT_EQ(form().SaveDialog_Bitmap.FileName(), bitmap);
        EXPECT_EQ(CharUndo.position, charPosition);
        EXPECT_EQ(MapUndo.position, mapPosition);
    }
    // Cancelled: not even the question.
    script().ExpectOpenDialog("Open SEUCK Background");
    form().Mnu_LoadSEUCK->Click();
    EXPECT_EQ(DumpProject(project()), before);
}

TEST_F(WindowSeuckBitmap, SaveShowsOnlyTheFirstFailingCheck)
{
    // The default project fails every check but the first: 128 characters, 8 x 5 map,
    // multi-colour on, Global colouring.
    project().multicolour = 0;
    script().ExpectMessage("Project is not SEUCK compatible. Use 5x5 tiles.", "Mozaro", ui::Answer::Ok);
    form().Mnu_SaveSEUCK->Click();
    EXPECT_EQ(script().Last().buttons, ui::Buttons::Ok);
    // Several checks fail at once, but a single message may appear.
    EXPECT_EQ(script().Messages().size(), 1u);

    MakeCompatible();
    // Everything else is compatible now, so the colouring check is the one left to fail.
    project().ramMode = RamGlobal;
    script().ExpectMessage("Project is not SEUCK compatible. Use Per-tile colouring.", "Mozaro", ui::Answer::Ok);
    form().Mnu_SaveSEUCK->Click();
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(WindowSeuckBitmap, SaveWritesTheBackgroundAndChangesNoName)
{
    MakeCompatible();
    NameAndEdit();
    const std::string caption = form().Caption(), bitmap = form().SaveDialog_Bitmap.FileName();
    const std::string path = Path("OUT.B");
    script().ExpectSaveDialog("Save SEUCK Background", path);
    form().Mnu_SaveSEUCK->Click();
    // The name held by the dialog before the save is the one offered; the chosen path replaces it
    // afterwards.
    EXPECT_EQ(script().Last().offeredName, "/x/LEVEL.B");
    const std::vector<std::uint8_t> bytes = Read(path);
    ASSERT_EQ(bytes.size(), SeuckFileSize);
    // Cell (0, 0) belongs to the top row, which the file stores last, at offset 2 + 511 * 8 =
    // 4090.
    EXPECT_EQ(bytes[2 + 511 * 8], 42);       // map cell (0, 0) in the bottom-first layout
    EXPECT_EQ(bytes[4098 + 3], 0x1C);        // tile colours written whole
    EXPECT_EQ(form().Caption(), caption);
    EXPECT_EQ(form().SaveDialog_Bitmap.FileName(), bitmap);
    EXPECT_EQ(form().SaveDialog_Project.FileName(), "/x/level.zbk");
    EXPECT_EQ(form().SaveDialog_SEUCK.FileName(), path);

    // Cancelled: nothing written.
    script().ExpectSaveDialog("Save SEUCK Background");
    form().Mnu_SaveSEUCK->Click();
    // The one file is the earlier save; the cancelled attempt adds none.
    EXPECT_EQ(FilesInFolder(), 1u);
}

TEST_F(WindowSeuckBitmap, SaveThatCannotBeWrittenIsReported)
{
    MakeCompatible();
    // The folder named missing is never created, so the file cannot be opened for writing.
    const std::string path = Path("missing/OUT.B");
    script().ExpectSaveDialog("Save SEUCK Background", path);
    script().ExpectMessage(WriteFailedText(path), "Mozaro", ui::Answer::Ok);
    form().Mnu_SaveSEUCK->Click();
    // The expected message above comes from the same function the program can use, so the wording
    // itself is pinned here as a literal.
    EXPECT_EQ(WriteFailedText(path), "Could not write the file \"" + path + "\".");
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(WindowSeuckBitmap, BitmapOfTheDefaultProject)
{
    PushCharHistory(CharUndo, project());
    // Saving a picture must only read the project, so the project and both history positions are
    // compared again afterwards.
    const std::vector<std::uint8_t> before = DumpProject(project());
    const int charPosition = CharUndo.position, mapPosition = MapUndo.position;
    const std::string path = Path("map.bmp");
    script().ExpectSaveDialog("Save Bitmap", path);
    form().SaveMapasBitmapImage1->Click();
    EXPECT_EQ(script().Last().offeredName, "Untitled.bmp");
    EXPECT_EQ(script().Last().filter, "Windows Bitmaps (.bmp)|*.bmp");
    EXPECT_FALSE(script().Last().overwritePrompt);
    const std::vector<std::uint8_t> bmp = Read(path);
    // The file is 54 bytes of headers and 4 bytes per pixel. A tile of 4 characters is 32 pixels,
    // so the 8 x 5 map gives 256 x 160 pixels and 163894 bytes in all.
    ASSERT_EQ(bmp.size(), 54u + 256 * 160 * 4);
    // In a BMP header the width is at offset 18 and the height at 22, both little-endian.
    EXPECT_EQ(GetLe32(&bmp[18]), 256u);
    EXPECT_EQ(GetLe32(&bmp[22]), 160u);
    EXPECT_EQ(form().SaveDialog_Bitmap.FileName(), path);  // offered next time
    EXPECT_EQ(DumpProject(project()), before);
    EXPECT_EQ(CharUndo.position, charPosition);
    EXPECT_EQ(MapUndo.position, mapPosition);

    // Cancelled: nothing written, the old file stays.
    script().ExpectSaveDialog("Save Bitmap");
    // The earlier file is removed before the click, so anything written despite the cancel would
    // raise the count above 0.
    std::remove(path.c_str());
    form().SaveMapasBitmapImage1->Click();
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(WindowSeuckBitmap, BitmapRefusedBeforeTheDialog)
{
    // A map of 1024 tiles at 32 pixels is 32768 pixels each way. At 4 bytes per pixel that is
    // exactly 4 GB before the headers, just past what the 32-bit size field can hold.
    AllocateProject(project(), 4, 8, 1024, 1024, 0);
    ResetProject(project(), 1);
    // No save dialog is queued, since the refusal has to come before a name is asked for.
    script().ExpectMessage(
        "The map is too large to save as a bitmap image: its picture would be 32768 x 32768 pixels, more than "
        "the 4 GB that a bitmap file can hold.",
        "Mozaro", ui::Answer::Ok);
    form().SaveMapasBitmapImage1->Click();
    EXPECT_EQ(script().Last().buttons, ui::Buttons::Ok);

    // Zero rows are allowed in a project but leave no picture: 12 x 32 = 384 pixels wide and 0
    // high.
    ResizeMap(project(), 12, 0);
    script().ExpectMessage("The map has no cells: its picture would be 384 x 0 pixels, so there is nothing to save.",
                           "Mozaro", ui::Answer::Ok);
    form().SaveMapasBitmapImage1->Click();
    EXPECT_EQ(FilesInFolder(), 0u);
}

TEST_F(WindowSeuckBitmap, BitmapThatCannotBeWrittenIsReported)
{
    const std::string path = Path("missing/map.bmp");
    script().ExpectSaveDialog("Save Bitmap", path);
    script().ExpectMessage(WriteFailedText(path), "Mozaro", ui::Answer::Ok);
    form().SaveMapasBitmapImage1->Click();
    EXPECT_EQ(FilesInFolder(), 0u);
}

}  // namespace
