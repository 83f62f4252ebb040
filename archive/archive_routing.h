// Routing of the kit's file opens: a path is made absolute and upper-case;
// an archive named after the shortest directory on it that has one serves
// the file, otherwise the loose file does. Only archives whose real file
// lies inside the working directory, or in the data build its GameData
// leads to, count (archive_boundary.h).
//
// Open archives are shared in slots with use counts; an archive whose files
// are all closed stays open (use count 0) until the slot table is full or
// routing ends. Open files get handles slot | 0xF0000000.
#pragma once

#include "archive/archive.h"
#include "archive/stream.h"

#include <cstdint>
#include <mutex>
#include <string>

inline constexpr int32_t kMaxArchiveSlots = 4096;
inline constexpr uint32_t kMaxRoutedFiles = 0x8000;
inline constexpr uint32_t kRoutedHandleTag = 0xF0000000u;

// Opening and closing files and archives take this lock.
extern std::mutex gArchiveLock;

// The extension of archive names ("dat" at start-up; "ARC" when empty).
std::string ArchiveExtension();
// Sets it: 1 to 63 characters, anything else (null included) means "ARC".
void SetArchiveExtension(const char* extension);

// The archive serving a path: its slot (one use acquired), its upper-case
// path, and the upper-case inner path with '\' separators. 0, or -1 when no
// directory on the path has an archive. Call with gArchiveLock held.
int32_t FindArchiveForPath(const char* path, int32_t& slot, std::string& archivePath, std::string& innerPath);

// The slot of the archive known by archivePath (the real path of its file),
// opened from openPath when not open yet; one use acquired. -1 when it cannot be opened or every
// slot is in use. Call with gArchiveLock held.
int32_t AcquireArchive(int32_t hint, const std::string& archivePath, const std::string& openPath);
// Gives one use of the slot's archive back. Call with gArchiveLock held.
void ReleaseArchiveUse(int32_t slot);
// The open archive of a slot (null for an empty slot).
Archive* ArchiveOfSlot(int32_t slot);
int32_t ArchiveUseCount(int32_t slot);
int32_t OpenArchiveCount();
// Closes every archive with no use. Call with gArchiveLock held.
void ReleaseUnusedArchives();

// Run by the kit's start-up and shutdown.
void InitArchiveRouting();
void EndArchiveRouting();

// The routed set (the default) and the native set (plain files only).
const StreamFunctions* GetRoutedStreamFunctions();
const StreamFunctions* GetNativeStreamFunctions();
// Number of files open through the routed set.
uint32_t RoutedOpenFileCount();

uint32_t RoutedOpen(const char* path, int32_t useCache, int32_t blockRead, int32_t async);
int32_t RoutedClose(uint32_t handle);
int64_t RoutedTell(uint32_t handle);
int32_t RoutedSeek(uint32_t handle, int64_t offset, int32_t origin);
size_t RoutedRead(void* buffer, size_t size, size_t count, uint32_t handle);
int32_t RoutedEof(uint32_t handle);
int32_t RoutedIdle(uint32_t handle);
int32_t RoutedChangeDirectory(const char* path);
int32_t RoutedGetDirectory(char* buffer);
intptr_t RoutedFindFirst(const char* pattern, FileInfo* info);
int32_t RoutedFindNext(intptr_t find, FileInfo* info);
int32_t RoutedFindClose(intptr_t find);
