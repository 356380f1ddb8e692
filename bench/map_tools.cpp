// The map tools through the main window's handlers on a 4096 x 4096 map in
// the 80 x 50 view: one move of a paint stroke (the cell and TForm1::DrawMap)
// against a memset of MapBuffer, the release that pushes the map snapshot and
// refreshes the Map page against a memcpy of the map, and a flood fill from
// the mouse button on a uniform map and on one of random walls against a
// memset of the map, each reference timed in the same run.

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
    auto move = [&] {
        x = (x + 3) % 640;
        form->PaintBox_MapMouseMove(Held(true), x, x % 400);
    };
    TimeAgainstReference(state, 10, move, MemsetOf(MapBufferBytes));
    form->PaintBox_MapMouseUp(ui::MouseButton::Left, Held(false), x, 0);
}
BENCHMARK(BM_MapPaintMove)->UseManualTime();

void BM_MapPaintRelease(benchmark::State& state)
{
    auto form = Window(&TForm1::Btn_MapBrush);
    MemcpyOf memcpyOfTheMap(MapBytes);
    RatioTimer timer(state, 3);
    std::int32_t tile = 0;
    for (auto _ : state) {
        CurrentProject->curTile = ++tile & 0xFF;
        form->PaintBox_MapMouseDown(ui::MouseButton::Left, Held(true), 7, 7);
        timer.TimeOperation([&] { form->PaintBox_MapMouseUp(ui::MouseButton::Left, Held(false), 7, 7); });
        timer.TimeReference(memcpyOfTheMap);
    }
}
BENCHMARK(BM_MapPaintRelease)->UseManualTime()->Unit(benchmark::kMillisecond);

// A window on the flood tool whose map holds tile 0, or tile 0 with 30 % of
// the cells walls of tile 2 (the first cell open).
std::unique_ptr<TForm1> FloodWindow(bool walls)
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
    return form;
}

// Each fill turns the open cells from 0 to 1, then back to 0, ...
class FloodFromTheButton {
public:
    FloodFromTheButton(TForm1& form, bool release) : form_(form), release_(release) {}
    void operator()()
    {
        tile_ ^= 1;
        CurrentProject->curTile = tile_;
        form_.PaintBox_MapMouseDown(ui::MouseButton::Left, Held(true), 0, 0);
        if (release_)
            form_.PaintBox_MapMouseUp(ui::MouseButton::Left, Held(false), 0, 0);
    }

    // The share of the map the last fill reached.
    void ReportFilled(benchmark::State& state) const
    {
        const std::vector<std::uint8_t>& cells = CurrentProject->map->cells;
        const auto filled = std::count(cells.begin(), cells.end(), static_cast<std::uint8_t>(tile_));
        state.counters["filled"] = static_cast<double>(filled) / MapBytes;
    }

private:
    TForm1& form_;
    bool release_;
    std::int32_t tile_ = 0;
};

void FloodAgainstMemset(benchmark::State& state, bool walls, double target)
{
    auto form = FloodWindow(walls);
    FloodFromTheButton flood(*form, false);
    TimeAgainstReference(state, target, flood, MemsetOf(MapBytes));
    flood.ReportFilled(state);
}

void BM_MapFloodUniform(benchmark::State& state)
{
    FloodAgainstMemset(state, false, 8);
}
BENCHMARK(BM_MapFloodUniform)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_MapFloodWalls(benchmark::State& state)
{
    FloodAgainstMemset(state, true, 30);
}
BENCHMARK(BM_MapFloodWalls)->UseManualTime()->Unit(benchmark::kMillisecond);

// The fill with its release: the snapshot of a map that changed everywhere.
void BM_MapFloodUniformAndRelease(benchmark::State& state)
{
    auto form = FloodWindow(false);
    FloodFromTheButton flood(*form, true);
    for (auto _ : state)
        flood();
    flood.ReportFilled(state);
}
BENCHMARK(BM_MapFloodUniformAndRelease)->Unit(benchmark::kMillisecond);

}  // namespace

#include "bench/offscreen_main.h"
