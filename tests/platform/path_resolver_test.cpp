#include "platform/base/fs.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdio>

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
    for (const auto& c : cases)
        EXPECT_EQ(FsNormalizePath(c.in), c.out) << c.in;
}

TEST(PathResolver, FindsFilesWhateverTheCaseAndSeparators)
{
    TempDir dir;
    dir.WriteFile("gamedata/img/System/item/item03.png", "x");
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

    EXPECT_EQ(FsOpen("NoSuchDir/x.svd", "wb"), nullptr);
    EXPECT_EQ(FsRemove("SAVEDATA/score.svd"), 0);
    EXPECT_FALSE(FsExists("SaveData/Score.svd"));
}
