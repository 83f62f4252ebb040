// The front end's state object: its per-frame update and the scene drawing.
#include "services/front_end.h"

#include "platform/kit.h"
#include "play/screen_effects.h"

namespace {

// The decide lock ignores Shot and Bomb for 15 frames: set in frame F, it blocks F+1..F+14.
constexpr int32_t kDecideLockFrames = 15;
// With a limit of 3, a move taken in frame F blocks moves in F+1 and F+2, and the next move can
// act in F+3.
constexpr int32_t kRepeatLockFrames = 3;

// A lock set in frame F blocks frames F+1 .. F+limit-1.
void TickLock(uint8_t& lock, int32_t& timer, int32_t limit)
{
    // The timer only counts while the lock is set.
    if (!lock)
        return;
    // Resetting the timer to 0 makes the next lock count its full length again.
    if (++timer >= limit) {
        lock = 0;
        timer = 0;
    }
}

using ScreenStep = void (FrontEnd::*)();

// The Logo has no logic: its timing lives in its drawing.
constexpr ScreenStep kScreenLogic[kFrontEndScreenCount] = {
    nullptr,
    &FrontEnd::UpdateTitle,
    &FrontEnd::UpdatePlayerSelect,
    &FrontEnd::UpdateStageSelect,
    &FrontEnd::UpdateLapSelect,
    &FrontEnd::UpdateResult,
    &FrontEnd::UpdateReplaySelect,
    &FrontEnd::UpdateMusicRoom,
    &FrontEnd::UpdateOption,
    &FrontEnd::UpdateSaveReplayQuestion,
    &FrontEnd::UpdateReplaySave,
    &FrontEnd::UpdateSpellPractice,
    &FrontEnd::UpdateGallery,
    &FrontEnd::UpdateGalleryViewer,
};

// Both tables are indexed by the screen value, so their order must follow the screen numbering.
// Every screen, the Logo included, has a drawer.
constexpr ScreenStep kScreenDrawers[kFrontEndScreenCount] = {
    &FrontEnd::DrawLogo,
    &FrontEnd::DrawTitle,
    &FrontEnd::DrawPlayerSelect,
    &FrontEnd::DrawStageSelect,
    &FrontEnd::DrawLapSelect,
    &FrontEnd::DrawResult,
    &FrontEnd::DrawReplaySelect,
    &FrontEnd::DrawMusicRoom,
    &FrontEnd::DrawOption,
    &FrontEnd::DrawSaveReplayQuestion,
    &FrontEnd::DrawReplaySave,
    &FrontEnd::DrawSpellPractice,
    &FrontEnd::DrawGallery,
    &FrontEnd::DrawGalleryViewer,
};

// Guards both table lookups, so an out-of-range screen runs no logic and draws no scene.
bool IsScreen(int32_t screen)
{
    return screen >= 0 && screen < kFrontEndScreenCount;
}

}  // namespace

void FrontEnd::Update()
{
    // The locks tick before the screen logic. A lock that this frame's logic sets therefore starts
    // counting in the next frame.
    TickLock(decideLock, decideLockTimer, kDecideLockFrames);
    TickLock(repeatLock, repeatLockTimer, kRepeatLockFrames);
    if (IsScreen(screen) && kScreenLogic[screen])
        (this->*kScreenLogic[screen])();
}

void FrontEnd::Draw()
{
    // The Logo screen draws its own white page instead of the shared background image.
    if (screen != FrontEndScreenLogo)
        GfxDrawImage(0, 0, backgroundImage, 1);
    else
        DrawLogoBackground();
    // Layer 1 effects are drawn between the background and the scene, and layer 0 effects are
    // drawn over the scene.
    gScreenEffectList.RunLayer(1);
    if (IsScreen(screen))
        (this->*kScreenDrawers[screen])();
    gScreenEffectList.RunLayer(0);
}
