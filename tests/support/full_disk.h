// A full disk for the tests of failed writes. While one is alive, a write
// through FsWriteAll (save cells, replays kept in a slot) that makes its
// file longer takes from `room` bytes and fails with ENOSPC once they are
// gone, as a full file system fails it; rewriting bytes a file already has
// goes through. Stream() gives a stdio stream whose writes meet the same
// disk, for the recording.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

class FullDisk {
public:
    explicit FullDisk(size_t room = 0);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    void SetRoom(size_t room);
    // The file (a plain path) opened for update, at its end; null when it
    // cannot be opened.
    FILE* Stream(const std::string& path) const;
};
