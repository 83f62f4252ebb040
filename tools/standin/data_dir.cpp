/*
 * Maps the game's slash-separated paths onto a real directory tree under a root, reusing an
 * existing entry whose name differs only in ASCII case, so that different spellings of one path
 * reach the same file. PathFor walks the components and creates the intermediate directories as it
 * goes; Exists makes the same walk but creates nothing and stops at the first missing component.
 * PathKey gives the case-folded form for comparing paths without touching the disk.
 */
#include "tools/standin/data_dir.h"

#include "platform/base/fs.h"

#include <cctype>
#include <filesystem>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::vector<std::string> Components(const std::string& gamePath)
{
    std::vector<std::string> parts;
    // Empty components are dropped, so doubled, leading or trailing separators add nothing.
    std::stringstream in(FsNormalizePath(gamePath));
    std::string part;
    while (std::getline(in, part, '/'))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// The entry of dir that matches name, exactly or else ignoring case; name when none does.
std::string MatchEntry(const fs::path& dir, const std::string& name)
{
    std::error_code ec;
    // An exact match wins over a case-folded one. When the directory is missing or unreadable, ec
    // is set, the loop does not run, and name comes back unchanged.
    if (fs::exists(dir / name, ec))
        return name;
    for (const fs::directory_entry& e : fs::directory_iterator(dir, ec))
        if (SameIgnoringCase(e.path().filename().string(), name))
            return e.path().filename().string();
    return name;
}

}  // namespace

DataDir::DataDir(std::string root) : root_(std::move(root))
{
    fs::create_directories(root_);
}

std::string DataDir::PathFor(const std::string& gamePath) const
{
    std::vector<std::string> parts = Components(gamePath);
    fs::path path(root_);
    for (size_t i = 0; i < parts.size(); ++i) {
        path /= MatchEntry(path, parts[i]);
        // The last component is not created as a directory, because it names the file itself.
        if (i + 1 < parts.size())
            fs::create_directories(path);
    }
    return path.string();
}

bool DataDir::Exists(const std::string& gamePath) const
{
    fs::path path(root_);
    for (const std::string& part : Components(gamePath)) {
        path /= MatchEntry(path, part);
        std::error_code ec;
        if (!fs::exists(path, ec))
            return false;
    }
    return true;
}

std::string PathKey(const std::string& gamePath)
{
    std::string key = FsNormalizePath(gamePath);
    for (char& c : key)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return key;
}
