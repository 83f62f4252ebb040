// The title screen: the title music, the logo growing in, the eight entries
// and the wait between GAME START and the team choice.
#include "services/front_end.h"

#include "platform/kit.h"
#include "play/screen_effects.h"
#include "services/game.h"
#include "services/numeric.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

#include <algorithm>

namespace {

constexpr int32_t kTitleWaitFrames = 64;
constexpr int32_t kFadeFrames = 30;
constexpr int32_t kCounterWrap = 20000000;
constexpr int32_t kTitleMusicCell = 0;

constexpr const char* kEntryLabels[kTitleMenuEntries] = {
    "GAME START", "SPELL PRACTICE", "RESULT", "REPLAY", "MUSIC ROOM", "GALLERY", "OPTION", "QUIT",
};

}  // namespace

// While the wait runs the title takes no input: 64 counting frames, then
// the frame that ends it on the team choice or, returning, on the title.
// Returns false when no wait runs.
bool FrontEnd::RunTitleWait()
{
    if (gameStartPending == 0)
        return false;
    if (titleTransitionTimer < kTitleWaitFrames) {
        ++titleTransitionTimer;
    } else {
        if (returnPending == 0) {
            screen = FrontEndScreenPlayerSelect;
            frameCounter = 0;
            cursor = 0;
            gScreenEffectList.Spawn(0, 0, "CharP", 0, 1, 0);
        }
        gameStartPending = 0;
        titleTransitionTimer = 0;
    }
    decideLock = 1;
    return true;
}

void FrontEnd::PlayTitleMusic()
{
    gSoundManager.DeleteBgm();
    gSoundManager.SetSlot(SndLoad(kTitleMusicPath, 3, -1), 0);
    gSoundManager.PlaySlot(kTitleMusicLoopMs, 0);
}

void FrontEnd::StartTitleMusic()
{
    PlayTitleMusic();
    if (gSaveFile.ReadInt(kMusicFile, kTitleMusicCell) != 1)
        gSaveFile.WriteInt(kMusicFile, kTitleMusicCell, 1);
}

void FrontEnd::UpdateTitle()
{
    if (RunTitleWait())
        return;
    // The drawing moves the counter from 0 to 1: the music starts on the
    // second frame after an entry that set 0, never after one that set 1.
    if (frameCounter == 1)
        StartTitleMusic();
    if (TakeMove(InputAction::Up, MenuRepeat::Repeating))
        cursor = cursor <= 0 ? kTitleMenuEntries - 1 : cursor - 1;
    else if (TakeMove(InputAction::Down, MenuRepeat::Repeating))
        cursor = cursor >= kTitleMenuEntries - 1 ? 0 : cursor + 1;
    else if (DecidePressed())
        ChooseTitleEntry();
}

void FrontEnd::DrawTitle()
{
    if (frameCounter == 0)
        SpawnEntryDoors();
    // The logo grows from its top-left corner to 384 x 184 over 60 frames.
    const int32_t w = ToInt32(std::min(6.4 * frameCounter, 384.0));
    const int32_t h = ToInt32(std::min(3.07 * frameCounter, 184.0));
    GfxDrawImagePart(128, 40, 0, 0, w, h, titleLogoImage, 1, 0);
    const int32_t font = gGame.fonts.Get("MENULOGO");
    for (int32_t entry = 0; entry < kTitleMenuEntries; ++entry) {
        const bool chosen = entry == cursor;
        FntDrawString(360, 250 + 25 * entry, kEntryLabels[entry],
                      chosen ? GfxColor(255, 255, 255) : GfxColor(128, 128, 128), font,
                      chosen ? GfxColor(255, 0, 0) : GfxColor(128, 0, 0));
    }
    CountScreenFrame();
}

void FrontEnd::ReturnToTitle(int32_t entry)
{
    screen = FrontEndScreenTitle;
    cursor = entry;
    frameCounter = 1;
}

void FrontEnd::SpawnEntryDoors()
{
    gScreenEffectList.Spawn(0, 0, "FADEOUT", 0, 0, kFadeFrames);
    gScreenEffectList.Spawn(0, 0, "DOOR", 0, 1, 0);
}

void FrontEnd::CountScreenFrame()
{
    if (++frameCounter == kCounterWrap)
        frameCounter = 1;
}
