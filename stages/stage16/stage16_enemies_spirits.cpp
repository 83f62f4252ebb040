// Stage 16's charms and ghosts: red charms tracing a figure eight and
// leaving rings of slowing bullets, ghosts firing ever faster aimed shots
// before they rise away, and green charms circling out on a widening spiral
// with lines of bullets aimed back through its centre.
#include "stages/stage16/stage16.h"

#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_behaviours.h"
#include "stages/common/stage_drops.h"
#include "stages/common/stage_single_trig.h"
#include "stages/common/stage_zako_steps.h"

#include <cmath>

namespace {

// Runs stage 16's charms and ghosts and supplies the drops that stage16_enemies.cpp's pattern
// table lists for them. Charms first materialise through Stage16::Materialise and then record
// where they stand as the centre of their path. Ghosts skip materialising and enter the main state
// at once. Each runner then fires on its main-state timer, sets its position from that timer, and
// marks itself dead at a set frame or once off the field. Every drop is five score items 72
// degrees apart, turned by kind.
constexpr Stage16::Materialising kCharm = {10, 60, 8.0, 24.0};
constexpr int32_t kDropCount = 5;
constexpr double kDropStep = 72.0;

void Shot()
{
    gSoundManager.PlayEffect("SHOT", 1.0);
}

// ---- ONMYOUS: the figure eight ------------------------------------------------

constexpr int32_t kFigureFrames = 300;

// Ten fans from one random heading, each slowing to its own speed.
void FireSlowingRings(Enemy& e)
{
    Shot();
    // The heading kept in work[4] is shared by all ten fans, which differ only in the speed they
    // settle to, from 0.5 up to 0.95.
    e.work[4] = RngNextInt(360);
    // Five shots per fan on lap one, 72 degrees apart; ten on lap two, 36 degrees apart.
    const int32_t count = LapTwo() ? 10 : 5;
    BulletSpawn shot = PlainShot("KOORIDANDB", 6, 3.0, 4.5, 5.0);
    shot.speed = 8.0;
    shot.angle = e.work[4];
    shot.behaviour = "CHANGE";
    shot.param = count;
    for (int32_t i = 0; i < 10; ++i) {
        shot.speedLimit = 0.5 + 0.05 * i;
        SpawnShotFan(e.x, e.y, shot, count, 360 / count);
    }
}

// ---- ONRYOU: the ghost ----------------------------------------------------------

void FireAimedShot(Enemy& e)
{
    Shot();
    const bool two = LapTwo();
    BulletSpawn shot = two ? PlainShot("FUDAPU", 7, 3.0, 4.5, 5.0) : PlainShot("FUDAPI", 8, 3.0, 4.5, 5.0);
    // work[1] counts the shots fired, so each shot is faster than the last. On lap one the tenth
    // flies at 2.0 + 0.1 * 9 = 2.9.
    shot.speed = two ? 2.0 + 0.05 * e.work[1] : 2.0 + 0.1 * e.work[1];
    const double aim = AimAtPlayer(e.x, e.y);
    // A random offset from RngNextInt, less half of its range, scatters the aim: 6 on lap one and
    // 12 on lap two.
    const int32_t spread = RngNextInt(two ? 12 : 6);
    shot.angle = two ? aim - 6.0 + spread : aim - 3.0 + spread;
    SpawnShot(e.x, e.y, shot);
    e.work[1] = e.work[1] + 1.0;
}

// Rises a pixel a frame, swaying 30 pixels either side of where it stood.
void RiseSwaying(Enemy& e)
{
    e.y -= 1;
    // work[0] holds the x where the ghost entered, and work[2] counts the frames it has risen; at
    // 3 degrees a frame, one sway takes 120 frames.
    e.x = ToInt32(e.work[0] + 30.0 * std::sin(3.0 * e.work[2] * kDegToRad));
    if (e.y < 0)
        e.dead = 1;
    e.work[2] = e.work[2] + 1.0;
}

// ---- ONMYOUR: the widening spiral ------------------------------------------------

void FireLineThroughCentre(const Enemy& e, int32_t t)
{
    Shot();
    const bool two = LapTwo();
    BulletSpawn shot = PlainShot("SWORDW", 9, 3.5, 5.25, 5.0);
    shot.additive = 1;
    // The heading is the charm's angle on the spiral plus 180 times param[2], so either sign
    // points back through the centre.
    shot.angle = (2.0 * t + e.work[3] + 180.0) * e.param[2];
    for (int32_t i = 0; i < (two ? 20 : 10); ++i) {
        // Rising speeds string the shots out into a line: 1.5, 1.65 up to 2.85 on lap one.
        shot.speed = two ? 1.5 + 0.2 * i : 1.5 + 0.15 * i;
        SpawnShot(e.x, e.y, shot);
    }
}

bool OutsideSpiralBounds(const Enemy& e)
{
    return e.x < 0 || e.x > 448 || e.y < -16 || e.y > 496;
}

}  // namespace

namespace Stage16 {

void RunRedCharm(Enemy& e)
{
    if (e.state == 0) {
        if (Materialise(e, kCharm)) {
            e.work[0] = e.x;
            e.work[1] = e.y;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    // The rings come at frames 59, 119 and on up to 299, five volleys during the figure.
    if (t < kFigureFrames && t % 60 == 59)
        FireSlowingRings(e);
    if (t < kFigureFrames) {
        // x runs once through its sine while y runs twice, which traces an eight 60 pixels wide
        // round the place the charm materialised.
        e.x = ToInt32(e.work[0] + 30.0 * SingleSin(t));
        e.y = ToInt32(e.work[1] + 30.0 * SingleSin(2.0 * t));
    }
    // Holds still from frame 300 to 360, then heads for (224, -16) over 60 frames and is removed
    // at frame 420.
    if (t > 360)
        e.MoveTo(224.0, -16.0, 60);
    if (t == 420)
        e.dead = 1;
    ++e.stateTimer;
}

void RunGhost(Enemy& e)
{
    if (e.state == 0) {
        // Ghosts appear where the script spawns them, with 10 hit points and no materialising.
        e.SetHitPoints(10, 0.0, 24.0);
        gSoundManager.PlayEffect("WATER", 1.0);
        e.facing = 2;
        EnterZakoMainState(e, false);
        e.work[0] = e.x;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    // Fires from frame 61 to 179, every frame on lap two and every second frame on lap one, then
    // waits until frame 241 to rise.
    if (t > 60 && t < 180 && (LapTwo() || t % 2 == 0))
        FireAimedShot(e);
    if (t > 240)
        RiseSwaying(e);
    ++e.stateTimer;
}

void RunGreenCharm(Enemy& e)
{
    if (e.state == 0) {
        if (Materialise(e, kCharm)) {
            e.work[0] = e.x;
            e.work[1] = e.y;
            e.work[2] = 0.0;
            // The radius in work[2] grows 0.5 a frame from 0 and the angle turns 2 degrees a frame
            // from the random start in work[3]. The path is a spiral widening out from where the
            // charm materialised.
            e.work[3] = RngNextInt(360);
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    // Fires on frames 11, 23 and on for lap two, or 19, 39 and on for lap one.
    if (LapTwo() ? t % 12 == 11 : t % 20 == 19)
        FireLineThroughCentre(e, t);
    const double a = (2.0 * t + e.work[3]) * e.param[2] * kDegToRad;
    e.x = ToInt32(e.work[0] + std::cos(a) * e.work[2]);
    e.y = ToInt32(e.work[1] + std::sin(a) * e.work[2]);
    if (OutsideSpiralBounds(e))
        e.dead = 1;
    ++e.stateTimer;
    e.work[2] = e.work[2] + 0.5;
}

void DropRedCharm(const Enemy& e)
{
    // The red charm's ring starts at 0 degrees, the ghost's at 90 and the green charm's at 45, all
    // with the same count and step.
    DropScoreRingAbove(e.x, e.y, kDropCount, 0.0, kDropStep);
}

void DropGhost(const Enemy& e)
{
    DropScoreRingAbove(e.x, e.y, kDropCount, 90.0, kDropStep);
}

void DropGreenCharm(const Enemy& e)
{
    DropScoreRingAbove(e.x, e.y, kDropCount, 45.0, kDropStep);
}

}  // namespace Stage16
