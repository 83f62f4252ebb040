// A whole play of stage 10, headless: an invulnerable player holding Shot
// from the first wave through both fights to the stage clear. The fights
// end at once here.
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage10RunTest = StageRunTest;

// The three waves hold the clock for 2280 frames; the jump skips 1280.
// The held keys count from 1 again in each play.
TEST_F(Stage10RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    ExpectBothLapsReachTheClear({.stage = 10, .clearClock = 3280, .frameLimit = 30000, .cells = {9, 27},
                                 .midbossClock = 920, .bossClock = 3000, .stageClock = 3400,
                                 .moreFramesThan = 3400 - 1280 + 2280, .emptySaves = false, .releaseKeys = true});
}

}  // namespace
