// Stage 13's timeline and backgrounds: the waves with their spawns, the two
// clock jumps, the wait for a field empty of enemies and bullets, the two
// fighters' entries, the swaying picture and the spell background.
#include "platform/core/trace.h"
#include "platform/kit.h"
#include "play/boss.h"
#include "play/pause_menu.h"
#include "play/talk.h"
#include "services/registries.h"
#include "stages/stage13/stage13.h"
#include "tests/stages/stage_script_fixture.h"

#include <map>
#include <string>

namespace {

class Stage13ScriptTest : public StageScriptTest<13, Stage13Script> {
protected:
    using Counted = std::map<std::string, int32_t>;

    // Runs the script while the clock stands at clock, taking the enemies
    // off the list after every frame (the waves spawn more than the list
    // holds at once); the frames it stood there, and how many enemies of
    // each pattern, param1 and break kind it spawned.
    static int32_t RunCounting(int32_t clock, Counted& counts)
    {
        return RunVisiting(clock, [&](const Enemy& e, int32_t) {
            ++counts[e.pattern + std::to_string(e.param[0]) + "/" + std::to_string(e.breakKind)];
        });
    }
};

TEST_F(Stage13ScriptTest, WavesHoldTheClockSpawnAndJump)
{
    struct Case {
        int32_t clock, frames, next;
        Counted counts;
    };
    const Case cases[] = {
        {110, 121, 111, {{"ONRYOU0/0", 16}}},
        {200, 1, 201, {{"ONRYOU0/1", 32}}},
        {275, 1, 276, {{"RROBO0/4", 1}, {"LROBO1/4", 1}, {"LROBO0/4", 1}}},
        // Wave A sends the clock back to 800: 801 runs next.
        {500, 2041, 801,
         {{"LROBO0/4", 9}, {"LROBO1/4", 3}, {"LITTLE0/1", 3}, {"LITTLE1/0", 2}, {"LITTLE1/1", 4},
          {"ONRYOU0/1", 15}, {"ONRYOU0/0", 13}, {"RROBO0/4", 1}}},
        {1100, 1, 1101, {{"ONRYOU0/1", 4}}},
        {1220, 1, 1221, {{"ONRYOU0/0", 4}}},
        {1460, 1, 1461, {{"MIDDLE0/3", 1}}},
        {1640, 1, 1641, {{"MIDDLE0/3", 1}}},
        {1760, 2381, 1761,
         {{"ONMYOU0/0", 17}, {"ONMYOU1/1", 17}, {"LROBO0/4", 10}, {"LROBO1/4", 10}, {"RROBO0/4", 1},
          {"MIDDLE0/3", 1}, {"LITTLE1/1", 10}, {"LITTLE0/0", 10}, {"ONRYOU0/0", 48}}},
    };
    for (const Case& c : cases) {
        gEnemyManager.Clear();
        for (double& p : gStageState.param)
            p = 0.0;
        Counted counts;
        EXPECT_EQ(RunCounting(c.clock, counts), c.frames) << c.clock;
        EXPECT_EQ(gStageState.stageClock, c.next) << c.clock;
        EXPECT_EQ(counts, c.counts) << c.clock;
        EXPECT_EQ(gStageState.holdClock, 0) << c.clock;
        EXPECT_EQ(gStageState.waveTimer, 0) << c.clock;
        for (double p : gStageState.param)
            EXPECT_EQ(p, 0.0) << c.clock;
    }
}

TEST_F(Stage13ScriptTest, SpawnPositions)
{
    struct Case {
        int32_t clock;
        const char* pattern;
        size_t limit;
        const char* where;
    };
    const Case cases[] = {
        {110, "ONRYOU", 3, "48,32 71,32 94,32 "},
        // 15 of the 32 start left of the field, 14 of them at a negative x.
        {200, "ONRYOU", 100,
         "400,448 377,448 354,448 331,448 308,448 285,448 262,448 239,448 216,448 193,448 170,448 147,448 "
         "124,448 101,448 78,448 55,448 32,448 9,448 -14,448 -37,448 -60,448 -83,448 -106,448 -129,448 "
         "-152,448 -175,448 -198,448 -221,448 -244,448 -267,448 -290,448 -313,448 "},
        {500, "LITTLE", 100, "0,240 448,285 0,330 448,375 0,420 448,464 448,419 448,374 448,329 "},
        // Alternately from the left and the right, closing in.
        {500, "LROBO", 100,
         "224,0 256,0 288,0 320,0 352,0 384,0 48,0 368,0 112,0 304,0 176,0 240,0 "},
        {1100, "ONRYOU", 4, "64,48 64,432 384,48 384,432 "},
        {1220, "ONRYOU", 4, "224,48 224,432 64,240 384,240 "},
        // The first ring of wave B, and the second turned 7.5 degrees.
        {1760, "ONRYOU", 7, "404,240 314,395 134,395 44,239 134,84 314,84 402,263 "},
    };
    for (const Case& c : cases) {
        gEnemyManager.Clear();
        for (double& p : gStageState.param)
            p = 0.0;
        RunEntry(c.clock);
        EXPECT_EQ(Positions(c.pattern, c.limit), c.where) << c.clock;
    }
}

// The wait after wave B needs both an empty enemy list and no bullets; then
// it jumps to 2820 (2821 runs next). A bullet that never leaves keeps the
// stage there.
TEST_F(Stage13ScriptTest, EmptyFieldWaitNeedsNoEnemiesAndNoBullets)
{
    struct Case {
        bool enemy, bullet;
        int32_t next;
    };
    for (const Case c : {Case{true, false, 1761}, Case{false, true, 1761}, Case{true, true, 1761},
                         Case{false, false, 2821}}) {
        gEnemyManager.Clear();
        gBulletManager.ClearAll();
        if (c.enemy)
            SpawnEnemy(-500, -500, "NONE", "ZAKORED", 0, EnemyBreakRed, 0, 0, 0);
        if (c.bullet)
            SpawnShot(100.0, 100.0, BulletSpawn{});
        gStageState.stageClock = 1761;
        gStageState.holdClock = 0;
        Stage13Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, c.next) << c.enemy << c.bullet;
        EXPECT_EQ(gStageState.holdClock, c.next == 1761 ? 1 : 0) << c.enemy << c.bullet;
    }
}

// After wave A the clock moves on from 801 only once no enemy is left.
TEST_F(Stage13ScriptTest, AfterWaveAWaitsForEnemies)
{
    SpawnEnemy(-500, -500, "NONE", "ZAKORED", 0, EnemyBreakRed, 0, 0, 0);
    gStageState.stageClock = 801;
    Stage13Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 801);
    gEnemyManager.Clear();
    Stage13Script(gStageState);
    EXPECT_EQ(gStageState.stageClock, 802);
}

// The midboss clears the bullets, is placed above the field and shown a
// frame later; the boss leaves the bullets, comes in present and talking.
TEST_F(Stage13ScriptTest, FightersEnter)
{
    SpawnShot(100.0, 100.0, BulletSpawn{});
    RunEntry(860);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gBoss.kind, "MIDDLE");
    EXPECT_EQ(gBoss.phasesLeft, 5);
    EXPECT_EQ(gBoss.spellsLeft, 0);
    EXPECT_EQ(gBoss.x, 128.0);
    EXPECT_EQ(gBoss.y, -184.0);
    EXPECT_EQ(gBoss.present, 0);
    EXPECT_EQ(gTalk.active, 0);
    RunEntry(861);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 0);

    SpawnShot(100.0, 100.0, BulletSpawn{});
    RunEntry(3000);
    EXPECT_EQ(gBulletManager.bulletCount, 1);
    EXPECT_EQ(gBoss.kind, "BOSS");
    EXPECT_EQ(gBoss.phasesLeft, 8);
    EXPECT_EQ(gBoss.spellsLeft, 4);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 1);
    EXPECT_EQ(gBoss.spriteHandle, gImageRegistry.Get("QUELMDOT"));
}

// The picture sways 50 pixels round y 240 (a full swing every 3600
// frames); paused, it stands where it was and goes on from there.
TEST_F(Stage13ScriptTest, PictureSwaysAndStandsWhilePaused)
{
    gStage13SwayFrame = 77;
    gStageState.stageClock = 1;
    Stage13DrawBackground(gStageState);  // loading starts the sway again
    gStageState.stageClock = 2;
    struct Case {
        int32_t frame;
        int32_t y;
    };
    for (const Case c : {Case{0, 240}, Case{900, 290}, Case{1800, 240}, Case{2700, 190}, Case{450, 275}}) {
        gStage13SwayFrame = c.frame;
        KitTraceClear();
        Stage13DrawBackground(gStageState);
        const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImageRotated);
        ASSERT_EQ(draws.size(), 1u) << c.frame;
        EXPECT_EQ(draws[0].IntArg(0), 224) << c.frame;
        EXPECT_EQ(draws[0].IntArg(1), c.y) << c.frame;
        EXPECT_EQ(gStage13SwayFrame, c.frame + 1) << c.frame;
    }
    gPauseMenu.paused = 1;
    Stage13DrawBackground(gStageState);
    Stage13DrawBackground(gStageState);
    EXPECT_EQ(gStage13SwayFrame, 451);
    gPauseMenu.paused = 0;
}

// The fighters' kinds get four layers: the multiplied one scrolls down in a
// 448-pixel loop, the glow up in a 611-pixel loop, both cut toward zero;
// any other kind a black field.
TEST_F(Stage13ScriptTest, SpellBackgroundLayersScrollOrTheFieldIsBlack)
{
    gBoss.kind = "BOSS";
    gBoss.spellBackScroll = 10.5;
    gBoss.spellBackAngle = 20.25;
    Stage13DrawSpellBackground(gBoss);
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 6u);
    const int32_t want[][2] = {{32, 16}, {32, 26}, {32, -421}, {32, 16}, {32, -4}, {32, 606}};
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(draws[i].IntArg(0), want[i][0]) << i;
        EXPECT_EQ(draws[i].IntArg(1), want[i][1]) << i;
    }
    EXPECT_EQ(draws[1].state.blend, KitBlendMultiply);
    EXPECT_EQ(draws[4].state.blend, KitBlendAdd);
    EXPECT_EQ(gBoss.spellBackScroll, 11.25);
    EXPECT_EQ(gBoss.spellBackAngle, 20.75);
    gBoss.spellBackScroll = 447.25;
    gBoss.spellBackAngle = 610.5;
    Stage13DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);
    EXPECT_EQ(gBoss.spellBackAngle, 0.0);

    KitTraceClear();
    gBoss.kind = "MIDDLE1";
    Stage13DrawSpellBackground(gBoss);
    EXPECT_TRUE(Calls(KitOp::GfxDrawImage).empty());
    EXPECT_EQ(Calls(KitOp::GfxDrawBox).size(), 1u);
}

}  // namespace
