// The map history of a 4096 x 4096 map, against a plain copy of the map in
// the same run: a push after one changed cell, a page scroll and its push
// over a history that grows from a reset as a session's does, and the
// memory each leaves held.
#include <benchmark/benchmark.h>

#include <vector>
#include <memory>

#include "bench/ratio.h"
#include "model/history.h"
#include "model/map.h"

namespace {

constexpr std::int32_t Side = 4096;
constexpr std::size_t MapBytes = static_cast<std::size_t>(Side) * Side;
constexpr int SessionSteps = 100;

TileMap BigMap()
{
    return TileMap{Side, Side, std::vector<std::uint8_t>(MapBytes, 3)};
}

// Neighbours differ, so a scroll changes every cell.
TileMap PatternedMap()
{
    TileMap map = BigMap();
    for (std::size_t i = 0; i < MapBytes; ++i)
        map.cells[i] = static_cast<std::uint8_t>((i % Side) * 7 + i / Side);
    return map;
}

double PerMap(std::size_t bytes)
{
    return static_cast<double>(bytes) / static_cast<double>(MapBytes);
}

void BM_PushMapHistoryOneCellChanged(benchmark::State& state)
{
    TileMap map = BigMap();
    auto history = std::make_unique<MapHistory>();
    ResetMapHistory(*history, map);
    MemcpyOf reference(MapBytes);
    RatioTimer timer(state, 3);
    std::size_t cell = 0;
    for (auto _ : state) {
        cell = (cell + 7919 * 131) % MapBytes;
        map.cells[cell] = static_cast<std::uint8_t>(map.cells[cell] + 1);
        timer.TimeOperation([&] { PushMapHistory(*history, map); });
        timer.TimeReference(reference);
    }
}
BENCHMARK(BM_PushMapHistoryOneCellChanged)->UseManualTime()->Unit(benchmark::kMillisecond);

void SlideAndPush(Project& project, MapHistory& history)
{
    SlideMapLeft(project);
    PushMapHistory(history, *project.map);
}

// Page scrolls and their pushes, one step an iteration, after stepsBefore
// untimed ones from a reset: the median step against target, the slowest
// against worst_target; held_per_map against held_target (the history held
// 101 maps here before its blocks, one more is allowed).
void SlideAndPushSteps(benchmark::State& state, int stepsBefore)
{
    Project project;
    *project.map = PatternedMap();
    auto history = std::make_unique<MapHistory>();
    ResetMapHistory(*history, *project.map);
    for (int n = 0; n < stepsBefore; ++n)
        SlideAndPush(project, *history);
    MemcpyOf reference(MapBytes);
    {
        RatioTimer timer(state, 5);
        for (auto _ : state) {
            timer.TimeOperation([&] { SlideAndPush(project, *history); });
            timer.TimeReference(reference);
        }
    }
    state.counters["worst_target"] = 10;
    state.counters["held_per_map"] = PerMap(HistoryHeldBytes(*history));
    state.counters["held_target"] = 102;
}

// From a reset to a full history, as a session starts.
void BM_SlideMapLeftAndPush(benchmark::State& state)
{
    SlideAndPushSteps(state, 0);
}
BENCHMARK(BM_SlideMapLeftAndPush)->UseManualTime()->Iterations(SessionSteps)->Unit(benchmark::kMillisecond);

// Once the history is full, as the rest of a long session goes: each push
// drops the oldest snapshot.
void BM_SlideMapLeftAndPushAtTheCap(benchmark::State& state)
{
    SlideAndPushSteps(state, SessionSteps);
}
BENCHMARK(BM_SlideMapLeftAndPushAtTheCap)->UseManualTime()->Iterations(SessionSteps)->Unit(benchmark::kMillisecond);

// Not a timing: reports the held bytes after a reset and 100 one-cell
// pushes (101 snapshots) as counters; held_per_map against held_target.
void BM_MapHistoryMemory(benchmark::State& state)
{
    std::size_t held = 0, references = 0;
    for (auto _ : state) {
        TileMap map = BigMap();
        auto history = std::make_unique<MapHistory>();
        ResetMapHistory(*history, map);
        for (int n = 0; n < SessionSteps; ++n) {
            const std::size_t cell = (static_cast<std::size_t>(n) * 7919 * 131) % MapBytes;
            map.cells[cell] = static_cast<std::uint8_t>(map.cells[cell] + 1);
            PushMapHistory(*history, map);
        }
        held = HistoryHeldBytes(*history);
        references = 0;
        for (const MapSnapshot& slot : history->snapshots)
            references += slot.cells.chunks.capacity() * sizeof(slot.cells.chunks[0]);
    }
    state.counters["held_MiB"] = static_cast<double>(held) / (1024.0 * 1024.0);
    state.counters["held_per_map"] = PerMap(held);
    state.counters["held_target"] = 3;
    state.counters["chunk_refs_MiB"] = static_cast<double>(references) / (1024.0 * 1024.0);
}
BENCHMARK(BM_MapHistoryMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
