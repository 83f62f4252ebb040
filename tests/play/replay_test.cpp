// Replay records and their playback: what a recorded pass writes, how the
// playback step sets the pad counters, its end at the end marker, and what
// damaged replay files do (never a crash, a hang or a read of a closed
// stream).
#include "play/pause_menu.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/input_state.h"
#include "services/replay_header.h"
#include "tests/play/object_helpers.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int32_t kDefaultButtons[kInputActionCount] = {1, 3, 2, 0, 5, 4, 11, 7, 13};
constexpr int32_t kShotButton = 5;
constexpr int32_t kSlowButton = 11;
constexpr int32_t kPauseButton = 7;

std::string Bytes(const std::vector<int32_t>& cells)
{
    std::string bytes(4 * cells.size(), '\0');
    std::memcpy(bytes.data(), cells.data(), bytes.size());
    return bytes;
}

class ReplayTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        for (int32_t a = 0; a < kInputActionCount; ++a)
            gInputState.SetActionButton(a, kDefaultButtons[a]);
    }

    // A playback of the records (header first) that has just started.
    void StartPlayback(const std::string& records)
    {
        dir->WriteFile("play.rpy", Bytes({0, 1, 0, 0, 1, 24, 1, 1, 0, 0}) + records);
        gInputState.replayFile = std::fopen("play.rpy", "rb");
        ASSERT_NE(gInputState.replayFile, nullptr);
        std::fseek(gInputState.replayFile, kReplayHeaderBytes, SEEK_SET);
        gInputState.replayFrame = 0;
        gGameStatus.replaying = 1;
        gGame.sceneState = SceneState::Play;
    }

    static std::vector<int32_t> Pads(std::initializer_list<int32_t> buttons)
    {
        std::vector<int32_t> out;
        for (int32_t b : buttons)
            out.push_back(gInputState.padHold[b]);
        return out;
    }
};

TEST_F(ReplayTest, ARecordedPassWritesOneRecordPerHeldAction)
{
    gInputState.replayFile = std::fopen("rec.bin", "w+b");
    ASSERT_NE(gInputState.replayFile, nullptr);
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Skip), 16);  // a damaged binding
    gInputState.RecordReplayFrame();  // nothing held
    gInputState.padHold[kShotButton] = 1;
    gInputState.padHold[kSlowButton] = 57;
    gInputState.RecordReplayFrame();
    gInputState.padHold[kSlowButton] = 0;
    gInputState.padHold[kShotButton] = 2;
    gInputState.RecordReplayFrame();
    gInputState.WriteReplayEnd();
    gInputState.CloseReplayStream();
    EXPECT_EQ(dir->ReadFile("rec.bin"), Bytes({1, 4, 1, 1, 6, 57, 2, 4, 2, -1}));
    EXPECT_EQ(gInputState.replayFrame, 3);
    EXPECT_EQ(Calls(KitOp::SysDebugPrintf).size(), 3u);  // the damaged binding, once a pass

    // Without a stream (no SAVEDATA) the passes only count.
    gInputState.RecordReplayFrame();
    gInputState.WriteReplayEnd();
    EXPECT_EQ(gInputState.replayFrame, 4);
}

// Records drive the buttons bound now; Pause is never replayed; a frame
// without records leaves every counter 0; the keyboard stays live.
TEST_F(ReplayTest, PlaybackSetsTheRecordedCountsOnTheButtonsBoundNow)
{
    StartPlayback(Bytes({0, 4, 1, 0, 7, 1, 0, 6, 3, 2, 4, 2}));
    gInputState.SetActionButton(static_cast<int32_t>(InputAction::Shot), 2);
    gInputState.keyHold[KitKeyZ] = 9;
    gInputState.padHold[kShotButton] = 40;
    gInputState.PlayReplayFrame();
    EXPECT_EQ(Pads({2, kShotButton, kSlowButton, kPauseButton}), (std::vector<int32_t>{1, 0, 3, 0}));
    gInputState.PlayReplayFrame();
    EXPECT_EQ(Pads({2, kSlowButton}), (std::vector<int32_t>{0, 0}));
    gInputState.PlayReplayFrame();
    EXPECT_EQ(Pads({2, kSlowButton}), (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(gInputState.replayFrame, 3);
    EXPECT_EQ(gInputState.keyHold[KitKeyZ], 9);
}

TEST_F(ReplayTest, DamagedRecordsEndTheInputAndThePlaybackGoesOn)
{
    struct Case {
        const char* name;
        std::string records;
        int32_t slowButton;
        std::vector<int32_t> shotPerFrame;
    };
    const Case cases[] = {
        {"no records at all", "", kSlowButton, {0, 0, 0}},
        {"a record cut short", Bytes({0, 4}), kSlowButton, {0, 0, 0}},
        {"a value cut short", Bytes({0, 4, 7, 1}) + std::string("\x04\x00", 2), kSlowButton, {7, 0, 0}},
        {"an unknown action", Bytes({0, 12, 5, 0, 4, 3, 1, 9, 1, 1, 4, 1}), kSlowButton, {3, 1, 0}},
        {"records back in time", Bytes({1, 4, 1, 0, 4, 9, 2, 4, 5}), kSlowButton, {0, 1, 0}},
        {"an action bound to no button", Bytes({0, 6, 3, 0, 4, 2}), 16, {2, 0, 0}},
    };
    for (const Case& c : cases) {
        StartPlayback(c.records);
        gInputState.SetActionButton(static_cast<int32_t>(InputAction::Slow), c.slowButton);
        for (size_t f = 0; f < c.shotPerFrame.size(); ++f) {
            gInputState.PlayReplayFrame();
            EXPECT_EQ(gInputState.padHold[kShotButton], c.shotPerFrame[f]) << c.name << ", frame " << f;
        }
        EXPECT_EQ(gInputState.replayFrame, 3) << c.name;
        EXPECT_EQ(gGameStatus.replaying, 1) << c.name;
        EXPECT_EQ(gGame.sceneState, SceneState::Play) << c.name;
        gInputState.CloseReplayStream();
    }
}

// Once the game-over menu is up, the end marker ends the playback on the
// title, wherever in a record it stands; the step stops at once (the stream
// is not read once closed) and the rest of the frame runs without input.
// Reached before the game over (nothing was held in the play's last
// frames), it holds the playback on it with no input until then.
TEST_F(ReplayTest, TheEndMarkerEndsThePlaybackOnTheTitleOnceTheGameIsOver)
{
    struct Case {
        const char* name;
        std::vector<int32_t> records;
        std::vector<int32_t> shotPerFrame;
    };
    const Case cases[] = {
        {"in place of a frame", {0, 4, 1, 1, 4, 2, -1, 2, 4, 3}, {1, 2, 0, 0, 0}},
        {"in place of an action", {0, -1, 4, 1}, {0, 0, 0, 0, 0}},
        {"in place of a hold count", {0, 4, -1, 0, 5, 1}, {0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        StartPlayback(Bytes(c.records));
        SpawnReadyBullet({});
        gFrontEnd.screen = FrontEndScreenReplaySelect;
        std::vector<int32_t> shots;
        for (int32_t f = 0; f < 5; ++f) {
            gInputState.PlayReplayFrame();
            shots.push_back(gInputState.padHold[kShotButton]);
        }
        EXPECT_EQ(shots, c.shotPerFrame) << c.name;
        EXPECT_EQ(gInputState.replayFrame, 5) << c.name;
        EXPECT_EQ(gGameStatus.replaying, 1) << c.name;

        gPauseMenu.gameOver = 1;
        gInputState.PlayReplayFrame();
        EXPECT_EQ(gInputState.replayFrame, 5) << c.name;
        EXPECT_EQ(gInputState.replayFile, nullptr) << c.name;
        EXPECT_EQ(gGameStatus.replaying, 0) << c.name;
        EXPECT_EQ(gGame.sceneState, SceneState::FrontEnd) << c.name;
        EXPECT_EQ(gFrontEnd.screen, FrontEndScreenTitle) << c.name;
        EXPECT_EQ(gBulletManager.bulletCount, 0) << c.name;
        EXPECT_EQ(Pads({kShotButton}), std::vector<int32_t>{0}) << c.name;
        gPauseMenu.gameOver = 0;
        gGame.sceneState = SceneState::Play;
    }
}

}  // namespace
