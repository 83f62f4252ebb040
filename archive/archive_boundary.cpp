#include "archive/archive_boundary.h"

#include "platform/base/fs.h"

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
