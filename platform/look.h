#pragma once
// The program's look: the Fusion style, the window font (and its bold form),
// the system colours the layout names (button face, window text, scroll bar),
// our own 16 x 16 glyphs for tool-bar and tool buttons, and the program icon.

#include "platform/image.h"

#include <functional>

#include <QFont>
#include <QPainter>
#include <QIcon>

class QApplication;

namespace ui {

// Fusion, the window font, a fixed palette.
void ApplyLook(QApplication& app);

// The font every control uses, and the bold one of labels and group boxes.
QFont WindowFont();
QFont BoldFont();
// Family and pixel size of WindowFont (for tests and reports).
const char* WindowFontFamily();
int WindowFontPixelSize();

// System colours as 0x00RRGGBB.
Rgb ButtonFaceColour();
Rgb WindowTextColour();
Rgb ScrollBarColour();

enum class Glyph {
    None,
    // tool bar
    Cut, Copy, Paste, Undo, Redo,
    ScrollUp, ScrollDown, ScrollLeft, ScrollRight,
    FlipTopBottom, FlipLeftRight, ReflectTopBottom, ReflectLeftRight,
    // map tools
    MapPan, MapSelect, MapPaint, MapFlood, MapDropper,
    // tile editor pen shapes
    PenSize1, PenSize2, PenFlood,
    // buttons with icons
    Compress, Expand,
    // spare ones for the dialogs
    Open, Save, Ok, CancelCross,
};

// Normal, disabled and highlighted (QIcon::Active) forms of a glyph.
QIcon GlyphIcon(Glyph glyph);
// The 16 x 16 art of a glyph in its normal form (ARGB32, transparent background).
QImage GlyphImage(Glyph glyph);
// A size x size transparent picture with draw's strokes, not antialiased:
// the art of the glyphs and cursors.
QImage PixelArt(int size, const std::function<void(QPainter&)>& draw);

QIcon ProgramIcon();

}  // namespace ui
