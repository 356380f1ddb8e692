/*
 * Supplies the built-in palette and parses a text file of palettes into a caller's table.
 * OpenPaletteFile loads the whole text, and the quoted-name and colour readers then advance its
 * one shared position. LoadPaletteFile alternates between them, one name and then sixteen colours,
 * until the text or the table runs out.
 */
#include "files/palette_file.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "files/file_io.h"

namespace {

// Far more than 20 palettes can take; a larger file is not a palette file.
constexpr std::uint64_t MaxPaletteFileSize = 16u << 20;

constexpr PaletteEntry MakePepto()
{
    PaletteEntry p{};
    const char name[] = "Pepto";
    // sizeof counts the terminator, so it is copied with the name.
    for (std::size_t i = 0; i < sizeof name; ++i)
        p.name[i] = name[i];
    p.colours = {0x000000, 0xFFFFFF, 0x68372B, 0x70A4B2, 0x6F3D86, 0x588D43, 0x352879, 0xB8C76F,
                 0x6F4F25, 0x433900, 0x9A6759, 0x444444, 0x6C6C6C, 0x9AD284, 0x6C5EB5, 0x959595};
    return p;
}

bool EndsColour(int c)
{
    // A carriage return is not listed: ReadHexColour passes over it as a non-digit and stops at
    // the newline after it.
    return c == ' ' || c == ',' || c == ';' || c == '\n' || c == -1;
}

// The file must open for reading and updating, as the editor always asked;
// a read-only file counts as missing.
bool OpensForUpdate(const std::string& fileName)
{
    std::FILE* f = std::fopen(fileName.c_str(), "r+");
    if (!f)
        return false;
    std::fclose(f);
    return true;
}

}  // namespace

const PaletteEntry PeptoPalette = MakePepto();

bool IsHexDigit(int c)
{
    return HexDigitValue(c) >= 0;
}

int HexDigitValue(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

int ParseHex6(const char* digits)
{
    // The six characters must be hex digits, since the -1 for another character would be added
    // into the value. ReadHexColour stores nothing else.
    int value = 0;
    for (int i = 0; i < 6; ++i)
        value = value * 16 + HexDigitValue(static_cast<unsigned char>(digits[i]));
    return value;
}

std::optional<PaletteText> OpenPaletteFile(const std::string& fileName)
{
    std::error_code ec;
    if (fileName.empty() || !std::filesystem::is_regular_file(fileName, ec) || !OpensForUpdate(fileName))
        return std::nullopt;
    FileBytes file = ReadRegularFile(fileName, MaxPaletteFileSize);
    if (file.status != ReadStatus::Ok || file.bytes.empty())
        return std::nullopt;
    PaletteText text;
    text.bytes = std::move(file.bytes);
    return text;
}

bool ReadQuotedString(PaletteText& file, char* buffer, int limit)
{
    int c;
    do {
        c = file.Get();
        if (c == -1)
            return false;
    } while (c != '"');
    int length = 0;
    for (;;) {
        c = file.Get();
        if (c == -1)
            return false;
        if (c == '"')
            break;
        // Tested before the store, which keeps buffer[limit] free for the terminator: with limit
        // 31, a 31-character name fits and a 32nd character fails.
        if (length >= limit)
            return false;  // too long: nothing is written past the field
        buffer[length++] = static_cast<char>(c);
    }
    buffer[length] = '\0';
    return true;
}

int ReadHexColour(PaletteText& file)
{
    int c;
    do {
        c = file.Get();
        if (c == -1)
            return -1;
    } while (c != '#');
    char digits[7];
    int count = 0;
    // The loop takes up to seven digits so that an overlong colour is noticed: "#1234567" counts 7
    // and gives -1, as does "#12345". Other characters between the digits are skipped, so
    // "#12x3456" reads as 0x123456.
    while (count < 7) {
        c = file.Get();
        if (EndsColour(c))
            break;
        if (IsHexDigit(c))
            digits[count++] = static_cast<char>(c);
    }
    return count == 6 ? ParseHex6(digits) : -1;
}

int LoadPaletteFile(const std::string& fileName, PaletteEntry* table, int capacity)
{
    std::optional<PaletteText> file = OpenPaletteFile(fileName);
    if (!file)
        return -1;
    int count = 0;
    while (table && count < capacity) {
        char name[PaletteNameSize];
        if (!ReadQuotedString(*file, name, PaletteNameLimit))
            break;
        // count moves on only after sixteen colours, so the next palette overwrites the slot of an
        // incomplete one. If none follows, that slot stays partly filled beyond the returned
        // count.
        PaletteEntry& entry = table[count];
        // Clearing the field first leaves zeros behind the shorter name, which also terminate it.
        entry.name = {};
        for (std::size_t i = 0; i < PaletteNameSize && name[i]; ++i)
            entry.name[i] = name[i];
        std::size_t stored = 0;
        while (stored < entry.colours.size()) {
            const int colour = ReadHexColour(*file);
            if (colour < 0)
                break;
            entry.colours[stored++] = static_cast<std::uint32_t>(colour);
        }
        if (stored == entry.colours.size())
            ++count;
    }
    return count;
}

int LoadPalettes(const std::string& directory, PaletteEntry* table, int capacity)
{
    return LoadPaletteFile((std::filesystem::path(directory) / PaletteFileName).string(), table, capacity);
}
