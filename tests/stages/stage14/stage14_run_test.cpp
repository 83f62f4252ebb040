// A whole play of stage 14, headless: an invulnerable player holding Shot
// from the midboss through the obstacle course and the boss to the stage
// clear. The fights end at once here.
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage14RunTest = StageRunTest;

// The two jumps skip 600 and 1099 frames of the clock; the dialogues and
// the end hold it for a few hundred.
TEST_F(Stage14RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    ExpectBothLapsReachTheClear({.stage = 14, .clearClock = 11280, .frameLimit = 30000, .cells = {13, 31},
                                 .midbossClock = 120, .bossClock = 11000, .stageClock = 11400,
                                 .fewerFramesThan = 11400 - 600 - 1099 + 600, .emptySaves = false,
                                 .releaseKeys = true});
}

}  // namespace
