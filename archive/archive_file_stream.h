// One file inside an open archive, read like a plain file. Packed files are
// decoded whole when opened; stored files are read in place.
//
// Every stream of an archive reads the archive file at its own offsets
// (positioned reads on the archive's one descriptor), so several files of an
// archive can be read at once without sharing a file position.
#pragma once

#include "archive/archive.h"

#include <cstdint>
#include <vector>

class ArchiveFileStream {
public:
    Archive* archive = nullptr;
    ArchiveEntry entry;
    std::vector<uint8_t> decoded;  // the whole unpacked data of a packed file
    bool eof = false;
    int32_t position = 0;
    bool async = false;  // reads complete before they return, so nothing is ever pending

    // 0, or -1 when the archive lacks the file or its data is unsound.
    int32_t Open(Archive& source, const char* path, int32_t asyncRead);
    // 1 when nothing is pending.
    int32_t Poll() const { return 1; }
    int32_t Close();
    // Bytes read; at the end sets the end flag and returns 0.
    size_t Read(void* buffer, size_t length);
    // Origin 1 adds the position, 2 the size, 0 and any other origin take the
    // offset as it is; clamped to 0 .. size; clears the end flag; 0.
    int32_t Seek(int64_t offset, int32_t origin);
    int32_t Tell() const { return position; }
    int32_t Eof() const { return eof ? -1 : 0; }
    int32_t Size() const { return static_cast<int32_t>(entry.size); }

private:
    bool Decode();
};
