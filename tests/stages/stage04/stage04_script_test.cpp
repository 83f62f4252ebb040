// Stage 4's timeline and spell background: the waves and their spawns, the
// long mixed wave, the waits, the jump after the last wave, the dark after
// the opening dialogue and the scrolling band.
#include "platform/kit.h"
#include "services/registries.h"
#include "stages/stage04/stage04.h"
#include "tests/stages/stage_script_fixture.h"

#include <map>
#include <string>

namespace {

class Stage04ScriptTest : public StageScriptTest<4, Stage04Script> {
protected:
    static std::map<std::string, int32_t> Counts() { return CountsByPatternAndParam1(); }
};

TEST_F(Stage04ScriptTest, WavesHoldTheClockAndSpawnPairs)
{
    using Counted = std::map<std::string, int32_t>;
    struct Case {
        int32_t clock, frames, next;
        Counted counts;
    };
    const Case cases[] = {
        {200, 121, 201, {{"UFAIRY0", 9}, {"UFAIRY1", 9}}},
        {420, 241, 421, {{"KEDAMA0", 17}, {"KEDAMA1", 17}}},
        {540, 121, 541, {{"RFAIRY0", 9}, {"RFAIRY1", 9}}},
        {840, 121, 841, {{"UFAIRY0", 9}, {"UFAIRY1", 9}}},
        // 12 fur-ball pairs, 6 with fairies, 13 fairy pairs, 6 sprayers.
        {1060, 2161, 1061,
         {{"KEDAMA0", 18}, {"KEDAMA1", 18}, {"RFAIRY0", 19}, {"RFAIRY1", 19}, {"SPRASH0", 3}, {"SPRASH1", 3}}},
        // The last wave skips 60 clocks.
        {1480, 121, 1541, {{"UFAIRY0", 9}, {"UFAIRY1", 9}, {"RFAIRY0", 9}, {"RFAIRY1", 9}}},
        {1300, 1, 1301, {{"SPRASH1", 1}, {"SPRASH3", 1}}},
        {110, 1, 111, {{"TREE0", 1}}},
    };
    for (const Case& c : cases) {
        gEnemyManager.Clear();
        EXPECT_EQ(RunEntry(c.clock), c.frames) << c.clock;
        EXPECT_EQ(gStageState.stageClock, c.next) << c.clock;
        EXPECT_EQ(Counts(), c.counts) << c.clock;
        EXPECT_EQ(gStageState.holdClock, 0) << c.clock;
        EXPECT_EQ(gStageState.waveTimer, 0) << c.clock;
    }
}

// In a frame of both, fur balls come before fairies and a sprayer last; the
// sprayers alternate sides, the first from the right.
TEST_F(Stage04ScriptTest, LongWaveOrderAndSprayerSides)
{
    gStageState.param[0] = 0.0;
    gStageState.stageClock = 1060;
    gStageState.waveTimer = 720;
    Stage04Script(gStageState);
    std::string order;
    for (const Enemy* e : Enemies())
        order += e->pattern + " ";
    EXPECT_EQ(order, "KEDAMA KEDAMA RFAIRY RFAIRY SPRASH ");
    gEnemyManager.Clear();
    gStageState.waveTimer = 0;
    gStageState.param[0] = 0.0;
    RunEntry(1060);
    std::string sides;
    for (const Enemy* e : Enemies())
        if (e->pattern == "SPRASH")
            sides += std::to_string(e->x) + " ";
    EXPECT_EQ(sides, "320 128 320 128 320 128 ");
}

// The wait after the first tree keeps the sprayers' side; the later waits
// reset it once the field is empty.
TEST_F(Stage04ScriptTest, OnlyTheLaterWaitsResetTheSprayerSide)
{
    for (const int32_t clock : {111, 961, 1061, 1301}) {
        gEnemyManager.Clear();
        SpawnEnemy(100, 100, "NONE", "ZAKORED", 0, EnemyBreakRed, 0, 0, 0);
        gStageState.param[0] = 1.0;
        gStageState.stageClock = clock;
        Stage04Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, clock) << clock;
        EXPECT_EQ(gStageState.param[0], 1.0) << clock;
        gEnemyManager.Clear();
        Stage04Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, clock + 1) << clock;
        EXPECT_EQ(gStageState.param[0], clock == 111 ? 1.0 : 0.0) << clock;
    }
}

TEST_F(Stage04ScriptTest, BossStartsPresentAndTheDialogueEndsInTheDark)
{
    RunEntry(2230);
    EXPECT_EQ(gBoss.kind, "BOSS");
    EXPECT_EQ(gBoss.present, 1);
    EXPECT_EQ(gTalk.active, 1);
    // A dialogue that has already ended: the clock moves on under a fade.
    gTalk.Reset();
    EXPECT_EQ(RunEntry(2231), 1);
    const std::vector<const Effect*> fades = EffectsOfKind("FADEOUT");
    ASSERT_EQ(fades.size(), 1u);
    EXPECT_EQ(fades[0]->layer, 8);
    EXPECT_EQ(fades[0]->param, 120.0);
}

TEST_F(Stage04ScriptTest, SpellBandScrollsLeftAndWrapsAt512)
{
    gBoss.spellBackScroll = 2.25;
    Stage04DrawSpellBackground(gBoss);
    const std::vector<TraceRecord> draws = Calls(KitOp::GfxDrawImage);
    ASSERT_EQ(draws.size(), 3u);
    EXPECT_EQ(draws[0].IntArg(0), 32);
    EXPECT_EQ(draws[1].IntArg(0), 541);  // 32 - 2.25 + 512, cut toward zero
    EXPECT_EQ(draws[2].IntArg(0), 29);
    EXPECT_EQ(draws[1].state.blend, KitBlendAdd);
    EXPECT_EQ(gBoss.spellBackScroll, 3.0);
    gBoss.spellBackScroll = 511.5;
    Stage04DrawSpellBackground(gBoss);
    EXPECT_EQ(gBoss.spellBackScroll, 0.0);
}

}  // namespace
