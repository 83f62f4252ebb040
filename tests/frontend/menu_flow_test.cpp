// A play started from the game's first pass through the menus, on the
// headless kit with the keyboard: logo, title, team, area and lap, then the
// StartPlay scene with the chosen team, stage and lap.
#include "play/player.h"
#include "play/stage_state.h"
#include "services/front_end.h"
#include "services/game.h"
#include "tests/frontend/front_end_fixture.h"
#include "tests/support/game_passes.h"

#include <string>

namespace {

using MenuFlowTest = FrontEndTest;
using namespace GamePasses;

}  // namespace

TEST_F(MenuFlowTest, TheMenusStartThePlayOfTheChosenTeamAreaAndLap)
{
    // Team 1 has cleared areas 0 and 1 and the final area, and has the
    // score for LAP 2 of area 2.
    std::vector<int32_t> flags(36, 0);
    flags[1] = flags[3] = flags[15] = 1;
    WriteCells32("Flags.svd", flags);
    WriteCells64("Score.svd", {0, 200000000000});
    struct {
        int32_t team = -1, stage = -1, lapTwo = -1, mode = -1;
    } started;
    gFakePlay.onStart = [&] {
        started = {gPlayer.team, gStageState.stage, gStageState.lapTwo, gStageState.mode};
    };
    auto on = [](int32_t screen) { return [screen] { return gFrontEnd.screen == screen; }; };

    Pass();
    ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd);
    ASSERT_TRUE(PassUntil(on(FrontEndScreenTitle), 211));
    Wait(5);
    GamePasses::Tap("Z");
    ASSERT_TRUE(PassUntil(on(FrontEndScreenPlayerSelect), 70));
    Wait(15);
    GamePasses::Tap("RIGHT");
    GamePasses::Tap("Z");
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenStageSelect);
    Wait(15);
    GamePasses::Tap("DOWN");
    Wait(2);
    GamePasses::Tap("DOWN");
    EXPECT_EQ(gFrontEnd.cursor, 2);
    GamePasses::Tap("Z");
    ASSERT_EQ(gFrontEnd.screen, FrontEndScreenLapSelect);
    Wait(15);
    GamePasses::Tap("DOWN");
    EXPECT_EQ(gFrontEnd.subCursor, 1);
    uint8_t z[256] = {};
    z[InputKeyCode("Z")] = 1;
    null().SetInput(z, 0);
    const int64_t presented = null().Presents();
    Pass();
    EXPECT_EQ(gGame.sceneState, SceneState::StartPlay);
    EXPECT_EQ(null().Presents(), presented);  // the pass that asks for a play is not shown
    Pass();
    EXPECT_EQ(gGame.sceneState, SceneState::Play);
    EXPECT_EQ(started.team, 1);
    EXPECT_EQ(started.stage, 6);
    EXPECT_EQ(started.lapTwo, 1);
    EXPECT_EQ(started.mode, 5);
    EXPECT_EQ(ReadCell32("System.svd", 0), 1);
}
