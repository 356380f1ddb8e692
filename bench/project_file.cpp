// Loading and saving a version-4 project of a 4096 x 4096 map and 6400
// characters, against one fread / fwrite of the same bytes in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "files/project_file.h"

namespace fs = std::filesystem;

namespace {

// Times LoadProject and SaveProject by hand and sets each against one raw read or write of as many
// bytes. BenchFiles builds the large project, saves it in a temporary folder of its own and
// removes that folder when destroyed; Files shares the one instance between both benchmarks. Each
// iteration runs the raw pass first, then the project call, and hands only the latter's time to
// the library. A load or save that reports failure aborts the program, so it yields no figure.
struct BenchFiles {
    // Must stay the first member: the paths below are built from it in declaration order. The
    // process id keeps simultaneous runs apart.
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
        // Keeps bits 24 to 31 of the product, which scatters the tiles: cell 1 gets 0x9E and cell
        // 2 gets 0x3C.
        for (std::size_t i = 0; i < source.map->cells.size(); ++i)
            source.map->cells[i] = static_cast<std::uint8_t>((i * 2654435761u) >> 24);
        source.ramMode = RamPerTile;
        if (SaveProject(source, project) != 1)
            std::abort();
        size = fs::file_size(project);
    }
    ~BenchFiles() { fs::remove_all(dir); }
};

// Built on the first call, so the costly set-up happens once and falls outside the hand-taken
// times.
BenchFiles& Files()
{
    static BenchFiles files;
    return files;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

double FreadWhole(const std::string& path, std::size_t size)
{
    const auto t0 = Clock::now();
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // Left uninitialised, so no zeroing pass is added to the time of the read; the allocation
    // itself is included.
    auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(size);
    if (!f || std::fread(buffer.get(), 1, size, f) != size)
        std::abort();
    std::fclose(f);
    benchmark::DoNotOptimize(buffer[size / 2]);
    const auto t1 = Clock::now();
    return Seconds(t0, t1);
}

double FwriteWhole(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    const auto t0 = Clock::now();
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f || std::fwrite(data, 1, size, f) != size)
        std::abort();
    // Closing flushes what stdio still buffers, so it has to come before the clock is read.
    std::fclose(f);
    return Seconds(t0, Clock::now());
}

void BM_LoadProjectV4(benchmark::State& state)
{
    BenchFiles& files = Files();
    Project project;
    InitDefaultProject(project);
    FreadWhole(files.project, files.size);  // warm the page cache
    double load = 0, fread = 0;
    for (auto _ : state) {
        fread += FreadWhole(files.project, files.size);
        const auto t0 = Clock::now();
        if (LoadProject(project, files.project) != LoadOk)
            std::abort();
        const double t = Seconds(t0, Clock::now());
        load += t;
        // The benchmark is registered with UseManualTime, so this value is what counts and the raw
        // read stays out of it.
        state.SetIterationTime(t);
    }
    state.counters["load_ms"] = load * 1000 / state.iterations();
    state.counters["fread_ms"] = fread * 1000 / state.iterations();
    // Total over total, so a load of 30 ms beside a read of 10 ms gives 3.
    state.counters["ratio"] = load / fread;
    state.SetBytesProcessed(static_cast<std::int64_t>(files.size) * state.iterations());
}

void BM_SaveProjectV4(benchmark::State& state)
{
    BenchFiles& files = Files();
    // Zero-filled, since only the number of bytes matters to the raw write.
    const auto image = std::make_unique<std::uint8_t[]>(files.size);
    double save = 0, fwrite = 0;
    for (auto _ : state) {
        fwrite += FwriteWhole(files.raw, image.get(), files.size);
        const auto t0 = Clock::now();
        if (SaveProject(files.source, files.saved) != 1)
            std::abort();
        const double t = Seconds(t0, Clock::now());
        save += t;
        state.SetIterationTime(t);
    }
    state.counters["save_ms"] = save * 1000 / state.iterations();
    state.counters["fwrite_ms"] = fwrite * 1000 / state.iterations();
    state.counters["ratio"] = save / fwrite;
    state.SetBytesProcessed(static_cast<std::int64_t>(files.size) * state.iterations());
}

}  // namespace

// The two seconds are counted in the hand-taken time, so the raw passes make the real run longer.
BENCHMARK(BM_LoadProjectV4)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SaveProjectV4)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
