#include "platform/kit.h"
#include "services/registries.h"
#include "tests/play/object_helpers.h"

namespace {

constexpr int32_t kSparkImage = 61;
constexpr int32_t kItemImage = 62;

class BulletClearTest : public PlayTest {
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        gImageRegistry.Register("BULLETEFFECT", kSparkImage);
        gImageRegistry.Register("SHOTSCOREITEM", kItemImage);
        laserImage = GfxCreateImage(16, 70, 0);
        gPlayer.Reset();
    }

    static void Bullet(double x, double y, uint8_t uncancellable = 0)
    {
        BulletArgs a;
        a.x = x;
        a.y = y;
        a.uncancellable = uncancellable;
        SpawnBullet(a);
    }
    // Seven nodes in a column from (300, 100), 7 pixels apart.
    void Laser7(uint8_t uncancellable = 0)
    {
        LaserArgs a;
        a.x = 300.0;
        a.nodeCount = 7;
        a.gathered = 0;
        a.uncancellable = uncancellable;
        a.image = laserImage;
        SpawnLaser(a);
    }
    static size_t Sparks() { return EffectsOfKind("BULLETEFFECT").size(); }
    static int32_t Items() { return gItemManager.itemCount; }

    int32_t laserImage = 0;
};

}  // namespace

// A cancelled bullet inside the field leaves a spark of its colour and a
// rising score item, both at its whole-pixel position; one outside leaves
// nothing; an uncancellable one stays. The ids go on.
TEST_F(BulletClearTest, CancelLeavesSparksAndItemsInsideTheField)
{
    BulletArgs a;
    a.x = 100.7;
    a.y = 200.9;
    a.colour = 4;
    SpawnBullet(a);
    Bullet(32.0, 200.0);
    Bullet(100.0, 16.0);
    Bullet(416.0, 100.0);
    Bullet(100.0, 464.0);
    Bullet(200.0, 200.0, 1);
    gBulletManager.CancelAll();

    ASSERT_EQ(gBulletManager.bulletCount, 1);
    EXPECT_EQ(gBulletManager.bullets[0].uncancellable, 1);
    EXPECT_EQ(gBulletManager.nextId, 6);
    const auto sparks = EffectsOfKind("BULLETEFFECT");
    ASSERT_EQ(sparks.size(), 1u);
    EXPECT_EQ(sparks[0]->x, 100.0);
    EXPECT_EQ(sparks[0]->y, 200.0);
    EXPECT_EQ(sparks[0]->image, kSparkImage);
    EXPECT_EQ(sparks[0]->layer, 0);
    EXPECT_EQ(sparks[0]->param, 4.0);
    ASSERT_EQ(Items(), 1);
    const Item& item = gItemManager.items[0];
    EXPECT_EQ(item.x, 100.0);
    EXPECT_EQ(item.y, 200.0);
    EXPECT_EQ(item.speed, -3.0);
    EXPECT_EQ(item.angle, 90.0);
    EXPECT_EQ(item.accel, 0.05);
    EXPECT_EQ(item.pickupRadius, 10.0);
    EXPECT_EQ(item.kind, ItemKindShotScore);
    EXPECT_EQ(item.image, kItemImage);
}

// What the cancel of one bullet and of one 7-node laser leaves, by the
// state of the game and the player. The laser ignores the pause and tests
// only whether the player is dying.
TEST_F(BulletClearTest, CancelByState)
{
    struct Case {
        const char* what;
        void (*set)();
        size_t bulletSparks;
        int32_t bulletItems;
        size_t laserSparks;
        int32_t laserItems;
    };
    const Case cases[] = {
        {"running", [] {}, 1, 1, 3, 3},
        {"paused", [] { gPauseMenu.paused = 1; }, 0, 0, 3, 3},
        {"game over", [] { gPauseMenu.gameOver = 1; }, 0, 0, 3, 3},
        {"player dying", [] { gPlayer.dying = 1; }, 1, 0, 3, 0},
        {"player hit", [] { gPlayer.hit = 1; }, 1, 0, 3, 3},
    };
    for (const Case& c : cases) {
        ResetPlayObjects();
        gImageRegistry.Register("BULLETEFFECT", kSparkImage);
        c.set();
        Bullet(200.0, 200.0);
        gBulletManager.CancelAll();
        EXPECT_EQ(Sparks(), c.bulletSparks) << c.what;
        EXPECT_EQ(Items(), c.bulletItems) << c.what;

        gEffectManager.Clear();
        gItemManager.Clear();
        Laser7();
        gBulletManager.CancelAll();
        EXPECT_EQ(gBulletManager.laserCount, 0) << c.what;
        EXPECT_EQ(Sparks(), c.laserSparks) << c.what;
        EXPECT_EQ(Items(), c.laserItems) << c.what;
    }
}

// Every third node (0, 3, 6 of seven) leaves a spark of the node's colour
// and an item at its whole-pixel position; an uncancellable laser stays.
TEST_F(BulletClearTest, ALaserCancelsAtEveryThirdNode)
{
    Laser7();
    Laser7(1);
    gBulletManager.CancelAll();
    ASSERT_EQ(gBulletManager.laserCount, 1);
    EXPECT_EQ(gBulletManager.lasers[0].uncancellable, 1);
    const auto sparks = EffectsOfKind("BULLETEFFECT");
    ASSERT_EQ(sparks.size(), 3u);
    const double ys[] = {100.0, 121.0, 142.0};
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(sparks[i]->x, 300.0) << i;
        EXPECT_EQ(sparks[i]->y, ys[i]) << i;
        EXPECT_EQ(sparks[i]->param, 5.0) << i;
        EXPECT_EQ(gItemManager.items[i].y, ys[i]) << i;
    }
}

// The clear takes everything. Bullets leave something only while one of the
// two flags is set, and then wherever they are and whatever the state;
// lasers always leave their cancel, and during a phase end (the boss's flag)
// every third node leaves a second spark and item.
TEST_F(BulletClearTest, ClearByFlags)
{
    struct Case {
        const char* what;
        uint8_t bulletsToItems;
        uint8_t cancelToItems;
        size_t sparks;
        int32_t items;
    };
    const Case cases[] = {
        {"no flag", 0, 0, 3, 3},
        {"stage clear", 1, 0, 2 + 3, 2 + 3},
        {"phase end", 0, 1, 2 + 6, 2 + 6},
    };
    for (const Case& c : cases) {
        ResetPlayObjects();
        gImageRegistry.Register("BULLETEFFECT", kSparkImage);
        gPauseMenu.paused = 1;
        Bullet(200.0, 200.0, 1);
        Bullet(-50.0, 600.0);
        Laser7(1);
        gGameStatus.bulletsToItems = c.bulletsToItems;
        gBoss.cancelToItems = c.cancelToItems;
        gBulletManager.ClearAll();
        EXPECT_EQ(gBulletManager.bulletCount, 0) << c.what;
        EXPECT_EQ(gBulletManager.laserCount, 0) << c.what;
        EXPECT_EQ(gBulletManager.nextId, 0) << c.what;
        EXPECT_EQ(Sparks(), c.sparks) << c.what;
        EXPECT_EQ(Items(), c.items) << c.what;
    }
    // Wherever the bullet was: the one at (-50, 600) left its item there.
    EXPECT_EQ(gItemManager.items[1].x, -50.0);
}
