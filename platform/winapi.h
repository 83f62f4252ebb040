// Stand-ins for the few operating-system services the game calls directly:
// the single-instance lock, message boxes, the private font list, sleeping
// and copying a file without overwriting.
#pragma once

#include <cstdint>

// The single-instance lock. Acquired holds it for the process (the kernel
// drops it at exit); AlreadyExists means another copy runs.
enum class InstanceLock { Acquired, AlreadyExists, Failed };
// lockName becomes <name>.lock in $KIT_LOCK_DIR, else $XDG_RUNTIME_DIR, else /tmp.
InstanceLock WinAcquireInstanceLock(const char* lockName);
void WinReleaseInstanceLock();

// Message boxes.
enum WinMsgBoxButtons : int32_t { WinMbOk = 0, WinMbYesNoCancel = 3 };
enum WinMsgBoxIcon : int32_t { WinMbIconNone = 0, WinMbIconWarning = 1, WinMbIconQuestion = 2 };
enum WinMsgBoxAnswer : int32_t { WinIdOk = 1, WinIdCancel = 2, WinIdYes = 6, WinIdNo = 7 };
// Shows a modal box (usable before SysInit). With KIT_MSGBOX_ANSWER set
// (yes, no, cancel, ok), on the headless backend, or with no display, the
// box is answered without a window and its text goes to stderr: with the
// variable's answer; headless, with the first button; with no display, No.
WinMsgBoxAnswer WinMessageBox(const char* text, const char* caption, WinMsgBoxButtons buttons,
                              WinMsgBoxIcon icon);

// Makes a font file visible to this process only. Returns the number of
// faces it holds, 0 when it cannot be read.
int32_t WinAddFontPrivate(const char* path);
// Returns 1, or 0 when the file was not added.
int32_t WinRemoveFontPrivate(const char* path);

// Sleeps on the kit's clock (the headless backend's clock only advances).
void WinSleep(int32_t ms);

// Copies src to dst; fails (false) when dst exists or either cannot be opened.
bool WinCopyFileNoOverwrite(const char* src, const char* dst);
