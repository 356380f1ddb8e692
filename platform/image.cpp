/*
 * Draws into 32-bit pixels held in one vector: fills, lines, clipped copies, whole-number
 * enlargement and stamping with a see-through colour. SetSize keeps width, height and vector
 * length in step, and the rest relies on that. Row does no bounds check, so drawing code first
 * cuts its work down to pixels that exist and only then writes through row pointers.
 */
#include "platform/image.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

Image::Image(int width, int height)
{
    SetSize(width, height);
}

void Image::SetSize(int width, int height)
{
    // One bad side zeroes both, so -1 x 5 becomes 0 x 0 and no negative number reaches the
    // unsigned multiplication below.
    if (width <= 0 || height <= 0) {
        width = 0;
        height = 0;
    }
    width_ = width;
    height_ = height;
    // Each side is widened before multiplying: 50000 x 50000 is 2.5 billion, too big for int. The
    // buffer may move, so row pointers taken earlier must not be used afterwards.
    pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
}

Rgb Image::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return 0;
    return Row(y)[x];
}

void Image::SetPixel(int x, int y, Rgb colour)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    Row(y)[x] = colour;
}

void Image::Fill(Rgb colour)
{
    std::fill(pixels_.begin(), pixels_.end(), colour);
}

void Image::FillRect(int x, int y, int width, int height, Rgb colour)
{
    // A negative start moves to 0 but the end stays put: x = -3 with width 5 on a 10-wide image
    // gives left 0 and right 2, so two columns.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    // 64-bit ends: x + width must not overflow for huge arguments.
    const int right = static_cast<int>(std::min<long long>(static_cast<long long>(x) + width, width_));
    const int bottom = static_cast<int>(std::min<long long>(static_cast<long long>(y) + height, height_));
    if (left >= right || top >= bottom)
        return;
    for (int row = top; row < bottom; ++row)
        std::fill(Row(row) + left, Row(row) + right, colour);
}

void Image::FrameRect(int x, int y, int width, int height, Rgb colour)
{
    // With height 0 the bottom edge would land at y - 1, and with width 0 the left edge would
    // still paint a column.
    if (width <= 0 || height <= 0)
        return;
    FillRect(x, y, width, 1, colour);
    FillRect(x, y + height - 1, width, 1, colour);
    FillRect(x, y, 1, height, colour);
    FillRect(x + width - 1, y, 1, height, colour);
}

void Image::Line(int x1, int y1, int x2, int y2, Rgb colour)
{
    if (Empty())
        return;
    if (y1 == y2 || x1 == x2) {  // the common case: grids
        // Pixels from the start up to, not including, the end point.
        const long long a = y1 == y2 ? x1 : y1;
        const long long b = y1 == y2 ? x2 : y2;
        if (a == b)
            return;
        // A half-open range that keeps the start and drops the end in both directions: 2 to 5
        // covers 2, 3, 4, while 5 to 2 gives from 3, to 6 and covers 3, 4, 5.
        const long long from = a < b ? a : b + 1;
        const long long to = a < b ? b : a + 1;  // exclusive
        const int limit = y1 == y2 ? width_ : height_;
        const int first = static_cast<int>(std::max<long long>(from, 0));
        const int last = static_cast<int>(std::min<long long>(to, limit));
        if (first >= last)
            return;
        if (y1 == y2)
            FillRect(first, y1, last - first, 1, colour);
        else
            FillRect(x1, first, 1, last - first, colour);
        return;
    }
    // Bresenham, stopping one step short of the end point.
    long long dx = std::llabs(static_cast<long long>(x2) - x1);
    // dy is kept negative so that one error term serves both axes. From (0, 0) to (3, 1), dx is 3,
    // dy is -1 and error starts at 2; the loop draws (0, 0), (1, 0), (2, 1) and stops on reaching
    // (3, 1).
    long long dy = -std::llabs(static_cast<long long>(y2) - y1);
    const int stepX = x1 < x2 ? 1 : -1;
    const int stepY = y1 < y2 ? 1 : -1;
    long long error = dx + dy;
    long long x = x1;
    long long y = y1;
    while (x != x2 || y != y2) {
        // Pixels outside are skipped but stepping goes on, since the line may still enter the
        // image.
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            Row(static_cast<int>(y))[x] = colour;
        const long long twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

namespace {

// The part of a src-sized rectangle placed at (dx, dy) that lies inside dst,
// in source coordinates. Empty when nothing overlaps.
struct Span {
    int srcX = 0, srcY = 0, dstX = 0, dstY = 0, width = 0, height = 0;
};

// Clips in destination coordinates, then subtracts the offset to find the source start. A source 8
// wide at dx = -3 in a 10-wide image gives left 0, right 5, srcX 3 and width 5. Without overlap
// the all-zero Span makes the callers' row loops run zero times.
Span ClipCopy(int srcWidth, int srcHeight, int dstWidth, int dstHeight, long long dx, long long dy)
{
    Span span;
    const long long left = std::max<long long>(dx, 0);
    const long long top = std::max<long long>(dy, 0);
    const long long right = std::min<long long>(dx + srcWidth, dstWidth);
    const long long bottom = std::min<long long>(dy + srcHeight, dstHeight);
    if (left >= right || top >= bottom)
        return span;
    span.dstX = static_cast<int>(left);
    span.dstY = static_cast<int>(top);
    span.srcX = static_cast<int>(left - dx);
    span.srcY = static_cast<int>(top - dy);
    span.width = static_cast<int>(right - left);
    span.height = static_cast<int>(bottom - top);
    return span;
}

}  // namespace

void Image::CopyFrom(const Image& src, int dx, int dy)
{
    // Source and target rows would be the same memory, and later rows could read pixels already
    // overwritten.
    if (&src == this)
        return;
    const Span s = ClipCopy(src.width_, src.height_, width_, height_, dx, dy);
    for (int row = 0; row < s.height; ++row) {
        const Rgb* from = src.Row(s.srcY + row) + s.srcX;
        std::copy(from, from + s.width, Row(s.dstY + row) + s.dstX);
    }
}

namespace {

template <int Factor>
void ExpandFixed(const Rgb* in, Rgb* out, long long count)
{
    for (long long i = 0; i < count; ++i, out += Factor)
        for (int k = 0; k < Factor; ++k)
            out[k] = in[i];
}

// count whole blocks of factor pixels from in[0..count-1].
void ExpandBlocks(const Rgb* in, Rgb* out, long long count, int factor)
{
    if (factor == 2) {
        ExpandFixed<2>(in, out, count);
        return;
    }
    for (long long i = 0; i < count; ++i, out += factor)
        std::fill(out, out + factor, in[i]);
}

}  // namespace

void Image::EnlargeFrom(const Image& src, int dx, int dy, int factor)
{
    EnlargeRowsFrom(src, 0, src.height_, dx, dy, factor);
}

void Image::EnlargeRowsFrom(const Image& src, int firstRow, int rowCount, int dx, int dy, int factor)
{
    // factor is a divisor below, so zero must not get past here.
    if (&src == this || factor <= 0 || src.Empty() || Empty())
        return;
    const long long fromRow = std::max(firstRow, 0);
    const long long toRow = std::min<long long>(static_cast<long long>(firstRow) + rowCount, src.height_);
    if (fromRow >= toRow)
        return;
    // Clip in destination pixels; each maps back to src pixel (x - dx) / factor.
    const long long left = std::max<long long>(dx, 0);
    // Source row r lands at dy + r * factor whatever firstRow is, so neighbouring bands meet
    // without gap or overlap.
    const long long top = std::max<long long>(dy + fromRow * factor, 0);
    const long long right = std::min<long long>(dx + static_cast<long long>(src.width_) * factor, width_);
    const long long bottom = std::min<long long>(dy + toRow * factor, height_);
    if (left >= right || top >= bottom)
        return;
    // The clipped row splits into a partial block, whole blocks, a partial block.
    const long long firstSrc = (left - dx) / factor;
    // With dx = -1, factor 3, a source 4 wide and a target 10 wide, head is 2 pixels, two whole
    // blocks start at 2, and the tail covers 8 and 9 from source pixel 3. The limit to right
    // matters when the visible part ends inside the first block.
    const long long headEnd = std::min<long long>(dx + (firstSrc + 1) * factor, right);
    const long long head = (left - dx) % factor == 0 ? 0 : headEnd - left;
    const long long wholeStart = left + head;
    const long long wholeCount = (right - wholeStart) / factor;
    const long long tailStart = wholeStart + wholeCount * factor;
    const std::size_t span = static_cast<std::size_t>(right - left);
    int lastSrcRow = -1;
    long long lastRow = -1;
    for (long long y = top; y < bottom; ++y) {
        const int srcRow = static_cast<int>((y - dy) / factor);
        Rgb* out = Row(static_cast<int>(y));
        // Only the first visible target row of each source row is expanded; the others copy that
        // finished row. lastSrcRow starts at -1, which no source row equals, so lastRow is set
        // before it is used.
        if (srcRow == lastSrcRow) {
            std::memcpy(out + left, Row(static_cast<int>(lastRow)) + left, span * sizeof(Rgb));
            continue;
        }
        const Rgb* in = src.Row(srcRow);
        if (head > 0)
            std::fill(out + left, out + left + head, in[firstSrc]);
        const long long firstWhole = (wholeStart - dx) / factor;
        ExpandBlocks(in + firstWhole, out + wholeStart, wholeCount, factor);
        if (tailStart < right)
            std::fill(out + tailStart, out + right, in[(tailStart - dx) / factor]);
        lastSrcRow = srcRow;
        lastRow = y;
    }
}

// The comparison covers all 32 bits, so a pixel with a different top byte is not treated as
// transparent.
void Image::Stamp(const Image& src, int dx, int dy, Rgb transparent)
{
    if (&src == this)
        return;
    const Span s = ClipCopy(src.width_, src.height_, width_, height_, dx, dy);
    for (int row = 0; row < s.height; ++row) {
        const Rgb* from = src.Row(s.srcY + row) + s.srcX;
        Rgb* to = Row(s.dstY + row) + s.dstX;
        for (int x = 0; x < s.width; ++x)
            if (from[x] != transparent)
                to[x] = from[x];
    }
}
