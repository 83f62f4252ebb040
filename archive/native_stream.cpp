// The native stream set: plain files only, no archives.
#include "archive/archive_routing.h"
#include "archive/native_find.h"

#include <vector>

namespace {

// Handles carry this tag in their top four bits and the slot in the low 28, e.g. slot 3 gives
// 0xE0000003; since the tag is nonzero, 0 is free to mean failure.
constexpr uint32_t kNativeHandleTag = 0xE0000000u;

std::mutex gNativeLock;
// A fixed table of kMaxRoutedFiles slots, where a null slot is free.
std::vector<std::unique_ptr<NativeFile>> gNativeFiles(kMaxRoutedFiles);

NativeFile* FromHandle(uint32_t handle)
{
    uint32_t index = handle & 0x0FFFFFFFu;
    // Rejects handles with another tag, such as a routed handle, and indexes past the table.
    if ((handle & 0xF0000000u) != kNativeHandleTag || index >= kMaxRoutedFiles)
        return nullptr;
    return gNativeFiles[index].get();
}

uint32_t NativeOpen(const char* path, int32_t useCache, int32_t blockRead, int32_t async)
{
    std::unique_ptr<NativeFile> file = NativeFile::Open(path, useCache, blockRead, async);
    if (!file)
        return 0;
    std::lock_guard<std::mutex> guard(gNativeLock);
    // The first free slot wins; when all are taken, the opened file is destroyed with its
    // unique_ptr and 0 is returned.
    for (uint32_t i = 0; i < kMaxRoutedFiles; ++i) {
        if (!gNativeFiles[i]) {
            gNativeFiles[i] = std::move(file);
            return kNativeHandleTag | i;
        }
    }
    return 0;
}

int32_t NativeClose(uint32_t handle)
{
    std::lock_guard<std::mutex> guard(gNativeLock);
    NativeFile* file = FromHandle(handle);
    if (!file)
        return -1;
    int32_t result = file->Close();
    // The slot index is the handle without its tag, already checked by FromHandle.
    gNativeFiles[handle & 0x0FFFFFFFu].reset();
    return result;
}

int64_t NativeTell(uint32_t handle)
{
    NativeFile* file = FromHandle(handle);
    return file ? file->Tell() : -1;
}

int32_t NativeSeek(uint32_t handle, int64_t offset, int32_t origin)
{
    NativeFile* file = FromHandle(handle);
    return file ? file->Seek(offset, origin) : -1;
}

size_t NativeRead(void* buffer, size_t size, size_t count, uint32_t handle)
{
    NativeFile* file = FromHandle(handle);
    return file ? file->Read(buffer, size, count) : 0;
}

int32_t NativeEof(uint32_t handle)
{
    NativeFile* file = FromHandle(handle);
    return file ? file->Eof() : -1;
}

int32_t NativeIdle(uint32_t handle)
{
    NativeFile* file = FromHandle(handle);
    return file ? file->Idle() : -1;
}

}  // namespace

const StreamFunctions* GetNativeStreamFunctions()
{
    // The order must follow StreamFunctions' fields: open, close, tell, seek, read, eof, idle,
    // changeDirectory, getDirectory, findFirst, findNext, findClose.
    static const StreamFunctions native = {
        NativeOpen, NativeClose, NativeTell, NativeSeek, NativeRead, NativeEof, NativeIdle,
        NativeChangeDirectory, NativeGetDirectory, NativeFindFirst, NativeFindNext, NativeFindClose,
    };
    return &native;
}
