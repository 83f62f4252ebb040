// The fights' bullet and laser kinds, one record driven frame by frame:
// the turrets and what wakes them, the standing ring shots, the midboss's
// turning shots, the trip wires and the homing lasers.
#include "services/numeric.h"
#include "services/rng.h"
#include "stages/stage01/stage01.h"
#include "tests/stages/stage01/stage01_fight_fixture.h"

#include <cmath>
#include <vector>

namespace {

class Stage01KindsTest : public Stage01FightTest {
protected:
    static Bullet* Spawn(const char* kind, double x = 200.0, double y = 200.0)
    {
        return gBulletManager.Spawn({.x = x, .y = y, .behaviour = kind});
    }

    // Runs the stage's bullet hook for the frames.
    static void Update(Bullet& b, int32_t frames = 1)
    {
        for (int32_t i = 0; i < frames; ++i)
            Stage01UpdateBullet(b);
    }
};

struct TurretCase {
    const char* name;
    bool lapTwo;
    bool overdrive;
    double light0, light1;  // Boss::vars[6] and [7], written by the search lights
    bool atMark;            // the player stands on the marked point
    int32_t age;
    int32_t shots;
};

// A turret fires on multiples of its period (60 frames, 30 on LAP 2) only
// while the player is near the mark; in OVERDRIVE also while the player is
// in one of the two search lights: 5 aimed shots and a ring of 30.
TEST_F(Stage01KindsTest, TurretsFireAtThePlayerNearTheMarkOrInASearchLight)
{
    const TurretCase cases[] = {
        {"mark lifted", false, false, 0.0, 0.0, false, 60, 0},
        {"on the mark", false, false, 0.0, 0.0, true, 60, 3},
        {"between periods", false, false, 0.0, 0.0, true, 59, 0},
        {"LAP 2 period", true, false, 0.0, 0.0, true, 30, 3},
        {"light outside OVERDRIVE", true, false, 1.0, 0.0, false, 30, 0},
        {"OVERDRIVE, first light", true, true, 1.0, 0.0, false, 30, 35},
        {"OVERDRIVE, second light", true, true, 0.0, 1.0, false, 30, 35},
        {"OVERDRIVE, on the mark", true, true, 0.0, 0.0, true, 30, 35},
        {"OVERDRIVE, neither", true, true, 0.0, 0.0, false, 30, 0},
    };
    for (const TurretCase& c : cases) {
        ResetFight();
        gStageState.lapTwo = c.lapTwo ? 1 : 0;
        gStageState.overdrive = c.overdrive ? 1 : 0;
        gBoss.vars[0] = c.atMark ? gPlayer.x + 30.0 : 999.0;
        gBoss.vars[1] = c.atMark ? gPlayer.y - 40.0 : 999.0;
        gBoss.vars[6] = c.light0;
        gBoss.vars[7] = c.light1;
        Bullet* turret = Spawn("SHOOTER", 96.0, 48.0);
        turret->age = c.age;
        Update(*turret);
        EXPECT_EQ(gBulletManager.bullets.Size() - 1, c.shots) << c.name;
        EXPECT_EQ(Plays("SHOT"), c.shots != 0 ? 1 : 0) << c.name;
        EXPECT_EQ(turret->age, c.age + 1) << c.name;
        EXPECT_EQ(turret->x, 96.0) << c.name;
    }
}

// The shots leave along the line to the player, at speeds 1, 1.5 and 2
// (1, 2 and 3 on LAP 2).
TEST_F(Stage01KindsTest, TurretShotsAreAimedAtThePlayer)
{
    gPlayer.x = 196.0;
    gPlayer.y = 148.0;
    gBoss.vars[0] = gPlayer.x;
    gBoss.vars[1] = gPlayer.y;
    Bullet* turret = Spawn("SHOOTER", 96.0, 48.0);
    turret->age = 60;
    Update(*turret);
    ASSERT_EQ(gBulletManager.bullets.Size(), 4);
    // Worked from run-time values, so that it is rounded like the game's.
    const double degrees = std::atan2(gPlayer.y - turret->y, gPlayer.x - turret->x) * kRadToDeg;
    const double aimed = degrees * kDegToRad;
    for (int32_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(gBulletManager.bullets[i].angle, aimed);
        EXPECT_EQ(gBulletManager.bullets[i].speed, 1.0 + 0.5 * (i - 1));
    }
}

// A ring shot stands for 90 frames, then speeds up by 0.05 a frame; from
// age 121 its seed heading steps 30 degrees a frame, and it seeds every 45
// frames (every 4 on LAP 2).
TEST_F(Stage01KindsTest, RingShotStandsThenSpeedsUpAndSeeds)
{
    struct Case {
        bool lapTwo;
        int32_t firstSeedAge;
        double seedHeading;  // degrees
    };
    for (const Case c : {Case{false, 135, 14 * 30.0}, Case{true, 124, 3 * 30.0}}) {
        ResetFight();
        gStageState.lapTwo = c.lapTwo ? 1 : 0;
        Bullet* ring = Spawn("BOSSSHOT");
        ring->speedLimit = 3.0;
        Update(*ring, 89);
        EXPECT_EQ(ring->x, 200.0);
        EXPECT_EQ(ring->accel, 0.0);
        Update(*ring);  // age 90
        EXPECT_EQ(ring->accel, 0.05);
        EXPECT_EQ(Plays("BELL"), 1);
        while (gBulletManager.bullets.Size() == 1 && ring->age < 200)
            Update(*ring);
        EXPECT_EQ(ring->age, c.firstSeedAge + 1);
        const Bullet& seed = gBulletManager.bullets[1];
        EXPECT_EQ(seed.angle, c.seedHeading * kDegToRad);
        EXPECT_EQ(seed.speed, 0.5);
        EXPECT_EQ(seed.behaviour, "NORMAL");
    }
}

// One random heading on its first frame, a fan of 3 seeds at age 105, and
// kept past the field's edge until age 180.
TEST_F(Stage01KindsTest, TurningShotDrawsOnceAndLeavesTheFieldOnlyLater)
{
    Bullet* shot = Spawn("MIDDLESHOT");
    shot->killOffscreen = 0;
    shot->speed = 2.0;
    const int32_t draws = RandomDrawsMadeBy([&] { Update(*shot, 104); });
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(gBulletManager.bullets.Size(), 1);
    Update(*shot);  // age 105
    ASSERT_EQ(gBulletManager.bullets.Size(), 4);
    EXPECT_EQ(gBulletManager.bullets[1].angle, shot->work[0] * kDegToRad);
    EXPECT_EQ(shot->work[1], 27.5);
    Update(*shot, 73);
    EXPECT_EQ(shot->killOffscreen, 0);
    Update(*shot);
    EXPECT_EQ(shot->age, 180);
    EXPECT_EQ(shot->killOffscreen, 1);
}

class Stage01LaserKindsTest : public Stage01FightTest {
protected:
    static Laser* Spawn(const char* kind, double x, double y, double angle, double speed)
    {
        return gBulletManager.SpawnLaser({.x = x, .y = y, .speed = speed, .angle = angle, .halfWidth = 2.0,
                                          .behaviour = kind, .nodeCount = 16, .gathered = 1, .imageWidth = 16,
                                          .imageHeight = 256});
    }
};

// A wire already below the field is laid at once and tripped by the player
// within 5 pixels of it: it sounds in the trip's second frame, hurts from
// the 11th to the 85th, swells to 14.22 and is armed again at the 91st,
// when the player still on it trips it once more.
TEST_F(Stage01LaserKindsTest, TrippedWireSwellsHurtsAndRearms)
{
    gPlayer.x = 203.0;
    Laser* wire = Spawn("SENSOR", 200.0, 470.0, 90.0, 14.0);
    std::vector<int32_t> harmful;
    double widest = 0.0;
    for (int32_t k = 0; k < 93; ++k) {
        Stage01UpdateLaser(*wire);
        if (wire->collidable != 0)
            harmful.push_back(k);
        widest = std::max(widest, wire->nodes[0].halfWidth);
        if (k == 1) {
            EXPECT_EQ(Plays("LVUN"), 1);
        }
    }
    ASSERT_EQ(harmful.size(), 75u);
    EXPECT_EQ(harmful.front(), 11);
    EXPECT_EQ(harmful.back(), 85);
    EXPECT_NEAR(widest, 14.22, 1e-4);
    EXPECT_EQ(wire->nodes[0].halfWidth, 2.0);
    EXPECT_EQ(wire->trimEnds, 0);
    EXPECT_EQ(wire->nodes[0].y, 470.0);  // laid: it no longer falls
    EXPECT_EQ(Plays("LVUN"), 2);
}

// The heading is compared with the aim without wrapping: across +-pi the
// head turns the long way, 5 degrees a frame before age 75, 1 after. It
// slows for 45 frames, then speeds up, and dies well off the field.
TEST_F(Stage01LaserKindsTest, HomingLaserTurnsTheLongWayAcrossPi)
{
    struct Case {
        int32_t age;
        double turn;
        double speedChange;
    };
    for (const Case c : {Case{1, -0.0872664600610733, -0.1}, Case{80, -0.01745329238474369, 0.075}}) {
        ResetFight();
        gPlayer.x = 0.0;
        gPlayer.y = 98.0;  // just below the leftward line: aim near -pi
        Laser* laser = Spawn("HOMING", 100.0, 100.0, 179.0, 5.0);
        laser->age = c.age;
        const double heading = laser->nodes[0].angle;
        Stage01UpdateLaser(*laser);
        EXPECT_EQ(laser->nodes[0].angle, heading + c.turn) << c.age;
        EXPECT_EQ(laser->nodes[0].speed, 5.0 + c.speedChange) << c.age;
        EXPECT_EQ(laser->dead, 0);
    }
    Laser* far = Spawn("HOMING", 577.0, 100.0, 0.0, 5.0);
    Stage01UpdateLaser(*far);
    EXPECT_EQ(far->dead, 1);
}

}  // namespace
