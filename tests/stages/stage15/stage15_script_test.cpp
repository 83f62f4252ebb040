// Stage 15's timeline: the waves and their spawns, the waits, the jump to
// the boss, the connect bonus kept over the midboss fight, the fur balls'
// draws and the ending in playback.
#include "play/talk.h"
#include "services/front_end.h"
#include "services/game.h"
#include "services/rng.h"
#include "services/save_file.h"
#include "services/sound_manager.h"
#include "stages/stage15/stage15.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <map>
#include <string>

namespace {

using Counted = std::map<std::string, int32_t>;

// Fixture for the stage 15 script: each test drives Stage15Script one frame per call against the
// shared gStageState, gBoss and gGameStatus.
class Stage15ScriptTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // Set after StageTest::SetUp, so this is the stage number the script sees whatever the
        // base setup left there.
        gStageState.stage = 15;
    }

    // Runs the entry at `clock` until the clock moves on, taking the enemies
    // off the field after every frame: the frames it took and the spawns by
    // pattern.
    static std::pair<int32_t, Counted> RunCollecting(int32_t clock)
    {
        Counted counts;
        int32_t frames = 0;
        gStageState.stageClock = clock;
        // The loop ends when the script moves the clock off `clock`, or after 5000 frames so an
        // entry that never advances cannot hang the test; in that case frames reads 5000.
        while (gStageState.stageClock == clock && frames < 5000) {
            Stage15Script(gStageState);
            ++frames;
            for (const Enemy* e : Enemies())
                ++counts[e->pattern];
            // Clearing after each frame counts every spawn exactly once, and keeps the field empty
            // so entries that wait for an empty field can pass.
            gEnemyManager.Clear();
        }
        return {frames, counts};
    }
};

TEST_F(Stage15ScriptTest, EntriesSpawnTheirEnemiesAndHoldTheClockForTheirWaves)
{
    struct Case {
        int32_t clock, frames;
        Counted counts;
    };
    // Each row gives the frames the entry holds the clock and its spawns by pattern. For example,
    // clock 110 spawns three fur balls a step, one step every ten frames, so 30 steps make 300
    // frames and 90 KEDAMA. Rows that take one frame spawn everything at once.
    const Case cases[] = {
        {110, 300, {{"KEDAMA", 90}}},
        {250, 1, {{"MROBOW", 1}}},
        {430, 1, {{"LROBOE", 3}}},
        {640, 2400, {{"LROBOD", 54}, {"MROBOL", 2}, {"MROBOW", 1}}},
        {880, 1620, {{"KEDAMA", 81}, {"LROBOE", 18}, {"MROBOL", 1}}},
        {1200, 2160, {{"LROBOD", 72}}},
        {1450, 1, {{"MROBOW", 2}, {"MROBOL", 1}}},
    };
    // The same table holds for both laps, so none of these counts depend on the lap.
    for (const uint8_t lapTwo : {0, 1}) {
        for (const Case& c : cases) {
            const std::string label = "clock " + std::to_string(c.clock) + " lap " + std::to_string(lapTwo + 1);
            ClearField(lapTwo);
            const auto [frames, counts] = RunCollecting(c.clock);
            EXPECT_EQ(frames, c.frames) << label;
            EXPECT_EQ(counts, c.counts) << label;
            // The clock always lands one past the entry, so no entry jumps past its neighbour.
            EXPECT_EQ(gStageState.stageClock, c.clock + 1) << label;
            // Every wave leaves its counters at 0 for the next.
            for (int32_t i = 0; i < 3; ++i)
                EXPECT_EQ(gStageState.param[i], 0.0) << label << " slot " << i;
        }
    }
}

TEST_F(Stage15ScriptTest, RobotsWaitOffFieldAndTheWaitsHoldUntilTheFieldIsEmpty)
{
    for (const int32_t clock : {251, 1451}) {
        // The entry one before the wait spawns the robots and moves the clock onto the wait.
        gStageState.stageClock = clock - 1;
        Stage15Script(gStageState);
        ASSERT_FALSE(Enemies().empty()) << clock;
        for (const Enemy* e : Enemies()) {
            // Robots are parked at (9999, 9999), off the field, yet still count as present.
            EXPECT_EQ(e->x, 9999) << clock;
            EXPECT_EQ(e->y, 9999) << clock;
        }
        // Two more frames with the robots still present leave the clock on the wait.
        Stage15Script(gStageState);
        Stage15Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, clock) << clock;
        gEnemyManager.Clear();
        // Once the field is empty, a single frame releases the wait.
        Stage15Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, clock + 1) << clock;
    }
}

TEST_F(Stage15ScriptTest, ClockJumpsFrom2100StraightToTheBossStart)
{
    gStageState.stageClock = 2100;
    // One frame at 2100 skips everything up to 3000. The next frame runs the 3000 entry, which
    // brings in the boss and advances the clock.
    Stage15Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 3000);
    Stage15Script(gStageState);
    EXPECT_EQ(gBoss.kind, "BOSS");
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gStageState.stageClock, 3001);
}

TEST_F(Stage15ScriptTest, EachStepOfTheFirstWaveDrawsFourNumbersPerFurBallLeftRightTop)
{
    RngSeed(11);
    // These are the draws the first step should make with seed 11: four for the left fur ball,
    // four discarded draws for the right one, then four for the top one. That makes the 12 counted
    // below.
    const int32_t entry = RngNextInt(30), leftHeading = RngNextInt(70), speed = RngNextInt(30),
                  leftY = RngNextInt(224);
    for (int32_t i = 0; i < 4; ++i)
        RngNextInt(2);
    const int32_t topEntry = RngNextInt(30), topHeading = RngNextInt(160), topSpeed = RngNextInt(30),
                  topX = RngNextInt(384);
    // Reseeding makes the script draw the same numbers as the reference draws above.
    RngSeed(11);
    gStageState.stageClock = 110;
    const uint64_t before = RngDrawCount();
    Stage15Script(gStageState);
    EXPECT_EQ(RngDrawCount() - before, 12u);
    const auto e = Enemies();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0]->x, 16);
    EXPECT_EQ(e[0]->y, leftY + 16);
    // The speed is truncated. A draw of 25, for example, gives 25 / 10 + 2 = 4.5, which becomes 4.
    EXPECT_EQ(e[0]->param[0], static_cast<int32_t>(speed / 10.0 + 2.0));
    EXPECT_EQ(e[0]->param[1], leftHeading + 10);
    EXPECT_EQ(e[0]->param[2], entry + 30);
    EXPECT_EQ(e[1]->x, 432);
    EXPECT_EQ(e[1]->breakKind, EnemyBreakBlue);
    EXPECT_EQ(e[2]->x, topX + 32);
    EXPECT_EQ(e[2]->y, 0);
    EXPECT_EQ(e[2]->param[0], static_cast<int32_t>(topSpeed / 10.0 + 2.0));
    EXPECT_EQ(e[2]->param[1], topHeading + 10);
    EXPECT_EQ(e[2]->param[2], topEntry + 30);
    // Nine frames of the wave draw nothing.
    EXPECT_EQ(RandomDrawsMadeBy([] {
                  for (int32_t i = 0; i < 9; ++i)
                      Stage15Script(gStageState);
              }),
              0);
}

TEST_F(Stage15ScriptTest, CircleWaveTurnsBackEachTimeItsAngleReachesAFullTurn)
{
    gStageState.stageClock = 1200;
    // Twelve steps of +30 degrees make a full turn: back to 0, turning the other way.
    for (int32_t w = 0; w <= 660; ++w)
        Stage15Script(gStageState);
    EXPECT_EQ(gStageState.param[0], 0.0);
    EXPECT_EQ(gStageState.param[1], 1.0);
    EXPECT_EQ(gStageState.param[2], 0.0);
    // Clearing here leaves only the pair spawned by the next step.
    gEnemyManager.Clear();
    for (int32_t w = 661; w <= 720; ++w)
        Stage15Script(gStageState);
    // With the direction reversed, the next step goes to -30 rather than +30.
    EXPECT_EQ(gStageState.param[0], -30.0);
    // The pair of that step: the second diver, on the cycle's step 0, is of kind 0.
    const auto e = Enemies();
    ASSERT_EQ(e.size(), 2u);
    // The pair stands mirrored 270 to either side of x 224.
    EXPECT_EQ(e[0]->x, 224 + 270);
    EXPECT_EQ(e[0]->param[1], 224 + 176);
    EXPECT_EQ(e[1]->x, 224 - 270);
    EXPECT_EQ(e[1]->param[0], 0);
}

TEST_F(Stage15ScriptTest, ConnectBonusRunsAgainWithItsSavedValuesOnceTheMidbossIsBeaten)
{
    struct Case {
        uint8_t active;
        int32_t timer;
        int64_t bonus;
    };
    // The cases cover a bonus too large for 32 bits, all zeros, and an inactive bonus with a
    // running timer. In every case the connect bonus comes back active with the timer and bonus it
    // held at 1500.
    for (const Case c : {Case{1, 300, 123456789012}, Case{0, 0, 0}, Case{0, 17, 5000}}) {
        const std::string label = "timer " + std::to_string(c.timer);
        gGameStatus.connectActive = c.active;
        gGameStatus.connectTimer = c.timer;
        gGameStatus.connectBonus = c.bonus;
        gStageState.stageClock = 1500;
        Stage15Script(gStageState);
        EXPECT_EQ(gBoss.kind, "MIDDLE") << label;
        EXPECT_EQ(gBoss.x, 128.0) << label;
        EXPECT_EQ(gBoss.y, -184.0) << label;
        // These values are overwritten during the fight so that the restore can be seen.
        gGameStatus.connectActive = 0;
        gGameStatus.connectTimer = 999;
        gGameStatus.connectBonus = 1;
        gStageState.stageClock = 1502;
        Stage15Script(gStageState);
        // The clock stays at 1502 until gBoss.defeated is set.
        EXPECT_EQ(gStageState.stageClock, 1502) << label;
        EXPECT_EQ(gGameStatus.connectTimer, 999) << label;
        gBoss.defeated = 1;
        Stage15Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, 1503) << label;
        EXPECT_EQ(gGameStatus.connectActive, 1) << label;
        EXPECT_EQ(gGameStatus.connectTimer, c.timer) << label;
        EXPECT_EQ(gGameStatus.connectBonus, c.bonus) << label;
    }
}

TEST_F(Stage15ScriptTest, PlaybackPassesTheEndingInFourFramesAndWritesNothing)
{
    gGameStatus.replaying = 1;
    gStageState.stageClock = 3400;
    // In playback the 3400 entry still holds the clock for its 120 fade frames, but it spawns no
    // FADEIN.
    EXPECT_EQ(RunScriptEntry(Stage15Script, 3400), 120);
    EXPECT_EQ(EffectsOfKind("FADEOUT").size(), 1u);
    EXPECT_TRUE(EffectsOfKind("FADEIN").empty());
    // Entries 3401 to 3405 each take one frame in playback, so the clock ends at 3406, as in a
    // whole run.
    for (int32_t clock = 3401; clock <= 3405; ++clock)
        EXPECT_EQ(RunScriptEntry(Stage15Script, clock), 1) << clock;
    EXPECT_EQ(gTalk.active, 0);
    EXPECT_TRUE(EffectsOfKind("STAFFROLL").empty());
    EXPECT_EQ(gGameStatus.replaying, 0);
    EXPECT_EQ(gGame.sceneState, SceneState::FrontEnd);
    EXPECT_EQ(gFrontEnd.screen, FrontEndScreenReplaySelect);
    // Flags cell 14 stays 0 in playback, while a full LAP 1 run sets it to 1.
    EXPECT_EQ(gSaveFile.ReadInt(kFlagsFile, 14), 0);
}

// The 120 fade steps at 3400 never reach the stop: the music still plays
// at a level of about nothing, with the fade amount at about the volume. The
// ending's music is then cut rather than faded; kept as the game does it.
TEST_F(Stage15ScriptTest, EndingFadeLeavesTheFadeAmountAtAboutTheVolume)
{
    gStageState.stageClock = 3400;
    gSoundManager.fadeAmount = 0.0;
    EXPECT_EQ(RunScriptEntry(Stage15Script, 3400), 120);
    EXPECT_NEAR(gSoundManager.fadeAmount, gSoundManager.bgmVolume, 1e-9);
    EXPECT_EQ(EffectsOfKind("FADEIN").size(), 1u);
}

}  // namespace
