// A whole play of stage 1, headless: an invulnerable player holding Shot
// from the first wave through the midboss and the boss to the stage clear,
// every frame updated and drawn. The fights end at once here; their own
// tests drive them.
#include "services/game.h"
#include "services/save_file.h"
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage01RunTest = StageRunTest;

TEST_F(Stage01RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    const WholeStageRun run{.stage = 1, .clearClock = 2230, .cells = {0, 18}, .midbossClock = 800,
                            .bossClock = 1999, .stageClock = 2320, .moreFramesThan = 2320,
                            .emptySaves = true, .releaseKeys = false};
    ExpectBothLapsReachTheClear(run, [](const RunResult&, const std::string& lap) {
        EXPECT_EQ(gStageState.waveTimer, 121) << lap;
        // The play-time count of the last frame follows its script.
        EXPECT_EQ(gSaveFile.ReadInt(kSystemFile, 1), gGameStatus.playFrames - 1) << lap;
    });
}

}  // namespace
