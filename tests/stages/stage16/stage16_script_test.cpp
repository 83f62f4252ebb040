// Stage 16's timeline: the waves' lengths and spawns, the robot targets read
// from the position tables, the wait for an empty field and the clock jumps;
// and its spell background's tiles and turning overlays.
#include "platform/kit.h"
#include "play/pause_menu.h"
#include "services/save_file.h"
#include "stages/stage16/stage16.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <map>
#include <string>
#include <vector>

namespace {

class Stage16ScriptTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 16;
    }
};

TEST_F(Stage16ScriptTest, WavesHoldTheClockAndSpawnTheirEnemies)
{
    struct Case {
        int32_t clock, frames;
        std::map<std::string, int32_t> counts;  // by pattern and param1; others unchecked
    };
    const Case cases[] = {
        {110, 1, {{"MROBOK224", 1}}},
        {400, 301, {{"LROBO64", 2}, {"LROBO242", 2}}},
        {580, 1801, {{"ONRYOU0", 6 + 5}, {"ONMYOUS224", 2}, {"ONMYOUS384", 1}, {"ONMYOUS64", 1}}},
        {860, 1441, {{"ONMYOUR288", 6}, {"ONMYOUR128", 6}, {"MROBOH320", 1}, {"LROBO368", 2}}},
        {861, 2801, {{"MROBOK128", 2}, {"MROBOK320", 2}, {"MROBOH224", 1}, {"ONRYOU0", 7}}},
    };
    for (const Case& c : cases) {
        const ScriptSpawns got = RunScriptCollecting(Stage16Script, c.clock);
        EXPECT_EQ(got.frames, c.frames) << c.clock;
        for (const auto& [key, n] : c.counts)
            EXPECT_EQ(got.counts.count(key) ? got.counts.at(key) : 0, n) << c.clock << " " << key;
        EXPECT_EQ(gStageState.param[0], 0.0) << c.clock;
        EXPECT_EQ(gStageState.param[1], 0.0) << c.clock;
    }
}

TEST_F(Stage16ScriptTest, SmallRobotsTakeTheirTargetsFromTheTables)
{
    const ScriptSpawns run = RunScriptCollecting(Stage16Script, 400, "LROBO");
    ASSERT_EQ(run.param2.size(), 21u);
    EXPECT_EQ(run.param2.front(), 208 + 16);
    EXPECT_EQ(run.param2.back(), 224);  // the 21st robot: X[8], Y[0]
    EXPECT_EQ(run.counts.at("LROBO242"), 2);

    const ScriptSpawns reversed = RunScriptCollecting(Stage16Script, 860, "LROBO");
    ASSERT_GE(reversed.param2.size(), 2u);
    EXPECT_EQ(reversed.param2[0], 181);  // from the tables' ends
    EXPECT_EQ(reversed.param2[1], 102);
    EXPECT_EQ(reversed.counts.at("LROBO96"), 2);
}

TEST_F(Stage16ScriptTest, ClockJumpsPastTheQuietStretches)
{
    struct Case {
        int32_t clock;
        bool enemyLeft;
        int32_t next;
    };
    const Case cases[] = {
        {1101, false, 1501},
        {1101, true, 1101},
        {2100, false, 3000},
    };
    for (const Case& c : cases) {
        gEnemyManager.Clear();
        if (c.enemyLeft)
            SpawnEnemy(100, 100, "ONRYOU", "GHOSTRED", 4, EnemyBreakRed, 0, 0, 0);
        gStageState.stageClock = c.clock;
        gStageState.holdClock = 0;
        Stage16Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, c.next) << c.clock << " " << c.enemyLeft;
    }
}

// The stage opens silent: its theme starts only at 581 with its title and
// heard mark (in playback too); at 1800 the field blacks out for 120 frames.
TEST_F(Stage16ScriptTest, ThemeStartsAt581AndTheFieldBlacksOutAt1800)
{
    gGameStatus.replaying = 1;
    RunScriptEntry(Stage16Script, 0);
    RunScriptEntry(Stage16Script, 60);
    EXPECT_EQ(EffectsOfKind("FADEIN").size(), 1u);
    EXPECT_EQ(EffectsOfKind("ITEMLINE").size(), 1u);
    EXPECT_TRUE(EffectsOfKind("BGMNAME").empty());
    EXPECT_TRUE(EffectsOfKind("BGMC").empty());
    EXPECT_NE(gSaveFile.ReadInt(kMusicFile, 22), 1);
    RunScriptEntry(Stage16Script, 581);
    ASSERT_EQ(EffectsOfKind("BGMC").size(), 1u);
    const std::vector<const Effect*> title = EffectsOfKind("BGMNAME");
    ASSERT_EQ(title.size(), 1u);
    EXPECT_EQ(title[0]->param, 22.0);
    EXPECT_EQ(title[0]->layer, 8);
    EXPECT_EQ(gSaveFile.ReadInt(kMusicFile, 22), 1);
    RunScriptEntry(Stage16Script, 1800);
    const std::vector<const Effect*> blackOut = EffectsOfKind("BOUT");
    ASSERT_EQ(blackOut.size(), 1u);
    EXPECT_EQ(blackOut[0]->param, 120.0);
    EXPECT_EQ(blackOut[0]->layer, 8);
    gGameStatus.replaying = 0;
}

// The picture, four drifting tiles, the overlay turning back and the added
// one turning forward at half the rate; the drift wraps at 512, the turn
// never does, and both stand while the game is paused.
TEST_F(Stage16ScriptTest, SpellBackgroundDrawsItsLayersAndDriftsUnlessPaused)
{
    gBoss.Start(15, 9, 0, "BOSS", "x");
    gBoss.spellBackScroll = 10.5;
    gBoss.spellBackAngle = 100.0;
    KitTraceClear();
    Stage16DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackLoaded, 1);
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 5u);
    EXPECT_EQ(draws[0].IntArg(0), 32);
    EXPECT_EQ(draws[0].IntArg(1), 16);
    const int32_t tiles[4][2] = {{-10, 10}, {-10, -501}, {501, 10}, {501, -501}};
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(draws[1 + i].IntArg(0), tiles[i][0]) << i;
        EXPECT_EQ(draws[1 + i].IntArg(1), tiles[i][1]) << i;
        EXPECT_EQ(draws[1 + i].state.blend, KitBlendNone) << i;
    }
    const std::vector<TraceRecord> turned = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_EQ(turned[0].state.blend, KitBlendNone);
    EXPECT_EQ(turned[1].state.blend, KitBlendAdd);
    EXPECT_EQ(gBoss.spellBackScroll, 11.25);
    EXPECT_NEAR(gBoss.spellBackAngle, 100.0125, 1e-5) << "never wrapped";

    gPauseMenu.paused = 1;
    Stage16DrawSpellBackground(gBoss);
    gPauseMenu.paused = 0;
    EXPECT_EQ(gBoss.spellBackScroll, 11.25);
    EXPECT_NEAR(gBoss.spellBackAngle, 100.0125, 1e-5);
    gBoss.spellBackScroll = 511.5;
    Stage16DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);

    gBoss.Start(15, 9, 0, "MIDDLE", "x");
    KitTraceClear();
    Stage16DrawSpellBackground(gBoss);
    EXPECT_TRUE(Calls(KitOp::GfxDrawImage).empty()) << "only the boss has one";
}

}  // namespace
