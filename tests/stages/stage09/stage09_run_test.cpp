// A whole play of stage 9, headless: an invulnerable player holding Shot
// from the first wave through the fight to the stage clear. The fight ends
// at once here.
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage09RunTest = StageRunTest;

// The two waves hold the clock for 2671 and 1681 frames, and the clock
// skips 70 + 1960 values.
TEST_F(Stage09RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    ExpectBothLapsReachTheClear({.stage = 9, .clearClock = 3280, .frameLimit = 30000, .cells = {8, 26},
                                 .midbossClock = -1, .bossClock = 3000, .stageClock = 3400,
                                 .moreFramesThan = 3400 + 2670 + 1680 - 2030, .emptySaves = false,
                                 .releaseKeys = true});
}

}  // namespace
