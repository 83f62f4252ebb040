// A whole play of stage 13, headless: an invulnerable player holding Shot
// from the first wave through the midboss and the boss to the stage clear.
// The fights end at once here.
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage13RunTest = StageRunTest;

// The clock's 2043 steps (two jumps skip 1358 values) and 4540 more
// frames held by the waves. The dialogue reads how long Shot and Skip have
// been held: each play starts from released keys.
TEST_F(Stage13RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    ExpectBothLapsReachTheClear({.stage = 13, .clearClock = 3280, .cells = {12, 30}, .midbossClock = 860, .bossClock = 3000,
                                 .stageClock = 3400, .moreFramesThan = 2043 + 4540, .emptySaves = true,
                                 .releaseKeys = true});
}

}  // namespace
