// The ways out of the pause and game-over menu.
#include "play/pause_menu_exits.h"

#include "platform/base/fs.h"
#include "play/stage_hooks.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/numeric.h"
#include "services/play_counts.h"
#include "services/replay_header.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kLayeredThemeStage = 5;

bool Practice()
{
    return gGameStatus.practice != 0;
}

// A score that pushed the high score up writes it; spell practice keeps none.
void SaveHighScore()
{
    if (Practice() || gGameStatus.score != gGameStatus.hiScore)
        return;
    gSaveFile.WriteInt64(kScoreFile, StageScoreCell(gStageState.stage, gStageState.lapTwo != 0),
                         gGameStatus.hiScore);
}

void SavePlayTime()
{
    gSaveFile.WriteInt(kSystemFile, kPlayFramesCell, gGameStatus.playFrames);
}

void ClearPlayField()
{
    gEnemyManager.Clear();
    gBulletManager.ClearAll();
    gPlayerShotManager.Clear();
    gItemManager.Clear();
    gEffectManager.Clear();
}

// The stream is closed before its file goes.
void DeleteRecording()
{
    gInputState.CloseReplayStream();
    FsRemove(kReplayFile);
}

int32_t ScreenAfterPlay(bool afterGameOver, bool wasReplaying)
{
    if (Practice())
        return FrontEndScreenSpellPractice;
    if (afterGameOver && !wasReplaying)
        return FrontEndScreenSaveReplayQuestion;
    return FrontEndScreenTitle;
}

}  // namespace

void LeavePlayToTitle()
{
    const bool afterGameOver = gPauseMenu.gameOver != 0;
    const bool wasReplaying = gGameStatus.replaying != 0;
    if (!wasReplaying) {
        SaveHighScore();
        SavePlayTime();
        if (afterGameOver) {
            gInputState.WriteReplayEnd();
            gInputState.CloseReplayStream();
        }
    } else {
        gGameStatus.replaying = 0;
        if (afterGameOver)
            gInputState.CloseReplayStream();
    }
    gFrontEndSteps.loadScoreTotals();
    ClearPlayField();
    if (!afterGameOver)
        DeleteRecording();
    gFrontEnd.screen = ScreenAfterPlay(afterGameOver, wasReplaying);
    gGame.sceneState = SceneState::FrontEnd;
    gSoundManager.StopSlots(1, 1, 1);
    // Spell practice goes back to its screen with the title music.
    if (Practice())
        gFrontEndSteps.playTitleMusic();
}

void RestartPlay()
{
    SaveHighScore();
    SavePlayTime();
    ClearPlayField();
    gGame.sceneState = SceneState::StartPlay;
    if (!Practice()) {
        gSoundManager.StopSlots(1, 1, 1);
    } else if (gStageState.stage == kLayeredThemeStage) {
        // The first of the stage's two boss themes is the one heard.
        gSoundManager.SetSlotVolume(1, ToInt32(gSoundManager.bgmVolume));
        gSoundManager.SetSlotVolume(2, 0);
    }
    DeleteRecording();
}
