// Stage 15's bullets and lasers of the boss fight: the gears' draws, turn
// and shield; the box's bullets wrapping once; the wind's markers and
// pushed bullets on both laps; the steered streams; the black holes; the
// looping snakes and the two kinds of wall.
#include "play/boss.h"
#include "play/effect.h"
#include "play/player_shot.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage15/stage15.h"
#include "tests/play/object_helpers.h"
#include "tests/stages/stage_fixture.h"

#include <cmath>
#include <string>

namespace {

// Fixture for stage 15's bullet and laser behaviours: each helper spawns one object and drives it
// directly through Stage15UpdateBullet or Stage15UpdateLaser, so no other game logic runs between
// frames.
class Stage15FightBulletTest : public StageTest {
protected:
    void SetUp() override
    {
        StageTest::SetUp();
        // Stage 15 is set before any spawn so the shared fixture resolves behaviour names against
        // this stage.
        gStageState.stage = 15;
        RegisterTestSounds();
        // A fixed start for the player; tests that aim at or push the player move it again with
        // Place.
        Place(224.0, 440.0);
        // Black holes only act on a player who is not invincible, so every test starts touchable.
        gPlayer.invincible = 0;
        // Box bullets, walls and snakes read and write these slots as box edges and switches, so
        // stale values would change where they wrap.
        for (double& v : gBoss.vars)
            v = 0.0;
    }

    static void Place(double x, double y)
    {
        gPlayer.x = x;
        gPlayer.y = y;
    }

    // The angle given here is in degrees (90 moves straight down), while the bullet keeps its
    // angle in radians afterwards, which is why Degrees is used on reads.
    static Bullet* Spawn(const char* kind, double x, double y, double speed, double angle, int32_t param)
    {
        return SpawnBehaviour(BulletSpawn{.hitRadius = 3.0}, kind, x, y, speed, angle, param);
    }

    static void Step(Bullet* b, int32_t frames)
    {
        // Stops early once the bullet dies, so ages and positions read after a death reflect the
        // frames it actually lived.
        for (int32_t i = 0; i < frames && b->dead == 0; ++i)
            Stage15UpdateBullet(*b);
    }

    // Unlike Step, this keeps updating a dead bullet; Release runs after the loop so held keys
    // never leak into the next case.
    static void StepHeld(Bullet* b, int32_t frames, std::initializer_list<InputAction> keys)
    {
        for (int32_t i = 0; i < frames; ++i) {
            Hold(keys);
            Stage15UpdateBullet(*b);
        }
        Release();
    }

    static Laser* Wall(const char* kind, double x, double y, double angle, int32_t param)
    {
        LaserArgs a;
        a.x = x;
        a.y = y;
        a.angle = angle;
        a.behaviour = kind;
        a.param = param;
        // Walls start uncollidable and thin; the wall tests check that collision turns on at frame
        // 40 and that the width grows from there.
        a.collidable = 0;
        a.gathered = 0;
        a.halfWidth = 2.0;
        a.hitRadius = 0.0;
        a.grazeRadius = 0.0;
        a.nodeCount = 20;
        return SpawnLaser(a);
    }

    static void StepLaser(Laser* l, int32_t frames)
    {
        // Same early stop as Step, so a laser's 150-frame life can be counted exactly.
        for (int32_t i = 0; i < frames && l->dead == 0; ++i)
            Stage15UpdateLaser(*l);
    }

    // Converts a bullet's radian angle back to degrees for comparison with work slots that hold
    // degrees.
    static double Degrees(double radians) { return radians * kRadToDeg; }
};

// ---- Gears ----------------------------------------------------------------------

TEST_F(Stage15FightBulletTest, GearDrawsOnEveryFrameOfItsLifeGear2OnlyOnce)
{
    struct Case {
        const char* kind;
        int32_t frames, draws, age;
    };
    // GEAR draws one random number every frame, while GEAR2 draws once in all; GEAR2's age also
    // reads one more than the frames stepped.
    for (const Case c : {Case{"GEAR", 1, 1, 1}, Case{"GEAR", 50, 50, 1}, Case{"GEAR2", 1, 1, 2},
                         Case{"GEAR2", 50, 1, 51}}) {
        ClearField(0);
        Bullet* b = Spawn(c.kind, 100.0, 0.0, 1.0, 90.0, 7);
        EXPECT_EQ(RandomDrawsMadeBy([&] { Step(b, c.frames); }), c.draws) << c.kind << " " << c.frames;
        EXPECT_EQ(b->age, c.age) << c.kind;
        // Speed 1 at 90 degrees from y 0 moves exactly one pixel down per frame, so y equals the
        // frame count.
        EXPECT_DOUBLE_EQ(b->y, c.frames) << c.kind << ": straight down";
    }
    // GEAR2's wait is 60..119 frames.
    ClearField(0);
    RngSeed(5);
    Bullet* b = Spawn("GEAR2", 100.0, 0.0, 0.0, 90.0, 0);
    Step(b, 1);
    // Seed 5's first draw below 60, plus 60, is GEAR2's stored wait, which puts it in 60..119.
    EXPECT_EQ(b->work[0], SeededDraws(5, 60)[0] + 60);
}

// A woken gear takes 3 pi - (pi - theta), theta the aim in degrees, as its
// target and turns to it in 30 frames, speeding up 0.035 a frame.
TEST_F(Stage15FightBulletTest, WokenGearTurnsToTheAimPlusTwoPiDegrees)
{
    struct Case {
        const char* kind;
        int32_t param;
        bool wakesNear;  // a gear of this param wakes near the player
    };
    // The two kinds wake on opposite params: GEAR with 1, GEAR2 with 0.
    for (const Case c : {Case{"GEAR", 1, true}, Case{"GEAR", 0, false}, Case{"GEAR2", 0, true},
                         Case{"GEAR2", 1, false}}) {
        ClearField(0);
        Place(224.0, 300.0);
        Bullet* b = Spawn(c.kind, 150.0, 250.0, 0.0, 90.0, c.param);
        Step(b, 1);
        EXPECT_EQ(b->work[1], c.wakesNear ? 1.0 : 0.0) << c.kind << c.param;
        if (!c.wakesNear)
            continue;
        // The player sits 74 right and 50 below the gear, so theta is about 34.05 degrees and the
        // target about 34.05 + 6.28 = 40.33, a radian 2 pi added to a degree value.
        const double theta = std::atan2(300.0 - 250.0, 224.0 - 150.0) * kRadToDeg;
        // 3.14159274 is pi as a float, matching the single-precision value the behaviour adds.
        EXPECT_NEAR(b->work[2], theta + 2.0 * 3.14159274, 1e-4) << c.kind;
        // Forty frames outlast the 30-frame turn, so the angle has settled and the speed has
        // stopped at 30 x 0.035 = 1.05.
        Step(b, 40);
        EXPECT_NEAR(Degrees(b->angle), b->work[2], 1e-3) << c.kind;
        EXPECT_NEAR(b->speed, 30 * 0.035, 1e-6) << c.kind;
    }
    // A sleeping GEAR wakes once below its drawn wait + 210.
    ClearField(0);
    Place(400.0, 50.0);
    RngSeed(9);
    // Seed 9's first draw below 90 is the wait; the gear sits exactly at wait + 210, which is not
    // yet past the line.
    const int32_t wait = SeededDraws(9, 90)[0];
    Bullet* b = Spawn("GEAR", 100.0, wait + 210.0, 0.0, 90.0, 1);
    Step(b, 1);
    EXPECT_EQ(b->work[1], 0.0);
    b->y = wait + 210.5;
    // Reseeding makes the next frame draw the same wait again, so the threshold stays where the
    // test put it.
    RngSeed(9);
    Step(b, 1);
    EXPECT_EQ(b->work[1], 1.0);
}

TEST_F(Stage15FightBulletTest, GearsSwallowShotsWithin32PixelsUnlessABombRuns)
{
    for (const uint8_t bombing : {0, 1}) {
        ClearField(0);
        gPlayerShotManager.Clear();
        gPlayer.bombing = bombing;
        Bullet* b = Spawn("GEAR2", 100.0, 100.0, 0.0, 90.0, 1);
        // This shot is 31.9 below the gear, inside 32, and the other sits exactly 32 away, showing
        // the bound is strict.
        PlayerShot* in = SpawnShot({.x = 100.0, .y = 131.9});
        PlayerShot* out = SpawnShot({.x = 132.0, .y = 100.0});
        const int32_t before = Plays("PROTECT");
        Step(b, 1);
        EXPECT_EQ(in->dead, bombing ? 0 : 1) << int(bombing);
        EXPECT_EQ(out->dead, 0);
        // Each swallowed shot plays PROTECT once and leaves one SHOTEFFECT; while bombing there
        // are neither.
        EXPECT_EQ(Plays("PROTECT") - before, bombing ? 0 : 1);
        EXPECT_EQ(EffectsOfKind("SHOTEFFECT").size(), bombing ? 0u : 1u);
        gEffectManager.Clear();
    }
    // Bombing is global player state, so it is put back for later tests.
    gPlayer.bombing = 0;
}

// ---- The box's bullets ------------------------------------------------------------

TEST_F(Stage15FightBulletTest, BoxBulletsWrapOnceThenAimAndFlyStraight)
{
    gBoss.vars[0] = 50.0;   // top
    gBoss.vars[1] = 400.0;  // bottom
    gBoss.vars[2] = 60.0;   // left
    gBoss.vars[3] = 380.0;  // right
    struct Case {
        const char* kind;
        int32_t param;
        bool wraps;
        const char* image;
    };
    for (const Case c : {Case{"FEEDBACK", 0, false, "DANGANW"}, Case{"FEEDBACK", 1, true, "DANGANY"},
                         Case{"FEEDFORWARD", 1, true, "DANGANR"}}) {
        ClearField(0);
        gEffectManager.Clear();
        // Starting at 378 moving right at 3, the first frame reaches 381, beyond the right edge
        // 380; the wrap shows on the second frame.
        Bullet* b = Spawn(c.kind, 378.0, 200.0, 3.0, 0.0, c.param);
        // Forced to white so the wrap's change of image to DANGANY or DANGANR is visible.
        b->image = gImageRegistry.Get("DANGANW");
        Step(b, 1);
        EXPECT_DOUBLE_EQ(b->x, 381.0) << c.kind;
        Step(b, 1);
        if (!c.wraps) {
            EXPECT_DOUBLE_EQ(b->x, 384.0) << c.kind << ": param 0 never wraps";
            continue;
        }
        // At the right wall: over to the left wall, aimed at the player.
        const double aim = std::atan2(gPlayer.y - 200.0, gPlayer.x - 60.0);
        EXPECT_NEAR(b->angle, aim, 1e-6) << c.kind;
        // After the wrap the bullet restarts at the left edge 60 and already moves one step of 3
        // along its new aim.
        EXPECT_NEAR(b->x, 60.0 + std::cos(b->angle) * 3.0, 1e-9) << c.kind;
        EXPECT_EQ(b->image, gImageRegistry.Get(c.image)) << c.kind;
        // The wrap restarts the bullet's age, which reads 1 after the following update.
        EXPECT_EQ(b->age, 1) << c.kind;
        // Each wrap marks itself with one POINT effect.
        EXPECT_EQ(EffectsOfKind("POINT").size(), 1u);
        // Flies on through the walls afterwards.
        b->x = 379.0;
        b->angle = 0.0;
        Step(b, 1);
        EXPECT_DOUBLE_EQ(b->x, 382.0) << c.kind;
    }
}

// FEEDFORWARD aims 75 pixels ahead in the held directions, 75 / sqrt 2 on
// each axis diagonally, kept in the player's box.
TEST_F(Stage15FightBulletTest, FeedforwardLeadsThePlayerByTheHeldKeys)
{
    gBoss.vars[0] = 0.0;
    gBoss.vars[1] = 480.0;
    gBoss.vars[2] = 100.0;
    gBoss.vars[3] = 400.0;
    struct Case {
        std::initializer_list<InputAction> keys;
        double tx, ty;
    };
    // 75 over float sqrt 2, about 53.03, is the diagonal lead on each axis.
    const double lead = static_cast<float>(75.0 / 1.4142135381698608);
    const Case cases[] = {
        {{}, 224.0, 300.0},
        {{InputAction::Up}, 224.0, 225.0},
        {{InputAction::Right}, 299.0, 300.0},
        {{InputAction::Up, InputAction::Left}, 224.0 - lead, 300.0 - lead},
        {{InputAction::Up, InputAction::Down}, 224.0, 300.0},
        {{InputAction::Down, InputAction::Right}, 224.0 + lead, 300.0 + lead},
    };
    for (const Case& c : cases) {
        ClearField(0);
        Place(224.0, 300.0);
        // Spawned on the left edge heading left, the first frame wraps it to the right edge x 400,
        // so its aim is measured from (400, 200).
        Bullet* b = Spawn("FEEDFORWARD", 100.0, 200.0, 2.0, 180.0, 1);
        StepHeld(b, 1, c.keys);
        EXPECT_NEAR(b->angle, std::atan2(c.ty - 200.0, c.tx - 400.0), 1e-6) << c.tx << "," << c.ty;
    }
    // Clamped: the point is never above y 39.
    ClearField(0);
    Place(224.0, 60.0);
    Bullet* b = Spawn("FEEDFORWARD", 100.0, 200.0, 2.0, 180.0, 1);
    // Holding Up from y 60 would lead to y -15, which is clamped to 39.
    StepHeld(b, 1, {InputAction::Up});
    EXPECT_NEAR(b->angle, std::atan2(39.0 - 200.0, 224.0 - 400.0), 1e-6);
}

// ---- The inertia wind -------------------------------------------------------------

TEST_F(Stage15FightBulletTest, WindMarkersWrapFadeInStopAndFadeOut)
{
    // Moving up 6 from -46 reaches -52, past the top; it reappears at 528.
    Bullet* b = Spawn("KANSEIW", 64.0, -46.0, 6.0, 270.0, 0);
    b->alpha = 0;
    b->collidable = 0;
    Step(b, 1);
    EXPECT_DOUBLE_EQ(b->y, 528.0) << "over the top to the bottom";
    // It fades in 4 per frame: 4 after one frame, 192 after 48.
    EXPECT_EQ(b->alpha, 4);
    Step(b, 47);
    EXPECT_EQ(b->alpha, 192);
    EXPECT_EQ(b->collidable, 0);
    Step(b, 1);
    // Collision turns on at frame 49, the first frame its alpha passes 192.
    EXPECT_EQ(b->collidable, 1);
    Step(b, 11);  // t 60: no more fading in
    // 192 plus 11 more steps of 4 gives 236, after which fading in stops.
    EXPECT_EQ(b->alpha, 236);
    Step(b, 180);  // t 240
    EXPECT_EQ(b->speed, 0.0);
    const double y = b->y;
    Step(b, 60);  // t 300: the first fade step
    EXPECT_EQ(b->y, y);
    // From t 300 it fades by 5 a frame (236 to 231, then 191 after 8 more) and loses collision
    // again below 192.
    EXPECT_EQ(b->alpha, 231);
    Step(b, 8);
    EXPECT_EQ(b->alpha, 191);
    EXPECT_EQ(b->collidable, 0);
    Step(b, 100);
    EXPECT_EQ(b->dead, 1);
}

// Pushed by the wind from t 120 to 180 (61 frames, 5 less 0.04 a frame);
// on LAP 2 then by the second wind sideways from 180 to 240, its side from
// the scale; on LAP 1 the scale is ignored.
TEST_F(Stage15FightBulletTest, WindBulletsArePushedByOneWindOnLapOneAndTwoOnLapTwo)
{
    double oneWind = 0.0;
    for (int32_t i = 0; i <= 60; ++i)
        oneWind += 5.0 - 0.04 * i;
    struct Case {
        uint8_t lap;
        int32_t param;
        double scale;
        double x, y;  // where it starts, so that the pushes keep it in the field
        double dx, dy;
    };
    // Param 1 is pushed down and param 0 up; on LAP 2 scale 1 also goes right, scale 0 left, and
    // scale 2 not sideways at all.
    const Case cases[] = {
        {0, 1, 1.0, 224.0, 20.0, 0.0, oneWind},
        {0, 0, 0.0, 224.0, 460.0, 0.0, -oneWind},
        {1, 1, 1.0, 40.0, 20.0, oneWind, oneWind},  // at t 180 both winds push
        {1, 0, 0.0, 410.0, 460.0, -oneWind, -oneWind},
        {1, 1, 2.0, 224.0, 20.0, 0.0, oneWind},
    };
    for (const Case& c : cases) {
        ClearField(c.lap);
        Bullet* b = Spawn("KANSEIS", c.x, c.y, 0.0, 0.0, c.param);
        b->scale = c.scale;
        // After 119 frames, before the first wind, the bullet must not have moved.
        Step(b, 119);
        EXPECT_EQ(b->y, c.y);
        // 150 more frames carry it to t 269, past the end of both winds, so the totals are final.
        Step(b, 150);
        EXPECT_NEAR(b->x - c.x, c.dx, 1e-3) << int(c.lap) << " " << c.param << " " << c.scale;
        EXPECT_NEAR(b->y - c.y, c.dy, 1e-3) << int(c.lap) << " " << c.param << " " << c.scale;
    }
}

TEST_F(Stage15FightBulletTest, WindBulletsBounceOffTheFieldAndFadeAfter300)
{
    Bullet* b = Spawn("KANSEIS", 34.0, 240.0, 3.0, 180.0, 0);
    Step(b, 1);
    // The step to 31 crosses the left edge; the bullet is mirrored back to 33 and turned to head
    // right.
    EXPECT_DOUBLE_EQ(b->x, 33.0);
    EXPECT_NEAR(std::cos(b->angle), 1.0, 1e-6) << "now heading right";
    // Pushing age past 300 starts the fade on the next frame.
    b->age = 301;
    Step(b, 1);
    EXPECT_EQ(b->alpha, 250);
}

// ---- Steered streams --------------------------------------------------------------

TEST_F(Stage15FightBulletTest, SteeredStreamsFollowTheKeysWrapAndKeepTheirAge)
{
    struct Case {
        std::initializer_list<InputAction> keys;
        double dx, dy;
    };
    // The base move is 1 down; Up reverses it, Left or Right adds 2 sideways, and Down adds 2 more
    // down; of opposite keys, Up and Left win.
    const Case cases[] = {
        {{}, 0.0, 1.0},
        {{InputAction::Up}, 0.0, -1.0},
        {{InputAction::Up, InputAction::Down}, 0.0, -1.0},  // up wins
        {{InputAction::Left, InputAction::Right}, -2.0, 1.0},
        {{InputAction::Right, InputAction::Down}, 2.0, 3.0},
    };
    for (const Case& c : cases) {
        ClearField(0);
        Bullet* b = Spawn("SRT", 200.0, 200.0, 1.0, 90.0, 0);
        StepHeld(b, 1, c.keys);
        EXPECT_NEAR(b->x, 200.0 + c.dx, 1e-9);
        EXPECT_NEAR(b->y, 200.0 + c.dy, 1e-9);
        // Steering does not reset the age, unlike the box bullets' wrap.
        EXPECT_EQ(b->age, 1);
    }
    ClearField(0);
    Bullet* b = Spawn("SRT", 1.0, 493.0, 1.0, 90.0, 0);
    StepHeld(b, 1, {InputAction::Left});
    // Moving left past the field's side wraps it to 448 and keeps it alive.
    EXPECT_DOUBLE_EQ(b->x, 448.0);
    EXPECT_EQ(b->dead, 0);
    // Down from y 494 takes it past the bottom, where it dies instead of wrapping.
    StepHeld(b, 1, {InputAction::Down});
    EXPECT_EQ(b->dead, 1);
}

// ---- Black holes ------------------------------------------------------------------

TEST_F(Stage15FightBulletTest, BlackHolesPullOrPushTheTouchablePlayer)
{
    struct Case {
        int32_t param;
        double holeX, playerX;
        uint8_t invincible;
        double wantX;  // after two frames
        const char* circle;
    };
    // Param 0 pulls 1.5 a frame (250 to 247 over two frames) and param 1 pushes; at 64 pixels,
    // invincible, or at the box's edge the player moves less or not at all.
    const Case cases[] = {
        {0, 190.0, 250.0, 0, 247.0, "BHOLLB"}, {1, 190.0, 250.0, 0, 253.0, "BHOLLR"},
        {0, 190.0, 250.0, 1, 250.0, "BHOLLB"}, {0, 186.0, 250.0, 0, 250.0, "BHOLLB"},  // 64 away: nothing
        {1, 350.0, 402.0, 0, 403.0, "BHOLLR"},                                          // kept in the box
    };
    for (const Case& c : cases) {
        ClearField(0);
        gEffectManager.Clear();
        gPlayer.invincible = c.invincible;
        Place(c.playerX, 300.0);
        Bullet* b = Spawn("BHOLL", c.holeX, 300.0, 0.0, 0.0, c.param);
        Step(b, 2);
        EXPECT_NEAR(gPlayer.x, c.wantX, 1e-9) << c.param << " " << c.holeX;
        ASSERT_EQ(EffectsOfKind(c.circle).size(), 1u) << "one circle, on the first frame";
        // The circle's param holds the hole's id, tying the effect to its bullet.
        EXPECT_EQ(EffectsOfKind(c.circle)[0]->param, b->id);
    }
    gPlayer.invincible = 0;
}

// ---- Lasers -----------------------------------------------------------------------

// The snake wraps only while the boss's switch for that pair of edges is
// on; each jump starts its 150 frames again.
TEST_F(Stage15FightBulletTest, LoopingSnakesWrapByTheBossSwitches)
{
    struct Case {
        double sideSwitch, endSwitch;
        double x, y, angle;
        double wantX, wantY;
        bool jumps;
    };
    // The side switch wraps x, the end switch wraps y; at y 10 the same rightward move does not
    // jump even with the side switch on.
    const Case cases[] = {
        {1.0, 0.0, 424.0, 200.0, 0.0, 32.0, 200.0, true},   {0.0, 0.0, 424.0, 200.0, 0.0, 428.0, 200.0, false},
        {1.0, 0.0, 24.0, 200.0, 180.0, 416.0, 200.0, true}, {1.0, 0.0, 424.0, 10.0, 0.0, 428.0, 10.0, false},
        {0.0, 1.0, 200.0, 472.0, 90.0, 200.0, 16.0, true},  {0.0, 1.0, 200.0, 8.0, 270.0, 200.0, 464.0, true},
        {1.0, 0.0, 200.0, 472.0, 90.0, 200.0, 476.0, false},
    };
    for (const Case& c : cases) {
        ClearField(0);
        gEffectManager.Clear();
        gBoss.vars[0] = c.sideSwitch;
        gBoss.vars[1] = c.endSwitch;
        LaserArgs a;
        a.x = c.x;
        a.y = c.y;
        a.angle = c.angle;
        a.speed = 4.0;
        a.behaviour = "SLOOP";
        Laser* l = SpawnLaser(a);
        // Age 100 shows the reset: a jump leaves age 1 after this frame, a plain move 101.
        l->age = 100;
        StepLaser(l, 1);
        const bool jumped = c.jumps;
        EXPECT_NEAR(l->Head()->x, c.wantX, 1e-6) << c.x << "," << c.y;
        EXPECT_NEAR(l->Head()->y, c.wantY, 1e-6) << c.x << "," << c.y;
        EXPECT_EQ(l->age, jumped ? 1 : 101) << c.x << "," << c.y;
        // Each jump leaves two POINT effects, one per end of the jump.
        EXPECT_EQ(EffectsOfKind("POINT").size(), jumped ? 2u : 0u) << c.x << "," << c.y;
    }
    ClearField(0);
    LaserArgs a;
    a.behaviour = "SLOOP";
    Laser* l = SpawnLaser(a);
    // The snake lives exactly 150 frames: alive after 149, dead on the 150th.
    StepLaser(l, 149);
    EXPECT_EQ(l->dead, 0);
    StepLaser(l, 1);
    EXPECT_EQ(l->dead, 1);
}

// The box's walls rise at the field's edges, close in 30 pixels from 105
// to 164, rest at 195 and sway 30 pixels from 225, writing the box.
TEST_F(Stage15FightBulletTest, BoxWallsCloseInThenSwayWritingTheBox)
{
    struct Case {
        double x, y, angle;
        int32_t param;
        double rest;  // its place from 195 on
        double sign;  // the sway's sense
    };
    // Each wall's param is the boss var slot it writes: 0 top, 1 bottom, 2 left, 3 right.
    const Case cases[] = {
        {-68.0, 16.0, 0.0, 0, 46.0, 1.0},
        {-68.0, 464.0, 0.0, 1, 434.0, -1.0},
        {32.0, -84.0, 90.0, 2, 62.0, 1.0},
        {416.0, -84.0, 90.0, 3, 386.0, -1.0},
    };
    for (const Case& c : cases) {
        ClearField(0);
        gBoss.vars[c.param] = 0.0;
        Laser* l = Wall("FEEDLASER", c.x, c.y, c.angle, c.param);
        StepLaser(l, 39);
        EXPECT_EQ(l->collidable, 0);
        StepLaser(l, 1);
        EXPECT_EQ(l->collidable, 1);
        // At frame 40 the head node's half width is 2 + 10 x 0.6 = 8.
        EXPECT_NEAR(l->nodes.back().halfWidth, 2.0 + 10 * 0.6, 1e-5) << "widened from 31";
        // 240 frames in all puts the wall at a = 241, 16 frames into its sway.
        StepLaser(l, 200);  // a = 241
        EXPECT_NEAR(l->work[9], c.rest, 1e-9) << c.param;
        // vars[5] went 0, -1, ..., -15 over a = 225..240.
        const double want = c.rest + c.sign * 30.0 * std::sin(-15.0 * kDegToRad);
        const LaserNode& n = l->nodes[7];
        EXPECT_NEAR(c.param < 2 ? n.y : n.x, want, 1e-9) << c.param;
        EXPECT_NEAR(gBoss.vars[c.param], want, 1e-9) << c.param;
        // Horizontal walls average the quad's two y corners, vertical ones its two x corners,
        // which must match the line the wall hits on.
        const double drawn = c.param < 2 ? n.quad[5] + n.quad[7] : n.quad[4] + n.quad[6];
        EXPECT_NEAR(drawn / 2.0, want, 1e-3) << "drawn where it hits";
    }
}

TEST_F(Stage15FightBulletTest, ClosingWallsFireRowsAndDriftOrSwayByLap)
{
    struct Case {
        uint8_t lap;
        int32_t param;
        double x, y, angle;
        double place240;  // after closing in
        int32_t row;      // bullets of a row
        double heading;
    };
    // The place after closing is its start plus 60 frames of its rate, e.g. 16 + 60 x 4.8 = 304
    // for the top wall on LAP 1.
    const Case cases[] = {
        {0, 0, -68.0, 16.0, 0.0, 16.0 + 60 * 4.8, 52, 270.0},
        {0, 1, -68.0, 464.0, 0.0, 464.0 - 60 * 1.07, 52, 90.0},
        {1, 0, -68.0, 16.0, 0.0, 16.0 + 60 * 4.22, 52, 270.0},
        {1, 2, 32.0, -84.0, 90.0, 32.0 + 60 * 2.4, 60, 180.0},
        {1, 3, 416.0, -84.0, 90.0, 416.0 - 60 * 2.4, 60, 0.0},
    };
    for (const Case& c : cases) {
        ClearField(c.lap);
        // Cleared per case because LAP 2 walls write their positions into these slots.
        for (double& v : gBoss.vars)
            v = 0.0;
        Laser* l = Wall("ESCLASER", c.x, c.y, c.angle, c.param);
        StepLaser(l, 240);
        const bool horizontal = c.param < 2;
        const double place = horizontal ? l->nodes[3].y : l->nodes[3].x;
        EXPECT_NEAR(place, c.place240, 1e-3) << int(c.lap) << " " << c.param;
        // Rows wait until frame 270, so 29 more frames fire nothing.
        StepLaser(l, 29);  // a = 241 .. 269: no row yet
        EXPECT_EQ(gBulletManager.bulletCount, 0);
        StepLaser(l, 1);
        ASSERT_EQ(gBulletManager.bulletCount, c.row);
        EXPECT_NEAR(Degrees(Bullets()[0]->angle), c.heading, 1e-4);
        if (c.lap == 0) {
            // 30 frames of drift 0.09 up, the top wall not above 170.
            EXPECT_NEAR(l->nodes[3].y, c.place240 - 30 * 0.09, 1e-3);
            EXPECT_EQ(gBoss.vars[0], 0.0) << "LAP 1 writes no box";
        } else {
            // The base at 241, then vars[5] 0, -1, ... -29.
            const double want = c.place240 + (horizontal ? 60.0 * std::sin(0.6 * -29.0 * kDegToRad)
                                                         : 100.0 * std::sin(0.8 * -29.0 * kDegToRad));
            EXPECT_NEAR(horizontal ? l->nodes[3].y : l->nodes[3].x, want, 1e-3) << c.param;
            EXPECT_NEAR(gBoss.vars[horizontal ? 0 : 2], want, 1e-3);
            // Only the top and left walls write the box here, leaving slots 1 and 3 to the phase.
            EXPECT_EQ(gBoss.vars[horizontal ? 1 : 3], 0.0) << "slots 1 and 3 stay the phase's";
        }
    }
}

}  // namespace
