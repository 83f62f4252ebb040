// A play kept as a replay and played back from the replay list, all through
// the game's menus: stage 1 until the game-over menu, back to the title,
// the recording saved into slot 3, then slot 3 chosen and played to its end.
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "services/front_end.h"
#include "services/game.h"
#include "tests/game/game_flow_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace GamePasses;

namespace {

constexpr int64_t kLongestPlay = 60 * 60 * 20;

std::string FileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ReplaySlotFlowTest : public GameFlowTest {
protected:
    bool On(int32_t screen) const
    {
        return gGame.sceneState == SceneState::FrontEnd && gFrontEnd.screen == screen;
    }

    // The cursor of a two-row question brought onto the first row.
    void AnswerYes(int32_t* cursor)
    {
        if (*cursor != 0)
            Tap("UP");
        ASSERT_EQ(*cursor, 0);
        Tap("Z");
    }
};

}  // namespace

TEST_F(ReplaySlotFlowTest, AGameOverKeptInSlotThreePlaysBackToTheSameStates)
{
    ReachTitle();
    StartFromTitle(0, 0);
    ASSERT_FALSE(HasFatalFailure());

    // The player stands still until the last life is lost.
    std::vector<uint64_t> recorded;
    PlayUntilLeft(kLongestPlay, &recorded, [] { return gPauseMenu.gameOver != 0; });
    ASSERT_EQ(gPauseMenu.gameOver, 1) << "no game over within " << kLongestPlay << " passes"
        << " (lives " << gGameStatus.lives << ")";
    ASSERT_GT(recorded.size(), 600u);

    // The game-over menu: "title", then "yes".
    Wait(kMenuLockPasses);
    ASSERT_EQ(gPauseMenu.cursor, 0);
    Tap("Z");
    Wait(kMenuLockPasses);
    AnswerYes(&gPauseMenu.cursor);
    ASSERT_TRUE(On(FrontEndScreenSaveReplayQuestion));
    const std::string recording = FileBytes("SAVEDATA/Replay.svd");
    ASSERT_GT(recording.size(), 16u);

    // Keep it: the save list, slot 3.
    Wait(kMenuLockPasses);
    AnswerYes(&gFrontEnd.cursor);
    ASSERT_TRUE(On(FrontEndScreenReplaySave));
    Wait(kMenuLockPasses);
    Tap("DOWN");
    Wait(kMenuLockPasses);
    Tap("DOWN");
    ASSERT_EQ(gFrontEnd.cursor, 2);
    Tap("Z");
    EXPECT_EQ(FileBytes("Replay/Replay3.rpy"), recording);
    EXPECT_FALSE(std::filesystem::exists("Replay/Replay1.rpy"));

    // Leaving the save list drops the recording; back to the title.
    Wait(kMenuLockPasses);
    Tap("X");
    ASSERT_TRUE(On(FrontEndScreenStageSelect));
    EXPECT_FALSE(std::filesystem::exists("SAVEDATA/Replay.svd"));
    BackToTitleFromAreaSelect();
    ASSERT_FALSE(HasFatalFailure());

    // The replay list, slot 3.
    for (int32_t i = 0; i < TitleMenuReplay; ++i) {
        Tap("DOWN");
        Wait(kMenuLockPasses);
    }
    ASSERT_EQ(gFrontEnd.cursor, TitleMenuReplay);
    Tap("Z");
    ASSERT_TRUE(PassUntil([this] { return On(FrontEndScreenReplaySelect); }, 80));
    EXPECT_NE(gFrontEnd.replaySlotLines[2].find("TEAM-A　LAP-1　STAGE1"), std::string::npos)
        << gFrontEnd.replaySlotLines[2];
    EXPECT_EQ(gFrontEnd.replaySlotLines[0], "--/--/--　--:--　------　-----　------");
    Wait(kMenuLockPasses);
    Tap("DOWN");
    Wait(kMenuLockPasses);
    Tap("DOWN");
    ASSERT_EQ(gFrontEnd.cursor, 2);
    Wait(kMenuLockPasses);
    Tap("Z");
    ASSERT_TRUE(PassUntil([] { return gGame.sceneState == SceneState::Play; }, 5))
        << "the playback did not start";
    ASSERT_EQ(gGameStatus.replaying, 1);

    std::vector<uint64_t> played;
    HoldKeys({});
    PlayUntilLeft(kLongestPlay, &played);
    ASSERT_EQ(gGame.sceneState, SceneState::FrontEnd) << "the playback did not end";
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenTitle);
    EXPECT_EQ(gGameStatus.replaying, 0);
    ASSERT_EQ(played.size(), recorded.size());
    for (size_t f = 0; f < played.size(); ++f)
        ASSERT_EQ(played[f], recorded[f]) << "the playback left the recorded play at frame " << f;
}
