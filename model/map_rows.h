#pragma once
// The map's cells as width x height rows, for the operations that move whole
// rows in place (the slides and the flips).

#include <cstddef>
#include <cstdint>

#include "project.h"

struct MapRows {
    std::uint8_t* cells = nullptr;
    std::size_t width = 0, height = 0;
};

// No rows when the map's buffer cannot hold width x height cells.
MapRows MapRowsOf(Project& project);
