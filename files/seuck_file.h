#pragma once
// SEUCK background files: 254 characters, 128 tiles of 5 x 5 with one colour
// each, and a map of 8 x 512 (standard) or 819 x 5 (sideways).

#include <cstddef>
#include <cstdint>
#include <string>

#include "model/project.h"

constexpr std::size_t SeuckFileSize = 9596;

// 1 loaded, 0 not (the project is then exactly as it was).
int LoadSeuckBackground(Project& project, const std::string& fileName, int sideways);
int LoadSeuckBackgroundFromBytes(Project& project, const std::uint8_t* data, std::size_t size, int sideways);

// 1 written, 0 not: the project must have tile size 5, at most 254
// characters and a map of 8 x 512 or 819 x 5. An existing file is left
// untouched on failure.
int SaveSeuckBackground(const Project& project, const std::string& fileName);
