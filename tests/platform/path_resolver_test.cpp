/*
 * Tests the file-system layer against a temporary directory. FsNormalizePath unifies separators
 * and drops "." parts. FsResolveExisting finds files whatever their case and prefers an exact
 * name. FsOpen writes into an existing directory of another case, and FsRemove and FsExists
 * resolve the same way. Only regular files, or links to them, open in any mode; the FIFO case runs
 * under a HangGuard.
 */
#include "platform/base/fs.h"
#include "tests/support/hang_guard.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

TEST(PathResolver, NormalizesSeparatorsAndDots)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"GAMEDATA\\img\\a.png", "GAMEDATA/img/a.png"},
        {"GAMEDATA//shader//Ripple.pso", "GAMEDATA/shader/Ripple.pso"},
        {".\\Replay\\Replay1.rpy", "Replay/Replay1.rpy"},
        {"a/./b/", "a/b"},
        {"/abs\\\\x", "/abs/x"},
        {"a/../b", "a/../b"},
    };
    // Backslashes become slashes, repeated separators merge, "." parts, a leading "./" and a
    // trailing slash go, and ".." is kept as written.
    for (const auto& c : cases)
        EXPECT_EQ(FsNormalizePath(c.in), c.out) << c.in;
}

TEST(PathResolver, FindsFilesWhateverTheCaseAndSeparators)
{
    TempDir dir;
    dir.WriteFile("gamedata/img/System/item/item03.png", "x");
    // The result is the spelling on disk, not the one asked for.
    EXPECT_EQ(FsResolveExisting("GAMEDATA//img\\System/item/item03.png"),
              "gamedata/img/System/item/item03.png");
    EXPECT_EQ(FsResolveExisting("./GameData/IMG/system/ITEM/Item03.PNG"),
              "gamedata/img/System/item/item03.png");
    EXPECT_EQ(FsResolveExisting("gamedata/img/missing.png"), "");
    EXPECT_EQ(FsResolveExisting("nothere/img/System"), "");
}

TEST(PathResolver, ExactNameWinsOverCaseInsensitiveMatch)
{
    TempDir dir;
    dir.WriteFile("save/Score.svd", "exact");
    dir.WriteFile("save/SCORE.svd", "upper");
    EXPECT_EQ(FsResolveExisting("save/SCORE.svd"), "save/SCORE.svd");
    // With no exact match, "SCORE.svd" sorts before "Score.svd" because 'C' is a smaller byte than
    // 'c', so it wins.
    EXPECT_EQ(FsResolveExisting("save/score.SVD"), "save/SCORE.svd");  // first in byte order
}

TEST(PathResolver, WritesIntoTheExistingDirectoryOfAnotherCase)
{
    TempDir dir;
    dir.MakeDir("SaveData");
    FILE* f = FsOpen("SAVEDATA\\Score.svd", "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("abc", f);
    std::fclose(f);
    EXPECT_EQ(dir.ReadFile("SaveData/Score.svd"), "abc");

    // A second write under other case reaches the same file, not a twin.
    f = FsOpen("savedata/SCORE.SVD", "ab");
    ASSERT_NE(f, nullptr);
    std::fputs("d", f);
    std::fclose(f);
    EXPECT_EQ(dir.ReadFile("SaveData/Score.svd"), "abcd");

    // A missing directory is not created, so the open fails.
    EXPECT_EQ(FsOpen("NoSuchDir/x.svd", "wb"), nullptr);
    EXPECT_EQ(FsRemove("SAVEDATA/score.svd"), 0);
    EXPECT_FALSE(FsExists("SaveData/Score.svd"));
}

// Save files, replays and texts are opened only when they are regular files
// (links followed): a FIFO, a directory or a device is taken as missing in
// every mode, at once, and is left as it was.
TEST(PathResolver, OnlyRegularFilesOpenInAnyMode)
{
    HangGuard guard;
    TempDir dir;
    dir.MakeFifo("Replay/Replay1.rpy");
    dir.MakeDir("SAVEDATA/Score.svd");
    dir.WriteFile("SAVEDATA/Flags.svd", "flags");
    std::filesystem::create_symlink(dir.Path() + "/Replay/Replay1.rpy", dir.Path() + "/Replay/Replay2.rpy");
    std::filesystem::create_symlink("/dev/zero", dir.Path() + "/Replay/Replay3.rpy");
    std::filesystem::create_symlink(dir.Path() + "/SAVEDATA/Flags.svd", dir.Path() + "/SAVEDATA/Linked.svd");
    // Four paths that are no regular file (a FIFO, a link to it, a link to a device, a directory)
    // are tried in six modes, writing ones included; every open fails.
    for (const char* path : {"REPLAY\\replay1.rpy", "Replay/Replay2.rpy", "Replay/Replay3.rpy", "SAVEDATA/Score.svd"}) {
        for (const char* mode : {"rb", "r", "r+b", "wb", "ab", "w+b"}) {
            FILE* f = FsOpen(path, mode);
            EXPECT_EQ(f, nullptr) << path << " " << mode;
            if (f)
                std::fclose(f);
        }
    }
    // The FIFO and the directory are still what they were, so the failed write opens neither
    // removed nor replaced them.
    EXPECT_EQ(std::filesystem::status(dir.Path() + "/Replay/Replay1.rpy").type(), std::filesystem::file_type::fifo);
    EXPECT_TRUE(std::filesystem::is_directory(dir.Path() + "/SAVEDATA/Score.svd"));

    // Regular files and links to them open as before; "w" empties only them.
    FILE* f = FsOpen("savedata/linked.svd", "r+b");
    ASSERT_NE(f, nullptr);
    char bytes[6] = {};
    EXPECT_EQ(std::fread(bytes, 1, 5, f), 5u);
    EXPECT_STREQ(bytes, "flags");
    std::fclose(f);
    // "wb" follows the link and empties its target, Flags.svd.
    f = FsOpen("SAVEDATA/Linked.svd", "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    EXPECT_EQ(dir.ReadFile("SAVEDATA/Flags.svd"), "");
}
