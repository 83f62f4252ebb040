// The routed stream set: files from archives or loose, by path.
#include "archive/archive_file_stream.h"
#include "archive/archive_report.h"
#include "archive/archive_routing.h"
#include "archive/find_handles.h"
#include "archive/full_path.h"
#include "archive/native_find.h"
#include "platform/base/fs.h"

#include <unistd.h>

#include <cstring>
#include <new>
#include <vector>

namespace {

// Never set by the game: archives are tried before loose files.
constexpr bool gPreferLooseFiles = false;

// One open file, either a loose NativeFile or a stream into the archive in slot, as inArchive
// says; an archived file holds a use of that archive until RoutedClose releases it.
struct RoutedFile {
    bool inArchive = false;
    std::unique_ptr<NativeFile> file;  // a loose file
    int32_t slot = -1;                 // the archive's slot
    ArchiveFileStream stream;
};

std::vector<std::unique_ptr<RoutedFile>> gRoutedFiles(kMaxRoutedFiles);
// Counts filled slots. RoutedOpen refuses once it reaches kMaxRoutedFiles, which also keeps
// TakeLowestEmptySlot from scanning past the table.
uint32_t gOpenFiles = 0;
uint32_t gLowestFree = 0;  // no empty slot below this

// A find in progress, either over an archive (archiveFind, holding a use of slot) or through a
// native find handle.
struct RoutedFind {
    bool inArchive = false;
    int32_t slot = -1;
    std::unique_ptr<ArchiveFind> archiveFind;
    intptr_t nativeFind = -1;
};

FindHandles<RoutedFind> gRoutedFinds;

RoutedFile* FromHandle(uint32_t handle)
{
    // A handle is the slot index ORed with kRoutedHandleTag, so clearing the tag bits gives the
    // index back.
    uint32_t index = handle & ~kRoutedHandleTag;
    if ((handle & kRoutedHandleTag) != kRoutedHandleTag || index >= kMaxRoutedFiles)
        return nullptr;
    return gRoutedFiles[index].get();
}

uint32_t TakeLowestEmptySlot()
{
    // Scans up from gLowestFree, e.g. slots 0 to 2 full and 3 empty returns 3. The slot is filled
    // afterwards, so the next call steps past it.
    while (gRoutedFiles[gLowestFree])
        ++gLowestFree;
    return gLowestFree;
}

// Opens the file from the archive serving its path, or loose when no
// directory on the path has an archive.
bool OpenRouted(RoutedFile& rf, const char* path, int32_t useCache, int32_t blockRead, int32_t async)
{
    if (gPreferLooseFiles && (rf.file = NativeFile::Open(path, useCache, blockRead, async)))
        return true;
    int32_t slot = -1;
    std::string archivePath;
    std::string inner;
    // Nonzero means no archive serves the path, so the loose file is opened. Otherwise slot,
    // archivePath and inner are filled and the archive is in use, which the failure branch below
    // gives back.
    if (FindArchiveForPath(path, slot, archivePath, inner) != 0) {
        rf.file = NativeFile::Open(path, useCache, blockRead, async);
        return rf.file != nullptr;
    }
    // A file that its archive lacks is not looked for among the loose files.
    if (rf.stream.Open(*ArchiveOfSlot(slot), inner.c_str(), async) != 0) {
        // Releases the use FindArchiveForPath took, since no RoutedFile will exist to release it.
        ReleaseArchiveUse(slot);
        return false;
    }
    rf.inArchive = true;
    rf.slot = slot;
    return true;
}

}  // namespace

uint32_t RoutedOpen(const char* path, int32_t useCache, int32_t blockRead, int32_t async)
{
    std::lock_guard<std::mutex> guard(gArchiveLock);
    if (gOpenFiles >= kMaxRoutedFiles) {
        ArchiveReport("同時に開けるファイルの数が限界を超えました\n");
        return 0;
    }
    // The slot is picked before the open but filled only on success, so a failed open leaves it
    // empty and gLowestFree still pointing at it.
    uint32_t index = TakeLowestEmptySlot();
    std::unique_ptr<RoutedFile> rf(new (std::nothrow) RoutedFile);
    if (!rf) {
        ArchiveReport("ファイルの情報を格納するメモリの確保に失敗しました\n");
        return 0;
    }
    // On failure rf is deleted here and nothing in the table or the count changes.
    if (!OpenRouted(*rf, path ? path : "", useCache, blockRead, async))
        return 0;
    gRoutedFiles[index] = std::move(rf);
    ++gOpenFiles;
    return index | kRoutedHandleTag;
}

int32_t RoutedClose(uint32_t handle)
{
    std::lock_guard<std::mutex> guard(gArchiveLock);
    RoutedFile* rf = FromHandle(handle);
    if (!rf)
        return -1;
    if (rf->inArchive) {
        // Gives back the archive use taken at open; this and the reset below run under
        // gArchiveLock.
        ReleaseArchiveUse(rf->slot);
        rf->stream.Close();
    } else {
        rf->file->Close();
    }
    uint32_t index = handle & ~kRoutedHandleTag;
    gRoutedFiles[index].reset();
    --gOpenFiles;
    // Keeps gLowestFree at or below every empty slot, so the next open reuses the lowest freed
    // index.
    if (index < gLowestFree)
        gLowestFree = index;
    return 0;
}

int64_t RoutedTell(uint32_t handle)
{
    RoutedFile* rf = FromHandle(handle);
    if (!rf)
        return -1;
    return rf->inArchive ? rf->stream.Tell() : rf->file->Tell();
}

int32_t RoutedSeek(uint32_t handle, int64_t offset, int32_t origin)
{
    RoutedFile* rf = FromHandle(handle);
    if (!rf)
        return -1;
    return rf->inArchive ? rf->stream.Seek(offset, origin) : rf->file->Seek(offset, origin);
}

size_t RoutedRead(void* buffer, size_t size, size_t count, uint32_t handle)
{
    RoutedFile* rf = FromHandle(handle);
    if (!rf)
        return 0;
    if (!rf->inArchive)
        return rf->file->Read(buffer, size, count);
    // Returning for size 0 also keeps the division below from dividing by zero.
    if (size == 0)
        return 0;
    // E.g. size 4, count 10 with 22 bytes left: Read returns 22 and the call reports 5 elements.
    size_t bytes;
    if (__builtin_mul_overflow(size, count, &bytes))
        bytes = SIZE_MAX;  // more than any file holds: the read stops at its end
    // An archived file consumes every byte it reads, whole elements or not.
    return rf->stream.Read(buffer, bytes) / size;
}

int32_t RoutedEof(uint32_t handle)
{
    RoutedFile* rf = FromHandle(handle);
    if (!rf)
        return -1;
    return rf->inArchive ? rf->stream.Eof() : rf->file->Eof();
}

int32_t RoutedIdle(uint32_t handle)
{
    RoutedFile* rf = FromHandle(handle);
    if (!rf)
        return -1;
    return rf->inArchive ? rf->stream.Poll() : rf->file->Idle();
}

int32_t RoutedChangeDirectory(const char* path)
{
    // Turns the native convention (nonzero on success) into this set's 0 on success and -1 on
    // failure.
    return NativeChangeDirectory(path) ? 0 : -1;
}

int32_t RoutedGetDirectory(char* buffer)
{
    std::string cwd = CurrentDirectory();
    // Allows at most 255 bytes plus the terminator, and returns 0 on success where the native set
    // returns the length.
    if (cwd.empty() || cwd.size() >= 256)
        return -1;
    std::memcpy(buffer, cwd.c_str(), cwd.size() + 1);
    return 0;
}

intptr_t RoutedFindFirst(const char* pattern, FileInfo* info)
{
    auto find = std::make_unique<RoutedFind>();
    {
        // The lock covers finding the archive and starting the find; the handle is added to
        // gRoutedFinds after it is released.
        std::lock_guard<std::mutex> guard(gArchiveLock);
        std::string archivePath;
        std::string inner;
        if (FindArchiveForPath(pattern, find->slot, archivePath, inner) != 0) {
            find->nativeFind = NativeFindFirst(pattern, info);
            // If the native find fails, find is destroyed with nativeFind still -1, so there is
            // nothing to close.
            if (find->nativeFind == -1)
                return -1;
        } else {
            find->inArchive = true;
            find->archiveFind = Archive::FindFirst(*ArchiveOfSlot(find->slot), inner.c_str(), info);
            if (!find->archiveFind) {
                ReleaseArchiveUse(find->slot);
                return -1;
            }
        }
    }
    return gRoutedFinds.Add(std::move(find));
}

int32_t RoutedFindNext(intptr_t handle, FileInfo* info)
{
    RoutedFind* find = gRoutedFinds.Get(handle);
    if (!find)
        return -1;
    return find->inArchive ? Archive::FindNext(*find->archiveFind, info) : NativeFindNext(find->nativeFind, info);
}

int32_t RoutedFindClose(intptr_t handle)
{
    // Removing the record first makes a second close of the same handle return -1.
    std::unique_ptr<RoutedFind> find = gRoutedFinds.Remove(handle);
    if (!find)
        return -1;
    if (find->inArchive) {
        std::lock_guard<std::mutex> guard(gArchiveLock);
        // The archive find is destroyed before its archive's use is released, both under
        // gArchiveLock.
        find->archiveFind.reset();
        ReleaseArchiveUse(find->slot);
    } else {
        NativeFindClose(find->nativeFind);
    }
    return 0;
}

uint32_t RoutedOpenFileCount()
{
    std::lock_guard<std::mutex> guard(gArchiveLock);
    return gOpenFiles;
}

const StreamFunctions* GetRoutedStreamFunctions()
{
    static const StreamFunctions routed = {
        RoutedOpen, RoutedClose, RoutedTell, RoutedSeek, RoutedRead, RoutedEof, RoutedIdle,
        RoutedChangeDirectory, RoutedGetDirectory, RoutedFindFirst, RoutedFindNext, RoutedFindClose,
    };
    return &routed;
}
