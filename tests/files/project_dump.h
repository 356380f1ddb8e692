/*
 * Copies a project's fields into bytes as they lie in memory, so dumps can be compared within one
 * build but not between machines. DumpProject goes through the fields in a fixed order, using
 * DumpValue for numbers and DumpAppend for buffers.
 */
#pragma once
// A byte image of every field of a project, to prove that a refused file
// changed nothing.

#include <cstdint>
#include <cstring>
#include <vector>

#include "model/project.h"

inline void DumpAppend(std::vector<std::uint8_t>& out, const void* p, std::size_t n)
{
    const auto* b = static_cast<const std::uint8_t*>(p);
    out.insert(out.end(), b, b + n);
}

// Copies the object's raw bytes, so it suits plain numbers only: a pointer would be dumped as an
// address, and padding has no defined value.
template <typename T>
inline void DumpValue(std::vector<std::uint8_t>& out, const T& v)
{
    DumpAppend(out, &v, sizeof v);
}

inline std::vector<std::uint8_t> DumpProject(const Project& p)
{
    std::vector<std::uint8_t> out;
    // The presence flag separates a null character set from an empty one, and lets a project
    // without one be dumped. The map gets the same treatment.
    DumpValue(out, static_cast<std::uint8_t>(p.charSet != nullptr));
    if (p.charSet) {
        DumpValue(out, p.charSet->count);
        DumpValue(out, p.charSet->data.size());
        DumpAppend(out, p.charSet->data.data(), p.charSet->data.size());
    }
    DumpValue(out, static_cast<std::uint8_t>(p.map != nullptr));
    if (p.map) {
        DumpValue(out, p.map->width);
        DumpValue(out, p.map->height);
        DumpValue(out, p.map->cells.size());
        DumpAppend(out, p.map->cells.data(), p.map->cells.size());
    }
    DumpValue(out, p.tileCount);
    DumpValue(out, p.tileSize);
    DumpValue(out, p.cellChars.size());
    // DumpAppend counts in bytes, hence the factor for the four-byte elements.
    DumpAppend(out, p.cellChars.data(), p.cellChars.size() * sizeof(std::uint32_t));
    DumpValue(out, p.cellAttribs.size());
    DumpAppend(out, p.cellAttribs.data(), p.cellAttribs.size());
    DumpAppend(out, p.tileColours.data(), p.tileColours.size());
    for (std::uint8_t b : {p.bgColour, p.mc1Colour, p.mc2Colour, p.ramColour, p.multicolour, p.ramMode})
        DumpValue(out, b);
    for (std::int32_t v : {p.curChar, p.curTile, p.curPen, p.curMaterial, p.selFirst, p.selLast})
        DumpValue(out, v);
    return out;
}
