// Stage 15's robots and fur balls, one at a time, and the warning lines of
// the laser robots: entries, volleys on both laps, ways out, drops, and the
// random draws of the fur balls' shots.
#include "play/item.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "stages/stage15/stage15.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>

namespace {

// Drives stage 15's enemies by calling Stage15UpdateZako on one enemy at a time, with the player
// parked at (224, 440) unless a test moves it.
class Stage15EnemyTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 15;
        RegisterTestSounds();
        gPlayer.x = 224.0;
        gPlayer.y = 440.0;
    }

    // Every enemy gets the same image and break kind; only the pattern name and p1 to p3 change. A
    // position of 9999 leaves the placing to the entry, which puts it at (p1, p2).
    static Enemy* Spawn(const char* pattern, int32_t x, int32_t y, int32_t p1, int32_t p2, int32_t p3)
    {
        return SpawnEnemy(x, y, pattern, "SROBO", 6, EnemyBreakExplosion, p1, p2, p3);
    }

    // Stops as soon as the enemy is dead, so a frame count past its death never updates a dead
    // enemy.
    static void Step(Enemy* e, int32_t frames)
    {
        for (int32_t i = 0; i < frames && e->dead == 0; ++i)
            Stage15UpdateZako(*e);
    }

    // Counts updates until death. The cap of 3000 keeps an enemy that never dies from hanging the
    // test, and then 3000 is returned.
    static int32_t Life(Enemy* e)
    {
        int32_t frames = 0;
        while (e->dead == 0 && frames < 3000) {
            Stage15UpdateZako(*e);
            ++frames;
        }
        return frames;
    }
};

// entryFrames is the number of updates after which state turns from 0 to 3. hp is read after the
// first update, and the radii and brightness once the enemy is armed.
struct RobotCase {
    const char* pattern;
    int32_t x, y, p1, p2, p3;
    int32_t entryFrames, hp;
    double playerRadius, shotRadius;
    int32_t brightness;
};

// For example, MROBOW starts at 9999 and its first update places it at x 254 then drifts it by p3,
// leaving x 253 and y 106.
const RobotCase kRobots[] = {
    {"MROBOW", 9999, 9999, 254, 106, 1, 91, 100, 16.0, 48.0, 182},
    {"MROBOL", 9999, 9999, 254, 76, -5, 91, 100, 16.0, 48.0, 182},
    {"LROBOE", 9999, 9999, 254, 106, 7, 61, 15, 8.0, 24.0, 244},
    {"LROBOD", 224, -16, 1, 200, 136, 31, 8, 8.0, 24.0, 255},
    {"KEDAMA", 16, 100, 3, 40, 45, 46, 3, 8.0, 24.0, 255},
};

// The two steps give entryFrames - 1 updates while still in state 0, then one more arms it. For
// MROBOW that is state 0 after 90 updates and 3 after 91.
TEST_F(Stage15EnemyTest, EntriesPlaceTheRobotsAndArmThemOnlyWhenTheyAreIn)
{
    for (const RobotCase& c : kRobots) {
        ClearField(0);
        Enemy* e = Spawn(c.pattern, c.x, c.y, c.p1, c.p2, c.p3);
        Step(e, 1);
        EXPECT_EQ(e->hp, c.hp) << c.pattern;
        if (c.x == 9999) {
            // The entry places the robot and moves it once by -p3 in the same update. Its shot
            // radius stays 0 until it is armed.
            EXPECT_EQ(e->x, c.p1 - c.p3) << c.pattern << ": placed, then drifted once";
            EXPECT_EQ(e->y, c.p2) << c.pattern;
            EXPECT_EQ(e->shotRadius, 0.0) << c.pattern << ": not to be shot while coming in";
        }
        Step(e, c.entryFrames - 2);
        EXPECT_EQ(e->state, 0) << c.pattern;
        Step(e, 1);
        EXPECT_EQ(e->state, 3) << c.pattern;
        EXPECT_EQ(e->playerRadius, c.playerRadius) << c.pattern;
        EXPECT_EQ(e->shotRadius, c.shotRadius) << c.pattern;
        EXPECT_EQ(e->brightness[0], c.brightness) << c.pattern;
    }
}

TEST_F(Stage15EnemyTest, VolleysAndLastShotsByLap)
{
    struct Case {
        const char* pattern;
        int32_t p1, p2, p3, entryFrames;
        int32_t attackFrames;
        int32_t bullets[2], lasers[2];  // after attackFrames, LAP 1 and LAP 2
        int32_t life;                   // entry + attack frames until it leaves
        int32_t lastBullets[2];         // bullets of its last frame
    };
    // A life of -1, as for MROBOW, skips the check on how it leaves. Only the volley count is
    // checked then.
    const Case cases[] = {
        {"MROBOW", 254, 106, 0, 91, 10, {20, 40}, {0, 0}, -1, {0, 0}},
        {"MROBOL", 254, 106, 0, 91, 10, {0, 0}, {2, 5}, 592, {24, 36}},
        // Its last frame also throws a ring (15 points) before the fan.
        {"LROBOE", 254, 106, 0, 61, 15, {15, 30}, {0, 0}, 361, {18, 20}},
        {"LROBOD", 0, 224, 100, 31, 1, {15, 15}, {0, 0}, 331, {2, 4}},
    };
    for (const Case& c : cases) {
        for (const uint8_t lap : {0, 1}) {
            const std::string label = std::string(c.pattern) + " lap " + std::to_string(lap + 1);
            ClearField(lap);
            // LROBOD comes in from x 224. Its y is forced to -16 after spawning, while the others
            // take 9999 and are placed by their entry.
            Enemy* e = Spawn(c.pattern, c.pattern == std::string("LROBOD") ? 224 : 9999, 9999, c.p1, c.p2, c.p3);
            if (c.pattern == std::string("LROBOD"))
                e->y = -16;
            // The count is taken after the entry plus attackFrames updates. For LROBOD that is 31
            // + 1 updates.
            Step(e, c.entryFrames + c.attackFrames);
            EXPECT_EQ(gBulletManager.bulletCount, c.bullets[lap]) << label;
            EXPECT_EQ(gBulletManager.laserCount, c.lasers[lap]) << label;
            if (c.life < 0)
                continue;
            ClearField(lap);
            e = Spawn(c.pattern, c.pattern == std::string("LROBOD") ? 224 : 9999, c.pattern == std::string("LROBOD") ? -16 : 9999,
                      c.p1, c.p2, c.p3);
            // Bullets are cleared before the last update so that only the shots of its leaving
            // frame are counted. For MROBOL on LAP 1, 591 updates leave it alive and the 592nd
            // kills it with 24 bullets.
            Step(e, c.life - 1);
            gBulletManager.ClearAll();
            EXPECT_EQ(e->dead, 0) << label;
            Step(e, 1);
            EXPECT_EQ(e->dead, 1) << label;
            EXPECT_EQ(gBulletManager.bulletCount, c.lastBullets[lap]) << label;
        }
    }
}

// 95 updates are 91 of entry plus 4 of attack, so its volley is on the field when hp is set to 0
// and the next update kills it.
TEST_F(Stage15EnemyTest, LargeRobotShotDownTurnsTheFieldsBulletsIntoItemsAndDropsTwoConnects)
{
    Enemy* e = Spawn("MROBOW", 9999, 9999, 254, 106, 0);
    Step(e, 95);
    ASSERT_GT(gBulletManager.bulletCount, 0);
    const int32_t x = e->x;
    e->hp = 0;
    Step(e, 1);
    EXPECT_EQ(e->dead, 1);
    EXPECT_EQ(gBulletManager.bulletCount, 0);
    int32_t connects = 0;
    for (const Item* i : Items())
        if (i->kind == ItemKindConnect) {
            ++connects;
            // The two connects land 64 pixels either side of where it died.
            EXPECT_TRUE(i->x == x - 64 || i->x == x + 64) << i->x;
        }
    EXPECT_EQ(connects, 2);
}

// 2025 is 45 squared. No bullet may appear within 45 pixels of the player, so a near player gets
// fewer than the full 15.
TEST_F(Stage15EnemyTest, EllipsePointsNearThePlayerFireNothing)
{
    struct Case {
        double playerX, playerY;
        bool full;
    };
    for (const Case c : {Case{224.0, 440.0, true}, Case{224.0, 160.0, false}, Case{254.0, 136.0, false}}) {
        ClearField(0);
        gPlayer.x = c.playerX;
        gPlayer.y = c.playerY;
        Enemy* e = Spawn("LROBOD", 224, 136, 1, 224, 136);
        Step(e, 32);
        if (c.full)
            EXPECT_EQ(gBulletManager.bulletCount, 15);
        else
            EXPECT_LT(gBulletManager.bulletCount, 15) << c.playerX << "," << c.playerY;
        for (const Bullet* b : Bullets()) {
            const double dx = b->x - c.playerX;
            const double dy = b->y - c.playerY;
            EXPECT_GT(dx * dx + dy * dy, 2025.0);
        }
    }
}

// Seeding 5 and drawing twice predicts the shot: a heading in 0 to 359 degrees, then tenths in 0
// to 4 giving a speed of 0.5 to 0.9. Reseeding makes the enemy's own two draws repeat them. LAP 2
// fires two bullets, and the first one is checked.
TEST_F(Stage15EnemyTest, FurBallShotDrawsHeadingThenSpeedAndRushesWhereThePlayerWas)
{
    for (const uint8_t lap : {0, 1}) {
        ClearField(lap);
        Enemy* e = Spawn("KEDAMA", 100, 100, 2, 0, 10);
        Step(e, 11);
        RngSeed(5);
        const int32_t heading = RngNextInt(360);
        const int32_t tenths = RngNextInt(5);
        RngSeed(5);
        Step(e, 24);
        EXPECT_EQ(RngDrawCount(), 2u);
        ASSERT_EQ(gBulletManager.bulletCount, lap + 1);
        const Bullet* b = Bullets()[0];
        EXPECT_NEAR(b->angle, heading * kDegToRad, 1e-6);
        EXPECT_NEAR(b->speed, tenths / 10.0 + 0.5, 1e-6);
    }
    // After 300 frames of its attack it rushes from a standstill towards
    // where the player was, and is gone once off the field.
    ClearField(0);
    // The player sits level with the fur ball, so its rush must move it right along y 100 only.
    gPlayer.x = 400.0;
    gPlayer.y = 100.0;
    Enemy* e = Spawn("KEDAMA", 100, 100, 2, 0, 1);
    Step(e, 2 + 300);
    const int32_t x = e->x;
    const int32_t y = e->y;
    Step(e, 60);
    EXPECT_GT(e->x, x);
    EXPECT_EQ(e->y, y);
    // A positive count shows it was still alive before this. It then dies only after passing x
    // 448.
    EXPECT_GT(Life(e), 0);
    EXPECT_EQ(e->dead, 1);
    EXPECT_GT(e->x, 448);
}

// The half width grows 0.4 a frame on LAP 1 and 0.8 on LAP 2, and shrinks back the same way. The
// line can hit only in the middle window. On LAP 1, age 36 gives 4.4 and cannot hit yet, while age
// 37 gives 4.8 and can.
TEST_F(Stage15EnemyTest, WarningLineFlaresHitsAndEndsSoonerOnLapTwo)
{
    struct Case {
        uint8_t lap;
        int32_t age;  // after this many frames
        double halfWidth;
        uint8_t collidable, dead;
    };
    const Case cases[] = {
        {0, 30, 2.0, 0, 0},  {0, 36, 2.0 + 6 * 0.4, 0, 0},  {0, 37, 2.0 + 7 * 0.4, 1, 0},
        {0, 75, 2.0 + 14 * 0.4, 1, 0}, {0, 82, 2.0 + 7 * 0.4, 0, 0}, {0, 89, 2.0, 0, 0}, {0, 90, 2.0, 0, 1},
        {1, 15, 2.0, 0, 0},  {1, 19, 2.0 + 4 * 0.8, 1, 0}, {1, 38, 2.0 + 7 * 0.8, 1, 0},
        {1, 42, 2.0 + 3 * 0.8, 0, 0}, {1, 46, 2.0, 0, 1},
    };
    for (const Case& c : cases) {
        const std::string label = "lap " + std::to_string(c.lap + 1) + " age " + std::to_string(c.age);
        ClearField(c.lap);
        LaserArgs a;
        a.behaviour = "SET";
        a.collidable = 0;
        a.halfWidth = 2.0;
        Laser* l = SpawnLaser(a);
        ASSERT_NE(l, nullptr);
        // The laser is born at age 1, so the loop's update count equals the case's age.
        ASSERT_EQ(l->age, 1);
        for (int32_t i = 1; i <= c.age && l->dead == 0; ++i)
            Stage15UpdateLaser(*l);
        EXPECT_NEAR(l->nodes[0].halfWidth, c.halfWidth, 1e-5) << label;
        EXPECT_EQ(l->collidable, c.collidable) << label;
        EXPECT_EQ(l->dead, c.dead) << label;
    }
}

}  // namespace
