// The save-file cell accessor.
#include "services/save_file.h"

#include "platform/base/fs.h"
#include "platform/base/fs_write.h"
#include "platform/kit.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

SaveFile gSaveFile;

namespace {

constexpr const char* kReadError = "R3 file not found\n";
constexpr const char* kReadRunError = "R2 file not found\n";
constexpr const char* kWriteError = "W3 file not found\n";

bool ValidCells(int32_t first, int32_t count)
{
    return first >= 0 && count >= 0 && int64_t{first} + count <= kMaxSaveCell;
}

FILE* OpenAtCell(const char* path, const char* mode, int32_t cell, int32_t cellSize)
{
    if (!path)
        return nullptr;
    FILE* f = FsOpen(path, mode);
    if (f && fseeko(f, static_cast<off_t>(cell) * cellSize, SEEK_SET) != 0) {
        std::fclose(f);
        return nullptr;
    }
    return f;
}

// The bytes of one cell at the current position; missing bytes read 0.
template <size_t N>
void ReadCellBytes(FILE* f, uint8_t (&bytes)[N])
{
    std::memset(bytes, 0, N);
    std::fread(bytes, 1, N, f);
}

template <typename T>
T DecodeLittleEndian(const uint8_t* bytes)
{
    uint64_t v = 0;
    for (size_t i = 0; i < sizeof(T); ++i)
        v |= uint64_t{bytes[i]} << (8 * i);
    T out;
    if constexpr (sizeof(T) == 8) {
        std::memcpy(&out, &v, 8);
    } else {
        uint32_t v32 = static_cast<uint32_t>(v);
        std::memcpy(&out, &v32, 4);
    }
    return out;
}

template <typename T>
void EncodeLittleEndian(T value, uint8_t* bytes)
{
    uint64_t v = 0;
    if constexpr (sizeof(T) == 8) {
        std::memcpy(&v, &value, 8);
    } else {
        uint32_t v32;
        std::memcpy(&v32, &value, 4);
        v = v32;
    }
    for (size_t i = 0; i < sizeof(T); ++i)
        bytes[i] = static_cast<uint8_t>(v >> (8 * i));
}

// The file must exist: a write never creates one. The bytes go to the file
// at once, past the stream's buffer, so that a full disk shows here; a cell
// that went in only in part is cut off again, so the file never ends in
// half a cell. 0, or the errno of the failure (ENOENT when the file or its
// folder is missing).
int WriteCellBytes(const char* path, off_t offset, const uint8_t* bytes, size_t size)
{
    errno = 0;
    FILE* f = path ? FsOpen(path, "r+b") : nullptr;
    if (!f)
        return errno != 0 ? errno : ENOENT;
    const int fd = fileno(f);
    struct stat before;
    int error = 0;
    if (fstat(fd, &before) != 0 || lseek(fd, offset, SEEK_SET) < 0)
        error = errno;
    else if (!FsWriteAll(fd, bytes, size)) {
        error = errno;
        struct stat after;
        if (fstat(fd, &after) == 0 && after.st_size > before.st_size)
            (void)ftruncate(fd, before.st_size);
    }
    if (std::fclose(f) != 0 && error == 0)
        error = errno;
    return error;
}

// Makes the missing file empty: 0, or why it cannot be made.
int CreateEmptyFile(const char* path)
{
    const std::string target = FsResolveForWrite(path);
    if (target.empty())
        return ENOENT;  // no folder to make it in
    const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd >= 0) {
        close(fd);
        return 0;
    }
    if (errno != EEXIST)
        return errno;
    // Something that could not be read as a file stands in its place.
    const int notAFile = FsNotAFileError(target);
    if (notAFile != 0)
        return notAFile;
    return access(target.c_str(), R_OK) != 0 ? errno : EEXIST;
}

}  // namespace

// A missing file is the quiet case the debug line tells of; any other
// failure is said on stderr too, once, and the debug line then stays on the
// screen only.
template <typename T>
int32_t SaveFile::WriteCell(const char* path, int32_t cell, T value)
{
    lastWriteError_ = ENOENT;
    const int* notMade = nullptr;
    if (ValidCells(cell, 1)) {
        uint8_t bytes[sizeof(T)];
        EncodeLittleEndian(value, bytes);
        lastWriteError_ = WriteCellBytes(path, static_cast<off_t>(cell) * sizeof(T), bytes, sizeof bytes);
        if (lastWriteError_ == ENOENT && (notMade = WhyNotMade(path)) != nullptr)
            lastWriteError_ = *notMade;
    }
    if (lastWriteError_ == 0) {
        FsWriteWentThrough(path);
        ForgetNotMade(path);
        return 0;
    }
    if (lastWriteError_ == ENOENT && !notMade) {
        SysDebugPrintf("%s", kWriteError);
        return -1;
    }
    SysDebugPrintOnScreen(kWriteError);
    FsSayWriteFailed(path, lastWriteError_);
    return -1;
}

template <typename T>
T SaveFile::ReadCell(const char* path, int32_t cell, T failure) const
{
    FILE* f = ValidCells(cell, 1) ? OpenAtCell(path, "rb", cell, sizeof(T)) : nullptr;
    if (!f) {
        SayNotFound(path, kReadError);
        return failure;
    }
    uint8_t bytes[sizeof(T)];
    ReadCellBytes(f, bytes);
    std::fclose(f);
    return DecodeLittleEndian<T>(bytes);
}

// Reads of a file that could not be made fail at every turn; stderr has
// been told why once already.
void SaveFile::SayNotFound(const char* path, const char* line) const
{
    if (WhyNotMade(path))
        SysDebugPrintOnScreen(line);
    else
        SysDebugPrintf("%s", line);
}

const int* SaveFile::WhyNotMade(const char* path) const
{
    if (notMade_.empty() || !path)
        return nullptr;
    const auto found = notMade_.find(FsNormalizePath(path));
    return found != notMade_.end() ? &found->second : nullptr;
}

void SaveFile::ForgetNotMade(const char* path)
{
    if (!notMade_.empty() && path)
        notMade_.erase(FsNormalizePath(path));
}

int32_t SaveFile::ReadInt(const char* path, int32_t cell)
{
    return ReadCell<int32_t>(path, cell, -1);
}

int32_t SaveFile::WriteInt(const char* path, int32_t cell, int32_t value)
{
    return WriteCell(path, cell, value);
}

int64_t SaveFile::ReadInt64(const char* path, int32_t cell)
{
    return ReadCell<int64_t>(path, cell, -1);
}

int32_t SaveFile::WriteInt64(const char* path, int32_t cell, int64_t value)
{
    return WriteCell(path, cell, value);
}

double SaveFile::ReadDouble(const char* path, int32_t cell)
{
    return ReadCell<double>(path, cell, -1.0);
}

int32_t SaveFile::WriteDouble(const char* path, int32_t cell, double value)
{
    return WriteCell(path, cell, value);
}

int32_t SaveFile::ReadInts(const char* path, int32_t firstCell, int32_t* buffer, int32_t count)
{
    FILE* f = (buffer && ValidCells(firstCell, count))
                  ? OpenAtCell(path, "rb", firstCell, sizeof(int32_t))
                  : nullptr;
    if (!f) {
        SayNotFound(path, kReadRunError);
        return -1;
    }
    for (int32_t i = 0; i < count; ++i) {
        uint8_t bytes[4] = {};
        if (std::fread(bytes, 1, sizeof bytes, f) == 0)
            break;
        buffer[i] = DecodeLittleEndian<int32_t>(bytes);
    }
    std::fclose(f);
    return 0;
}

int32_t SaveFile::CreateIfMissing(const char* path)
{
    if (!path)
        return -1;
    if (Exists(path) == 0) {
        ForgetNotMade(path);
        return 0;
    }
    const int error = CreateEmptyFile(path);
    if (error == 0) {
        ForgetNotMade(path);
        FsWriteWentThrough(path);
    } else {
        notMade_[FsNormalizePath(path)] = error;
        FsSayWriteFailed(path, error);
    }
    return -1;
}

int32_t SaveFile::Exists(const char* path)
{
    FILE* f = path ? FsOpen(path, "rb") : nullptr;
    if (!f)
        return -1;
    std::fclose(f);
    return 0;
}
