// Compression of distinct characters grows near-linearly with the set;
// removing unused tiles costs a few map copies. Each is timed against its
// reference in the same run.

#include <benchmark/benchmark.h>

#include <cstring>
#include <numeric>
#include <random>
#include <vector>

#include "bench/ratio.h"
#include "model/compress.h"
#include "model/unused_tiles.h"

namespace {

// Times character compression and the removal or clearing of unused tiles on hand-built projects,
// with a memcpy of a map-sized buffer as the yardstick. Allocate gives every tile cell its own
// character, and each project benchmark then writes the characters or map cells its case needs.
// Compression and removal alter the project they are given, so those two keep an untouched
// original and copy it back before each call.
void Allocate(Project& p, int tileSize, int tileCount, int mapWidth, int mapHeight)
{
    p.tileSize = tileSize;
    p.tileCount = tileCount;
    const auto cells = static_cast<std::size_t>(tileSize * tileSize * tileCount);
    p.charSet->count = static_cast<std::int32_t>(cells);
    p.charSet->data.assign(cells * CharBytes, 0);
    p.cellChars.resize(cells);
    // Cell i points at character i, so no two cells share one: 256 tiles of 5 x 5 give characters
    // 0 to 6399.
    std::iota(p.cellChars.begin(), p.cellChars.end(), 0u);
    p.cellAttribs.assign(cells, DefaultCellAttrib);
    p.map->width = mapWidth;
    p.map->height = mapHeight;
    p.map->cells.assign(static_cast<std::size_t>(mapWidth) * static_cast<std::size_t>(mapHeight), 0);
}

// Every character distinct: no merge shortcut applies.
void DistinctChars(Project& p)
{
    for (std::size_t c = 0; c < static_cast<std::size_t>(p.charSet->count); ++c) {
        std::uint8_t* bytes = p.charSet->data.data() + c * CharBytes;
        // The index is split over two bytes, which keeps up to 65536 characters distinct;
        // character 300 starts with 0x2C, 0x01.
        bytes[0] = static_cast<std::uint8_t>(c);
        bytes[1] = static_cast<std::uint8_t>(c >> 8);
        bytes[2] = 0xA5;
    }
}

// A project of distinct characters, restored to its expanded state before
// each compress.
class ExpandedProject {
public:
    explicit ExpandedProject(int tileCount)
    {
        Allocate(original_, 5, tileCount, 8, 5);
        DistinctChars(original_);
        Allocate(project_, 5, tileCount, 8, 5);
    }
    void Restore()
    {
        project_.charSet->data = original_.charSet->data;
        project_.charSet->count = original_.charSet->count;
        project_.cellChars = original_.cellChars;
    }
    void Compress()
    {
        CompressCharSet(project_, CompressOptions{});
        benchmark::DoNotOptimize(project_.charSet->data.data());
    }

private:
    Project original_, project_;
};

// Four times the tiles may take at most six times as long.
void CompressDistinct256(benchmark::State& state)
{
    ExpandedProject tiles256(256), tiles64(64);
    RatioTimer timer(state, 6);
    for (auto _ : state) {
        tiles256.Restore();
        timer.TimeOperation([&] { tiles256.Compress(); });
        tiles64.Restore();
        timer.TimeReference([&] { tiles64.Compress(); });
    }
    state.SetLabel("tiles of 5 x 5, against 64 of them");
}
BENCHMARK(CompressDistinct256)->UseManualTime()->Unit(benchmark::kMicrosecond);

constexpr int MapEdge = 4096;
constexpr std::size_t MapBytes = static_cast<std::size_t>(MapEdge) * MapEdge;

// 256 tiles of 4 x 4; the map uses every tile (arg 1) or every other one
// (arg 2), so the renumbering pass runs in full.
void RemoveUnused(benchmark::State& state)
{
    const auto stride = static_cast<unsigned>(state.range(0));
    Project original;
    Allocate(original, 4, 256, MapEdge, MapEdge);
    std::mt19937 rng(1);
    for (auto& cell : original.map->cells)
        cell = static_cast<std::uint8_t>((rng() % (256 / stride)) * stride);
    Project p;
    Allocate(p, 4, 256, 0, 0);
    p.map->width = MapEdge;
    p.map->height = MapEdge;
    p.map->cells = original.map->cells;
    MemcpyOf memcpyOfTheMap(MapBytes);
    RatioTimer timer(state, 6);
    for (auto _ : state) {
        std::memcpy(p.map->cells.data(), original.map->cells.data(), MapBytes);
        p.tileCount = 256;
        p.charSet->data = original.charSet->data;
        p.charSet->count = original.charSet->count;
        p.cellChars = original.cellChars;
        p.cellAttribs = original.cellAttribs;
        timer.TimeOperation([&] {
            RemoveUnusedTiles(p);
            benchmark::DoNotOptimize(p.map->cells.data());
        });
        timer.TimeReference(memcpyOfTheMap);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MapBytes));
}
BENCHMARK(RemoveUnused)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// Nothing is restored between passes, so from the second one on the call works on the project as
// the previous pass left it.
void ClearUnused(benchmark::State& state)
{
    Project p;
    Allocate(p, 4, 256, MapEdge, MapEdge);
    std::mt19937 rng(2);
    for (auto& cell : p.map->cells)
        cell = static_cast<std::uint8_t>((rng() % 128) * 2);
    for (auto _ : state) {
        ClearUnusedTiles(p);
        benchmark::DoNotOptimize(p.charSet->data.data());
    }
}
BENCHMARK(ClearUnused)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
