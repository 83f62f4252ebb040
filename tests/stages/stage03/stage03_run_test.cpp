// A whole play of stage 3, headless: an invulnerable player holding Shot
// from the first wave through the boss pair to the stage clear.
#include "services/save_file.h"
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage03RunTest = StageRunTest;

// The waves and waits hold the clock well past its count.
TEST_F(Stage03RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    const WholeStageRun run{.stage = 3, .clearClock = 2290, .cells = {2, 20}, .midbossClock = -1,
                            .bossClock = 2060, .stageClock = 2380, .moreFramesThan = 2380 + 1000,
                            .emptySaves = true, .releaseKeys = false};
    ExpectBothLapsReachTheClear(run, [](const RunResult&, const std::string& lap) {
        EXPECT_EQ(gSaveFile.ReadInt(kMusicFile, 5), 1) << lap;
    });
}

}  // namespace
