// The main window's own drawing: TForm1::DrawMap (render, then the copy onto
// the paint box) and a full Tiles page refresh (labels, enables, scroll
// ranges and the three views), each beside a memset of the buffers filled,
// in the same run. Runs the window offscreen.

#include "bench/window_bench.h"

namespace {

void BM_Form1DrawMap80x50(benchmark::State& state)
{
    auto form = BusyWindow(1, 80, 50);
    form->Radio80x50->SetChecked(true);
    for (auto _ : state)
        form->DrawMap();
}
BENCHMARK(BM_Form1DrawMap80x50);

void BM_Form1DrawMap40x25(benchmark::State& state)
{
    auto form = BusyWindow(1, 80, 50);
    for (auto _ : state)
        form->DrawMap();
}
BENCHMARK(BM_Form1DrawMap40x25);

// The copy of MapBuffer onto the paint box alone.
void BM_Form1CopyMapBufferToPaintBox(benchmark::State& state)
{
    auto form = BusyWindow(1, 80, 50);
    for (auto _ : state)
        form->PaintBox_Map->Draw(MapBuffer);
}
BENCHMARK(BM_Form1CopyMapBufferToPaintBox);

void BM_Form1MemsetMapBuffer(benchmark::State& state)
{
    MemsetReference(state, 640 * 400 * 4);
}
BENCHMARK(BM_Form1MemsetMapBuffer);

void BM_Form1TilesPage256Tiles5x5(benchmark::State& state)
{
    auto form = BusyWindow(5, 40, 25);
    for (auto _ : state)
        form->UpdateTilesPage();
}
BENCHMARK(BM_Form1TilesPage256Tiles5x5);

void BM_Form1MemsetTilesPageBuffers(benchmark::State& state)
{
    MemsetReference(state, TilesPageBufferBytes);
}
BENCHMARK(BM_Form1MemsetTilesPageBuffers);

}  // namespace

#include "bench/offscreen_main.h"
