// Stage 5's robots: their setup, fire over a life, paths, random draws and
// drops.
#include "play/item.h"
#include "services/rng.h"
#include "stages/stage05/stage05.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_zako_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using Spawn = ZakoSpawn;

class Stage05EnemyTest : public StageZakoTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 5;
        RegisterTestSounds();
        ClearField(0);
    }

    static Enemy* SpawnAt(const Spawn& s) { return SpawnZako(s, EnemyBreakExplosion); }

    static void Run(Enemy* e, int32_t frames)
    {
        for (int32_t i = 0; i < frames && !e->dead; ++i)
            Stage05UpdateZako(*e);
    }

    static int32_t BulletsOf(const char* behaviour)
    {
        int32_t n = 0;
        for (const Bullet* b : Bullets())
            n += b->behaviour == behaviour ? 1 : 0;
        return n;
    }
};

// Over a whole life, far from the player: the hit points set on the first
// frame, the shots and lasers fired, the frames lived and where it leaves.
TEST_F(Stage05EnemyTest, EachRobotOverItsLife)
{
    struct Case {
        Spawn spawn;
        uint8_t lapTwo;
        int32_t hp;
        double playerRadius, shotRadius;
        int32_t bullets, lasers, frames;
        int32_t lastX, lastY;
    };
    // A gunner fires 11 aimed shots (t = 20..70); a laser robot four volleys
    // (t = 0, 120, 240, 360) of 3 rings of 18 and 8 lasers, on LAP 2 5 rings
    // of 24 and 15 lasers; a patrol far from the player fires nothing and
    // goes round three legs (191, 192 and 192 frames).
    const Case cases[] = {
        {{"GUN", 32, 0, 0}, 0, 10, 8.0, 24.0, 11, 0, 122, 32 + 2 * 29 + 4 * 60 + 2 * 32, 4 * 29 - 4 * 32},
        {{"GUN", 416, 0, 1}, 0, 10, 8.0, 24.0, 11, 0, 122, 416 - 2 * 29 - 4 * 60 - 2 * 32, 4 * 29 - 4 * 32},
        {{"LASERMEKA", 32, 16, 0}, 0, 30, 16.0, 48.0, 4 * 54, 4 * 8, 46 + 422, -1, -1},
        {{"LASERMEKA", 448, 16, 1}, 1, 30, 16.0, 48.0, 4 * 120, 4 * 15, 46 + 422, -1, -1},
        {{"WALLS", 0, 432, 0}, 0, 20, 8.0, 24.0, 0, 0, 1 + 576, -2, 48},
        {{"WALLS", 448, 48, 1}, 0, 20, 8.0, 24.0, 0, 0, 1 + 576, 450, 432},
    };
    for (const Case& c : cases) {
        ClearField(c.lapTwo);
        gPlayer.x = 1000.0;
        gPlayer.y = 1000.0;
        Enemy* e = SpawnAt(c.spawn);
        const std::string name = std::string(c.spawn.pattern) + " " + std::to_string(c.spawn.p1);
        Run(e, 1);
        EXPECT_EQ(e->hp, c.hp) << name;
        EXPECT_EQ(e->playerRadius, c.playerRadius) << name;
        EXPECT_EQ(e->shotRadius, c.shotRadius) << name;
        int32_t frames = 1;
        while (!e->dead && frames < 2000) {
            Stage05UpdateZako(*e);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << name;
        EXPECT_EQ(gBulletManager.bulletCount, c.bullets) << name;
        EXPECT_EQ(gBulletManager.laserCount, c.lasers) << name;
        if (c.lastX >= 0) {
            EXPECT_EQ(e->x, c.lastX) << name;
            EXPECT_EQ(e->y, c.lastY) << name;
        }
        EXPECT_EQ(gItemManager.itemCount, 0) << name << ": left alive, nothing drops";
    }
}

// The gunner's shots are GUN bullets, aimed, not killed off screen.
TEST_F(Stage05EnemyTest, GunnerShotsAimAtThePlayer)
{
    gPlayer.x = 32.0;
    gPlayer.y = 400.0;
    Enemy* e = SpawnAt({"GUN", 32, 0, 0});
    Run(e, 1 + 16);  // the first shot at t = 20 has not come yet
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    Run(e, 5);
    ASSERT_EQ(gBulletManager.bulletCount, 1);
    const Bullet* b = Bullets()[0];
    EXPECT_EQ(b->behaviour, "GUN");
    EXPECT_EQ(b->killOffscreen, 0);
    EXPECT_NEAR(std::atan2(gPlayer.y - b->y, gPlayer.x - b->x), b->angle, 1e-5);
}

// Lined up on both axes at once a patrol fires one orb, then only after its
// 60-frame cool-down; the orb heads away from the robot towards the player
// and is twice the size on LAP 2.
TEST_F(Stage05EnemyTest, PatrolFiresOneOrbThenCoolsDown)
{
    for (const uint8_t lapTwo : {uint8_t{0}, uint8_t{1}}) {
        ClearField(lapTwo);
        Enemy* e = SpawnAt({"WALLS", 200, 300, 0});
        Run(e, 1);
        gPlayer.x = e->x;
        gPlayer.y = e->y;
        Run(e, 1);
        ASSERT_EQ(BulletsOf("NORMAL"), 1);
        const Bullet* orb = Bullets()[0];
        EXPECT_NEAR(orb->angle * 57.295780181884766, 270.0, 1e-4);
        EXPECT_EQ(orb->hitRadius, lapTwo ? 30.0 : 15.0);
        EXPECT_EQ(orb->speedLimit, lapTwo ? 4.0 : 2.0);
        int32_t frames = 0;
        while (gBulletManager.bulletCount == 1 && frames < 100) {
            gPlayer.x = e->x;
            gPlayer.y = e->y;
            Run(e, 1);
            ++frames;
        }
        EXPECT_EQ(frames, 60);
    }
}

// Shot down, each robot drops its items where it stood: the gunner 12
// scattered (the y offset drawn first), the laser robot a ring of 60 on a
// radius of 100 and a Connect item, the patrol a 4 x 4 square.
TEST_F(Stage05EnemyTest, DropsWhenShotDown)
{
    struct Case {
        Spawn spawn;
        int32_t score, connect;
    };
    for (const Case c : {Case{{"GUN", 200, 200, 0}, 12, 0}, Case{{"LASERMEKA", 200, 200, 0}, 60, 1},
                         Case{{"WALLS", 200, 200, 0}, 16, 0}}) {
        ClearField(0);
        Enemy* e = SpawnAt(c.spawn);
        Run(e, 1);
        e->hp = 0;
        const std::vector<int32_t> draws = Draws(11, 30, 2);
        Stage05UpdateZako(*e);
        EXPECT_EQ(e->dead, 1);
        int32_t score = 0;
        int32_t connect = 0;
        for (const Item* item : Items()) {
            score += item->kind == ItemKindScore ? 1 : 0;
            connect += item->kind == ItemKindConnect ? 1 : 0;
        }
        EXPECT_EQ(score, c.score) << c.spawn.pattern;
        EXPECT_EQ(connect, c.connect) << c.spawn.pattern;
        const Item* first = Items()[0];
        if (std::string(c.spawn.pattern) == "GUN") {
            EXPECT_EQ(first->y, e->y - 15 + draws[0]);
            EXPECT_EQ(first->x, e->x - 15 + draws[1]);
        } else if (std::string(c.spawn.pattern) == "LASERMEKA") {
            EXPECT_EQ(first->x, static_cast<int32_t>(e->x + 100 * std::cos(6 * 0.01745329238474369)));
        } else {
            EXPECT_EQ(first->x, e->x - 32);
            EXPECT_EQ(first->y, e->y - 32);
        }
    }
}

}  // namespace
