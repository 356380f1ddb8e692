// The main window's own drawing: TForm1::DrawMap (render, then the copy onto
// the paint box) and a full Tiles page refresh (labels, enables, scroll
// ranges and the three views), each against a memset of the buffers filled,
// in the same run. Runs the window offscreen.

#include "bench/window_bench.h"

namespace {

constexpr double DrawingTarget = 10;

void Form1DrawMap(benchmark::State& state, bool wide)
{
    auto form = BusyWindow(1, 80, 50);
    if (wide)
        form->Radio80x50->SetChecked(true);
    TimeAgainstReference(state, DrawingTarget, [&form] { form->DrawMap(); }, MemsetOf(MapBufferBytes));
}

void BM_Form1DrawMap80x50(benchmark::State& state)
{
    Form1DrawMap(state, true);
}
BENCHMARK(BM_Form1DrawMap80x50)->UseManualTime();

void BM_Form1DrawMap40x25(benchmark::State& state)
{
    Form1DrawMap(state, false);
}
BENCHMARK(BM_Form1DrawMap40x25)->UseManualTime();

// The copy of MapBuffer onto the paint box alone.
void BM_Form1CopyMapBufferToPaintBox(benchmark::State& state)
{
    auto form = BusyWindow(1, 80, 50);
    for (auto _ : state)
        form->PaintBox_Map->Draw(MapBuffer);
}
BENCHMARK(BM_Form1CopyMapBufferToPaintBox);

void BM_Form1TilesPage256Tiles5x5(benchmark::State& state)
{
    auto form = BusyWindow(5, 40, 25);
    TimeAgainstReference(state, DrawingTarget, [&form] { form->UpdateTilesPage(); }, MemsetOf(TilesPageBufferBytes));
}
BENCHMARK(BM_Form1TilesPage256Tiles5x5)->UseManualTime();

}  // namespace

#include "bench/offscreen_main.h"
