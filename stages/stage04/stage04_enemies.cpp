// Stage 4's small enemies: sunflower fairies that throw wheels of turning
// shots or exploding balls, fairies rising from below or falling in from
// above, and fur balls that throw sidestepping shots.
#include "stages/stage04/stage04.h"
#include "stages/common/stage_zako_drops.h"
#include "stages/common/stage_zako_steps.h"

#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>
#include <iterator>

namespace {

constexpr double kStep = 3.0;

// A step of `length` pixels along `degrees`, truncated to whole pixels.
void StepTruncated(Enemy& e, double length, double degrees)
{
    const double a = degrees * kDegToRad;
    e.x = ToInt32(e.x + length * std::cos(a));
    e.y = ToInt32(e.y + length * std::sin(a));
}

// One wheel: a fan of TREE shots per colour, all on the heading drawn the
// frame before.
struct WheelColour {
    const char* image;
    int32_t colour;
};
constexpr WheelColour kWheel[] = {{"YADANR", 0},  {"YADANY", 2},  {"YADANW", 9}, {"YADANPU", 7},
                                  {"YADANLB", 4}, {"YADANDB", 6}, {"YADANB", 5}, {"YADANG", 3}};

void FireWheel(const Enemy& e, double heading)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const bool two = LapTwo();
    const int32_t colours = two ? 8 : 4;
    for (int32_t i = 0; i < colours; ++i) {
        BulletSpawn shot = Stage04Shot(kWheel[i].image, kWheel[i].colour);
        shot.angle = heading;
        shot.speedLimit = two ? 3.5 : 2.5;
        shot.accel = 0.05;
        shot.appearFrames = 15.0;
        shot.offPivot = 1;
        shot.behaviour = "TREE";
        shot.param = i;
        SpawnShotFan(e.x, e.y, shot, two ? 12 : 8, two ? 30 : 45);
    }
}

// Comes down, throws wheels every 120 frames (LAP 2: 60) until 360, then
// sinks away. A heading is drawn every frame of the throwing time.
void RunTree(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 240, 16.0, 48.0);
        e.facing = 0;
        if (RunZakoEntry(e, 3.0, 90.0, 60, false))
            e.work[0] = RngNextInt(360);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t <= 360) {
        if (t % (LapTwo() ? 60 : 120) == 0)
            FireWheel(e, e.work[0]);
        e.work[0] = RngNextInt(360);
    }
    ++e.stateTimer;
    if (e.stateTimer > 360)
        e.y += 3;
    if (e.stateTimer > 500)
        e.dead = 1;
}

// `count` aimed shots, each faster than the last.
void FireAimedBurst(const Enemy& e, int32_t count)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn shot = Stage04Shot("FUDAR", 0);
    shot.angle = AimAtPlayer(e.x, e.y);
    for (int32_t j = 0; j < count; ++j) {
        shot.speed = 0.75 + 0.125 * j;
        SpawnShot(e.x, e.y, shot);
    }
}

// Rises from below, then curves away: p1 0 to the right at 8 degrees a
// frame (stopping at 318), any other to the left at 1 degree (down to 225).
void RunRisingFairy(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 10, 8.0, 24.0);
        EnterZakoMainState(e, false);
        e.work[1] = 270.0;
        e.facing = 0;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    const bool two = LapTwo();
    if (t % (two ? 30 : 90) == 1)
        FireAimedBurst(e, two ? 10 : 6);
    if (t < 75) {
        e.y -= 3;
    } else {
        if (e.param[0] == 0) {
            e.facing = 1;
            if (e.work[1] <= 315.0)
                e.work[1] = e.work[1] + 8.0;
        } else {
            e.facing = 2;
            if (e.work[1] > 225.0)
                e.work[1] = e.work[1] - 1.0;
        }
        StepTruncated(e, kStep, e.work[1]);
    }
    if (++e.stateTimer > 200)
        e.dead = 1;
}

// `count` shots from rest on headings drawn one by one.
void FireRandomBurst(const Enemy& e, int32_t count)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn shot = Stage04Shot("FUDAY", 2);
    shot.speedLimit = 1.0;
    shot.accel = 0.0075;
    for (int32_t j = 0; j < count; ++j) {
        shot.angle = RngNextInt(360);
        SpawnShot(e.x, e.y, shot);
    }
}

// Falls in diagonally (p1 0 towards the right), speeding up from 40.
void RunFallingFairy(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 10, 8.0, 24.0);
        e.work[2] = kStep;
        EnterZakoMainState(e, false);
        const bool right = e.param[0] == 0;
        e.facing = right ? 1 : 2;
        e.work[1] = right ? 45.0 : 135.0;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    const bool two = LapTwo();
    if (t % (two ? 30 : 60) == (two ? 29 : 59))
        FireRandomBurst(e, two ? 4 : 2);
    if (t < 40) {
        StepTruncated(e, kStep, e.work[1]);
    } else {
        StepTruncated(e, e.work[2], e.work[1]);
        e.work[2] = e.work[2] + 0.025;
    }
    if (++e.stateTimer > 150)
        e.dead = 1;
}

// Sidestepping shots, one per param 0 .. count - 1.
void FireSlides(const Enemy& e, const char* image, int32_t colour, int32_t count, double speed, double angle)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    BulletSpawn shot = Stage04Shot(image, colour);
    shot.speed = speed;
    shot.angle = angle;
    shot.offPivot = 1;
    shot.behaviour = "SLIDE";
    for (int32_t i = 0; i < count; ++i) {
        shot.param = i;
        SpawnShot(e.x, e.y, shot);
    }
}

// Crosses the field (p1 0 to the right) to a drawn height, throwing on
// LAP 1 once, on LAP 2 every 60 frames after 30.
void RunKedama(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 6, 8.0, 24.0);
        EnterZakoMainState(e, false);
        e.work[0] = RngNextInt(240);
        e.work[1] = RngNextInt(LapTwo() ? 90 : 180);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (LapTwo()) {
        if (t > 30 && t % 60 == 0)
            FireSlides(e, "YADANW", 9, 8, 3.0, e.work[1] + 45.0);
    } else if (t == 120) {
        FireSlides(e, "YADANPU", 7, 4, 2.25, e.work[1] + 90.0);
    }
    ++e.stateTimer;
    e.MoveTo(e.param[0] == 0 ? 416.0 : 32.0, e.work[0], 240);
    if (e.stateTimer > 240)
        e.dead = 1;
}

// The headings of the balls by p1: one on LAP 1, two on LAP 2.
constexpr double kBallsLap1[4][1] = {{90.0}, {270.0}, {270.0}, {90.0}};
constexpr double kBallsLap2[4][2] = {{270.0, 180.0}, {270.0, 0.0}, {90.0, 180.0}, {90.0, 180.0}};

void FireBalls(const Enemy& e)
{
    gSoundManager.PlayEffect("BVUN", 1.0);
    BulletSpawn ball = Stage04Shot("OODAMAO", 1);
    ball.additive = 1;
    ball.speedLimit = 8.0;
    ball.accel = 0.098;
    ball.hitRadius = 15.0;
    ball.grazeRadius = 22.5;
    ball.spinSprite = 1;
    ball.spinSpeed = 150;
    ball.scaled = 1;
    ball.scale = 1.5;
    ball.behaviour = "SPRASH";
    ball.killOffscreen = 0;
    const int32_t p = e.param[0] & 3;
    const bool two = LapTwo();
    for (int32_t i = 0; i < (two ? 2 : 1); ++i) {
        ball.angle = two ? kBallsLap2[p][i] : kBallsLap1[p][0];
        SpawnShot(e.x, e.y, ball);
    }
}

// Comes down, throws balls at 0 and 240, and leaves sideways after 480.
void RunSprash(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 100, 16.0, 48.0);
        if (RunZakoEntry(e, 5.0, 90.0, 60))
            e.work[0] = 0.0;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t < 480 && t % 240 == 0)
        FireBalls(e);
    ++e.stateTimer;
    if (e.stateTimer > 480) {
        const int32_t p = e.param[0];
        e.MoveAtAngle(5.0, p == 0 || p == 3 ? 180.0 : 0.0, 45);
    }
    if (e.stateTimer > 540)
        e.dead = 1;
}

// Shooting it down turns every bullet and laser into items first.
void DropSprash(const Enemy& e)
{
    StageScript::ClearBulletsToItems();
    DropEnemyScoreRing(e.x, e.y, 10, 36);
}

constexpr ZakoPattern kPatterns[] = {
    {"TREE", RunTree, DropScoreRingAndConnect<10, 36>},
    {"UFAIRY", RunRisingFairy, DropScoreScatter<4>},
    {"RFAIRY", RunFallingFairy, DropScoreScatter<4>},
    {"KEDAMA", RunKedama, DropScoreScatter<4>},
    {"SPRASH", RunSprash, DropSprash},
};

}  // namespace

void Stage04UpdateZako(Enemy& e)
{
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
