// The Tiles page tools from their handlers at tile size 5 with 256 tiles and
// 6400 characters: a stroke's move (paint + the whole Tiles page refresh)
// beside a memset of what the refresh fills; the release's snapshot beside a
// memcpy of the bytes it holds; Compress from the button.

#include "bench/window_bench.h"

namespace {

constexpr ui::ShiftState LeftHeld{false, false, false, true, false, false};

void BM_TileEditorStrokeMove(benchmark::State& state)
{
    auto form = BusyWindow(5, 40, 25);
    form->ExpandIfNeeded();
    int x = 0;
    for (auto _ : state) {
        form->PaintBox_TileEditMouseMove(LeftHeld, x, 120);
        x = (x + 7) % 240;
    }
}
BENCHMARK(BM_TileEditorStrokeMove);

void BM_TileEditorStrokeMoveMemsetReference(benchmark::State& state)
{
    MemsetReference(state, TilesPageBufferBytes);
}
BENCHMARK(BM_TileEditorStrokeMoveMemsetReference);

// The snapshot alone: the release pushes it, then refreshes the page.
void BM_TileEditorReleasePush(benchmark::State& state)
{
    auto form = BusyWindow(5, 40, 25);
    std::uint8_t value = 0;
    for (auto _ : state) {
        CurrentProject->charSet->data[4000] = ++value;  // one stroke's change
        PushCharHistory(CharUndo, *CurrentProject);
    }
}
BENCHMARK(BM_TileEditorReleasePush);

void BM_TileEditorReleasePushMemcpyReference(benchmark::State& state)
{
    MemcpyReference(state, 6400 * 9 + 6400 + 256);
}
BENCHMARK(BM_TileEditorReleasePushMemcpyReference);

void BM_TileEditorRelease(benchmark::State& state)
{
    auto form = BusyWindow(5, 40, 25);
    for (auto _ : state)
        form->PaintBox_TileEditMouseUp(ui::MouseButton::Left, {}, 10, 10);
}
BENCHMARK(BM_TileEditorRelease);

void BM_CompressButton256DistinctTiles5x5(benchmark::State& state)
{
    auto form = BusyWindow(5, 40, 25);
    for (auto _ : state)
        form->Btn_CompressClick();
}
BENCHMARK(BM_CompressButton256DistinctTiles5x5)->Unit(benchmark::kMillisecond);

}  // namespace

#include "bench/offscreen_main.h"
