// Stage 9's timeline and backgrounds: the two long waves with their shared
// counters, the sunflower pairs, the clock's jumps, the waits, the boss
// entry and the wait through the fight, the veiled movie and the turning
// spell background.
#include "platform/kit.h"
#include "play/pause_menu.h"
#include "play/talk.h"
#include "stages/stage09/stage09.h"
#include "tests/stages/stage_script_fixture.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Counted = std::map<std::string, int32_t>;
using Place = std::pair<int32_t, int32_t>;

// Adds one thing to the shared script fixture: counters are zeroed before each collecting run,
// because the waves read and write the same counters.
class Stage09ScriptTest : public StageScriptTest<9, Stage09Script> {
protected:
    // The entry at `clock` run with its counters from 0 (as the waits leave
    // them).
    static ScriptSpawns RunCollecting(int32_t clock, const std::string& placesOf = "")
    {
        // Every counter starts at 0, as a completed wait would leave it. Leftover values would
        // move the winders' sides and the ghosts' heights.
        for (double& counter : gStageState.param)
            counter = 0.0;
        return StageScriptTest::RunCollecting(clock, placesOf);
    }
};

TEST_F(Stage09ScriptTest, EntriesSpawnTheirEnemiesHoldTheClockAndJump)
{
    struct Case {
        uint8_t lapTwo;
        int32_t clock, frames, next;
        Counted counts;
    };
    // Lap two only changes the fur balls: 10 per side becomes 20 in wave B, and 11 becomes 21 in
    // wave A. Every other count stays the same.
    const Counted waveB = {{"KEDAMA0", 10}, {"KEDAMA1", 10}, {"RAPID0", 13}, {"RAPID1", 13},
                           {"WINDER0", 12}, {"WINDER1", 12}, {"SQUERE1", 4}};
    Counted waveBLapTwo = waveB;
    waveBLapTwo["KEDAMA0"] = waveBLapTwo["KEDAMA1"] = 20;
    const Counted waveA = {{"KEDAMA0", 11},     {"KEDAMA1", 11}, {"SEMIHOMING0", 13}, {"SEMIHOMING1", 9},
                           {"SQUERE0", 9},      {"SQUERE1", 9},  {"WINDER0", 6},      {"WINDER1", 9}};
    Counted waveALapTwo = waveA;
    waveALapTwo["KEDAMA0"] = waveALapTwo["KEDAMA1"] = 21;
    // frames is how long the entry holds the clock, and next is the clock value afterwards. For
    // example, clock 230 is held for 2671 frames and then jumps to 301, skipping 70 values. On lap
    // two, clock 800 jumps straight to 2761.
    const Case cases[] = {
        {0, 230, 2671, 301, waveA},
        {1, 230, 2671, 301, waveALapTwo},
        {0, 610, 1681, 611, waveB},
        {1, 610, 1681, 611, waveBLapTwo},
        {0, 110, 1, 111, {{"MIDDLE0", 1}, {"MIDDLE1", 1}}},
        {0, 480, 1, 481, {{"MIDDLE0", 1}, {"MIDDLE1", 1}}},
        {1, 800, 1, 2761, {{"MIDDLE0", 1}, {"MIDDLE1", 1}}},
    };
    for (const Case& c : cases) {
        const std::string label = "clock " + std::to_string(c.clock) + " lap " + std::to_string(c.lapTwo + 1);
        ClearField(c.lapTwo);
        const ScriptSpawns s = RunCollecting(c.clock);
        EXPECT_EQ(s.frames, c.frames) << label;
        EXPECT_EQ(gStageState.stageClock, c.next) << label;
        EXPECT_EQ(s.counts, c.counts) << label;
        // Both the hold flag and the wave timer must be back at 0, or the next entry would start
        // already holding.
        EXPECT_EQ(gStageState.holdClock, 0) << label;
        EXPECT_EQ(gStageState.waveTimer, 0) << label;
    }
}

TEST_F(Stage09ScriptTest, FurBallPairsComeLowerEachTimeTwiceAsOftenOnLapTwo)
{
    for (const uint8_t lapTwo : {0, 1}) {
        ClearField(lapTwo);
        const ScriptSpawns s = RunCollecting(230, "KEDAMA");
        // Each pair spawns at x 16 and x 432, and every later pair comes lower. Lap one steps 42
        // pixels: 48 + 10 × 42 = 468. Lap two steps 21 pixels: 48 + 20 × 21 = 468. So both laps
        // end at the same height.
        const size_t pairs = lapTwo ? 21 : 11;
        ASSERT_EQ(s.places.size(), 2 * pairs);
        EXPECT_EQ(s.places[0], Place(16, 48));
        EXPECT_EQ(s.places[1], Place(432, 48));
        EXPECT_EQ(s.places[2], Place(16, lapTwo ? 69 : 90));
        EXPECT_EQ(s.places[2 * pairs - 1], Place(432, 468));
    }
}

// Counter 0 is left by the fur balls and reset by the last fairy row: both
// corners, then right only, then right, left and both in turn.
TEST_F(Stage09ScriptTest, CornerWindersTakeTheirSideFromTheSharedCounter)
{
    ClearField(0);
    const ScriptSpawns s = RunCollecting(230, "WINDER");
    const std::vector<Place> want = {
        {16, 61}, {432, 61}, {16, 61}, {432, 61}, {16, 61}, {432, 61}, {16, 61}, {432, 61},  // 1560 .. 1920
        {432, 61}, {432, 61}, {432, 61}, {432, 61},                                          // 2040 .. 2400
        {16, 61},  {16, 61},  {432, 61},                                                     // 2520, 2640
    };
    EXPECT_EQ(s.places, want);
}

// The ghosts and the first winders share counter 2, which wraps at 6.
TEST_F(Stage09ScriptTest, GhostRowsAndWinderHeightsShareOneCounter)
{
    ClearField(0);
    const ScriptSpawns ghosts = RunCollecting(610, "RAPID");
    ASSERT_GE(ghosts.places.size(), 6u);
    // Sides alternate while counter 2 walks the ghosts' heights down and back: 80, 144, 208, 208,
    // 144, 80. The wave heights follow the same counter: 20, 50, 50, 20, 20, 50.
    const std::vector<Place> firstGhosts = {{16, 80}, {432, 144}, {16, 208}, {432, 208}, {16, 144}, {432, 80}};
    EXPECT_EQ(std::vector<Place>(ghosts.places.begin(), ghosts.places.begin() + 6), firstGhosts);
    const std::vector<int32_t> firstWaves = {20, 50, 50, 20, 20, 50};
    EXPECT_EQ(std::vector<int32_t>(ghosts.param2.begin(), ghosts.param2.begin() + 6), firstWaves);

    ClearField(0);
    const ScriptSpawns winders = RunCollecting(610, "WINDER");
    ASSERT_EQ(winders.places.size(), 24u);
    // Each winder row spawns a pair at the same height, 30 pixels lower than the row before. The
    // height drops back to 61 twice, as the shared counter wraps.
    const int32_t heights[] = {91, 121, 151, 181, 61, 91, 61, 91, 121, 151, 181, 211};
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_EQ(winders.places[2 * i], Place(16, heights[i])) << i;
        EXPECT_EQ(winders.places[2 * i + 1], Place(432, heights[i])) << i;
    }
}

TEST_F(Stage09ScriptTest, WaitsHoldWhileEnemiesAreLeftThenClearEveryCounter)
{
    for (const int32_t clock : {301, 611}) {
        ClearField(0);
        // A far-off dummy enemy keeps the field occupied, so the wait has something to hold for.
        SpawnEnemy(-500, -500, "NONE", "ZAKORED", 0, EnemyBreakRed, 0, 0, 0);
        for (int32_t i = 0; i < 5; ++i)
            gStageState.param[i] = i + 3.0;
        gStageState.stageClock = clock;
        Stage09Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, clock) << clock;
        EXPECT_EQ(gStageState.param[4], 7.0) << clock;
        gEnemyManager.Clear();
        Stage09Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, clock + 1) << clock;
        for (int32_t i = 0; i < 5; ++i)
            EXPECT_EQ(gStageState.param[i], 0.0) << clock << " param " << i;
    }
}

// No dialogue at the entry: the fight opens it itself; the wait runs it on
// every frame it is open and lets go when the boss is beaten.
TEST_F(Stage09ScriptTest, BossEntersWithoutDialogueAndTheClockWaitsThroughTheFight)
{
    // One bullet is placed beforehand so that the boss entry's clearing of the field can be seen.
    gBulletManager.Spawn(BulletArgs{});
    RunScriptEntry(Stage09Script, 3000);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gBoss.kind, "BOSS");
    EXPECT_EQ(gBoss.phasesLeft, 10);
    EXPECT_EQ(gBoss.spellsLeft, 5);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 0);

    // Clock 3001 is the wait. Ten runs leave it there, and it moves on by exactly one only after
    // the boss is defeated.
    gStageState.stageClock = 3001;
    for (int32_t i = 0; i < 10; ++i)
        Stage09Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 3001);
    gBoss.defeated = 1;
    Stage09Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 3002);
}

TEST_F(Stage09ScriptTest, MovieOfStageFourUnderADarkBlueVeil)
{
    gStageState.stageClock = 1;
    Stage09DrawBackground(gStageState);
    const std::vector<TraceRecord> movie = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(movie.size(), 1u);
    EXPECT_EQ(movie[0].IntArg(0), 0);
    const std::vector<TraceRecord> veil = Calls(KitOp::GfxDrawBox);
    ASSERT_EQ(veil.size(), 1u);
    // The veil box starts at x 32 and ends at 464, covering the field but not the side panels. It
    // is alpha-blended at 160.
    EXPECT_EQ(veil[0].IntArg(0), 32);
    EXPECT_EQ(veil[0].IntArg(3), 464);
    EXPECT_EQ(veil[0].state.blend, KitBlendAlpha);
    EXPECT_EQ(veil[0].state.blendParam, 160);
}

TEST_F(Stage09ScriptTest, SpellWheelTurnsBackwardsUnlessPausedAndNeverWraps)
{
    // A large negative starting angle shows the wheel never wraps. One draw turns it back by about
    // 0.006. While paused it is still drawn, but its angle holds.
    gBoss.spellBackAngle = -1000.0;
    Stage09DrawSpellBackground(gBoss);
    const std::vector<TraceRecord> wheel = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(wheel.size(), 1u);
    EXPECT_EQ(wheel[0].IntArg(0), 224);
    EXPECT_EQ(wheel[0].IntArg(1), 240);
    EXPECT_EQ(wheel[0].Arg(3), -1000.0);
    EXPECT_EQ(wheel[0].state.blend, KitBlendMultiply);
    EXPECT_EQ(gBoss.spellBackLoaded, 1);
    EXPECT_NEAR(gBoss.spellBackAngle, -1000.006, 1e-4);
    gPauseMenu.paused = 1;
    const double angle = gBoss.spellBackAngle;
    Stage09DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackAngle, angle);
    EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated).size(), 2u);
    gPauseMenu.paused = 0;
}

}  // namespace
