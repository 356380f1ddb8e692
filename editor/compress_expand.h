#pragma once
// The Compress and Expand buttons as plain functions on the project and the
// tile graphics history, and the options read from the compressor's boxes.

#include "model/compress.h"
#include "model/history.h"
#include "model/project.h"

// One compressor option box: its mark and whether it is enabled. A disabled
// box counts as unchecked whatever its mark.
struct OptionBox {
    bool checked = false;
    bool enabled = true;
    bool On() const { return checked && enabled; }
};

struct CompressorBoxes {
    OptionBox removeColours;     // Chk_RemoveColours
    OptionBox includeColours;    // Chk_IncludeColours
    OptionBox includeMaterials;  // Chk_IncludeMaterials (never disabled)
    OptionBox sortByMaterial;    // Chk_SortByMaterial
    bool minimum256 = false;     // Chk_Minimum256
};

CompressOptions CompressOptionsFrom(const CompressorBoxes& boxes);

// Expands first, so compression always starts from one character per cell;
// leaves the tile graphics history empty.
void CompressProject(Project& project, CharHistory& history, const CompressorBoxes& boxes);
// One character per cell again; the history holds one snapshot of it.
void ExpandProject(Project& project, CharHistory& history);
