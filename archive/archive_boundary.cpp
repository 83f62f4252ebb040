#include "archive/archive_boundary.h"

#include "archive/full_path.h"
#include "platform/base/fs.h"

#include <strings.h>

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

// The folder the game ships its data in, at the top of the data directory.
// The user may make it a link to a data build elsewhere (one build shared
// by several folders of save files); a name through it is then confined to
// where that link leads. Only this folder is taken so, since the names our
// data files give all lie in it: any other top-level link, like a link
// within the data, is confined to the data directory.
constexpr const char* kDataFolder = "GameData";

// The real path of the data folder that a name starts with, in whatever
// letter case the name spells it and matched as the game's own opens match
// it; "" when the name starts elsewhere or the folder cannot be read.
std::string RealDataFolderOf(const std::string& normalized)
{
    const std::string first = normalized.substr(0, normalized.find('/'));
    if (strcasecmp(first.c_str(), kDataFolder) != 0)
        return {};
    return RealPathOf(FsResolveExisting(first));
}

}  // namespace

// The ".." of a name are followed as the file system follows them, as the
// loose file's open will: after a link they climb from where the link
// leads, so "GameData/../x" with GameData linked names a sibling of the
// build, outside both roots. The data folder's real path is only read for
// a name found outside the data directory's: with GameData a plain folder,
// only for a name about to be refused.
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
    if (!realDirectory.empty() && Within(real, realDirectory))
        return true;
    const std::string realDataFolder = RealDataFolderOf(normalized);
    return !realDataFolder.empty() && Within(real, realDataFolder);
}

bool AcceptDataName(const char* dataFile, std::string_view name)
{
    if (DataNameInside(name))
        return true;
    std::fprintf(stderr, "%s: \"%.*s\" is not a file inside the data directory; not loaded\n",
                 dataFile ? dataFile : "", static_cast<int>(name.size()), name.data());
    return false;
}
