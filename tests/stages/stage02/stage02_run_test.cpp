// A whole play of stage 2, headless: an invulnerable player holding Shot
// from the first wave through the midboss and the boss to the stage clear.
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage02RunTest = StageRunTest;

// The long wave alone holds the clock for 1861 frames.
TEST_F(Stage02RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    ExpectBothLapsReachTheClear({.stage = 2, .clearClock = 2140, .cells = {1, 19}, .midbossClock = 820,
                                 .bossClock = 1960, .stageClock = 2320, .moreFramesThan = 2320 + 1860 - 180,
                                 .emptySaves = true, .releaseKeys = false});
}

}  // namespace
