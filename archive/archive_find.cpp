// Listing an archive directory: ".", ".." below the root, then its entries.
#include "archive/archive.h"

#include "archive/archive_format.h"
#include "archive/file_time.h"

#include <cstdio>

namespace {

void FillDotInfo(const char* name, FileInfo* info)
{
    *info = FileInfo{};
    std::snprintf(info->name, sizeof info->name, "%s", name);
    info->isDirectory = 1;
}

void FillEntryInfo(const Archive& archive, const ArchiveEntry& e, FileInfo* info)
{
    *info = FileInfo{};
    std::snprintf(info->name, sizeof info->name, "%s", archive.OriginalName(e));
    info->isDirectory = e.IsDirectory() ? 1 : 0;
    info->size = e.size;
    FileTimeToLocalDate(e.created, info->created);
    FileTimeToLocalDate(e.written, info->lastWrite);
}

}  // namespace

// Splits the pattern into a directory and a name, upper-cases the name to match the entries'
// upper-case names, and lists either the current directory or the named one. It returns null when
// that directory is missing or nothing matches, so a caller holds find state only along with a
// first result in info.
std::unique_ptr<ArchiveFind> Archive::FindFirst(Archive& archive, const char* pattern, FileInfo* info)
{
    if (!archive.IsOpen() || !pattern)
        return nullptr;
    std::string name;
    std::string directory;
    SplitDirectoryAndName(pattern, archive.charset, name, directory);
    auto find = std::make_unique<ArchiveFind>();
    find->archive = &archive;
    find->pattern = UpperArchiveName(name, archive.charset);
    find->directory = archive.currentDirectory;
    if (!directory.empty()) {
        // ChangeDirectory moves the archive's current directory; the new value is read for the
        // listing and the old one put back, so listing leaves later lookups where they were.
        uint32_t saved = archive.currentDirectory;
        int32_t entered = archive.ChangeDirectory(UpperArchiveName(directory, archive.charset).c_str(), false, nullptr);
        find->directory = archive.currentDirectory;
        archive.currentDirectory = saved;
        if (entered != 0)
            return nullptr;
    }
    if (FindNext(*find, info) != 0)
        return nullptr;
    return find;
}

int32_t Archive::FindNext(ArchiveFind& find, FileInfo* info)
{
    const Archive& a = *find.archive;
    // The root has no parent and lists only "."; a subdirectory with three entries lists five
    // items: ".", "..", then its entries at indices 2 to 4.
    uint32_t dots = a.DirectoryParent(find.directory) == kNoParent ? 1 : 2;
    uint32_t listed = dots + a.DirectoryCount(find.directory);
    for (uint32_t i = find.nextIndex; i < listed; ++i) {
        if (i < dots) {
            const char* dot = i == 0 ? "." : "..";
            // MatchWildcard gives 0 on a match; any other item is skipped.
            if (MatchWildcard(dot, find.pattern.c_str(), a.charset) != 0)
                continue;
            if (info)
                FillDotInfo(dot, info);
        } else {
            ArchiveEntry e = a.EntryAt(a.EntryOffset(find.directory, i - dots));
            if (MatchWildcard(a.UpperName(e), find.pattern.c_str(), a.charset) != 0)
                continue;
            if (info)
                FillEntryInfo(a, e, info);
        }
        find.nextIndex = i + 1;
        return 0;
    }
    // Once the listing is exhausted, nextIndex stays at the end, so later calls return -1 at once.
    find.nextIndex = listed;
    return -1;
}
