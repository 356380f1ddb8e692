#pragma once
// Colour palettes: the built-in "Pepto" and the optional text file
// "palettes.pal" beside the executable.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

constexpr std::size_t PaletteNameSize = 32;  // at most 31 characters and the terminator
constexpr int PaletteNameLimit = 31;

struct PaletteEntry {
    std::array<char, PaletteNameSize> name{};  // zero-terminated
    std::array<std::uint32_t, 16> colours{};   // 0x00RRGGBB per ColourIndex
};

extern const PaletteEntry PeptoPalette;

constexpr const char* PaletteFileName = "palettes.pal";

// The palette file's whole text and a reading position.
struct PaletteText {
    std::vector<std::uint8_t> bytes;
    std::size_t pos = 0;
    int Get() { return pos < bytes.size() ? bytes[pos++] : -1; }  // -1 at the end
};

// The file's text when it is a regular, non-empty file that can be opened
// for reading and updating; otherwise nothing.
std::optional<PaletteText> OpenPaletteFile(const std::string& fileName);

// The next quoted name, zero-terminated in buffer (limit + 1 bytes); false at
// the end of the text or for a name longer than limit.
bool ReadQuotedString(PaletteText& file, char* buffer, int limit);
// The next "#RRGGBB" colour as 0x00RRGGBB, or -1.
int ReadHexColour(PaletteText& file);

bool IsHexDigit(int c);
int HexDigitValue(int c);
int ParseHex6(const char* digits);

// Number of complete palettes stored in table (0 to capacity), or -1 when the
// file is missing, empty or cannot be opened for reading and updating.
int LoadPaletteFile(const std::string& fileName, PaletteEntry* table, int capacity);
// Reads "palettes.pal" from the given directory (the executable's).
int LoadPalettes(const std::string& directory, PaletteEntry* table, int capacity);
