// Loading and saving a version-4 project of a 4096 x 4096 map and 6400
// characters, against one fread / fwrite of the same bytes in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/ratio.h"
#include "files/project_file.h"

namespace fs = std::filesystem;

namespace {

// Input shared by both benchmarks: one project built in memory and saved once, whose file size
// sets the length of the plain reads and writes. Members initialise in declaration order, so dir
// must stay above the paths built from it.
struct BenchFiles {
    // The process id keeps runs going on at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("mozaro_bench_" + std::to_string(::getpid()));
    std::string project = (dir / "big.zbk").string();
    std::string saved = (dir / "saved.zbk").string();
    std::string raw = (dir / "raw.bin").string();
    Project source;
    std::uintmax_t size = 0;

    BenchFiles()
    {
        fs::create_directories(dir);
        InitDefaultProject(source);
        AllocateProject(source, 5, 256, 4096, 4096, 0);  // 6400 characters, one per cell
        ResetProject(source, 1);
        for (std::size_t i = 0; i < source.charSet->data.size(); ++i)
            source.charSet->data[i] = static_cast<std::uint8_t>(i * 7 + 1);
        // Keeps bits 24 to 31 of the product, so neighbouring cells differ widely: cell 1 gives
        // 0x9E, cell 2 gives 0x3C.
        for (std::size_t i = 0; i < source.map->cells.size(); ++i)
            source.map->cells[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
        source.ramMode = RamPerTile;
        if (SaveProject(source, project) != 1)
            std::abort();
        size = fs::file_size(project);
    }
    ~BenchFiles() { fs::remove_all(dir); }
};

// Built on the first call, outside the timed work, and destroyed at normal exit, which removes the
// folder; an abort skips that and leaves it behind.
BenchFiles& Files()
{
    static BenchFiles files;
    return files;
}

void FreadWhole(const std::string& path, std::size_t size)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // Left uninitialised, so the reference doesn't pay for zeroing memory that fread overwrites at
    // once.
    auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    if (!f || std::fread(buffer.get(), 1, size, f) != size)
        std::abort();
    std::fclose(f);
    benchmark::DoNotOptimize(buffer[size / 2]);
}

void FwriteWhole(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size)
        std::abort();
    // Closing flushes what stdio still buffers, so that cost counts towards the reference.
    std::fclose(f);
}

constexpr double FileTarget = 3;

void BM_LoadProjectV4(benchmark::State& state)
{
    BenchFiles& files = Files();
    // One project serves every iteration, so each load after the first replaces an already loaded
    // one.
    Project project;
    InitDefaultProject(project);
    FreadWhole(files.project, files.size);  // warm the page cache
    auto load = [&] {
        if (LoadProject(project, files.project) != LoadOk)
            std::abort();
    };
    TimeAgainstReference(state, FileTarget, load, [&files] { FreadWhole(files.project, files.size); });
    state.SetBytesProcessed(static_cast<std::int64_t>(files.size) * state.iterations());
}

void BM_SaveProjectV4(benchmark::State& state)
{
    BenchFiles& files = Files();
    // Zero-filled before timing starts; only its length has to match the project file.
    const auto image = std::make_unique<std::uint8_t[]>(files.size);
    auto save = [&files] {
        if (SaveProject(files.source, files.saved) != 1)
            std::abort();
    };
    TimeAgainstReference(state, FileTarget, save, [&] { FwriteWhole(files.raw, image.get(), files.size); });
    state.SetBytesProcessed(static_cast<std::int64_t>(files.size) * state.iterations());
}

}  // namespace

BENCHMARK(BM_LoadProjectV4)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveProjectV4)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
