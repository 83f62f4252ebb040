// A play in progress for the stage tests: stage 1, team 0 with three lives
// and bombs at (224, 400), every action on a pad button of its own, empty
// save files, and the records of one kind run on their own.
#pragma once

#include "stages/stage_common.h"
#include "tests/play/player_fixture.h"

#include <cstdint>
#include <vector>

class StageTest : public PlayerTest {
protected:
    void SetUp() override;

    // n passes of one list: each record's stage hook (and its hit test).
    static void UpdateBullets(int32_t n = 1);
    static void UpdateLasers(int32_t n = 1);
    static void UpdateEnemies(int32_t n = 1);

    // The next n draws of RngNextInt(range) from the generator seeded with
    // seed; the generator is left seeded with seed again.
    static std::vector<int32_t> Draws(int32_t seed, int32_t range, int32_t n = 1);

    // An empty field on the given lap: no enemies, bullets or items, the
    // bullet ids from 0 and the call trace cleared.
    static void ClearField(uint8_t lapTwo);
    // Runs a stage script alone (no enemy moves) while the clock stands at
    // its value; the number of frames it stood there (at most 5000).
    static int32_t RunScriptEntry(void (*script)(StageState&), int32_t clock);

    // What a whole headless play of a stage came to.
    struct RunResult {
        int32_t frames = 0;
        int64_t score = 0;
        int32_t midbossClock = -1;  // the clock when each fighter started
        int32_t bossClock = -1;
        int64_t clearBonus = 0;     // the score's jump in the clear frame
    };
    // Plays gStageState.stage from its first frame with an invulnerable
    // player holding Shot and Skip, every frame updated and drawn, until the
    // play returns to the front end (or a frame limit). The stage's fights are
    // won on their first frame; clearClock is the clock of its clear entry.
    static RunResult PlayWholeStage(uint8_t lapTwo, int32_t clearClock);
};

// What a whole headless play of a stage came to.
struct StageRunResult {
    int32_t frames = 0;
    int64_t score = 0;
    int32_t midbossClock = -1;  // the clock when each fighter started
    int32_t bossClock = -1;
    int64_t clearBonus = 0;     // the score's jump in the clear frame
};

// A whole play of one stage from its first frame: an invulnerable player
// holding Shot and Skip, every frame updated and drawn, the fights won on
// their first frame (their own tests drive them), until the play returns to
// the front end. The calendar is fixed, so two plays write the same files.
class StageRunTest : public StageTest {
protected:
    static StageRunResult PlayStage(int32_t stage, uint8_t lapTwo, int32_t clearClock);
};

// Degrees to radians as the game's arithmetic rounds the product (a
// constant product would be folded by the compiler in full precision).
double Radians(double degrees);

// The bullets and enemies in list order.
std::vector<Bullet*> Bullets();
std::vector<Enemy*> Enemies();
// The items in list order.
std::vector<Item*> Items();
