// Font, captions at their designed sizes, glyphs, cursors and menus.
#include "platform/look.h"
#include "platform/ui_fixture.h"

#include <QAction>
#include <QFontInfo>
#include <QFontMetrics>
#include <QMenu>

#include <set>

namespace {

class Look : public ui::UiTest {};

TEST_F(Look, WindowFontIsInstalledAndNearElevenPixels)
{
    // QFontInfo describes the font that was really found, not the one asked for, so a missing
    // family shows up here.
    const QFontInfo info(ui::WindowFont());
    // Only the start is compared, because the family name reported may carry a suffix.
    EXPECT_TRUE(info.family().startsWith(ui::WindowFontFamily()))
        << info.family().toStdString() << ": install its package (scripts/install-deps.sh)";
    EXPECT_EQ(info.pixelSize(), 11);
    EXPECT_TRUE(QFontInfo(ui::BoldFont()).bold());
    EXPECT_EQ(QApplication::font().family(), ui::WindowFont().family());
}

TEST_F(Look, NoCaptionIsClippedAtItsDesignedSize)
{
    // Decides how the needed width is found: from the control itself, or from the text width plus
    // fixed allowances.
    enum Kind { Check, Radio, PushButton, IconButton, BoldLabel, Group };
    struct Case {
        Kind kind;
        const char* caption;
        int width;  // designed width, or the room up to the next control
    };
    const Case cases[] = {
        {Check, "Copy cell materials to character attributes", 231},
        {Check, "Copy cell colours to character attributes", 221},
        {Check, "Remove colour attributes from blank cells", 236},
        {Check, "Sort characters by material", 211},
        {Check, "Minimum 256 characters", 233},
        {Check, "VIC multi-colour mode", 129},
        {Check, "Show grids", 79},
        {Check, "Show Grid", 81},
        {Radio, "Pen - Transparent (15)", 147},
        {Radio, "Pen - RAM Colour (15)", 145},
        {Radio, "Pen - Multi-colour 1 (15)", 145},
        {Radio, "Pen - Multi-colour 2 (15)", 145},
        {Radio, "Cell Selector", 113},
        {Radio, "Cell Marker - Material", 145},
        {Radio, "Cell Marker - RAM colour", 155},
        {Radio, "Global", 81},
        {Radio, "Per Tile", 89},
        {Radio, "Per Tile Cell", 89},
        {Radio, "40 x 25 Characters", 118},
        {Radio, "80 x 50 Characters", 118},
        {PushButton, "Change Size", 89},
        {IconButton, "Compress", 81},
        {IconButton, "Expand   ", 81},
        {BoldLabel, "Tile count", 72},
        {BoldLabel, "Tile size", 72},
        {BoldLabel, "Map Width", 72},
        {BoldLabel, "Map Height", 72},
        {BoldLabel, "Tile Editor (255)", 265},
        {Group, "Tools", 192},
        {Group, "Screen Size", 136},
        {Group, "RAM colouring", 126},
        {Group, "Compressor options", 276},
    };
    QWidget host;
    // Group captions are measured in bold and button captions in the normal font; bold text is
    // usually wider, so the two must not be mixed up.
    const QFontMetrics bold(ui::BoldFont());
    const QFontMetrics normal(ui::WindowFont());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        int needed = 0;
        switch (c.kind) {
        case Check: needed = ui::Create<ui::CheckBox>(&host, c.caption)->sizeHint().width(); break;
        case Radio: needed = ui::Create<ui::RadioButton>(&host, c.caption)->sizeHint().width(); break;
        // A button's text, its icon and a small margin each side.
        case PushButton: needed = normal.horizontalAdvance(c.caption) + 2 * 4; break;
        // A 16 pixel icon, a gap of 4 and a margin of 4 on each side take 28 pixels, which leaves
        // 53 of the designed 81 for the text. Trailing blanks, as in "Expand   ", count towards
        // it.
        case IconButton: needed = normal.horizontalAdvance(c.caption) + 16 + 4 + 2 * 4; break;
        case BoldLabel: needed = ui::Create<ui::Label>(&host, c.caption, true)->Width(); break;
        case Group: needed = bold.horizontalAdvance(c.caption) + 16; break;
        }
        // A caption that needs exactly the designed width still fits.
        EXPECT_LE(needed, c.width);
    }
}

TEST_F(Look, GlyphsHaveNormalDisabledAndHighlightedForms)
{
    // Walks the enum by number, so it relies on the values from Cut to CancelCross having no gaps.
    // A glyph added outside these two ends would not be tested.
    for (int g = static_cast<int>(ui::Glyph::Cut); g <= static_cast<int>(ui::Glyph::CancelCross); ++g) {
        SCOPED_TRACE(g);
        const QIcon icon = ui::GlyphIcon(static_cast<ui::Glyph>(g));
        const QImage normal = icon.pixmap(16, 16, QIcon::Normal).toImage();
        const QImage disabled = icon.pixmap(16, 16, QIcon::Disabled).toImage();
        const QImage active = icon.pixmap(16, 16, QIcon::Active).toImage();
        EXPECT_EQ(normal.size(), QSize(16, 16));
        int inked = 0;
        // Counts the pixels that are not fully transparent. Without this an empty picture of the
        // right size would pass.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                inked += qAlpha(normal.pixel(x, y)) != 0;
        EXPECT_GT(inked, 8);
        // QImage compares the contents, so the disabled and highlighted forms must really look
        // different from the normal one.
        EXPECT_NE(normal, disabled);
        EXPECT_NE(normal, active);
    }
    EXPECT_FALSE(ui::ProgramIcon().isNull());
}

TEST_F(Look, SixCursorsWithTheirHotSpots)
{
    struct Case {
        int number;
        QPoint hot;
    };
    // Number 4 is left out on purpose; the end of the test uses it as the unregistered one.
    const Case cases[] = {{1, {0, 0}}, {2, {6, 30}}, {3, {15, 15}}, {5, {3, 27}}, {6, {0, 0}}, {7, {0, 0}}};
    ui::RegisterCursors();
    std::set<qint64> arts;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        ASSERT_TRUE(ui::IsCursorRegistered(c.number));
        const QCursor cursor = ui::CursorFor(c.number);
        EXPECT_EQ(cursor.hotSpot(), c.hot);
        // A BitmapCursor shows that the cursor has its own picture. The arrow used as a fallback
        // would report ArrowCursor.
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        const QImage art = ui::CursorArt(c.number);
        EXPECT_EQ(art.size(), QSize(32, 32));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb p = art.pixel(x, y);
                // qRgb gives full opacity, so a half-transparent black or white pixel fails too: a
                // pixel is either clear, solid black or solid white.
                const bool mono = qAlpha(p) == 0 || p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255);
                // Stops at the first bad pixel instead of reporting up to 1024 of them.
                ASSERT_TRUE(mono) << x << "," << y;
            }
        arts.insert(art.cacheKey());
    }
    EXPECT_FALSE(ui::IsCursorRegistered(4));
    // Both 0 and the unregistered 4 fall back to the ordinary arrow.
    EXPECT_EQ(ui::CursorFor(0).shape(), Qt::ArrowCursor);
    EXPECT_EQ(ui::CursorFor(4).shape(), Qt::ArrowCursor);
}

TEST_F(Look, MenusCaptionsShortcutsChecksAndRunTimeItems)
{
    ui::MainForm form(200, 100);
    ui::MenuItem* tools = form.Menu()->AddSubmenu("Mnu_Tools", "&Tools");
    ui::MenuItem* pens[2] = {tools->Add("Mnu_PenTransp", "Pen - Transparent", "F1"),
                             tools->Add("Mnu_PenRam", "Pen - RAM colour", "F2")};
    ui::MenuItem* edit = form.Menu()->AddSubmenu("Mnu_Edit", "Edit");
    ui::MenuItem* redo = edit->Add("Mnu_Redo", "Redo", "Ctrl+Alt+Z");
    ui::MenuItem* clear = edit->Add("Mnu_Clear", "Clear", "Del");
    for (ui::MenuItem* p : pens)
        p->SetRadioItem(true);
    // Marks the second pen first, so that the click on the first one below has a mark it could
    // wrongly move.
    pens[1]->SetChecked(true);
    int runs = 0;
    pens[0]->OnClick = [&] { ++runs; };
    // Runs the handler, which here only counts. Neither the item nor its QAction may change its
    // mark, although Qt by itself toggles a checkable action when it is triggered.
    pens[0]->Click();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(pens[0]->Checked()) << "a click leaves the mark to the handler";
    EXPECT_FALSE(pens[0]->Action()->isChecked());
    // Both pens are radio items in the same submenu, so marking one clears the other, in the item
    // and in the QAction alike.
    pens[0]->SetChecked(true);
    EXPECT_FALSE(pens[1]->Checked());
    EXPECT_FALSE(pens[1]->Action()->isChecked());
    // The shortcut texts must come back exactly as they were passed to Add.
    EXPECT_EQ(pens[0]->ShortCut(), "F1");
    EXPECT_EQ(redo->ShortCut(), "Ctrl+Alt+Z");
    EXPECT_EQ(clear->ShortCut(), "Del");
    EXPECT_EQ(tools->Caption(), "&Tools");
    // A disabled item ignores Click, so runs stays at 1 even though a handler is set.
    clear->SetEnabled(false);
    clear->OnClick = [&] { ++runs; };
    clear->Click();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(clear->Enabled());

    // Items made at run time, found by name, with tags.
    ui::MenuItem* palette = form.Menu()->AddSubmenu("Mnu_Options", "Options")->AddSubmenu("Mnu_ColourPalette",
                                                                                          "Colour Palette");
    palette->Add("Mnu_Pepto", "Pepto", "Shift+F1")->SetRadioItem(true);
    palette->AddSeparator("Sep1");
    for (int i = 0; i < 3; ++i) {
        // The number goes into the name, for Find, and into the tag, so an item can be looked up
        // by one and identified by the other.
        ui::MenuItem* item = palette->Add("Palette_" + std::to_string(i), "P" + std::to_string(i));
        item->SetRadioItem(true);
        item->SetTag(i);
    }
    // Pepto, the separator and the three items from the loop: a separator takes up an index like
    // any other item.
    EXPECT_EQ(palette->Count(), 5u);
    EXPECT_TRUE(palette->Item(1)->IsSeparator());
    EXPECT_EQ(palette->Item(1)->Caption(), "-");
    // Starts from the top menu and must find the item inside nested submenus. The null check comes
    // first because the next line uses the result.
    ASSERT_NE(form.Menu()->Find("Palette_2"), nullptr);
    EXPECT_EQ(form.Menu()->Find("Palette_2")->Tag(), 2);
    // The QMenu must stay in step with the item list, separator included.
    EXPECT_EQ(palette->Menu()->actions().size(), 5);
    EXPECT_EQ(form.Menu()->Find("Mnu_Pepto")->ShortCut(), "Shift+F1");
}

}  // namespace
