// A read-only plain file: loose asset files and the archive files themselves.
//
// A file is used directly on the calling thread, or, when opened with a
// read-ahead cache or for asynchronous reading, through a worker thread of its
// own that performs one request at a time and, with the cache, reads ahead
// 128 KiB after 100 ms without requests. Every open goes through the path
// resolver.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class NativeFile {
public:
    enum Request : int32_t { RequestOpen = 0, RequestCloseHandle = 1, RequestRead = 2, RequestSeek = 3, RequestExit = 4 };
    static constexpr size_t kCacheSize = 0x20000;

    NativeFile() = default;
    ~NativeFile();
    NativeFile(const NativeFile&) = delete;
    NativeFile& operator=(const NativeFile&) = delete;

    // Null when the file does not exist or cannot be read; blockRead is unused.
    static std::unique_ptr<NativeFile> Open(const char* path, int32_t useCache, int32_t blockRead,
                                            int32_t async);
    // Closes the handle (and ends the worker): 0, or -1 when closing failed.
    int32_t Close();
    int32_t Tell() const { return position; }
    // Origin 1 adds the position, 2 the size, 0 takes the offset as it is and
    // any other origin seeks to 0. No clamping; a negative result is refused (-1).
    int32_t Seek(int64_t offset, int32_t origin);
    // Whole elements read; at the end, or with less than one element left,
    // sets the end flag and returns 0.
    size_t Read(void* buffer, size_t size, size_t count);
    // -1 at the end, else 0.
    int32_t Eof() const { return eof ? -1 : 0; }
    // 1 when no request is running.
    int32_t Idle();

    // Direct files: reads length bytes at an absolute offset without moving
    // the position (several readers may share one file); bytes read.
    size_t ReadAt(void* buffer, size_t length, int64_t offset) const;

    int32_t Size() const { return size; }
    const std::string& Path() const { return path; }
    bool Threaded() const { return threaded; }
    // Bytes held by the read-ahead cache, and the file position of the first.
    size_t CachedBytes();
    int64_t CacheStart();

private:
    int handle = -1;
    bool threaded = false;
    bool useCache = false;
    bool async = false;
    bool eof = false;
    int32_t position = 0;
    int32_t size = 0;
    std::string path;  // the resolved path

    // The worker and its requests: one in flight at a time.
    std::thread thread;
    int workerHandle = -1;
    std::mutex lock;
    std::condition_variable requestEvent;
    std::condition_variable doneEvent;
    bool requestSignalled = false;
    bool doneSignalled = true;
    int32_t request = RequestOpen;
    bool failed = false;
    bool exited = false;
    uint8_t* readBuffer = nullptr;
    int64_t readPosition = 0;
    size_t readLength = 0;
    size_t readResult = 0;
    int64_t seekPosition = 0;
    std::vector<uint8_t> cache;
    int64_t cacheStart = 0;
    size_t cacheFill = 0;

    bool OpenDirect();
    bool OpenThreaded();
    void Post(int32_t what, uint8_t* buffer = nullptr, int64_t at = 0, size_t length = 0);
    void WaitDone();
    void Worker();
    void ServeRequest();
    void ServeRead();
    void ReadAhead();
};

// Reads length bytes at offset from a descriptor, looping over short reads
// and interruptions; bytes read.
size_t ReadFully(int fd, void* buffer, size_t length, int64_t offset);
