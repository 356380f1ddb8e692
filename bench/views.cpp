// Rendering speed of the map and Tiles page views, each beside a memset of
// the buffers it fills, measured in the same run.

#include <benchmark/benchmark.h>

#include "bench/busy_project.h"

#include <cstring>

#include "editor/map_views.h"
#include "editor/tiles_views.h"
#include "model/project.h"

namespace {

// Draws the editor's views into images in memory, with no window involved. The project, the
// palette tables and the images are made before each timed loop, so the loop holds the drawing
// calls alone. MapView serves both map benchmarks, and TilesPageImages gives the Tiles page
// drawing and its memset the same set of images.
constexpr std::uint32_t Pepto[16] = {
    0x000000, 0xFFFFFF, 0x68372B, 0x70A4B2, 0x6F3D86, 0x588D43, 0x352879, 0xB8C76F,
    0x6F4F25, 0x433900, 0x9A6759, 0x444444, 0x6C6C6C, 0x9AD284, 0x6C5EB5, 0x959595,
};

PaletteTables Tables()
{
    PaletteTables tables;
    ApplyPalette(tables, Pepto);
    return tables;
}

void MapView(benchmark::State& state, bool wide)
{
    Project project;
    // The map is 80 x 50 for both views, so options.wide is all that differs between the two
    // benchmarks.
    MakeBusyProject(project, 1, 80, 50);
    const PaletteTables tables = Tables();
    Image small(320, 200), buffer(640, 400);
    MapViewOptions options;
    options.wide = wide;
    for (auto _ : state) {
        DrawMap(small, buffer, project, tables, options);
        benchmark::DoNotOptimize(buffer.Pixels().data());
        benchmark::ClobberMemory();
    }
}

void BM_DrawMap80x50(benchmark::State& state)
{
    MapView(state, true);
}
BENCHMARK(BM_DrawMap80x50);

void BM_DrawMap40x25(benchmark::State& state)
{
    MapView(state, false);
}
BENCHMARK(BM_DrawMap40x25);

void BM_MemsetMapBuffer(benchmark::State& state)
{
    Image buffer(640, 400);
    int value = 0;
    for (auto _ : state) {
        // Starts at row 0 and runs through all 256000 pixels in one call, which relies on the rows
        // lying back to back.
        std::memset(buffer.Row(0), ++value & 0xFF, 640 * 400 * sizeof(Rgb));
        benchmark::DoNotOptimize(buffer.Pixels().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemsetMapBuffer);

// The first four images start out empty and get their sizes from the layout in the constructor
// body, after all members are initialised.
struct TilesPageImages {
    Image tileImage, editBuffer, setImage, setBuffer;
    Image charSetImage{CharSetImageSize, CharSetImageSize}, charSetBuffer{CharSetViewSize, CharSetViewSize};
    Image picker{PickerWidth, PickerHeight};
    // The 5 has to match the tile size of the project drawn into these images.
    TileViewLayout layout = LayoutTileViews(5);
    TilesPageImages() { SizeTileViewImages(layout, tileImage, editBuffer, setImage, setBuffer); }
    // Points at this object's own members, so a copy of the struct would still refer to the images
    // of the original.
    Image* All[7] = {&tileImage, &editBuffer, &setImage, &setBuffer, &charSetImage, &charSetBuffer, &picker};
};

void BM_TilesPage256Tiles5x5(benchmark::State& state)
{
    Project project;
    MakeBusyProject(project, 5, 40, 25);
    project.selFirst = 3;
    project.selLast = 6;
    const PaletteTables tables = Tables();
    TilesPageImages page;
    TilesViewOptions options;
    for (auto _ : state) {
        // The four calls cover all seven images: two each for the character set, the editor and
        // the tile set, and one for the picker.
        DrawCharSet(page.charSetImage, page.charSetBuffer, project, tables, 0, options);
        DrawTileEditor(page.tileImage, page.editBuffer, project, tables, options);
        DrawTileSet(page.setImage, page.setBuffer, project, tables, page.layout.tilesPerRow, 0, options);
        DrawColourPalette(page.picker, project, tables, options.tool);
        benchmark::DoNotOptimize(page.setBuffer.Pixels().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TilesPage256Tiles5x5);

void BM_MemsetTilesPageBuffers(benchmark::State& state)
{
    TilesPageImages page;
    int value = 0;
    for (auto _ : state) {
        ++value;
        // Clears each image by its own pixel count, as their sizes differ.
        for (Image* image : page.All)
            std::memset(image->Row(0), value & 0xFF, image->Pixels().size() * sizeof(Rgb));
        benchmark::DoNotOptimize(page.setBuffer.Pixels().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_MemsetTilesPageBuffers);

}  // namespace

BENCHMARK_MAIN();
