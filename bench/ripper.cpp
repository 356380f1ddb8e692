// One step of the snapshot ripper's map scroll bar with a 4096 x 4096 map:
// the rip of 16 MiB, the labels and the main window's DrawMap, against a
// memcpy of the map's bytes in the same run. Runs the windows offscreen.

#include "bench/window_bench.h"

#include <memory>

#include "editor/Form1.h"
#include "model/map.h"
#include "ripper/FormRipper.h"
#include "ripper/snapshot.h"

namespace {

constexpr std::int32_t MapSide = 4096;
constexpr std::size_t MapBytes = std::size_t{MapSide} * MapSide;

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
    if (CurrentProject->map->cells.size() != MapBytes ||
        ripper.Label_Map->Caption() != "Map : 1 ($0100 - $10000FF)") {
        state.SkipWithError("the map is not 4096 x 4096");
        return;
    }
    int page = 0;
    auto step = [&] {
        page = page == 0 ? 1 : 0;
        ripper.ScrollBar_Map->SetPosition(page);
        benchmark::DoNotOptimize(CurrentProject->map->cells.data());
    };
    TimeAgainstReference(state, 3, step, MemcpyOf(MapBytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * MapBytes));
}
BENCHMARK(BM_RipperMapScrollStep4096x4096)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

#include "bench/offscreen_main.h"
