#include "editor/render.h"

#include <algorithm>
#include <array>
#include <cstring>

// Cells runs once per visible character; on x86-64 it also gets a 256-bit
// vector build, picked at load time.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && defined(__linux__)
#define MOZARO_VECTOR_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define MOZARO_VECTOR_CLONES
#endif

namespace {

const ColourTable& TableFor(const PaletteTables& tables, RenderKind kind)
{
    switch (kind) {
    case RenderBright:
        return tables.PaletteBright;
    case RenderGreyDim:
        return GreyDim;
    case RenderGreyLuma:
        return GreyLuma;
    case RenderNormal:
        break;
    }
    return tables.PaletteRGB;
}

// For each row byte, an all-ones mask for every set bit, leftmost first, so
// a hi-res row is background ^ ((ink ^ background) & mask): no branches.
struct alignas(32) BitMasks {
    std::uint32_t bits[256][CharPixels];
};

constexpr BitMasks MakeBitMasks()
{
    BitMasks masks{};
    for (unsigned b = 0; b < 256; ++b)
        for (int x = 0; x < CharPixels; ++x)
            masks.bits[b][x] = ((b >> (7 - x)) & 1) ? 0xFFFFFFFFu : 0u;
    return masks;
}

constexpr BitMasks HiresMasks = MakeBitMasks();

// The same per multi-colour pixel (two pixels wide): the pair's low bit
// (value 1) or its high bit (value 2).
constexpr BitMasks MakePairMasks(bool high)
{
    BitMasks masks{};
    for (unsigned b = 0; b < 256; ++b)
        for (int x = 0; x < CharPixels; ++x) {
            const int shift = 6 - 2 * (x / 2) + (high ? 1 : 0);
            masks.bits[b][x] = ((b >> shift) & 1) ? 0xFFFFFFFFu : 0u;
        }
    return masks;
}

constexpr BitMasks PairLowMasks = MakePairMasks(false);
constexpr BitMasks PairHighMasks = MakePairMasks(true);

bool BlockInside(const Image& dst, int dx, int dy, int size)
{
    return dx >= 0 && dy >= 0 && dx <= dst.Width() - size && dy <= dst.Height() - size;
}

// The 3 x 5 digit shapes in columns 2..4, rows 1..5 of an icon.
constexpr std::array<const char*, 16> DigitRows = {
    "###"
    "#.#"
    "#.#"
    "#.#"
    "###",
    "..#.##..#..#..#", "###..#####..###", "###..####..####", "#.##.####..#..#",
    "####..###..####", "####..####.####", "###..#..#..#..#", "####.#####.####",
    "####.####..####", "####.#####.##.#", "##.#.###.#.###.", ".###..#..#...##",
    "##.#.##.##.###.", "####..####..###", "####..####..#..",
};

std::array<Image, 16> MakeMaterialIcons()
{
    std::array<Image, 16> icons;
    for (std::size_t m = 0; m < icons.size(); ++m) {
        Image& icon = icons[m];
        icon.SetSize(CharPixels, CharPixels);
        icon.Fill(IconTransparent);
        if (m == 0)
            continue;
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (DigitRows[m][row * 3 + col] == '#')
                    icon.SetPixel(2 + col, 1 + row, MaterialGreen);
    }
    return icons;
}

}  // namespace

// The look of each cell of a tile.
struct TileRenderer::Look {
    RenderKind normal = RenderNormal;
    RenderKind selected = RenderNormal;
    bool materials = false;
    // Cells x0..x1, y0..y1 take `selected`; the rest `normal`.
    std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

TileRenderer::TileRenderer(const Project& project, const PaletteTables& tables) : project_(project)
{
    if (project.charSet) {
        charData_ = project.charSet->data.data();
        const auto whole = static_cast<std::int64_t>(project.charSet->data.size() / CharBytes);
        charCount_ = std::clamp<std::int64_t>(project.charSet->count, 0, whole);
    }
    multicolour_ = project.multicolour != 0;
    for (RenderKind kind : {RenderNormal, RenderBright, RenderGreyDim, RenderGreyLuma}) {
        Pens& pens = pens_[kind];
        pens.table = &TableFor(tables, kind);
        pens.background = (*pens.table)[ColourSlot(project.bgColour)];
        pens.mc1 = (*pens.table)[ColourSlot(project.mc1Colour)];
        pens.mc2 = (*pens.table)[ColourSlot(project.mc2Colour)];
    }
    pens_[0] = pens_[RenderNormal];
}

// Writes the 8 x 8 pixels at topLeft, rows `stride` pixels apart.
[[gnu::always_inline]] inline void TileRenderer::Write(Rgb* topLeft, std::size_t stride, std::int64_t character,
                                                     std::int32_t colour, RenderKind kind, bool leftLine) const
{
    if (colour < 0 || colour > 15 || character < 0 || character >= charCount_) {
        for (int y = 0; y < CharPixels; ++y, topLeft += stride)
            std::fill(topLeft, topLeft + CharPixels, MissingGrey);
        return;
    }
    const Pens& pens = pens_[static_cast<unsigned>(kind) < 5 ? kind : RenderNormal];
    const std::uint8_t* bytes = charData_ + static_cast<std::size_t>(character) * CharBytes;
    const bool multi = multicolour_ && (colour & 8) != 0;
    const Rgb p0 = pens.background;
    // One formula for both kinds of character, so mixed cells cost no
    // mispredicted branches:
    //   pixel = p0 ^ (low & d1) ^ (high & d2) ^ (low & high & d3)
    // Hi-res: low = the bit, d1 = ink ^ p0, d2 = d3 = 0. Multi-colour: low and
    // high are the bit pair's bits, d1 = p1 ^ p0, d2 = p2 ^ p0,
    // d3 = p0 ^ p1 ^ p2 ^ p3, which picks p0..p3. A whole row at once.
    using Row8 = std::uint32_t __attribute__((vector_size(32)));
    const std::uint32_t m = 0u - static_cast<std::uint32_t>(multi);
    const Rgb ink = (*pens.table)[static_cast<std::size_t>(multi ? (colour & 7) : colour)];
    const Row8 base = Row8{} + p0;
    const Row8 d1 = Row8{} + ((((pens.mc1 ^ p0) & m) | ((ink ^ p0) & ~m)));
    const Row8 d2 = Row8{} + ((pens.mc2 ^ p0) & m);
    const Row8 d3 = Row8{} + ((p0 ^ pens.mc1 ^ pens.mc2 ^ ink) & m);
    const std::uint32_t(*lowBits)[CharPixels] = multi ? PairLowMasks.bits : HiresMasks.bits;
    for (int y = 0; y < CharPixels; ++y, topLeft += stride) {
        Row8 low, high;
        std::memcpy(&low, lowBits[bytes[y]], sizeof low);
        std::memcpy(&high, PairHighMasks.bits[bytes[y]], sizeof high);
        Row8 row = base ^ (low & d1) ^ (high & d2) ^ (low & high & d3);
        if (leftLine)
            row[0] = MissingGrey;
        std::memcpy(topLeft, &row, sizeof row);
    }
}

void TileRenderer::Char(Image& dst, int dx, int dy, std::int64_t character, std::int32_t colour,
                        RenderKind kind) const
{
    if (dst.Empty())
        return;
    if (BlockInside(dst, dx, dy, CharPixels)) {
        Write(dst.Row(dy) + dx, static_cast<std::size_t>(dst.Width()), character, colour, kind);
        return;
    }
    Image block(CharPixels, CharPixels);
    Write(block.Row(0), CharPixels, character, colour, kind);
    dst.CopyFrom(block, dx, dy);
}

MOZARO_VECTOR_CLONES
void TileRenderer::Cells(Image& dst, int dx, int dy, std::int32_t tile, const Look& look) const
{
    const Project& project = project_;
    const std::int32_t s = project.tileSize;
    if (dst.Empty() || s <= 0)
        return;
    const std::int32_t shown = DisplayedTile(project, tile);
    const auto edge = static_cast<std::size_t>(s);
    const std::size_t first = static_cast<std::size_t>(shown) * edge * edge;
    const bool perCell = project.ramMode == RamPerCell;
    const std::int32_t tileColour = perCell ? 0 : CellRamColour(project, shown, first);
    const auto stride = static_cast<std::size_t>(dst.Width());
    if (first + edge * edge <= project.cellChars.size() && !look.materials && look.x1 < 0 &&
        BlockInside(dst, dx, dy, CharPixels * s)) {
        // The common case: every cell in range, one look, no clipping.
        const std::uint32_t* chars = project.cellChars.data() + first;
        Rgb* rowStart = dst.Row(dy) + dx;
        for (std::size_t y = 0; y < edge; ++y, rowStart += CharPixels * stride) {
            for (std::size_t x = 0; x < edge; ++x) {
                const std::size_t k = first + y * edge + x;
                const std::int32_t colour = perCell ? CellRamColour(project, shown, k) : tileColour;
                Write(rowStart + x * CharPixels, stride, chars[y * edge + x], colour, look.normal);
            }
        }
        return;
    }
    const std::size_t chars = project.cellChars.size();
    for (std::int32_t y = 0; y < s; ++y) {
        for (std::int32_t x = 0; x < s; ++x) {
            const std::size_t k = first + static_cast<std::size_t>(y) * edge + static_cast<std::size_t>(x);
            const bool selected = x >= look.x0 && x <= look.x1 && y >= look.y0 && y <= look.y1;
            const RenderKind kind = selected ? look.selected : look.normal;
            // A cell past the buffers shows as an invalid character.
            const std::int64_t character = k < chars ? std::int64_t{project.cellChars[k]} : -1;
            const std::int32_t colour = perCell ? CellRamColour(project, shown, k) : tileColour;
            const int px = dx + x * CharPixels;
            const int py = dy + y * CharPixels;
            Char(dst, px, py, character, colour, kind);
            if (look.materials && k < project.cellAttribs.size())
                StampMaterialIcon(dst, px, py, project.cellAttribs[k] >> 4);
        }
    }
}

MOZARO_VECTOR_CLONES
void TileRenderer::TileStrip(Image& dst, int dx, int dy, const std::uint8_t* numbers, std::size_t count,
                             std::int64_t brightFrom, std::int64_t brightTo, bool gridColumns) const
{
    const Project& project = project_;
    const std::int32_t s = project.tileSize;
    if (dst.Empty() || s <= 0 || count == 0)
        return;
    const int px = CharPixels * s;
    const auto edge = static_cast<std::size_t>(s);
    const std::size_t cellsPerTile = edge * edge;
    const std::size_t tileCells = static_cast<std::size_t>(std::max(project.tileCount, 0)) * cellsPerTile;
    const bool fast = project.tileCount > 0 && tileCells <= project.cellChars.size() &&
                      (project.ramMode != RamPerCell || tileCells <= project.cellAttribs.size()) &&
                      dx >= 0 && dy >= 0 && dy <= dst.Height() - px &&
                      static_cast<std::int64_t>(dx) + static_cast<std::int64_t>(count) * px <= dst.Width();
    if (!fast) {
        for (std::size_t i = 0; i < count; ++i) {
            const bool bright = static_cast<std::int64_t>(i) >= brightFrom && static_cast<std::int64_t>(i) <= brightTo;
            const int x = dx + static_cast<int>(i) * px;
            Tile(dst, x, dy, numbers[i], bright);
            if (gridColumns && x > 0)
                dst.FillRect(x, dy, 1, px, MissingGrey);
        }
        return;
    }
    // Every tile of the set is complete and the strip lies inside: no checks per cell.
    const auto stride = static_cast<std::size_t>(dst.Width());
    const bool perCell = project.ramMode == RamPerCell;
    const std::uint8_t* attribs = project.cellAttribs.data();
    const std::uint32_t* allChars = project.cellChars.data();
    const auto tileCount = static_cast<unsigned>(project.tileCount);
    const auto renderTile = [&](Rgb* topLeft, std::size_t rowStride, unsigned tile, RenderKind kind, bool line) {
        const std::size_t first = tile * cellsPerTile;
        const std::int32_t tileColour =
            perCell ? -1 : CellRamColour(project, static_cast<std::int32_t>(tile), first);
        for (std::size_t y = 0; y < edge; ++y, topLeft += CharPixels * rowStride) {
            for (std::size_t x = 0; x < edge; ++x) {
                const std::size_t k = first + y * edge + x;
                const std::int32_t colour = perCell ? (attribs[k] & 15) : tileColour;
                Write(topLeft + x * CharPixels, rowStride, allChars[k], colour, kind, line && x == 0);
            }
        }
    };
    Rgb* const top = dst.Row(dy) + dx;
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned tile = numbers[i] < tileCount ? numbers[i] : 0;
        const bool bright = static_cast<std::int64_t>(i) >= brightFrom && static_cast<std::int64_t>(i) <= brightTo;
        const bool line = gridColumns && (dx > 0 || i > 0);
        renderTile(top + i * static_cast<std::size_t>(px), stride, tile, bright ? RenderBright : RenderNormal, line);
    }
}

void TileRenderer::Tile(Image& dst, int dx, int dy, std::int32_t tile, bool highlighted) const
{
    Look look;
    look.normal = highlighted ? RenderBright : RenderNormal;
    Cells(dst, dx, dy, tile, look);
}

void TileRenderer::TileMaterials(Image& dst, int dx, int dy, std::int32_t tile, bool highlighted) const
{
    Look look;
    look.normal = highlighted ? RenderGreyLuma : RenderGreyDim;
    look.materials = true;
    Cells(dst, dx, dy, tile, look);
}

void TileRenderer::TileWithCellSelection(Image& dst, int dx, int dy, std::int32_t tile, std::int32_t x1,
                                         std::int32_t y1, std::int32_t x2, std::int32_t y2) const
{
    Look look;
    look.selected = RenderBright;
    look.x0 = std::min(x1, x2);
    look.x1 = std::max(x1, x2);
    look.y0 = std::min(y1, y2);
    look.y1 = std::max(y1, y2);
    Cells(dst, dx, dy, tile, look);
}

void RenderCharAt(Image& dst, int dx, int dy, const Project& project, const PaletteTables& tables,
                  std::int32_t character, std::int32_t colour, RenderKind kind)
{
    TileRenderer(project, tables).Char(dst, dx, dy, character, colour, kind);
}

void RenderChar(Image& charImage, const Project& project, const PaletteTables& tables, std::int32_t character,
                std::int32_t colour, RenderKind kind)
{
    TileRenderer(project, tables).Char(charImage, 0, 0, character, colour, kind);
}

const Image& MaterialIcon(std::int32_t material)
{
    static const std::array<Image, 16> icons = MakeMaterialIcons();
    return icons[material >= 0 && material < 16 ? static_cast<std::size_t>(material) : 0];
}

void StampMaterialIcon(Image& dst, int dx, int dy, std::int32_t material)
{
    if (material <= 0 || material > 15)
        return;  // icon 0 is wholly transparent
    dst.Stamp(MaterialIcon(material), dx, dy, IconTransparent);
}

void RenderTile(Image& tileImage, const Project& project, const PaletteTables& tables, std::int32_t tile,
                bool highlighted)
{
    TileRenderer(project, tables).Tile(tileImage, 0, 0, tile, highlighted);
}

void RenderTileWithCellSelection(Image& tileImage, const Project& project, const PaletteTables& tables,
                                 std::int32_t tile, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2)
{
    TileRenderer(project, tables).TileWithCellSelection(tileImage, 0, 0, tile, x1, y1, x2, y2);
}

void RenderTileMaterials(Image& tileImage, const Project& project, const PaletteTables& tables,
                         std::int32_t tile, bool highlighted)
{
    TileRenderer(project, tables).TileMaterials(tileImage, 0, 0, tile, highlighted);
}

void DrawGrid(Image& image, int firstX, int stepX, int firstY, int stepY, Rgb colour)
{
    DrawGridRows(image, 0, image.Height(), firstX, stepX, firstY, stepY, colour);
}

void DrawGridRows(Image& image, int yFrom, int yTo, int firstX, int stepX, int firstY, int stepY, Rgb colour)
{
    DrawGridPart(image, 0, yFrom, yTo, firstX, stepX, firstY, stepY, colour);
}

void DrawGridPart(Image& image, int xFrom, int yFrom, int yTo, int firstX, int stepX, int firstY, int stepY,
                  Rgb colour)
{
    const int w = image.Width();
    yFrom = std::max(yFrom, 0);
    yTo = std::min(yTo, image.Height());
    if (image.Empty() || yFrom >= yTo)
        return;
    if (stepX > 0) {
        long long x0 = firstX;
        const long long from = std::max(xFrom, 0);
        if (x0 < from)
            x0 += ((from - x0 + stepX - 1) / stepX) * stepX;
        if (x0 < w) {
            for (int y = yFrom; y < yTo; ++y) {
                Rgb* row = image.Row(y);
                for (long long x = x0; x < w; x += stepX)
                    row[x] = colour;
            }
        }
    }
    if (stepY > 0) {
        long long y = firstY;
        if (y < yFrom)
            y += ((yFrom - y + stepY - 1) / stepY) * stepY;
        for (; y < yTo; y += stepY)
            std::fill(image.Row(static_cast<int>(y)), image.Row(static_cast<int>(y)) + w, colour);
    }
}
