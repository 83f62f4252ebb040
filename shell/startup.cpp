// Process start-up and teardown around the main loop.
#include "shell/startup.h"

#include "platform/kit.h"
#include "platform/winapi.h"
#include "services/game.h"
#include "services/resource_catalogue.h"
#include "services/rng.h"
#include "services/startup_config.h"

namespace {

// Added in this order at start and removed in the same order at the end.
constexpr const char* kFontFiles[] = {
    "GAMEDATA\\font\\ipagp.ttf",
    "GAMEDATA\\font\\ipamp.ttf",
    "GAMEDATA\\font\\entsans.ttf",
    "GAMEDATA\\font\\CP Font.ttf",
    "GAMEDATA\\font\\Pomtre-Luminescence.ttf",
};

// A font that cannot be added is no reason to stop.
void AddFonts()
{
    for (const char* path : kFontFiles)
        if (WinAddFontPrivate(path) < 1)
            WinMessageBox("フォント読込失敗", "", WinMbOk, WinMbIconNone);
}

void RemoveFonts()
{
    for (const char* path : kFontFiles)
        if (WinRemoveFontPrivate(path) == 0)
            WinMessageBox("フォント削除失敗", "", WinMbOk, WinMbIconNone);
}

}  // namespace

int32_t WinMain()
{
    if (WinAcquireInstanceLock("QUZM") == InstanceLock::AlreadyExists) {
        WinMessageBox("Velmoriaの多重起動はできません", "エラー", WinMbOk, WinMbIconWarning);
        return 0;
    }
    // Nobody could see the question or the game: one line on stderr, and out.
    if (SysCheckDisplay() != 0)
        return -1;
    if (!ReadStartupConfig())
        return 0;
    AddFonts();
    // The kit loads files through the archive layer from its start on.
    SysSetLogFile(0);
    SysSetUseArchives(1);
    SysSetArchiveExtension("dat");
    PrefetchCatalogueImages();
    // On either failure nothing is torn down: the process ends at once.
    if (SysInit() == -1)
        return -1;
    RngSeed(SysGetTickMs());
    if (GfxSetDrawScreen(KitScreenBack) != 0)
        return -1;

    gGame.RunMainLoop();

    RemoveFonts();
    SysShutdown();
    WinReleaseInstanceLock();
    return 0;
}
