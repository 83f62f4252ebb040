// Plain directory listings, the working directory and the scratch file.
#pragma once

#include "archive/stream.h"

#include <cstdint>
#include <string>

// Lists the entries of a directory that match the pattern's last component
// (wildcards "*" and "?", ASCII case ignored): a find handle, or -1.
intptr_t NativeFindFirst(const char* pattern, FileInfo* info);
int32_t NativeFindNext(intptr_t find, FileInfo* info);
int32_t NativeFindClose(intptr_t find);

// Non-zero on success.
int32_t NativeChangeDirectory(const char* path);
// The working directory's length, 0 when it does not fit in 260 bytes.
int32_t NativeGetDirectory(char* buffer);

// A new empty file for writing, private to this user, in $TMPDIR or /tmp:
// its descriptor (path set), or -1. The caller removes it.
int CreateScratchFile(std::string& path);
