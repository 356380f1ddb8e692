#include "editor/render.h"

#include <algorithm>
#include <array>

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

bool IsCharacter(const CharSet& charSet, std::int64_t character)
{
    if (character < 0 || character >= charSet.count)
        return false;
    return static_cast<std::size_t>(character + 1) * CharBytes <= charSet.data.size();
}

// Writes the 8 x 8 pixels into rows[0..7] at column offset 0.
void WriteCharPixels(Rgb* const rows[CharPixels], const Project& project, const PaletteTables& tables,
                     std::int64_t character, std::int32_t colour, RenderKind kind)
{
    if (colour < 0 || colour > 15 || !project.charSet || !IsCharacter(*project.charSet, character)) {
        for (int y = 0; y < CharPixels; ++y)
            std::fill(rows[y], rows[y] + CharPixels, MissingGrey);
        return;
    }
    const ColourTable& table = TableFor(tables, kind);
    const std::uint8_t* bytes = project.charSet->data.data() + static_cast<std::size_t>(character) * CharBytes;
    const bool multi = project.multicolour != 0 && (colour & 8) != 0;
    const Rgb background = table[ColourSlot(project.bgColour)];
    if (multi) {
        const Rgb pens[4] = {background, table[ColourSlot(project.mc1Colour)],
                             table[ColourSlot(project.mc2Colour)], table[static_cast<std::size_t>(colour & 7)]};
        for (int y = 0; y < CharPixels; ++y) {
            const unsigned row = bytes[y];
            Rgb* out = rows[y];
            for (int pair = 0; pair < 4; ++pair) {
                const Rgb c = pens[(row >> (6 - 2 * pair)) & 3];
                out[2 * pair] = c;
                out[2 * pair + 1] = c;
            }
        }
        return;
    }
    const Rgb pens[2] = {background, table[static_cast<std::size_t>(colour)]};
    for (int y = 0; y < CharPixels; ++y) {
        const unsigned row = bytes[y];
        Rgb* out = rows[y];
        for (int x = 0; x < CharPixels; ++x)
            out[x] = pens[(row >> (7 - x)) & 1];
    }
}

bool BlockInside(const Image& dst, int dx, int dy, int size)
{
    return dx >= 0 && dy >= 0 && dx <= dst.Width() - size && dy <= dst.Height() - size;
}

void RenderCharAt64(Image& dst, int dx, int dy, const Project& project, const PaletteTables& tables,
                    std::int64_t character, std::int32_t colour, RenderKind kind)
{
    if (dst.Empty())
        return;
    Rgb* rows[CharPixels];
    if (BlockInside(dst, dx, dy, CharPixels)) {
        for (int y = 0; y < CharPixels; ++y)
            rows[y] = dst.Row(dy + y) + dx;
        WriteCharPixels(rows, project, tables, character, colour, kind);
        return;
    }
    Image block(CharPixels, CharPixels);
    for (int y = 0; y < CharPixels; ++y)
        rows[y] = block.Row(y);
    WriteCharPixels(rows, project, tables, character, colour, kind);
    dst.CopyFrom(block, dx, dy);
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

// The look of each cell of a tile.
struct TileLook {
    RenderKind normal = RenderNormal;
    RenderKind selected = RenderNormal;
    bool materials = false;
    // Cells x0..x1, y0..y1 take `selected`; the rest `normal`.
    std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
};

void RenderTileCells(Image& dst, int dx, int dy, const Project& project, const PaletteTables& tables,
                     std::int32_t tile, const TileLook& look)
{
    if (dst.Empty())
        return;
    const std::int32_t shown = DisplayedTile(project, tile);
    const std::int32_t s = project.tileSize;
    if (s <= 0)
        return;
    const std::size_t first = static_cast<std::size_t>(shown) * static_cast<std::size_t>(s) * static_cast<std::size_t>(s);
    for (std::int32_t y = 0; y < s; ++y) {
        for (std::int32_t x = 0; x < s; ++x) {
            const std::size_t k = first + static_cast<std::size_t>(y) * static_cast<std::size_t>(s) + static_cast<std::size_t>(x);
            const bool inside = x >= look.x0 && x <= look.x1 && y >= look.y0 && y <= look.y1;
            const RenderKind kind = inside ? look.selected : look.normal;
            // A cell past the buffers shows as an invalid character.
            const std::int64_t character = k < project.cellChars.size() ? std::int64_t{project.cellChars[k]} : -1;
            const int px = dx + x * CharPixels;
            const int py = dy + y * CharPixels;
            RenderCharAt64(dst, px, py, project, tables, character, CellRamColour(project, shown, k), kind);
            if (look.materials && k < project.cellAttribs.size())
                StampMaterialIcon(dst, px, py, project.cellAttribs[k] >> 4);
        }
    }
}

TileLook PlainLook(bool highlighted)
{
    TileLook look;
    look.normal = highlighted ? RenderBright : RenderNormal;
    return look;
}

TileLook MaterialsLook(bool highlighted)
{
    TileLook look;
    look.normal = highlighted ? RenderGreyLuma : RenderGreyDim;
    look.materials = true;
    return look;
}

}  // namespace

std::int32_t DisplayedTile(const Project& project, std::int32_t tile)
{
    return tile >= 0 && tile < project.tileCount ? tile : 0;
}

std::int32_t CellRamColour(const Project& project, std::int32_t tile, std::size_t cell)
{
    switch (project.ramMode) {
    case RamPerTile:
        if (tile < 0 || static_cast<std::size_t>(tile) >= project.tileColours.size())
            return -1;
        return project.tileColours[static_cast<std::size_t>(tile)];
    case RamPerCell:
        if (cell >= project.cellAttribs.size())
            return -1;
        return project.cellAttribs[cell] & 15;
    default:
        return project.ramColour;
    }
}

void RenderCharAt(Image& dst, int dx, int dy, const Project& project, const PaletteTables& tables,
                  std::int32_t character, std::int32_t colour, RenderKind kind)
{
    RenderCharAt64(dst, dx, dy, project, tables, character, colour, kind);
}

void RenderChar(Image& charImage, const Project& project, const PaletteTables& tables, std::int32_t character,
                std::int32_t colour, RenderKind kind)
{
    RenderCharAt64(charImage, 0, 0, project, tables, character, colour, kind);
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
    RenderTileCells(tileImage, 0, 0, project, tables, tile, PlainLook(highlighted));
}

void RenderTileAt(Image& dst, int dx, int dy, const Project& project, const PaletteTables& tables,
                  std::int32_t tile, bool highlighted)
{
    RenderTileCells(dst, dx, dy, project, tables, tile, PlainLook(highlighted));
}

void RenderTileWithCellSelection(Image& tileImage, const Project& project, const PaletteTables& tables,
                                 std::int32_t tile, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                                 std::int32_t y2)
{
    TileLook look;
    look.selected = RenderBright;
    look.x0 = std::min(x1, x2);
    look.x1 = std::max(x1, x2);
    look.y0 = std::min(y1, y2);
    look.y1 = std::max(y1, y2);
    RenderTileCells(tileImage, 0, 0, project, tables, tile, look);
}

void RenderTileMaterials(Image& tileImage, const Project& project, const PaletteTables& tables,
                         std::int32_t tile, bool highlighted)
{
    RenderTileCells(tileImage, 0, 0, project, tables, tile, MaterialsLook(highlighted));
}

void RenderTileMaterialsAt(Image& dst, int dx, int dy, const Project& project, const PaletteTables& tables,
                           std::int32_t tile, bool highlighted)
{
    RenderTileCells(dst, dx, dy, project, tables, tile, MaterialsLook(highlighted));
}
