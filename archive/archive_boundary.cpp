#include "archive/archive_boundary.h"

#include "archive/full_path.h"
#include "platform/base/fs.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

std::string RealPathOf(const std::string& path)
{
    if (path.empty())
        return {};
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

namespace {

// The real path lies in the real directory or below it.
bool Within(const std::string& real, const std::string& realDirectory)
{
    if (realDirectory == "/" || real == realDirectory)
        return !real.empty();
    return real.size() > realDirectory.size() && real.compare(0, realDirectory.size(), realDirectory) == 0 &&
           real[realDirectory.size()] == '/';
}

}  // namespace

// Both the directory the archive is named in and the file it leads to must
// lie inside: a link inside that leads out is refused, and so is a link
// outside that leads in.
std::string ArchiveInside(const std::string& archivePath, const std::string& realDirectory)
{
    if (realDirectory.empty())
        return {};
    return ResolvedArchiveInside(FsResolveExisting(archivePath), realDirectory);
}

std::string ResolvedArchiveInside(const std::string& named, const std::string& realDirectory)
{
    if (realDirectory.empty())
        return {};
    const size_t slash = named.rfind('/');
    if (slash == std::string::npos)
        return {};
    const std::string realFolder = RealPathOf(slash == 0 ? "/" : named.substr(0, slash));
    const std::string real = RealPathOf(named);
    if (!Within(realFolder, realDirectory) || !Within(real, realDirectory) || real == realDirectory)
        return {};
    return real;
}

namespace {

// Relative, and no ".." above the start: "a/../b" stays, "a/../../b" leaves.
bool StaysBelowStart(const std::string& normalized)
{
    if (normalized.empty() || normalized[0] == '/' || normalized.find(':') != std::string::npos)
        return false;
    int depth = 0;
    size_t start = 0;
    while (start <= normalized.size()) {
        size_t end = normalized.find('/', start);
        if (end == std::string::npos)
            end = normalized.size();
        if (normalized.compare(start, end - start, "..") == 0)
            --depth;
        else
            ++depth;
        if (depth < 0)
            return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

bool DataNameInside(std::string_view name)
{
    const std::string normalized = FsNormalizePath(name);
    if (!StaysBelowStart(normalized))
        return false;
    const std::string loose = FsResolveExisting(normalized);
    if (loose.empty())
        return true;
    const std::string real = RealPathOf(loose);
    const std::string realDirectory = RealPathOf(CurrentDirectory());
    return !realDirectory.empty() && Within(real, realDirectory);
}

bool AcceptDataName(const char* dataFile, std::string_view name)
{
    if (DataNameInside(name))
        return true;
    std::fprintf(stderr, "%s: \"%.*s\" is not a file inside the data directory; not loaded\n",
                 dataFile ? dataFile : "", static_cast<int>(name.size()), name.data());
    return false;
}
