// The file streams through which the kit opens every file it loads (images,
// sounds, music, movies, shaders). One table of twelve operations serves
// them; the default table routes each path to the archive named after one of
// its directories, or to the loose file (archive/archive_routing.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The result of a find: one directory entry.
struct FileInfo {
    char name[260];
    int32_t isDirectory;
    int64_t size;
    int32_t created[6];    // year, month, day, hour, minute, second (local)
    int32_t lastWrite[6];
};

struct StreamFunctions {
    // handle or 0
    uint32_t (*open)(const char* path, int32_t useCache, int32_t blockRead, int32_t async);
    int32_t (*close)(uint32_t handle);
    int64_t (*tell)(uint32_t handle);
    int32_t (*seek)(uint32_t handle, int64_t offset, int32_t origin);
    // whole elements read
    size_t (*read)(void* buffer, size_t size, size_t count, uint32_t handle);
    // -1 at the end, else 0
    int32_t (*eof)(uint32_t handle);
    // 1 when no read is pending
    int32_t (*idle)(uint32_t handle);
    int32_t (*changeDirectory)(const char* path);
    int32_t (*getDirectory)(char* buffer);
    // find handle or -1
    intptr_t (*findFirst)(const char* pattern, FileInfo* info);
    int32_t (*findNext)(intptr_t find, FileInfo* info);
    int32_t (*findClose)(intptr_t find);
};

// Seek origins.
inline constexpr int32_t StreamSeekSet = 0;
inline constexpr int32_t StreamSeekCur = 1;
inline constexpr int32_t StreamSeekEnd = 2;

// Installs a caller's table, or the default one when table is null.
void SetStreamFunctions(const StreamFunctions* table);
const StreamFunctions* GetStreamFunctions();
// 1 when the table holds the default set.
int32_t IsDefaultStreamFunctions();
// The default set: plain files only (true) or routed through archives. A
// table that still holds the default set follows the switch; a caller's stays.
void SetNativeFilesOnly(bool nativeOnly);

uint32_t StreamOpen(const char* path, int32_t useCache, int32_t blockRead, int32_t async);
int32_t StreamClose(uint32_t handle);
int64_t StreamTell(uint32_t handle);
int32_t StreamSeek(uint32_t handle, int64_t offset, int32_t origin);
size_t StreamRead(void* buffer, size_t size, size_t count, uint32_t handle);
int32_t StreamEof(uint32_t handle);
int32_t StreamIdle(uint32_t handle);
int32_t StreamChangeDirectory(const char* path);
int32_t StreamGetDirectory(char* buffer);
intptr_t StreamFindFirst(const char* pattern, FileInfo* info);
int32_t StreamFindNext(intptr_t find, FileInfo* info);
int32_t StreamFindClose(intptr_t find);

// Reads a whole stream file into memory; false when it cannot be opened.
// The kit's loaders use this.
bool StreamReadAll(const char* path, std::vector<uint8_t>& out);
