/*
 * Gives each test a folder of its own, named after the process and the running test, and reads and
 * writes whole files in it. TempDir creates the folder when constructed and deletes it with its
 * contents when destroyed, so it must be made inside a running test.
 */
#pragma once
// Temporary folders and raw file access for the file tests.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

namespace fs = std::filesystem;

struct TempDir {
    fs::path path = fs::temp_directory_path() /
                    ("mozaro_files_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    TempDir()
    {
        std::string p = path.string();
        // Parameterised test names contain slashes, which would nest folders. With /tmp as the
        // base, the slash at index 4 stays and later ones become underscores.
        for (char& c : p)
            if (c == '/' && &c > p.data() + fs::temp_directory_path().string().size())
                c = '_';
        path = p;
        fs::create_directories(path);
    }
    ~TempDir() { fs::remove_all(path); }
    std::string File(const std::string& name) const { return (path / name).string(); }
    long Entries() const { return std::distance(fs::directory_iterator(path), fs::directory_iterator()); }
};

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

inline void WriteText(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// A missing file gives an empty vector, just as an empty one does.
inline std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace testsupport
