// Stage 14's timeline and backgrounds: the obstacle course's spawns on both
// laps, the two clock jumps, the fight entries and the field's scroll.
#include "play/boss.h"
#include "play/effect.h"
#include "play/pause_menu.h"
#include "stages/stage14/stage14.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <map>
#include <string>

namespace {

using Counted = std::map<std::string, int32_t>;

// Runs stage 14's script one frame at a time; each test starts with the stage number set to 14 and
// no effects left over.
class Stage14ScriptTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 14;
        gEffectManager.Clear();
    }

    // One frame of the entry at `clock`: the effects and enemies it spawned
    // by kind (or pattern) and param, with where the first one of each stood.
    static Counted RunOnce(int32_t clock, uint8_t lapTwo)
    {
        // The field and the effects are both emptied first, so the counts hold only what this one
        // call of the script spawned.
        ClearField(lapTwo);
        gEffectManager.Clear();
        gStageState.stageClock = clock;
        Stage14Script(gStageState);
        Counted out;
        // A key joins kind, param and position, each truncated to an integer, so a spawn of kind
        // BLOCK with param 0 at (107, -16) counts as "BLOCK0@107,-16"; spawns alike in every part
        // add up under one key.
        for (const Effect& e : gEffectManager.effects)
            ++out[e.kind + std::to_string(static_cast<int32_t>(e.param)) + "@" +
                  std::to_string(static_cast<int32_t>(e.x)) + "," + std::to_string(static_cast<int32_t>(e.y))];
        // Enemies use their pattern and first param in place of kind and param, and their
        // positions go in as they stand.
        for (const Enemy* e : Enemies())
            ++out[e->pattern + std::to_string(e->param[0]) + "@" + std::to_string(e->x) + "," +
                  std::to_string(e->y)];
        return out;
    }
};

TEST_F(Stage14ScriptTest, CourseEntriesSpawnTheirObstaclesOnEachLap)
{
    struct Case {
        uint8_t lapTwo;
        int32_t clock;
        Counted spawns;
    };
    // The laps differ only where a clock appears twice: at 1890 and 2190 the wall params 0 and 1
    // trade places, and from 7500 to 7980 lap 2 spawns a different set of walls. Clock 6401, where
    // the first jump lands, spawns nothing.
    const Case cases[] = {
        {0, 250, {{"HIT0@0,0", 1}}},
        {0, 430, {{"ITEMSHOT1@224,-16", 1}}},
        {0, 850, {{"BLOCK0@107,-16", 1}}},
        {0, 1650, {{"BLOCK0@224,-64", 1}, {"NOKOYOKO0@224,-16", 1}, {"NOKOYOKO1@224,-112", 1}}},
        {0, 1890, {{"BWALL0@0,0", 1}}},
        {1, 1890, {{"BWALL1@0,0", 1}}},
        {0, 2190, {{"BWALL1@0,0", 1}}},
        {1, 2190, {{"BWALL0@0,0", 1}}},
        {0, 3800, {{"BLOCK2@224,-16", 1}, {"NOKOROTAH96@224,-16", 1}}},
        {0, 4800,
         {{"BLOCK3@224,-144", 1}, {"NOKOYOKO0@224,-16", 1}, {"NOKOYOKO1@224,-144", 1}, {"NOKOYOKO0@224,-272", 1}}},
        {0, 7300, {{"BLOCK0@320,-16", 1}, {"BLOCK0@128,-16", 1}}},
        {0, 7500, {{"BLOCK0@224,-16", 1}, {"BWALL1@0,0", 1}, {"BWALL3@0,0", 1}}},
        {1, 7500, {{"BLOCK0@224,-16", 1}, {"BWALL1@0,0", 1}, {"BWALL3@0,0", 1}, {"BWALL0@0,0", 1}}},
        {0, 7740, {{"BWALL2@0,0", 1}, {"BWALL1@0,0", 1}}},
        {1, 7740, {{"BWALL2@0,0", 1}, {"BWALL1@0,0", 1}, {"BWALL3@0,0", 1}, {"BWALL0@0,0", 1}}},
        {0, 7980, {{"BWALL0@0,0", 1}, {"BWALL3@0,0", 1}}},
        {1, 7980, {{"BWALL0@0,0", 1}, {"BWALL2@0,0", 1}, {"BWALL1@0,0", 1}}},
        {0, 8600, {{"BLOCK4@224,-16", 1}, {"NOKOROTA76@224,-16", 1}, {"NOKOROTAH164@224,-16", 1}}},
        {0, 9000, {{"BWALL2@0,0", 1}}},
        {0, 6401, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RunOnce(c.clock, c.lapTwo), c.spawns) << "clock " << c.clock << " lap " << c.lapTwo + 1;
}

TEST_F(Stage14ScriptTest, TheClockJumpsPastTheTwoEmptyStretches)
{
    struct Case {
        int32_t clock, next;
    };
    // One script call from each clock: 5800 lands on 6401 and 9900 on 11000, while 5799 only steps
    // to 5800, so each jump is taken on the frame at its own clock.
    for (const Case c : {Case{5800, 6401}, Case{9900, 11000}, Case{5799, 5800}}) {
        ClearField(0);
        gStageState.stageClock = c.clock;
        Stage14Script(gStageState);
        EXPECT_EQ(gStageState.stageClock, c.next) << c.clock;
    }
}

TEST_F(Stage14ScriptTest, FightsStartWithTheirValuesAndOnlyTheBossClearsTheField)
{
    struct Case {
        int32_t clock;
        const char* kind;
        int32_t phases, spells;
        bool bulletsLeft;
    };
    // Both entries open a dialogue; the single bullet spawned before each call is still there
    // after the midboss's entry at 120 but gone after the boss's at 11000.
    for (const Case c : {Case{120, "MIDDLE", 5, 2, true}, Case{11000, "BOSS", 8, 4, false}}) {
        ClearField(0);
        SpawnBullet(BulletArgs{});
        gStageState.stageClock = c.clock;
        Stage14Script(gStageState);
        EXPECT_EQ(gBoss.kind, c.kind);
        EXPECT_EQ(gBoss.phasesLeft, c.phases) << c.clock;
        EXPECT_EQ(gBoss.spellsLeft, c.spells) << c.clock;
        EXPECT_EQ(gBoss.present, 1) << c.clock;
        EXPECT_EQ(gTalk.active, 1) << c.clock;
        EXPECT_EQ(!Bullets().empty(), c.bulletsLeft) << c.clock;
    }
}

TEST_F(Stage14ScriptTest, FieldScrollStandsWhilePausedAndWrapsAtItsHeight)
{
    ClearField(0);
    // One unpaused draw moves the scroll by 0.5, the step the wrap below relies on.
    gStageState.stageClock = 1;
    Stage14DrawBackground(gStageState);
    EXPECT_EQ(gStage14BackgroundScroll, 0.5);
    gStageState.stageClock = 2;
    // The pause holds the scroll even though the clock has moved on to 2.
    gPauseMenu.paused = 1;
    Stage14DrawBackground(gStageState);
    EXPECT_EQ(gStage14BackgroundScroll, 0.5);
    gPauseMenu.paused = 0;
    // 447.5 plus the step of 0.5 reaches 448, and the scroll wraps to 0.0 rather than carrying on.
    gStage14BackgroundScroll = 447.5;
    Stage14DrawBackground(gStageState);
    EXPECT_EQ(gStage14BackgroundScroll, 0.0);
    // A switched-off background neither draws nor scrolls.
    gStageState.backgroundSwitch = 1;
    Stage14DrawBackground(gStageState);
    EXPECT_EQ(gStage14BackgroundScroll, 0.0);
    gStageState.backgroundSwitch = 0;
}

}  // namespace
