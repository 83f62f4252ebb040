/*
 * Tests NativeFile and the native find and directory helpers against files in a TempDir. Paths
 * match in any letter case and with either separator. Reads count only whole elements, and a short
 * read raises the Eof flag until the next seek. With useCache set to 1, a worker fills a
 * read-ahead cache that later reads are served from, and a seek empties it. Asynchronous reads are
 * checked only after Idle turns nonzero. The finds list matching names in any case and refuse
 * handles already closed.
 */
#include "archive/native_file.h"
#include "archive/native_find.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <set>
#include <thread>

TEST(NativeFile, ReadsWholeElementsAndFlagsTheEnd)
{
    TempDir dir;
    dir.WriteFile("Data/Ten.bin", "0123456789");
    for (int32_t useCache : {0, 1}) {
        // "DATA\\ten.BIN" opens Data/Ten.bin. The second argument chooses the worker, as
        // Threaded() reports.
        std::unique_ptr<NativeFile> f = NativeFile::Open("DATA\\ten.BIN", useCache, 0, 0);
        ASSERT_TRUE(f) << useCache;
        EXPECT_EQ(f->Threaded(), useCache == 1);
        EXPECT_EQ(f->Size(), 10);
        char buf[12] = {};
        // Twelve bytes are asked for and ten are there: two whole elements, 8 bytes, leaving the
        // position at 8.
        EXPECT_EQ(f->Read(buf, 4, 3), 2u);  // 3 elements of 4: two whole ones
        EXPECT_EQ(std::string(buf, 8), "01234567");
        EXPECT_EQ(f->Tell(), 8);
        EXPECT_EQ(f->Eof(), 0);
        EXPECT_EQ(f->Read(buf, 4, 1), 0u);  // 2 bytes left: less than an element
        // A read that cannot fill one element sets Eof to -1, and the seek below clears it again.
        EXPECT_EQ(f->Eof(), -1);
        // Origin 2 counts from the end: 10 - 4 = 6.
        EXPECT_EQ(f->Seek(-4, 2), 0);
        EXPECT_EQ(f->Tell(), 6);
        EXPECT_EQ(f->Eof(), 0);
        EXPECT_EQ(f->Read(buf, 1, 100), 4u);
        EXPECT_EQ(std::string(buf, 4), "6789");
        EXPECT_EQ(f->Read(buf, 0, 5), 0u);
        EXPECT_EQ(f->Idle(), 1);
        EXPECT_EQ(f->Close(), 0);
    }
    EXPECT_FALSE(NativeFile::Open("Data/none.bin", 0, 0, 0));
    EXPECT_FALSE(NativeFile::Open("Data", 0, 0, 0));  // a directory is not a file
}

TEST(NativeFile, SeekOrigins)
{
    TempDir dir;
    dir.WriteFile("ten.bin", "0123456789");
    std::unique_ptr<NativeFile> f = NativeFile::Open("ten.bin", 0, 0, 0);
    ASSERT_TRUE(f);
    const struct {
        int64_t offset;
        int32_t origin;
        int32_t result;
        int32_t position;
    } cases[] = {
        {3, 0, 0, 3}, {2, 1, 0, 5}, {-4, 2, 0, 6}, {25, 0, 0, 25},  // no clamping
        {7, 5, 0, 0},                                               // unknown origin: 0
        {-1, 0, -1, 0}, {-30, 1, -1, 0},                            // before the start: refused
    };
    for (const auto& c : cases) {
        EXPECT_EQ(f->Seek(c.offset, c.origin), c.result) << c.offset << " " << c.origin;
        EXPECT_EQ(f->Tell(), c.position) << c.offset << " " << c.origin;
    }
    char b;
    EXPECT_EQ(f->Seek(25, 0), 0);
    EXPECT_EQ(f->Read(&b, 1, 1), 0u);  // past the end
    EXPECT_EQ(f->Eof(), -1);
}

TEST(NativeFile, TheWorkerServesReadsFromItsReadAheadCache)
{
    TempDir dir;
    std::string content(300000, 'a');
    for (size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>('a' + i % 26);
    dir.WriteFile("big.bin", content);
    std::unique_ptr<NativeFile> f = NativeFile::Open("big.bin", 1, 0, 0);
    ASSERT_TRUE(f);
    // After 100 ms without requests the worker fills the cache.
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The test waits up to five seconds for the idle worker to fill the cache.
    while (f->CachedBytes() < NativeFile::kCacheSize && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_EQ(f->CachedBytes(), NativeFile::kCacheSize);
    // Change the file under it: a read at the cache's start comes from the cache.
    int fd = open("big.bin", O_WRONLY);
    ASSERT_GE(fd, 0);
    // This overwrites the file's first four bytes on disk without going through f.
    ASSERT_EQ(pwrite(fd, "ZZZZ", 4, 0), 4);
    std::vector<char> buf(10);
    EXPECT_EQ(f->Read(buf.data(), 1, 10), 10u);
    EXPECT_EQ(std::string(buf.data(), 10), "abcdefghij");
    // Serving the 10 bytes from the cache moves its start on by 10.
    EXPECT_EQ(f->CacheStart(), 10);
    // A seek empties the cache: the next read sees the file.
    EXPECT_EQ(f->Seek(0, 0), 0);
    EXPECT_EQ(f->Read(buf.data(), 1, 4), 4u);
    EXPECT_EQ(std::string(buf.data(), 4), "ZZZZ");
    close(fd);
    EXPECT_EQ(f->Close(), 0);
}

TEST(NativeFile, AsynchronousReadsFinishBehindIdle)
{
    TempDir dir;
    dir.WriteFile("a.bin", "asynchronous");
    // The last argument asks for asynchronous reads. The test reads buf only after Idle turns
    // nonzero, since the data may not be there when Read returns.
    std::unique_ptr<NativeFile> f = NativeFile::Open("a.bin", 0, 0, 1);
    ASSERT_TRUE(f);
    char buf[12];
    EXPECT_EQ(f->Read(buf, 1, 12), 12u);
    while (f->Idle() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(std::string(buf, 12), "asynchronous");
    EXPECT_EQ(f->Close(), 0);
}

TEST(NativeFinds, ListMatchingEntriesIgnoringCase)
{
    TempDir dir;
    dir.WriteFile("Replay/Replay1.rpy", "a");
    dir.WriteFile("Replay/replay2.RPY", "bb");
    dir.WriteFile("Replay/notes.txt", "c");
    dir.MakeDir("Replay/Sub");
    FileInfo info;
    intptr_t find = NativeFindFirst("REPLAY\\*.rpy", &info);
    ASSERT_NE(find, -1);
    std::set<std::string> names;
    do {
        names.insert(info.name);
        // Sub does not match *.rpy, so only files are listed.
        EXPECT_EQ(info.isDirectory, 0);
    } while (NativeFindNext(find, &info) == 0);
    EXPECT_EQ(NativeFindClose(find), 0);
    EXPECT_EQ(NativeFindClose(find), -1);  // closed handles are refused
    EXPECT_EQ(names, (std::set<std::string>{"Replay1.rpy", "replay2.RPY"}));
    find = NativeFindFirst("replay/s*", &info);
    ASSERT_NE(find, -1);
    EXPECT_STREQ(info.name, "Sub");
    EXPECT_EQ(info.isDirectory, 1);
    NativeFindClose(find);
    EXPECT_EQ(NativeFindFirst("Replay/*.none", &info), -1);
    EXPECT_EQ(NativeFindFirst("Nowhere/*", &info), -1);
}

TEST(NativeFinds, WorkingDirectoryAndScratchFile)
{
    TempDir dir;
    dir.MakeDir("Sub");
    char buffer[260];
    ASSERT_GT(NativeGetDirectory(buffer), 0);
    EXPECT_EQ(std::string(buffer), dir.Path());
    // NativeChangeDirectory gives nonzero on success and 0 on failure, and it finds Sub when given
    // "SUB".
    EXPECT_NE(NativeChangeDirectory("SUB"), 0);
    // The returned length is the directory's length plus "/Sub", 4 more bytes.
    EXPECT_EQ(NativeGetDirectory(buffer), static_cast<int32_t>(dir.Path().size() + 4));
    EXPECT_EQ(NativeChangeDirectory("nowhere"), 0);
    EXPECT_NE(NativeChangeDirectory(".."), 0);

    std::string path;
    int fd = CreateScratchFile(path);
    ASSERT_GE(fd, 0);
    struct stat st {};
    ASSERT_EQ(fstat(fd, &st), 0);
    // The scratch file must be empty and open only to its owner.
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 0);
    close(fd);
    EXPECT_EQ(unlink(path.c_str()), 0);
}
