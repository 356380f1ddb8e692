/*
 * Sets the application's style, font and palette, and paints its icons in code rather than loading
 * them. DrawGlyph places shapes on a 16 x 16 grid through a few small pixel helpers; PixelArt
 * supplies the transparent picture and painter, GlyphImage joins the two, and GlyphIcon derives
 * the disabled and highlighted forms from the finished pixels. The colour functions read the
 * application palette at the time of the call, so ApplyLook has to run first for them to report
 * its palette.
 */
#include "platform/look.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

namespace ui {

namespace {

constexpr const char* kFontFamily = "Nimbus Sans Narrow";
constexpr int kFontPixels = 11;

// QColor::fromRgb ignores the top byte, so an Rgb with 0 there still comes out opaque.
QColor C(Rgb rgb)
{
    return QColor::fromRgb(rgb);
}

const QColor kInk(0, 0, 0);
const QColor kPaper(255, 255, 255);
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);
const QColor kRed(200, 0, 0);
const QColor kBlue(0, 0, 200);
const QColor kGreen(0, 150, 0);
const QColor kYellow(240, 210, 0);
const QColor kBrown(140, 80, 20);
const QColor kCyan(0, 170, 200);

// Filling with a given colour uses neither the painter's pen nor its brush, so these helpers can
// be mixed freely with the polygon and ellipse calls that set them.
void Px(QPainter& p, int x, int y, const QColor& c)
{
    p.fillRect(x, y, 1, 1, c);
}

// w and h are the outer size, border included: an 8 x 10 box has a 6 x 8 inside. The edge colour
// goes down first as a full rectangle and the fill covers all but its rim.
void Box(QPainter& p, int x, int y, int w, int h, const QColor& fill, const QColor& edge = kInk)
{
    p.fillRect(x, y, w, h, edge);
    p.fillRect(x + 1, y + 1, w - 2, h - 2, fill);
}

// Both ends are drawn, so 3 to 5 is three pixels. x1 must not be greater than x2.
void HLine(QPainter& p, int x1, int x2, int y, const QColor& c)
{
    p.fillRect(x1, y, x2 - x1 + 1, 1, c);
}

void VLine(QPainter& p, int x, int y1, int y2, const QColor& c)
{
    p.fillRect(x, y1, 1, y2 - y1 + 1, c);
}

// A solid triangle arrow head pointing in (dx, dy), its tip size / 2 from (cx, cy).
void Arrow(QPainter& p, int cx, int cy, int dx, int dy, int size, const QColor& c)
{
    // Size 8 gives reach 4: the tip is one pixel wide, 4 away from the centre, and the rows widen
    // by two (1, 3, 5, 7, 9) until the base lies on the centre itself. If dx is not 0, dy is
    // ignored.
    const int reach = size / 2;
    for (int i = 0; i <= reach; ++i) {
        if (dx != 0)
            VLine(p, cx + dx * (reach - i), cy - i, cy + i, c);
        else
            HLine(p, cx - i, cx + i, cy + dy * (reach - i), c);
    }
}

// A right triangle, mirrored across the glyph's middle line when asked, so
// that the flip and reflect glyphs show which way the picture turns.
void Wedge(QPainter& p, bool vertical, bool mirrored, const QColor& fill, const QColor& edge)
{
    QPolygon tri;
    if (vertical)  // top half: corner at the top left, mirrored into the bottom half
        tri << QPoint(2, 1) << QPoint(12, 6) << QPoint(2, 6);
    else  // left half: corner at the top left, mirrored into the right half
        tri << QPoint(1, 2) << QPoint(6, 2) << QPoint(6, 12);
    if (mirrored)
        for (QPoint& pt : tri)
            pt = vertical ? QPoint(pt.x(), 15 - pt.y()) : QPoint(15 - pt.x(), pt.y());
    p.setPen(edge);
    p.setBrush(fill);
    p.drawPolygon(tri);
    p.setBrush(Qt::NoBrush);
}

// Shapes are painted back to front, so the order of calls within a case decides what covers what.
// A new Glyph value without a case here would still compile and give an empty picture.
void DrawGlyph(QPainter& p, Glyph g)
{
    switch (g) {
    case Glyph::None: break;
    case Glyph::Cut:
        // scissors: two rings and crossing blades
        for (int i = 0; i < 7; ++i) {
            Px(p, 4 + i, 1 + i, kGrey);
            Px(p, 11 - i, 1 + i, kGrey);
        }
        // No brush has been set at this point, so the ellipses stay hollow rings.
        p.setPen(kBlue);
        p.drawEllipse(2, 9, 4, 4);
        p.drawEllipse(9, 9, 4, 4);
        Px(p, 7, 7, kInk);
        Px(p, 8, 7, kInk);
        break;
    case Glyph::Copy:
        Box(p, 1, 1, 8, 10, kPaper);
        // The front sheet covers the lower right of the back one. The back sheet's text lines stop
        // at x = 5, just before the front sheet begins.
        Box(p, 6, 5, 8, 10, kPaper);
        for (int y = 8; y <= 12; y += 2)
            HLine(p, 8, 11, y, kBlue);
        for (int y = 3; y <= 5; y += 2)
            HLine(p, 3, 5, y, kBlue);
        break;
    case Glyph::Paste:
        Box(p, 1, 2, 10, 12, kBrown);
        Box(p, 4, 1, 4, 3, kSilver);
        Box(p, 6, 6, 9, 9, kPaper);
        for (int y = 8; y <= 12; y += 2)
            HLine(p, 8, 12, y, kBlue);
        break;
    case Glyph::Undo:
    case Glyph::Redo: {
        const bool undo = g == Glyph::Undo;
        // Redo is the same drawing mirrored: column 12 becomes 3.
        auto X = [undo](int x) { return undo ? x : 15 - x; };
        // a curved arrow: arc from the right down to the left, head at the top left
        for (int x = 5; x <= 11; ++x)
            Px(p, X(x), 5, kBlue), Px(p, X(x), 6, kBlue);
        for (int y = 7; y <= 11; ++y)
            Px(p, X(12), y, kBlue), Px(p, X(13), y, kBlue);
        // Mirroring swaps the ends (8 and 11 become 7 and 4), and HLine needs the smaller one
        // first.
        HLine(p, std::min(X(8), X(11)), std::max(X(8), X(11)), 12, kBlue);
        HLine(p, std::min(X(8), X(11)), std::max(X(8), X(11)), 13, kBlue);
        for (int i = 0; i < 4; ++i)
            VLine(p, X(4 - i), 5 - i, 6 + i, kBlue);
        break;
    }
    // The centres differ by one so that opposite arrows mirror each other: up fills rows 3 to 7
    // and down rows 8 to 12. Left and right do the same with columns.
    case Glyph::ScrollUp: Arrow(p, 7, 7, 0, -1, 8, kInk); break;
    case Glyph::ScrollDown: Arrow(p, 7, 8, 0, 1, 8, kInk); break;
    case Glyph::ScrollLeft: Arrow(p, 7, 7, -1, 0, 8, kInk); break;
    case Glyph::ScrollRight: Arrow(p, 8, 7, 1, 0, 8, kInk); break;
    case Glyph::FlipTopBottom:
        Wedge(p, true, false, kInk, kInk);
        for (int x = 0; x < 16; x += 2)
            Px(p, x, 7, kRed), Px(p, x + 1, 8, kRed);
        Wedge(p, true, true, kBlue, kBlue);
        break;
    case Glyph::FlipLeftRight:
        Wedge(p, false, false, kInk, kInk);
        for (int y = 0; y < 16; y += 2)
            Px(p, 7, y, kRed), Px(p, 8, y + 1, kRed);
        Wedge(p, false, true, kBlue, kBlue);
        break;
    case Glyph::ReflectTopBottom:
        Wedge(p, true, false, kInk, kInk);
        HLine(p, 0, 15, 7, kGreen);
        HLine(p, 0, 15, 8, kGreen);
        Wedge(p, true, true, kPaper, kGrey);
        break;
    case Glyph::ReflectLeftRight:
        Wedge(p, false, false, kInk, kInk);
        VLine(p, 7, 0, 15, kGreen);
        VLine(p, 8, 0, 15, kGreen);
        Wedge(p, false, true, kPaper, kGrey);
        break;
    // Size 5 gives reach 2, so the four tips touch the edges of the grid at 0 and 15.
    case Glyph::MapPan:
        // four arrows out of the centre
        Arrow(p, 7, 2, 0, -1, 5, kInk);
        Arrow(p, 7, 13, 0, 1, 5, kInk);
        Arrow(p, 2, 7, -1, 0, 5, kInk);
        Arrow(p, 13, 7, 1, 0, 5, kInk);
        HLine(p, 3, 12, 7, kInk);
        VLine(p, 7, 3, 12, kInk);
        break;
    case Glyph::MapSelect:
        for (int i = 1; i <= 14; i += 2) {
            Px(p, i, 2, kInk), Px(p, i, 13, kInk);
            Px(p, 1, i + 1, kInk), Px(p, 14, i, kInk);
        }
        break;
    case Glyph::MapPaint:
        // a brush: handle and bristles
        for (int i = 0; i < 7; ++i) {
            Px(p, 13 - i, 1 + i, kBrown);
            Px(p, 14 - i, 1 + i, kBrown);
        }
        Box(p, 3, 8, 5, 5, kRed);
        Px(p, 2, 13, kRed), Px(p, 1, 14, kRed);
        break;
    case Glyph::MapFlood:
    case Glyph::PenFlood: {
        // a tipped bucket pouring paint
        QPolygon bucket;
        bucket << QPoint(3, 6) << QPoint(8, 1) << QPoint(14, 7) << QPoint(9, 12);
        p.setPen(kInk);
        p.setBrush(kSilver);
        p.drawPolygon(bucket);
        // The brush outlives the call, so it is cleared to keep later shapes from being filled.
        p.setBrush(Qt::NoBrush);
        VLine(p, 2, 7, 13, kBlue);
        VLine(p, 3, 7, 11, kBlue);
        HLine(p, 1, 4, 14, kBlue);
        break;
    }
    case Glyph::MapDropper:
        for (int i = 0; i < 6; ++i) {
            Px(p, 3 + i, 12 - i, kInk);
            Px(p, 4 + i, 12 - i, kSilver);
        }
        Box(p, 9, 2, 5, 5, kInk);
        Px(p, 2, 13, kBlue), Px(p, 1, 14, kBlue);
        break;
    case Glyph::PenSize1: p.fillRect(6, 6, 3, 3, kInk); break;
    // A plus of five 3 x 3 squares whose middle one is the PenSize1 square.
    case Glyph::PenSize2:
        p.fillRect(6, 3, 3, 9, kInk);
        p.fillRect(3, 6, 9, 3, kInk);
        break;
    case Glyph::Compress:
        // The arrow tips land on rows 7 and 8 and are then covered by the two black lines. Expand
        // turns the arrows round, with tips at rows 0 and 15.
        Arrow(p, 7, 4, 0, 1, 6, kBlue);
        Arrow(p, 7, 11, 0, -1, 6, kBlue);
        HLine(p, 1, 14, 7, kInk);
        HLine(p, 1, 14, 8, kInk);
        break;
    case Glyph::Expand:
        Arrow(p, 7, 3, 0, -1, 6, kBlue);
        Arrow(p, 7, 12, 0, 1, 6, kBlue);
        HLine(p, 1, 14, 7, kInk);
        HLine(p, 1, 14, 8, kInk);
        break;
    case Glyph::Open:
        Box(p, 1, 4, 13, 10, kYellow);
        Box(p, 1, 2, 6, 3, kYellow);
        break;
    case Glyph::Save:
        Box(p, 1, 1, 14, 14, kBlue);
        Box(p, 4, 1, 8, 5, kPaper);
        Box(p, 4, 9, 8, 6, kSilver);
        break;
    case Glyph::Ok:
        // The short stroke ends at (5, 10) and the long one starts beside it at (6, 10), rising to
        // (13, 3).
        for (int i = 0; i < 4; ++i)
            p.fillRect(2 + i, 7 + i, 2, 2, kGreen);
        for (int i = 0; i < 8; ++i)
            p.fillRect(6 + i, 10 - i, 2, 2, kGreen);
        break;
    case Glyph::CancelCross:
        for (int i = 0; i < 11; ++i) {
            p.fillRect(2 + i, 2 + i, 2, 2, kRed);
            p.fillRect(13 - i, 2 + i, 2, 2, kRed);
        }
        break;
    }
}

QImage Disabled(const QImage& normal)
{
    // The dark strokes in grey with a white shadow below right; light areas
    // drop out, as on disabled buttons.
    auto dark = [&normal](int x, int y) {
        // The limit of 190 decides which colours survive: silver (grey value 192) and white drop
        // out, while yellow (187) stays. Changing a glyph colour can therefore change its disabled
        // form.
        const QRgb c = normal.pixel(x, y);
        return qAlpha(c) != 0 && qGray(c) < 190;
    };
    QImage out(16, 16, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    // Shadows go first so that the grey strokes win where both fall on one pixel. The loops stop
    // at 14 because the shadow is written one pixel further on.
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 15; ++x)
            if (dark(x, y))
                out.setPixel(x + 1, y + 1, qRgb(255, 255, 255));
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            if (dark(x, y))
                out.setPixel(x, y, qRgb(128, 128, 128));
    return out;
}

QImage Highlighted(const QImage& normal)
{
    QImage out = normal;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const QRgb c = normal.pixel(x, y);
            // qRgb yields opaque pixels, so writing here would fill in the background. Black needs
            // its own case below because lighter() scales brightness, and 0 stays 0; a red of 200
            // becomes 230.
            if (!qAlpha(c))
                continue;
            // Richer colours under the mouse; black ink becomes dark blue.
            if (qRed(c) == 0 && qGreen(c) == 0 && qBlue(c) == 0)
                out.setPixel(x, y, qRgb(0, 0, 128));
            else
                out.setPixel(x, y, QColor(c).lighter(115).rgb());
        }
    return out;
}

}  // namespace

void ApplyLook(QApplication& app)
{
    // create returns null if the style is not available, and the current one then stays. The
    // application takes ownership of the style it is given.
    if (QStyle* fusion = QStyleFactory::create("Fusion"))
        app.setStyle(fusion);
    app.setFont(WindowFont());
    // Read after setStyle, since it is the palette of the style now in force.
    QPalette pal = app.style()->standardPalette();
    app.setPalette(pal);
}

QFont WindowFont()
{
    QFont f(kFontFamily);
    // Set in pixels rather than points, so the text height does not follow the screen's DPI. The
    // style hint guides the substitute if the family is not installed.
    f.setPixelSize(kFontPixels);
    f.setStyleHint(QFont::SansSerif);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

QFont BoldFont()
{
    QFont f = WindowFont();
    f.setBold(true);
    return f;
}

const char* WindowFontFamily()
{
    return kFontFamily;
}

int WindowFontPixelSize()
{
    return kFontPixels;
}

Rgb ButtonFaceColour()
{
    // rgb() sets the top byte to 0xFF; the mask clears it to fit the 0x00RRGGBB form, as in the
    // two functions below.
    return QApplication::palette().color(QPalette::Button).rgb() & 0xFFFFFFu;
}

Rgb WindowTextColour()
{
    return QApplication::palette().color(QPalette::WindowText).rgb() & 0xFFFFFFu;
}

Rgb ScrollBarColour()
{
    return QApplication::palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
}

QImage PixelArt(int size, const std::function<void(QPainter&)>& draw)
{
    QImage img(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels until it is filled.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    // draw runs before this function returns and must not keep the painter, which is local. An
    // empty function would throw std::bad_function_call.
    draw(p);
    p.end();
    return img;
}

QImage GlyphImage(Glyph glyph)
{
    return PixelArt(16, [glyph](QPainter& p) { DrawGlyph(p, glyph); });
}

QIcon GlyphIcon(Glyph glyph)
{
    QIcon icon;
    if (glyph == Glyph::None)
        return icon;
    const QImage normal = GlyphImage(glyph);
    icon.addPixmap(QPixmap::fromImage(normal), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(Disabled(normal)), QIcon::Disabled);
    icon.addPixmap(QPixmap::fromImage(Highlighted(normal)), QIcon::Active);
    icon.addPixmap(QPixmap::fromImage(Highlighted(normal)), QIcon::Selected);
    return icon;
}

QIcon ProgramIcon()
{
    // A 4 x 4 mosaic of C64-like colours in a dark frame.
    static const Rgb tiles[16] = {0x6C5EB5, 0x50459B, 0x6C5EB5, 0x95E0A0, 0x50459B, 0x9AD284, 0x68AE5C, 0x6C5EB5,
                                  0xC9D487, 0x68AE5C, 0xA1683C, 0x50459B, 0x9AD284, 0xC9D487, 0x50459B, 0x6C5EB5};
    QIcon icon;
    for (int size : {16, 32, 48}) {
        QImage img(size, size, QImage::Format_ARGB32);
        img.fill(QColor(0x20, 0x20, 0x20));
        QPainter p(&img);
        // Whole-number division gives cells of 3, 7 and 11 pixels for the three sizes. The mosaic
        // starts at 1, and whatever the cells don't reach stays dark as the frame.
        const int cell = (size - 2) / 4;
        for (int i = 0; i < 16; ++i)
            p.fillRect(1 + (i % 4) * cell, 1 + (i / 4) * cell, cell, cell, C(tiles[i]));
        p.end();
        icon.addPixmap(QPixmap::fromImage(img));
    }
    return icon;
}

}  // namespace ui
