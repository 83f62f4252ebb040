// The end of a stage: the clear bonus, the fade-out, the results and the
// return to the front end.
#include "stages/common/stage_common.h"

#include "play/play_scene.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/numeric.h"
#include "services/play_counts.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kLifeBonus = 10000000;
constexpr int32_t kBombBonus = 1000000;
constexpr int32_t kCaptionLayer = 8;
constexpr int32_t kFadeLayer = 0;
constexpr int32_t kFadeFrames = 120;
constexpr int32_t kScreenFadeFrames = 30;

// The stage's high score only when this play set it; the clear flag and the
// play time always.
void WriteResults(const StageState& stage)
{
    // The cell depends on the stage and the lap, so each lap keeps its own high score and clear
    // flag.
    const int32_t cell = StageScoreCell(stage.stage, stage.lapTwo != 0);
    if (gGameStatus.score == gGameStatus.hiScore)
        gSaveFile.WriteInt64(kScoreFile, cell, gGameStatus.hiScore);
    gSaveFile.WriteInt(kFlagsFile, cell, 1);
    gSaveFile.WriteInt(kSystemFile, kPlayFramesCell, gGameStatus.playFrames);
}

}  // namespace

namespace StageScript {

void AwardClearBonus()
{
    // lives x 10,000,000 less 10,000,000 is computed in 32-bit wrapping arithmetic and only then
    // widened. With 3 lives and 2 bombs the score gains 20,000,000 + 2,000,000.
    const int32_t lives = WrapSub(WrapMul(gGameStatus.lives, kLifeBonus), kLifeBonus);
    const int32_t bombs = WrapMul(gGameStatus.bombs, kBombBonus);
    gGameStatus.score += static_cast<int64_t>(lives) + static_cast<int64_t>(bombs);
    // The bomb count goes to the caption as its parameter.
    gEffectManager.Spawn(0.0, 0.0, "STAGECLEAR", 0, kCaptionLayer, gGameStatus.bombs, 0);
}

void FinishStage(StageState& stage, bool fadeSecondBossThemeAlone)
{
    // The clock is held in every frame, so the end entry runs again and again, and waveTimer
    // serves as its frame count.
    stage.holdClock = 1;
    const int32_t t = stage.waveTimer;
    // The fade-out effect and the slot stop happen only in the first frame. The music fade below
    // runs in every frame.
    if (t == 0) {
        gEffectManager.Spawn(0.0, 0.0, "FADEOUT", 0, kFadeLayer, kFadeFrames, 0);
        if (fadeSecondBossThemeAlone)
            gSoundManager.StopSlots(1, 1, 0);
    }
    gSoundManager.FadeOutBgm(kFadeFrames);
    if (t == kFadeFrames)
        ReturnToFrontEnd(stage);
    // The count is stored after ReturnToFrontEnd, so it still moves on in the frame that leaves
    // the play.
    stage.waveTimer = t + 1;
}

void ReturnToFrontEnd(const StageState& stage)
{
    // The flag is read before it is cleared. Playback saves nothing; a live play writes its
    // results.
    const bool playback = gGameStatus.replaying != 0;
    if (playback)
        gGameStatus.replaying = 0;
    else
        WriteResults(stage);
    // The replay stream is closed on both paths.
    gInputState.CloseReplayStream();
    gGame.sceneState = SceneState::FrontEnd;
    // All three flags are set, so slots 0, 1 and 2 all stop, unlike the (1, 1, 0) that FinishStage
    // uses.
    gSoundManager.StopSlots(1, 1, 1);
    gSoundManager.ApplyBgmVolume();
    gFrontEndSteps.loadScoreTotals();
    // The playback flag captured above picks the screen, because gGameStatus.replaying is already
    // 0 by this point.
    if (playback)
        ShowReplayListAfterPlayback();
    else
        gFrontEnd.screen = FrontEndScreenSaveReplayQuestion;
}

}  // namespace StageScript
