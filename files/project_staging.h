#pragma once
// Readers build a whole new project aside and adopt it only once every check
// has passed and every buffer exists, so a refused file changes nothing.

#include "model/project.h"

// Moves every field of staged into target. The target's Project and TileMap
// records stay the same objects (and its CharSet record, when it has one);
// nothing here allocates or fails. staged is left empty.
void AdoptProject(Project& target, Project& staged) noexcept;
