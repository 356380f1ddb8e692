#pragma once
// Safe whole-file reading and checked writing, shared by every reader and
// writer of outside files.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

enum class ReadStatus {
    Ok,
    CannotOpen,  // missing, not a regular file (directory, FIFO, device), or unreadable
    TooLarge,    // longer than the caller's limit, or no memory for it
    ReadError,   // a short or failed read
};

struct FileBytes {
    ReadStatus status = ReadStatus::CannotOpen;
    std::vector<std::uint8_t> bytes;
};

// Measures the file, then reads it whole with one checked read. Only a
// regular file is read; anything else answers CannotOpen at once and never
// blocks. A file longer than maxBytes answers TooLarge without reading.
FileBytes ReadRegularFile(const std::string& path, std::uint64_t maxBytes);

// Measures a regular file and reads at most its first maxHead bytes, so a
// header can be checked before a large file is read whole.
struct FileHead {
    ReadStatus status = ReadStatus::CannotOpen;
    std::uint64_t length = 0;
    std::vector<std::uint8_t> bytes;  // min(length, maxHead) bytes
};
FileHead ReadRegularFileHead(const std::string& path, std::size_t maxHead);

// Writes to a temporary file in the target's folder, checks every write and
// the close, then renames it over the target. On failure the temporary file
// is removed and an existing target is untouched. A target that exists but is
// not a regular file, or cannot be opened for writing, is refused; a link is
// followed, so it stays a link and the file it names is replaced, keeping
// that file's permissions.
bool WriteFileReplacing(const std::string& path, const std::uint8_t* data, std::size_t size);
bool WriteFileReplacing(const std::string& path, const std::vector<std::uint8_t>& bytes);
// The same for a file too large to build in memory: write fills the
// temporary file (it may seek in it) and answers false to give up.
bool WriteFileReplacingWith(const std::string& path, const std::function<bool(std::FILE*)>& write);

// Little-endian helpers for building and parsing file images.
void PutLe16(std::vector<std::uint8_t>& out, std::uint32_t value);
void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t value);
std::uint32_t GetLe16(const std::uint8_t* p);
std::uint32_t GetLe32(const std::uint8_t* p);
