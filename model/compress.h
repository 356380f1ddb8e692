#pragma once
// Compression (sharing characters between tile cells) and expansion of the
// character set.

#include <cstdint>

#include "model/project.h"

struct CompressOptions {
    bool removeBlankColours = false;  // "Remove colour attributes from blank cells"
    bool includeColours = false;      // "Copy cell colours to character attributes"
    bool includeMaterials = false;    // "Copy cell materials to character attributes"
    bool sortByMaterial = false;      // "Sort characters by material"
};

int IsCharSetCompressed(const Project& project);
// True when the set is compressed or has fewer characters than cells:
// editing then needs an expansion first.
int NeedsExpansion(const Project& project);
void CompressCharSet(Project& project, const CompressOptions& options);
void ExpandCharSet(Project& project);
void ValidateCellChars(Project& project);
void RemoveBlankCellColours(Project& project);
void CopyCellMaterialsToChars(Project& project);
void CopyCellColoursToChars(Project& project);
void MergeDuplicateChars(Project& project);
void PackEmptyChars(Project& project);
void SortCharsByMaterial(Project& project);
