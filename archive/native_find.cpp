/*
 * Backs the native stream set's directory operations with POSIX calls. A find splits the pattern
 * into a directory and a last component, and opens the resolved directory with opendir. It keeps
 * the DIR and the upper-cased component in a NativeFind stored in gNativeFinds under an integer
 * handle. NativeFindFirst returns that handle only after NativeFindNext has produced a first
 * match, and later NativeFindNext calls continue the same readdir sequence. NativeFindClose
 * removes the record, whose destructor closes the directory; the file also changes and reports the
 * working directory and makes the private scratch file.
 */
#include "archive/native_find.h"

#include "archive/archive_names.h"
#include "archive/file_time.h"
#include "archive/find_handles.h"
#include "archive/full_path.h"
#include "platform/base/fs.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// One open listing: destroying it, whether gNativeFinds removes it or NativeFindFirst drops it
// after opendir fails, closes the DIR only if one was opened.
struct NativeFind {
    DIR* dir = nullptr;
    std::string directory;
    std::string pattern;  // upper case

    ~NativeFind()
    {
        if (dir)
            closedir(dir);
    }
};

FindHandles<NativeFind> gNativeFinds;

void FillFileInfo(const char* name, const struct stat& st, FileInfo* info)
{
    *info = FileInfo{};
    std::snprintf(info->name, sizeof info->name, "%s", name);
    info->isDirectory = S_ISDIR(st.st_mode) ? 1 : 0;
    info->size = info->isDirectory ? 0 : static_cast<int64_t>(st.st_size);
    UnixTimeToLocalDate(st.st_mtime, info->created);  // no creation time here
    UnixTimeToLocalDate(st.st_mtime, info->lastWrite);
}

}  // namespace

intptr_t NativeFindFirst(const char* pattern, FileInfo* info)
{
    std::string name;
    std::string directory;
    SplitDirectoryAndName(pattern ? pattern : "", 0, name, directory);
    bool rooted = pattern && (pattern[0] == '/' || pattern[0] == '\\');
    // With no directory part, the pattern is listed in "." unless it starts with a slash or
    // backslash, in which case the root is listed.
    std::string resolved = FsResolveExisting(directory.empty() ? (rooted ? "/" : ".") : directory);
    if (resolved.empty())
        return -1;
    auto find = std::make_unique<NativeFind>();
    find->dir = opendir(resolved.c_str());
    if (!find->dir)
        return -1;
    find->directory = resolved;
    find->pattern = AsciiUpper(name);
    intptr_t handle = gNativeFinds.Add(std::move(find));
    // A listing with no match at all counts as failure, and its handle is closed so it does not
    // stay in the table.
    if (NativeFindNext(handle, info) != 0) {
        NativeFindClose(handle);
        return -1;
    }
    return handle;
}

int32_t NativeFindNext(intptr_t handle, FileInfo* info)
{
    NativeFind* find = gNativeFinds.Get(handle);
    if (!find)
        return -1;
    while (dirent* e = readdir(find->dir)) {
        // Both sides go through AsciiUpper, so the match ignores case only for ASCII letters; a
        // nonzero MatchWildcard result skips the entry.
        if (MatchWildcard(AsciiUpper(e->d_name).c_str(), find->pattern.c_str(), 0) != 0)
            continue;
        struct stat st {};
        // stat follows symbolic links, so a link reports its target's type and size, and an entry
        // that can no longer be stat'ed is skipped.
        if (stat((find->directory + "/" + e->d_name).c_str(), &st) != 0)
            continue;
        if (info)
            FillFileInfo(e->d_name, st, info);
        return 0;
    }
    return -1;
}

int32_t NativeFindClose(intptr_t handle)
{
    return gNativeFinds.Remove(handle) ? 0 : -1;
}

int32_t NativeChangeDirectory(const char* path)
{
    std::string resolved = FsResolveExisting(path ? path : "");
    return (!resolved.empty() && chdir(resolved.c_str()) == 0) ? 1 : 0;
}

int32_t NativeGetDirectory(char* buffer)
{
    std::string cwd = CurrentDirectory();
    // Rejects paths of 260 bytes or more, so the copy and its terminator fit a 260-byte buffer.
    if (cwd.empty() || cwd.size() >= 260)
        return 0;
    std::memcpy(buffer, cwd.c_str(), cwd.size() + 1);
    return static_cast<int32_t>(cwd.size());
}

int CreateScratchFile(std::string& path)
{
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = (tmp && *tmp) ? tmp : "/tmp";
    // dir is never empty here, so back() is valid.
    if (dir.back() != '/')
        dir += '/';
    // mkstemp rewrites the six X's in place, so the template must be a writable, null-terminated
    // buffer.
    std::vector<char> name(dir.begin(), dir.end());
    for (char c : std::string("tmpXXXXXX"))
        name.push_back(c);
    name.push_back('\0');
    int fd = mkstemp(name.data());  // mode 0600, created exclusively
    if (fd >= 0)
        path = name.data();
    return fd;
}
