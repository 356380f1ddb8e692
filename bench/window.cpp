// The main window's own drawing: TForm1::DrawMap (render, then the copy onto
// the paint box) and a full Tiles page refresh (labels, enables, scroll
// ranges and the three views), each beside a memset of the buffers filled,
// in the same run. Runs the window offscreen.

#include <benchmark/benchmark.h>

#include "bench/busy_project.h"
#include "bench/offscreen_main.h"

#include <memory>

#include <QApplication>

#include "editor/Form1.h"

namespace {

std::unique_ptr<TForm1> Window(std::int32_t tileSize, std::int32_t mapWidth, std::int32_t mapHeight)
{
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    MakeBusyProject(*CurrentProject, tileSize, mapWidth, mapHeight);
    form->LayoutTileViews();
    form->RefreshAllViews();
    return form;
}

void BM_Form1DrawMap80x50(benchmark::State& state)
{
    auto form = Window(1, 80, 50);
    form->Radio80x50->SetChecked(true);
    for (auto _ : state)
        form->DrawMap();
}
BENCHMARK(BM_Form1DrawMap80x50);

void BM_Form1DrawMap40x25(benchmark::State& state)
{
    auto form = Window(1, 80, 50);
    for (auto _ : state)
        form->DrawMap();
}
BENCHMARK(BM_Form1DrawMap40x25);

// The copy of MapBuffer onto the paint box alone.
void BM_Form1CopyMapBufferToPaintBox(benchmark::State& state)
{
    auto form = Window(1, 80, 50);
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
    auto form = Window(5, 40, 25);
    for (auto _ : state)
        form->UpdateTilesPage();
}
BENCHMARK(BM_Form1TilesPage256Tiles5x5);

// What the Tiles page refresh fills at tile size 5: the tile editor (240
// square), the tile set (240 square and its 120 square 1:1 image), the
// character set (256 square and 128 square) and the 40 square tile image.
void BM_Form1MemsetTilesPageBuffers(benchmark::State& state)
{
    MemsetReference(state, (240 * 240 * 2 + 120 * 120 + 256 * 256 + 128 * 128 + 40 * 40) * 4);
}
BENCHMARK(BM_Form1MemsetTilesPageBuffers);

}  // namespace

int main(int argc, char** argv)
{
    return RunOffscreenBenchmarks(argc, argv);
}
