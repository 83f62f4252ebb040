// A whole play of stage 8, headless: an invulnerable player holding Shot
// from the first wave through the midboss and the boss to the stage clear.
// The fights end at once here.
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage08RunTest = StageRunTest;

// The clock's 1951 steps (two jumps skip 1449 values) and 3320 more
// frames held by the waves. The dialogue reads how long Shot and Skip have
// been held: each play starts from released keys.
TEST_F(Stage08RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    ExpectBothLapsReachTheClear({.stage = 8, .clearClock = 3280, .cells = {7, 25}, .midbossClock = 600, .bossClock = 3000,
                                 .stageClock = 3400, .moreFramesThan = 1951 + 3320, .emptySaves = true,
                                 .releaseKeys = true});
}

}  // namespace
