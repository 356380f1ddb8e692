/*
 * Gives a test its own folder, which lives as long as the ScratchDir object, and the means to fill
 * it and look inside. ReadAll takes a path from any source and returns the file's bytes. The
 * header tests/exchange/project_dump.h defines the same two names, so a source file can include
 * only one of the two.
 */
#pragma once
// Test helpers: scratch folders and files.

#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// A fresh folder under the system's temporary folder, removed on destruction.
class ScratchDir {
public:
    ScratchDir()
    {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("mozaro-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~ScratchDir()
    {
        // The error code form does not throw, which a destructor must not do.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // Two objects owning one folder would each delete it.
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string File(const std::string& name) const { return (path_ / name).string(); }
    std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const
    {
        const std::string p = File(name);
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // when the path is returned. An existing file is cut to the new contents.
        std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                 static_cast<std::streamsize>(bytes.size()));
        return p;
    }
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
    // Counts direct entries only; a filled subfolder counts as one.
    std::size_t EntryCount() const
    {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(path_), std::filesystem::directory_iterator()));
    }

private:
    std::filesystem::path path_;
};

inline std::vector<std::uint8_t> ReadAll(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
