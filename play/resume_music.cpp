// The music after the pause.
#include "play/resume_music.h"

#include "play/boss.h"
#include "play/game_status.h"
#include "play/stage_state.h"
#include "play/talk.h"
#include "services/sound_manager.h"

#include <cstdint>

namespace {

constexpr int32_t kStageCount = 16;
// Loop positions handed to PlaySlot, indexed by stage - 1: stage 1 reads entry 0, stage 16 entry
// 15.
constexpr int32_t kBossLoopMs[kStageCount] = {7171,  22153, 12001, 13091, 20571, 22516, 3037,  25263,
                                              14815, 38899, 17528, 19200, 12080, 21333, 29080, 7058};
constexpr int32_t kStageLoopMs[kStageCount] = {20270, 8784,  8887,  14546, 33103, 20869, 20281, 20281,
                                               14546, 20270, 20869, 8887,  8784,  33103, 50526, 50526};
// Stage 16's tune begins only at this clock.
constexpr int32_t kStage16MusicClock = 581;

void ResumeBossMusic(int32_t stage)
{
    const int32_t loopMs = kBossLoopMs[stage - 1];
    // Stage 5 restarts both boss slots with slot 2 silenced, but restarts nothing while a spell is
    // active.
    if (stage == 5) {
        if (gBoss.spellActive != 0)
            return;
        gSoundManager.PlaySlot(loopMs, 1);
        gSoundManager.PlaySlot(loopMs, 2);
        gSoundManager.SetSlotVolume(2, 0);
        return;
    }
    gSoundManager.PlaySlot(loopMs, 1);
    if (stage != 14)
        return;
    gSoundManager.PlaySlot(loopMs, 2);
    if (gGameStatus.practice != 0)
        return;
    // Outside practice, one of stage 14's two slots is muted: with phasesLeft 5 or a talk running
    // slot 2 is silent, with 4 or fewer phases slot 1 is.
    if (gBoss.phasesLeft > 4 || gTalk.active != 0)
        gSoundManager.SetSlotVolume(2, 0);
    else
        gSoundManager.SetSlotVolume(1, 0);
}

}  // namespace

void ResumeStageMusic()
{
    const int32_t stage = gStageState.stage;
    // This guards both tables: a stage outside 1..16 resumes no music.
    if (stage < 1 || stage > kStageCount)
        return;
    if (gBoss.bossMusicOn != 0 || gGameStatus.practice != 0) {
        ResumeBossMusic(stage);
        return;
    }
    // Stage 16 resumes nothing before that clock.
    if (stage == 16 && gStageState.stageClock < kStage16MusicClock)
        return;
    gSoundManager.PlaySlot(kStageLoopMs[stage - 1], 0);
}
