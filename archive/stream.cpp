#include "archive/stream.h"

namespace {

StreamFunctions gStreamFunctions = *GetLooseStreamFunctions();
bool gStreamIsDefault = true;

}  // namespace

void SetStreamFunctions(const StreamFunctions* table)
{
    gStreamIsDefault = table == nullptr;
    gStreamFunctions = table ? *table : *GetLooseStreamFunctions();
}

const StreamFunctions* GetStreamFunctions() { return &gStreamFunctions; }
int32_t IsDefaultStreamFunctions() { return gStreamIsDefault ? 1 : 0; }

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
        if (n < sizeof chunk)
            break;
    }
    StreamClose(h);
    return true;
}
