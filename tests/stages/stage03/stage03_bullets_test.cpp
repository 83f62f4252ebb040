// Stage 3's bullet and laser behaviours, one record at a time.
#include "services/numeric.h"
#include "services/rng.h"
#include "stages/stage03/stage03.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>

namespace {

Bullet* SpawnKind(const char* kind, double y, double speed, double speedLimit, double accel)
{
    BulletSpawn s = Stage03Shot("KOMEDANR", 0);
    s.behaviour = kind;
    s.speed = speed;
    s.speedLimit = speedLimit;
    s.angle = 90.0;
    s.maxTurn = 90.0;
    s.turnRate = 1.0;
    s.accel = accel;
    s.scaled = 1;
    s.scale = 1.0;
    return SpawnShot(200.0, y, s);
}

Laser* SpawnLaserOf(const char* kind, double speed, double speedLimit, double accel, int32_t param = 0)
{
    LaserArgs a;
    a.behaviour = kind;
    a.speed = speed;
    a.speedLimit = speedLimit;
    a.accel = accel;
    a.angle = 0.0;
    a.param = param;
    a.collidable = 0;
    return SpawnLaser(a);
}

class Stage03BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 3;
    }
};

// The speed holds while the shot is at or above the line y = 151 and then
// moves to its limit, one step past it; it never turns.
TEST_F(Stage03BulletTest, FallChangesSpeedOnlyBelowTheLine)
{
    struct Case {
        double y, speed, limit, accel;
        std::vector<double> speeds;  // after each of the first frames
    };
    const Case cases[] = {
        {148.0, 1.0, 2.0, 0.5, {1.0, 1.0, 1.0, 1.0, 1.5, 2.0, 2.5, 2.5}},
        {152.0, 3.0, 1.0, -0.5, {2.5, 2.0, 1.5, 1.0, 0.5, 0.5}},
        {100.0, 1.0, 9.0, 0.0, {1.0, 1.0}},
    };
    for (const Case& c : cases) {
        gBulletManager.ClearAll();
        Bullet* b = SpawnKind("FALL", c.y, c.speed, c.limit, c.accel);
        const double heading = b->angle;
        for (size_t i = 0; i < c.speeds.size(); ++i) {
            Stage03UpdateBullet(*b);
            EXPECT_DOUBLE_EQ(b->speed, c.speeds[i]) << c.y << " frame " << i + 1;
        }
        EXPECT_EQ(b->angle, heading) << c.y;
        EXPECT_EQ(b->age, 1) << c.y;
    }
}

// The blast grows to 3.8, holds, shrinks to 0.3; it drops one grain every
// 10 frames on LAP 1, every 5 on LAP 2 and every frame in OVERDRIVE, the
// headings stepping 27.5 degrees and the brightness drawn blue, green, red.
TEST_F(Stage03BulletTest, BlastSwellsAndLeavesASpiralOfGrains)
{
    struct Case {
        uint8_t lapTwo, overdrive;
        int32_t firstAge;   // of the first two grains' emissions: firstAge, 2 x firstAge
        double speed, hitRadius;
    };
    for (const Case c : {Case{0, 0, 10, 1.0, 3.0}, Case{1, 0, 5, 0.5, 3.0}, Case{1, 1, 1, 0.5, 1.5}}) {
        gBulletManager.ClearAll();
        gStageState.lapTwo = c.lapTwo;
        gStageState.overdrive = c.overdrive;
        Bullet* blast = SpawnKind("BRAST", 200.0, 0.0, 0.0, 0.0);
        const int32_t seed = 77;
        std::vector<int32_t> bright = c.overdrive ? Draws(seed, 255, 1) : Draws(seed, 31, 3);
        for (int32_t age = 1; age <= c.firstAge * 2; ++age)
            Stage03UpdateBullet(*blast);
        const std::vector<Bullet*> all = Bullets();
        ASSERT_EQ(all.size(), 3u) << int(c.overdrive);
        const Bullet& first = *all[1];
        EXPECT_EQ(first.behaviour, "NORMAL");
        EXPECT_EQ(first.speed, c.speed);
        EXPECT_EQ(first.hitRadius, c.hitRadius);
        EXPECT_NEAR(first.angle, 0.0, 1e-12);
        EXPECT_NEAR(all[2]->angle * kRadToDeg, 27.5, 1e-5);
        if (c.overdrive) {
            EXPECT_EQ(first.blue, bright[0]);
            EXPECT_EQ(first.red, 255);
            EXPECT_EQ(first.green, 255);
        } else {
            EXPECT_EQ(first.blue, 224 + bright[0]);
            EXPECT_EQ(first.green, 224 + bright[1]);
            EXPECT_EQ(first.red, 224 + bright[2]);
        }
        EXPECT_EQ(Plays("BELL"), 2);
        KitTraceClear();
    }
    gStageState.lapTwo = gStageState.overdrive = 0;
    gBulletManager.ClearAll();
    Bullet* blast = SpawnKind("BRAST", 200.0, 0.0, 0.0, 0.0);
    const std::pair<int32_t, double> sizes[] = {{14, 3.8}, {24, 3.8}, {60, 2.4}, {114, 0.3}, {140, 0.3}};
    int32_t age = 0;
    for (const auto& [until, scale] : sizes) {
        for (; age < until; ++age)
            Stage03UpdateBullet(*blast);
        EXPECT_NEAR(blast->scale, scale, 1e-4) << until;
    }
}

// The curtains slide their nodes vertically for 360 frames; YOKO speeds up
// while at or under its limit, TATE while at or over it.
TEST_F(Stage03BulletTest, CurtainLasersSlideAndExpire)
{
    struct Case {
        const char* kind;
        double speed, limit, accel;
        double yAfter3;  // head's y after three frames from 100
    };
    for (const Case c : {Case{"YOKO", 1.0, 1.5, 0.5, 104.5}, Case{"YOKO", 2.0, 1.0, 0.5, 106.0},
                         Case{"TATE", 2.0, 1.0, 0.5, 107.5}, Case{"TATE", 1.0, 1.5, 0.5, 103.0}}) {
        gBulletManager.ClearAll();
        Laser* l = SpawnLaserOf(c.kind, c.speed, c.limit, c.accel);
        const double tailY = l->nodes[9].y;
        for (int32_t i = 0; i < 3; ++i)
            Stage03UpdateLaser(*l);
        EXPECT_DOUBLE_EQ(l->nodes[0].y, c.yAfter3) << c.kind << c.speed;
        EXPECT_DOUBLE_EQ(l->nodes[9].y - tailY, c.yAfter3 - 100.0) << c.kind << c.speed;
        for (int32_t i = 3; i < 359; ++i)
            Stage03UpdateLaser(*l);
        EXPECT_EQ(l->dead, 0) << c.kind;
        Stage03UpdateLaser(*l);
        EXPECT_EQ(l->dead, 1) << c.kind;
    }
}

// The head flies straight on and the body follows; gone after 180 frames.
TEST_F(Stage03BulletTest, StraightLaserFollowsItsHead)
{
    Laser* l = SpawnLaserOf("STRAIGHT", 2.0, 0.0, 0.5);
    Stage03UpdateLaser(*l);
    EXPECT_DOUBLE_EQ(l->nodes[0].x, 202.0);
    EXPECT_DOUBLE_EQ(l->nodes[0].speed, 2.5);
    Stage03UpdateLaser(*l);
    EXPECT_DOUBLE_EQ(l->nodes[0].x, 204.5);
    EXPECT_DOUBLE_EQ(l->nodes[1].x, 202.0);
    for (int32_t i = 2; i < 179; ++i)
        Stage03UpdateLaser(*l);
    EXPECT_EQ(l->dead, 0);
    Stage03UpdateLaser(*l);
    EXPECT_EQ(l->dead, 1);
}

// The warning line sounds at 120, widens over 121..149, can hit from 140
// (earlier only if spawned so) to 219, narrows over 211..239 and dies at
// 240; the turning one does the same.
TEST_F(Stage03BulletTest, WarningLinesFlareIntoBeamsAndFade)
{
    struct Case {
        const char* kind;
        uint8_t spawnCollidable;
        int32_t firstArmed;
    };
    for (const Case c : {Case{"SET", 0, 140}, Case{"SET", 1, 1}, Case{"SETR", 0, 140}}) {
        gBulletManager.ClearAll();
        KitTraceClear();
        Laser* l = SpawnLaserOf(c.kind, 0.0, 0.0, 0.0);
        l->collidable = c.spawnCollidable;
        int32_t firstArmed = 0, lastArmed = 0, soundAt = 0, deadAt = 0;
        for (int32_t frame = 1; frame <= 240; ++frame) {
            Stage03UpdateLaser(*l);
            if (l->collidable) {
                firstArmed = firstArmed ? firstArmed : frame;
                lastArmed = frame;
            }
            soundAt = soundAt || !Plays("SLASER") ? soundAt : frame;
            deadAt = deadAt || !l->dead ? deadAt : frame;
            if (frame == 149) {
                EXPECT_NEAR(l->nodes[3].halfWidth, 4.0 + 29 * 0.2, 1e-4) << c.kind;
                EXPECT_NEAR(l->nodes[3].grazeRadius, 4.0 + 29 * 0.5, 1e-4) << c.kind;
            }
        }
        EXPECT_EQ(firstArmed, c.firstArmed) << c.kind;
        EXPECT_EQ(lastArmed, 219) << c.kind;
        EXPECT_EQ(soundAt, 120) << c.kind;
        EXPECT_EQ(deadAt, 240) << c.kind;
        EXPECT_NEAR(l->nodes[3].halfWidth, 4.0, 1e-4) << c.kind;
    }
}

// The turning line lies 7 pixels a node from 80 above the boss, turning
// 0.1875 degrees a frame one way for param 0 and the other way otherwise,
// and follows the boss as it moves.
TEST_F(Stage03BulletTest, TurningLineFollowsTheBoss)
{
    for (const int32_t param : {0, 1}) {
        gBulletManager.ClearAll();
        gBoss.x = 224.0;
        gBoss.y = 136.0;
        Laser* l = SpawnLaserOf("SETR", 0.0, 0.0, 0.0, param);
        const double start = l->angle;
        for (int32_t frame = 1; frame <= 40; ++frame) {
            if (frame == 21) {
                gBoss.x = 100.0;
                gBoss.y = 300.0;
            }
            Stage03UpdateLaser(*l);
            const double turned = frame * 0.1875 * kDegToRad;
            const double a = param == 0 ? start + turned : start - turned;
            const LaserNode& n = l->nodes[5];
            EXPECT_NEAR(n.x, gBoss.x + std::cos(a) * 35.0, 1e-9) << param << " " << frame;
            EXPECT_NEAR(n.y, gBoss.y - 80.0 + std::sin(a) * 35.0, 1e-9) << param << " " << frame;
        }
        EXPECT_NEAR(l->nodes[0].x, 100.0, 1e-9);
    }
}

// Kinds the stage does not know stand still.
TEST_F(Stage03BulletTest, UnknownKindsStandStill)
{
    Bullet* b = SpawnKind("WATER", 200.0, 2.0, 0.0, 0.0);
    Laser* l = SpawnLaserOf("SENSOR", 2.0, 0.0, 0.0);
    const double laserY = l->nodes[0].y;
    for (int32_t i = 0; i < 5; ++i) {
        Stage03UpdateBullet(*b);
        Stage03UpdateLaser(*l);
    }
    EXPECT_EQ(b->y, 200.0);
    EXPECT_EQ(b->age, 1);
    EXPECT_EQ(l->nodes[0].y, laserY);
    EXPECT_EQ(l->age, 1);
}

}  // namespace
