// A whole play of stage 7, headless: an invulnerable player holding Shot
// from the first wave through the midboss and the boss to the stage clear.
// The fights end at once here.
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage07RunTest = StageRunTest;

// The dialogues' Skip repeats by how long Skip has been held. The five
// waves hold the clock 3320 frames longer; the jumps skip 1449 clocks.
TEST_F(Stage07RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    ExpectBothLapsReachTheClear({.stage = 7, .clearClock = 3280, .cells = {6, 24}, .midbossClock = 600, .bossClock = 3000,
                                 .stageClock = 3400, .moreFramesThan = 3400 - 1449 + 3320, .emptySaves = true,
                                 .releaseKeys = true});
}

}  // namespace
