// A whole play of stage 11, headless: an invulnerable player holding Shot
// from the first wave through the midboss and the boss to the stage clear.
// The fights end at once here.
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage11RunTest = StageRunTest;

// The three waves hold the clock 10200 frames longer; the jumps skip
// 2219 clocks.
TEST_F(Stage11RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    ExpectBothLapsReachTheClear({.stage = 11, .clearClock = 3280, .cells = {10, 28}, .midbossClock = 860, .bossClock = 3000,
                                 .stageClock = 3400, .moreFramesThan = 3400 - 2219 + 10200, .emptySaves = true,
                                 .releaseKeys = true});
}

}  // namespace
