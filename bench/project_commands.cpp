// Commands on a 4096 x 4096 map through the main window, each against a
// memcpy of the map in the same run: Remove Unused from the menu, and each
// Undo and Redo step on the Map page through a history of 100 small edits.

#include "bench/window_bench.h"

namespace {

constexpr std::int32_t Side = 4096;
constexpr std::size_t MapBytes = static_cast<std::size_t>(Side) * Side;

std::unique_ptr<TForm1> BigMapWindow()
{
    auto form = BusyWindow(5, Side, Side);
    form->ResetUndoHistories();
    return form;
}

// Argument 0: every tile used, nothing moves. Argument 1: every even tile
// unused, the odd ones scattered over the map: the used tiles move down and
// every map cell is renumbered.
void BM_RemoveUnusedFromTheMenu(benchmark::State& state)
{
    auto form = BigMapWindow();
    form->ShowPage(form->TabSheet_Map);
    Project& p = *CurrentProject;
    const bool halfUnused = state.range(0) != 0;
    std::uint32_t seed = 99;
    for (std::uint8_t& cell : p.map->cells) {
        seed = seed * 1103515245u + 12345u;
        cell = static_cast<std::uint8_t>((seed >> 16) | (halfUnused ? 1u : 0u));
    }
    const TileMap map = *p.map;
    const CharSet chars = *p.charSet;
    const std::vector<std::uint8_t> attribs = p.cellAttribs;
    MemcpyOf memcpyOfTheMap(MapBytes);
    RatioTimer timer(state, 6);
    for (auto _ : state) {
        *p.map = map;
        *p.charSet = chars;
        SetTileCount(p, 256);
        p.cellAttribs = attribs;
        timer.TimeOperation([&] { form->RemoveUnusedTiles1->Click(); });
        timer.TimeReference(memcpyOfTheMap);
    }
    if (p.tileCount != (halfUnused ? 128 : 256))
        state.SkipWithError("Remove Unused kept the wrong tiles");
}
BENCHMARK(BM_RemoveUnusedFromTheMenu)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// 100 pastes of a 4 x 4 area at scattered places, then per iteration 101
// Undo steps and 101 Redo steps (the last of each finds nothing to do), each
// step timed against a memcpy of the map; the time column is the 202 steps.
void BM_UndoRedoMapPage(benchmark::State& state)
{
    auto form = BigMapWindow();
    form->ShowPage(form->TabSheet_Map);
    form->PageControl1Change();
    form->Btn_MapSelect->SetDown(true);
    form->UpdateMapPage();
    MapSelection = CornerPair{0, 0, 3, 3};
    form->Mnu_CopyClick();
    for (std::int32_t n = 0; n < 100; ++n) {
        const std::int32_t x = (n * 977) % (Side - 4), y = (n * 2683) % (Side - 4);
        MapSelection = CornerPair{x, y, x, y};
        form->Mnu_PasteClick();
    }
    if (MapUndo.position != 101)
        state.SkipWithError("the session did not fill the history");
    MemcpyOf memcpyOfTheMap(MapBytes);
    RatioTimer timer(state, 3);
    auto steps = [&](void (TForm1::*command)()) {
        for (int i = 0; i < 101; ++i) {
            timer.TimeOperation([&] { (form.get()->*command)(); });
            timer.TimeReference(memcpyOfTheMap);
        }
    };
    for (auto _ : state) {
        steps(&TForm1::Mnu_UndoClick);
        steps(&TForm1::Mnu_RedoClick);
    }
    if (MapUndo.position != 101)
        state.SkipWithError("Redo did not come back");
    state.counters["held_per_map"] =
        static_cast<double>(HistoryHeldBytes(MapUndo)) / static_cast<double>(MapBytes);
    state.counters["held_target"] = 3;
}
BENCHMARK(BM_UndoRedoMapPage)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

#include "bench/offscreen_main.h"
