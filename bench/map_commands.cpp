// The map's slides and flips on a 4096 x 4096 map: the model operations
// alone, each flip on every path it is built for, and the Edit commands from
// the menu on the Map page (the snapshot and the Map page refresh included).
// Each repetition starts with the map out of the caches, as after other work
// in a session, and is measured against a memcpy of the map that starts out
// of the caches too. Runs the window offscreen.

#include "bench/ratio.h"
#include "bench/window_bench.h"

#include "model/map.h"
#include "model/map_flip.h"

namespace {

constexpr std::int32_t Side = 4096;
constexpr std::size_t MapBytes = std::size_t{Side} * Side;

// Past this many snapshots the history is restarted, untimed: every slide
// changes the whole map, and a full history would hold 101 copies of it.
constexpr std::int32_t HistoryKept = 8;

constexpr double SlideTarget = 3;
constexpr double FlipTarget = 1.5;
constexpr double CommandTarget = 6;

// Each repetition's time is the operation's alone; about 150 repetitions
// give steady medians without the flushes taking minutes.
void Cold(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.2);
}

// Times work once per repetition against a memcpy of the map, each after a
// cache flush; untimed comes first in each repetition, outside the timing.
template <class Untimed, class Work>
void TimeColdAgainstMemcpy(benchmark::State& state, double target, Untimed&& untimed, Work&& work)
{
    CacheFlush flush;
    MemcpyOf memcpyOfTheMap(MapBytes);
    RatioTimer timer(state, target);
    for (auto _ : state) {
        untimed();
        flush();
        timer.TimeOperation(work);
        flush();
        timer.TimeReference(memcpyOfTheMap);
    }
}

template <class Work>
void TimeColdAgainstMemcpy(benchmark::State& state, double target, Work&& work)
{
    TimeColdAgainstMemcpy(state, target, [] {}, work);
}

void MapOperation(benchmark::State& state, void (*operation)(Project&), double target)
{
    Project project;
    MakeBusyProject(project, 1, Side, Side);
    TimeColdAgainstMemcpy(state, target, [&project, operation] { operation(project); });
}
BENCHMARK_CAPTURE(MapOperation, SlideMapUp, SlideMapUp, SlideTarget)->Apply(Cold);
BENCHMARK_CAPTURE(MapOperation, SlideMapDown, SlideMapDown, SlideTarget)->Apply(Cold);
BENCHMARK_CAPTURE(MapOperation, SlideMapLeft, SlideMapLeft, SlideTarget)->Apply(Cold);
BENCHMARK_CAPTURE(MapOperation, SlideMapRight, SlideMapRight, SlideTarget)->Apply(Cold);
BENCHMARK_CAPTURE(MapOperation, FlipMapTB, FlipMapTB, FlipTarget)->Apply(Cold);
BENCHMARK_CAPTURE(MapOperation, FlipMapLR, FlipMapLR, FlipTarget)->Apply(Cold);

// Each flip on each of its paths, the plain one included, so that what a
// processor without SSSE3 or AVX2 gets is measured too.
void FlipOnPath(benchmark::State& state, void (*flip)(MapFlipPath, Project&), MapFlipPath path)
{
    if (!CanFlipMapWith(path)) {
        state.SkipWithError("this processor lacks the path");
        return;
    }
    Project project;
    MakeBusyProject(project, 1, Side, Side);
    TimeColdAgainstMemcpy(state, FlipTarget, [&project, flip, path] { flip(path, project); });
}
BENCHMARK_CAPTURE(FlipOnPath, FlipMapTBPlain, FlipMapTBWith, MapFlipPath::Plain)->Apply(Cold);
BENCHMARK_CAPTURE(FlipOnPath, FlipMapTBSsse3, FlipMapTBWith, MapFlipPath::Ssse3)->Apply(Cold);
BENCHMARK_CAPTURE(FlipOnPath, FlipMapTBAvx2, FlipMapTBWith, MapFlipPath::Avx2)->Apply(Cold);
BENCHMARK_CAPTURE(FlipOnPath, FlipMapLRPlain, FlipMapLRWith, MapFlipPath::Plain)->Apply(Cold);
BENCHMARK_CAPTURE(FlipOnPath, FlipMapLRSsse3, FlipMapLRWith, MapFlipPath::Ssse3)->Apply(Cold);
BENCHMARK_CAPTURE(FlipOnPath, FlipMapLRAvx2, FlipMapLRWith, MapFlipPath::Avx2)->Apply(Cold);

void EditCommandFromTheMenu(benchmark::State& state, ui::MenuItem* TForm1::* item)
{
    auto form = BusyWindow(1, Side, Side);
    form->Radio80x50->SetChecked(true);
    form->ShowPage(form->TabSheet_Map);
    form->PageControl1Change();
    form->ResetUndoHistories();
    TimeColdAgainstMemcpy(
        state, CommandTarget,
        [&form] {
            if (MapUndo.position >= HistoryKept)
                form->ResetUndoHistories();
        },
        [&form, item] { (form.get()->*item)->Click(); });
}
BENCHMARK_CAPTURE(EditCommandFromTheMenu, ScrollUp, &TForm1::Mnu_SlideUp)->Apply(Cold);
BENCHMARK_CAPTURE(EditCommandFromTheMenu, ScrollDown, &TForm1::Mnu_SlideDown)->Apply(Cold);
BENCHMARK_CAPTURE(EditCommandFromTheMenu, ScrollLeft, &TForm1::Mnu_SlideLeft)->Apply(Cold);
BENCHMARK_CAPTURE(EditCommandFromTheMenu, ScrollRight, &TForm1::Mnu_SlideRight)->Apply(Cold);
BENCHMARK_CAPTURE(EditCommandFromTheMenu, FlipTB, &TForm1::Mnu_FlipTB)->Apply(Cold);
BENCHMARK_CAPTURE(EditCommandFromTheMenu, FlipLR, &TForm1::Mnu_FlipLR)->Apply(Cold);

}  // namespace

#include "bench/offscreen_main.h"
