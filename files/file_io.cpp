#include "files/file_io.h"

#include <cstdio>
#include <filesystem>
#include <memory>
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
    std::error_code ec;
    const auto status = fs::status(path, ec);
    return !ec && fs::is_regular_file(status);
}

std::string TemporaryNameBeside(const fs::path& target)
{
    std::random_device rd;
    fs::path temp = target;
    temp += ".tmp" + std::to_string(rd()) + std::to_string(rd());
    return temp.string();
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

bool WriteFileReplacing(const std::string& path, const std::uint8_t* data, std::size_t size)
{
    if (path.empty())
        return false;
    std::error_code ec;
    const fs::path target(path);
    const auto status = fs::status(target, ec);
    if (fs::exists(status) && !fs::is_regular_file(status))
        return false;
    const std::string temp = TemporaryNameBeside(target);
    std::FILE* file = std::fopen(temp.c_str(), "wbx");
    if (!file)
        return false;
    bool ok = (size == 0 || std::fwrite(data, 1, size, file) == size) && std::fflush(file) == 0;
    ok = (std::fclose(file) == 0) && ok;
    if (ok) {
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok)
        fs::remove(temp, ec);
    return ok;
}

bool WriteFileReplacing(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    return WriteFileReplacing(path, bytes.data(), bytes.size());
}

void PutLe16(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    out.push_back(static_cast<std::uint8_t>(value & 0xFF));
    out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

void PutLe32(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    PutLe16(out, value & 0xFFFF);
    PutLe16(out, value >> 16);
}

std::uint32_t GetLe16(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8);
}

std::uint32_t GetLe32(const std::uint8_t* p)
{
    return GetLe16(p) | (GetLe16(p + 2) << 16);
}
