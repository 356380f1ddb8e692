// Pushing a 4096 x 4096 map onto the map history after one changed cell,
// against a plain copy of the map, and the memory the history holds after
// a reset and 100 such pushes.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>

#include "model/history.h"

namespace {

// Measures what a map snapshot costs in time and in memory. BigMap supplies the same uniform map
// to all three benchmarks, and each history is reset with that map before the first push. The
// edits step through the map by a fixed distance, so every run changes the same sequence of cells.
constexpr std::int32_t Side = 4096;
constexpr std::size_t MapBytes = static_cast<std::size_t>(Side) * Side;

TileMap BigMap()
{
    return TileMap{Side, Side, std::vector<std::uint8_t>(MapBytes, 3)};
}

void BM_MemcpyMap(benchmark::State& state)
{
    const TileMap map = BigMap();
    std::vector<std::uint8_t> copy(MapBytes);
    for (auto _ : state) {
        std::memcpy(copy.data(), map.cells.data(), MapBytes);
        benchmark::DoNotOptimize(copy.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MapBytes));
}
BENCHMARK(BM_MemcpyMap)->Unit(benchmark::kMillisecond);

void BM_PushMapHistoryOneCellChanged(benchmark::State& state)
{
    TileMap map = BigMap();
    auto history = std::make_unique<MapHistory>();
    ResetMapHistory(*history, map);
    std::size_t cell = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Moves on by 1037389 cells, about 253 rows. The step is odd and MapBytes a power of two,
        // so every cell is visited before one repeats.
        cell = (cell + 7919 * 131) % MapBytes;
        // Wraps from 255 to 0, so the cell always gets a new value and each push sees a real
        // change.
        map.cells[cell] = static_cast<std::uint8_t>(map.cells[cell] + 1);
        state.ResumeTiming();
        PushMapHistory(*history, map);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MapBytes));
}
BENCHMARK(BM_PushMapHistoryOneCellChanged)->Unit(benchmark::kMillisecond);

// Not a timing: reports the held bytes after a reset and 100 pushes
// (101 snapshots) as counters.
void BM_MapHistoryMemory(benchmark::State& state)
{
    std::size_t held = 0, pointers = 0;
    for (auto _ : state) {
        TileMap map = BigMap();
        auto history = std::make_unique<MapHistory>();
        ResetMapHistory(*history, map);
        for (int n = 0; n < 100; ++n) {
            const std::size_t cell = (static_cast<std::size_t>(n) * 7919 * 131) % MapBytes;
            map.cells[cell] = static_cast<std::uint8_t>(map.cells[cell] + 1);
            PushMapHistory(*history, map);
        }
        held = HistoryHeldBytes(*history);
        pointers = 0;
        // Sums the lists of chunks by capacity rather than size, so reserved but unfilled entries
        // count too.
        for (const MapSnapshot& slot : history->snapshots)
            pointers += slot.cells.chunks.capacity() * sizeof(slot.cells.chunks[0]);
    }
    state.counters["held_MiB"] = static_cast<double>(held) / (1024.0 * 1024.0);
    // In units of one plain map: 101 full copies would read 101, and storage shared between
    // snapshots brings it down.
    state.counters["held_per_map"] = static_cast<double>(held) / static_cast<double>(MapBytes);
    state.counters["chunk_refs_MiB"] = static_cast<double>(pointers) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MapHistoryMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
