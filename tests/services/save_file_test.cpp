#include "platform/base/fs.h"
#include "platform/base/fs_write.h"
#include "services/save_file.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/full_disk.h"
#include "tests/support/hang_guard.h"
#include "tests/support/kit_fixture.h"
#include "tests/support/read_only_folder.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class SaveFileTest : public KitTest {
protected:
    std::string File(const char* name) const { return dir->ReadFile(std::string("SAVEDATA/") + name); }

    std::vector<std::string> DebugLines() const
    {
        std::vector<std::string> lines;
        for (const TraceRecord& r : Calls(KitOp::SysDebugPrintf))
            lines.push_back(r.text);
        return lines;
    }
};

}  // namespace

TEST_F(SaveFileTest, CellsPastTheEndReadZeroAndAWriteExtendsWithZeros)
{
    dir->WriteFile("SAVEDATA/Score.svd", "");
    EXPECT_EQ(gSaveFile.WriteInt64(kScoreFile, 18, 777), 0);
    EXPECT_EQ(File("Score.svd").size(), 152u);
    for (int32_t cell = 0; cell < 18; ++cell)
        EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, cell), 0) << cell;
    EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, 18), 777);
    EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, 19), 0);

    dir->WriteFile("SAVEDATA/Config.svd", "");
    EXPECT_EQ(gSaveFile.WriteDouble(kConfigFile, 1, 12.75), 0);
    EXPECT_EQ(gSaveFile.ReadDouble(kConfigFile, 0), 0.0);
    EXPECT_EQ(gSaveFile.ReadDouble(kConfigFile, 1), 12.75);
    EXPECT_TRUE(DebugLines().empty());
}

TEST_F(SaveFileTest, CellsAreLittleEndianAtTheirSizeTimesTheirNumber)
{
    dir->WriteFile("SAVEDATA/System.svd", "");
    gSaveFile.WriteInt(kSystemFile, 1, 0x01020304);
    EXPECT_EQ(File("System.svd"), std::string("\0\0\0\0\x04\x03\x02\x01", 8));
    gSaveFile.WriteInt(kSystemFile, 0, -2);
    EXPECT_EQ(gSaveFile.ReadInt(kSystemFile, 0), -2);
}

// A file whose length is not a whole number of cells: the missing bytes read 0.
TEST_F(SaveFileTest, APartialCellReadsItsBytesAndZeros)
{
    dir->WriteFile("SAVEDATA/Music.svd", std::string("\x01\x02\x03\x04\x05\x06", 6));
    EXPECT_EQ(gSaveFile.ReadInt(kMusicFile, 1), 0x0605);
    int32_t buffer[3] = {9, 9, 9};
    EXPECT_EQ(gSaveFile.ReadInts(kMusicFile, 0, buffer, 3), 0);
    EXPECT_EQ(buffer[0], 0x04030201);
    EXPECT_EQ(buffer[1], 0x0605);
    EXPECT_EQ(buffer[2], 9);  // past the end: kept
}

TEST_F(SaveFileTest, AMissingFileGivesMinusOneWithItsMessageAndIsNeverCreated)
{
    dir->MakeDir("SAVEDATA");
    int32_t buffer[2] = {5, 5};
    EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, 0), -1);
    EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, 3), -1);
    EXPECT_EQ(gSaveFile.ReadDouble(kConfigFile, 0), -1.0);
    EXPECT_EQ(gSaveFile.ReadInts(kMusicFile, 0, buffer, 2), -1);
    EXPECT_EQ(gSaveFile.WriteInt(kFlagsFile, 0, 1), -1);
    EXPECT_EQ(gSaveFile.WriteInt64(kScoreFile, 0, 1), -1);
    EXPECT_EQ(gSaveFile.WriteDouble(kConfigFile, 0, 1.0), -1);
    EXPECT_EQ(gSaveFile.Exists(kFlagsFile), -1);
    EXPECT_EQ(buffer[0], 5);
    const std::vector<std::string> expected = {
        "R3 file not found\n", "R3 file not found\n", "R3 file not found\n", "R2 file not found\n",
        "W3 file not found\n", "W3 file not found\n", "W3 file not found\n",
    };
    EXPECT_EQ(DebugLines(), expected);
    EXPECT_FALSE(FsExists("SAVEDATA/Flags.svd"));
    EXPECT_FALSE(FsExists("SAVEDATA/Score.svd"));
}

// Cell numbers can come from a replay header: a negative or absurd one acts
// as a file that cannot be opened, and nothing is written.
TEST_F(SaveFileTest, ACellNumberOutOfRangeActsAsAMissingFile)
{
    dir->WriteFile("SAVEDATA/Score.svd", std::string(16, '\x07'));
    int32_t buffer[1] = {3};
    for (int32_t cell : {-1, -18, kMaxSaveCell, INT32_MAX, INT32_MIN}) {
        SCOPED_TRACE(cell);
        KitTraceClear();
        EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, cell), -1);
        EXPECT_EQ(gSaveFile.WriteInt64(kScoreFile, cell, 5), -1);
        EXPECT_EQ(gSaveFile.ReadInts(kScoreFile, cell, buffer, 1), -1);
        const std::vector<std::string> expected = {"R3 file not found\n", "W3 file not found\n",
                                                   "R2 file not found\n"};
        EXPECT_EQ(DebugLines(), expected);
    }
    EXPECT_EQ(File("Score.svd"), std::string(16, '\x07'));
    EXPECT_EQ(gSaveFile.ReadInt(kScoreFile, kMaxSaveCell - 1), 0);
}

TEST_F(SaveFileTest, CreateIfMissingCreatesAnEmptyFileAndNeverTruncates)
{
    dir->MakeDir("SAVEDATA");
    EXPECT_EQ(gSaveFile.CreateIfMissing(kSpellsFile), -1);
    EXPECT_EQ(gSaveFile.Exists(kSpellsFile), 0);
    EXPECT_EQ(File("Spells.svd"), "");
    gSaveFile.WriteInt(kSpellsFile, 2, 9);
    EXPECT_EQ(gSaveFile.CreateIfMissing(kSpellsFile), 0);
    EXPECT_EQ(gSaveFile.ReadInt(kSpellsFile, 2), 9);
    // No directory: nothing to create, and no crash.
    EXPECT_EQ(gSaveFile.CreateIfMissing("NOSUCHDIR\\Spells.svd"), -1);
    EXPECT_FALSE(FsExists("NOSUCHDIR"));
}

TEST_F(SaveFileTest, PathsResolveWhateverTheCaseOnDisk)
{
    dir->WriteFile("SaveData/score.SVD", std::string(8, '\0'));
    EXPECT_EQ(gSaveFile.WriteInt64(kScoreFile, 0, 42), 0);
    EXPECT_EQ(dir->ReadFile("SaveData/score.SVD").size(), 8u);
    EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, 0), 42);
}

// A full disk refuses the cells that would make a file longer, as it has no
// block for them; cells inside the file are rewritten. A refused cell
// leaves no part of itself behind, and is said once on stderr until a write
// of that file goes through; a missing file stays the quiet case.
TEST_F(SaveFileTest, OnAFullDiskACellThatWouldGrowTheFileIsRefusedWholeAndSaidOnce)
{
    const std::string score(20, '\x11');
    dir->WriteFile("SAVEDATA/Score.svd", score);
    dir->WriteFile("SAVEDATA/Flags.svd", "flags, untouched");
    FullDisk disk(4);
    testing::internal::CaptureStderr();
    EXPECT_EQ(gSaveFile.WriteInt64(kScoreFile, 3, 5), -1);  // 4 of its 8 bytes would fit
    EXPECT_EQ(gSaveFile.LastWriteError(), ENOSPC);
    EXPECT_EQ(gSaveFile.WriteInt(kScoreFile, 9, 5), -1);
    EXPECT_EQ(File("Score.svd"), score);
    EXPECT_EQ(gSaveFile.WriteInt(kScoreFile, 1, 0x22222222), 0);  // inside the file
    EXPECT_EQ(gSaveFile.LastWriteError(), 0);
    EXPECT_EQ(gSaveFile.WriteInt64(kScoreFile, 3, 5), -1);
    EXPECT_EQ(gSaveFile.WriteInt(kMusicFile, 0, 1), -1);  // no such file
    EXPECT_EQ(gSaveFile.LastWriteError(), ENOENT);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Velmoria could not write SAVEDATA/Score.svd: No space left on device\n"
              "Velmoria could not write SAVEDATA/Score.svd: No space left on device\n");
    EXPECT_EQ(File("Score.svd"), std::string(4, '\x11') + std::string(4, '\x22') + std::string(12, '\x11'));
    EXPECT_EQ(File("Flags.svd"), "flags, untouched");
    EXPECT_EQ(DebugLines(), std::vector<std::string>(4, "W3 file not found\n"));

    disk.SetRoom(8);
    EXPECT_EQ(gSaveFile.WriteInt64(kScoreFile, 3, 5), 0);
    EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, 3), 5);
}

// Past a file-size limit (ulimit -f) a cell write stops short at the limit
// and then fails with EFBIG: the part that went in is cut off again, so the
// file keeps whole cells only, the failure is said once with its reason,
// and cells inside the file are still written.
TEST_F(SaveFileTest, PastAFileSizeLimitACellIsRefusedWholeAndSaidOnce)
{
    const struct {
        const char* name;
        const char* file;
        int32_t cellBytes;
        int32_t cells;  // the file's length before the write
        int32_t (*write)(int32_t cell);
        int32_t cell;
    } cases[] = {
        {"Config.svd", kConfigFile, 8, 12, [](int32_t cell) { return gSaveFile.WriteDouble(kConfigFile, cell, 0.5); },
         12},
        {"System.svd", kSystemFile, 4, 25, [](int32_t cell) { return gSaveFile.WriteInt(kSystemFile, cell, 7); }, 25},
        {"Score.svd", kScoreFile, 8, 12, [](int32_t cell) { return gSaveFile.WriteInt64(kScoreFile, cell, 7); }, 40},
    };
    // Room for 6 bytes of the next 8-byte cell, 2 of the next 4-byte one;
    // the cell past it starts beyond the limit. The captured line fits too.
    constexpr rlim_t kLimit = 102;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before(static_cast<size_t>(c.cells * c.cellBytes), '\x11');
        dir->WriteFile(std::string("SAVEDATA/") + c.name, before);
        testing::internal::CaptureStderr();
        int32_t past = 0;
        int error = 0;
        int32_t inside = 0;
        {
            FileSizeLimit limit(kLimit);
            past = c.write(c.cell);
            error = gSaveFile.LastWriteError();
            c.write(c.cell + 1);  // said once
            inside = c.write(0);
        }
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("Velmoria could not write SAVEDATA/") + c.name + ": File too large\n");
        EXPECT_EQ(past, -1);
        EXPECT_EQ(error, EFBIG);
        EXPECT_EQ(inside, 0);
        const std::string after = File(c.name);
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.substr(static_cast<size_t>(c.cellBytes)), before.substr(static_cast<size_t>(c.cellBytes)));
        FsWriteWentThrough(c.file);
    }
}

// A save file that is not a file (a FIFO, which an open would wait on for
// ever, or a directory) acts as a missing one in every access, and stays
// what it is.
TEST_F(SaveFileTest, ASaveFileThatIsNotAFileActsAsAMissingOne)
{
    HangGuard guard;
    dir->MakeFifo("SAVEDATA/Score.svd");
    dir->MakeDir("SAVEDATA/Flags.svd");
    for (const char* file : {kScoreFile, kFlagsFile}) {
        int32_t buffer[2] = {5, 5};
        EXPECT_EQ(gSaveFile.ReadInt(file, 0), -1) << file;
        EXPECT_EQ(gSaveFile.ReadInts(file, 0, buffer, 2), -1) << file;
        EXPECT_EQ(gSaveFile.WriteInt64(file, 0, 1), -1) << file;
        EXPECT_EQ(gSaveFile.Exists(file), -1) << file;
        EXPECT_EQ(gSaveFile.CreateIfMissing(file), -1) << file;
    }
    EXPECT_EQ(std::filesystem::status(dir->Path() + "/SAVEDATA/Score.svd").type(),
              std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_directory(dir->Path() + "/SAVEDATA/Flags.svd"));
    for (const char* file : {kScoreFile, kFlagsFile})
        FsWriteWentThrough(file);  // the create said them; the next test starts quiet
}

// A save file that cannot be made (the folder is read-only or missing, a
// FIFO stands in its place) is said once with the system's reason, and the
// writes that follow fail for that reason, not as a missing file: stderr
// hears of it once, the screen's debug line stays at every write and read.
// A file that has gone missing since stays the quiet case, its debug line
// copied to stderr as before.
TEST_F(SaveFileTest, AFileThatCannotBeMadeIsSaidOnceWithItsReason)
{
    HangGuard guard;
    setenv("KIT_DEBUG_PRINT", "1", 1);
    const struct {
        const char* name;
        int error;
        const char* said;
    } cases[] = {
        {"a read-only folder", EACCES, "Permission denied"},
        {"no folder", ENOENT, "No such file or directory"},
        {"a FIFO in its place", kFsNotARegularFile, "Not a regular file"},
        {"a folder in its place", EISDIR, "Is a directory"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<ReadOnlyFolder> readOnly = BlockSaveFile(*dir, "Score.svd", c.error);
        KitTraceClear();
        testing::internal::CaptureStderr();
        EXPECT_EQ(gSaveFile.CreateIfMissing(kScoreFile), -1);
        EXPECT_EQ(gSaveFile.WriteInt64(kScoreFile, 0, 1), -1);
        EXPECT_EQ(gSaveFile.LastWriteError(), c.error);
        EXPECT_EQ(gSaveFile.CreateIfMissing(kScoreFile), -1);
        EXPECT_EQ(gSaveFile.WriteInt64(kScoreFile, 1, 1), -1);
        EXPECT_EQ(gSaveFile.LastWriteError(), c.error);
        EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, 0), -1);
        readOnly.reset();
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("Velmoria could not write SAVEDATA/Score.svd: ") + c.said + "\n");
        EXPECT_EQ(DebugLines(),
                  (std::vector<std::string>{"W3 file not found\n", "W3 file not found\n", "R3 file not found\n"}));
        FsWriteWentThrough(kScoreFile);  // the next case is said anew
    }

    // Once it can be made, it is, and its writes go through again.
    std::filesystem::remove_all(dir->Path() + "/SAVEDATA");
    dir->MakeDir("SAVEDATA");
    EXPECT_EQ(gSaveFile.CreateIfMissing(kScoreFile), -1);
    EXPECT_EQ(gSaveFile.WriteInt64(kScoreFile, 0, 7), 0);
    EXPECT_EQ(gSaveFile.ReadInt64(kScoreFile, 0), 7);

    std::filesystem::remove(dir->Path() + "/SAVEDATA/Score.svd");
    testing::internal::CaptureStderr();
    EXPECT_EQ(gSaveFile.WriteInt64(kScoreFile, 0, 8), -1);
    EXPECT_EQ(gSaveFile.LastWriteError(), ENOENT);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "W3 file not found\n");
    unsetenv("KIT_DEBUG_PRINT");
}
