// Stage 10's timeline and backgrounds: the waves and their spawns, the
// waits and the jump past the quiet stretch, the two fight entries, the
// bobbing still picture and the drifting spell background.
#include "platform/kit.h"
#include "play/pause_menu.h"
#include "play/talk.h"
#include "stages/stage10/stage10.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_script_fixture.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

using Counted = std::map<std::string, int32_t>;
using Point = std::pair<int32_t, int32_t>;

// Binds the shared script fixture to stage 10 and Stage10Script; each RunCollecting call here also
// collects the places of the HWINDER robots, alongside the spawn counts.
class Stage10ScriptTest : public StageScriptTest<10, Stage10Script> {
protected:
    // The entry's spawns, with the places of the swinging robots.
    static ScriptSpawns RunCollecting(int32_t clock) { return StageScriptTest::RunCollecting(clock, "HWINDER"); }
};

TEST_F(Stage10ScriptTest, EntriesSpawnTheirRobotsAndHoldTheClockForTheirWaves)
{
    // frames is how long the entry held the clock, its own frame included: 1 means no hold, and
    // 481, 901 and 901 hold 480 + 900 + 900 = 2280 frames in all.
    struct Case {
        uint8_t lapTwo;
        int32_t clock, frames;
        Counted counts;
    };
    const Case cases[] = {
        {0, 110, 1, {{"RAPID0", 1}}},
        {0, 480, 1, {{"HWINDER0", 6}, {"HWINDER1", 6}}},
        {0, 800, 481, {{"WALLA0", 11}, {"WALLA1", 11}, {"WALLB0", 11}, {"WALLB1", 11}}},
        {0, 1040, 1, {{"ITEMSHOT0", 1}}},
        {0, 1380, 1, {{"ITEMSHOT0", 1}}},
        {0, 1200, 901, {{"WALLA0", 7}, {"HWINDER0", 6}, {"RAPID0", 1}, {"WALLB1", 6}}},
        // The late descenders fall at t = 840 and 900 only: the wave ends first.
        {0, 1540, 901, {{"WALLA1", 11}, {"WALLB0", 13}, {"HWINDER1", 9}, {"RAPID0", 1}}},
        {1, 1540, 901, {{"WALLA1", 11}, {"WALLB0", 13}, {"HWINDER1", 9}, {"RAPID0", 1}}},
    };
    // Each case starts from a cleared field, so spawns and holds from the previous entry cannot
    // leak into its counts.
    for (const Case& c : cases) {
        const std::string label = "clock " + std::to_string(c.clock) + " lap " + std::to_string(c.lapTwo + 1);
        ClearField(c.lapTwo);
        const ScriptSpawns s = RunCollecting(c.clock);
        EXPECT_EQ(s.frames, c.frames) << label;
        EXPECT_EQ(s.counts, c.counts) << label;
        // After a held wave ends, the hold flag, the wave timer and param[0] are all back at 0, so
        // the next entry starts from a clean state.
        EXPECT_EQ(gStageState.holdClock, 0) << label;
        EXPECT_EQ(gStageState.waveTimer, 0) << label;
        EXPECT_EQ(gStageState.param[0], 0.0) << label;
    }
}

TEST_F(Stage10ScriptTest, SwingingRobotsLineUpAcrossTheTop)
{
    // At 480 the twelve robots step 32 pixels from x 48 to 400 and alternate between y -80 and
    // -48.
    const std::vector<Point> rows = RunCollecting(480).places;
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_EQ(rows.front(), Point(48, -80));
    EXPECT_EQ(rows[1], Point(80, -48));
    EXPECT_EQ(rows.back(), Point(400, -48));

    // At 1200 there are six robots on the higher row, 64 pixels apart.
    const std::vector<Point> b = RunCollecting(1200).places;
    ASSERT_EQ(b.size(), 6u);
    for (size_t i = 0; i < b.size(); ++i)
        EXPECT_EQ(b[i], Point(48 + 64 * static_cast<int32_t>(i), -80)) << i;

    // At 1540 there are nine robots on the lower row, 32 pixels apart from x 80, so the last one
    // stands at 336.
    const std::vector<Point> c = RunCollecting(1540).places;
    ASSERT_EQ(c.size(), 9u);
    for (size_t i = 0; i < c.size(); ++i)
        EXPECT_EQ(c[i], Point(80 + 32 * static_cast<int32_t>(i), -48)) << i;
}

// 801 waits for an empty field; 1541 then jumps past the quiet stretch.
TEST_F(Stage10ScriptTest, WaitsHoldWhileRobotsAreLeftAndTheLastJumpsTo2821)
{
    struct Case {
        int32_t clock, next;
    };
    for (const Case c : {Case{801, 802}, Case{1541, 2821}}) {
        gEnemyManager.Clear();
        // An enemy far off the field still counts as left, so the wait holds the clock until the
        // manager is cleared.
        SpawnEnemy(-500, -500, "NONE", "SROBO", 6, EnemyBreakExplosion, 0, 0, 0);
        gStageState.stageClock = c.clock;
        Stage10Script(gStageState);
        Stage10Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, c.clock) << c.clock;
        gEnemyManager.Clear();
        Stage10Script(gStageState);
        // A single script call after the field empties advances the clock; for 1541 the jump is
        // 2821 - 1541 = 1280 frames.
        EXPECT_EQ(gStageState.stageClock, c.next) << c.clock;
        EXPECT_EQ(gStageState.holdClock, 0) << c.clock;
    }
}

TEST_F(Stage10ScriptTest, MidbossEntersWithoutClearOrTalkAndBossAfterAClear)
{
    // The bullet spawned before 920 is still there afterwards, so the midboss entry does not clear
    // the field; the boss entry at 3000 later leaves 0.
    gBulletManager.Spawn(BulletArgs{});
    RunScriptEntry(Stage10Script, 920);
    EXPECT_EQ(gBoss.kind, "MIDDLE");
    EXPECT_STREQ(gBoss.displayName, Stage10::kMidbossName);
    EXPECT_EQ(gBoss.phasesLeft, 3);
    EXPECT_EQ(gBoss.spellsLeft, 0);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 0);
    EXPECT_EQ(gBulletManager.bulletCount, 1);

    // 921 waits for the fight without running any dialogue.
    gStageState.stageClock = 921;
    // Five calls leave the clock at 921 while the boss is undefeated; setting defeated lets the
    // next call move it on.
    for (int32_t i = 0; i < 5; ++i)
        Stage10Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 921);
    gBoss.defeated = 1;
    Stage10Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 922);

    RunScriptEntry(Stage10Script, 3000);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gBoss.kind, "BOSS");
    EXPECT_EQ(gBoss.phasesLeft, 7);
    EXPECT_EQ(gBoss.spellsLeft, 4);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 1);
}

// Loaded in the first drawing pass with its centre at 240; it bobs 50
// pixels either way over 3600 frames and stands while paused.
TEST_F(Stage10ScriptTest, StillPictureBobsAboutTheMiddleUnlessPaused)
{
    struct Case {
        int32_t frame, y;
    };
    // The y follows 240 + 50·sin(360°·frame/3600): frame 900 gives 290, frame 2700 gives 190, and
    // frame 450 gives 240 + 35.36, cut to 275.
    const Case cases[] = {{0, 240}, {900, 290}, {1800, 240}, {2700, 190}, {450, 275}};
    // The preset 1234 shows that the first pass restarts the counter, which reads 1 after the
    // draw.
    gStage10BobFrame = 1234;
    gStageState.stageClock = 1;
    Stage10DrawBackground(gStageState);
    ASSERT_EQ(Calls(KitOp::GfxDrawImageRotated).size(), 1u);
    EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated)[0].IntArg(1), 240);
    EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated)[0].IntArg(0), 224);
    EXPECT_EQ(gStage10BobFrame, 1);
    gStageState.stageClock = 2;
    for (const Case& c : cases) {
        KitTraceClear();
        gStage10BobFrame = c.frame;
        Stage10DrawBackground(gStageState);
        EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated)[0].IntArg(1), c.y) << c.frame;
    }
    // The last case left the counter at 451; a paused draw leaves it there.
    gPauseMenu.paused = 1;
    Stage10DrawBackground(gStageState);
    EXPECT_EQ(gStage10BobFrame, 451);
    gPauseMenu.paused = 0;
}

// A picture, four tiles multiplied at half the scroll and nine glowing at
// the full scroll, cut toward zero; the scroll wraps at 1024.
TEST_F(Stage10ScriptTest, SpellBackgroundDriftsItsTwoLayersAndWraps)
{
    // The draws are 1 picture, 4 multiplied tiles and 9 glowing ones, 14 in all; the half scroll
    // is 1.5, so -1.5 cuts to -1 and -512 + 1.5 cuts to -510.
    gBoss.spellBackScroll = 3.0;
    Stage10DrawSpellBackground(gBoss);
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 14u);
    EXPECT_EQ(draws[0].IntArg(0), 32);
    EXPECT_EQ(draws[0].IntArg(1), 16);
    EXPECT_EQ(draws[1].IntArg(0), -1);  // 0 - 1.5
    EXPECT_EQ(draws[1].IntArg(1), 1);
    EXPECT_EQ(draws[2].IntArg(1), -510);
    EXPECT_EQ(draws[3].IntArg(0), 510);
    EXPECT_EQ(draws[1].state.blend, KitBlendMultiply);
    EXPECT_EQ(draws[5].IntArg(0), -3);
    EXPECT_EQ(draws[5].IntArg(1), 3);
    // The last glowing tile stands at 1024 - 3 on both axes, mirrored in y.
    EXPECT_EQ(draws[13].IntArg(0), 1021);
    EXPECT_EQ(draws[13].IntArg(1), -1021);
    EXPECT_EQ(draws[5].state.blend, KitBlendAdd);
    // Each call adds 1 to the scroll, and 1023 wraps to 0.
    EXPECT_EQ(gBoss.spellBackScroll, 4.0);
    EXPECT_EQ(gBoss.spellBackLoaded, 1);

    gBoss.spellBackScroll = 1023.0;
    Stage10DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);
    // With the game over, the scroll stays at 0.
    gPauseMenu.gameOver = 1;
    Stage10DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);
    gPauseMenu.gameOver = 0;
}

}  // namespace
