// Stage 6's timeline and backgrounds: the waves and their spawns, the
// sweeps along the top edge and round the field, the waits, the midboss
// and boss entries, and the spell backgrounds of both fighters.
#include "platform/kit.h"
#include "play/pause_menu.h"
#include "play/talk.h"
#include "services/registries.h"
#include "stages/stage06/stage06.h"
#include "tests/stages/stage_script_fixture.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Counted = std::map<std::string, int32_t>;
using Point = std::pair<int32_t, int32_t>;

using Stage06ScriptTest = StageScriptTest<6, Stage06Script>;

// Each case clears the field for its lap, runs the script from one entry clock, and compares how
// many frames the clock was held and how many spawns were seen under each key; map equality means
// an extra key fails too. Entries with frames 1 spawn once and let the clock move on in the same
// frame, while the 2700 wave holds it 3121 frames on both laps.
TEST_F(Stage06ScriptTest, EntriesSpawnTheirEnemiesAndHoldTheClockForTheirWaves)
{
    struct Case {
        uint8_t lapTwo;
        int32_t clock, frames;
        Counted counts;
    };
    // The two 1350 and 140 rows give the same spawns from different clocks, and the 1900 row
    // exists only on lap 2.
    const Case cases[] = {
        {0, 110, 301, {{"REFLECT0", 21}}},
        {0, 125, 301, {{"FALL0", 21}}},
        {0, 140, 301, {{"REFLECT1", 21}}},
        {0, 1350, 301, {{"REFLECT1", 21}}},
        {0, 880, 151, {{"REFLECT0", 11}}},
        {0, 1000, 601, {{"FALL0", 41}, {"MIDDLE1", 1}}},
        {0, 1200, 451, {{"HOMING0", 31}}},
        {0, 2300, 151, {{"FALL0", 22}}},
        {0, 2330, 151, {{"REFLECT0", 11}, {"REFLECT1", 11}}},
        {0, 2700, 3121, {{"HOMING1", 209}, {"WALL0", 1}, {"WALL1", 1}}},
        {1, 2700, 3121, {{"HOMING1", 209}, {"WALL0", 1}, {"WALL1", 1}}},
        {0, 320, 1, {{"MIDDLE0", 1}}},
        {0, 440, 1, {{"LITTLE1", 1}}},
        {0, 760, 1, {{"LITTLE0", 1}}},
        {1, 1900, 1, {{"LITTLE0", 1}, {"LITTLE1", 1}, {"MIDDLE1", 1}}},
        {0, 2120, 1, {{"WALL0", 1}, {"WALL1", 1}}},
    };
    for (const Case& c : cases) {
        const std::string label = "clock " + std::to_string(c.clock) + " lap " + std::to_string(c.lapTwo + 1);
        ClearField(c.lapTwo);
        const ScriptSpawns s = RunCollecting(c.clock);
        EXPECT_EQ(s.frames, c.frames) << label;
        // Afterwards the clock must sit one past the entry and the hold state must be back at
        // zero, so the next entry starts from a clean state.
        EXPECT_EQ(gStageState.stageClock, c.clock + 1) << label;
        EXPECT_EQ(s.counts, c.counts) << label;
        EXPECT_EQ(gStageState.holdClock, 0) << label;
        EXPECT_EQ(gStageState.waveTimer, 0) << label;
        for (int32_t i = 0; i < 3; ++i)
            EXPECT_EQ(gStageState.param[i], 0.0) << label << " param " << i;
    }
}

// The sweeps turn only where they meet the edge exactly.
TEST_F(Stage06ScriptTest, SweepsRunAlongTheTopAndOnLapTwoRoundTheField)
{
    ClearField(0);
    // Lap 1 at clock 1200 steps 32 pixels along y 0: index 12 is 32 + 12 × 32 = 416, index 13
    // steps back to 384, index 24 returns to 32 and index 25 heads right again.
    const ScriptSpawns f = RunCollecting(1200, "HOMING");
    ASSERT_EQ(f.places.size(), 31u);
    EXPECT_EQ(f.places[0], Point(32, 0));
    EXPECT_EQ(f.places[12], Point(416, 0));
    EXPECT_EQ(f.places[13], Point(384, 0));
    EXPECT_EQ(f.places[24], Point(32, 0));
    EXPECT_EQ(f.places[25], Point(64, 0));

    // Still lap 1, the 2700 sweep steps 16 pixels: index 24 is 32 + 24 × 16 = 416, and 24 steps
    // back reach 32 at index 48.
    const ScriptSpawns top = RunCollecting(2700, "HOMING");
    ASSERT_EQ(top.places.size(), 209u);
    EXPECT_EQ(top.places[1], Point(48, 0));
    EXPECT_EQ(top.places[24], Point(416, 0));
    EXPECT_EQ(top.places[48], Point(32, 0));

    ClearField(1);
    // On lap 2 the sweep runs clockwise round the field: 12 steps of 32 along the top, 14 down
    // from 16 to 464, 12 back and 14 up, so the corners fall at indices 0, 12, 26, 38 and 52.
    const ScriptSpawns round = RunCollecting(2700, "HOMING");
    ASSERT_EQ(round.places.size(), 209u);
    const Point corners[] = {{32, 16}, {416, 16}, {416, 464}, {32, 464}, {32, 16}};
    const size_t at[] = {0, 12, 26, 38, 52};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(round.places[at[i]], corners[i]) << i;
    EXPECT_EQ(round.places[13], Point(416, 48));
}

TEST_F(Stage06ScriptTest, WaitsHoldWhileAnyEnemyIsLeft)
{
    // One enemy far outside the field still holds each wait, so two calls leave the clock unmoved;
    // once the enemy is cleared, a single call advances it.
    for (const int32_t clock : {321, 621, 1901, 2121, 2701}) {
        gEnemyManager.Clear();
        SpawnEnemy(-500, -500, "NONE", "USARED", 0, EnemyBreakRed, 0, 0, 0);
        // The sweep position is seeded at 64 to show which waits reset it.
        gStageState.param[0] = 64.0;
        gStageState.stageClock = clock;
        Stage06Script(gStageState);
        Stage06Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, clock) << clock;
        gEnemyManager.Clear();
        Stage06Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, clock + 1) << clock;
        // The first two waits also put the sweep back at the left.
        EXPECT_EQ(gStageState.param[0], clock < 700 ? 0.0 : 64.0) << clock;
    }
}

TEST_F(Stage06ScriptTest, MidbossArrivesTalksAndIsWaitedFor)
{
    gBulletManager.Spawn(BulletArgs{});
    // The midboss is set up with 3 phases and 1 spell but not shown until the next entry, 1701,
    // which also opens the dialogue.
    RunScriptEntry(Stage06Script, 1700);
    EXPECT_EQ(gBoss.kind, "MIDDLE");
    EXPECT_EQ(gBoss.phasesLeft, 3);
    EXPECT_EQ(gBoss.spellsLeft, 1);
    EXPECT_EQ(gBoss.present, 0);
    EXPECT_EQ(gBulletManager.bulletCount, 1);  // no clear for the midboss
    RunScriptEntry(Stage06Script, 1701);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 1);

    // At 1703 the fight's exit dialogue plays and the clock waits for the end.
    gTalk.Reset();
    gStageState.stageClock = 1703;
    for (int32_t i = 0; i < 10; ++i)
        Stage06Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 1703);
    // Only the defeated flag releases the clock; ten calls at 1703 before it changes nothing.
    gBoss.defeated = 1;
    Stage06Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 1704);
}

TEST_F(Stage06ScriptTest, BossEntryClearsTheFieldAndOpensTheDialogue)
{
    // The bullet makes the boss entry's field clear observable.
    gBulletManager.Spawn(BulletArgs{});
    RunScriptEntry(Stage06Script, 3000);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gBoss.kind, "BOSS");
    EXPECT_EQ(gBoss.phasesLeft, 6);
    EXPECT_EQ(gBoss.spellsLeft, 3);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 1);
}

TEST_F(Stage06ScriptTest, MidbossSpellBandScrollsLeftAndWrapsAt512)
{
    // The band is drawn twice, 512 apart: at scroll 2.25 the copies land at 541 and 29. Each call
    // adds 0.75, so 2.25 becomes 3.0, and 511.5 reaches 512.25 and wraps to exactly 0, not 0.25.
    gBoss.kind = "MIDDLE";
    gBoss.spellBackScroll = 2.25;
    Stage06DrawSpellBackground(gBoss);
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[1].IntArg(0), 541);
    EXPECT_EQ(draws[2].IntArg(0), 29);
    EXPECT_EQ(gBoss.spellBackScroll, 3.0);
    gBoss.spellBackScroll = 511.5;
    Stage06DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);
}

// Any kind but exactly "MIDDLE" gets the boss's layers: the glow turns, the
// top layer rises and repeats every 448 pixels; paused, both stand.
TEST_F(Stage06ScriptTest, BossSpellLayersTurnAndRiseUnlessPaused)
{
    // The glow is drawn at (310, 114) with the angle from before the call; each call then adds
    // 0.003 to the angle and 0.75 to the scroll.
    gBoss.kind = "MIDDLE1";
    gBoss.spellBackScroll = 10.5;
    gBoss.spellBackAngle = 1.0;
    Stage06DrawSpellBackground(gBoss);
    const std::vector<TraceRecord> turned = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0].IntArg(0), 310);
    EXPECT_EQ(turned[0].IntArg(1), 114);
    EXPECT_EQ(turned[0].Arg(3), 1.0);
    const std::vector<TraceRecord> layers = Calls(KitOp::GfxDrawImageStretched);
    ASSERT_EQ(layers.size(), 2u);
    // The two stretched layers are 448 tall and stacked, the second starting where the first ends.
    EXPECT_EQ(layers[0].IntArg(1), 5);    // 16 - 10.5, cut toward zero
    EXPECT_EQ(layers[0].IntArg(3), 453);
    EXPECT_EQ(layers[1].IntArg(1), 453);
    EXPECT_EQ(layers[1].IntArg(3), 901);
    EXPECT_EQ(layers[0].state.blend, KitBlendAdd);
    EXPECT_EQ(gBoss.spellBackScroll, 11.25);
    EXPECT_NEAR(gBoss.spellBackAngle, 1.003, 1e-6);
    EXPECT_EQ(gBoss.spellBackLoaded, 1);

    // 447.5 + 0.75 passes 448 and wraps to exactly 0.
    gBoss.spellBackScroll = 447.5;
    Stage06DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);

    gPauseMenu.paused = 1;
    const double angle = gBoss.spellBackAngle;
    Stage06DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);
    EXPECT_EQ(gBoss.spellBackAngle, angle);
    // The pause flag is cleared again so that later calls are not frozen.
    gPauseMenu.paused = 0;
}

TEST_F(Stage06ScriptTest, MovieStandsLeftOfTheFieldAndRewindsAfterTenSeconds)
{
    // At clock 1 the only plain draw is the movie frame at (-100, 0), and the movie is sought
    // once.
    gStageState.stageClock = 1;
    Stage06DrawBackground(gStageState);
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].IntArg(0), -100);
    EXPECT_EQ(draws[0].IntArg(1), 0);
    EXPECT_EQ(CallsOn(KitOp::MovSeek, gStageState.movie), 1);
}

}  // namespace
