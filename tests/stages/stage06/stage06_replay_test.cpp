// A play of stage 6's watching balls on the harness: the balls fire by the
// directions the player holds, so a recording plays back to the same state
// in every frame only if the playback feeds them the recorded input; a
// pause in the middle, with a direction let go while the menu is up,
// changes nothing.
#include "stages/stage06/stage06.h"
#include "tests/play/play_harness.h"

#include <vector>

namespace {

// At clock 5, balls watching Left and Right, and two circling balls on the
// top and right edges.
void SpawnWatchingBalls(StageState& stage)
{
    if (stage.stageClock != 5)
        return;
    BulletSpawn ball = Stage06Shot("OODAMAG", 3, 15.0, 22.5, 30.0);
    ball.uncancellable = 1;
    ball.behaviour = "TOROI";
    for (const int32_t y : {100, 200}) {
        ball.param = 3;
        SpawnShot(64, y, ball);
        ball.param = 4;
        SpawnShot(384, y, ball);
    }
    ball.behaviour = "TOROI2";
    ball.param = 1;
    SpawnShot(64, 48, ball);
    ball.param = 4;
    SpawnShot(384, 48, ball);
}

void BallScript(StageState& stage)
{
    SpawnWatchingBalls(stage);
    AdvanceStageClock(stage);
}

constexpr const char* kInput =
    "0 Z\n"
    "150 Z LEFT\n"
    "200 Z LEFT ESC\n"
    "201 Z LEFT\n"
    "210 Z\n"
    "230 Z ESC\n"
    "231 Z RIGHT\n"
    "300 Z UP\n"
    "360 Z LEFT DOWN\n"
    "420 Z\n";

class Stage06ReplayTest : public PlayHarnessTest {
protected:
    // The stage's own row goes back after the test, for the tests that run
    // after it in the same process.
    void TearDown() override
    {
        gStageHooks[5] = savedRow_;
        PlayHarnessTest::TearDown();
    }

    static void UseBallStage()
    {
        gStageHooks[5] = {Stage06UpdateBullet, EmptyStageHook, BallScript,    EmptyStageHook,
                          EmptyStageHook,      EmptyStageHook, EmptyStageHook};
    }

private:
    const StageHooks savedRow_ = gStageHooks[5];
};

TEST_F(Stage06ReplayTest, BallsAnswerTheRecordedDirectionsInPlayback)
{
    UseBallStage();
    PlayCheckOptions options;
    options.stage = 6;
    options.fixedSeed = true;
    options.seed = 606;
    options.invulnerable = true;
    options.inputScript = kInput;
    StartPlay(options);
    Run(500);
    const std::vector<uint64_t> recorded = digests;
    const int32_t fired = gBulletManager.nextId;
    EndPlay("Replay1.rpy");
    ASSERT_GT(fired, 6 + 20);  // the balls fired
    ASSERT_GT(recorded.size(), 400u);

    UseBallStage();
    PlayCheckOptions back;
    back.playback = "Replay/Replay1.rpy";
    back.invulnerable = true;
    StartPlay(back);
    Run(static_cast<int64_t>(recorded.size()));
    EXPECT_EQ(digests, recorded);
    EXPECT_EQ(gBulletManager.nextId, fired);
}

}  // namespace
