#pragma once
// Test helper: what each view of the main window shows now, and whether that
// is what drawing it again from the project would show (a view left stale by
// a missing refresh is not).

#include <QImage>

#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/Form1.h"
#include "platform/image.h"

// A picture as 0x00RRGGBB pixels, row by row.
struct ViewPicture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    bool operator==(const ViewPicture&) const = default;
};

inline void PrintTo(const ViewPicture& picture, std::ostream* out)
{
    *out << "a " << picture.width << " x " << picture.height << " picture";
}

inline ViewPicture PictureOf(const QImage& shown)
{
    const QImage rgb = shown.convertToFormat(QImage::Format_RGB32);
    ViewPicture picture{rgb.width(), rgb.height(), {}};
    for (int y = 0; y < rgb.height(); ++y)
        for (int x = 0; x < rgb.width(); ++x)
            picture.pixels.push_back(rgb.pixel(x, y) & 0xFFFFFFu);
    return picture;
}

inline ViewPicture PictureOf(const Image& image)
{
    return ViewPicture{image.Width(), image.Height(), image.Pixels()};
}

// One view: what it shows, and how the window draws it.
struct WindowView {
    const char* name;
    ViewPicture (*shown)(const TForm1&);
    void (TForm1::*draw)();
};

inline const std::vector<WindowView>& WindowViews()
{
    static const std::vector<WindowView> views = {
        {"character set", [](const TForm1& f) { return PictureOf(f.PaintBox_CharSet->Shown()); }, &TForm1::DrawCharSet},
        {"tile set", [](const TForm1& f) { return PictureOf(f.PaintBox_TileSet->Shown()); }, &TForm1::DrawTileSet},
        {"tile editor", [](const TForm1& f) { return PictureOf(f.PaintBox_TileEdit->Shown()); },
         &TForm1::DrawTileEditor},
        {"colour strip", [](const TForm1& f) { return PictureOf(f.Img_Palette->Picture()); },
         &TForm1::DrawColourPalette},
        {"map", [](const TForm1& f) { return PictureOf(f.PaintBox_Map->Shown()); }, &TForm1::DrawMap},
        {"tile palette", [](const TForm1& f) { return PictureOf(f.PaintBox_TilePalette->Shown()); },
         &TForm1::DrawTilePalette},
    };
    return views;
}

inline const WindowView& ViewNamed(const std::string& name)
{
    for (const WindowView& view : WindowViews())
        if (name == view.name)
            return view;
    throw std::invalid_argument("no view " + name);
}

// True when the view shows what drawing it again shows; it is drawn again.
inline bool ShowsFresh(TForm1& f, const WindowView& view)
{
    const ViewPicture shown = view.shown(f);
    (f.*view.draw)();
    return view.shown(f) == shown;
}

// What every view shows now, in the order of WindowViews.
inline std::vector<ViewPicture> ShownViews(const TForm1& f)
{
    std::vector<ViewPicture> pictures;
    for (const WindowView& view : WindowViews())
        pictures.push_back(view.shown(f));
    return pictures;
}
