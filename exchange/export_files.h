#pragma once
// Raw and C64 PRG export of the character set, tile set, map and the three
// attribute tables. Each writer only reads the project and answers whether
// the whole file was written; on failure no file is left behind and an
// existing file keeps its contents.

#include <cstdint>
#include <string>

#include "model/project.h"

// A load address of -1 writes raw data; any other value writes a PRG file
// whose first two bytes are the address's low and high byte.
constexpr std::int32_t RawLoadAddress = -1;

bool ExportCharSet(const Project& project, const std::string& path, std::int32_t loadAddress);
bool ExportTileSet(const Project& project, const std::string& path, std::int32_t loadAddress);
bool ExportMap(const Project& project, const std::string& path, std::int32_t loadAddress);
bool ExportTileAttribs(const Project& project, const std::string& path, std::int32_t loadAddress);
bool ExportCellAttribs(const Project& project, const std::string& path, std::int32_t loadAddress);
bool ExportCharAttribs(const Project& project, const std::string& path, std::int32_t loadAddress);
