// The map tools through the main window's handlers on a 4096 x 4096 map in
// the 80 x 50 view: one move of a paint stroke (the cell and TForm1::DrawMap),
// the release that pushes the map snapshot and refreshes the Map page, and a
// flood fill from the mouse button on a uniform map and on one of random
// walls. Beside them, in the same run, a memset of MapBuffer, a memset and a
// memcpy of the map.

#include "bench/window_bench.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "editor/Form1.h"

namespace {

constexpr std::int32_t Side = 4096;
constexpr std::size_t MapBytes = std::size_t{Side} * Side;

std::unique_ptr<TForm1> Window(ui::SpeedButton* TForm1::* tool)
{
    auto form = BusyWindow(1, Side, Side);
    form->Radio80x50->SetChecked(true);
    form->ShowPage(form->TabSheet_Map);
    form->ResetUndoHistories();
    form->RefreshAllViews();
    (form.get()->*tool)->SetDown(true);
    return form;
}

ui::ShiftState Held(bool left)
{
    ui::ShiftState shift;
    shift.left = left;
    return shift;
}

void BM_MapPaintMove(benchmark::State& state)
{
    auto form = Window(&TForm1::Btn_MapBrush);
    CurrentProject->curTile = 5;
    form->PaintBox_MapMouseDown(ui::MouseButton::Left, Held(true), 0, 0);
    int x = 0;
    for (auto _ : state) {
        x = (x + 3) % 640;
        form->PaintBox_MapMouseMove(Held(true), x, x % 400);
    }
    form->PaintBox_MapMouseUp(ui::MouseButton::Left, Held(false), x, 0);
}
BENCHMARK(BM_MapPaintMove);

void BM_MapPaintRelease(benchmark::State& state)
{
    auto form = Window(&TForm1::Btn_MapBrush);
    std::int32_t tile = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CurrentProject->curTile = ++tile & 0xFF;
        form->PaintBox_MapMouseDown(ui::MouseButton::Left, Held(true), 7, 7);
        state.ResumeTiming();
        form->PaintBox_MapMouseUp(ui::MouseButton::Left, Held(false), 7, 7);
    }
}
BENCHMARK(BM_MapPaintRelease)->Unit(benchmark::kMillisecond);

// Fills the open cells (tile 0 at the start) with 1, then back with 0, ...
void FloodFromTheButton(benchmark::State& state, bool walls, bool release)
{
    auto form = Window(&TForm1::Btn_MapFlood);
    std::vector<std::uint8_t>& cells = CurrentProject->map->cells;
    std::fill(cells.begin(), cells.end(), 0);
    if (walls) {
        std::uint32_t seed = 2024;
        for (std::uint8_t& cell : cells) {
            seed = seed * 1103515245u + 12345u;
            if ((seed >> 16) % 100 < 30)
                cell = 2;
        }
        cells[0] = 0;
    }
    form->ResetUndoHistories();
    std::int32_t tile = 0;
    std::size_t filled = 0;
    for (auto _ : state) {
        tile ^= 1;
        CurrentProject->curTile = tile;
        form->PaintBox_MapMouseDown(ui::MouseButton::Left, Held(true), 0, 0);
        if (release)
            form->PaintBox_MapMouseUp(ui::MouseButton::Left, Held(false), 0, 0);
    }
    filled = static_cast<std::size_t>(std::count(cells.begin(), cells.end(), static_cast<std::uint8_t>(tile)));
    state.counters["filled"] = static_cast<double>(filled) / MapBytes;
}

void BM_MapFloodUniform(benchmark::State& state)
{
    FloodFromTheButton(state, false, false);
}
BENCHMARK(BM_MapFloodUniform)->Unit(benchmark::kMillisecond);

void BM_MapFloodWalls(benchmark::State& state)
{
    FloodFromTheButton(state, true, false);
}
BENCHMARK(BM_MapFloodWalls)->Unit(benchmark::kMillisecond);

// The fill with its release: the snapshot of a map that changed everywhere.
void BM_MapFloodUniformAndRelease(benchmark::State& state)
{
    FloodFromTheButton(state, false, true);
}
BENCHMARK(BM_MapFloodUniformAndRelease)->Unit(benchmark::kMillisecond);

void BM_MapToolsMemsetMapBuffer(benchmark::State& state)
{
    MemsetReference(state, 640 * 400 * 4);
}
BENCHMARK(BM_MapToolsMemsetMapBuffer);

void BM_MapToolsMemsetMap(benchmark::State& state)
{
    MemsetReference(state, MapBytes);
}
BENCHMARK(BM_MapToolsMemsetMap)->Unit(benchmark::kMillisecond);

void BM_MapToolsMemcpyMap(benchmark::State& state)
{
    MemcpyReference(state, MapBytes);
}
BENCHMARK(BM_MapToolsMemcpyMap)->Unit(benchmark::kMillisecond);

}  // namespace

#include "bench/offscreen_main.h"
