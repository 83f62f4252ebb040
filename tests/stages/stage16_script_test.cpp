// Stage 16's timeline: the waves' lengths and spawns, the robot targets read
// from the position tables, the wait for an empty field and the clock jumps.
#include "stages/stage16.h"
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

}  // namespace
