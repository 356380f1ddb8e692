#pragma once
// The table of mouse cursors by number: 0 the default arrow, and our own
// 32 x 32 monochrome cursors 1 paint, 2 flood, 3 scroll, 5 dropper, 6 point,
// 7 marker, with their hot spots. Controls show one with SetCursor(number).

#include <QCursor>
#include <QImage>
#include <QPoint>

namespace ui {

enum CursorNumber : int {
    CursorDefault = 0,
    CursorPaint = 1,
    CursorFlood = 2,
    CursorScroll = 3,
    CursorDrop = 5,
    CursorPoint = 6,
    CursorMarker = 7,
};

// Builds the six cursors; further calls do nothing.
void RegisterCursors();
bool IsCursorRegistered(int number);
// The cursor of that number; 0 or an unregistered number gives the arrow.
QCursor CursorFor(int number);
QPoint CursorHotSpot(int number);
// The art: 32 x 32, black, white and transparent pixels (ARGB32).
QImage CursorArt(int number);

}  // namespace ui
