// The ending after the final clear.
#include "stages/stage_ending.h"

#include "play/game_status.h"
#include "play/talk.h"
#include "shell/sound_manager.h"

namespace {

// Plays the ending across clock frames 3400 to 3405. At 3400 it holds the clock and counts
// waveTimer while music and screen fade to black over 120 frames, then releases the clock. Outside
// playback, 3401 opens the talk in picture mode, 3402 runs it, 3403 starts the staff roll with a
// fade-in, and 3404 holds the clock while param[0] stays 1. At 3405 it returns to the front end.
constexpr int32_t kEndingLayer = 9;
constexpr int32_t kFadeOutFrames = 120;
constexpr double kFadeInFrames = 60.0;

void FadeToBlack(StageState& stage)
{
    stage.holdClock = 1;
    if (stage.waveTimer == 0)
        gEffectManager.Spawn(0.0, 0.0, "FADEOUT", 0, kEndingLayer, kFadeOutFrames, 0);
    ++stage.waveTimer;
    gSoundManager.FadeOutBgm(kFadeOutFrames);
    if (stage.waveTimer == kFadeOutFrames) {
        if (gGameStatus.replaying == 0)
            gEffectManager.Spawn(0.0, 0.0, "FADEIN", 0, kEndingLayer, kFadeInFrames, 0);
        stage.holdClock = 0;
    }
}

void StartStaffRoll(StageState& stage)
{
    stage.param[0] = 1.0;
    gEffectManager.Spawn(0.0, 0.0, "STAFFROLL", 0, kEndingLayer, 0.0, 0);
    gEffectManager.Spawn(0.0, 0.0, "FADEIN", 0, kEndingLayer, kFadeInFrames, 0);
}

// The steps after the fade run outside playback only.
void RunEndingScene(StageState& stage)
{
    switch (stage.stageClock) {
    case 3401:
        gTalk.active = 1;
        gTalk.pictureMode = 1;
        break;
    case 3402: StageScript::RunTalk(stage, false); break;
    case 3403: StartStaffRoll(stage); break;
    // StartStaffRoll sets param[0] to 1, so the clock stays held here as long as param[0] keeps
    // that value.
    case 3404: stage.holdClock = stage.param[0] == 1.0 ? 1 : 0; break;
    default: break;
    }
}

}  // namespace

namespace StageScript {

void RunEnding(StageState& stage)
{
    if (stage.stageClock == 3400)
        FadeToBlack(stage);
    else if (stage.stageClock == 3405)
        ReturnToFrontEnd(stage);
    else if (gGameStatus.replaying == 0)
        RunEndingScene(stage);
}

}  // namespace StageScript
