// A whole play of stage 12, headless: an invulnerable player holding Shot
// from the first wave through the midboss and the boss to the stage clear.
// The fights end at once here.
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage12RunTest = StageRunTest;

// The clock's 4000 steps and 2910 more frames held by the waves. The
// dialogue reads how long Shot and Skip have been held: each play starts
// from released keys.
TEST_F(Stage12RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    ExpectBothLapsReachTheClear({.stage = 12, .clearClock = 3880, .cells = {11, 29}, .midbossClock = 2500, .bossClock = 3600,
                                 .stageClock = 4000, .moreFramesThan = 4000 + 2910, .emptySaves = true,
                                 .releaseKeys = true});
}

}  // namespace
