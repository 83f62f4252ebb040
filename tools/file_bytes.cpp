/*
 * Reads and writes whole binary files. WriteFileIfChanged first compares the new bytes with the
 * existing file, so unchanged output is left untouched.
 */
#include "tools/file_bytes.h"

#include <filesystem>
#include <fstream>
#include <iterator>

bool ReadFileBytes(const std::string& path, std::vector<uint8_t>& out)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // Reaching the end of the file sets eof and fail, which is expected; only bad marks a read
    // error.
    return !in.bad();
}

bool WriteFileIfChanged(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::error_code ec;
    // Sizes are compared first, so a file of a different length is never read. A missing file sets
    // ec, and the code goes straight to writing.
    if (std::filesystem::file_size(path, ec) == bytes.size() && !ec) {
        std::vector<uint8_t> old;
        if (ReadFileBytes(path, old) && old == bytes)
            return true;
    }
    std::filesystem::path p(path);
    if (p.has_parent_path())
        std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}
