// The operating-system services the game calls directly.
#include "platform/winapi.h"

#include "platform/core/backend.h"
#include "platform/core/font_list.h"
#include "platform/base/fs.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Stays open while the lock is held, because flock's lock lasts only as long as the descriptor; -1
// when no lock is held.
int gInstanceLockFd = -1;

std::string LockDirectory()
{
    // The first of these variables that is set and not empty wins; otherwise /tmp.
    for (const char* var : {"KIT_LOCK_DIR", "XDG_RUNTIME_DIR"}) {
        const char* dir = std::getenv(var);
        if (dir && *dir)
            return dir;
    }
    return "/tmp";
}

// The answer a box gets without a window: KIT_MSGBOX_ANSWER, else its first button.
WinMsgBoxAnswer PresetAnswer(WinMsgBoxButtons buttons, bool& preset)
{
    const char* env = std::getenv("KIT_MSGBOX_ANSWER");
    preset = env && *env;
    // A value that matches none of these still counts as preset, so no box is shown and the first
    // button's answer is used.
    if (preset) {
        if (strcasecmp(env, "yes") == 0)
            return WinIdYes;
        if (strcasecmp(env, "no") == 0)
            return WinIdNo;
        if (strcasecmp(env, "cancel") == 0)
            return WinIdCancel;
        if (strcasecmp(env, "ok") == 0)
            return buttons == WinMbOk ? WinIdOk : WinIdYes;
    }
    return buttons == WinMbOk ? WinIdOk : WinIdYes;
}

WinMsgBoxAnswer FitAnswer(WinMsgBoxAnswer answer, WinMsgBoxButtons buttons)
{
    // An OK-only box always answers OK; on other boxes OK becomes Yes.
    if (buttons == WinMbOk)
        return WinIdOk;
    return answer == WinIdOk ? WinIdYes : answer;
}

}  // namespace

InstanceLock WinAcquireInstanceLock(const char* lockName)
{
    // A second call while the lock is held succeeds at once, whatever name it passes.
    if (gInstanceLockFd >= 0)
        return InstanceLock::Acquired;
    std::string path = LockDirectory() + "/" + (lockName ? lockName : "kit") + ".lock";
    // O_CLOEXEC keeps child processes from inheriting the descriptor and with it the lock. The
    // lock file is left in place on release.
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return InstanceLock::Failed;
    // LOCK_NB returns at once; EWOULDBLOCK means another process holds the lock, and any other
    // error is a plain failure.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        int err = errno;
        close(fd);
        return err == EWOULDBLOCK ? InstanceLock::AlreadyExists : InstanceLock::Failed;
    }
    gInstanceLockFd = fd;
    return InstanceLock::Acquired;
}

void WinReleaseInstanceLock()
{
    if (gInstanceLockFd >= 0) {
        close(gInstanceLockFd);
        gInstanceLockFd = -1;
    }
}

WinMsgBoxAnswer WinMessageBox(const char* text, const char* caption, WinMsgBoxButtons buttons,
                              WinMsgBoxIcon icon)
{
    bool preset = false;
    WinMsgBoxAnswer answer = PresetAnswer(buttons, preset);
    // With a preset answer or a headless backend no box is shown, and the text goes only to
    // stderr.
    if (!preset && !KitBackend().Headless()) {
        int32_t shown = 0;
        if (KitBackend().ShowMessageBox(text, caption, buttons, icon, shown))
            return FitAnswer(static_cast<WinMsgBoxAnswer>(shown), buttons);
        // No display to ask on: a question is answered No (the game then runs in a window).
        answer = WinIdNo;
    }
    std::fprintf(stderr, "[%s] %s\n", caption ? caption : "", text ? text : "");
    return FitAnswer(answer, buttons);
}

int32_t WinAddFontPrivate(const char* path)
{
    // An empty resolved path gives 0 and leaves the font list untouched.
    std::string resolved = FsResolveExisting(path ? path : "");
    return resolved.empty() ? 0 : FontListAdd(resolved);
}

int32_t WinRemoveFontPrivate(const char* path)
{
    std::string resolved = FsResolveExisting(path ? path : "");
    return (!resolved.empty() && FontListRemove(resolved)) ? 1 : 0;
}

void WinSleep(int32_t ms)
{
    KitBackend().SleepMs(ms);
}

bool WinCopyFileNoOverwrite(const char* src, const char* dst)
{
    FILE* in = FsOpen(src ? src : "", "rb");
    if (!in)
        return false;
    std::string target = FsResolveForWrite(dst ? dst : "");
    // O_EXCL makes an existing target fail the copy, so nothing is overwritten.
    int fd = target.empty() ? -1 : open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::fclose(in);
        return false;
    }
    bool ok = true;
    char buffer[65536];
    size_t n;
    while (ok && (n = std::fread(buffer, 1, sizeof buffer, in)) > 0) {
        // write may take fewer bytes than asked, so the rest of the buffer is written until done
        // reaches n.
        for (size_t done = 0; done < n;) {
            ssize_t w = write(fd, buffer + done, n - done);
            if (w <= 0) {
                ok = false;
                break;
            }
            done += static_cast<size_t>(w);
        }
    }
    ok = ok && !std::ferror(in);
    std::fclose(in);
    // The result of close counts too, since some write errors are reported only there. On any
    // failure the partly written target is removed.
    ok = (close(fd) == 0) && ok;
    if (!ok)
        unlink(target.c_str());
    return ok;
}
