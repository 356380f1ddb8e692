#include "model/compress.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

#include "model/chars.h"
#include "model/map.h"

namespace {

constexpr std::size_t AttribByte = 8;

// Characters actually held: never trust count beyond the bytes present.
std::size_t StoredChars(const CharSet& charSet)
{
    if (charSet.count <= 0)
        return 0;
    return std::min(static_cast<std::size_t>(charSet.count), charSet.data.size() / CharBytes);
}

std::uint8_t* CharBytesAt(CharSet& charSet, std::size_t c)
{
    return charSet.data.data() + c * CharBytes;
}

const std::uint8_t* CharBytesAt(const CharSet& charSet, std::size_t c)
{
    return charSet.data.data() + c * CharBytes;
}

bool AllZero(const std::uint8_t* bytes, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

std::size_t MappedCells(const Project& project)
{
    return std::min(CellCount(project), project.cellChars.size());
}

std::size_t AttributedCells(const Project& project)
{
    return std::min(CellCount(project), project.cellAttribs.size());
}

// Every cell naming a character with a target entry (>= 0) is moved to it.
// One lookup per cell: targets are never chained.
void RenumberCells(std::vector<std::uint32_t>& cellChars, const std::vector<std::int32_t>& target, std::size_t n)
{
    for (auto& c : cellChars)
        if (c < n && target[c] >= 0)
            c = static_cast<std::uint32_t>(target[c]);
}

// Scratch tables of one merge, pack or sort, sized to the character count
// and allocated before anything changes.
struct Scratch {
    explicit Scratch(std::size_t n) : target(n), slots(SlotCount(n)) {}

    static std::size_t SlotCount(std::size_t n)
    {
        std::size_t capacity = 16;
        while (capacity < 2 * n)
            capacity <<= 1;
        return capacity;
    }

    std::vector<std::int32_t> target;  // per character: where its cells go, or -1
    std::vector<std::int32_t> slots;   // open-addressed character indices, -1 = free
};

// Set of character indices keyed by their nine bytes. The characters it holds
// must not change while it is in use.
class CharLookup {
public:
    CharLookup(const CharSet& charSet, std::vector<std::int32_t>& slots)
        : charSet_(charSet), slots_(slots), mask_(slots.size() - 1)
    {
        std::fill(slots_.begin(), slots_.end(), -1);
    }

    // The held character equal to c, or -1 after adding c.
    std::int32_t FindOrAdd(std::int32_t c)
    {
        const std::uint8_t* bytes = CharBytesAt(charSet_, static_cast<std::size_t>(c));
        for (std::size_t slot = Hash(bytes) & mask_;; slot = (slot + 1) & mask_) {
            const std::int32_t held = slots_[slot];
            if (held < 0) {
                slots_[slot] = c;
                return -1;
            }
            if (std::memcmp(CharBytesAt(charSet_, static_cast<std::size_t>(held)), bytes, CharBytes) == 0)
                return held;
        }
    }

private:
    static std::size_t Hash(const std::uint8_t* bytes)
    {
        std::uint64_t rows;
        std::memcpy(&rows, bytes, sizeof rows);
        std::uint64_t h = rows ^ (static_cast<std::uint64_t>(bytes[AttribByte]) * 0x9E3779B97F4A7C15ull);
        h ^= h >> 33;
        h *= 0xFF51AFD7ED558CCDull;
        h ^= h >> 33;
        h *= 0xC4CEB9FE1A85EC53ull;
        h ^= h >> 33;
        return static_cast<std::size_t>(h);
    }

    const CharSet& charSet_;
    std::vector<std::int32_t>& slots_;
    std::size_t mask_;
};

// One pass: every character equal to an earlier one is cleared and its cells
// move to the first of its kind. Empty characters after the first empty one
// (originally empty or cleared before it in the pass) fold into that one.
// A hash lookup finds the first of a kind; the result matches comparing
// each kept character with every later one.
void MergePass(Project& project, Scratch& scratch)
{
    CharSet& charSet = *project.charSet;
    const std::size_t n = StoredChars(charSet);
    std::vector<std::int32_t>& target = scratch.target;
    std::fill(target.begin(), target.begin() + static_cast<std::ptrdiff_t>(n), -1);
    CharLookup lookup(charSet, scratch.slots);

    std::int32_t firstEmpty = -1;
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<std::int32_t>(i);
        std::uint8_t* bytes = CharBytesAt(charSet, i);
        if (AllZero(bytes, CharBytes)) {
            if (firstEmpty < 0)
                firstEmpty = c;
            else
                target[i] = firstEmpty;
            continue;
        }
        const std::int32_t first = lookup.FindOrAdd(c);
        if (first >= 0) {
            target[i] = first;
            std::memset(bytes, 0, CharBytes);
        }
    }
    RenumberCells(project.cellChars, target, n);
}

// After one merge pass the non-empty characters are all distinct, so a second
// pass only folds every empty character into the first empty one.
void FoldEmptyChars(Project& project, Scratch& scratch)
{
    const CharSet& charSet = *project.charSet;
    const std::size_t n = StoredChars(charSet);
    std::vector<std::int32_t>& target = scratch.target;
    std::int32_t firstEmpty = -1;
    for (std::size_t i = 0; i < n; ++i) {
        target[i] = -1;
        if (!AllZero(CharBytesAt(charSet, i), CharBytes))
            continue;
        if (firstEmpty < 0)
            firstEmpty = static_cast<std::int32_t>(i);
        else
            target[i] = firstEmpty;
    }
    RenumberCells(project.cellChars, target, n);
}

// Keeps the characters up to the second empty one and moves every later
// non-empty character down behind it, in order; the set shrinks to fit.
// Shrinking the buffer allocates nothing.
void PackInPlace(Project& project, Scratch& scratch)
{
    CharSet& charSet = *project.charSet;
    const std::size_t n = StoredChars(charSet);
    std::size_t empties = 0;
    std::size_t second = n;
    for (std::size_t k = 0; k < n && empties < 2; ++k) {
        if (AllZero(CharBytesAt(charSet, k), CharBytes) && ++empties == 2)
            second = k;
    }
    if (empties < 2)
        return;

    std::vector<std::int32_t>& target = scratch.target;
    std::fill(target.begin(), target.begin() + static_cast<std::ptrdiff_t>(n), -1);
    std::size_t packed = second;
    for (std::size_t k = second + 1; k < n; ++k) {
        if (AllZero(CharBytesAt(charSet, k), CharBytes))
            continue;
        // packed < k, and every place below k is read before it is written.
        std::memcpy(CharBytesAt(charSet, packed), CharBytesAt(charSet, k), CharBytes);
        target[k] = static_cast<std::int32_t>(packed++);
    }
    charSet.data.resize(packed * CharBytes);
    charSet.count = static_cast<std::int32_t>(packed);
    RenumberCells(project.cellChars, target, n);
}

// Everything a sort by material needs, built before the project changes.
struct SortScratch {
    explicit SortScratch(std::size_t n) : sorted(std::make_unique<CharSet>()), position(n)
    {
        sorted->data.resize(n * CharBytes);
        order.reserve(n);
    }

    std::unique_ptr<CharSet> sorted;
    std::vector<std::int32_t> order;
    std::vector<std::int32_t> position;
};

// Stable by material; the project gets the new record.
void SortInto(Project& project, SortScratch& scratch)
{
    const CharSet& old = *project.charSet;
    const std::size_t n = StoredChars(old);

    std::vector<std::int32_t>& order = scratch.order;
    order.clear();
    for (int material = 0; material < 16; ++material)
        for (std::size_t c = 0; c < n; ++c)
            if ((CharBytesAt(old, c)[AttribByte] >> 4) == material)
                order.push_back(static_cast<std::int32_t>(c));

    CharSet& sorted = *scratch.sorted;
    sorted.data.resize(n * CharBytes);
    sorted.count = static_cast<std::int32_t>(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<std::size_t>(order[i]);
        std::memcpy(CharBytesAt(sorted, i), CharBytesAt(old, c), CharBytes);
        scratch.position[c] = static_cast<std::int32_t>(i);
    }

    project.charSet = std::move(scratch.sorted);
    RenumberCells(project.cellChars, scratch.position, n);
}

}  // namespace

int IsCharSetCompressed(const Project& project)
{
    const std::size_t cells = MappedCells(project);
    for (std::size_t k = 0; k < cells; ++k)
        if (project.cellChars[k] != k)
            return 1;
    return 0;
}

int NeedsExpansion(const Project& project)
{
    if (IsCharSetCompressed(project))
        return 1;
    return StoredChars(*project.charSet) < CellCount(project) ? 1 : 0;
}

void ValidateCellChars(Project& project)
{
    const std::int32_t count = project.charSet->count;
    if (count <= 0)
        return;  // count - 1 read unsigned is the largest value: nothing lies above it
    const auto last = static_cast<std::uint32_t>(count - 1);
    for (auto& c : project.cellChars)
        if (c > last)
            c = 0;
}

void RemoveBlankCellColours(Project& project)
{
    const CharSet& charSet = *project.charSet;
    const std::size_t chars = StoredChars(charSet);
    const std::size_t cells = std::min(MappedCells(project), project.cellAttribs.size());
    for (std::size_t k = 0; k < cells; ++k) {
        const std::uint32_t c = project.cellChars[k];
        if (c < chars && IsCharBlank(charSet, static_cast<std::int32_t>(c)))
            project.cellAttribs[k] &= 0xF0;
    }
}

// Cell k addresses character k: the pipeline starts from the expanded state.
// A character past the set is skipped.
void CopyCellMaterialsToChars(Project& project)
{
    CharSet& charSet = *project.charSet;
    const std::size_t n = std::min(AttributedCells(project), StoredChars(charSet));
    for (std::size_t k = 0; k < n; ++k) {
        std::uint8_t& attrib = CharBytesAt(charSet, k)[AttribByte];
        attrib = static_cast<std::uint8_t>((attrib & 0x0F) | (project.cellAttribs[k] & 0xF0));
    }
}

void CopyCellColoursToChars(Project& project)
{
    if (project.ramMode != RamPerCell)
        return;
    CharSet& charSet = *project.charSet;
    const std::size_t n = std::min(AttributedCells(project), StoredChars(charSet));
    for (std::size_t k = 0; k < n; ++k) {
        std::uint8_t& attrib = CharBytesAt(charSet, k)[AttribByte];
        attrib = static_cast<std::uint8_t>((attrib & 0xF0) | (project.cellAttribs[k] & 0x0F));
    }
}

void MergeDuplicateChars(Project& project)
{
    Scratch scratch(StoredChars(*project.charSet));
    MergePass(project, scratch);
}

void PackEmptyChars(Project& project)
{
    Scratch scratch(StoredChars(*project.charSet));
    PackInPlace(project, scratch);
}

void SortCharsByMaterial(Project& project)
{
    SortScratch scratch(StoredChars(*project.charSet));
    SortInto(project, scratch);
}

// Every table is allocated first; the steps then work in place and allocate
// nothing, so a failed allocation leaves the project as it was.
void CompressCharSet(Project& project, const CompressOptions& options)
{
    if (IsCharSetCompressed(project))
        return;
    const std::size_t n = StoredChars(*project.charSet);
    Scratch scratch(n);
    std::unique_ptr<SortScratch> sortScratch;
    if (options.sortByMaterial)
        sortScratch = std::make_unique<SortScratch>(n);

    ValidateCellChars(project);
    ValidateMap(project);
    if (options.removeBlankColours)
        RemoveBlankCellColours(project);
    ClearCharColours(*project.charSet);
    ClearCharMaterials(*project.charSet);
    if (options.includeMaterials)
        CopyCellMaterialsToChars(project);
    if (options.includeColours && project.ramMode == RamPerCell)
        CopyCellColoursToChars(project);
    MergePass(project, scratch);
    FoldEmptyChars(project, scratch);  // the second merge pass: folds what the first one emptied
    PackInPlace(project, scratch);
    if (sortScratch)
        SortInto(project, *sortScratch);
}

// Every cell gets a character of its own. A cell naming a character past the
// set gets an empty one. The record is replaced.
void ExpandCharSet(Project& project)
{
    const std::size_t cells = CellCount(project);
    const CharSet& old = *project.charSet;
    const std::size_t oldChars = StoredChars(old);

    auto expanded = std::make_unique<CharSet>();
    expanded->count = static_cast<std::int32_t>(cells);
    expanded->data.assign(cells * CharBytes, 0);
    std::vector<std::uint32_t> identity(cells);
    std::iota(identity.begin(), identity.end(), 0u);

    const std::size_t mapped = MappedCells(project);
    for (std::size_t k = 0; k < mapped; ++k) {
        const std::uint32_t c = project.cellChars[k];
        if (c < oldChars)
            std::memcpy(CharBytesAt(*expanded, k), CharBytesAt(old, c), CharBytes);
    }

    project.charSet = std::move(expanded);
    project.cellChars.swap(identity);
}
