#pragma once
// Raw import of a character set, a tile set, a map and per-tile RAM colours.
// Each reader answers 1 (imported) or 0 (refused). A file is measured and
// checked whole, and every new buffer is built, before the project changes:
// a refused file, or one too large to hold in memory, leaves the project as
// it was.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/project.h"

std::int32_t ImportCharSet(Project& project, const std::string& path);
std::int32_t ImportTileSet(Project& project, const std::string& path);
std::int32_t ImportMap(Project& project, const std::string& path);
std::int32_t ImportTileAttribs(Project& project, const std::string& path);

// The same readers on a file image already in memory.
std::int32_t ImportCharSetBytes(Project& project, const std::uint8_t* data, std::size_t length);
std::int32_t ImportTileSetBytes(Project& project, const std::uint8_t* data, std::size_t length);
std::int32_t ImportMapBytes(Project& project, const std::uint8_t* data, std::size_t length);
std::int32_t ImportTileAttribsBytes(Project& project, const std::uint8_t* data, std::size_t length);

// The longest file each reader can accept; longer files are refused unread.
constexpr std::uint64_t MaxCharSetFileLength = 8 * 256 + 7;
constexpr std::uint64_t MaxTileSetFileLength = 2 + 256 * 5 * 5;
constexpr std::uint64_t MaxMapFileLength = 4 + 65535ull * 65535ull;
constexpr std::uint64_t MaxTileAttribsFileLength = 256;
