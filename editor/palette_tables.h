#pragma once
// The colour tables every view draws with, derived from the current palette.
//
// The window owns one PaletteTables and calls ApplyPalette with the colours of
// the palette chosen (PaletteEntry::colours converts to the span). Afterwards
// it repaints the picker and every view.
//
//   PaletteRGB, PaletteBright: pixel values 0x00RRGGBB (the renderers).
//   PaletteColor, PaletteDark: platform colour values 0x00BBGGRR (picker,
//   pen swatches); convert with FromPlatformColour before filling an Image.
//   GreyDim, GreyLuma: fixed greys for the materials view (pixel values).
//   ColourNames: the 16 colour names.
//
// Every table has 16 entries; index them only with a value masked to 0..15
// (ColourSlot) or checked by the caller.

#include <array>
#include <cstdint>
#include <span>

#include "platform/image.h"

using ColourTable = std::array<std::uint32_t, 16>;

struct PaletteTables {
    ColourTable PaletteRGB{};
    ColourTable PaletteColor{};
    ColourTable PaletteBright{};
    ColourTable PaletteDark{};
};

// colours are 0x00RRGGBB; anything above 24 bits is ignored.
void ApplyPalette(PaletteTables& tables, std::span<const std::uint32_t, 16> colours);

namespace detail {
constexpr ColourTable GreyTable(const std::array<std::uint8_t, 16>& levels)
{
    ColourTable table{};
    for (std::size_t i = 0; i < 16; ++i)
        table[i] = levels[i] * 0x010101u;
    return table;
}
}  // namespace detail

inline constexpr ColourTable GreyLuma =
    detail::GreyTable({33, 255, 101, 189, 115, 161, 87, 224, 118, 90, 148, 101, 141, 228, 139, 182});
inline constexpr ColourTable GreyDim =
    detail::GreyTable({20, 126, 48, 84, 53, 73, 40, 100, 55, 42, 67, 48, 65, 102, 64, 82});

inline constexpr std::array<const char*, 16> ColourNames = {
    "Black", "White", "Red",  "Cyan",      "Purple", "Green",       "Blue",       "Yellow",
    "Orange", "Brown", "Pink", "Dark Grey", "Grey",   "Light Green", "Light Blue", "Light Grey",
};

// A colour byte as a table index: its low nibble.
constexpr std::size_t ColourSlot(std::uint32_t colour)
{
    return colour & 15u;
}
