// A whole play of stage 6, headless: an invulnerable player holding Shot
// from the first wave through both fights to the stage clear. The fights
// end at once here.
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage06RunTest = StageRunTest;

// The last wave alone holds the clock for 3121 frames. The held keys
// count from 1 again in each play.
TEST_F(Stage06RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    ExpectBothLapsReachTheClear({.stage = 6, .clearClock = 3280, .frameLimit = 30000, .cells = {5, 23},
                                 .midbossClock = 1700, .bossClock = 3000, .stageClock = 3400,
                                 .moreFramesThan = 3400 + 3120, .emptySaves = false, .releaseKeys = true});
}

}  // namespace
