// The Tiles page tools from their handlers at tile size 5 with 256 tiles and
// 6400 characters: a stroke's move (paint + the whole Tiles page refresh)
// against a memset of what the refresh fills; the release's snapshot against
// a memcpy of the bytes it holds; Compress from the button.

#include "bench/window_bench.h"

namespace {

constexpr ui::ShiftState LeftHeld{false, false, false, true, false, false};

// What a character snapshot holds: 6400 characters of 9 bytes, a byte per
// tile cell and the 256 tile colours.
constexpr std::size_t CharSnapshotBytes = 6400 * 9 + 6400 + 256;

void BM_TileEditorStrokeMove(benchmark::State& state)
{
    auto form = BusyWindow(5, 40, 25);
    form->ExpandIfNeeded();
    int x = 0;
    auto move = [&] {
        form->PaintBox_TileEditMouseMove(LeftHeld, x, 120);
        x = (x + 7) % 240;
    };
    TimeAgainstReference(state, 10, move, MemsetOf(TilesPageBufferBytes));
}
BENCHMARK(BM_TileEditorStrokeMove)->UseManualTime();

// The snapshot alone: the release pushes it, then refreshes the page.
void BM_TileEditorReleasePush(benchmark::State& state)
{
    auto form = BusyWindow(5, 40, 25);
    std::uint8_t value = 0;
    auto push = [&] {
        CurrentProject->charSet->data[4000] = ++value;  // one stroke's change
        PushCharHistory(CharUndo, *CurrentProject);
    };
    TimeAgainstReference(state, 3, push, MemcpyOf(CharSnapshotBytes));
}
BENCHMARK(BM_TileEditorReleasePush)->UseManualTime();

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
