#pragma once
// A plain 32-bit off-screen image, pixel 0x00RRGGBB, row by row from the top.
// Drawing outside the image, or into an image without size, does nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

using Rgb = std::uint32_t;  // 0x00RRGGBB

// The window library's colour values are 0x00BBGGRR; convert them once here.
constexpr Rgb FromPlatformColour(std::uint32_t bgr)
{
    return ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
}

class Image {
public:
    Image() = default;
    Image(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return width_ <= 0 || height_ <= 0; }
    // New size; every pixel becomes 0 (black).
    void SetSize(int width, int height);

    // Row y, 0 to Height() - 1 (unchecked, for tight loops).
    Rgb* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }
    const Rgb* Row(int y) const
    {
        return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    Rgb Pixel(int x, int y) const;  // 0 outside
    void SetPixel(int x, int y, Rgb colour);

    void Fill(Rgb colour);
    void FillRect(int x, int y, int width, int height, Rgb colour);
    // A one-pixel outline of the rectangle x..x+width-1, y..y+height-1.
    void FrameRect(int x, int y, int width, int height, Rgb colour);
    // From (x1, y1) towards (x2, y2); the end point itself is not drawn.
    // Horizontal and vertical lines are clipped fills; others step per pixel.
    void Line(int x1, int y1, int x2, int y2, Rgb colour);

    // Copies src with its top-left at (dx, dy), clipped to both images.
    void CopyFrom(const Image& src, int dx, int dy);
    // Copies src enlarged factor x factor per pixel, top-left at (dx, dy), clipped.
    void EnlargeFrom(const Image& src, int dx, int dy, int factor);
    // The same for src rows firstRow .. firstRow + rowCount - 1 only, each
    // landing where EnlargeFrom puts it (lets a caller work band by band).
    void EnlargeRowsFrom(const Image& src, int firstRow, int rowCount, int dx, int dy, int factor);
    // Copies src's pixels except those equal to transparent.
    void Stamp(const Image& src, int dx, int dy, Rgb transparent);

    const std::vector<Rgb>& Pixels() const { return pixels_; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Rgb> pixels_;
};
