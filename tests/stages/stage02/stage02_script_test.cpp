// Stage 2's timeline and backgrounds: the waves and their spawns, the long
// wave and its jump, the waits, the fight starts and the turning spell
// background.
#include "platform/kit.h"
#include "services/rng.h"
#include "stages/stage02/stage02.h"
#include "tests/stages/stage_script_fixture.h"

#include <iterator>
#include <map>
#include <string>

namespace {

class Stage02ScriptTest : public StageScriptTest<2, Stage02Script> {
protected:
    static std::string Spawned()
    {
        std::string out;
        for (const Enemy* e : Enemies())
            out += e->pattern + "@" + std::to_string(e->x) + "," + std::to_string(e->y) + " ";
        return out;
    }
};

// The three short waves hold the clock 121 frames each and leave their
// counters at 0.
TEST_F(Stage02ScriptTest, ShortWavesHoldTheClockAndSpawnTheirRows)
{
    struct Case {
        int32_t clock;
        size_t count;
        int32_t firstX, lastX;
        int32_t breakKind;
    };
    for (const Case c : {Case{110, 9, 40, 360, EnemyBreakBlue}, Case{260, 26, 0, 448, EnemyBreakYellow},
                         Case{350, 9, 376, 56, EnemyBreakRed}}) {
        gEnemyManager.Clear();
        EXPECT_EQ(RunEntry(c.clock), 121) << c.clock;
        EXPECT_EQ(gStageState.stageClock, c.clock + 1) << c.clock;
        const std::vector<Enemy*> e = Enemies();
        ASSERT_EQ(e.size(), c.count) << c.clock;
        EXPECT_EQ(e.front()->x, c.firstX) << c.clock;
        EXPECT_EQ(e.back()->x, c.lastX) << c.clock;
        EXPECT_EQ(e.front()->breakKind, c.breakKind) << c.clock;
        EXPECT_EQ(gStageState.param[0], 0.0) << c.clock;
        EXPECT_EQ(gStageState.holdClock, 0) << c.clock;
    }
}

// Wave B's crows: each pair draws the left height first; odd p1 from the left.
TEST_F(Stage02ScriptTest, CrowPairsDrawTheirHeightsLeftFirst)
{
    const std::vector<int32_t> r = Draws(77, 224, 4);
    RunEntry(260);
    const std::vector<Enemy*> e = Enemies();
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(e[i]->x, i % 2 == 0 ? 0 : 448) << i;
        EXPECT_EQ(e[i]->y, 16 + r[i]) << i;
        EXPECT_EQ(e[i]->param[0], i % 2 == 0 ? 1 : 2) << i;
        EXPECT_EQ(e[i]->drawStyle, 3) << i;
    }
}

// The long wave runs 1861 frames and the clock goes on at 1181. Checked by
// the spawns of chosen frames, in their order within the frame.
TEST_F(Stage02ScriptTest, LongWaveSpawnsByItsTimerAndJumpsTo1181)
{
    gStageState.stageClock = 1000;
    std::map<int32_t, std::string> at;
    int32_t frames = 0;
    while (gStageState.stageClock == 1000 && frames < 3000) {
        gEnemyManager.Clear();
        const int32_t t = gStageState.waveTimer;
        Stage02Script(gStageState);
        at[t] = Spawned();
        ++frames;
    }
    EXPECT_EQ(frames, 1861);
    EXPECT_EQ(gStageState.stageClock, 1181);
    EXPECT_EQ(gStageState.param[0], 0.0);
    EXPECT_EQ(gStageState.param[1], 0.0);
    const std::pair<int32_t, const char*> want[] = {
        {0, "NOSHOT@40,0 NOSHOT@376,-20 "},
        {15, "NOSHOT@80,0 NOSHOT@336,-20 "},
        {120, "NOSHOT@360,0 NOSHOT@56,-20 "},
        {135, ""},
        {180, "CWAY@128,0 "},
        {300, "LSHOT@224,0 LSHOT@224,0 "},
        {520, "MKUNAI@416,0 "},
        {660, "MKUNAI@32,0 "},
        {1080, "CWAY@288,0 CWAY@160,0 "},
        {1800, "LSHOT@224,0 LSHOT@224,0 "},
        {1815, "NOSHOT@40,0 NOSHOT@376,-20 "},
        {1830, "NOSHOT@80,0 NOSHOT@336,-20 "},
        {1860, "NOSHOT@160,0 NOSHOT@256,-20 MKUNAI@416,0 MKUNAI@32,0 CEILING@264,0 "},
        {1875, ""},
    };
    for (const auto& [t, spawns] : want)
        EXPECT_EQ(at[t], spawns) << t;
    int32_t pairs = 0;
    for (const auto& [t, spawns] : at)
        pairs += spawns.find("LSHOT") != std::string::npos ? 1 : 0;
    EXPECT_EQ(pairs, 21);
}

// Blue on the left only for the first pair of each burst; the targeted
// pairs walk their points and swap colours after 1050.
TEST_F(Stage02ScriptTest, LongWaveColoursAndTargets)
{
    struct Case {
        int32_t t;
        const char* firstImage;  // break kind of the first spawn
        int32_t firstBreak;
        int32_t p1, p2;           // the first spawn's target (LSHOT)
    };
    const Case cases[] = {
        {0, "NOSHOT", EnemyBreakBlue, 0, 0},      {15, "NOSHOT", EnemyBreakRed, 0, 0},
        {300, "LSHOT", EnemyBreakRed, 128, 240},  {375, "LSHOT", EnemyBreakRed, 192, 208},
        {450, "LSHOT", EnemyBreakRed, 256, 176},  {525, "LSHOT", EnemyBreakRed, 128, 240},
        {1050, "LSHOT", EnemyBreakRed, 192, 208}, {1125, "LSHOT", EnemyBreakRed, 192, 112},
        {1815, "NOSHOT", EnemyBreakBlue, 0, 0},   {1830, "NOSHOT", EnemyBreakRed, 0, 0},
    };
    gStageState.stageClock = 1000;
    size_t next = 0;
    while (gStageState.stageClock == 1000 && next < std::size(cases)) {
        gEnemyManager.Clear();
        const int32_t t = gStageState.waveTimer;
        Stage02Script(gStageState);
        if (t != cases[next].t)
            continue;
        const Case& c = cases[next++];
        const std::vector<Enemy*> e = Enemies();
        ASSERT_GE(e.size(), 2u) << t;
        EXPECT_EQ(e[0]->pattern, c.firstImage) << t;
        EXPECT_EQ(e[0]->breakKind, c.firstBreak) << t;
        EXPECT_NE(e[1]->breakKind, c.firstBreak) << t;
        if (c.p1 != 0) {
            EXPECT_EQ(e[0]->param[0], c.p1) << t;
            EXPECT_EQ(e[0]->param[1], c.p2) << t;
            // The other colour takes the mirrored point.
            EXPECT_EQ(e[1]->param[0], 448 - c.p1) << t;
            EXPECT_EQ(e[1]->param[1], 288 - c.p2) << t;
        }
    }
    EXPECT_EQ(next, std::size(cases));
}

TEST_F(Stage02ScriptTest, WaitsHoldWhileOneEnemyLives)
{
    for (const int32_t clock : {171, 601, 941, 1581}) {
        gEnemyManager.Spawn(0, 0, "KARASU", 0, 3, 3, 1, 0, 0);
        gStageState.stageClock = clock;
        for (int32_t i = 0; i < 3; ++i)
            Stage02Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, clock) << clock;
        gEnemyManager.Clear();
        Stage02Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, clock + 1) << clock;
    }
}

// The midboss starts absent with 2 phases and no card on both laps and
// comes in at 821; the boss has the lap's counts, present at once, with its
// dialogue next.
TEST_F(Stage02ScriptTest, FightsStartWithTheLapsCounts)
{
    struct Case {
        uint8_t lapTwo;
        int32_t phases, spells;
    };
    for (const Case c : {Case{0, 4, 2}, Case{1, 5, 3}}) {
        gBoss = Boss();
        gStageState.lapTwo = c.lapTwo;
        SpawnBullet({});
        EXPECT_EQ(RunEntry(820), 1);
        EXPECT_EQ(gBulletManager.bulletCount, 1);  // the midboss leaves the field as it is
        EXPECT_EQ(gBoss.kind, "MIDDLE");
        EXPECT_EQ(gBoss.phasesLeft, 2);
        EXPECT_EQ(gBoss.spellsLeft, 0);
        EXPECT_EQ(gBoss.present, 0);
        EXPECT_STREQ(gBoss.displayName, " ");
        Stage02Script(gStageState);
        EXPECT_EQ(gBoss.present, 1);
        EXPECT_EQ(RunEntry(822), 5000);  // held until the midboss is beaten
        gBoss.defeated = 1;
        EXPECT_EQ(RunEntry(822), 1);
        EXPECT_EQ(RunEntry(1960), 1);
        EXPECT_EQ(gBulletManager.bulletCount, 0);
        EXPECT_EQ(gBoss.kind, "BOSS");
        EXPECT_EQ(gBoss.phasesLeft, c.phases);
        EXPECT_EQ(gBoss.spellsLeft, c.spells);
        EXPECT_EQ(gBoss.present, 1);
        EXPECT_EQ(gTalk.active, 1);
        gTalk.active = 0;
        gItemManager.Clear();
        gBulletManager.ClearAll();
    }
}

// The overlay turns 0.0125 rad a frame without wrapping, stands while the
// game is paused, is multiplied over the picture and drawn filtered.
TEST_F(Stage02ScriptTest, SpellBackgroundTurnsAndStandsWhilePaused)
{
    ASSERT_TRUE(WriteSpellBackPictures(2, 512, 512));
    for (int32_t i = 0; i < 4; ++i)
        Stage02DrawSpellBackground(gBoss);
    EXPECT_EQ(Calls(KitOp::GfxLoadImage).size(), 2u);
    EXPECT_NEAR(gBoss.spellBackAngle, 0.05, 1e-6);
    gPauseMenu.paused = 1;
    KitTraceClear();
    Stage02DrawSpellBackground(gBoss);
    EXPECT_NEAR(gBoss.spellBackAngle, 0.05, 1e-6);
    const std::vector<TraceRecord> rotated = Calls(KitOp::GfxDrawImageRotated);
    ASSERT_EQ(rotated.size(), 1u);
    EXPECT_EQ(rotated[0].IntArg(0), 224);
    EXPECT_EQ(rotated[0].IntArg(1), 240);
    EXPECT_EQ(rotated[0].state.blend, KitBlendMultiplyAlpha);
    EXPECT_EQ(rotated[0].state.filter, KitFilterBilinear);
    const std::vector<TraceRecord> flat = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(flat.size(), 1u);
    EXPECT_EQ(flat[0].IntArg(0), 32);
    EXPECT_EQ(flat[0].IntArg(1), 16);
    gPauseMenu.paused = 0;
    gBoss.spellBackAngle = 1000.0;
    Stage02DrawSpellBackground(gBoss);
    EXPECT_NEAR(gBoss.spellBackAngle, 1000.0125, 1e-4);
}

}  // namespace
