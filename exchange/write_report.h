#pragma once
// The one message the program shows when a file it writes cannot be written,
// whichever command wrote it.

#include <string>

// Names the file as the user chose it.
std::string WriteFailedText(const std::string& path);
