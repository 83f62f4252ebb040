/*
 * Implements CheckedFile. Open, Write and Close clear errno before each stdio call, so a failure
 * reports the reason that call set. Fail keeps and reports only the first error, after which Write
 * refuses. Close flushes, then closes, and calls FsWriteWentThrough only when nothing failed.
 */
#include "tools/harness/checked_file.h"

#include "platform/base/fs.h"
#include "platform/base/fs_write.h"

#include <cerrno>

namespace {

// The errno a stdio call left, or EIO when it left none.
int StreamError()
{
    // EIO stands in when errno is unset, so error_ is never 0 after a failure; 0 means the file is
    // fine.
    return errno != 0 ? errno : EIO;
}

}  // namespace

bool CheckedFile::Open(const std::string& path)
{
    // Any previous file is closed first, so its errors are reported under its own path before
    // path_ is replaced.
    Close();
    path_ = path;
    error_ = 0;
    errno = 0;
    file_ = FsOpenAsIs(path, "w");
    if (!file_)
        Fail(FsOpenFailure(path, errno));
    return file_ != nullptr;
}

bool CheckedFile::Write(const void* data, size_t size)
{
    if (!file_ || error_ != 0)
        return false;
    errno = 0;
    if (std::fwrite(data, 1, size, file_) != size)
        Fail(StreamError());
    return error_ == 0;
}

bool CheckedFile::Close()
{
    if (!file_)
        return error_ == 0;
    errno = 0;
    const bool flushed = std::fflush(file_) == 0;
    // The flush's errno is saved before being cleared for fclose, so if both calls fail, the
    // flush's reason is the one kept.
    const int flushError = StreamError();
    errno = 0;
    const bool closed = std::fclose(file_) == 0;
    // The handle is dropped even when fclose fails, because the stream may not be used again
    // either way.
    file_ = nullptr;
    if (!flushed || !closed)
        Fail(!flushed ? flushError : StreamError());
    else if (error_ == 0)
        FsWriteWentThrough(path_);
    return error_ == 0;
}

void CheckedFile::Fail(int error)
{
    // Only the first error is kept and reported; later failures of the same file stay silent.
    if (error_ != 0)
        return;
    error_ = error;
    FsSayWriteFailed(path_, error);
}
