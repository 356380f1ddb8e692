// The palette file reader on any text: never more palettes than the table
// holds, nothing written past it, every name terminated within its field.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "files/palette_file.h"

namespace {

// The process id in the name keeps parallel fuzzing processes apart. The file goes when the static
// object is destroyed at normal exit; an abort leaves it in place.
struct ScratchFile {
    std::string path = "/tmp/fuzz_palette_" + std::to_string(::getpid()) + ".pal";
    ~ScratchFile() { std::remove(path.c_str()); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const ScratchFile scratch;
    const std::string& path = scratch.path;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f)
        return 0;
    if (size)
        std::fwrite(data, 1, size, f);
    std::fclose(f);

    constexpr int capacity = 4;
    PaletteEntry table[capacity + 1];
    // The entry past the capacity is a guard: the reader is told of four entries, so a changed
    // byte here means it wrote a fifth.
    std::memset(&table[capacity], 0xA5, sizeof table[capacity]);
    const int count = LoadPaletteFile(path, table, capacity);
    // An empty input must give -1 and a longer one must not, so one byte or more has to yield 0 to
    // 4.
    if (count < -1 || count > capacity || (size == 0 && count != -1) || (size > 0 && count == -1))
        std::abort();
    for (int i = 0; i < count; ++i)
        if (std::memchr(table[i].name.data(), 0, PaletteNameSize) == nullptr)
            std::abort();
    for (std::size_t i = 0; i < sizeof table[capacity]; ++i)
        if (reinterpret_cast<const std::uint8_t*>(&table[capacity])[i] != 0xA5)
            std::abort();
    return 0;
}
