/*
 * Turns a project into a byte vector, so that two states can be compared with a single equality
 * test, and gives tests real files to work on. DumpProject writes its numbers through DumpInt at a
 * fixed width and puts a length before each buffer of variable size. FillDistinctProject prepares
 * a project to be dumped before and after an operation. ScratchDir owns a folder and hands out
 * plain path strings, which name existing files only while the object lives.
 */
#pragma once
// Test helpers: a full byte dump of a project (every field and buffer, with
// sizes) and scratch files.

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "model/project.h"

// Appends eight bytes, lowest first: 258 gives 02 01 and six zeros, -1 gives eight FF bytes. The
// cast to unsigned comes before the shift, so negative values shift in a defined way.
inline void DumpInt(std::vector<std::uint8_t>& out, std::int64_t v)
{
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<std::uint8_t>(static_cast<std::uint64_t>(v) >> (8 * i)));
}

// Needs a project whose charSet and map are set, as both are dereferenced unchecked. The length
// before a buffer keeps bytes from moving between neighbouring buffers without changing the dump.
inline std::vector<std::uint8_t> DumpProject(const Project& p)
{
    std::vector<std::uint8_t> out;
    DumpInt(out, p.charSet->count);
    DumpInt(out, static_cast<std::int64_t>(p.charSet->data.size()));
    out.insert(out.end(), p.charSet->data.begin(), p.charSet->data.end());
    DumpInt(out, p.map->width);
    DumpInt(out, p.map->height);
    DumpInt(out, static_cast<std::int64_t>(p.map->cells.size()));
    out.insert(out.end(), p.map->cells.begin(), p.map->cells.end());
    DumpInt(out, p.tileCount);
    DumpInt(out, p.tileSize);
    DumpInt(out, static_cast<std::int64_t>(p.cellChars.size()));
    for (auto c : p.cellChars)
        DumpInt(out, c);
    DumpInt(out, static_cast<std::int64_t>(p.cellAttribs.size()));
    out.insert(out.end(), p.cellAttribs.begin(), p.cellAttribs.end());
    // No length goes first here, because this table has the same number of entries in every
    // project.
    out.insert(out.end(), p.tileColours.begin(), p.tileColours.end());
    for (std::int64_t v : {std::int64_t{p.bgColour}, std::int64_t{p.mc1Colour}, std::int64_t{p.mc2Colour},
                           std::int64_t{p.ramColour}, std::int64_t{p.multicolour}, std::int64_t{p.ramMode},
                           std::int64_t{p.curChar}, std::int64_t{p.curTile}, std::int64_t{p.curPen},
                           std::int64_t{p.curMaterial}, std::int64_t{p.selFirst}, std::int64_t{p.selLast}})
        DumpInt(out, v);
    return out;
}

// A project whose every byte differs from a reset one, so that any change
// shows in its dump.
inline void FillDistinctProject(Project& p)
{
    InitDefaultProject(p);
    // The factor 7 is odd, so any 256 bytes in a row are all different and a shifted copy shows
    // up.
    for (std::size_t i = 0; i < p.charSet->data.size(); ++i)
        p.charSet->data[i] = static_cast<std::uint8_t>(i * 7 + 1);
    for (std::size_t i = 0; i < p.map->cells.size(); ++i)
        p.map->cells[i] = static_cast<std::uint8_t>(i + 3);
    for (std::size_t k = 0; k < p.cellChars.size(); ++k) {
        // The remainder keeps each index below the number of cells: with 64 cells, k = 13 gives 65
        // % 64 = 1.
        p.cellChars[k] = static_cast<std::uint32_t>((k * 5) % p.cellChars.size());
        p.cellAttribs[k] = static_cast<std::uint8_t>(0x40 + k);
    }
    // The high nibble is set in each entry, so code that cuts a colour down to its low four bits
    // changes the dump: entry 18 holds 0xF2.
    for (std::size_t t = 0; t < p.tileColours.size(); ++t)
        p.tileColours[t] = static_cast<std::uint8_t>(0xF0 | (t & 0x0F));
    p.bgColour = 2;
    p.mc1Colour = 5;
    p.mc2Colour = 6;
    p.ramColour = 9;
    p.multicolour = 1;
    p.ramMode = RamPerCell;
    p.curChar = 7;
    p.curTile = 3;
    p.curPen = 1;
    p.curMaterial = 4;
    p.selFirst = 2;
    p.selLast = 5;
}

// A fresh folder under the system's temporary folder, removed on destruction.
class ScratchDir {
public:
    ScratchDir()
    {
        // Two random numbers go into the name, which keeps test processes running side by side out
        // of each other's folders.
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("mozaro-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir()
    {
        // With an error code remove_all reports a failure instead of throwing, and an exception
        // leaving a destructor would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the folder while the other object still uses it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const std::string p = File(name);
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before the caller gets the path.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
        return p;
    }
    // Opening a FIFO for blocking reading waits for a writer, so code that opens it carelessly
    // hangs the test.
    std::string Fifo(const std::string& name) const
    {
        const std::string p = File(name);
        ::mkfifo(p.c_str(), 0600);
        return p;
    }
    std::string SubDir(const std::string& name) const
    {
        const std::string p = File(name);
        std::filesystem::create_directories(p);
        return p;
    }
    std::size_t EntryCount() const
    {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(path_), std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path path_;
};

// A file that is missing and one that is empty both give an empty vector.
inline std::vector<std::uint8_t> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
