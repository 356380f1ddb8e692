// The map's slides and flips on a 4096 x 4096 map: the model operations
// alone, and the Edit commands from the menu on the Map page (the snapshot
// and the Map page refresh included), beside a memcpy of the map in the same
// run. Runs the window offscreen.

#include "bench/window_bench.h"

#include "model/map.h"

namespace {

constexpr std::int32_t Side = 4096;
constexpr std::size_t MapBytes = std::size_t{Side} * Side;

// Past this many snapshots the history is restarted, untimed: every slide
// changes the whole map, and a full history would hold 101 copies of it.
constexpr std::int32_t HistoryKept = 8;

void BM_MapCommandsMemcpyMap(benchmark::State& state)
{
    MemcpyReference(state, MapBytes);
}
BENCHMARK(BM_MapCommandsMemcpyMap)->Unit(benchmark::kMillisecond);

void MapOperation(benchmark::State& state, void (*operation)(Project&))
{
    Project project;
    MakeBusyProject(project, 1, Side, Side);
    for (auto _ : state) {
        operation(project);
        benchmark::ClobberMemory();
    }
}
BENCHMARK_CAPTURE(MapOperation, SlideMapUp, SlideMapUp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapOperation, SlideMapDown, SlideMapDown)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapOperation, SlideMapLeft, SlideMapLeft)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapOperation, SlideMapRight, SlideMapRight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapOperation, FlipMapTB, FlipMapTB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MapOperation, FlipMapLR, FlipMapLR)->Unit(benchmark::kMillisecond);

void EditCommandFromTheMenu(benchmark::State& state, ui::MenuItem* TForm1::* item)
{
    auto form = BusyWindow(1, Side, Side);
    form->Radio80x50->SetChecked(true);
    form->ShowPage(form->TabSheet_Map);
    form->PageControl1Change();
    form->ResetUndoHistories();
    for (auto _ : state) {
        if (MapUndo.position >= HistoryKept) {
            state.PauseTiming();
            form->ResetUndoHistories();
            state.ResumeTiming();
        }
        (form.get()->*item)->Click();
    }
}
BENCHMARK_CAPTURE(EditCommandFromTheMenu, ScrollUp, &TForm1::Mnu_SlideUp)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EditCommandFromTheMenu, ScrollDown, &TForm1::Mnu_SlideDown)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EditCommandFromTheMenu, ScrollLeft, &TForm1::Mnu_SlideLeft)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EditCommandFromTheMenu, ScrollRight, &TForm1::Mnu_SlideRight)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EditCommandFromTheMenu, FlipTB, &TForm1::Mnu_FlipTB)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EditCommandFromTheMenu, FlipLR, &TForm1::Mnu_FlipLR)->Unit(benchmark::kMillisecond);

}  // namespace

#include "bench/offscreen_main.h"
