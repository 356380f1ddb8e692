#pragma once
// Builds VICE snapshot files in the emulator's layout: the magic text and
// 0x1A, major and minor version, a 16-byte machine name, then modules of a
// 16-byte name, major and minor version, a 32-bit length and their data.
// C64MEM's data is the CPU port data and direction, EXROM, GAME, then RAM.

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <algorithm>
#include <vector>

namespace vice {

using Bytes = std::vector<std::uint8_t>;

inline void PutName(Bytes& out, const char* name)
{
    const std::string text(name);
    Bytes field(16, 0);
    std::copy_n(text.begin(), std::min<std::size_t>(text.size(), field.size()), field.begin());
    out.insert(out.end(), field.begin(), field.end());
}

inline void PutModule(Bytes& out, const char* name, const Bytes& data)
{
    PutName(out, name);
    out.push_back(1);  // major
    out.push_back(0);  // minor
    const std::uint32_t size = static_cast<std::uint32_t>(22 + data.size());
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<std::uint8_t>(size >> (8 * i)));
    out.insert(out.end(), data.begin(), data.end());
}

inline Bytes Header()
{
    const char magic[] = "VICE Snapshot File\x1A";
    Bytes out(magic, magic + 19);
    out.push_back(1);  // major
    out.push_back(1);  // minor
    PutName(out, "C64");
    return out;
}

inline Bytes MemoryModuleData(const std::vector<std::uint8_t>& ram)
{
    Bytes data = {0x37, 0x2F, 0x01, 0x01};
    data.insert(data.end(), ram.begin(), ram.end());
    return data;
}

inline std::vector<std::uint8_t> DistinctRam()
{
    std::vector<std::uint8_t> ram(65536);
    for (std::size_t a = 0; a < ram.size(); ++a)
        ram[a] = static_cast<std::uint8_t>((a >> 8) * 3 + a);
    return ram;
}

// A full snapshot: a CPU module, the memory module, a trailing module.
inline Bytes Snapshot(const std::vector<std::uint8_t>& ram)
{
    Bytes out = Header();
    PutModule(out, "MAINCPU", Bytes(30, 0x11));
    PutModule(out, "C64MEM", MemoryModuleData(ram));
    PutModule(out, "VIC-II", Bytes(100, 0x22));
    return out;
}

}  // namespace vice
