/*
 * Turns the option boxes into compressor options and runs compression or expansion on the project,
 * then brings the current character and the tile graphics history into line with the rebuilt
 * character set.
 */
#include "editor/compress_expand.h"

CompressOptions CompressOptionsFrom(const CompressorBoxes& boxes)
{
    CompressOptions options;
    options.removeBlankColours = boxes.removeColours.On();
    options.includeColours = boxes.includeColours.On();
    options.includeMaterials = boxes.includeMaterials.checked;
    options.sortByMaterial = boxes.sortByMaterial.On();
    return options;
}

void CompressProject(Project& project, CharHistory& history, const CompressorBoxes& boxes)
{
    const CompressOptions options = CompressOptionsFrom(boxes);
    ExpandCharSet(project);
    CompressCharSet(project, options);
    // The set was rebuilt, so an old index could lie past its end.
    project.curChar = 0;
    // Pads after compressing: 90 characters become 256, while 300 stay 300.
    if (boxes.minimum256 && project.charSet->count < 256)
        ResizeCharSet(*project.charSet, 256);
    ClearCharHistory(history);
}

void ExpandProject(Project& project, CharHistory& history)
{
    ExpandCharSet(project);
    project.curChar = 0;
    ResetCharHistory(history, project);
}
