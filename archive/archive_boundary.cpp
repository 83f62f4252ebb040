#include "archive/archive_boundary.h"

#include "archive/archive_routing.h"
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

// An archive's folder lies within the root and its file below it.
bool ArchiveWithin(const std::string& realFolder, const std::string& real, const std::string& root)
{
    return Within(realFolder, root) && Within(real, root) && real != root;
}

// The folder the game ships its data in, at the top of the data directory.
// The user may make it a link to a data build elsewhere (one build shared
// by several folders of save files), and its packed form a link to a packed
// build; a name or an archive through it is then confined to where that
// link leads. Only this folder is taken so, since the names our data files
// give all lie in it: any other top-level link, like a link within the
// data, is confined to the data directory.
constexpr const char* kDataFolder = "GameData";

// The real path of the data folder that a name starts with, in whatever
// letter case the name spells it and matched in `directory` ("" for the
// working directory) as the game's own opens match it; "" when the name
// starts elsewhere or the folder cannot be read.
std::string RealDataFolderOf(const std::string& directory, const std::string& normalized)
{
    const std::string first = normalized.substr(0, normalized.find('/'));
    if (strcasecmp(first.c_str(), kDataFolder) != 0)
        return {};
    return RealPathOf(FsResolveEntry(directory, first));
}

// An archive whose real path lies outside the data directory's is data all
// the same when it is the data folder's packed form at the top (a file: what
// it leads to is the data), or when it is named through the data folder and
// both its folder and its file lie below where that folder leads.
bool InLinkedData(const std::string& named, const std::string& realFolder, const std::string& real,
                  const std::string& realDirectory)
{
    if (named.size() <= realDirectory.size() || !Within(named, realDirectory))
        return false;
    const std::string relative = named.substr(realDirectory == "/" ? 1 : realDirectory.size() + 1);
    const std::string packedFolder = std::string(kDataFolder) + "." + ArchiveExtension();
    if (strcasecmp(relative.c_str(), packedFolder.c_str()) == 0)
        return true;
    const std::string realDataFolder = RealDataFolderOf(realDirectory, relative);
    return !realDataFolder.empty() && ArchiveWithin(realFolder, real, realDataFolder);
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

// Where the data folder leads is only read for an archive outside the data
// directory's real path: with the data in plain folders, never.
std::string ResolvedArchiveInside(const std::string& named, const std::string& realDirectory, bool* leadsOut)
{
    if (realDirectory.empty())
        return {};
    const size_t slash = named.rfind('/');
    if (slash == std::string::npos)
        return {};
    const std::string real = RealPathOf(named);
    if (real.empty())
        return {};
    const std::string realFolder = RealPathOf(slash == 0 ? "/" : named.substr(0, slash));
    if (ArchiveWithin(realFolder, real, realDirectory) || InLinkedData(named, realFolder, real, realDirectory))
        return real;
    if (leadsOut)
        *leadsOut = true;
    return {};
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
    const std::string realDataFolder = RealDataFolderOf("", normalized);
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
