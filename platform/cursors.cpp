/*
 * Draws six 32 x 32 cursors with QPainter, turns each into two one-bit bitmaps and keeps the
 * finished QCursor in a table indexed by cursor number. RegisterCursors fills the table, and
 * CursorFor hands out copies from it, with the plain arrow for an empty slot. CursorArt and
 * CursorHotSpot do not use the table, so they work before registration. Outlines and hot spots are
 * written down separately, so moving a drawing means changing both.
 */
#include "platform/cursors.h"
#include "platform/look.h"

#include <QBitmap>
#include <QPainter>
#include <QPolygon>

#include <array>
#include <optional>

namespace ui {

namespace {

// Each number is also an index into the eight slots of Table(), so a new one must stay within 0 to
// 7. Slots 0 and 4 stay empty.
constexpr std::array<int, 6> kNumbers = {CursorPaint, CursorFlood, CursorScroll, CursorDrop, CursorPoint, CursorMarker};

QPoint HotSpotOf(int number)
{
    switch (number) {
    case CursorFlood: return {6, 30};
    case CursorScroll: return {15, 15};
    case CursorDrop: return {3, 27};
    // Paint, point and marker land here: their tips are drawn at the top-left pixel.
    default: return {0, 0};
    }
}

bool Known(int number)
{
    for (int n : kNumbers)
        if (n == number)
            return true;
    return false;
}

std::array<std::optional<QCursor>, 8>& Table()
{
    // Built on the first call with empty slots, so no QCursor is made before RegisterCursors runs.
    static std::array<std::optional<QCursor>, 8> table;
    return table;
}

void Shape(QPainter& p, const QPolygon& outline)
{
    // The painter keeps this pen after the call, and the drawLine calls that follow a Shape in
    // DrawCursor rely on it being black.
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawPolygon(outline);
}

// The arrow pointer with its tip at (0, 0).
void Pointer(QPainter& p)
{
    Shape(p, QPolygon({QPoint(0, 0), QPoint(0, 15), QPoint(4, 11), QPoint(7, 17), QPoint(9, 16), QPoint(6, 10),
                       QPoint(11, 10)}));
}

void DrawCursor(QPainter& p, int number)
{
    switch (number) {
    case CursorPaint:
        // A pencil whose point is the hot spot.
        Shape(p, QPolygon({QPoint(0, 0), QPoint(8, 3), QPoint(24, 19), QPoint(19, 24), QPoint(3, 8)}));
        p.drawLine(3, 8, 8, 3);
        p.drawLine(19, 24, 24, 19);
        p.fillRect(0, 0, 3, 3, Qt::black);
        break;
    case CursorFlood:
        // A tipped bucket pouring; the falling paint ends at the hot spot.
        Shape(p, QPolygon({QPoint(8, 12), QPoint(18, 2), QPoint(30, 14), QPoint(20, 24)}));
        p.drawLine(12, 12, 20, 4);
        p.fillRect(5, 14, 3, 14, Qt::black);
        p.fillRect(4, 28, 5, 3, Qt::black);
        break;
    case CursorScroll:
        // Four arrows out of the hot spot.
        Shape(p, QPolygon({QPoint(15, 0), QPoint(21, 6), QPoint(17, 6), QPoint(17, 13), QPoint(24, 13), QPoint(24, 9),
                           QPoint(30, 15), QPoint(24, 21), QPoint(24, 17), QPoint(17, 17), QPoint(17, 24),
                           QPoint(21, 24), QPoint(15, 30), QPoint(9, 24), QPoint(13, 24), QPoint(13, 17),
                           QPoint(6, 17), QPoint(6, 21), QPoint(0, 15), QPoint(6, 9), QPoint(6, 13),
                           QPoint(13, 13), QPoint(13, 6), QPoint(9, 6)}));
        break;
    case CursorDrop:
        // A dropper whose tip is the hot spot.
        Shape(p, QPolygon({QPoint(3, 27), QPoint(4, 22), QPoint(18, 8), QPoint(22, 12), QPoint(8, 26)}));
        Shape(p, QPolygon({QPoint(17, 5), QPoint(23, 0), QPoint(30, 7), QPoint(25, 13)}));
        p.fillRect(2, 26, 3, 3, Qt::black);
        break;
    case CursorPoint:
        // The pointer with a small dotted selection square.
        Pointer(p);
        p.setPen(Qt::black);
        // Steps of 2 leave gaps between the dots: x runs 16, 18 ... 26 and y runs 18, 20 ... 28,
        // with the sides meeting at the corners.
        for (int i = 0; i <= 10; i += 2) {
            p.drawPoint(16 + i, 18);
            p.drawPoint(16 + i, 28);
            p.drawPoint(16, 18 + i);
            p.drawPoint(26, 18 + i);
        }
        break;
    case CursorMarker:
        // The pointer with a small flag.
        Pointer(p);
        p.setPen(Qt::black);
        p.drawLine(16, 14, 16, 30);
        Shape(p, QPolygon({QPoint(17, 14), QPoint(27, 18), QPoint(17, 22)}));
        break;
    default: break;
    }
}

}  // namespace

QImage CursorArt(int number)
{
    return PixelArt(32, [number](QPainter& p) { DrawCursor(p, number); });
}

QPoint CursorHotSpot(int number)
{
    return Known(number) ? HotSpotOf(number) : QPoint(0, 0);
}

void RegisterCursors()
{
    auto& table = Table();
    for (int number : kNumbers) {
        if (table[number])
            continue;
        const QImage art = CursorArt(number);
        QBitmap ink(32, 32);
        QBitmap mask(32, 32);
        // A new QBitmap has undefined contents, so both are cleared before single bits are set.
        ink.fill(Qt::color0);
        mask.fill(Qt::color0);
        QPainter pi(&ink);
        QPainter pm(&mask);
        pi.setPen(Qt::color1);
        pm.setPen(Qt::color1);
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb c = art.pixel(x, y);
                if (qAlpha(c) == 0)
                    continue;
                // The mask marks every visible pixel and the ink only the dark ones. Black (gray
                // 0) gets mask 1 and ink 1, white (gray 255) gets mask 1 and ink 0, and a skipped
                // pixel keeps 0 in both, which QCursor shows as transparent.
                pm.drawPoint(x, y);
                if (qGray(c) < 128)
                    pi.drawPoint(x, y);
            }
        // Painting has to end before the bitmaps are used to build the cursor.
        pi.end();
        pm.end();
        const QPoint hot = HotSpotOf(number);
        table[number] = QCursor(ink, mask, hot.x(), hot.y());
    }
}

bool IsCursorRegistered(int number)
{
    // The range tests come first, so a number outside the table is never used as an index.
    return number >= 0 && number < 8 && Table()[number].has_value();
}

QCursor CursorFor(int number)
{
    if (IsCursorRegistered(number))
        return *Table()[number];
    return QCursor(Qt::ArrowCursor);
}

}  // namespace ui
