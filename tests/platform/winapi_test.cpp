/*
 * Tests the Windows-style platform calls on a POSIX host. Instance locking and the message box on
 * the SDL backend run in forked children, so environment changes and a second lock holder stay in
 * their own process. The parent reads each child's exit status: 0 means the child saw the expected
 * answer. Other tests cover message box answers taken from the environment, copies that refuse to
 * overwrite, and private font counts.
 */
#include "platform/core/backend.h"
#include "platform/null/null_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/winapi.h"
#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

TEST(InstanceLock, ASecondProcessIsToldTheGameRuns)
{
    TempDir dir;
    // The lock calls are given the temporary directory through KIT_LOCK_DIR, and the variable is
    // unset at the end so later tests do not inherit it.
    setenv("KIT_LOCK_DIR", dir.Path().c_str(), 1);
    ASSERT_EQ(WinAcquireInstanceLock("QUZM"), InstanceLock::Acquired);
    pid_t child = fork();
    if (child == 0) {
        // A separate process: forget the copy of the parent's lock it inherited.
        WinReleaseInstanceLock();
        // _exit leaves the child without running atexit handlers or flushing the parent's copied
        // stdio buffers.
        _exit(WinAcquireInstanceLock("QUZM") == InstanceLock::AlreadyExists ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // Once the parent has let go, a new child must be able to acquire the lock.
    WinReleaseInstanceLock();

    child = fork();
    if (child == 0)
        _exit(WinAcquireInstanceLock("QUZM") == InstanceLock::Acquired ? 0 : 1);
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    unsetenv("KIT_LOCK_DIR");
}

TEST(MessageBox, AnsweredFromTheEnvironmentWithoutAWindow)
{
    // The null backend shows no window, so each answer comes from KIT_MSGBOX_ANSWER. The "YES"
    // case shows that case is ignored, and an empty value gives the box's first button.
    KitSetBackend(&TheNullBackend());
    const struct {
        const char* env;
        WinMsgBoxButtons buttons;
        WinMsgBoxAnswer answer;
    } cases[] = {
        {"no", WinMbYesNoCancel, WinIdNo},
        {"cancel", WinMbYesNoCancel, WinIdCancel},
        {"YES", WinMbYesNoCancel, WinIdYes},
        {"no", WinMbOk, WinIdOk},  // an OK box can only be answered OK
        {"", WinMbYesNoCancel, WinIdYes},
        {"", WinMbOk, WinIdOk},
    };
    for (const auto& c : cases) {
        setenv("KIT_MSGBOX_ANSWER", c.env, 1);
        EXPECT_EQ(WinMessageBox("text", "caption", c.buttons, WinMbIconQuestion), c.answer) << c.env;
    }
    unsetenv("KIT_MSGBOX_ANSWER");
}

// The real backend with no display to show the box on: the question is
// answered No, so the game starts in a window.
TEST(MessageBox, WithoutADisplayTheQuestionIsAnsweredNo)
{
    // Forked so that unsetting the display variables and switching backends touch only the child.
    pid_t child = fork();
    if (child == 0) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
        unsetenv("KIT_MSGBOX_ANSWER");
        KitSetBackend(&TheSdlBackend());
        bool ok = WinMessageBox("question", "caption", WinMbYesNoCancel, WinMbIconQuestion) == WinIdNo &&
                  WinMessageBox("warning", "caption", WinMbOk, WinMbIconWarning) == WinIdOk;
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(CopyFile, NeverOverwrites)
{
    TempDir dir;
    dir.WriteFile("SAVEDATA/Replay.svd", "recorded");
    dir.MakeDir("Replay");
    EXPECT_TRUE(WinCopyFileNoOverwrite("SAVEDATA\\Replay.svd", ".\\Replay\\Replay1.rpy"));
    EXPECT_EQ(dir.ReadFile("Replay/Replay1.rpy"), "recorded");

    dir.WriteFile("SAVEDATA/Replay.svd", "newer");
    // A second copy to an existing name fails even though the source changed, and the old contents
    // stay.
    EXPECT_FALSE(WinCopyFileNoOverwrite("SAVEDATA\\Replay.svd", ".\\Replay\\Replay1.rpy"));
    EXPECT_EQ(dir.ReadFile("Replay/Replay1.rpy"), "recorded");
    EXPECT_FALSE(WinCopyFileNoOverwrite("SAVEDATA\\Missing.svd", ".\\Replay\\Replay2.rpy"));
    EXPECT_FALSE(WinCopyFileNoOverwrite("SAVEDATA\\Replay.svd", "NoDir\\Replay2.rpy"));
}

TEST(PrivateFonts, CountFacesAndRemoveOnlyWhatWasAdded)
{
    TempDir dir;
    dir.WriteFile("GAMEDATA/font/broken.ttf", "not a font");
    // A file that is not a font, or no file at all, adds zero faces, and removing a font never
    // added reports zero.
    EXPECT_EQ(WinAddFontPrivate("GAMEDATA\\font\\broken.ttf"), 0);
    EXPECT_EQ(WinAddFontPrivate("GAMEDATA\\font\\missing.ttf"), 0);
    EXPECT_EQ(WinRemoveFontPrivate("GAMEDATA\\font\\missing.ttf"), 0);
}
