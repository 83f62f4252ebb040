// The ending of a last stage, one clock value at a time.
#include "stages/common/stage_ending.h"

#include "services/sound_manager.h"
#include "stages/common/stage_common.h"

namespace {

constexpr int32_t kEndingLayer = 9;
constexpr int32_t kFadeFrames = 120;
constexpr double kFadeInFrames = 60.0;
// This param slot is set to 1.0 by StartStaffRoll, and the wait step checks it.
constexpr int32_t kStaffRollFlag = 0;

bool InPlayback()
{
    return gGameStatus.replaying != 0;
}

void FadeIn()
{
    gEffectManager.Spawn(0.0, 0.0, "FADEIN", 0, kEndingLayer, kFadeInFrames, 0);
}

// The clock stays here for 120 frames while the music fades step by step.
void FadeToBlack(StageState& s)
{
    s.holdClock = 1;
    // The fade-out starts only while the timer is 0, in the first frame of the hold.
    if (s.waveTimer == 0)
        gEffectManager.Spawn(0.0, 0.0, "FADEOUT", 0, kEndingLayer, kFadeFrames, 0);
    s.waveTimer = s.waveTimer + 1;
    gSoundManager.FadeOutBgm(kFadeFrames);
    // The timer is raised before this test, so the clock is released in the 120th frame (the timer
    // goes from 119 to 120). FinishStage leaves in its 121st frame.
    if (s.waveTimer == kFadeFrames) {
        // In playback no fade-in follows, because the dialogue and staff-roll steps are skipped.
        if (!InPlayback())
            FadeIn();
        s.holdClock = 0;
    }
}

void OpenEndingTalk()
{
    gTalk.active = 1;
    gTalk.pictureMode = 1;
}

void StartStaffRoll(StageState& s)
{
    s.param[kStaffRollFlag] = 1.0;
    gEffectManager.Spawn(0.0, 0.0, "STAFFROLL", 0, kEndingLayer, 0.0, 0);
    FadeIn();
}

}  // namespace

namespace StageScript {

void RunEnding(StageState& s)
{
    // This clock and the return clock run in playback too. Only the steps between them are
    // skipped.
    if (s.stageClock == kEndingClock) {
        FadeToBlack(s);
        return;
    }
    if (s.stageClock == kEndingClock + 5) {
        ReturnToFrontEnd(s);
        return;
    }
    if (InPlayback())
        return;
    switch (s.stageClock - kEndingClock) {
    case 1: OpenEndingTalk(); break;
    // The scene was already opened by the previous step, so RunTalk does not open it again.
    case 2: RunTalk(s, false); break;
    case 3: StartStaffRoll(s); break;
    // The clock stays held while param[0] is still the 1.0 that StartStaffRoll left. It reaches
    // the return step only once that value changes.
    case 4: s.holdClock = s.param[kStaffRollFlag] == 1.0 ? 1 : 0; break;
    default: break;
    }
}

}  // namespace StageScript
