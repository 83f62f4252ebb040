// The start of a play and one play frame.
#include "play/play_scene.h"

#include "play/replay_start.h"
#include "play/stage_hooks.h"
#include "shell/input_state.h"
#include "shell/save_file.h"
#include "shell/sound_manager.h"

namespace {

constexpr int32_t kStartLives = 3;
constexpr int32_t kStartBombs = 3;
constexpr int32_t kStartPointValue = 10000;
constexpr int32_t kPlayFramesCell = 1;
// In the endings of stages 15 and 16 only the script runs on.
constexpr int32_t kEndingFirstStage = 15;
constexpr int32_t kEndingClock = 3400;
constexpr int32_t kFirstShotClock = 9;

bool Practice()
{
    return gGameStatus.practice != 0;
}

void ResetStageState()
{
    StageState& s = gStageState;
    for (double& p : s.param)
        p = 0.0;
    s.stageClock = 0;
    s.waveTimer = 0;
    s.rippleFrame = 0;
    s.holdClock = 0;
    s.backgroundSwitch = 0;
    // Zeroed after the release so that no later start releases it again.
    GfxDeleteHandle(s.movie, 0);
    s.movie = 0;
}

void ResetGameStatus()
{
    GameStatus& g = gGameStatus;
    g.lives = kStartLives;
    g.bombs = kStartBombs;
    g.score = 0;
    g.pointValue = kStartPointValue;
    g.graze = 0;
    g.connectActive = 0;
    g.playFrames = 0;
    g.bulletsToItems = 0;
    g.panelFrame = 0;
}

void ClearPlayObjects()
{
    gEnemyManager.Clear();
    gBulletManager.ClearAll();
    gPlayerShotManager.Clear();
    gItemManager.Clear();
}

void ReadStageRecords()
{
    const bool lapTwo = gStageState.lapTwo != 0;
    gGameStatus.hiScore = gSaveFile.ReadInt64(kScoreFile, StageScoreCell(gStageState.stage, lapTwo));
    if (Practice())
        gGameStatus.hiScore = 0;
    gGameStatus.playFrames = gSaveFile.ReadInt(kSystemFile, kPlayFramesCell);
}

bool InStageEnding()
{
    return gStageState.stage >= kEndingFirstStage && gStageState.stageClock > kEndingClock;
}

// Shots leave only from stage clock 10 on, never during a bomb or a
// dialogue; the hold count restarts whenever they do not.
void UpdateFiring()
{
    if (gPlayer.bombing == 0 && gTalk.active == 0 && gInputState.GetHeldFrames(InputAction::Shot) > 0 &&
        gStageState.stageClock > kFirstShotClock)
        gPlayer.FireShots();
    else
        gPlayer.shotTimer = 0;
}

// Only the first frame of a press counts.
void UpdateBombStart()
{
    if (gPlayer.bombing == 0 && gPlayer.dying == 0 && gTalk.active == 0 && gGameStatus.bombs >= 1 &&
        gInputState.GetHeldFrames(InputAction::Bomb) == 1)
        gPlayer.StartBomb();
}

void UpdatePlayer()
{
    gPlayer.Update();
    gPlayerShotManager.Update();
    if (gGameStatus.lives > 0) {
        UpdateFiring();
        UpdateBombStart();
    }
    if (gPlayer.bombing != 0)
        gPlayer.UpdateBomb();
}

void UpdateObjects()
{
    UpdatePlayer();
    gItemManager.Update();
    gBulletManager.UpdateBullets();
    gBulletManager.UpdateLasers();
    gEnemyManager.Update();
    if (gBoss.present != 0)
        gBoss.UpdateForStage();
}

}  // namespace

void PlayScene::Start()
{
    // A stream the last play left open is closed before anything else.
    gInputState.CloseReplayStream();
    ReplayHeader header;
    FILE* playback = nullptr;
    if (gGameStatus.replaying != 0) {
        playback = OpenPlaybackReplay(header);
        if (!playback) {
            ReturnToReplayList();
            return;
        }
    }
    ResetStageState();
    ResetGameStatus();
    gPauseMenu.ResetForPlay(Practice());
    gFadeLock = 0;
    gPlayer.Reset();
    if (Practice()) {
        gGameStatus.lives = 1;
        gGameStatus.bombs = 0;
    }
    ClearPlayObjects();
    gBoss.Start(0, 0, 0, " ", " ");
    gTalk.Reset();
    gEffectManager.Clear();
    if (!Practice())
        gSoundManager.DeleteBgm();
    GfxDeleteAllShaders();
    gStageState.LoadRippleShader();
    if (playback)
        StartPlayback(playback, header);
    else
        StartRecording();
    ReadStageRecords();
    gInputState.replayFrame = 0;
}

// The replay step, the pause and its menu and the boss timers join this
// frame as they are written; the order of what is here is final.
void PlayScene::Update()
{
    if (PlayPaused())
        return;
    if (!InStageEnding())
        UpdateObjects();
    gStageState.RunScript();
    if (gGameStatus.connectActive != 0 && gTalk.active == 0)
        gGameStatus.TickConnect();
    if (static_cast<uint64_t>(gGameStatus.score) > static_cast<uint64_t>(gGameStatus.hiScore))
        gGameStatus.hiScore = gGameStatus.score;
    if (gTalk.active == 0)
        ++gGameStatus.playFrames;
}
