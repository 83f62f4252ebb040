/*
 * Puts every play global back to its process-start state and wraps each play test in that reset.
 * SetUp installs the layer hooks, takes a copy of the stage hook table and then resets the play
 * objects. TearDown resets them again and copies the saved table back, so hooks a test swaps in
 * never reach the next test.
 */
#include "tests/play/play_fixture.h"

#include "play/paused_play.h"
#include "play/screen_effects.h"
#include "services/calendar_clock.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/sound_manager.h"
#include "shell/layer_hooks.h"

#include <algorithm>

void ResetPlayObjects()
{
    gBulletManager.ClearAll();
    gEnemyManager.Clear();
    gItemManager.Clear();
    gPlayerShotManager.Clear();
    gEffectManager.Clear();
    gScreenEffectList = ScreenEffectList();
    gGameStatus = GameStatus();
    gStageState = StageState();
    gPlayer = Player();
    gBoss = Boss();
    gTalk = Talk();
    gPauseMenu = PauseMenu();
    DropKeptPlay();
    gFadeLock = 0;
    // The replay stream is closed before gInputState is replaced, so the assignment does not leave
    // an open replay file behind.
    gInputState.CloseReplayStream();
    gInputState = InputState();
    gGame.sceneState = SceneState::Play;
    gFrontEnd = FrontEnd();
    gSoundManager = SoundManager();
    gImageRegistry = ImageRegistry();
    gCalendarClock = SystemCalendarClock();
}

void PlayTest::SetUp()
{
    KitTest::SetUp();
    InstallLayerHooks();
    // The copy is taken after InstallLayerHooks, so TearDown restores the installed hooks, not an
    // empty table.
    std::copy(std::begin(gStageHooks), std::end(gStageHooks), savedHooks_);
    ResetPlayObjects();
}

void PlayTest::TearDown()
{
    ResetPlayObjects();
    std::copy(std::begin(savedHooks_), std::end(savedHooks_), gStageHooks);
    KitTest::TearDown();
}
