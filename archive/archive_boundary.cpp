#include "archive/archive_boundary.h"

#include "platform/fs.h"

#include <climits>
#include <cstdlib>
#include <memory>

std::string RealPathOf(const std::string& path)
{
    if (path.empty())
        return {};
    std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
    return real ? std::string(real.get()) : std::string();
}

std::string ArchiveInside(const std::string& archivePath, const std::string& realDirectory)
{
    if (realDirectory.empty())
        return {};
    const std::string real = RealPathOf(FsResolveExisting(archivePath));
    if (real.empty())
        return {};
    if (realDirectory == "/")
        return real;
    const bool below = real.size() > realDirectory.size() + 1 &&
                       real.compare(0, realDirectory.size(), realDirectory) == 0 && real[realDirectory.size()] == '/';
    return below ? real : std::string();
}
