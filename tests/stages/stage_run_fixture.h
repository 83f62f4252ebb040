// A whole play of one stage on both laps, headless: an invulnerable player
// holding Shot and Skip from the first wave through the fights (won on
// their first frame) to the stage clear, then the same play again.
#pragma once

#include "tests/stages/stage_fixture.h"

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

// Where a stage's whole play must end on each lap.
struct WholeStageRun {
    int32_t stage;
    int32_t clearClock;        // the clock of the clear entry
    int32_t frameLimit = 20000;
    int32_t cells[2];          // the stage's Flags and Score cells on LAP 1 and LAP 2
    int32_t midbossClock;      // when the midboss came; -1 for none
    int32_t bossClock;
    int32_t stageClock;        // where the clock stands when the play is left
    int32_t moreFramesThan = 0;
    int32_t fewerFramesThan = std::numeric_limits<int32_t>::max();
    bool emptySaves;           // Score, Flags and System emptied before each lap
    bool releaseKeys;          // each play from released keys (the dialogues read how long Skip was held)
};

class StageRunTest : public StageTest {
protected:
    // The stage's own checks of a lap's first play, before the second.
    using LapChecks = std::function<void(const RunResult& r, const std::string& lap)>;

    // Each lap played to the clear: the play left for the front end's
    // save-replay question with no replay file open, the fighters' clocks,
    // three lives and three bombs' clear bonus, the clock's last value, the
    // clear flag and the score saved, the frame count within its bounds; the
    // same play again gives the same frames and score.
    void ExpectBothLapsReachTheClear(const WholeStageRun& run, const LapChecks& more = {});
};
