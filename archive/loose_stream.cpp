// The loose-file stream set: plain files found through the path resolver.
#include "archive/stream.h"
#include "platform/fs.h"

#include <dirent.h>
#include <fnmatch.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>

namespace {

// A handle carries this tag in its top four bits and the slot index in the low 28, so slot 5 is
// 0xE0000005 and 0 is never accepted.
constexpr uint32_t kHandleTag = 0xE0000000u;
constexpr size_t kMaxLooseFiles = 0x8000;

struct LooseFile {
    FILE* file = nullptr;
    bool atEnd = false;
};

std::mutex gLooseLock;
// A slot is free while its file is null; LooseOpen and LooseClose hold gLooseLock while claiming
// or clearing one.
std::vector<LooseFile> gLooseFiles(kMaxLooseFiles);

LooseFile* FromHandle(uint32_t handle)
{
    if ((handle & 0xF0000000u) != kHandleTag)
        return nullptr;
    uint32_t slot = handle & 0x0FFFFFFFu;
    if (slot >= kMaxLooseFiles || !gLooseFiles[slot].file)
        return nullptr;
    return &gLooseFiles[slot];
}

// The three integer arguments are ignored; the first free slot is claimed, and 0 is returned when
// the open fails or all 0x8000 slots are taken, the file being closed in that case.
uint32_t LooseOpen(const char* path, int32_t, int32_t, int32_t)
{
    FILE* f = FsOpen(path ? path : "", "rb");
    if (!f)
        return 0;
    std::lock_guard<std::mutex> lock(gLooseLock);
    for (uint32_t i = 0; i < kMaxLooseFiles; ++i) {
        if (!gLooseFiles[i].file) {
            gLooseFiles[i] = LooseFile{f, false};
            return kHandleTag | i;
        }
    }
    fclose(f);
    return 0;
}

int32_t LooseClose(uint32_t handle)
{
    std::lock_guard<std::mutex> lock(gLooseLock);
    LooseFile* lf = FromHandle(handle);
    if (!lf)
        return -1;
    fclose(lf->file);
    *lf = LooseFile{};
    return 0;
}

int64_t LooseTell(uint32_t handle)
{
    LooseFile* lf = FromHandle(handle);
    return lf ? ftello(lf->file) : -1;
}

int32_t LooseSeek(uint32_t handle, int64_t offset, int32_t origin)
{
    LooseFile* lf = FromHandle(handle);
    if (!lf)
        return -1;
    // An origin outside StreamSeekSet to StreamSeekEnd falls through to SEEK_SET with the offset
    // forced to 0, so it rewinds to the start.
    int whence = origin == StreamSeekCur ? SEEK_CUR : origin == StreamSeekEnd ? SEEK_END : SEEK_SET;
    if (origin < StreamSeekSet || origin > StreamSeekEnd)
        offset = 0;
    // Every seek clears the end flag, even one that fails.
    lf->atEnd = false;
    return fseeko(lf->file, offset, whence) == 0 ? 0 : -1;
}

size_t LooseRead(void* buffer, size_t size, size_t count, uint32_t handle)
{
    LooseFile* lf = FromHandle(handle);
    if (!lf || size == 0)
        return 0;
    size_t n = fread(buffer, size, count, lf->file);
    // A short count, from end of file or a read error alike, marks the end for LooseEof.
    if (n < count)
        lf->atEnd = true;
    return n;
}

int32_t LooseEof(uint32_t handle)
{
    LooseFile* lf = FromHandle(handle);
    if (!lf)
        return -1;
    return lf->atEnd ? -1 : 0;
}

int32_t LooseIdle(uint32_t handle)
{
    return FromHandle(handle) ? 1 : -1;
}

int32_t LooseChangeDirectory(const char* path)
{
    std::string resolved = FsResolveExisting(path ? path : "");
    return (!resolved.empty() && chdir(resolved.c_str()) == 0) ? 0 : -1;
}

int32_t LooseGetDirectory(char* buffer)
{
    // The caller's buffer is taken to hold 256 bytes; a longer working directory makes getcwd fail
    // and gives -1.
    return getcwd(buffer, 256) ? 0 : -1;
}

// A find state lives on the heap and its pointer is the find handle; dirPath is the resolved
// directory, pattern the last component of the search path.
struct LooseFind {
    DIR* dir = nullptr;
    std::string dirPath;
    std::string pattern;
};

void FillDate(time_t t, int32_t out[6])
{
    struct tm local {};
    localtime_r(&t, &local);
    out[0] = local.tm_year + 1900;
    out[1] = local.tm_mon + 1;
    out[2] = local.tm_mday;
    out[3] = local.tm_hour;
    out[4] = local.tm_min;
    out[5] = local.tm_sec;
}

int32_t LooseFindNext(intptr_t find, FileInfo* info)
{
    auto* lf = reinterpret_cast<LooseFind*>(find);
    if (!lf || find == -1)
        return -1;
    while (dirent* e = readdir(lf->dir)) {
        // Names match shell wildcards case-insensitively, so "*.PAK" finds "data.pak"; entries
        // that fail to match or to stat are skipped.
        if (fnmatch(lf->pattern.c_str(), e->d_name, FNM_CASEFOLD) != 0)
            continue;
        std::string full = lf->dirPath + "/" + e->d_name;
        struct stat st {};
        if (stat(full.c_str(), &st) != 0)
            continue;
        std::memset(info, 0, sizeof *info);
        std::snprintf(info->name, sizeof info->name, "%s", e->d_name);
        info->isDirectory = S_ISDIR(st.st_mode) ? 1 : 0;
        // Directories report size 0; the created date comes from st_ctime, which on POSIX is the
        // last status change.
        info->size = info->isDirectory ? 0 : static_cast<int64_t>(st.st_size);
        FillDate(st.st_ctime, info->created);
        FillDate(st.st_mtime, info->lastWrite);
        return 0;
    }
    return -1;
}

int32_t LooseFindClose(intptr_t find)
{
    auto* lf = reinterpret_cast<LooseFind*>(find);
    if (!lf || find == -1)
        return -1;
    closedir(lf->dir);
    delete lf;
    return 0;
}

intptr_t LooseFindFirst(const char* pattern, FileInfo* info)
{
    std::string normalized = FsNormalizePath(pattern ? pattern : "");
    size_t slash = normalized.rfind('/');
    std::string dirPart = slash == std::string::npos ? "." : normalized.substr(0, slash);
    if (slash == 0)
        dirPart = "/";
    std::string dir = FsResolveExisting(dirPart);
    if (dir.empty())
        return -1;
    DIR* d = opendir(dir.c_str());
    if (!d)
        return -1;
    auto* lf = new LooseFind{d, dir, slash == std::string::npos ? normalized : normalized.substr(slash + 1)};
    auto handle = reinterpret_cast<intptr_t>(lf);
    // A search with no first match is closed at once and gives -1, so a returned handle always
    // comes with an entry in info.
    if (LooseFindNext(handle, info) != 0) {
        LooseFindClose(handle);
        return -1;
    }
    return handle;
}

const StreamFunctions kLooseSet = {
    LooseOpen, LooseClose, LooseTell, LooseSeek, LooseRead, LooseEof, LooseIdle,
    LooseChangeDirectory, LooseGetDirectory, LooseFindFirst, LooseFindNext, LooseFindClose,
};

}  // namespace

const StreamFunctions* GetLooseStreamFunctions()
{
    return &kLooseSet;
}
