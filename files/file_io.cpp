/*
 * Reads regular files whole or by their head, replaces files through a temporary one, and converts
 * little-endian numbers. Both readers test the file type and measure the length before they open
 * the file, and report the outcome in a status beside the bytes. The two WriteFileReplacing
 * overloads end in WriteFileReplacingWith, which resolves the target, fills the temporary file
 * through a callback and renames it last.
 */
#include "files/file_io.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const
    {
        if (f)
            std::fclose(f);
    }
};
using FilePtr = std::unique_ptr<std::FILE, FileCloser>;

bool IsRegularFile(const std::string& path)
{
    // With an error_code, a failed status call gives false here instead of an exception.
    std::error_code ec;
    const auto status = fs::status(path, ec);
    return !ec && fs::is_regular_file(status);
}

// A short name, so that a target whose name is near the length limit can
// still be saved.
std::string TemporaryNameBeside(const fs::path& target)
{
    // The name's length does not depend on the target's. Staying in the target's folder keeps the
    // later rename within one directory.
    std::random_device rd;
    return (target.parent_path() / (".mozaro-" + std::to_string(rd()) + std::to_string(rd()) + ".tmp")).string();
}

// The file a save replaces. A link is followed, so the link stays and the file
// it names is updated; a dangling link, anything but a regular file, and an
// existing file that cannot be opened for writing are refused.
std::optional<fs::path> ReplaceableTarget(const fs::path& path, fs::file_status& existing)
{
    std::error_code ec;
    fs::path target = path;
    // symlink_status looks at the link itself, where status would follow it. canonical then fails
    // for a dangling link, which is how that case is refused.
    if (fs::is_symlink(fs::symlink_status(target, ec))) {
        target = fs::canonical(target, ec);
        if (ec)
            return std::nullopt;
    }
    existing = fs::status(target, ec);
    // A new file is fine. The caller sees the same not-found status in existing and skips copying
    // permissions.
    if (!fs::exists(existing))
        return target;
    if (!fs::is_regular_file(existing))
        return std::nullopt;
    // Append mode tests write access without truncating; "wb" would empty the file before the save
    // had succeeded.
    std::FILE* probe = std::fopen(target.c_str(), "ab");  // writes nothing
    if (!probe)
        return std::nullopt;
    std::fclose(probe);
    return target;
}

}  // namespace

FileBytes ReadRegularFile(const std::string& path, std::uint64_t maxBytes)
{
    FileBytes result;
    if (path.empty() || !IsRegularFile(path))
        return result;
    std::error_code ec;
    const std::uint64_t length = fs::file_size(path, ec);
    if (ec)
        return result;
    if (length > maxBytes) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return result;
    try {
        result.bytes.resize(static_cast<std::size_t>(length));
    } catch (const std::bad_alloc&) {
        result.status = ReadStatus::TooLarge;
        return result;
    }
    const std::size_t got = length ? std::fread(result.bytes.data(), 1, result.bytes.size(), file.get()) : 0;
    // One more byte would mean the file grew after it was measured.
    if (got != result.bytes.size() || std::fgetc(file.get()) != EOF) {
        result.bytes.clear();
        result.status = ReadStatus::ReadError;
        return result;
    }
    result.status = ReadStatus::Ok;
    return result;
}

FileHead ReadRegularFileHead(const std::string& path, std::size_t maxHead)
{
    FileHead result;
    if (path.empty() || !IsRegularFile(path))
        return result;
    std::error_code ec;
    result.length = fs::file_size(path, ec);
    if (ec)
        return result;
    FilePtr file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return result;
    // The comparison is made in 64 bits, so the cast cannot cut a large length: 10 bytes with a
    // maxHead of 24 gives 10, a huge file gives 24.
    const std::size_t want = result.length < maxHead ? static_cast<std::size_t>(result.length) : maxHead;
    result.bytes.resize(want);
    if (want && std::fread(result.bytes.data(), 1, want, file.get()) != want) {
        result.bytes.clear();
        result.status = ReadStatus::ReadError;
        return result;
    }
    result.status = ReadStatus::Ok;
    return result;
}

bool WriteFileReplacingWith(const std::string& path, const std::function<bool(std::FILE*)>& write)
{
    if (path.empty())
        return false;
    std::error_code ec;
    fs::file_status existing;
    const std::optional<fs::path> resolved = ReplaceableTarget(fs::path(path), existing);
    if (!resolved)
        return false;
    const fs::path& target = *resolved;
    const std::string temp = TemporaryNameBeside(target);
    // The x makes fopen fail if the name is already taken, so another file is not overwritten.
    std::FILE* file = std::fopen(temp.c_str(), "wbx");
    if (!file)
        return false;
    if (fs::exists(existing))
        fs::permissions(temp, existing.permissions(), ec);  // the replaced file's rights stay
    bool ok = false;
    try {
        // Flushing here brings out errors of buffered writes, such as a full disk, before the
        // rename is considered.
        ok = write(file) && std::fflush(file) == 0;
    } catch (...) {
        // If the callback throws, the stream is closed and the temporary file removed before the
        // exception goes on to the caller.
        std::fclose(file);
        fs::remove(temp, ec);
        throw;
    }
    // fclose stands first in the condition so that the file is closed even when ok is already
    // false.
    ok = (std::fclose(file) == 0) && ok;
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok)
        fs::remove(temp, ec);
    return ok;
}

bool WriteFileReplacing(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    return WriteFileReplacingWith(path, [&](std::FILE* file) {
        // An empty buffer succeeds without using data, which may be null for an empty vector.
        return size == 0 || std::fwrite(data, 1, size, file) == size;
    });
}

bool WriteFileReplacing(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    return WriteFileReplacing(path, bytes.data(), bytes.size());
}

void PutLe16(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // Bits above the low 16 are dropped: 0x12345 is stored as 45 23.
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    // Low half first: 0x11223344 becomes 44 33 22 11.
    PutLe16(out, value & 0xFFFF);
    PutLe16(out, value >> 16);
}

std::uint32_t GetLe16(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

std::uint32_t GetLe32(const std::uint8_t* p)
{
    // Needs four readable bytes at p; the bytes 44 33 22 11 give 0x11223344.
    return GetLe16(p) | (GetLe16(p + 2) << 16);
}
