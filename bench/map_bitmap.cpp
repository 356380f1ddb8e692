// Saving the map as a bitmap against plain fwrite of the same number of
// bytes in the same folder, measured in the same run; and the refusal of a
// map too large for the file format, which must allocate nothing.
//
// Peak memory: the growth of the process's peak resident size over the run
// (peak_MiB; this program runs the bitmap first, so the growth is the
// writer's) and the writer's own buffers (peak_buffer_MiB).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "bench/busy_project.h"
#include "bench/ratio.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <span>
#include <vector>

#include "editor/map_bitmap.h"
#include "files/palette_file.h"

namespace {

std::atomic<std::size_t> AllocatedBytes{0};

double MaxRssMiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // KiB on Linux
}

PaletteTables Tables()
{
    PaletteTables tables;
    ApplyPalette(tables, std::span<const std::uint32_t, 16>(PeptoPalette.colours));
    return tables;
}

const std::string Target = "bench_map_bitmap.bmp";
// Before any benchmark ran (the benchmark function runs several times).
const double StartRssMiB = MaxRssMiB();

// The same number of bytes with fwrite, in pieces of the size the writer
// uses for one pixel row.
class FwriteOf {
public:
    FwriteOf(std::size_t bytes, std::size_t rowBytes) : bytes_(bytes), row_(rowBytes, 0x5A) {}
    void operator()()
    {
        std::FILE* file = std::fopen(Target.c_str(), "wb");
        if (!file)
            std::abort();
        for (std::size_t left = bytes_; left > 0;) {
            const std::size_t n = std::min(left, row_.size());
            std::fwrite(row_.data(), 1, n, file);
            left -= n;
        }
        std::fclose(file);
    }

private:
    std::size_t bytes_;
    std::vector<std::uint8_t> row_;
};

// 256 x 256 cells of 4 x 4 tiles: 8192 x 8192 pixels, a 256 MiB file. The
// bitmap and the fwrite each replace the other's file, so both pay for
// replacing one of the same size.
void MapBitmap256(benchmark::State& state)
{
    Project project;
    MakeBusyProject(project, 4, 256, 256);
    const PaletteTables tables = Tables();
    MapBitmapStats stats;
    constexpr std::size_t Width = 8192;
    constexpr std::size_t FileBytes = 54 + Width * Width * 4;
    auto write = [&] {
        if (!WriteMapBitmap(project, tables, Target, {}, &stats))
            state.SkipWithError("not written");
    };
    write();  // the reference must write as many bytes as the bitmap holds
    if (std::filesystem::file_size(Target) != FileBytes)
        state.SkipWithError("the bitmap is not of the size the fwrite writes");
    TimeAgainstReference(state, 3, write, FwriteOf(FileBytes, Width * 4));
    std::filesystem::remove(Target);
    state.SetBytesProcessed(static_cast<std::int64_t>(FileBytes * state.iterations()));
    state.counters["peak_MiB"] = MaxRssMiB() - StartRssMiB;
    state.counters["peak_target_MiB"] = 64;
    state.counters["peak_buffer_MiB"] = static_cast<double>(stats.peakBufferBytes) / (1 << 20);
}
BENCHMARK(MapBitmap256)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// 1024 x 1024 cells of 4 x 4 tiles: 32768 x 32768 pixels, 4 GiB: refused.
void MapBitmapRefused1024(benchmark::State& state)
{
    Project project;
    MakeBusyProject(project, 4, 1024, 1024);
    const PaletteTables tables = Tables();
    std::size_t allocated = 0;
    for (auto _ : state) {
        const std::size_t before = AllocatedBytes.load();
        const bool written = WriteMapBitmap(project, tables, Target);
        allocated = std::max(allocated, AllocatedBytes.load() - before);
        if (written)
            state.SkipWithError("a 4 GiB picture was written");
    }
    state.counters["allocated_bytes"] = static_cast<double>(allocated);
}
BENCHMARK(MapBitmapRefused1024);

}  // namespace

// Every allocation of this program is counted, so the refusal can show it allocates nothing.
void* operator new(std::size_t size)
{
    AllocatedBytes += size;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept
{
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    std::free(p);
}

BENCHMARK_MAIN();
