// Stage 12's bullet and laser behaviours, one record at a time: the boss's
// speed cap, the bouncing balls and their showers and lines, the drums, the
// fading children, the aura shots, and the four lasers.
#include "services/numeric.h"
#include "stages/stage12/stage12.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>

namespace {

constexpr double kPi = 3.1415927410125732;

class Stage12BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 12;
        RegisterTestSounds();
        Reset();
    }

    static void Reset()
    {
        gBulletManager.ClearAll();
        gBulletManager.nextId = 0;
        gEffectManager.Clear();
        for (double& v : gBoss.vars)
            v = 0.0;
    }

    static Bullet* SpawnKind(const char* kind, double x, double y, double speed, double angle)
    {
        return SpawnBehaviour(BulletSpawn{}, kind, x, y, speed, angle, 0);
    }

    static void Step(Bullet* b, int32_t frames) { StepBullet(Stage12UpdateBullet, b, frames); }

    static Laser* SpawnLaserKind(const char* kind, double speed, double angle, int32_t param = 0)
    {
        LaserArgs a;
        a.behaviour = kind;
        a.speed = speed;
        a.angle = angle;
        a.param = param;
        a.collidable = 0;
        return SpawnLaser(a);
    }

    static void Step(Laser* l, int32_t frames)
    {
        for (int32_t i = 0; i < frames; ++i)
            Stage12UpdateLaser(*l);
    }
};

// The boss's var 3 caps the speed: it rises by accel while the cap is not
// below it, so it may pass the cap by one step.
TEST_F(Stage12BulletTest, BeatShotsRiseToTheBossCap)
{
    struct Case {
        double cap;
        int32_t frames;
        double speed;
    };
    const Case cases[] = {{2.0, 1, 1.5}, {2.0, 2, 2.0}, {2.0, 3, 2.5}, {2.0, 10, 2.5}, {0.5, 10, 1.0}};
    for (const Case& c : cases) {
        Reset();
        gBoss.vars[Stage12::kBeatVar] = c.cap;
        Bullet* b = SpawnKind("BEAT", 200.0, 200.0, 1.0, 0.0);
        b->accel = 0.5;
        Step(b, c.frames);
        EXPECT_EQ(b->speed, c.speed) << c.cap << " " << c.frames;
        EXPECT_EQ(b->speedLimit, c.cap) << c.cap << " " << c.frames;
    }
}

// On its first frame a ball plays "DON" with no shower and takes the speed
// that brings it to the wall ahead in 96 frames, at least 1.
TEST_F(Stage12BulletTest, BallTakesItsSpeedFromTheWallAhead)
{
    struct Case {
        double x, y, angle, speed;
    };
    const Case cases[] = {
        {224.0, 240.0, 0.0, 160.0 / 96},
        {224.0, 240.0, 180.0, 160.0 / 96},
        {100.0, 100.0, 90.0, 332.0 / 96},
        {224.0, 400.0, 90.0, 1.0},
    };
    for (const Case& c : cases) {
        Reset();
        const int32_t dons = Plays("DON");
        Bullet* b = SpawnKind("BALL", c.x, c.y, 0.0, c.angle);
        Step(b, 1);
        EXPECT_EQ(Plays("DON") - dons, 1) << c.angle;
        EXPECT_EQ(gBulletManager.bulletCount, 1) << c.angle;
        EXPECT_NEAR(b->speed, c.speed, 2e-4) << c.angle;
        EXPECT_EQ(b->age, 1) << c.angle;
    }
}

// A ball past its beat outside the box is reflected and showers from the
// wall it hit; in a corner both coordinates turn and the shower comes from
// the top or bottom. The warning ball also lays a line through the point.
TEST_F(Stage12BulletTest, BallBouncesAndShowersFromTheWall)
{
    struct Case {
        const char* kind;
        double x, y, angle;
        double bx, by, bangle;
        double fanX, fanY, fanAngle;
        int32_t fan, lineNodes;
        double lineX, lineY, lineAngle;
    };
    const Case cases[] = {
        {"BALL", 60, 200, 180, 68, 200, 0, 32, 200, 270, 5, 0, 0, 0, 0},
        {"BALL", 390, 200, 0, 378, 200, 180, 416, 200, 90, 5, 0, 0, 0, 0},
        {"BALL", 200, 40, 270, 200, 56, 90, 200, 16, 0, 5, 0, 0, 0, 0},
        {"BALL", 390, 440, 45, 378, 424, 225, 378, 464, 180, 5, 0, 0, 0, 0},
        {"BALLO", 60, 200, 180, 68, 200, 0, 32, 200, 270, 10, 60, 32, 200, 0},
        {"BALLO", 200, 440, 90, 200, 424, 270, 200, 464, 180, 10, 70, 200, 16, 90},
    };
    for (const Case& c : cases) {
        Reset();
        const std::string name = std::string(c.kind) + " " + std::to_string(c.x) + "," + std::to_string(c.y);
        Bullet* ball = SpawnKind(c.kind, c.x, c.y, 0.0, c.angle);
        ball->age = 96;
        ball->work[1] = 1.0;
        Stage12UpdateBullet(*ball);
        const double heading = std::remainder(ball->angle - Radians(c.bangle), 2 * kPi);
        EXPECT_NEAR(heading, 0.0, 1e-5) << name;
        EXPECT_NEAR(ball->x, c.bx + ball->speed * std::cos(ball->angle), 1e-3) << name;
        EXPECT_NEAR(ball->y, c.by + ball->speed * std::sin(ball->angle), 1e-3) << name;
        ASSERT_EQ(gBulletManager.bulletCount, 1 + c.fan) << name;
        const Bullet* first = Bullets()[1];
        EXPECT_EQ(first->x, c.fanX) << name;
        EXPECT_EQ(first->y, c.fanY) << name;
        EXPECT_NEAR(first->angle, Radians(c.fanAngle), 1e-6) << name;
        EXPECT_EQ(gBulletManager.laserCount, c.lineNodes ? 1 : 0) << name;
        if (c.lineNodes == 0)
            continue;
        const Laser& line = gBulletManager.lasers[0];
        EXPECT_EQ(line.behaviour, "SETBALL") << name;
        EXPECT_EQ(line.nodeCount, c.lineNodes) << name;
        EXPECT_EQ(line.collidable, 0) << name;
        EXPECT_EQ(line.nodes[0].x, c.lineX) << name;
        EXPECT_EQ(line.nodes[0].y, c.lineY) << name;
        EXPECT_NEAR(line.angle, Radians(c.lineAngle), 1e-6) << name;
    }
}

// Within a beat a ball that has reached a wall waits there; the bounce
// comes once its age is 96 again.
TEST_F(Stage12BulletTest, BallWaitsAtTheWallForTheBeat)
{
    Bullet* b = SpawnKind("BALL", 224.0, 400.0, 0.0, 90.0);
    Step(b, 40);
    EXPECT_EQ(b->speed, 0.0);
    EXPECT_GT(b->y, 432.0);
    EXPECT_EQ(gBulletManager.bulletCount, 1);
    Step(b, 56);
    EXPECT_EQ(gBulletManager.bulletCount, 1);
    Step(b, 1);
    EXPECT_EQ(gBulletManager.bulletCount, 6);
    EXPECT_LT(b->y, 432.0);
}

// Drums circle (224, 240) at 150 pixels only while var 3 is exactly 1, and
// pick the circle up where they left it.
TEST_F(Stage12BulletTest, DrumsCircleOnlyOnTheBeat)
{
    Bullet* b = SpawnKind("DRUM", 374.0, 240.0, 0.0, 0.0);
    struct Phase {
        double beat;
        int32_t frames;
    };
    for (const Phase p : {Phase{1.0, 3}, Phase{0.0, 4}, Phase{0.999, 2}, Phase{1.0, 2}})
    {
        gBoss.vars[Stage12::kBeatVar] = p.beat;
        Step(b, p.frames);
        EXPECT_EQ(b->angle, kThreeQuarterTurn) << p.beat;
    }
    const double circled = 4 * 0.25 * kDegToRad;
    EXPECT_NEAR(b->x, 224 + 150 * std::cos(circled), 1e-4);
    EXPECT_NEAR(b->y, 240 + 150 * std::sin(circled), 1e-4);
}

TEST_F(Stage12BulletTest, ChildrenFadeStopHittingAndGo)
{
    struct Case {
        int32_t frames, alpha;
        uint8_t collidable, dead;
    };
    for (const Case c : {Case{47, 67, 1, 0}, Case{48, 63, 0, 0}, Case{63, 3, 0, 0}, Case{64, -1, 0, 1}}) {
        Reset();
        Bullet* b = SpawnKind("CHILD", 200.0, 200.0, 0.0, 0.0);
        Step(b, c.frames);
        EXPECT_EQ(b->alpha, c.alpha) << c.frames;
        EXPECT_EQ(b->collidable, c.collidable) << c.frames;
        EXPECT_EQ(b->dead, c.dead) << c.frames;
    }
}

// The ring on the first frame, a spark every sixth age, the swelling
// sprite, and no random draws.
TEST_F(Stage12BulletTest, AuraShotsWearARingAndThrowSparks)
{
    Bullet* b = SpawnKind("AULA", 200.0, 200.0, 1.0, 90.0);
    EXPECT_EQ(RandomDrawsMadeBy([b] { Step(b, 12); }), 0);
    EXPECT_EQ(EffectsOfKind("AURAWAKU").size(), 1u);
    EXPECT_EQ(EffectsOfKind("AURASPARK").size(), 2u);
    EXPECT_EQ(b->scaled, 1);
    EXPECT_EQ(b->age, 13);
    EXPECT_NEAR(b->y, 212.0, 1e-9);
    EXPECT_NEAR(b->scale, 0.875 + 0.075 * std::sin(Radians(12 * 18)), 1e-6);
    const Effect* ring = EffectsOfKind("AURAWAKU")[0];
    EXPECT_EQ(ring->param, b->id);
    EXPECT_EQ(ring->layer, 0);
    EXPECT_EQ(EffectsOfKind("AURASPARK")[0]->layer, 2);
}

// ---- Lasers -----------------------------------------------------------------

// A warning line widens over ages 31..44 and arms at 40; SET stays, the
// ball's line fades from 60 and is gone at 75.
TEST_F(Stage12BulletTest, WarningLinesArmAndOnlyTheBallsLineEnds)
{
    struct Case {
        const char* kind;
        int32_t frames;
        uint8_t collidable, dead;
        double halfWidth;
    };
    const Case cases[] = {
        {"SET", 39, 0, 0, 4.0 + 0.6 * 9},     {"SET", 40, 1, 0, 4.0 + 0.6 * 10}, {"SET", 2000, 1, 0, 4.0 + 0.6 * 14},
        {"SETBALL", 40, 1, 0, 4.0 + 0.6 * 10}, {"SETBALL", 60, 0, 0, 4.0 + 0.6 * 14},
        {"SETBALL", 74, 0, 0, 4.0 + 0.6 * 14}, {"SETBALL", 75, 0, 1, 4.0 + 0.6 * 14},
    };
    for (const Case& c : cases) {
        Reset();
        const int32_t sounds = Plays("SLASER");
        Laser* l = SpawnLaserKind(c.kind, 0.0, 90.0);
        Step(l, c.frames);
        const std::string name = std::string(c.kind) + " " + std::to_string(c.frames);
        EXPECT_EQ(l->collidable, c.collidable) << name;
        EXPECT_EQ(l->dead, c.dead) << name;
        EXPECT_NEAR(l->nodes[3].halfWidth, c.halfWidth, 1e-4) << name;
        const bool ball = std::string(c.kind) == "SETBALL";
        EXPECT_EQ(Plays("SLASER") - sounds, ball && c.frames >= 30 ? 1 : 0) << name;
    }
}

// A snake runs on the beat, turns a quarter at 48, 96, 144, 168 and 192
// (right, left, left, right, right; mirrored for param 1), sprints at 192
// and bursts into sparks at every third node after 217 frames.
TEST_F(Stage12BulletTest, RhythmLaserTurnsOnTheBeatAndBursts)
{
    for (const int32_t param : {0, 1}) {
        Reset();
        const int32_t beats = Plays("LVUN");
        Laser* l = SpawnLaserKind("RHYTHM", 2.0, 0.0, param);
        const double sense = param == 0 ? 1.0 : -1.0;
        struct Mark {
            int32_t frames;
            double turns;
        };
        for (const Mark m : {Mark{47, 0}, Mark{48, 1}, Mark{96, 0}, Mark{144, -1}, Mark{168, 0}, Mark{192, 1}}) {
            Step(l, m.frames - (l->age - 1));
            EXPECT_NEAR(l->nodes[0].angle, sense * m.turns * kQuarterTurn, 1e-6) << param << " " << m.frames;
        }
        EXPECT_EQ(l->nodes[0].speed, 10.0) << param;
        EXPECT_EQ(Plays("LVUN") - beats, 5) << param;
        Step(l, 216 - 192);
        EXPECT_EQ(l->dead, 0) << param;
        EXPECT_TRUE(EffectsOfKind("BULLETEFFECT").empty()) << param;
        Step(l, 1);
        EXPECT_EQ(l->dead, 1) << param;
        EXPECT_EQ(EffectsOfKind("BULLETEFFECT").size(), 4u) << param;
    }
}

// The head runs only in the beat's windows: 24 steps, rest, 24 ...
TEST_F(Stage12BulletTest, RhythmLaserRestsBetweenBeats)
{
    Laser* l = SpawnLaserKind("RHYTHM", 2.0, 90.0);
    struct Case {
        int32_t frames;
        double y;
    };
    // Ages 1-23 run (23 steps), 24-47 rest, 48 turns right (heading left).
    for (const Case c : {Case{23, 100 + 2 * 23}, Case{47, 100 + 2 * 23}}) {
        Step(l, c.frames - (l->age - 1));
        EXPECT_NEAR(l->nodes[0].y, c.y, 1e-6) << c.frames;
        EXPECT_NEAR(l->nodes[0].x, 200.0, 1e-6) << c.frames;
    }
}

// A straight beam is gone once its head leaves x -88..536 or y -104..584.
TEST_F(Stage12BulletTest, StraightBeamsLeaveAtTheirOwnBounds)
{
    struct Case {
        double angle;
        int32_t alive;
    };
    // From (200, 100) at 8 a frame: y 580 after 60, 588 after 61; x -88
    // after 36 (still inside), -96 after 37; y -100 after 25, -108 after 26.
    for (const Case c : {Case{90.0, 60}, Case{180.0, 36}, Case{270.0, 25}}) {
        Reset();
        Laser* l = SpawnLaserKind("STRAIGHT", 8.0, c.angle);
        Step(l, c.alive);
        EXPECT_EQ(l->dead, 0) << c.angle;
        Step(l, 1);
        EXPECT_EQ(l->dead, 1) << c.angle;
    }
}

}  // namespace
