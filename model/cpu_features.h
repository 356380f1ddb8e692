#pragma once
// What the processor running the program offers beyond the base instruction
// set, for the code that has faster paths for it. False where the build has
// no such paths.

bool HasSsse3();
bool HasAvx2();
