// Stage 16's bullets and lasers: positions, speeds and sizes after given
// frames, the switching bullets' looks by lap, the wind's wrap, the cannon
// shot's bursts with their two draws, and the blinking and widening lasers.
#include "play/boss.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage16/stage16.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

// Pi and half pi at their nearest single-precision values, widened to double, so the wind cases'
// leftward, downward and upward headings carry the same rounded values.
constexpr double kPi = 3.1415927410125732;
constexpr double kHalfPi = 1.5707963705062866;

// Each test starts on a cleared field with stage 16 set, the CLICK and BAN sounds and the stage's
// bullet images registered, and the boss at (224, 120) with vars 0 and 1 at zero. The wind bullets
// and the cannon shot read those vars.
class Stage16BulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        gStageState.stage = 16;
        RegisterTestSounds();
        gSoundManager.effects.Register("CLICK", 7090);
        gSoundManager.effects.Register("BAN", 7091);
        // ClearField takes the lap; the tests whose bullets look or move by lap clear again with
        // their own lap.
        ClearField(0);
        int32_t handle = 7100;
        // Handles run 7100 to 7115 in list order. Tests compare images only through
        // gImageRegistry.Get, so the handles matter only in being distinct.
        for (const char* key : {"TYUUDANB", "OODAMAB", "TYUUDANR", "OODAMAR", "TYUUDANG", "OODAMAG", "TYUUDANY",
                                "OODAMAY", "TYUUDANLB", "OODAMALB", "TYUUDANPI", "OODAMAPI", "KAKUB", "KAKUG",
                                "KOUDANB", "KOUDANG"})
            gImageRegistry.Register(key, handle++);
        gBoss.x = 224;
        gBoss.y = 120;
        gBoss.vars[0] = 0.0;
        gBoss.vars[1] = 0.0;
    }

    // Spawns the named behaviour from a default BulletSpawn, with param passed through to the
    // bullet.
    static Bullet* Spawn(const char* kind, double x, double y, double speed, double angle, int32_t param)
    {
        return SpawnBehaviour(BulletSpawn{}, kind, x, y, speed, angle, param);
    }

    // Runs the stage's bullet update up to frames times and stops at the first frame the bullet is
    // dead. A case may therefore ask for more frames than the bullet lives and still read its
    // final state.
    static void Step(Bullet* b, int32_t frames)
    {
        for (int32_t i = 0; i < frames && b->dead == 0; ++i)
            Stage16UpdateBullet(*b);
    }

    // A laser heading 90 degrees, straight down, at speed 2. lit sets both additive and
    // collidable, so it starts either lit and harmful or dim and harmless.
    static Laser* SpawnKindOfLaser(const char* kind, int32_t param, double turn, uint8_t lit)
    {
        LaserArgs a;
        a.behaviour = kind;
        a.param = param;
        a.speed = 2.0;
        a.angle = 90.0;
        a.turnRate = turn;
        a.additive = lit;
        a.collidable = lit;
        return gBulletManager.SpawnLaser(a);
    }

    // The same stop-at-death stepping, with the laser update.
    static void Step(Laser* l, int32_t frames)
    {
        for (int32_t i = 0; i < frames && l->dead == 0; ++i)
            Stage16UpdateLaser(*l);
    }
};

// The plain one-frame motions, each after a number of frames: where the
// bullet is, its speed, its size and whether it is gone.
TEST_F(Stage16BulletTest, MotionsAfterGivenFrames)
{
    struct Case {
        const char* name;
        const char* kind;
        double speed, angle, speedLimit, accel;
        int32_t param, frames;
        double x, y, speedAfter, scale;
        bool dead;
    };
    // Traces: CHANGE at speed 8 with param 5 covers 6 × 8 = 48 to reach x 148, then 2 × 0.5 more
    // for 149. The fast WATERFALL's moves of 1.5, 2.0, 2.5 and 2.5 sum to 8.5, so its speed rises
    // before each move and stops once past the limit of 2. EXTEND with param 5 over 10 frames
    // reaches scale 0.5 and x 120.
    const Case cases[] = {
        {"NOOUT param 1 moves once, then is gone", "NOOUT", 2.0, 0.0, 0.0, 0.0, 1, 1, 102.0, 100.0, 2.0, 0.0, true},
        {"NOOUT lives param frames", "NOOUT", 1.0, 0.0, 0.0, 0.0, 5, 4, 104.0, 100.0, 1.0, 0.0, false},
        {"CHANGE keeps its first speed for param + 1 frames", "CHANGE", 8.0, 0.0, 0.5, 0.0, 5, 6, 148.0, 100.0, 0.5,
         0.0, false},
        {"CHANGE then flies at its second", "CHANGE", 8.0, 0.0, 0.5, 0.0, 5, 8, 149.0, 100.0, 0.5, 0.0, false},
        {"CHANGE ignores its acceleration", "CHANGE", 1.0, 90.0, 3.0, 1.0, 9, 3, 100.0, 103.0, 1.0, 0.0, false},
        {"BOMB at its peak", "BOMB", 0.0, 0.0, 0.0, 0.0, 0, 14, 100.0, 100.0, 0.0, 1.26, false},
        {"BOMB on its last frame", "BOMB", 0.0, 0.0, 0.0, 0.0, 0, 58, 100.0, 100.0, 0.0, 0.09, false},
        {"BOMB gone at age 60", "BOMB", 0.0, 0.0, 0.0, 0.0, 0, 59, 100.0, 100.0, 0.0, 0.0, true},
        {"MINIBOMB at its peak", "MINIBOMB", 0.0, 0.0, 0.0, 0.0, 0, 14, 100.0, 100.0, 0.0, 0.945, false},
        {"WATERFALL pulled harder each frame", "WATERFALL", 0.0, 0.0, 0.0, 0.0, 0, 4, 100.0, 100.45, 0.0, 0.0,
         false},
        {"WATERFALL speeds up while under its limit", "WATERFALL", 1.0, 0.0, 2.0, 0.5, 0, 4, 108.5, 100.45, 2.5,
         0.0, false},
        {"EXTEND grows param hundredths a frame", "EXTEND", 2.0, 0.0, 0.0, 0.0, 5, 10, 120.0, 100.0, 2.0, 0.5,
         false},
        {"EXTEND still in at x 544", "EXTEND", 111.0, 0.0, 0.0, 0.0, 5, 4, 544.0, 100.0, 111.0, 0.2, false},
        {"UNKNOWN stands still", "UNKNOWN", 3.0, 0.0, 0.0, 0.0, 0, 5, 100.0, 100.0, 3.0, 0.0, false},
    };
    for (const Case& c : cases) {
        ClearField(0);
        Bullet* b = Spawn(c.kind, 100.0, 100.0, c.speed, c.angle, c.param);
        // Limit and acceleration are set after spawning, so only the case's values are in force
        // when the first update runs.
        b->speedLimit = c.speedLimit;
        b->accel = c.accel;
        Step(b, c.frames);
        EXPECT_NEAR(b->x, c.x, 1e-4) << c.name;
        EXPECT_NEAR(b->y, c.y, 1e-4) << c.name;
        EXPECT_DOUBLE_EQ(b->speed, c.speedAfter) << c.name;
        EXPECT_NEAR(b->scale, c.scale, 1e-5) << c.name;
        EXPECT_EQ(b->dead == 1, c.dead) << c.name;
    }
    // A fifth step of 111 takes the bullet from 544 to 655, past the edge the previous case stayed
    // at.
    ClearField(0);
    Bullet* far = Spawn("EXTEND", 100.0, 100.0, 111.0, 0.0, 5);
    Step(far, 5);
    EXPECT_EQ(far->dead, 1) << "EXTEND gone once past x 544";
}

// The first swing lasts param frames, every later one param + 1.
TEST_F(Stage16BulletTest, WaveReversesItsTurnAfterParamFramesThenEveryParamPlusOne)
{
    Bullet* b = Spawn("WAVE", 200.0, 200.0, 2.0, 0.0, 30);
    // The turn is stored in radians; the checks compare against this stored value and its
    // negation, not a recomputed angle.
    b->turnRate = Radians(2.0);
    const double turn = b->turnRate;
    struct Check {
        int32_t after;
        double turnRate;
    };
    // done counts frames already run, so each check steps only the difference. The flips land at
    // 30, then 61 and 92, 31 frames apart.
    int32_t done = 0;
    for (const Check c : {Check{29, turn}, Check{30, -turn}, Check{60, -turn}, Check{61, turn}, Check{91, turn},
                          Check{92, -turn}}) {
        Step(b, c.after - done);
        done = c.after;
        EXPECT_EQ(b->turnRate, c.turnRate) << c.after;
    }
}

// Blue and still, red and flying, at ages 30, 60, 90, with the lap's look
// and speed; the heading never changes.
TEST_F(Stage16BulletTest, StopAndGoBulletSwitchesEveryThirtyFrames)
{
    struct Case {
        uint8_t lap;
        const char *still, *flying;
        double speed;
    };
    // The spawn speed of 3 lasts only until age 30; after that each flight uses the lap's own
    // speed, 4 on lap 0 and 5 on lap 1.
    for (const Case c : {Case{0, "TYUUDANB", "TYUUDANR", 4.0}, Case{1, "OODAMAB", "OODAMAR", 5.0}}) {
        ClearField(c.lap);
        Bullet* b = Spawn("HANTEN1", 100.0, 100.0, 3.0, 0.0, 1);
        // 29 frames at speed 3 take it to x 187, and it is still moving.
        Step(b, 29);
        EXPECT_DOUBLE_EQ(b->x, 100.0 + 29 * 3.0) << int(c.lap);
        Step(b, 1);
        EXPECT_EQ(b->speed, 0.0);
        EXPECT_EQ(b->image, gImageRegistry.Get(c.still));
        EXPECT_EQ(b->colour, 5);
        const double stopped = b->x;
        Step(b, 29);
        EXPECT_EQ(b->x, stopped);
        Step(b, 1);
        EXPECT_EQ(b->speed, c.speed);
        EXPECT_EQ(b->image, gImageRegistry.Get(c.flying));
        EXPECT_EQ(b->colour, 0);
        // One frame at the lap's speed after restarting shows that the speed is set before that
        // frame's move.
        EXPECT_DOUBLE_EQ(b->x, stopped + c.speed);
        Step(b, 30);
        EXPECT_EQ(b->speed, 0.0) << "stops again at age 90";
        EXPECT_EQ(b->angle, 0.0);
    }
}

TEST_F(Stage16BulletTest, ZigzagBulletTurnsByItsLapsStepEveryThirtyFrames)
{
    struct Case {
        uint8_t lap;
        int32_t param;
        double turn;
        const char* look;
        int32_t colour;
    };
    // The turn is plus or minus 60 degrees on lap 0 and 120 on lap 1, in single-precision radians.
    // param 1 turns one way; params 0 and 7 turn the other.
    const Case cases[] = {
        {0, 1, 1.0471975803375244, "TYUUDANG", 3},
        {0, 0, -1.0471975803375244, "TYUUDANY", 2},
        {1, 1, 2.094395160675049, "OODAMAG", 3},
        {1, 7, -2.094395160675049, "OODAMAY", 2},
    };
    for (const Case& c : cases) {
        ClearField(c.lap);
        Bullet* b = Spawn("HANTEN2", 200.0, 200.0, 1.0, 0.0, c.param);
        Step(b, 30);
        EXPECT_DOUBLE_EQ(b->angle, c.turn) << int(c.lap) << " " << c.param;
        EXPECT_EQ(b->image, gImageRegistry.Get(c.look));
        EXPECT_EQ(b->colour, c.colour);
        // 29 frames along heading 0 give x 229; the 30th frame moves one unit along the new
        // heading, so the turn comes before that frame's move.
        EXPECT_NEAR(b->x, 229.0 + std::cos(c.turn), 1e-4);
        Step(b, 30);
        // After another 30 frames the opposite turn brings the heading back to exactly 0.
        EXPECT_EQ(b->angle, 0.0) << "and back";
    }
}

// Its distance from the boss grows 1.6 a frame wherever the boss goes; its
// turn grows with age and reverses as param flips at 30.
TEST_F(Stage16BulletTest, OrbitingBulletFollowsTheBossAndSpiralsOut)
{
    // It starts 40 pixels right of the boss. One frame raises its stored distance, work[0], to
    // 41.6 while x stays 264.
    Bullet* b = Spawn("HANTEN3", 224.0 + 40.0, 120.0, 0.0, 0.0, 1);
    Step(b, 1);
    EXPECT_DOUBLE_EQ(b->x, 264.0);
    EXPECT_NEAR(b->work[0], 41.6, 1e-5);
    // Moving the boss between frames shows that the position is rebuilt each frame from the boss's
    // current place and the stored distance.
    gBoss.x = 100;
    gBoss.y = 300;
    Step(b, 1);
    EXPECT_NEAR(std::hypot(b->x - 100.0, b->y - 300.0), 41.6, 1e-4) << "placed round the boss where it is now";
    // 27 more frames bring it to age 29, the last frame before param flips.
    Step(b, 27);
    EXPECT_EQ(b->param, 1);
    const double before = b->angle;
    Step(b, 1);  // age 30: the switch
    EXPECT_EQ(b->param, -1);
    EXPECT_EQ(b->image, gImageRegistry.Get("TYUUDANLB"));
    EXPECT_EQ(b->colour, 4);
    EXPECT_LT(b->angle, before) << "turning the other way";
    Step(b, 30);
    EXPECT_EQ(b->param, 1);
    EXPECT_EQ(b->image, gImageRegistry.Get("TYUUDANPI"));
    // At 1.6 a frame the distance passes 464 within the 400 frames; work[0] ends above 464 by no
    // more than one step, so the bullet dies on the first frame past that distance.
    Step(b, 400);
    EXPECT_EQ(b->dead, 1);
    EXPECT_GT(b->work[0], 464.0);
    EXPECT_LT(b->work[0], 464.0 + 1.61);
}

// Its first distance from the boss is taken in the game's arithmetic, each
// step rounded to single precision: 1 right and 40 down, 40.012497 and then
// 41.612495 (a full-precision hypotenuse would give 41.612499).
TEST_F(Stage16BulletTest, OrbitingBulletTakesItsDistanceAsTheGameRoundsIt)
{
    Bullet* b = Spawn("HANTEN3", 224.0 + 1.0, 120.0 + 40.0, 0.0, 0.0, 1);
    Step(b, 1);
    // Exact equality means any step taken at double precision would fail, as the 41.612499 of a
    // full hypotenuse shows.
    EXPECT_EQ(b->work[0], 41.61249542236328);
}

// Boss vars 0 and 1 carry it; past an edge it comes back on the other side
// in the same frame, at each lap's own edges.
TEST_F(Stage16BulletTest, WindCarriesBulletsAndWrapsThemRoundTheField)
{
    struct Case {
        uint8_t lap;
        double x, y, heading, speed;
        double wantX, wantY;
    };
    // Edges read from the landing values: lap 0 wraps x at 0 and 448 and y at -16 and 496; lap 1
    // wraps at 8 and 440 and at -12 and 492. For example, on lap 0, 447 + 2 passes 448 and lands
    // at 0. The last case has wind speed 0 and stays put even though the bullet was given speed 5.
    const Case cases[] = {
        {0, 447.0, 200.0, 0.0, 2.0, 0.0, 200.0},     {1, 439.0, 200.0, 0.0, 2.0, 8.0, 200.0},
        {0, 1.0, 200.0, kPi, 2.0, 448.0, 200.0},  {1, 9.0, 200.0, kPi, 2.0, 440.0, 200.0},
        {0, 200.0, 495.0, kHalfPi, 2.0, 200.0, -16.0}, {1, 200.0, 491.0, kHalfPi, 2.0, 200.0, -12.0},
        {0, 200.0, -15.0, -kHalfPi, 2.0, 200.0, 496.0}, {1, 200.0, -11.0, -kHalfPi, 2.0, 200.0, 492.0},
        {0, 200.0, 200.0, 1.0, 0.0, 200.0, 200.0},
    };
    for (const Case& c : cases) {
        ClearField(c.lap);
        gBoss.vars[0] = c.heading;
        gBoss.vars[1] = c.speed;
        Bullet* b = Spawn("WIND", c.x, c.y, 5.0, 0.0, 0);
        Step(b, 1);
        EXPECT_NEAR(b->x, c.wantX, 1e-4) << int(c.lap) << " from " << c.x << "," << c.y;
        EXPECT_NEAR(b->y, c.wantY, 1e-4) << int(c.lap) << " from " << c.x << "," << c.y;
    }
}

// Still for 180 frames, then it flies (here along the boss's vars[0] in
// degrees) and at the edge stays hidden, bursting every 4 edge frames on
// LAP 1 (8 bursts), every 2 on LAP 2 (12); each burst draws the ring's start,
// then the circle's heading.
TEST_F(Stage16BulletTest, CannonShotBurstsAtTheEdgeWithTwoDrawsPerBurst)
{
    struct Case {
        uint8_t lap;
        int32_t bursts, edgeFrames, blasts, smallBullets;
        int32_t lastRing, lastStep;
        double lastRadius;
        const char* blastKey;
    };
    const Case cases[] = {
        {0, 8, 29, 160, 576, 34, 10, 220.0, "KAKUB"},
        {1, 12, 23, 228, 1080, 30, 12, 272.0, "KAKUG"},
    };
    for (const Case& c : cases) {
        ClearField(c.lap);
        gBoss.vars[0] = 180.0;
        // Boss vars[0] of 180 degrees points it left at speed 1, so the single move from x 33 to
        // 32 reaches the edge on frame 181.
        Bullet* b = Spawn("CANON", 33.0, 200.0, 1.0, 0.0, 0);
        Step(b, 119);
        // While waiting, the scale grows by 0.01125 a frame.
        EXPECT_NEAR(b->scale, 119 * 0.01125, 1e-5);
        Step(b, 61);
        EXPECT_EQ(b->x, 33.0) << "waits 180 frames";
        // Seeding, drawing and seeding again yields the two values the first burst must draw,
        // without disturbing its draws.
        RngSeed(21);
        const int32_t ringStart = RngNextInt(360);
        const int32_t heading = RngNextInt(360);
        RngSeed(21);
        Step(b, 1);
        EXPECT_EQ(b->x, 32.0);
        EXPECT_EQ(b->scale, 0.0);
        EXPECT_EQ(b->speed, 0.0);
        const std::vector<Bullet*> first = Bullets();
        // The first burst holds the cannon itself, 6 or 8 blast bombs and a circle of 72 or 90
        // small bullets.
        ASSERT_EQ(first.size(), 1u + (c.lap ? 8 : 6) + (c.lap ? 90 : 72));
        EXPECT_NEAR(first[1]->x, 32.0 + 52.0 * std::cos(Radians(ringStart)), 1e-3) << "the ring's start first";
        EXPECT_EQ(first[1]->behaviour, "BOMB");
        EXPECT_EQ(first[1]->param, 45);
        EXPECT_EQ(first[1]->image, gImageRegistry.Get(c.blastKey));
        EXPECT_EQ(first[1]->uncancellable, 1);
        const Bullet* small = first[1 + (c.lap ? 8 : 6)];
        EXPECT_NEAR(small->angle, Radians(heading), 1e-6) << "then the circle's heading";
        EXPECT_EQ(small->behaviour, "NORMAL");
        // Bursts fall on edge frames 1, 5, … 29 on lap 0, (29 − 1) / 4 + 1 = 8, and on 1, 3, … 23
        // on lap 1, giving 12. The remaining frames therefore draw twice for each later burst.
        const int32_t draws = RandomDrawsMadeBy([&] { Step(b, c.edgeFrames - 1); });
        EXPECT_EQ(draws, 2 * (c.bursts - 1)) << int(c.lap);
        EXPECT_EQ(b->dead, 1) << int(c.lap);
        EXPECT_EQ(b->work[0], c.edgeFrames) << "the edge frames count on the last burst too";
        EXPECT_EQ(Plays("BAN"), c.bursts);
        const std::vector<Bullet*> all = Bullets();
        int32_t blasts = 0;
        for (const Bullet* o : all)
            blasts += o->behaviour == "BOMB" ? 1 : 0;
        EXPECT_EQ(blasts, c.blasts) << int(c.lap);
        // 576 = 8 × 72 and 1080 = 12 × 90: every burst adds one full circle of small bullets.
        EXPECT_EQ(static_cast<int32_t>(all.size()) - 1 - blasts, c.smallBullets) << int(c.lap);
        const int32_t fan = c.lap ? 90 : 72;
        // The newest bullets are the last burst's circle; just before them sit the last burst's
        // lastRing bombs. Indexing back from the end reaches that ring's first bomb and its
        // neighbour.
        const Bullet* lastRing = all[all.size() - fan - c.lastRing];
        const Bullet* nextInRing = all[all.size() - fan - c.lastRing + 1];
        EXPECT_NEAR(std::hypot(lastRing->x - 32.0, lastRing->y - 200.0), c.lastRadius, 1e-3) << int(c.lap);
        EXPECT_NEAR(nextInRing->angle - lastRing->angle, Radians(c.lastStep), 1e-6) << int(c.lap);
    }
}

TEST_F(Stage16BulletTest, CannonShotWithParamOneFliesAlongItsOwnHeading)
{
    gBoss.vars[0] = 180.0;
    Bullet* b = Spawn("CANON", 200.0, 200.0, 2.0, 90.0, 1);
    // With param 1 it ignores the boss's heading: 180 still frames, then 3 frames at speed 2
    // straight down give y 206.
    Step(b, 183);
    EXPECT_NEAR(b->x, 200.0, 1e-4);
    EXPECT_NEAR(b->y, 206.0, 1e-4);
}

// Lit and harmful, dim and harmless at ages 30 and 60 with a click each;
// every node slides along its turn value while the laser keeps pointing
// down; gone once the head leaves x -32..480.
TEST_F(Stage16BulletTest, BlinkingLaserTogglesEveryParamFramesAndSlidesSideways)
{
    Laser* l = SpawnKindOfLaser("FRICKER", 30, 0.0, 1);
    // The trim flag is cleared within the first 29 frames, before any blink.
    l->trimEnds = 1;
    Step(l, 29);
    EXPECT_EQ(l->trimEnds, 0);
    EXPECT_EQ(l->additive, 1);
    EXPECT_EQ(Plays("CLICK"), 0);
    Step(l, 1);
    EXPECT_EQ(l->additive, 0);
    EXPECT_EQ(l->collidable, 0);
    EXPECT_EQ(Plays("CLICK"), 1);
    Step(l, 30);
    EXPECT_EQ(l->additive, 1);
    EXPECT_EQ(l->collidable, 1);
    EXPECT_EQ(Plays("CLICK"), 2);
    // After 60 frames every node has moved 60 × 2 sideways to x 320, while the head's heading is
    // still 90 degrees.
    EXPECT_NEAR(l->nodes.front().x, 200.0 + 60 * 2.0, 1e-4);
    EXPECT_NEAR(l->nodes.back().x, 200.0 + 60 * 2.0, 1e-4);
    EXPECT_NEAR(l->nodes.back().y, 100.0, 1e-4) << "the nodes slide, none of them advances";
    EXPECT_NEAR(l->nodes.front().angle, Radians(90.0), 1e-9);
    // 80 more frames bring the head exactly to x 480, which still counts as inside; the next
    // frame's 482 kills it.
    Step(l, 80);
    EXPECT_EQ(l->nodes.front().x, 480.0);
    EXPECT_EQ(l->dead, 0);
    Step(l, 1);
    EXPECT_EQ(l->dead, 1);
}

TEST_F(Stage16BulletTest, BlinkingLaserWithoutAPeriodNeverBlinks)
{
    // With a period of 0 it never toggles and never clicks in 40 frames.
    Laser* l = SpawnKindOfLaser("FRICKER", 0, 0.0, 1);
    Step(l, 40);
    EXPECT_EQ(l->additive, 1);
    EXPECT_EQ(Plays("CLICK"), 0);
}

// The head widens by param tenths a frame and the widths travel down the
// laser; it turns by its turn value and lives 180 frames.
TEST_F(Stage16BulletTest, WideningLaserGrowsFromItsHeadTurnsAndLives180Frames)
{
    // Param 3 adds 0.3 to the head's half width each frame, 4.0 to 4.3. The hit radius is half of
    // that, and the graze radius matches 4.3 + 0.3. The head's old width moves one node down each
    // frame.
    Laser* l = SpawnKindOfLaser("EXTEND", 3, 1.0, 1);
    Step(l, 1);
    EXPECT_NEAR(l->nodes[0].halfWidth, 4.3, 1e-6);
    EXPECT_NEAR(l->nodes[0].hitRadius, 2.15, 1e-6);
    EXPECT_NEAR(l->nodes[0].grazeRadius, 4.6, 1e-6);
    EXPECT_EQ(l->nodes[1].halfWidth, 4.0);
    Step(l, 1);
    EXPECT_NEAR(l->nodes[0].halfWidth, 4.6, 1e-6);
    EXPECT_NEAR(l->nodes[1].halfWidth, 4.3, 1e-6);
    EXPECT_NEAR(l->nodes[0].angle, Radians(90.0) + 2 * Radians(1.0), 1e-6);
    Step(l, 177);
    EXPECT_EQ(l->dead, 0);
    Step(l, 1);
    EXPECT_EQ(l->dead, 1);
    // The laser dies on its 180th update with age 181, so its age counted one before the first
    // update.
    EXPECT_EQ(l->age, 181);
}

}  // namespace
