// The stream table through which the kit opens every file.
#include "archive/stream.h"

#include "archive/archive_routing.h"

#include <cstring>

namespace {

// Routing through archives is the default; the game never switches it off.
bool gNativeFilesOnly = false;

// Starts as the routed set, so calls made before any SetStreamFunctions go through archives;
// constinit makes this constant initialization, done before any dynamic initializer runs.
constinit StreamFunctions gStreamFunctions = {
    RoutedOpen, RoutedClose, RoutedTell, RoutedSeek, RoutedRead, RoutedEof, RoutedIdle,
    RoutedChangeDirectory, RoutedGetDirectory, RoutedFindFirst, RoutedFindNext, RoutedFindClose,
};

const StreamFunctions& DefaultSet()
{
    // Reads gNativeFilesOnly on each call, so the default follows SetNativeFilesOnly.
    return gNativeFilesOnly ? *GetNativeStreamFunctions() : *GetRoutedStreamFunctions();
}

bool SameSet(const StreamFunctions& a, const StreamFunctions& b)
{
    // Compares all twelve pointers, so a caller's table that replaces even one operation does not
    // count as the default.
    return a.open == b.open && a.close == b.close && a.tell == b.tell && a.seek == b.seek &&
           a.read == b.read && a.eof == b.eof && a.idle == b.idle && a.changeDirectory == b.changeDirectory &&
           a.getDirectory == b.getDirectory && a.findFirst == b.findFirst && a.findNext == b.findNext &&
           a.findClose == b.findClose;
}

}  // namespace

void SetStreamFunctions(const StreamFunctions* table)
{
    // Copies the table into gStreamFunctions, so the caller's storage need not outlive the call.
    gStreamFunctions = table ? *table : DefaultSet();
}

const StreamFunctions* GetStreamFunctions() { return &gStreamFunctions; }
int32_t IsDefaultStreamFunctions() { return SameSet(gStreamFunctions, DefaultSet()) ? 1 : 0; }

void SetNativeFilesOnly(bool nativeOnly)
{
    if (nativeOnly == gNativeFilesOnly)
        return;
    // Checked before the flag changes, because afterwards DefaultSet names the other set and the
    // comparison would fail.
    bool wasDefault = IsDefaultStreamFunctions() != 0;
    gNativeFilesOnly = nativeOnly;
    // Only a table that still equals the old default is replaced by the new default.
    if (wasDefault)
        SetStreamFunctions(nullptr);
}

uint32_t StreamOpen(const char* path, int32_t useCache, int32_t blockRead, int32_t async)
{
    return gStreamFunctions.open(path, useCache, blockRead, async);
}
int32_t StreamClose(uint32_t handle) { return gStreamFunctions.close(handle); }
int64_t StreamTell(uint32_t handle) { return gStreamFunctions.tell(handle); }
int32_t StreamSeek(uint32_t handle, int64_t offset, int32_t origin)
{
    return gStreamFunctions.seek(handle, offset, origin);
}
size_t StreamRead(void* buffer, size_t size, size_t count, uint32_t handle)
{
    return gStreamFunctions.read(buffer, size, count, handle);
}
int32_t StreamEof(uint32_t handle) { return gStreamFunctions.eof(handle); }
int32_t StreamIdle(uint32_t handle) { return gStreamFunctions.idle(handle); }
int32_t StreamChangeDirectory(const char* path) { return gStreamFunctions.changeDirectory(path); }
int32_t StreamGetDirectory(char* buffer) { return gStreamFunctions.getDirectory(buffer); }
intptr_t StreamFindFirst(const char* pattern, FileInfo* info)
{
    return gStreamFunctions.findFirst(pattern, info);
}
int32_t StreamFindNext(intptr_t find, FileInfo* info) { return gStreamFunctions.findNext(find, info); }
int32_t StreamFindClose(intptr_t find) { return gStreamFunctions.findClose(find); }

bool StreamReadAll(const char* path, std::vector<uint8_t>& out)
{
    out.clear();
    uint32_t h = StreamOpen(path, 0, 0, 0);
    if (h == 0)
        return false;
    uint8_t chunk[65536];
    for (;;) {
        size_t n = StreamRead(chunk, 1, sizeof chunk, h);
        out.insert(out.end(), chunk, chunk + n);
        // A short read ends the loop. With 1-byte elements n is a byte count, so a file whose size
        // is a multiple of 65536 takes one more read that returns 0.
        if (n < sizeof chunk)
            break;
    }
    StreamClose(h);
    return true;
}
