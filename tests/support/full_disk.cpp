/*
 * Swaps the write that FsWriteAll uses for WriteOnFullDisk, which lets rewrites of existing bytes
 * through but takes each byte that grows a file from gRoom. The room is shared by all FullDisk
 * objects, and SetRoom can change it mid-test. Stream wraps a file descriptor in an fopencookie
 * stream, so stdio writes go through the same function. StreamWrite keeps writing until it is done
 * or hits a failure.
 */
#include "tests/support/full_disk.h"

#include "platform/base/fs_write.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace {

size_t gRoom = 0;

ssize_t WriteOnFullDisk(int fd, const void* data, size_t size)
{
    struct stat st;
    const off_t at = lseek(fd, 0, SEEK_CUR);
    if (fstat(fd, &st) != 0 || at < 0)
        return -1;
    // Bytes from the position to the end of the file already exist and cost no room. E.g. at 90 in
    // a 100-byte file with room 5, a 30-byte write has inside 10 and is allowed 15.
    const size_t inside = at < st.st_size ? static_cast<size_t>(st.st_size - at) : 0;
    const size_t allowed = std::min(size, inside + gRoom);
    if (allowed == 0) {
        errno = ENOSPC;
        return -1;
    }
    const ssize_t written = ::write(fd, data, allowed);
    // Only bytes past the old end use room; in the example, 15 written takes 5, leaving 0.
    if (written > static_cast<ssize_t>(inside))
        gRoom -= static_cast<size_t>(written) - inside;
    return written;
}

int Fd(void* cookie)
{
    // The descriptor travels as the cookie's pointer value.
    return static_cast<int>(reinterpret_cast<intptr_t>(cookie));
}

ssize_t StreamRead(void* cookie, char* buffer, size_t size)
{
    return ::read(Fd(cookie), buffer, size);
}

// As a file stream writes: on until all is written or a write fails, with
// errno from the failure (a stream takes a short count alone as an error
// without a cause).
ssize_t StreamWrite(void* cookie, const char* data, size_t size)
{
    size_t done = 0;
    while (done < size) {
        const ssize_t written = WriteOnFullDisk(Fd(cookie), data + done, size - done);
        if (written <= 0)
            return done > 0 ? static_cast<ssize_t>(done) : -1;
        done += static_cast<size_t>(written);
    }
    return static_cast<ssize_t>(done);
}

int StreamSeek(void* cookie, off64_t* offset, int whence)
{
    const off_t at = lseek(Fd(cookie), *offset, whence);
    if (at < 0)
        return -1;
    *offset = at;
    return 0;
}

int StreamClose(void* cookie)
{
    return ::close(Fd(cookie));
}

}  // namespace

FullDisk::FullDisk(size_t room)
{
    gRoom = room;
    FsSetWriteFunction(WriteOnFullDisk);
}

FullDisk::~FullDisk()
{
    FsSetWriteFunction(nullptr);
}

void FullDisk::SetRoom(size_t room)
{
    gRoom = room;
}

FILE* FullDisk::Stream(const std::string& path) const
{
    const int fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // Positioned at the end so writes extend the file and draw on the room.
    lseek(fd, 0, SEEK_END);
    FILE* stream = fopencookie(reinterpret_cast<void*>(static_cast<intptr_t>(fd)), "r+",
                               {StreamRead, StreamWrite, StreamSeek, StreamClose});
    if (!stream)
        close(fd);
    return stream;
}
