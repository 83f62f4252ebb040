// Stage 10's fights as the hook runs them: the robot midboss's phases on
// both laps, its time-outs and its explosion's drop, and the timings of its
// volleys.
#include "play/boss_fight.h"
#include "play/player.h"
#include "shell/registries.h"
#include "shell/rng.h"
#include "stages/stage10.h"
#include "stages/stage10_boss.h"
#include "tests/stages/stage01_fight_fixture.h"
#include "tests/stages/stage_fixture.h"

#include <utility>
#include <vector>

namespace {

constexpr int32_t kPlain = kPlainPhase;

// Every entry lasts 60 frames; a robot without hit points falls in the
// first attack frame.
const FightCase kMidbossFights[] = {
    {"LAP 1 midboss", false, "MIDDLE", 3, 0, {{3, kPlain, 61}, {2, kPlain, 61}, {1, kPlain, 61}}},
    {"LAP 2 midboss", true, "MIDDLE", 3, 0, {{3, kPlain, 61}, {2, kPlain, 61}, {1, kPlain, 61}}},
};

class Stage10BossTest : public Stage01FightTest {
protected:
    void ResetFight() override
    {
        Stage01FightTest::ResetFight();
        gStageState.stage = 10;
        gStageHooks[9] = {Stage10UpdateBullet, Stage10UpdateLaser, EmptyStageHook, EmptyStageHook,
                          EmptyStageHook,      EmptyStageHook,     Stage10UpdateBoss};
    }

    void Reset() { ResetFight(); }

    static void StartRobot(bool lapTwo, int32_t phases)
    {
        StartFight(lapTwo, "MIDDLE", phases, 0, "MB1DOT", Stage10::kMidbossName);
    }

    static void RunToAttackFrame(int32_t f)
    {
        for (int32_t i = 0; i < 5000 && !(gBoss.phaseStep == 3 && gBoss.phaseFrame == f); ++i)
            Step();
        ASSERT_EQ(gBoss.phaseFrame, f);
    }

    // The attack frames in which the next `frames` frames fired.
    static std::vector<int32_t> VolleyFrames(int32_t frames)
    {
        std::vector<int32_t> out;
        for (int32_t i = 0; i < frames; ++i) {
            const int32_t f = gBoss.phaseFrame;
            const int32_t before = gBulletManager.nextId;
            Step();
            if (gBulletManager.nextId != before)
                out.push_back(f);
        }
        return out;
    }
};

TEST_F(Stage10BossTest, RobotGoesThroughItsThreePhases)
{
    ExpectFights(kMidbossFights, {}, false, "MB1DOT", Stage10::kMidbossName);
}

// The first phase flies the robot in from above the field; the later ones
// start where it stands. Every entry is shielded.
TEST_F(Stage10BossTest, OnlyTheFirstEntryFliesIn)
{
    StartRobot(false, 3);
    Step();
    EXPECT_LT(gBoss.y, 0);
    EXPECT_EQ(gBoss.invulnerable, 1);
    EXPECT_EQ(gBoss.facing, 6);
    RunToAttackFrame(0);
    EXPECT_EQ(gBoss.x, 224);
    EXPECT_GT(gBoss.y, 120);  // easing in toward 136
    EXPECT_EQ(gBoss.invulnerable, 0);
    EXPECT_EQ(gBoss.bodyRadius, 45.0);
    EXPECT_EQ(gBoss.shotRadius, 100.0);

    Reset();
    StartRobot(true, 2);
    gBoss.x = 100;
    gBoss.y = 300;
    RunToAttackFrame(0);
    EXPECT_EQ(gBoss.x, 100);
    EXPECT_EQ(gBoss.y, 300);
}

// LAP 1's bursts: every 2 frames from 62 to 90, every 10 until 120, then
// every 2 again; phases 3 and 2 fire on every even frame from 62.
TEST_F(Stage10BossTest, VolleysStartAfterTheAimAndBurstsAlternateTheirRate)
{
    std::vector<int32_t> bursts;
    for (int32_t f = 62; f <= 90; f += 2)
        bursts.push_back(f);
    for (const int32_t f : {100, 110, 120, 122, 124})
        bursts.push_back(f);
    StartRobot(false, 1);
    RunToAttackFrame(0);
    EXPECT_EQ(VolleyFrames(125), bursts);

    Reset();
    StartRobot(false, 3);
    RunToAttackFrame(0);
    EXPECT_EQ(VolleyFrames(67), (std::vector<int32_t>{62, 64, 66}));
    EXPECT_EQ(gBulletManager.bulletCount, 3 * 15);
    // Each volley is 0.1 faster.
    EXPECT_NEAR(gBoss.vars[0], 0.3, 1e-6);
}

// A time-out counts on the last frame of the last second (the clock runs
// from the entry on); the last phase then explodes just as when shot down.
TEST_F(Stage10BossTest, TimeOutsEndPhasesAndTheLastOneExplodes)
{
    struct Case {
        int32_t phases;
        int32_t scoreItems;
        bool endsFight;
    };
    for (const Case c : {Case{3, 0, false}, Case{1, 40, true}}) {
        Reset();
        StartRobot(false, c.phases);
        EXPECT_EQ(RunUntilPhaseEnds(10000), 60 * 40 + 59) << c.phases;
        EXPECT_EQ(ItemsOfKind(ItemKindScore), c.scoreItems) << c.phases;
        EXPECT_EQ(gBoss.defeated, c.endsFight ? 1 : 0) << c.phases;
    }
}

// The explosion: 40 score items over (164..284, 180..300), y drawn first,
// then an extra life at (224, 210) and a connect item at (224, 150); no
// spell cell is touched.
TEST_F(Stage10BossTest, ExplosionDropsScoreAnExtraLifeAndAConnectItem)
{
    StartRobot(false, 1);
    RunToAttackFrame(1);
    gBulletManager.ClearAll();
    gBoss.hp = 0;
    const std::vector<int32_t> draws = SeededDraws(21, 120, 2);
    Step();
    EXPECT_EQ(gBoss.defeated, 1);
    EXPECT_EQ(gBoss.present, 0);
    EXPECT_EQ(Plays("BEXPLODE"), 1);
    std::vector<Item*> items = Items();
    ASSERT_GE(items.size(), 42u);
    EXPECT_EQ(std::pair(items[0]->x, items[0]->y), std::pair(164.0 + draws[1], 180.0 + draws[0]));
    EXPECT_EQ(items[40]->kind, ItemKindExtend);
    EXPECT_EQ(std::pair(items[40]->x, items[40]->y), std::pair(224.0, 210.0));
    EXPECT_EQ(items[41]->kind, ItemKindConnect);
    EXPECT_EQ(std::pair(items[41]->x, items[41]->y), std::pair(224.0, 150.0));
}

}  // namespace
