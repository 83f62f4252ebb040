/*
 * Opens, finds and removes files by paths that may use backslashes and may differ in ASCII case
 * from the entries on disk. FsNormalizePath turns backslashes into slashes and drops empty and "."
 * components. ResolvePrefix then walks the components one by one through MatchEntry, which prefers
 * the exact name and otherwise takes the byte-smallest name that matches ignoring case. Reads
 * resolve the whole path. Writes resolve only the directories and keep the last name as given when
 * nothing matches, so that a new file gets that name. FsOpenAsIs turns an fopen-style mode into
 * open flags and then goes through FsOpenRegular, which accepts only regular files.
 */
#include "platform/base/fs.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

std::vector<std::string> SplitComponents(std::string_view normalized)
{
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty components from "//" and from a trailing slash are skipped. An empty path yields no
    // parts, and the last pass leaves start at size + 1.
    while (start <= normalized.size()) {
        size_t end = normalized.find('/', start);
        if (end == std::string_view::npos)
            end = normalized.size();
        if (end > start)
            parts.emplace_back(normalized.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool EntryExists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

std::string Join(const std::string& dir, const std::string& name)
{
    if (dir.empty())
        return name;
    if (dir == "/")
        return "/" + name;
    return dir + "/" + name;
}

// The entry of dir named name: the exact name when it exists, else the first
// (in byte order) whose name equals it ignoring ASCII case. "" if none.
std::string MatchEntry(const std::string& dir, const std::string& name)
{
    std::string exact = Join(dir, name);
    // ".." is passed on joined without a listing scan. An exact name that stat finds is used at
    // once.
    if (name == ".." || EntryExists(exact))
        return exact;
    DIR* d = opendir(dir.empty() ? "." : dir.c_str());
    if (!d)
        return {};
    std::string best;
    while (dirent* e = readdir(d)) {
        // This keeps the smallest match in byte order, so the result does not depend on the order
        // readdir returns entries.
        if (strcasecmp(e->d_name, name.c_str()) == 0 && (best.empty() || best > e->d_name))
            best = e->d_name;
    }
    closedir(d);
    return best.empty() ? std::string() : Join(dir, best);
}

// Resolves every component but the last `keepLast` ones; "" when one is missing.
bool ResolvePrefix(const std::vector<std::string>& parts, size_t count, std::string& out)
{
    // Resolves the first count components onto the root already in out. It returns false at the
    // first component with no match, leaving out partly built.
    for (size_t i = 0; i < count; ++i) {
        std::string next = MatchEntry(out, parts[i]);
        if (next.empty())
            return false;
        out = std::move(next);
    }
    return true;
}

std::string RootOf(std::string_view normalized)
{
    // A "/" root makes Join produce "/name" rather than "//name".
    return (!normalized.empty() && normalized[0] == '/') ? "/" : "";
}

}  // namespace

std::string FsNormalizePath(std::string_view path)
{
    std::string out;
    out.reserve(path.size());
    // Absoluteness is decided before backslashes are unified, so a leading backslash counts as a
    // leading slash.
    bool absolute = !path.empty() && (path[0] == '/' || path[0] == '\\');
    std::string unified(path);
    for (char& c : unified)
        if (c == '\\')
            c = '/';
    for (const std::string& part : SplitComponents(unified)) {
        if (part == ".")
            continue;
        if (!out.empty())
            out += '/';
        out += part;
    }
    // SplitComponents drops the empty first component of an absolute path, so the slash is put
    // back here. For example, "\\Data\\.\\x.csv" becomes "/Data/x.csv".
    if (absolute)
        out.insert(out.begin(), '/');
    return out;
}

std::string FsResolveExisting(std::string_view path)
{
    std::string normalized = FsNormalizePath(path);
    std::vector<std::string> parts = SplitComponents(normalized);
    std::string out = RootOf(normalized);
    // An empty or all-"." path resolves to "." when relative and to "/" when absolute.
    if (parts.empty())
        return out.empty() ? "." : out;
    if (!ResolvePrefix(parts, parts.size(), out))
        return {};
    return out;
}

std::string FsResolveEntry(const std::string& dir, const std::string& name)
{
    return MatchEntry(dir, name);
}

std::string FsResolveForWrite(std::string_view path)
{
    std::string normalized = FsNormalizePath(path);
    std::vector<std::string> parts = SplitComponents(normalized);
    if (parts.empty())
        return {};
    std::string dir = RootOf(normalized);
    // Every parent directory must already exist; only the last component may be new.
    if (!ResolvePrefix(parts, parts.size() - 1, dir))
        return {};
    std::string existing = MatchEntry(dir, parts.back());
    return existing.empty() ? Join(dir, parts.back()) : existing;
}

int FsOpenRegular(const std::string& resolved, int flags, mode_t createMode)
{
    // The stat spares devices an open at all; the descriptor's own fstat
    // decides, since the entry may change in between. Without O_NONBLOCK a
    // FIFO's open waits for a writer (or a reader) for ever.
    struct stat st;
    // When stat fails, as it does for a file yet to be created, the decision is left to open and
    // fstat.
    if (stat(resolved.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return -1;
    int fd;
    // An open interrupted by a signal is retried.
    do
        fd = open(resolved.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, createMode);
    while (fd < 0 && errno == EINTR);
    if (fd < 0)
        return -1;
    // Once the descriptor is known to be a regular file, O_NONBLOCK is cleared so that later reads
    // and writes block normally.
    const int status = fcntl(fd, F_GETFL);
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || status < 0 ||
        fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

FILE* FsOpen(std::string_view path, const char* mode)
{
    // A read mode needs the whole path to exist. Any other mode resolves for writing, so the last
    // component may be created.
    return FsOpenAsIs(mode[0] == 'r' ? FsResolveExisting(path) : FsResolveForWrite(path), mode);
}

FILE* FsOpenAsIs(const std::string& resolved, const char* mode)
{
    const bool update = std::strchr(mode, '+') != nullptr;
    // A '+' gives read and write. Otherwise 'r' reads and 'w' or 'a' writes, and any other first
    // letter returns nullptr.
    const int access = update ? O_RDWR : mode[0] == 'r' ? O_RDONLY : O_WRONLY;
    int flags = access;
    if (mode[0] == 'w')
        flags |= O_CREAT;
    else if (mode[0] == 'a')
        flags |= O_CREAT | O_APPEND;
    else if (mode[0] != 'r')
        return nullptr;
    if (resolved.empty())
        return nullptr;
    const int fd = FsOpenRegular(resolved, flags);
    if (fd < 0)
        return nullptr;
    // Truncation for 'w' happens only after FsOpenRegular has confirmed a regular file.
    if (mode[0] == 'w' && ftruncate(fd, 0) != 0) {
        close(fd);
        return nullptr;
    }
    FILE* f = fdopen(fd, mode);
    // When fdopen fails, no FILE owns the descriptor, so it is closed here.
    if (!f)
        close(fd);
    return f;
}

int FsRemove(std::string_view path)
{
    // Removal uses the case-insensitive resolution, so a path that resolves to nothing returns -1
    // without calling remove.
    std::string resolved = FsResolveExisting(path);
    if (resolved.empty())
        return -1;
    return remove(resolved.c_str());
}

bool FsExists(std::string_view path)
{
    return !FsResolveExisting(path).empty();
}
