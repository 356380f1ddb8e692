// One step of the snapshot ripper's map scroll bar with a 4096 x 4096 map:
// the rip of 16 MiB, the labels and the main window's DrawMap, beside a
// memcpy of the map's bytes in the same run. Runs the windows offscreen.

#include "bench/window_bench.h"

#include <cstring>
#include <memory>
#include <vector>

#include "editor/Form1.h"
#include "model/map.h"
#include "ripper/FormRipper.h"
#include "ripper/snapshot.h"

namespace {

constexpr std::int32_t MapSide = 4096;

void BM_RipperMapScrollStep4096x4096(benchmark::State& state)
{
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    MakeRipperProject(*CurrentProject);
    ResizeMap(*CurrentProject, MapSide, MapSide);
    form->RefreshAllViews();
    TFormRipper ripper(form.get());
    ripper.UpDown_MapWidth->SetPosition(MapSide);
    ripper.UpDown_MapHeight->SetPosition(MapSide);
    for (std::size_t a = 0; a < RamImage.size(); ++a)
        RamImage[a] = static_cast<std::uint8_t>(a * 7);
    ripper.ScrollBar_Map->SetPosition(1);
    if (CurrentProject->map->cells.size() != static_cast<std::size_t>(MapSide) * MapSide ||
        ripper.Label_Map->Caption() != "Map : 1 ($0100 - $10000FF)") {
        state.SkipWithError("the map is not 4096 x 4096");
        return;
    }
    int page = 0;
    for (auto _ : state) {
        page = page == 0 ? 1 : 0;
        ripper.ScrollBar_Map->SetPosition(page);
        benchmark::DoNotOptimize(CurrentProject->map->cells.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * MapSide * MapSide);
}
BENCHMARK(BM_RipperMapScrollStep4096x4096)->Unit(benchmark::kMillisecond);

void BM_MemcpyOfA4096x4096Map(benchmark::State& state)
{
    MemcpyReference(state, static_cast<std::size_t>(MapSide) * MapSide);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * MapSide * MapSide);
}
BENCHMARK(BM_MemcpyOfA4096x4096Map)->Unit(benchmark::kMillisecond);

}  // namespace

#include "bench/offscreen_main.h"
