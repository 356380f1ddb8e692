/*
 * Draws characters and tiles into images by table lookup. Constructing a TileRenderer resolves the
 * project's colours into eight pens for every render kind and RAM colour; Write then turns each
 * row byte into eight pen slots and fetches the eight pixels together. The public tile methods
 * pass a Look to Cells, which writes straight into the image or, near edges and for mixed looks,
 * goes through the clipping Char. TileStrip has its own loop for rows of tiles. A renderer caches
 * colours, so it has to be rebuilt when they or the character set change.
 */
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

// For each row byte, the pen slot of each pixel, leftmost first: the bit of
// a hi-res row (0 background, 1 ink) or the bit pair of a multi-colour row
// (0..3, each pair covering two pixels). A row is then one lookup of its
// eight pens in the cell's slot table.
struct alignas(32) PenSlotRows {
    std::uint32_t rows[2][256][CharPixels];  // [multi-colour][row byte]
};

// Byte 0x1B (00011011) gives hi-res slots 0 0 0 1 1 0 1 1 and multi-colour slots 0 0 1 1 2 2 3 3;
// x / 2 makes both pixels of a pair read the same two bits.
constexpr PenSlotRows MakePenSlotRows()
{
    PenSlotRows slots{};
    for (unsigned b = 0; b < 256; ++b)
        for (int x = 0; x < CharPixels; ++x) {
            slots.rows[0][b][x] = (b >> (7 - x)) & 1;
            slots.rows[1][b][x] = (b >> (6 - 2 * (x / 2))) & 3;
        }
    return slots;
}

constexpr PenSlotRows PenSlots = MakePenSlotRows();

// The slot that MissingGrey takes in every cell's pens: or-ed into a row's
// first pixel it draws the left grid line.
constexpr std::uint32_t GridLineSlot = 4;

using Row8 = std::uint32_t __attribute__((vector_size(32)));

// Stores the eight pens that slots picks, in order, at out.
[[gnu::always_inline]] inline void StorePens(Rgb* out, const Row8& pens, const Row8& slots)
{
#if defined(__clang__)
    // Clang lacks __builtin_shuffle, so lanes are picked one by one; the & 7 matches the shuffle,
    // which takes its indices modulo 8.
    Row8 row;
    for (int x = 0; x < CharPixels; ++x)
        row[x] = pens[slots[x] & 7];
#else
    const Row8 row = __builtin_shuffle(pens, slots);
#endif
    // memcpy because out may start at any pixel and need not have the vector's 32-byte alignment.
    // All eight pixels are overwritten.
    std::memcpy(out, &row, sizeof row);
}

// Subtracting size from the image's edge, not adding it to dx, keeps a large dx from overflowing.
// An image smaller than the block gives a negative limit and so fails.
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
    // Used only inside the rectangle below. Its default x1 = -1 makes that empty, which Cells also
    // takes as leave to use its fast path.
    RenderKind selected = RenderNormal;
    bool materials = false;
    // Cells x0..x1, y0..y1 take `selected`; the rest `normal`.
    std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

// The project is kept by reference and its character data by pointer, so both must outlive the
// renderer and stay in place.
TileRenderer::TileRenderer(const Project& project, const PaletteTables& tables) : project_(project)
{
    if (project.charSet) {
        charData_ = project.charSet->data.data();
        // Counts only characters whose bytes are all present: a count of 256 with data for 250
        // gives 250. Write relies on this before reading. Without a character set the count stays
        // 0 and everything draws grey.
        const auto whole = static_cast<std::int64_t>(project.charSet->data.size() / CharBytes);
        charCount_ = std::clamp<std::int64_t>(project.charSet->count, 0, whole);
    }
    multicolour_ = project.multicolour != 0;
    for (RenderKind kind : {RenderNormal, RenderBright, RenderGreyDim, RenderGreyLuma}) {
        const ColourTable& table = TableFor(tables, kind);
        const Rgb background = table[ColourSlot(project.bgColour)];
        const Rgb mc1 = table[ColourSlot(project.mc1Colour)];
        const Rgb mc2 = table[ColourSlot(project.mc2Colour)];
        for (std::size_t colour = 0; colour < 16; ++colour) {
            Rgb* pens = cellPens_[kind][colour].pens;
            // Slots left unset below stay MissingGrey. Slots 4 to 7 are never set, which the grid
            // line in Write depends on.
            std::fill(pens, pens + CharPixels, MissingGrey);
            pens[0] = background;
            // Bit 3 of the RAM colour makes a cell multi-colour and leaves three bits for the ink:
            // colour 13 draws with ink 5, or as plain 13 when multi-colour is off.
            if (multicolour_ && (colour & 8) != 0) {
                pens[1] = mc1;
                pens[2] = mc2;
                pens[3] = table[colour & 7];
            } else {
                pens[1] = table[colour];
            }
        }
    }
    // No RenderKind has value 0; filling that row with the normal pens lets Write index with any
    // kind below 5.
    std::copy(std::begin(cellPens_[RenderNormal]), std::end(cellPens_[RenderNormal]), std::begin(cellPens_[0]));
}

// Writes the 8 x 8 pixels at topLeft, rows `stride` pixels apart.
[[gnu::always_inline]] inline void TileRenderer::Write(Rgb* topLeft, std::size_t stride, std::int64_t character,
                                                     std::int32_t colour, RenderKind kind, bool leftLine) const
{
    // Anything out of range becomes a solid grey block before a table or the character data is
    // indexed. The -1 that CellRamColour returns for a missing colour ends here too.
    if (colour < 0 || colour > 15 || character < 0 || character >= charCount_) {
        for (int y = 0; y < CharPixels; ++y, topLeft += stride)
            std::fill(topLeft, topLeft + CharPixels, MissingGrey);
        return;
    }
    const auto slot = static_cast<std::size_t>(colour);
    const CellPens& cell = cellPens_[static_cast<unsigned>(kind) < 5 ? kind : RenderNormal][slot];
    const std::uint8_t* bytes = charData_ + static_cast<std::size_t>(character) * CharBytes;
    // Must use the same test as the constructor: multi-colour slots 0 to 3 only fit pens laid out
    // for a multi-colour cell.
    const std::uint32_t(*slotRows)[CharPixels] = PenSlots.rows[multicolour_ && (colour & 8) != 0];
    Row8 pens;
    std::memcpy(&pens, cell.pens, sizeof pens);
    // Only the first lane holds 4. Or-ed with a slot of 0 to 3 it gives 4 to 7, all grey, so the
    // leftmost pixel is grey whatever the row holds.
    const Row8 line = leftLine ? Row8{GridLineSlot} : Row8{};
    for (int y = 0; y < CharPixels; ++y, topLeft += stride) {
        Row8 slots;
        std::memcpy(&slots, slotRows[bytes[y]], sizeof slots);
        StorePens(topLeft, pens, slots | line);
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
    // A block across an edge is drawn whole off-screen, since Write does no clipping, and CopyFrom
    // puts in the part that fits.
    Image block(CharPixels, CharPixels);
    Write(block.Row(0), CharPixels, character, colour, kind);
    dst.CopyFrom(block, dx, dy);
}

// Draws the tile's tileSize x tileSize cells row by row. The cells of all tiles lie one after
// another, so tile 5 of size 3 starts at cell 45.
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
    // One colour serves the whole tile unless the mode is per cell; then the 0 is a placeholder
    // and each cell looks up its own.
    const std::int32_t tileColour = perCell ? 0 : CellRamColour(project, shown, first);
    const auto stride = static_cast<std::size_t>(dst.Width());
    // x1 below 0 means no selection. The character buffer is checked once here for the whole tile;
    // attributes are not, since CellRamColour reports a missing one as -1.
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
            // The high nibble is the material, the low one the colour: 0x3D is material 3 in
            // colour 13. The icon goes on after the character so that it stays visible.
            if (look.materials && k < project.cellAttribs.size())
                StampMaterialIcon(dst, px, py, project.cellAttribs[k] >> 4);
        }
    }
}

// Draws in one pass when everything can be checked beforehand, else tile by tile through the
// clipping path. numbers must hold count entries.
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
    // Covers what the fast loop does not test again: tile 0 exists as the fallback, the cells of
    // the whole set are in the buffers, and the strip fits. The width is summed in 64 bits because
    // count x px may exceed an int.
    const bool fast = project.tileCount > 0 && tileCells <= project.cellChars.size() &&
                      (project.ramMode != RamPerCell || tileCells <= project.cellAttribs.size()) &&
                      dx >= 0 && dy >= 0 && dy <= dst.Height() - px &&
                      static_cast<std::int64_t>(dx) + static_cast<std::int64_t>(count) * px <= dst.Width();
    if (!fast) {
        for (std::size_t i = 0; i < count; ++i) {
            const bool bright = static_cast<std::int64_t>(i) >= brightFrom && static_cast<std::int64_t>(i) <= brightTo;
            const int x = dx + static_cast<int>(i) * px;
            Tile(dst, x, dy, numbers[i], bright);
            // Drawn after the tile, which would otherwise cover the line.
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
    // Expects a tile number already in range. Only cells at x = 0 get the line, and as every cell
    // row has one, it runs the full tile height.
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
        // Same fallback as DisplayedTile: with 20 tiles, number 25 draws tile 0.
        const unsigned tile = numbers[i] < tileCount ? numbers[i] : 0;
        const bool bright = static_cast<std::int64_t>(i) >= brightFrom && static_cast<std::int64_t>(i) <= brightTo;
        // dx is at least 0 here, so this equals the x > 0 test of the slow path.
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
    // Sorted because Cells needs x0 <= x1 and y0 <= y1: corners (3, 0) and (1, 2) select columns 1
    // to 3, rows 0 to 2.
    look.x0 = std::min(x1, x2);
    look.x1 = std::max(x1, x2);
    look.y0 = std::min(y1, y2);
    look.y1 = std::max(y1, y2);
    Cells(dst, dx, dy, tile, look);
}

// Builds a renderer, with all its pen tables, for one character; loops should keep a TileRenderer
// instead.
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
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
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

// Clips the ranges but keeps the grid's phase, so parts drawn separately line up with one whole
// grid.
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
        // Jumps to the first column at or after from, rounding up: firstX -5 with step 16 moves
        // one step to 11. long long keeps the sums from overflowing an int.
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
        // Same rounding for rows: firstY 0, step 24 and yFrom 30 give 48.
        if (y < yFrom)
            y += ((yFrom - y + stepY - 1) / stepY) * stepY;
        for (; y < yTo; y += stepY)
            std::fill(image.Row(static_cast<int>(y)), image.Row(static_cast<int>(y)) + w, colour);
    }
}
