// Stage 8's timeline and spell backgrounds: the waves with their spawns,
// the list indices wave A hands on to wave B, the waits and the clock jumps,
// the two fighters' entries, and the two spell backgrounds.
#include "platform/kit.h"
#include "play/pause_menu.h"
#include "services/registries.h"
#include "stages/stage08/stage08.h"
#include "tests/stages/stage_script_fixture.h"

#include <map>
#include <string>

namespace {

class Stage08ScriptTest : public StageScriptTest<8, Stage08Script> {
protected:
    // How many enemies of each pattern, param1 and colour (R, B, G, Y by
    // their break).
    static std::map<std::string, int32_t> Counts()
    {
        std::map<std::string, int32_t> out;
        for (const Enemy* e : Enemies())
            ++out[e->pattern + std::to_string(e->param[0]) + "RBGY"[e->breakKind & 3]];
        return out;
    }
};

TEST_F(Stage08ScriptTest, WavesHoldTheClockSpawnAndJump)
{
    using Counted = std::map<std::string, int32_t>;
    struct Case {
        int32_t clock, frames, next;
        Counted counts;
    };
    const Case cases[] = {
        // Red and blue in turn, red first.
        {110, 301, 111, {{"SETSHOT0R", 11}, {"SETSHOT1B", 10}}},
        {420, 1471, 421,
         {{"SETSHOT0R", 9}, {"KEDAMA0R", 22}, {"KEDAMA1G", 22}, {"LITTLE0B", 2}, {"LITTLE1R", 2}}},
        // Wave C skips 90 clocks.
        {680, 181, 771, {{"RING0R", 4}, {"RING1B", 3}}},
        {950, 421, 951, {{"KEDAMA0G", 8}, {"KEDAMA1R", 8}, {"SETSHOT1B", 5}}},
        // Wave E's rings start blue.
        {1150, 951, 1151,
         {{"RING1B", 3}, {"RING0R", 3}, {"LITTLE0B", 1}, {"LITTLE1R", 1}, {"KEDAMA1R", 4}, {"KEDAMA0G", 4},
          {"SETSHOT1B", 9}}},
        {300, 1, 301, {{"HOKAN1Y", 1}}},
        {1050, 1, 1051, {{"HOKAN0Y", 1}}},
        {1340, 1, 1341, {{"HOKAN0Y", 1}, {"HOKAN1Y", 1}}},
    };
    for (const Case& c : cases) {
        gEnemyManager.Clear();
        for (double& p : gStageState.param)
            p = 0.0;
        EXPECT_EQ(RunEntry(c.clock), c.frames) << c.clock;
        EXPECT_EQ(gStageState.stageClock, c.next) << c.clock;
        EXPECT_EQ(Counts(), c.counts) << c.clock;
        EXPECT_EQ(gStageState.holdClock, 0) << c.clock;
        EXPECT_EQ(gStageState.waveTimer, 0) << c.clock;
    }
}

// Wave A leaves its two list indices where 21 spawns put them: wave B's
// first fairy takes the second y of its list.
TEST_F(Stage08ScriptTest, WaveAHandsItsListIndicesOnToWaveB)
{
    RunEntry(110);
    EXPECT_EQ(Positions("SETSHOT", 4), "224,-44 224,16 176,-14 256,-44 ");
    EXPECT_EQ(gStageState.param[0], 0.0);
    EXPECT_EQ(gStageState.param[1], 1.0);
    EXPECT_EQ(gStageState.param[2], 0.0);
    gEnemyManager.Clear();
    RunEntry(420);
    EXPECT_EQ(Positions("SETSHOT"), "0,16 96,-44 224,-14 288,16 128,-44 288,-14 160,16 224,-44 0,-14 ");
    EXPECT_EQ(gStageState.param[0], 0.0);
    EXPECT_EQ(gStageState.param[1], 0.0);
    gEnemyManager.Clear();
    RunEntry(1150);
    EXPECT_EQ(Positions("SETSHOT"),
              "224,-16 480,-80 352,-48 416,-32 288,-112 224,-16 480,-80 352,-48 416,-32 ");
}

// The waits hold while any enemy is left, then put the alternation back;
// the last one jumps to 2700 (the next frame runs 2701).
TEST_F(Stage08ScriptTest, WaitsHoldForEnemiesAndTheLastJumpsToTheBoss)
{
    struct Case {
        int32_t clock, next;
    };
    for (const Case c : {Case{301, 302}, Case{421, 422}, Case{1341, 2701}}) {
        gEnemyManager.Clear();
        SpawnEnemy(-500, -500, "NONE", "ZAKORED", 0, EnemyBreakRed, 0, 0, 0);
        gStageState.param[0] = 1.0;
        gStageState.stageClock = c.clock;
        Stage08Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, c.clock) << c.clock;
        EXPECT_EQ(gStageState.param[0], 1.0) << c.clock;
        gEnemyManager.Clear();
        Stage08Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, c.next) << c.clock;
        EXPECT_EQ(gStageState.param[0], 0.0) << c.clock;
    }
}

// The midboss is placed at 600 and shown with her dialogue at 601; the
// boss comes in at 3000 already present and talking.
TEST_F(Stage08ScriptTest, FightersEnter)
{
    SpawnShot(100.0, 100.0, BulletSpawn{});
    RunEntry(600);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    EXPECT_EQ(gBoss.kind, "MIDDLE");
    EXPECT_EQ(gBoss.phasesLeft, 2);
    EXPECT_EQ(gBoss.spellsLeft, 1);
    EXPECT_EQ(gBoss.present, 0);
    EXPECT_EQ(gTalk.active, 0);
    RunEntry(601);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 1);
    gTalk.Reset();
    RunEntry(3000);
    EXPECT_EQ(gBoss.kind, "BOSS");
    EXPECT_EQ(gBoss.phasesLeft, 6);
    EXPECT_EQ(gBoss.spellsLeft, 3);
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 1);
    EXPECT_EQ(gBoss.spriteHandle, gImageRegistry.Get("EKESUDOT"));
}

// The midboss's tiles drift and wrap at 1024 with the disc wheeling; the
// boss's discs only turn. Paused, both stand.
TEST_F(Stage08ScriptTest, SpellBackgroundsScrollTurnAndStandWhilePaused)
{
    gBoss.kind = "MIDDLE";
    gBoss.spellBackScroll = 100.0;
    Stage08DrawSpellBackground(gBoss);
    std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 4u + 36u);
    EXPECT_EQ(draws[0].IntArg(0), 50);
    EXPECT_EQ(draws[1].IntArg(0), -462);
    EXPECT_EQ(draws[2].IntArg(1), -462);
    EXPECT_EQ(draws[4].IntArg(0), -25);   // 0 - 0.25 x 100
    EXPECT_EQ(draws[4].IntArg(1), 187);   // 158 + 0.298828125 x 100, cut
    EXPECT_EQ(draws[4].state.blend, KitBlendAdd);
    EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated).size(), 1u);
    EXPECT_EQ(gBoss.spellBackScroll, 101.0);
    EXPECT_FLOAT_EQ(gBoss.spellBackAngle, 0.006);
    gBoss.spellBackScroll = 1023.0;
    Stage08DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);

    gBoss.Start(6, 3, 0, "BOSS", "");
    KitTraceClear();
    Stage08DrawSpellBackground(gBoss);
    EXPECT_EQ(Calls(KitOp::GfxDrawImage).size(), 1u);
    EXPECT_EQ(Calls(KitOp::GfxDrawImageRotated).size(), 2u);
    EXPECT_FLOAT_EQ(gBoss.spellBackAngle, 0.002);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);
    gPauseMenu.paused = 1;
    Stage08DrawSpellBackground(gBoss);
    EXPECT_FLOAT_EQ(gBoss.spellBackAngle, 0.002);
    gPauseMenu.paused = 0;
}

}  // namespace
