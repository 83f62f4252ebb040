/*
 * Writes for the save files. FsWriteAll loops the swappable gWrite until every byte is out.
 * FsReplaceWithCopy builds a whole replacement beside its target and renames it over that target.
 * The Say functions report failures on stderr. They share gSaidOfFile with FsWriteWentThrough: a
 * failure line is printed once per normalized file and per verb plus consequence, and a write of
 * that file that goes through clears its record so the next failure prints again. FsNotAFileError
 * and FsOpenFailure turn a path and an errno into the reason that is given.
 */
#include "platform/base/fs_write.h"

#include "platform/base/fs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace {

// The default low-level write, which FsSetWriteFunction puts back when it is given null.
ssize_t SystemWrite(int fd, const void* data, size_t size)
{
    return ::write(fd, data, size);
}

// Every FsWriteAll call goes through this pointer; it is never null, because FsSetWriteFunction
// replaces null with SystemWrite.
FsWriteFunction gWrite = SystemWrite;

// The lines said of each file (its verb and consequence) since a write of
// it last went through, the file as FsNormalizePath gives it.
std::unordered_map<std::string, std::unordered_set<std::string>> gSaidOfFile;

void SayFailed(const char* verb, std::string_view file, int error, const char* consequence)
{
    std::string name = FsNormalizePath(file);
    // The key leaves the reason out: ENOSPC and then EIO for the same file and verb print only the
    // first, until FsWriteWentThrough clears the file.
    std::string line = std::string(verb) + (consequence ? consequence : "");
    if (!gSaidOfFile[name].insert(std::move(line)).second)
        return;
    std::fprintf(stderr, "Velmoria could not %s %s: %s%s%s\n", verb, name.c_str(), FsErrorText(error),
                 consequence ? "; " : "", consequence ? consequence : "");
}

// The rename is only lasting once the folder's entry is on the disk too; a
// folder that cannot be synced leaves the file written all the same.
void SyncFolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    // For "saves/a.dat" the folder is "saves", for "/a.dat" it is "/", and for a bare "a.dat" it
    // is the working directory.
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // A folder that cannot be opened or synced is passed over, because the rename has already
    // taken effect.
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

void FsSetWriteFunction(FsWriteFunction write)
{
    gWrite = write ? write : SystemWrite;
}

bool FsWriteAll(int fd, const void* data, size_t size)
{
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t written = gWrite(fd, bytes, size);
        // An interrupted write is retried with the same pointer and size.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write that reports 0 bytes would otherwise loop forever, so it ends here with
            // ENOSPC and errno gives the caller a reason.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        // A short write moves past what went out: 100 bytes written as 60 and then 40 take two
        // passes.
        bytes += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

const char* FsErrorText(int error)
{
    // kFsNotARegularFile is negative, so it cannot clash with an errno value.
    return error == kFsNotARegularFile ? "Not a regular file" : std::strerror(error);
}

int FsNotAFileError(const std::string& path)
{
    struct stat st;
    // stat follows links, so a link to a FIFO counts as a FIFO. Any stat failure, not only a
    // missing entry, gives 0.
    if (stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode))
        return 0;
    return S_ISDIR(st.st_mode) ? EISDIR : kFsNotARegularFile;
}

int FsOpenFailure(const std::string& path, int openError)
{
    const int notAFile = FsNotAFileError(path);
    // A non-file in the way wins over the open's errno: a directory gives EISDIR even if open said
    // EACCES. An errno of 0 with a regular or missing entry becomes ENOENT.
    return notAFile != 0 ? notAFile : openError != 0 ? openError : ENOENT;
}

bool FsReplaceWithCopy(std::string_view source, std::string_view target, int& error, bool* sourceFailed)
{
    error = 0;
    bool sourceUnused = false;
    // reading refers to the caller's flag or to a local one, so the later steps can set it without
    // checking for null.
    bool& reading = sourceFailed ? *sourceFailed : sourceUnused;
    reading = false;
    const std::string to = FsResolveForWrite(target);
    if (to.empty()) {
        error = ENOENT;
        return false;
    }
    // A rename would put the file in the place of a FIFO or a device.
    error = FsNotAFileError(to);
    if (error != 0)
        return false;
    // errno is cleared so that a failed FsOpen which leaves it untouched is reported as ENOENT
    // rather than as a stale value.
    errno = 0;
    FILE* in = FsOpen(source, "rb");
    if (!in) {
        error = errno != 0 ? errno : ENOENT;
        reading = true;
        return false;
    }
    // A file of this name can only be one a crash left behind.
    const std::string temporary = to + ".tmp";
    unlink(temporary.c_str());
    // With O_CREAT, O_EXCL fails if the name exists again after the unlink, and O_NOFOLLOW refuses
    // a link there, so the copy goes only into a file this call created.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    // When the open fails, fd stays negative and the error set here skips the copy, sync, close
    // and unlink below.
    if (fd < 0)
        error = errno;
    char buffer[65536];
    size_t n = 0;
    // The loop ends at the end of source or at the first failed write; FsWriteAll writes each
    // chunk of up to 64 KiB whole.
    while (error == 0 && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        if (!FsWriteAll(fd, buffer, n))
            error = errno;
    }
    // Only ferror tells a read error apart from the end of the file; such an error marks the
    // source as the side that failed.
    if (error == 0 && std::ferror(in)) {
        error = errno != 0 ? errno : EIO;
        reading = true;
    }
    std::fclose(in);
    // The data reaches the disk before close, and only then does rename replace target, so after a
    // crash target is either the old file or the complete new one.
    if (error == 0 && fsync(fd) != 0)
        error = errno;
    // A close error counts only when no earlier step failed, so the reason returned is the first
    // one.
    if (fd >= 0 && close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && rename(temporary.c_str(), to.c_str()) != 0)
        error = errno;
    if (error != 0) {
        // The temporary file is removed only when this call created it.
        if (fd >= 0)
            unlink(temporary.c_str());
        return false;
    }
    SyncFolderOf(to);
    return true;
}

void FsSayWriteFailed(std::string_view file, int error, const char* consequence)
{
    SayFailed("write", file, error, consequence);
}

void FsSayReadFailed(std::string_view file, int error, const char* consequence)
{
    SayFailed("read", file, error, consequence);
}

void FsWriteWentThrough(std::string_view file)
{
    // Skips normalizing the path on each successful write while no failure is on record.
    if (gSaidOfFile.empty())
        return;
    gSaidOfFile.erase(FsNormalizePath(file));
}
