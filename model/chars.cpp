/*
 * Reads and edits characters stored as 9-byte records: eight pixel rows, then one byte whose high
 * nibble is the material and low nibble the colour. Operations on a character get its record from
 * CharBytesAt, which answers nullptr for a bad index, and this is what turns such calls into
 * no-ops or neutral results. The pixel edits leave the ninth byte alone, while copying, clearing,
 * moving and swapping take all nine. Where a function has an mc argument, nonzero means four 2-bit
 * pixels per row and zero means eight 1-bit pixels.
 */
#include "model/chars.h"

#include <algorithm>
#include <cstring>

namespace {

// The 9 bytes of character c, or nullptr when c lies outside the set.
std::uint8_t* CharBytesAt(CharSet& charSet, std::int32_t c)
{
    if (c < 0 || c >= charSet.count)
        return nullptr;
    const std::size_t offset = static_cast<std::size_t>(c) * CharBytes;
    // The count may claim more characters than the buffer holds, so the record must also fit the
    // actual data.
    if (offset + CharBytes > charSet.data.size())
        return nullptr;
    return charSet.data.data() + offset;
}

const std::uint8_t* CharBytesAt(const CharSet& charSet, std::int32_t c)
{
    // The cast only lets both overloads share one range check; nothing is written, and the result
    // is const again.
    return CharBytesAt(const_cast<CharSet&>(charSet), c);
}

bool PixelInRange(std::int32_t x, std::int32_t y, int mc)
{
    return y >= 0 && y < 8 && x >= 0 && x < (mc ? 4 : 8);
}

// Reverses the order of the pixels in a row. In multicolour the two bits of a pair stay in order,
// since together they are one pen number: 0x1B (00 01 10 11) becomes 0xE4 (11 10 01 00). With
// single bits it becomes 0xD8.
std::uint8_t MirrorRow(std::uint8_t row, int mc)
{
    std::uint8_t result = 0;
    if (mc) {
        for (int i = 0; i < 8; i += 2) {
            const int v = (row >> i) & 3;
            result = static_cast<std::uint8_t>(result | (v << (6 - i)));
        }
    } else {
        for (int i = 0; i < 8; ++i) {
            if (row & (1 << i))
                result = static_cast<std::uint8_t>(result | (1 << (7 - i)));
        }
    }
    return result;
}

// Keeps the left half of a row and overwrites the right half with its mirror image. 0x1B becomes
// 0x14 (00 01 01 00) in multicolour and 0x18 (0001 1000) with single bits.
std::uint8_t ReflectRow(std::uint8_t row, int mc)
{
    std::uint8_t result = row & 0xF0;
    if (mc) {
        result = static_cast<std::uint8_t>(result | ((row >> 6) & 3) | (((row >> 4) & 3) << 2));
    } else {
        for (int i = 4; i < 8; ++i) {
            if (row & (1 << i))
                result = static_cast<std::uint8_t>(result | (1 << (7 - i)));
        }
    }
    return result;
}

}  // namespace

void SetCharPixel(CharSet& charSet, std::int32_t c, std::int32_t x, std::int32_t y, std::int32_t value, int mc)
{
    std::uint8_t* bytes = CharBytesAt(charSet, c);
    if (!bytes || !PixelInRange(x, y, mc))
        return;
    std::uint8_t& row = bytes[y];
    if (mc) {
        if (value < 0 || value > 3)
            return;
        // The old pair is cleared before the new one is merged in, or bits of both would mix. For
        // x = 1 and value 2, mask 0x30 is cleared and 0x20 set.
        row = static_cast<std::uint8_t>(row & ~(0xC0 >> (2 * x)));
        row = static_cast<std::uint8_t>(row | (value << (6 - 2 * x)));
    } else if (value == 0) {
        row = static_cast<std::uint8_t>(row & ~(0x80 >> x));
    } else {
        // Without multicolour a pixel is just on or off, so any nonzero value, even a negative
        // one, sets the bit.
        row = static_cast<std::uint8_t>(row | (0x80 >> x));
    }
}

std::int32_t GetCharPixel(const CharSet& charSet, std::int32_t c, std::int32_t x, std::int32_t y, int mc)
{
    const std::uint8_t* bytes = CharBytesAt(charSet, c);
    // -1 is not a pen, so a caller can tell an outside position from a transparent pixel.
    if (!bytes || !PixelInRange(x, y, mc))
        return -1;
    const std::uint8_t row = bytes[y];
    if (mc)
        return (row >> (6 - 2 * x)) & 3;
    // A single bit is answered as a pen number, so a set pixel gives PenRamColour rather than 1 as
    // such.
    return (row & (0x80 >> x)) ? PenRamColour : PenTransparent;
}

void GetChar(const CharSet& charSet, std::int32_t c, std::uint8_t* buffer)
{
    // A character past the set reads as nine zero bytes, so no stale
    // buffer contents can be written on elsewhere.
    const std::uint8_t* bytes = CharBytesAt(charSet, c);
    if (bytes)
        std::memcpy(buffer, bytes, CharBytes);
    else
        std::memset(buffer, 0, CharBytes);
}

void PutChar(CharSet& charSet, std::int32_t c, const std::uint8_t* buffer)
{
    if (std::uint8_t* bytes = CharBytesAt(charSet, c))
        std::memcpy(bytes, buffer, CharBytes);
}

void ClearChar(CharSet& charSet, std::int32_t c)
{
    if (std::uint8_t* bytes = CharBytesAt(charSet, c))
        std::memset(bytes, 0, CharBytes);
}

void MoveChar(CharSet& charSet, std::int32_t src, std::int32_t dst)
{
    std::uint8_t* from = CharBytesAt(charSet, src);
    std::uint8_t* to = CharBytesAt(charSet, dst);
    // Both ends are checked before anything is written, so a destination outside the set does not
    // cost the source its contents.
    if (!from || !to)
        return;
    for (std::size_t j = 0; j < CharBytes; ++j) {
        to[j] = from[j];
        from[j] = 0;
    }
}

void SwapChars(Project& project, std::int32_t a, std::int32_t b)
{
    if (!project.charSet)
        return;
    std::uint8_t* first = CharBytesAt(*project.charSet, a);
    std::uint8_t* second = CharBytesAt(*project.charSet, b);
    // swap_ranges needs ranges that do not overlap, so swapping a character with itself stops
    // here.
    if (!first || !second || first == second)
        return;
    std::swap_ranges(first, first + CharBytes, second);
}

void NegateChar(CharSet& charSet, std::int32_t c)
{
    if (std::uint8_t* bytes = CharBytesAt(charSet, c)) {
        // Stops after the eight rows; inverting the ninth byte would change colour and material.
        for (int y = 0; y < 8; ++y)
            bytes[y] = static_cast<std::uint8_t>(bytes[y] ^ 0xFF);
    }
}

void FlipCharTB(CharSet& charSet, std::int32_t c)
{
    if (std::uint8_t* bytes = CharBytesAt(charSet, c))
        std::reverse(bytes, bytes + 8);
}

void FlipCharLR(CharSet& charSet, std::int32_t c, int mc)
{
    if (std::uint8_t* bytes = CharBytesAt(charSet, c)) {
        for (int y = 0; y < 8; ++y)
            bytes[y] = MirrorRow(bytes[y], mc);
    }
}

void ReflectCharTB(CharSet& charSet, std::int32_t c)
{
    if (std::uint8_t* bytes = CharBytesAt(charSet, c)) {
        // The top half is the source: row 0 goes to row 7 and row 3 to row 4, and the old lower
        // half is lost.
        for (int i = 0; i < 4; ++i)
            bytes[7 - i] = bytes[i];
    }
}

void ReflectCharLR(CharSet& charSet, std::int32_t c, int mc)
{
    if (std::uint8_t* bytes = CharBytesAt(charSet, c)) {
        for (int y = 0; y < 8; ++y)
            bytes[y] = ReflectRow(bytes[y], mc);
    }
}

// Looks at all nine bytes, so a character without pixels but with a colour or material is not
// empty; IsCharBlank looks at the pixel rows alone. Both answer 0 for an index outside the set.
int IsCharEmpty(const CharSet& charSet, std::int32_t c)
{
    const std::uint8_t* bytes = CharBytesAt(charSet, c);
    return bytes && std::all_of(bytes, bytes + CharBytes, [](std::uint8_t b) { return b == 0; });
}

int IsCharBlank(const CharSet& charSet, std::int32_t c)
{
    const std::uint8_t* bytes = CharBytesAt(charSet, c);
    return bytes && std::all_of(bytes, bytes + 8, [](std::uint8_t b) { return b == 0; });
}

// Colour and material count towards equality. An index outside the set equals nothing, not even
// itself.
int CharsEqual(const CharSet& charSet, std::int32_t a, std::int32_t b)
{
    const std::uint8_t* first = CharBytesAt(charSet, a);
    const std::uint8_t* second = CharBytesAt(charSet, b);
    return first && second && std::memcmp(first, second, CharBytes) == 0;
}

// Exchanges two pen numbers in every 2-bit pixel, so it suits multicolour characters. With a = 1
// and b = 3, row 0x1B (00 01 10 11) becomes 0x39 (00 11 10 01).
void SwapCharPixels(CharSet& charSet, std::int32_t c, std::int32_t a, std::int32_t b)
{
    std::uint8_t* bytes = CharBytesAt(charSet, c);
    if (!bytes || a < 0 || a > 3 || b < 0 || b > 3)
        return;
    for (int y = 0; y < 8; ++y) {
        std::uint8_t row = bytes[y];
        for (int shift = 0; shift < 8; shift += 2) {
            const int v = (row >> shift) & 3;
            int replacement = v;
            // The choice rests on v, read before the pair is rewritten, so a pixel changed from a
            // to b is not changed back.
            if (v == a)
                replacement = b;
            else if (v == b)
                replacement = a;
            row = static_cast<std::uint8_t>((row & ~(3 << shift)) | (replacement << shift));
        }
        bytes[y] = row;
    }
}

int IsCharSetEmpty(const CharSet& charSet)
{
    // A negative count is taken as 0 and a count beyond the buffer is cut to its size; with
    // nothing to look at the set is empty.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(charSet.count, 0)) * CharBytes,
                                   charSet.data.size());
    return std::all_of(charSet.data.begin(), charSet.data.begin() + static_cast<std::ptrdiff_t>(n),
                       [](std::uint8_t b) { return b == 0; });
}

void ClearCharMaterials(CharSet& charSet)
{
    for (std::int32_t c = 0; c < charSet.count; ++c) {
        // Keeps the low nibble, the colour; ClearCharColours below keeps the high one.
        if (std::uint8_t* bytes = CharBytesAt(charSet, c))
            bytes[8] &= 0x0F;
    }
}

void ClearCharColours(CharSet& charSet)
{
    for (std::int32_t c = 0; c < charSet.count; ++c) {
        if (std::uint8_t* bytes = CharBytesAt(charSet, c))
            bytes[8] &= 0xF0;
    }
}
