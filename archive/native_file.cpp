/*
 * Implements NativeFile in two modes chosen at open. Direct files read with pread on the caller's
 * thread at the tracked position. Threaded files pass each open, read, seek and exit to a worker
 * through one mutex and two condition variables: Post waits until the previous request is done,
 * fills the request fields and wakes the worker, and WaitDone waits for its result. With a cache,
 * the worker fills it during idle spells and serves reads that begin where it begins.
 */
#include "archive/native_file.h"

#include "archive/archive_report.h"
#include "archive/seek_math.h"
#include "platform/base/fs.h"

#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <new>

namespace {

constexpr auto kReadAheadIdle = std::chrono::milliseconds(100);

// Opens an existing regular file of at most 2 GiB - 1 bytes for reading;
// anything but a regular file is refused without waiting on it.
int OpenForReading(const std::string& resolved, int32_t& size)
{
    int fd = FsOpenRegular(resolved, O_RDONLY);
    if (fd < 0)
        return -1;
    struct stat st {};
    // Sizes above INT32_MAX are refused because the position and size are 32-bit.
    if (fstat(fd, &st) != 0 || st.st_size > INT32_MAX) {
        close(fd);
        return -1;
    }
    size = static_cast<int32_t>(st.st_size);
    return fd;
}

void LowerThreadPriority(std::thread& t)
{
    sched_param param {};
    // The result is ignored, so the thread keeps its normal policy when SCHED_IDLE cannot be set.
    pthread_setschedparam(t.native_handle(), SCHED_IDLE, &param);  // best effort
}

}  // namespace

size_t ReadFully(int fd, void* buffer, size_t length, int64_t offset)
{
    auto* out = static_cast<uint8_t*>(buffer);
    size_t done = 0;
    while (done < length) {
        // pread leaves the descriptor offset alone; a zero return (end of file) or any error but
        // EINTR ends the loop with the bytes gathered so far.
        ssize_t n = pread(fd, out + done, length - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    return done;
}

NativeFile::~NativeFile()
{
    Close();
}

std::unique_ptr<NativeFile> NativeFile::Open(const char* path, int32_t useCache, int32_t, int32_t async)
{
    std::unique_ptr<NativeFile> file(new (std::nothrow) NativeFile);
    if (!file)
        return nullptr;
    file->path = FsResolveExisting(path ? path : "");
    if (file->path.empty())
        return nullptr;
    file->useCache = useCache != 0;
    file->async = async != 0;
    // A cache or asynchronous reading needs the worker thread; otherwise the file is read
    // directly.
    file->threaded = file->useCache || file->async;
    if (!(file->threaded ? file->OpenThreaded() : file->OpenDirect()))
        return nullptr;
    return file;
}

bool NativeFile::OpenDirect()
{
    handle = OpenForReading(path, size);
    return handle >= 0;
}

bool NativeFile::OpenThreaded()
{
    // This descriptor only checks the file and reads its size; the worker opens its own on
    // RequestOpen.
    int fd = OpenForReading(path, size);
    if (fd < 0)
        return false;
    close(fd);
    if (useCache) {
        try {
            cache.resize(kCacheSize);
        } catch (const std::bad_alloc&) {
            ArchiveReport("ファイル読み込みキャッシュ用メモリの確保に失敗しました\n");
            return false;
        }
    }
    try {
        thread = std::thread(&NativeFile::Worker, this);
    } catch (const std::system_error&) {
        ArchiveReport("ファイルアクセス専用スレッドの作成に失敗しました\n");
        return false;
    }
    LowerThreadPriority(thread);
    // doneSignalled starts true, so this Post goes through at once, and WaitDone blocks until the
    // worker's open has finished.
    Post(RequestOpen);
    WaitDone();
    if (failed) {
        thread.join();
        // The worker has already returned, so join does not block; with threaded cleared, the
        // destructor's Close takes the direct path, where handle is -1.
        threaded = false;  // nothing left to close
        ArchiveReport("ファイルのオープンに失敗しました\n");
        return false;
    }
    return true;
}

int32_t NativeFile::Close()
{
    if (!threaded) {
        if (handle < 0)
            return 0;
        int result = close(handle);
        handle = -1;
        return result == 0 ? 0 : -1;
    }
    if (!thread.joinable())
        return 0;
    Post(RequestExit);
    WaitDone();
    thread.join();
    cache.clear();
    cache.shrink_to_fit();
    return 0;
}

int32_t NativeFile::Seek(int64_t offset, int32_t origin)
{
    int64_t base = origin == 1 ? position : origin == 2 ? size : 0;
    int64_t target = (origin >= 0 && origin <= 2) ? SeekTarget(base, offset) : 0;
    if (target < 0 || target > INT32_MAX)
        return -1;
    // The worker only uses a seek to restart its cache there; each read carries its own position.
    if (threaded)
        Post(RequestSeek, nullptr, target, 0);
    position = static_cast<int32_t>(target);
    eof = false;
    return 0;
}

size_t NativeFile::Read(void* buffer, size_t elementSize, size_t count)
{
    if (elementSize == 0)
        return 0;
    int64_t left = static_cast<int64_t>(size) - position;
    // Example: size 10, position 8 and elementSize 4 leave 2 bytes, less than one element, so the
    // end flag is set and 0 returned.
    if (left < static_cast<int64_t>(elementSize)) {
        eof = true;
        return 0;
    }
    size_t whole = static_cast<size_t>(left) / elementSize;
    if (count > whole)
        count = whole;
    size_t bytes = count * elementSize;
    size_t got;
    if (!threaded) {
        got = ReadFully(handle, buffer, bytes, position);
    } else {
        Post(RequestRead, static_cast<uint8_t*>(buffer), position, bytes);
        if (!async) {
            WaitDone();
            std::lock_guard<std::mutex> guard(lock);
            got = readResult;
        } else {
            // The call returns at once, and the worker writes into buffer afterwards, so it must
            // stay valid until Idle returns 1.
            got = bytes;  // the worker is still reading
        }
    }
    position += static_cast<int32_t>(bytes);
    return got / elementSize;
}

int32_t NativeFile::Idle()
{
    if (!threaded)
        return 1;
    std::lock_guard<std::mutex> guard(lock);
    return doneSignalled ? 1 : 0;
}

size_t NativeFile::ReadAt(void* buffer, size_t length, int64_t offset) const
{
    if (handle < 0 || offset < 0)
        return 0;
    return ReadFully(handle, buffer, length, offset);
}

size_t NativeFile::CachedBytes()
{
    std::lock_guard<std::mutex> guard(lock);
    return cacheFill;
}

int64_t NativeFile::CacheStart()
{
    std::lock_guard<std::mutex> guard(lock);
    return cacheStart;
}

// Waits for the previous request to finish, then hands the worker this one.
void NativeFile::Post(int32_t what, uint8_t* buffer, int64_t at, size_t length)
{
    std::unique_lock<std::mutex> guard(lock);
    // This wait serializes requests: the fields below belong to the request in flight until the
    // worker sets doneSignalled.
    doneEvent.wait(guard, [this] { return doneSignalled; });
    request = what;
    if (what == RequestRead) {
        readBuffer = buffer;
        readPosition = at;
        readLength = length;
    } else if (what == RequestSeek) {
        seekPosition = at;
    }
    doneSignalled = false;
    requestSignalled = true;
    requestEvent.notify_one();
}

void NativeFile::WaitDone()
{
    std::unique_lock<std::mutex> guard(lock);
    doneEvent.wait(guard, [this] { return doneSignalled; });
}

void NativeFile::Worker()
{
    std::unique_lock<std::mutex> guard(lock);
    for (;;) {
        if (cache.empty()) {
            requestEvent.wait(guard, [this] { return requestSignalled; });
        } else if (!requestEvent.wait_for(guard, kReadAheadIdle, [this] { return requestSignalled; })) {
            ReadAhead();
            continue;
        }
        requestSignalled = false;
        // The lock stays held while a request or read-ahead runs, so Post, Idle and the cache
        // queries wait until it returns.
        doneSignalled = false;
        int32_t what = request;
        if (what == RequestOpen) {
            workerHandle = FsOpenRegular(path, O_RDONLY);
            failed = workerHandle < 0;
        } else if (what != RequestExit) {
            ServeRequest();
        }
        if (what == RequestExit && workerHandle >= 0) {
            close(workerHandle);
            workerHandle = -1;
        }
        // A failed open ends the worker just as RequestExit does, after signalling done so the
        // waiting caller wakes.
        exited = failed || what == RequestExit;
        doneSignalled = true;
        doneEvent.notify_all();
        if (exited)
            return;
    }
}

void NativeFile::ServeRequest()
{
    if (request == RequestCloseHandle) {
        if (workerHandle >= 0)
            close(workerHandle);
        workerHandle = -1;
    } else if (request == RequestRead) {
        ServeRead();
    } else if (request == RequestSeek && !cache.empty()) {
        cacheStart = seekPosition;
        cacheFill = 0;
    }
}

void NativeFile::ServeRead()
{
    uint8_t* out = readBuffer;
    int64_t at = readPosition;
    size_t want = readLength;
    readResult = 0;
    // Only a read starting exactly at cacheStart uses the cache: 64 KiB cached at 1000 and a 16
    // KiB read there take the first 16 KiB, leaving 48 KiB at 17384.
    if (!cache.empty() && cacheStart == at && cacheFill > 0) {
        size_t take = want < cacheFill ? want : cacheFill;
        std::memcpy(out, cache.data(), take);
        std::memmove(cache.data(), cache.data() + take, cacheFill - take);
        cacheFill -= take;
        cacheStart += static_cast<int64_t>(take);
        out += take;
        at += static_cast<int64_t>(take);
        want -= take;
        readResult = take;
    }
    if (want == 0)
        return;
    size_t got = workerHandle >= 0 ? ReadFully(workerHandle, out, want, at) : 0;
    readResult += got;
    if (!cache.empty()) {
        // After a direct read the cache restarts, empty, just past the bytes read, where the next
        // sequential read begins.
        cacheStart = at + static_cast<int64_t>(got);
        cacheFill = 0;
    }
}

void NativeFile::ReadAhead()
{
    // Read-ahead appends at cacheStart + cacheFill until the 128 KiB buffer is full; at end of
    // file it adds nothing.
    if (workerHandle < 0 || cacheFill >= cache.size())
        return;
    size_t got = ReadFully(workerHandle, cache.data() + cacheFill, cache.size() - cacheFill,
                           cacheStart + static_cast<int64_t>(cacheFill));
    cacheFill += got;
}
