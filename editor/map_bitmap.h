#pragma once
// The whole map as one Windows bitmap file (32 bits per pixel, rows bottom
// up), one image pixel per C64 pixel, drawn as the map editor draws it at 1:1.
// The picture is never held whole: it is rendered and written in strips of
// tile rows, bottom strip first, so memory stays bounded whatever the map.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "editor/palette_tables.h"
#include "model/project.h"

inline constexpr std::uint64_t BitmapHeaderBytes = 14 + 40;
// The file size field of a bitmap is 32 bits.
inline constexpr std::uint64_t BitmapFileLimit = 0xFFFFFFFFull;

struct MapPictureSize {
    std::uint64_t width = 0;   // 8 x tileSize x map width
    std::uint64_t height = 0;  // 8 x tileSize x map height
};
MapPictureSize MapPictureSizeOf(const Project& project);
// Header plus 4 bytes per pixel (UINT64_MAX when that does not fit).
std::uint64_t MapBitmapFileBytes(const MapPictureSize& size);

enum class MapBitmapCheck { Ok, NoCells, TooLarge };
// Sizes only, allocating nothing: a picture too large for the file format
// is refused before anything is made for it.
MapBitmapCheck CheckMapBitmap(const Project& project);
// Why the map cannot be saved as a bitmap, with the picture's size; nothing
// when it can.
std::optional<std::string> MapBitmapRefusal(const Project& project);

struct MapBitmapOptions {
    // Largest piece of a strip rendered at once; a strip wider than this is
    // rendered in pieces of whole tiles.
    std::size_t pieceBytes = std::size_t{8} << 20;
};

// What the writer held in memory at most, for the benchmarks and tests.
struct MapBitmapStats {
    std::size_t peakBufferBytes = 0;
};

// Writes the picture to path, replacing an existing file only once the whole
// file is written. False (and no file left) when the map is refused or the
// file cannot be written.
bool WriteMapBitmap(const Project& project, const PaletteTables& tables, const std::string& path,
                    const MapBitmapOptions& options = {}, MapBitmapStats* stats = nullptr);
