#pragma once
// What the window benchmarks share: a main window on a busy project and the
// sizes of the buffers its drawing fills. Their main is bench/offscreen_main.h;
// their references are in bench/ratio.h.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/busy_project.h"
#include "bench/ratio.h"
#include "editor/Form1.h"

inline std::unique_ptr<TForm1> BusyWindow(std::int32_t tileSize, std::int32_t mapWidth, std::int32_t mapHeight)
{
    auto form = std::make_unique<TForm1>();
    Form1 = form.get();
    MakeBusyProject(*CurrentProject, tileSize, mapWidth, mapHeight);
    form->LayoutTileViews();
    form->RefreshAllViews();
    return form;
}

// What the Tiles page refresh fills at tile size 5: the tile editor (240
// square), the tile set (240 square and its 120 square 1:1 image), the
// character set (256 square and 128 square) and the 40 square tile image.
inline constexpr std::size_t TilesPageBufferBytes =
    (240 * 240 * 2 + 120 * 120 + 256 * 256 + 128 * 128 + 40 * 40) * sizeof(std::uint32_t);

// MapBuffer, the 640 x 400 picture DrawMap fills.
inline constexpr std::size_t MapBufferBytes = 640 * 400 * sizeof(std::uint32_t);
