// Rendering speed of the map and Tiles page views, each against a memset of
// the buffers it fills, measured in the same run.

#include <benchmark/benchmark.h>

#include "bench/busy_project.h"
#include "bench/ratio.h"

#include "editor/map_views.h"
#include "editor/tiles_views.h"
#include "model/project.h"

namespace {

// The drawing alone is a part of the window's refresh, held to the same bound.
constexpr double DrawingTarget = 10;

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

// Size in memory of the pixels alone: a 640 x 400 image counts 256000 times sizeof(Rgb).
std::size_t Bytes(const Image& image)
{
    return image.Pixels().size() * sizeof(Rgb);
}

// The project is 80 x 50 cells at tile size 1 for both settings; wide reaches only the draw
// options, so both benchmarks share one reference size.
void MapView(benchmark::State& state, bool wide)
{
    Project project;
    MakeBusyProject(project, 1, 80, 50);
    const PaletteTables tables = Tables();
    Image small(320, 200), buffer(640, 400);
    MapViewOptions options;
    options.wide = wide;
    auto draw = [&] {
        DrawMap(small, buffer, project, tables, options);
        benchmark::DoNotOptimize(buffer.Pixels().data());
    };
    // The reference fills as many bytes as buffer holds; small is drawn in the timed work but not
    // counted here.
    TimeAgainstReference(state, DrawingTarget, draw, MemsetOf(Bytes(buffer)));
}

void BM_DrawMap80x50(benchmark::State& state)
{
    MapView(state, true);
}
// Manual time is required: TimeOperation reports the drawing's seconds itself, and the loop's own
// clock would add the memset.
BENCHMARK(BM_DrawMap80x50)->UseManualTime();

void BM_DrawMap40x25(benchmark::State& state)
{
    MapView(state, false);
}
BENCHMARK(BM_DrawMap40x25)->UseManualTime();

struct TilesPageImages {
    Image tileImage, editBuffer, setImage, setBuffer;
    Image charSetImage{CharSetImageSize, CharSetImageSize}, charSetBuffer{CharSetViewSize, CharSetViewSize};
    Image picker{PickerWidth, PickerHeight};
    TileViewLayout layout = LayoutTileViews(5);
    // Member initialisers run before this body, so layout is ready when it gives the four
    // default-constructed images their sizes.
    TilesPageImages() { SizeTileViewImages(layout, tileImage, editBuffer, setImage, setBuffer); }
    // These point into this very object; a copied struct would still list the images of its
    // source.
    Image* All[7] = {&tileImage, &editBuffer, &setImage, &setBuffer, &charSetImage, &charSetBuffer, &picker};

    std::size_t AllBytes() const
    {
        std::size_t bytes = 0;
        for (const Image* image : All)
            bytes += Bytes(*image);
        return bytes;
    }
};

void BM_TilesPage256Tiles5x5(benchmark::State& state)
{
    Project project;
    // Tile size 5 must agree with the LayoutTileViews(5) that sized the page's images.
    MakeBusyProject(project, 5, 40, 25);
    project.selFirst = 3;
    project.selLast = 6;
    const PaletteTables tables = Tables();
    TilesPageImages page;
    TilesViewOptions options;
    auto draw = [&] {
        DrawCharSet(page.charSetImage, page.charSetBuffer, project, tables, 0, options);
        DrawTileEditor(page.tileImage, page.editBuffer, project, tables, options);
        DrawTileSet(page.setImage, page.setBuffer, project, tables, page.layout.tilesPerRow, 0, options);
        DrawColourPalette(page.picker, project, tables, options.tool);
        benchmark::DoNotOptimize(page.setBuffer.Pixels().data());
    };
    // The total is taken once, before timing, and filled as a single block rather than seven
    // separate ones.
    TimeAgainstReference(state, DrawingTarget, draw, MemsetOf(page.AllBytes()));
}
BENCHMARK(BM_TilesPage256Tiles5x5)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
