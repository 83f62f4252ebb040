// A file the harness tools write (the digests, the play checker's copies of
// recordings), every write checked through to its close. The first write
// that fails (a full disk, a file-size limit) is said on stderr in one line
// with the system's reason, as the game says its own (fs_write.h), and
// nothing more is written to the file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

class CheckedFile {
public:
    CheckedFile() = default;
    ~CheckedFile() { Close(); }
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;

    // Starts the file at path (taken as it stands; only a regular file or
    // a missing one) anew. False, said, when it cannot be made.
    bool Open(const std::string& path);
    // Appends size bytes; false once a write of the file has failed.
    bool Write(const void* data, size_t size);
    // Flushes and closes the file: false when any write of it failed.
    // Nothing open: true unless the last file failed.
    bool Close();
    // The file failed for the reason error (an errno, or
    // kFsNotARegularFile): said unless it already failed, and nothing more
    // is written to it.
    void Fail(int error);
    // Open, and no write of it has failed.
    bool Writing() const { return file_ != nullptr && error_ == 0; }
    bool Failed() const { return error_ != 0; }

private:
    std::string path_;
    FILE* file_ = nullptr;
    int error_ = 0;
};
