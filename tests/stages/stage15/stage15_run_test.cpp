// A whole play of stage 15, headless: an invulnerable player holding Shot
// from the first wave through both fights, the clear and the ending of
// team 0 back to the front end. The fights end at once here.
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage15RunTest = StageRunTest;

TEST_F(Stage15RunTest, InvulnerablePlayerHoldingShotReachesTheEndingAndTheFrontEnd)
{
    const WholeStageRun run{.stage = 15, .clearClock = 3280, .frameLimit = 40000, .cells = {14, 32},
                            .midbossClock = 1500, .bossClock = 3000, .stageClock = 3406,
                            .emptySaves = false, .releaseKeys = true};
    ExpectBothLapsReachTheClear(run, [](const RunResult&, const std::string& lap) {
        EXPECT_EQ(gStageState.param[0], 0.0) << lap << ": the staff roll has ended";
    });
}

}  // namespace
