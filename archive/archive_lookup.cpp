// Looking up paths inside an archive: directory walks and file entries.
#include "archive/archive.h"

#include "archive/archive_format.h"

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// A lead byte of a double-byte character skips the byte after it, so a trail byte equal to a
// backslash is not taken for a separator; a lead byte just before the terminator is tested itself.
bool HasSeparator(const char* path, int32_t charset)
{
    for (const char* p = path; *p != '\0'; ++p) {
        if (IsLeadByte(charset, static_cast<uint8_t>(*p)) && p[1] != '\0')
            ++p;
        else if (IsSeparator(*p))
            return true;
    }
    return false;
}

}  // namespace

// The first directory entry whose name the key matches wins; the current directory moves only on
// success, so a failure leaves it unchanged.
int32_t Archive::EnterSubdirectory(const ArchiveSearchKey& searchKey)
{
    for (uint32_t i = 0, n = DirectoryCount(currentDirectory); i < n; ++i) {
        ArchiveEntry e = EntryAt(EntryOffset(currentDirectory, i));
        if (e.IsDirectory() && KeyMatchesName(searchKey, NameAt(e.nameOffset))) {
            currentDirectory = e.data;
            return 0;
        }
    }
    return -1;
}

std::optional<ArchiveEntry> Archive::FindFileHere(const ArchiveSearchKey& searchKey) const
{
    for (uint32_t i = 0, n = DirectoryCount(currentDirectory); i < n; ++i) {
        ArchiveEntry e = EntryAt(EntryOffset(currentDirectory, i));
        if (!e.IsDirectory() && KeyMatchesName(searchKey, NameAt(e.nameOffset)))
            return e;
    }
    return std::nullopt;
}

// Walks a path with separators component by component; an empty component
// goes to the root. On failure, failed points at the component that could
// not be entered and key holds its key.
int32_t Archive::Walk(const char* walkPath, const char*& failed, ArchiveSearchKey& searchKey)
{
    // With "/snd/bgm", the walk goes to the root, enters snd, then enters bgm. The current
    // directory moves at each step and is not put back here, so callers save and restore it.
    const char* p = walkPath;
    while (*p != '\0') {
        if (IsSeparator(*p)) {
            currentDirectory = 0;
            ++p;
            continue;
        }
        size_t consumed = MakeSearchKey(p, searchKey, charset);
        if (EnterSubdirectory(searchKey) != 0) {
            failed = p;
            return -1;
        }
        p += consumed;
        if (*p != '\0')
            ++p;  // the separator after the component
    }
    return 0;
}

int32_t Archive::ChangeDirectory(const char* dirPath, bool restore, ArchiveSearchKey* lastKey)
{
    if (!open_ || !dirPath)
        return -1;
    std::string_view text(dirPath);
    if (text == ".")
        return 0;
    if (text == "\\" || text == "/") {
        currentDirectory = 0;
        return 0;
    }
    if (text == "..") {
        uint32_t parent = DirectoryParent(currentDirectory);
        if (parent == kNoParent)
            return -1;
        currentDirectory = parent;
        return 0;
    }
    ArchiveSearchKey searchKey;
    // A single component needs no save: EnterSubdirectory leaves the directory unchanged when it
    // fails.
    if (!HasSeparator(dirPath, charset)) {
        MakeSearchKey(dirPath, searchKey, charset);
        if (EnterSubdirectory(searchKey) == 0)
            return 0;
        if (lastKey)
            *lastKey = searchKey;
        return -1;
    }
    uint32_t saved = currentDirectory;
    const char* failed = nullptr;
    if (Walk(dirPath, failed, searchKey) == 0)
        return 0;
    if (lastKey)
        *lastKey = searchKey;
    // Without restore, a failed walk leaves the current directory at the last component it
    // entered.
    if (restore)
        currentDirectory = saved;
    return -1;
}

std::optional<ArchiveEntry> Archive::FindEntry(const char* filePath)
{
    if (!open_ || !filePath)
        return std::nullopt;
    uint32_t saved = currentDirectory;
    ArchiveSearchKey searchKey;
    std::optional<ArchiveEntry> found;
    if (!HasSeparator(filePath, charset)) {
        MakeSearchKey(filePath, searchKey, charset);
        found = FindFileHere(searchKey);
    } else {
        // EnterSubdirectory enters only directories, so "snd/bgm.ogg" enters snd and stops at
        // bgm.ogg; that key runs to the end, and the file is looked up in snd. With "a/b/c" and b
        // missing, the key ends at "/c", and nothing is found.
        const char* failed = nullptr;
        // A whole walk names a directory; a walk that stops before the last
        // component passes through a missing directory.
        if (Walk(filePath, failed, searchKey) != 0 && failed[MakeSearchKey(failed, searchKey, charset)] == '\0')
            found = FindFileHere(searchKey);
    }
    // The directory is put back in every case, so lookups never move the current directory.
    currentDirectory = saved;
    return found;
}

int32_t Archive::GetFileLocation(const char* filePath, int64_t& position, int64_t& size)
{
    std::optional<ArchiveEntry> e = FindEntry(filePath);
    if (!e)
        return -1;
    // This is the absolute offset of the data; for a packed file the bytes there are the packed
    // block, while size is the unpacked size.
    position = static_cast<int64_t>(DataPosition(*e));
    size = e->size;
    return 0;
}
