// Stage 14's orb carrier: unbeatable until its orb is out, one Connect item
// when shot down later, and its ring of big orbs by lap when it bursts.
#include "play/effect.h"
#include "play/item.h"
#include "stages/stage14/stage14.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <vector>

namespace {

class Stage14EnemyTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 14;
        RegisterTestSounds();
        ClearField(0);
        gEffectManager.Clear();
    }

    static Enemy* SpawnCarrier(int32_t param1)
    {
        return SpawnEnemy(224, -16, "ITEMSHOT", "MROBO", 7, EnemyBreakExplosion, param1, 0, 0);
    }

    static void Step(Enemy* e, int32_t frames)
    {
        for (int32_t i = 0; i < frames && e->dead == 0; ++i)
            Stage14UpdateZako(*e);
    }
};

TEST_F(Stage14EnemyTest, CarrierCannotFallBeforeItsOrbIsOutThenDropsOneConnect)
{
    Enemy* e = SpawnCarrier(2);
    Step(e, 1);
    EXPECT_EQ(e->hp, 50);
    EXPECT_EQ(e->playerRadius, 16.0);
    EXPECT_EQ(e->shotRadius, 48.0);
    Step(e, 60 + 30);  // in state 3 at t = 30
    e->hp = 1;
    Step(e, 1);
    EXPECT_EQ(e->dead, 0);
    EXPECT_EQ(e->hp, 50);
    const std::vector<const Effect*> orbs = EffectsOfKind("ITEMSHOT2");
    ASSERT_EQ(orbs.size(), 1u);
    EXPECT_EQ(orbs[0]->layer, 2);
    EXPECT_EQ(orbs[0]->param, 2.0);
    EXPECT_EQ(Plays("BVUN"), 1);
    e->hp = 0;
    Step(e, 1);
    EXPECT_EQ(e->dead, 1);
    const std::vector<Item*> items = Items();
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->kind, ItemKindConnect);
    EXPECT_EQ(items[0]->x, 224);
}

// A full ring with one orb at the player: 20 at 6 on LAP 1, 30 at 8 on LAP 2.
TEST_F(Stage14EnemyTest, CarrierBurstsIntoARingOfBigOrbsByLap)
{
    struct Case {
        uint8_t lapTwo;
        size_t count;
        double speed;
    };
    for (const Case c : {Case{0, 20, 6.0}, Case{1, 30, 8.0}}) {
        ClearField(c.lapTwo);
        Enemy* e = SpawnCarrier(1);
        Step(e, 61 + 500);
        EXPECT_EQ(e->dead, 0);
        Step(e, 1);
        EXPECT_EQ(e->dead, 1);
        const std::vector<Bullet*> orbs = Bullets();
        ASSERT_EQ(orbs.size(), c.count);
        EXPECT_EQ(orbs[0]->speed, c.speed);
        EXPECT_EQ(orbs[0]->hitRadius, 15.0);
        EXPECT_NEAR(orbs[0]->angle, std::atan2(gPlayer.y - 80, gPlayer.x - 224), 1e-6);
        EXPECT_EQ(Items().size(), 0u);
    }
}

}  // namespace
