// The first two areas through the game's menus: stage 1 cleared with team 0
// and stage 2 with team 1 open the second area for each team, whose stages
// (3 and 4) are then chosen and played to their clear. The player cannot be
// hit; Shot is held through the plays.
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "play/stage_state.h"
#include "play/talk.h"
#include "services/front_end.h"
#include "services/game.h"
#include "tests/game/game_flow_fixture.h"

#include <filesystem>

using namespace GamePasses;

namespace {

constexpr int64_t kLongestStage = 60 * 60 * 10;

class AreaUnlockFlowTest : public GameFlowTest {
protected:
    // Plays the chosen stage with Shot held to its clear, then answers the
    // save question "no": back on the area select.
    void ClearStage(int32_t stage)
    {
        ASSERT_EQ(gStageState.stage, stage);
        ASSERT_EQ(gGameStatus.replaying, 0);
        HoldKeys({"Z"});
        PlayUntilLeft(kLongestStage);
        HoldKeys({});
        ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << "stage " << stage << " did not end: clock " << gStageState.stageClock << " lives " << gGameStatus.lives << " over " << int(gPauseMenu.gameOver) << " paused " << int(gPauseMenu.paused) << " talk " << int(gTalk.active);
        ASSERT_EQ(gFrontEnd.screen, FrontEndScreenSaveReplayQuestion) << "stage " << stage;
        Wait(kMenuLockPasses);
        Tap("DOWN");
        Tap("Z");
        ASSERT_EQ(gFrontEnd.screen, FrontEndScreenStageSelect);
        EXPECT_FALSE(std::filesystem::exists("SAVEDATA/Replay.svd"));
    }

    void Play(int32_t team, int32_t area, int32_t stage)
    {
        StartFromTitle(team, area);
        ASSERT_FALSE(HasFatalFailure());
        ClearStage(stage);
        ASSERT_FALSE(HasFatalFailure());
        BackToTitleFromAreaSelect();
    }
};

}  // namespace

TEST_F(AreaUnlockFlowTest, ClearingTheFirstAreaOpensTheSecondForEachTeam)
{
    MakePlayerInvulnerable();
    ReachTitle();
    ASSERT_FALSE(HasFatalFailure());

    Play(0, 0, 1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(FlagCell(0), 1);
    EXPECT_EQ(FlagCell(1), 0);

    Play(1, 0, 2);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(FlagCell(1), 1);

    Play(0, 1, 3);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(FlagCell(2), 1);

    Play(1, 1, 4);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(FlagCell(3), 1);
    EXPECT_EQ(FlagCell(4), 0);
}
