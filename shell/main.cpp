// Process entry.
#include "platform/kit.h"
#include "platform/winapi.h"

int main()
{
    if (WinAcquireInstanceLock("QUZM") == InstanceLock::AlreadyExists) {
        WinMessageBox("Velmoriaの多重起動はできません", "エラー", WinMbOk, WinMbIconWarning);
        return 0;
    }
    GfxSetScreenMode(640, 480, 32, 60);
    SysSetWindowed(1);
    SysSetWindowTitle("Velmoria　～Harrowmere.");
    if (SysInit() != 0 || GfxSetDrawScreen(KitScreenBack) != 0)
        return -1;
    while (SysProcessMessages() == 0 && GfxClearScreen() == 0) {
        WinSleep(16);
        GfxPresent();
    }
    SysShutdown();
    WinReleaseInstanceLock();
    return 0;
}
