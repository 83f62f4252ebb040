// Stage 14's bullets and laser: the deadly touch of the skulls and spiders,
// the rope's bounce and LAP 2 burst, the neck bullets' trails and turns,
// the stop-and-go restart, the miasma's flight back, the trail's expiry and
// the straight laser's lifetime.
#include "play/pause_menu.h"
#include "play/player.h"
#include "services/rng.h"
#include "stages/stage14/stage14.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <string>
#include <vector>

namespace {

class Stage14BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 14;
        RegisterTestSounds();
        ClearField(0);
        gPauseMenu.gameOver = 0;
        gPlayer.x = 224.0;
        gPlayer.y = 400.0;
    }

    static Bullet* SpawnKind(const char* kind, double x, double y, double speed, double angle)
    {
        BulletArgs a;
        a.behaviour = kind;
        a.x = x;
        a.y = y;
        a.speed = speed;
        a.angle = angle;
        a.killOffscreen = 0;
        return gBulletManager.Spawn(a);
    }

    static void Step(Bullet* b, int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
            Stage14UpdateBullet(*b);
    }
};

// A touch ends the play whatever lives are left, unless the player cannot
// be touched.
TEST_F(Stage14BulletTest, SkullTouchEndsThePlayUnlessThePlayerIsUntouchable)
{
    struct Case {
        const char* kind;
        uint8_t Player::*flag;
        bool over;
    };
    const Case cases[] = {
        {"DEATH", nullptr, true},          {"SPIDER1", nullptr, true},        {"SPIDER2", nullptr, true},
        {"DEATH", &Player::invincible, false}, {"DEATH", &Player::bombing, false}, {"DEATH", &Player::dying, false},
        {"SPIDER1", &Player::hit, false},  {"NORMAL", nullptr, false},
    };
    for (const Case& c : cases) {
        ClearField(0);
        gPauseMenu.gameOver = 0;
        gPlayer.invincible = gPlayer.bombing = gPlayer.dying = gPlayer.hit = 0;
        if (c.flag)
            gPlayer.*c.flag = 1;
        Bullet* b = SpawnKind(c.kind, gPlayer.x, gPlayer.y - 1, 0.0, 0.0);
        Step(b, 1);
        EXPECT_EQ(gPauseMenu.gameOver == 1, c.over) << c.kind;
    }
    gPlayer.invincible = gPlayer.bombing = gPlayer.dying = gPlayer.hit = 0;
    gPauseMenu.gameOver = 0;
}

TEST_F(Stage14BulletTest, RopeBouncesOnceAndOnLapTwoBurstsAtTheEdge)
{
    struct Case {
        uint8_t lapTwo;
        double x, y;
        int32_t bounces;
        int32_t burst;  // bullets spawned once it leaves the field again
    };
    const Case cases[] = {
        {0, 34, 200, 1, 0},
        {1, 34, 200, 1, 4},
        {1, 34, 18, 2, 0},  // a corner: both axes at once, never bursts
    };
    for (const Case& c : cases) {
        ClearField(c.lapTwo);
        Bullet* b = SpawnKind("ROPE", c.x, c.y, 4.0, c.y < 20 ? 225.0 : 180.0);
        Step(b, 2);
        EXPECT_EQ(b->work[0], c.bounces) << c.x << "," << c.y;
        EXPECT_EQ(b->additive, 0);
        const int32_t drawsBefore = RandomDrawsMadeBy([&] {
            for (int32_t i = 0; i < 200 && b->dead == 0; ++i)
                Stage14UpdateBullet(*b);
        });
        EXPECT_EQ(static_cast<int32_t>(Bullets().size()) - 1, c.burst) << c.x << "," << c.y;
        EXPECT_EQ(drawsBefore, 2 * c.burst);
    }
}

// A burst bullet draws its speed before its heading.
TEST_F(Stage14BulletTest, RopeBurstDrawsSpeedThenHeadingPerBullet)
{
    ClearField(1);
    Bullet* b = SpawnKind("ROPE", 34, 200, 4.0, 180.0);
    Step(b, 2);
    b->x = 420;
    RngSeed(11);
    const int32_t speed = RngNextInt(12);
    const int32_t heading = RngNextInt(360);
    RngSeed(11);
    Step(b, 1);
    const Bullet* first = Bullets()[1];
    EXPECT_DOUBLE_EQ(first->speed, speed / 10.0 + 1.0);
    EXPECT_NEAR(first->angle, Radians(heading), 1e-9);
}

// The turn draws only when the age reaches a multiple of the period; every
// third frame drops a standing trail bullet.
TEST_F(Stage14BulletTest, NeckDropsTrailsAndDrawsOnlyAtItsTurnPeriod)
{
    struct Case {
        const char* kind;
        int32_t frames, trails, draws;
    };
    const Case cases[] = {{"NECK1", 90, 30, 4}, {"NECK3", 90, 30, 6}, {"NECK4", 90, 45, 6}};
    for (const Case& c : cases) {
        ClearField(0);
        Bullet* b = SpawnKind(c.kind, 224, 100, 1.0, 90.0);
        const int32_t draws = RandomDrawsMadeBy([&] { Step(b, c.frames); });
        EXPECT_EQ(draws, c.draws) << c.kind;
        EXPECT_EQ(static_cast<int32_t>(Bullets().size()) - 1, c.trails) << c.kind;
        EXPECT_EQ(Bullets()[1]->behaviour, "TIME");
    }
}

// A trail bullet stands for param frames, then goes.
TEST_F(Stage14BulletTest, TrailBulletStandsThenExpires)
{
    Bullet* b = SpawnKind("TIME", 100, 100, 3.0, 0.0);
    b->param = 75;
    b->speedLimit = 4;
    Step(b, 74);
    EXPECT_EQ(b->dead, 0);
    EXPECT_EQ(b->x, 100.0);
    Step(b, 1);
    EXPECT_EQ(b->dead, 1);
    EXPECT_EQ(Plays("KATA"), 1);
}

// Slows to a stop, stands 60 frames, then speeds up again by 0.05.
TEST_F(Stage14BulletTest, StopAndGoStandsSixtyFramesThenSpeedsUp)
{
    Bullet* b = SpawnKind("STOPANDGO", 224, 100, 1.0, 90.0);
    b->accel = -0.5;
    b->speedLimit = 3.0;
    Step(b, 3);  // 1 -> 0.5 -> 0 -> -0.5 (moves back), then stopped
    EXPECT_EQ(b->work[0], 0.0);
    Step(b, 1);
    EXPECT_EQ(b->work[0], 1.0);
    EXPECT_EQ(b->speed, 0.0);
    const double y = b->y;
    Step(b, 59);
    EXPECT_EQ(b->y, y);
    EXPECT_EQ(b->work[0], 2.0);
    Step(b, 2);
    EXPECT_NEAR(b->speed, 0.1, 1e-6);
}

// Out for its run, braked to a stop, and 60 frames later back at twice its
// speed limit.
TEST_F(Stage14BulletTest, MiasmaFliesOutStopsAndComesBack)
{
    Bullet* b = SpawnKind("MIASMA2", 224, 100, 10.0, 90.0);
    b->param = 5;
    b->accel = 0.5;
    b->speedLimit = 1.0;
    Step(b, 5);
    EXPECT_EQ(b->y, 100.0);
    EXPECT_EQ(b->work[1], 10.0);
    for (int32_t i = 0; i < 100 && b->work[3] == 0; ++i)
        Step(b, 1);
    EXPECT_EQ(b->speed, 0.0);
    Step(b, 61);
    EXPECT_EQ(b->speed, -2.0);
}

TEST_F(Stage14BulletTest, StraightLaserLivesOneHundredTwentyFrames)
{
    LaserArgs a;
    a.behaviour = "STRAIGHT";
    a.speed = 2.0;
    a.nodeCount = 4;
    Laser* l = SpawnLaser(a);
    ASSERT_NE(l, nullptr);
    // Its age is 1 at spawn.
    for (int32_t i = 0; i < 119; ++i)
        Stage14UpdateLaser(*l);
    EXPECT_EQ(l->dead, 0);
    Stage14UpdateLaser(*l);
    EXPECT_EQ(l->dead, 1);
}

}  // namespace
