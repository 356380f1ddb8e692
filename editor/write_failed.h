#pragma once
// The one message for a file that could not be written.

#include <string>

inline std::string WriteFailedText(const std::string& path)
{
    return "Could not write the file \"" + path + "\".";
}
