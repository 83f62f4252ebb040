// Paths as the game writes them, on a case-sensitive file system.
//
// The game names its files with '\' or '/' as separators, sometimes doubled,
// and in any letter case. Every file the game or the kit opens goes through
// this resolver: separators are unified, doubled ones and "." collapse, and
// each component matches a directory entry exactly or else ignoring ASCII
// case.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

// '\' becomes '/', doubled separators and "." components are dropped,
// a trailing separator is dropped. ".." is kept as it is.
std::string FsNormalizePath(std::string_view path);

// The existing file or directory the path names, or "" when there is none.
std::string FsResolveExisting(std::string_view path);

// One step of that resolution: the entry of the directory dir (as resolved)
// named name, exactly or else ignoring ASCII case; "" when there is none.
std::string FsResolveEntry(const std::string& dir, const std::string& name);

// The path to create or write: the directory part resolved as above (it must
// exist), the last component matched case-insensitively when such an entry
// exists, else kept as written. "" when the directory does not exist.
std::string FsResolveForWrite(std::string_view path);

// open(2) of a path already resolved, only when it is a regular file once
// links are followed: a FIFO, a device, a socket or a directory is refused
// (-1) without opening it or waiting on it. flags are open's; O_CREAT makes
// a missing file with createMode. The descriptor is close-on-exec and
// blocking.
int FsOpenRegular(const std::string& resolved, int flags, mode_t createMode = 0666);

// fopen through the resolver. Read modes ("r", "rb") resolve an existing
// file; write and append modes resolve for writing. Only regular files are
// opened (FsOpenRegular): anything else is taken as missing, and "w" modes
// empty the file only once it is known to be one.
FILE* FsOpen(std::string_view path, const char* mode);
// The same for a path taken as it stands, without the resolver (a path a
// tool's user typed).
FILE* FsOpenAsIs(const std::string& path, const char* mode);

// remove() through the resolver; 0 on success.
int FsRemove(std::string_view path);

bool FsExists(std::string_view path);
