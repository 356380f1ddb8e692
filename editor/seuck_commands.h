#pragma once
// What the SEUCK menu commands decide and say, without the window.

#include <optional>
#include <string>

#include "model/project.h"

inline constexpr const char* SeuckSidewaysQuestion = "Is this background for the sideways SEUCK mod?";
inline constexpr const char* NotSeuckFileText = "This is not a SEUCK background file.";

// The message of the first compatibility check that the project fails, in
// the order tile size, tile count, characters, map size, multi-colour mode,
// per-tile colouring; nothing when it can be saved as a SEUCK background.
std::optional<std::string> SeuckIncompatibility(const Project& project);
