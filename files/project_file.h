#pragma once
// The project file (".zbk"): read in versions 1 to 4, written in version 4.

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/project.h"

enum LoadResult : int {
    LoadOk = 1,
    LoadNotOpened = 0,   // cannot be opened, or shorter than the reader's header
    LoadBadType = -1,    // wrong magic, or a tile size outside 1 to 5
    LoadBadLength = -2,  // the length differs from the one the header implies
    LoadBadVersion = -3, // not this reader's version: try the next older one
};

// Each reader changes the project only when it answers LoadOk; on any other
// answer the project is exactly as it was.
LoadResult LoadProjectV4(Project& project, const std::string& fileName);
LoadResult LoadProjectV3(Project& project, const std::string& fileName);
LoadResult LoadProjectV2(Project& project, const std::string& fileName);
LoadResult LoadProjectV1(Project& project, const std::string& fileName);

// Tries the readers newest first, going on only while the answer is
// LoadBadVersion; answers the last reader's result.
LoadResult LoadProject(Project& project, const std::string& fileName);

// The same readers on a file image already in memory.
LoadResult LoadProjectFromBytes(Project& project, const std::uint8_t* data, std::size_t size, int version);
LoadResult LoadProjectChainFromBytes(Project& project, const std::uint8_t* data, std::size_t size);

// Writes the project as a version-4 file: 1 written, 0 not (an existing file
// is then untouched). In Global and Per Tile mode every cell's RAM colour in
// the open project becomes 13 first, materials kept.
int SaveProject(Project& project, const std::string& fileName);
