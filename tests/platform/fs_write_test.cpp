// Writes on a full disk or past a file-size limit: a file replaced whole is
// replaced whole or not at all, and a failure is said once until a write of
// that file goes through.
#include "platform/base/fs_write.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/full_disk.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <set>

namespace {

std::set<std::string> Listing(const std::string& folder)
{
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

std::string Recording()
{
    std::string bytes;
    for (int i = 0; i < 70000; ++i)  // more than one copy buffer
        bytes += static_cast<char>(i * 7 % 251);
    return bytes;
}

}  // namespace

TEST(FsWrite, AReplacedFileIsEitherWholeOrAsItWas)
{
    TempDir dir;
    const std::string recording = Recording();
    const std::string old(160, 'o');
    dir.WriteFile("SAVEDATA/Replay.svd", recording);
    dir.MakeDir("Replay");
    const struct {
        const char* name;
        size_t room;
        const char* source;
        const char* target;
        int error;
        bool sourceFailed;
    } failures[] = {
        {"a full disk", 0, "SAVEDATA\\Replay.svd", "Replay\\Replay3.rpy", ENOSPC, false},
        {"the disk fills in the copy's second block", 65536 + 10, "SAVEDATA\\Replay.svd", "Replay\\Replay3.rpy", ENOSPC,
         false},
        {"the disk fills at its last byte", recording.size() - 1, "SAVEDATA\\Replay.svd", "replay\\REPLAY3.RPY", ENOSPC,
         false},
        {"no recording", 1 << 20, "SAVEDATA\\Missing.svd", "Replay\\Replay3.rpy", ENOENT, true},
        {"no folder", 1 << 20, "SAVEDATA\\Replay.svd", "NoDir\\Replay3.rpy", ENOENT, false},
    };
    for (const auto& c : failures) {
        dir.WriteFile("Replay/Replay3.rpy", old);
        FullDisk disk(c.room);
        int error = 0;
        bool sourceFailed = !c.sourceFailed;
        EXPECT_FALSE(FsReplaceWithCopy(c.source, c.target, error, &sourceFailed)) << c.name;
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(sourceFailed, c.sourceFailed) << c.name;
        EXPECT_EQ(dir.ReadFile("Replay/Replay3.rpy"), old) << c.name;
        EXPECT_EQ(Listing(dir.Path() + "/Replay"), std::set<std::string>{"Replay3.rpy"}) << c.name;
    }

    // Past a file-size limit the copy stops short at it, then fails.
    {
        int error = 0;
        bool replaced = true;
        {
            FileSizeLimit limit(recording.size() - 1);
            replaced = FsReplaceWithCopy("SAVEDATA\\Replay.svd", "Replay\\Replay3.rpy", error);
        }
        EXPECT_FALSE(replaced);
        EXPECT_EQ(error, EFBIG);
        EXPECT_EQ(dir.ReadFile("Replay/Replay3.rpy"), old);
        EXPECT_EQ(Listing(dir.Path() + "/Replay"), std::set<std::string>{"Replay3.rpy"});
    }

    // A new file a crash left beside the slot is no hindrance.
    dir.WriteFile("Replay/Replay3.rpy.tmp", "left by a crash");
    FullDisk disk(recording.size());
    int error = -1;
    EXPECT_TRUE(FsReplaceWithCopy("SAVEDATA\\Replay.svd", "REPLAY\\replay3.rpy", error));
    EXPECT_EQ(error, 0);
    EXPECT_EQ(dir.ReadFile("Replay/Replay3.rpy"), recording);
    EXPECT_EQ(Listing(dir.Path() + "/Replay"), std::set<std::string>{"Replay3.rpy"});
}

// Each line once: a file's other lines (another consequence, a read) are
// said once each too, whatever the reason.
TEST(FsWrite, AFailureIsSaidOnceUntilAWriteOfTheFileGoesThrough)
{
    testing::internal::CaptureStderr();
    FsSayWriteFailed("SAVEDATA\\Score.svd", ENOSPC);
    FsSayWriteFailed("SAVEDATA//Score.svd", ENOSPC);  // the same file, however it is spelt
    FsSayWriteFailed("Replay\\Replay2.rpy", EROFS, "the slot keeps what it held");
    FsSayWriteFailed("SAVEDATA\\Replay.svd", EFBIG, "the replay is cut short");
    FsSayWriteFailed("SAVEDATA\\Replay.svd", EIO, "the replay is cut short");
    FsSayWriteFailed("SAVEDATA\\Replay.svd", EFBIG, "the slot keeps what it held");
    FsSayReadFailed("SAVEDATA\\Replay.svd", ENOENT, "the slot keeps what it held");
    FsSayReadFailed("SAVEDATA\\Replay.svd", ENOENT, "the slot keeps what it held");
    FsWriteWentThrough("SAVEDATA\\Score.svd");
    FsSayWriteFailed("SAVEDATA\\Score.svd", EIO);
    FsSayWriteFailed("Replay\\Replay2.rpy", EROFS, "the slot keeps what it held");
    FsWriteWentThrough("SAVEDATA/Replay.svd");
    FsSayReadFailed("SAVEDATA\\Replay.svd", ENOENT, "the slot keeps what it held");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Velmoria could not write SAVEDATA/Score.svd: No space left on device\n"
              "Velmoria could not write Replay/Replay2.rpy: Read-only file system; the slot keeps what it held\n"
              "Velmoria could not write SAVEDATA/Replay.svd: File too large; the replay is cut short\n"
              "Velmoria could not write SAVEDATA/Replay.svd: File too large; the slot keeps what it held\n"
              "Velmoria could not read SAVEDATA/Replay.svd: No such file or directory; the slot keeps what it held\n"
              "Velmoria could not write SAVEDATA/Score.svd: Input/output error\n"
              "Velmoria could not read SAVEDATA/Replay.svd: No such file or directory; the slot keeps what it held\n");
    for (const char* file : {"SAVEDATA/Score.svd", "Replay/Replay2.rpy", "SAVEDATA/Replay.svd"})
        FsWriteWentThrough(file);
}

// A rename would put the copy in the place of a FIFO, a device or a folder:
// such a target is left as it is, and nothing is written beside it.
TEST(FsWrite, ATargetThatIsNotAFileIsLeftAsItIs)
{
    TempDir dir;
    dir.WriteFile("SAVEDATA/Replay.svd", "recording");
    dir.MakeFifo("Replay/Replay1.rpy");
    dir.MakeDir("Replay/Replay2.rpy");
    const struct {
        const char* target;
        int error;
    } cases[] = {
        {"Replay\\Replay1.rpy", kFsNotARegularFile},
        {"Replay\\replay2.RPY", EISDIR},
    };
    for (const auto& c : cases) {
        int error = 0;
        EXPECT_FALSE(FsReplaceWithCopy("SAVEDATA\\Replay.svd", c.target, error)) << c.target;
        EXPECT_EQ(error, c.error) << c.target;
    }
    EXPECT_EQ(std::filesystem::status(dir.Path() + "/Replay/Replay1.rpy").type(), std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_empty(dir.Path() + "/Replay/Replay2.rpy"));
    EXPECT_EQ(Listing(dir.Path() + "/Replay"), (std::set<std::string>{"Replay1.rpy", "Replay2.rpy"}));
    EXPECT_STREQ(FsErrorText(kFsNotARegularFile), "Not a regular file");
}
