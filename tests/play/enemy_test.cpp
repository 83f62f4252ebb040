#include "services/registries.h"
#include "stages/common/stage_common.h"
#include "tests/play/player_fixture.h"

#include <vector>

namespace {

class EnemyTest : public PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        gImageRegistry.Register("ZAKOBREAKB", 7501);
        gImageRegistry.Register("EXPLODE", 7502);
    }

    // Stage 1 with nothing but the small-enemy behaviour.
    static void UseEnemyHook(EnemyHook hook)
    {
        gStageState.stage = 1;
        StageHooks& row = gStageHooks[0];
        row = StageHooks{EmptyStageHook, EmptyStageHook, EmptyStageHook, EmptyStageHook,
                         EmptyStageHook, hook,           EmptyStageHook};
    }
};

}  // namespace

// At most 100 enemies; a spawn stores its arguments and starts everything
// else at 0 (scale 1, brightness 255), hit points included.
TEST_F(EnemyTest, SpawnAndTheCap)
{
    Enemy* e = gEnemyManager.Spawn(12, -30, "WAVE-A", 77, 3, 4, 5, 6, 7);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->x, 12);
    EXPECT_EQ(e->y, -30);
    EXPECT_EQ(e->pattern, "WAVE-A");
    EXPECT_EQ(e->image, 77);
    EXPECT_EQ(e->drawStyle, 3);
    EXPECT_EQ(e->breakKind, 4);
    EXPECT_EQ(e->param[0], 5);
    EXPECT_EQ(e->param[1], 6);
    EXPECT_EQ(e->param[2], 7);
    EXPECT_EQ(e->hp, 0);
    EXPECT_EQ(e->initialised, 0);
    EXPECT_EQ(e->scale, 1.0);
    EXPECT_EQ(e->brightness[2], 255);
    e->SetHitPoints(40, 12.0, 20.0);
    EXPECT_EQ(e->hp, 40);
    EXPECT_EQ(e->maxHp, 40);
    EXPECT_EQ(e->playerRadius, 12.0);
    EXPECT_EQ(e->shotRadius, 20.0);
    EXPECT_EQ(e->initialised, 1);
    for (int32_t i = 1; i < kEnemyCap; ++i)
        ASSERT_NE(gEnemyManager.Spawn(i, 0, "WAVE-A", 0, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(gEnemyManager.Spawn(500, 0, "WAVE-A", 0, 0, 0, 0, 0, 0), nullptr);
    EXPECT_EQ(gEnemyManager.enemyCount, 100);
    EXPECT_EQ(gEnemyManager.enemies[99].x, 99);
}

// In one play frame a shot kills an enemy and its behaviour removes it: the
// break effect is left. An enemy its behaviour removes with hit points left
// (off the screen) leaves none.
TEST_F(EnemyTest, KilledEnemiesLeaveTheirBreak)
{
    UseEnemyHook([](Enemy& e) {
        if (e.hp < 1 || e.y > 480)
            e.dead = 1;
    });
    gEnemyManager.Spawn(100, 100, "A", 0, 0, EnemyBreakBlue, 0, 0, 0)->SetHitPoints(1, 8.0, 16.0);
    gEnemyManager.Spawn(300, 500, "A", 0, 0, EnemyBreakBlue, 0, 0, 0)->SetHitPoints(5, 8.0, 16.0);
    gEnemyManager.Spawn(200, 100, "A", 0, 0, EnemyBreakExplosion, 0, 0, 0)->SetHitPoints(1, 8.0, 16.0);
    ShotArgs a;
    a.x = 100.0;
    a.y = 100.0;
    SpawnShot(a);
    a.x = 200.0;
    SpawnShot(a);
    PlayScene::Update();
    EXPECT_EQ(gEnemyManager.enemyCount, 0);
    const std::vector<const Effect*> zako = EffectsOfKind("ZAKOBREAK");
    ASSERT_EQ(zako.size(), 1u);
    EXPECT_EQ(zako[0]->x, 100.0);
    EXPECT_EQ(zako[0]->image, 7501);
    EXPECT_EQ(zako[0]->layer, 8);
    const std::vector<const Effect*> explosions = EffectsOfKind("SEXPLODE");
    ASSERT_EQ(explosions.size(), 1u);
    EXPECT_EQ(explosions[0]->image, 7502);
    EXPECT_EQ(Plays("ZBREAK"), 1);
    EXPECT_EQ(Plays("SEXPLODE"), 1);
}

// A killed enemy stays, and takes further shots, until its behaviour
// removes it.
TEST_F(EnemyTest, AKilledEnemyStaysUntilItsBehaviourRemovesIt)
{
    UseEnemyHook([](Enemy&) {});
    Enemy& e = *gEnemyManager.Spawn(100, 100, "A", 0, 0, 0, 0, 0, 0);
    e.SetHitPoints(1, 8.0, 16.0);
    ShotArgs a;
    a.x = 100.0;
    a.y = 100.0;
    SpawnShot(a);
    PlayScene::Update();
    SpawnShot(a);
    PlayScene::Update();
    EXPECT_EQ(gEnemyManager.enemyCount, 1);
    EXPECT_EQ(e.hp, -1);
    EXPECT_EQ(Plays("ZBREAK"), 2);
    EXPECT_EQ(gGameStatus.score, 20);
}
