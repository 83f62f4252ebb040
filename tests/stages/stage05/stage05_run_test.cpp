// A whole play of stage 5, headless: an invulnerable player holding Shot
// from the first wave past both robots and the boss to the stage clear. The
// fights end at once here.
#include "tests/stages/stage_run_fixture.h"

namespace {

using Stage05RunTest = StageRunTest;

// Skip's hold count paces the dialogue: each play holds it from 0. The
// clock jumps 60 + 300 + 120 + 300 past held waves of 481, 301, 600, 600
// and 300 frames. The robots are not the MIDDLE kind: no midboss is seen.
TEST_F(Stage05RunTest, InvulnerablePlayerHoldingShotReachesTheClear)
{
    ExpectBothLapsReachTheClear({.stage = 5, .clearClock = 7020, .cells = {4, 22}, .midbossClock = -1, .bossClock = 6800,
                                 .stageClock = 7140, .moreFramesThan = 7140 - 780 + 480 + 300 + 599 + 599 + 299,
                                 .emptySaves = true, .releaseKeys = true});
}

}  // namespace
