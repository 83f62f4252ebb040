#include "tests/game/game_flow_fixture.h"

#include "play/game_status.h"
#include "play/pause_menu.h"
#include "play/play_scene.h"
#include "play/player.h"
#include "play/stage_hooks.h"
#include "play/talk.h"
#include "services/calendar_clock.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/save_file.h"
#include "shell/layer_hooks.h"
#include "tests/data/generated_data.h"
#include "tests/play/play_fixture.h"
#include "tools/harness/play_state_hash.h"

#include <algorithm>
#include <iterator>

using namespace GamePasses;

namespace {

// InvulnerableScript calls the scripts saved here, not gStageHooks, so once installed it never
// calls itself; TearDown restores gStageHooks from this copy.
StageHooks gSavedHooks[kStageCount] = {};

// The stage script runs after every object of the frame has collided: a
// hit dropped there never counts.
void InvulnerableScript(StageState& stage)
{
    // Stage numbers start at 1, so stage 1 uses slot 0. The saved script is called without a null
    // check, which is why MakePlayerInvulnerable installs this wrapper only where a script exists.
    gSavedHooks[stage.stage - 1].script(stage);
    gPlayer.hit = 0;
}

// Every play starts from the same seed and date.
std::time_t FixedTime()
{
    return 1797274913;
}

std::tm LocalTime(std::time_t t)
{
    // Only the current time is pinned; turning it into a local date still goes through the system
    // clock's own conversion.
    return SystemCalendarClock().toLocal(t);
}

constexpr int32_t kTitleWaitPasses = 70;      // GAME START waits 65 passes
constexpr int64_t kLogoPasses = 260;

}  // namespace

void GameFlowTest::SetUp()
{
    KitTest::SetUp();
    KitTraceEnable(false);
    InstallLayerHooks();
    std::copy(std::begin(gStageHooks), std::end(gStageHooks), gSavedHooks);
    ResetPlayObjects();
    gGame = Game();
    gCalendarClock = CalendarClock{FixedTime, LocalTime};
    CopyStandinData(dir->Path());
}

void GameFlowTest::TearDown()
{
    ExpectEveryCutInsideItsImage();
    gInputState.CloseReplayStream();
    // Restoring the hooks keeps the invulnerable wrappers from carrying over into the next test.
    std::copy(std::begin(gSavedHooks), std::end(gSavedHooks), gStageHooks);
    ResetPlayObjects();
    gGame = Game();
    KitTest::TearDown();
}

void GameFlowTest::HoldKeys(std::initializer_list<const char*> names)
{
    // The names are kept in held_ so that PlayUntilLeft can send them again after its dialogue
    // passes have changed the keys.
    held_ = names;
    SetKeys(held_);
}

void GameFlowTest::ReachTitle()
{
    ASSERT_TRUE(PassUntil([] { return gFrontEnd.screen == FrontEndScreenTitle; }, kLogoPasses));
    Wait(5);
}

void GameFlowTest::StartFromTitle(int32_t team, int32_t area)
{
    auto on = [](int32_t screen) { return [screen] { return gFrontEnd.screen == screen; }; };
    ASSERT_EQ(gFrontEnd.cursor, TitleMenuGameStart);
    Tap("Z");
    ASSERT_TRUE(PassUntil(on(FrontEndScreenPlayerSelect), kTitleWaitPasses));
    Wait(kMenuLockPasses);
    // Only one Right press is made, so only a team one step right of the starting cursor can be
    // reached; the assert below catches any other team.
    if (gFrontEnd.cursor != team)
        Tap("RIGHT");
    ASSERT_EQ(gFrontEnd.cursor, team);
    Tap("Z");
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenStageSelect);
    Wait(kMenuLockPasses);
    for (int32_t a = 0; a < area; ++a) {
        Tap("DOWN");
        Wait(kMenuLockPasses);
    }
    ASSERT_EQ(gFrontEnd.cursor, area);
    Tap("Z");
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenLapSelect);
    Wait(kMenuLockPasses);
    Tap("Z");
    ASSERT_TRUE(PassUntil([] { return gGame.sceneState == SceneState::Play; }, 5));
}

void GameFlowTest::BackToTitleFromAreaSelect()
{
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenStageSelect);
    Wait(kMenuLockPasses);
    Tap("X");
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenPlayerSelect);
    Wait(kMenuLockPasses);
    Tap("X");
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenTitle);
    // The Z of the next StartFromTitle is tapped only after gameStartPending has dropped to 0.
    ASSERT_TRUE(PassUntil([] { return gFrontEnd.gameStartPending == 0; }, kTitleWaitPasses));
    Wait(kMenuLockPasses);
}

void GameFlowTest::PlayUntilLeft(int64_t max, std::vector<uint64_t>* digests, const std::function<bool()>& stop)
{
    for (int64_t i = 0; i < max && gGame.sceneState == SceneState::Play; ++i) {
        if (stop && stop())
            return;
        // During a dialogue outside a playback, Z is pressed on even passes and released on odd
        // ones, so each press is a new press; in a playback the held keys are sent as usual.
        if (gTalk.active != 0 && gGameStatus.replaying == 0)
            SetKeys(i % 2 == 0 ? std::vector<const char*>{"Z"} : std::vector<const char*>{});
        else
            SetKeys(held_);
        // This is sampled before Pass, which can end the play or raise the game over. Digests are
        // kept only for passes that ran a play frame, so a recording and its playback line up
        // frame by frame.
        const bool runs = PlayScene::RunsPlayThisPass() && !gPauseMenu.gameOver;
        Pass();
        if (testing::Test::HasFatalFailure())
            return;
        if (runs && digests)
            digests->push_back(PlayStateHash());
    }
}

void GameFlowTest::MakePlayerInvulnerable()
{
    // Stages without a script keep their null hook.
    for (int32_t s = 0; s < kStageCount; ++s)
        if (gSavedHooks[s].script)
            gStageHooks[s].script = InvulnerableScript;
}

int32_t GameFlowTest::FlagCell(int32_t cell)
{
    return gSaveFile.ReadInt(kFlagsFile, cell);
}
