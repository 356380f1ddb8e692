/*
 * Derives the four drawing tables from 16 colours by splitting each into channels, adjusting them,
 * and packing them again in pixel or platform byte order.
 */
#include "editor/palette_tables.h"

#include <algorithm>
#include <cstdlib>

namespace {

struct Channels {
    int r, g, b;
};

Channels Split(std::uint32_t rgb)
{
    return {static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
            static_cast<int>(rgb & 0xFF)};
}

std::uint32_t PixelValue(Channels c)
{
    return (static_cast<std::uint32_t>(c.r) << 16) | (static_cast<std::uint32_t>(c.g) << 8) |
           static_cast<std::uint32_t>(c.b);
}

std::uint32_t PlatformValue(Channels c)
{
    return (static_cast<std::uint32_t>(c.b) << 16) | (static_cast<std::uint32_t>(c.g) << 8) |
           static_cast<std::uint32_t>(c.r);
}

int Brighter(int channel)
{
    // The cap keeps a channel within 8 bits, so packing cannot spill into its neighbour: 230 gives
    // 255.
    return std::min(channel + 60, 255);
}

int Darker(int channel)
{
    // Below 30 the difference is mirrored, so 10 gives 20 and 0 gives 30; the result stays within
    // 0..225.
    return std::abs(channel - 30);
}

}  // namespace

void ApplyPalette(PaletteTables& tables, std::span<const std::uint32_t, 16> colours)
{
    for (std::size_t i = 0; i < 16; ++i) {
        const Channels c = Split(colours[i]);
        tables.PaletteRGB[i] = PixelValue(c);
        tables.PaletteColor[i] = PlatformValue(c);
        tables.PaletteBright[i] = PixelValue({Brighter(c.r), Brighter(c.g), Brighter(c.b)});
        tables.PaletteDark[i] = PlatformValue({Darker(c.r), Darker(c.g), Darker(c.b)});
    }
}
