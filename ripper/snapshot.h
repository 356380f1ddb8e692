#pragma once
// The 64 KB C64 memory image taken from a VICE snapshot, the rips that copy
// parts of it into the project, and the raw RAM dump.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "model/project.h"

constexpr std::size_t RamImageSize = 65536;
// Longest snapshot file read; larger files answer 0 unread.
constexpr std::uint64_t MaxSnapshotFileLength = 256ull * 1024 * 1024;

// The ripper's memory image for the program's run, byte a being address a.
extern std::array<std::uint8_t, RamImageSize> RamImage;

// 1 read into RamImage; 0 the file cannot be opened, is longer than
// MaxSnapshotFileLength or cannot be read whole; -1 no usable snapshot.
// RamImage changes only on 1.
int ReadSnapshotImage(const std::string& path);
// The same on a file image already in memory (1 or -1).
int ParseSnapshotImage(const std::uint8_t* data, std::size_t size);

// First offset at which the pattern occurs, or -1; a pattern byte 0xFF
// matches any byte.
std::int64_t FindPattern(const std::uint8_t* buffer, std::size_t size, std::size_t patternLength,
                         const std::uint8_t* pattern);

// Rips from RamImage at the address into the project. Every address outside
// 0 to 65535, negative ones included, reads as 0. The caller redraws the
// views concerned (after RipMap, the map view).
void RipChars(Project& project, std::int32_t address);
void RipAttribs(Project& project, std::int32_t address);
void RipTiles(Project& project, std::int32_t address);
void RipMap(Project& project, std::int32_t address);

// Writes RamImage as a 65536-byte dump; false when any step fails.
bool WriteRamDump(const std::string& path);
