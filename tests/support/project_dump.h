/*
 * Turns a project into comparable bytes or a readable difference, and sets up projects to compare.
 * Dump, copy and difference each walk the fields by hand, so a new Project field has to be added
 * to all three or its changes go unnoticed. The dump widens numbers to eight bytes and puts sizes
 * before vectors, while the difference stops recording after its first finding. Copying and
 * filling write through the charSet and map pointers, so they depend on the Project constructor
 * and InitDefaultProject to supply those records.
 */
#pragma once
// Test helpers over a whole project: a byte dump of every field and buffer
// (sizes included), a deep copy, the first field in which two projects
// differ, and a project whose every byte differs from a reset one.
// Standard C++ only, so the fuzz targets can use it too.

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/project.h"

// Writes eight bytes, lowest first, whatever the machine's byte order: 0x1234 becomes 0x34, 0x12
// and six zeros. The unsigned cast keeps the shifts well defined for negatives, so -1 gives eight
// 0xFF bytes.
inline void DumpInt(std::vector<std::uint8_t>& out, std::int64_t v)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
}

template <typename T>
inline void DumpBuffer(std::vector<std::uint8_t>& out, const std::vector<T>& buffer)
{
    // The size marks where a buffer ends. Without it, {1} followed by {} would dump the same as {}
    // followed by {1}.
    DumpInt(out, static_cast<std::int64_t>(buffer.size()));
    for (const T& v : buffer)
        DumpInt(out, static_cast<std::int64_t>(v));
}

// Every field of the project; equal dumps mean equal projects.
inline std::vector<std::uint8_t> DumpProject(const Project& p)
{
    std::vector<std::uint8_t> out;
    // Presence is written first, so a missing record and an empty one give different dumps, and a
    // null pointer is never followed.
    DumpInt(out, p.charSet != nullptr);
    if (p.charSet) {
        DumpInt(out, p.charSet->count);
        DumpBuffer(out, p.charSet->data);
    }
    DumpInt(out, p.map != nullptr);
    if (p.map) {
        DumpInt(out, p.map->width);
        DumpInt(out, p.map->height);
        DumpBuffer(out, p.map->cells);
    }
    DumpInt(out, p.tileCount);
    DumpInt(out, p.tileSize);
    DumpBuffer(out, p.cellChars);
    DumpBuffer(out, p.cellAttribs);
    out.insert(out.end(), p.tileColours.begin(), p.tileColours.end());
    // Brace conversion to 64 bits refuses narrowing, so a field type that might not fit fails to
    // compile instead of being cut.
    for (std::int64_t v : {std::int64_t{p.bgColour}, std::int64_t{p.mc1Colour}, std::int64_t{p.mc2Colour},
                           std::int64_t{p.ramColour}, std::int64_t{p.multicolour}, std::int64_t{p.ramMode},
                           std::int64_t{p.curChar}, std::int64_t{p.curTile}, std::int64_t{p.curPen},
                           std::int64_t{p.curMaterial}, std::int64_t{p.selFirst}, std::int64_t{p.selLast}})
        DumpInt(out, v);
    return out;
}

// A copy with records and buffers of its own.
inline Project CopyProject(const Project& p)
{
    Project c;
    if (p.charSet)
        *c.charSet = *p.charSet;
    else
        c.charSet.reset();
    if (p.map)
        *c.map = *p.map;
    else
        c.map.reset();
    c.tileCount = p.tileCount;
    c.tileSize = p.tileSize;
    c.cellChars = p.cellChars;
    c.cellAttribs = p.cellAttribs;
    c.tileColours = p.tileColours;
    c.bgColour = p.bgColour;
    c.mc1Colour = p.mc1Colour;
    c.mc2Colour = p.mc2Colour;
    c.ramColour = p.ramColour;
    c.multicolour = p.multicolour;
    c.ramMode = p.ramMode;
    c.curChar = p.curChar;
    c.curTile = p.curTile;
    c.curPen = p.curPen;
    c.curMaterial = p.curMaterial;
    c.selFirst = p.selFirst;
    c.selLast = p.selLast;
    return c;
}

namespace projectdump {

// Gives an empty string for equal values, which the caller takes as no difference; otherwise text
// such as "tileSize: 2 vs 1".
inline std::string NumberDifference(const char* name, std::int64_t a, std::int64_t b)
{
    if (a == b)
        return {};
    return std::string(name) + ": " + std::to_string(a) + " vs " + std::to_string(b);
}

template <typename Buffer>
inline std::string BufferDifference(const char* name, const Buffer& a, const Buffer& b)
{
    // Sizes are compared first, so the loop can index both buffers by the length of a. Unequal
    // sizes are reported without looking at the entries.
    if (a.size() != b.size())
        return std::string(name) + ": " + std::to_string(a.size()) + " vs " + std::to_string(b.size()) + " entries";
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return std::string(name) + "[" + std::to_string(i) + "]: " + std::to_string(std::int64_t{a[i]}) +
                   " vs " + std::to_string(std::int64_t{b[i]});
    }
    return {};
}

}  // namespace projectdump

// The first field in which the two projects differ, as "field: a vs b";
// empty when they are equal in every field.
inline std::string ProjectDifference(const Project& a, const Project& b)
{
    using projectdump::BufferDifference;
    using projectdump::NumberDifference;
    std::string d;
    // Keeps the earliest non-empty text and drops later ones. The arguments are still evaluated on
    // every call, so all comparisons run even after a difference is found.
    auto first = [&d](std::string next) {
        if (d.empty())
            d = std::move(next);
    };
    first(NumberDifference("charSet present", a.charSet != nullptr, b.charSet != nullptr));
    // If just one side has the record, the presence line above has already reported it, and this
    // guard avoids following the null pointer.
    if (a.charSet && b.charSet) {
        // The count comes before the data, so a resized set is reported by its count and not by
        // the buffer length that follows from it.
        first(NumberDifference("charSet->count", a.charSet->count, b.charSet->count));
        first(BufferDifference("charSet->data", a.charSet->data, b.charSet->data));
    }
    first(NumberDifference("map present", a.map != nullptr, b.map != nullptr));
    if (a.map && b.map) {
        first(NumberDifference("map->width", a.map->width, b.map->width));
        first(NumberDifference("map->height", a.map->height, b.map->height));
        first(BufferDifference("map->cells", a.map->cells, b.map->cells));
    }
    first(NumberDifference("tileCount", a.tileCount, b.tileCount));
    first(NumberDifference("tileSize", a.tileSize, b.tileSize));
    first(BufferDifference("cellChars", a.cellChars, b.cellChars));
    first(BufferDifference("cellAttribs", a.cellAttribs, b.cellAttribs));
    first(BufferDifference("tileColours", a.tileColours, b.tileColours));
    first(NumberDifference("bgColour", a.bgColour, b.bgColour));
    first(NumberDifference("mc1Colour", a.mc1Colour, b.mc1Colour));
    first(NumberDifference("mc2Colour", a.mc2Colour, b.mc2Colour));
    first(NumberDifference("ramColour", a.ramColour, b.ramColour));
    first(NumberDifference("multicolour", a.multicolour, b.multicolour));
    first(NumberDifference("ramMode", a.ramMode, b.ramMode));
    first(NumberDifference("curChar", a.curChar, b.curChar));
    first(NumberDifference("curTile", a.curTile, b.curTile));
    first(NumberDifference("curPen", a.curPen, b.curPen));
    first(NumberDifference("curMaterial", a.curMaterial, b.curMaterial));
    first(NumberDifference("selFirst", a.selFirst, b.selFirst));
    first(NumberDifference("selLast", a.selLast, b.selLast));
    return d;
}

// A project whose every byte differs from a reset one, so that any change
// shows in its dump.
inline void FillDistinctProject(Project& p)
{
    // Must run first: the loops below take their lengths from the buffers it sets up, and the
    // field values would otherwise be overwritten.
    InitDefaultProject(p);
    for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
        p.charSet->data[i] = static_cast<std::uint8_t>(i * 7 + 1);
    for (std::size_t i = 0; i < p.map->cells.size(); ++i)
        p.map->cells[i] = static_cast<std::uint8_t>(i + 3);
    for (std::size_t k = 0; k < p.cellChars.size(); ++k) {
        // The remainder keeps each number below the cell count. With 1024 cells, cell 205 gets
        // 1025 % 1024 = 1.
        p.cellChars[k] = static_cast<std::uint32_t>((k * 5) % p.cellChars.size());
        // Indexed by the length of cellChars, so cellAttribs must be at least as long.
        p.cellAttribs[k] = static_cast<std::uint8_t>(0x40 + k);
    }
    for (std::size_t t = 0; t < p.tileColours.size(); ++t)
        p.tileColours[t] = static_cast<std::uint8_t>(0xF0 | (t & 0x0F));
    p.bgColour = 2;
    p.mc1Colour = 5;
    p.mc2Colour = 6;
    p.ramColour = 9;
    p.multicolour = 1;
    p.ramMode = RamPerCell;
    p.curChar = 7;
    p.curTile = 3;
    p.curPen = 1;
    p.curMaterial = 4;
    p.selFirst = 2;
    p.selLast = 5;
}
