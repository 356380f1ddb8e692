/*
 * Saves the whole map as an uncompressed 32-bit bitmap without holding the picture in memory. The
 * size is worked out in 64 bits and checked first, and a refusal can be put into words for the
 * user. WriteMapBitmap then writes the header, renders the map in pieces one tile high and as many
 * tiles wide as the buffer allows, and places their pixel rows through PixelWriter. Bitmap rows
 * run bottom up, so the map is walked from its last row to its first.
 */
#include "editor/map_bitmap.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <vector>

#include "editor/render.h"
#include "files/file_io.h"
#include "platform/image.h"

namespace {

constexpr std::uint64_t BytesPerPixel = 4;

std::string PixelSizeText(const MapPictureSize& size)
{
    return std::to_string(size.width) + " x " + std::to_string(size.height) + " pixels";
}

// Call only for a size that passed CheckMapBitmap: the casts to 32 bits would cut a larger one
// short. Fields must go in exactly this order, as the format knows them by position.
std::vector<std::uint8_t> BitmapHeader(const MapPictureSize& size)
{
    std::vector<std::uint8_t> header{'B', 'M'};
    PutLe32(header, static_cast<std::uint32_t>(MapBitmapFileBytes(size)));
    PutLe32(header, 0);  // reserved
    // Offset of the first pixel; the strip offsets in WriteMapBitmap start from the same constant,
    // so it must equal the length of this header.
    PutLe32(header, static_cast<std::uint32_t>(BitmapHeaderBytes));
    // Length of the information header that starts with this field.
    PutLe32(header, 40);
    PutLe32(header, static_cast<std::uint32_t>(size.width));
    PutLe32(header, static_cast<std::uint32_t>(size.height));  // positive: rows bottom up
    PutLe16(header, 1);                                          // planes
    PutLe16(header, 32);                                         // bits per pixel
    PutLe32(header, 0);                                          // no compression
    PutLe32(header, static_cast<std::uint32_t>(size.width * size.height * BytesPerPixel));
    for (int i = 0; i < 4; ++i)
        PutLe32(header, 0);  // resolution x and y, colours used, colours important
    return header;
}

// Writes pixels 0x00RRGGBB as the file's blue, green, red, 0.
class PixelWriter {
public:
    explicit PixelWriter(std::FILE* file) : file_(file) {}

    // Moves to an offset from the start of the file; false if the seek fails. The LONG_MAX test
    // matters where long has 32 bits: past 2 GB the cast would give a wrong offset.
    bool At(std::uint64_t offset)
    {
        if (offset == position_)
            return true;
        if (offset > static_cast<std::uint64_t>(LONG_MAX) ||
            std::fseek(file_, static_cast<long>(offset), SEEK_SET) != 0)
            return false;
        position_ = offset;
        return true;
    }

    bool Write(const Rgb* pixels, std::size_t count)
    {
        // Advances before the outcome is known, so after a failed write the position no longer
        // holds; the caller stops at the first false.
        position_ += count * BytesPerPixel;
        // On a little-endian machine 0x00RRGGBB already lies in memory as blue, green, red, 0 and
        // goes out unchanged. Otherwise the bytes are taken out lowest first: 0x00112233 becomes
        // 33 22 11 00.
        if constexpr (std::endian::native == std::endian::little) {
            return std::fwrite(pixels, BytesPerPixel, count, file_) == count;
        } else {
            bytes_.resize(count * BytesPerPixel);
            for (std::size_t i = 0; i < count; ++i)
                for (std::size_t b = 0; b < BytesPerPixel; ++b)
                    bytes_[i * BytesPerPixel + b] = static_cast<std::uint8_t>(pixels[i] >> (8 * b));
            return std::fwrite(bytes_.data(), 1, bytes_.size(), file_) == bytes_.size();
        }
    }

    // Counts bytes written to the file directly, such as the header, without moving the file.
    void Skip(std::uint64_t bytes) { position_ += bytes; }

private:
    std::FILE* file_;
    std::uint64_t position_ = 0;
    std::vector<std::uint8_t> bytes_;
};

// Tiles x0 .. x0 + count - 1 of map row y into piece from its left edge;
// cells past a damaged map's buffer show grey, as in the map view.
void RenderPiece(const TileRenderer& renderer, Image& piece, const TileMap& map, int px, std::size_t y,
                 std::size_t x0, std::size_t count)
{
    const std::size_t from = y * static_cast<std::size_t>(map.width) + x0;
    // How many of the wanted cells the buffer holds. On a map 10 wide with 95 cells stored, row 9
    // starts at 90, so 5 of 10 are present and the right half turns grey. Testing from first keeps
    // the unsigned subtraction from wrapping.
    const std::size_t present = from < map.cells.size() ? std::min(count, map.cells.size() - from) : 0;
    if (present > 0)
        renderer.TileStrip(piece, 0, 0, map.cells.data() + from, present, 1, 0);
    if (present < count)
        piece.FillRect(static_cast<int>(present) * px, 0, static_cast<int>(count - present) * px, px, MissingGrey);
}

}  // namespace

MapPictureSize MapPictureSizeOf(const Project& project)
{
    // Without a map or a usable tile size the picture is 0 x 0, which CheckMapBitmap reports as
    // NoCells.
    if (!project.map || project.tileSize <= 0)
        return {};
    const std::uint64_t px = std::uint64_t{8} * static_cast<std::uint64_t>(project.tileSize);
    // A negative map size counts as 0; cast directly it would become an enormous unsigned number.
    const auto cells = [](std::int32_t n) { return static_cast<std::uint64_t>(std::max<std::int32_t>(n, 0)); };
    return {px * cells(project.map->width), px * cells(project.map->height)};
}

std::uint64_t MapBitmapFileBytes(const MapPictureSize& size)
{
    // Saturates: the sizes come from 32-bit map sizes, whose product may not fit.
    const std::uint64_t most = (UINT64_MAX - BitmapHeaderBytes) / BytesPerPixel;
    if (size.width != 0 && size.height > most / size.width)
        return UINT64_MAX;
    return BitmapHeaderBytes + size.width * size.height * BytesPerPixel;
}

MapBitmapCheck CheckMapBitmap(const Project& project)
{
    const MapPictureSize size = MapPictureSizeOf(project);
    if (size.width == 0 || size.height == 0)
        return MapBitmapCheck::NoCells;
    return MapBitmapFileBytes(size) > BitmapFileLimit ? MapBitmapCheck::TooLarge : MapBitmapCheck::Ok;
}

std::optional<std::string> MapBitmapRefusal(const Project& project)
{
    const std::string pixels = PixelSizeText(MapPictureSizeOf(project));
    switch (CheckMapBitmap(project)) {
    case MapBitmapCheck::NoCells:
        return "The map has no cells: its picture would be " + pixels + ", so there is nothing to save.";
    case MapBitmapCheck::TooLarge:
        return "The map is too large to save as a bitmap image: its picture would be " + pixels +
               ", more than the 4 GB that a bitmap file can hold.";
    case MapBitmapCheck::Ok:
        break;
    }
    return std::nullopt;
}

bool WriteMapBitmap(const Project& project, const PaletteTables& tables, const std::string& path,
                    const MapBitmapOptions& options, MapBitmapStats* stats)
{
    // The code below relies on this: the map exists and has at least one cell each way, so no
    // division by zero occurs and the clamp's bounds are in order.
    if (CheckMapBitmap(project) != MapBitmapCheck::Ok)
        return false;
    const MapPictureSize size = MapPictureSizeOf(project);
    const TileMap& map = *project.map;
    const int px = CharPixels * project.tileSize;
    const auto width = static_cast<std::size_t>(map.width);
    const auto height = static_cast<std::size_t>(map.height);
    const std::size_t tileBytes = static_cast<std::size_t>(px) * static_cast<std::size_t>(px) * BytesPerPixel;
    // At least one tile, however small the budget, and at most a map row. With tiles 16 pixels
    // wide a tile takes 16 * 16 * 4 = 1024 bytes, so a budget of 65536 gives pieces of 64 tiles.
    const std::size_t pieceTiles = std::clamp<std::size_t>(options.pieceBytes / tileBytes, 1, width);
    // Bitmap rows are padded to multiples of 4 bytes; at 4 bytes per pixel they need no padding.
    const std::uint64_t rowBytes = size.width * BytesPerPixel;
    const std::uint64_t tileRowBytes = rowBytes * static_cast<std::uint64_t>(px);

    return WriteFileReplacingWith(path, [&](std::FILE* file) {
        const std::vector<std::uint8_t> header = BitmapHeader(size);
        if (std::fwrite(header.data(), 1, header.size(), file) != header.size())
            return false;
        // One buffer serves all pieces. The last piece of a row may be narrower, so only its first
        // count tiles are drawn and written.
        Image piece(static_cast<int>(pieceTiles) * px, px);
        if (stats)
            stats->peakBufferBytes = std::max(stats->peakBufferBytes,
                                              header.size() + piece.Pixels().size() * sizeof(Rgb));
        const TileRenderer renderer(project, tables);
        PixelWriter out(file);
        // The header went past the writer, so its position is moved on to match.
        out.Skip(header.size());
        // File strip s holds map row height - 1 - s; in it the picture's rows bottom up.
        for (std::size_t s = 0; s < height; ++s) {
            const std::size_t y = height - 1 - s;
            for (std::size_t x0 = 0; x0 < width; x0 += pieceTiles) {
                const std::size_t count = std::min(pieceTiles, width - x0);
                RenderPiece(renderer, piece, map, px, y, x0, count);
                // File offset of the piece's bottom left pixel: the header, the s whole tile rows
                // below it, then the pixels to its left.
                const std::uint64_t left = BitmapHeaderBytes + s * tileRowBytes +
                                           x0 * static_cast<std::uint64_t>(px) * BytesPerPixel;
                for (int r = 0; r < px; ++r) {
                    // The piece is read from its last row up. If it spans the map's width, rows
                    // follow one another and no seek happens; otherwise a seek skips the rest of
                    // the row, which later pieces fill.
                    if (!out.At(left + static_cast<std::uint64_t>(r) * rowBytes) ||
                        !out.Write(piece.Row(px - 1 - r), count * static_cast<std::size_t>(px)))
                        return false;
                }
            }
        }
        return true;
    });
}
