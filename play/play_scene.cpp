// The start of a play and one play frame.
#include "play/play_scene.h"

#include "play/paused_play.h"
#include "play/replay_start.h"
#include "play/screen_effects.h"
#include "play/stage_hooks.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/numeric.h"
#include "services/play_counts.h"
#include "services/save_file.h"
#include "services/sound_manager.h"

#include <vector>

namespace {

constexpr int32_t kStartLives = 3;
constexpr int32_t kStartBombs = 3;
constexpr int32_t kStartPointValue = 10000;
constexpr int32_t kFirstShotClock = 9;
constexpr int32_t kFirstPauseClock = 30;
constexpr int32_t kMenuOpenLockFrames = 15;
constexpr int32_t kMenuRepeatLockFrames = 3;
// The screen effects of a playback stopped by Pause.
constexpr int32_t kFadeScreenLayer = 0;
constexpr int32_t kDoorScreenLayer = 1;
constexpr int32_t kPlaybackStopFadeFrames = 30;

bool Practice()
{
    return gGameStatus.practice != 0;
}

// Built on first use, so that values registered during static
// initialisation find it.
std::vector<double*>& StageValuesResetWithEveryPlay()
{
    static std::vector<double*> values;
    return values;
}

void ResetStageValues()
{
    for (double* value : StageValuesResetWithEveryPlay())
        *value = 0.0;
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

// Pause during playback ends it, on the replay list.
void StopPlayback()
{
    EndReplayPlayback(FrontEndScreenReplaySelect);
    ShowReplayListAfterPlayback();
}

void ReadStageRecords()
{
    const bool lapTwo = gStageState.lapTwo != 0;
    gGameStatus.hiScore = gSaveFile.ReadInt64(kScoreFile, StageScoreCell(gStageState.stage, lapTwo));
    if (Practice())
        gGameStatus.hiScore = 0;
    gGameStatus.playFrames = gSaveFile.ReadInt(kSystemFile, kPlayFramesCell);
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

// The clocks of the phase, then the stage's boss hook.
void UpdateBoss()
{
    if (gBoss.hidden == 0) {
        gBoss.TickTimer();
        if (gBoss.spellActive == 1) {
            gBoss.TickSpellClock();
            gBoss.DecayBonus();
        }
    }
    gBoss.UpdateForStage();
}

void UpdateObjects()
{
    UpdatePlayer();
    gItemManager.Update();
    gBulletManager.UpdateBullets();
    gBulletManager.UpdateLasers();
    gEnemyManager.Update();
    if (gBoss.present != 0)
        UpdateBoss();
}

// The first frame of a Pause press opens the menu, except under a fade and
// in the endings.
bool PauseOpensThisFrame()
{
    if (gStageState.stageClock <= kFirstPauseClock || gInputState.GetHeldFrames(InputAction::Pause) != 1 ||
        gPauseMenu.paused != 0 || gPauseMenu.gameOver != 0)
        return false;
    return gFadeLock == 0 && !gStageState.InEnding();
}

// Outside spell practice the music stops while the menu is up. The play is
// kept as it stands, to be put back when the menu closes.
void UpdatePauseEntry()
{
    if (!PauseOpensThisFrame())
        return;
    KeepPlayForPause();
    gPauseMenu.paused = 1;
    gPauseMenu.openLock = 1;
    gSoundManager.PlayEffect("PAUSE", 1.0);
    if (!Practice())
        gSoundManager.StopSlots(1, 1, 1);
}

// The menu's input locks count down while a menu is up.
void TickMenuLocks()
{
    PauseMenu& m = gPauseMenu;
    if (m.openLock != 0 && ++m.openFrames >= kMenuOpenLockFrames) {
        m.openLock = 0;
        m.openFrames = 0;
    }
    if (m.repeatLock != 0 && ++m.repeatFrames >= kMenuRepeatLockFrames) {
        m.repeatLock = 0;
        m.repeatFrames = 0;
    }
}

}  // namespace

bool ResetWithEveryPlay(double& value)
{
    StageValuesResetWithEveryPlay().push_back(&value);
    return true;
}

void EndReplayPlayback(int32_t frontEndScreen)
{
    gFrontEndSteps.loadScoreTotals();
    ClearPlayObjects();
    gEffectManager.Clear();
    gFrontEnd.screen = frontEndScreen;
    gGame.sceneState = SceneState::FrontEnd;
    gSoundManager.StopSlots(1, 1, 1);
    gInputState.CloseReplayStream();
    gGameStatus.replaying = 0;
}

void ShowReplayListAfterPlayback()
{
    gFrontEnd.screen = FrontEndScreenReplaySelect;
    gFrontEndSteps.playTitleMusic();
    gScreenEffectList.Spawn(0, 0, "FADEOUT", 0, kFadeScreenLayer, kPlaybackStopFadeFrames);
    gScreenEffectList.Spawn(0, 0, "DOOR", 0, kDoorScreenLayer, 0);
}

bool PlayScene::RunsPlayThisPass()
{
    if (gPauseMenu.paused != 0)
        return gPauseMenu.ResumesThisPass();
    return !PauseOpensThisFrame();
}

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
    ResetStageValues();
    ResetGameStatus();
    gPauseMenu.ResetForPlay(Practice());
    DropKeptPlay();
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

// The menu's own update joins this frame as it is written; the order of
// what is here is final.
void PlayScene::Update()
{
    if (gGameStatus.replaying == 1) {
        // Any frame of a Pause hold: the live input in the first round of a
        // pass, the replay's (which never holds Pause) in the others.
        if (gInputState.GetHeldFrames(InputAction::Pause) > 0) {
            StopPlayback();
            return;
        }
        gInputState.PlayReplayFrame();
    }
    UpdatePauseEntry();
    if (PlayPaused()) {
        TickMenuLocks();
        gPauseMenu.Update();
        if (PlayPaused())
            return;
        // The menu has closed: nothing that the passes with the menu up did
        // reaches the play, as in a playback, which never pauses.
        PutBackPlayAfterPause();
    }
    if (!gStageState.InEnding())
        UpdateObjects();
    gStageState.RunScript();
    if (gGameStatus.connectActive != 0 && gTalk.active == 0)
        gGameStatus.TickConnect();
    if (static_cast<uint64_t>(gGameStatus.score) > static_cast<uint64_t>(gGameStatus.hiScore))
        gGameStatus.hiScore = gGameStatus.score;
    // System.svd's play time wraps at its limit, as it always has.
    if (gTalk.active == 0)
        WrapIncrement(gGameStatus.playFrames);
}
