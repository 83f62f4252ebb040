// A whole play of stage 4, headless: an invulnerable player holding Shot
// from the first wave through the boss to the stage clear. The fight ends at
// once here.
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage04RunTest = StageRunTest;

// The long wave alone holds the clock for 2161 frames.
TEST_F(Stage04RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    ExpectBothLapsReachTheClear({.stage = 4, .clearClock = 2520, .cells = {3, 21}, .midbossClock = -1, .bossClock = 2230,
                                 .stageClock = 2610, .moreFramesThan = 2610 + 2160, .emptySaves = true,
                                 .releaseKeys = false});
}

}  // namespace
