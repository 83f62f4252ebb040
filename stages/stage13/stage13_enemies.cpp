// Stage 13's small enemies: large robots that fire returning fans and leave
// with a ring of large shots, small robots that fire fans that come back
// and leave with a burst, orbs rolling along the bottom that launch bursting
// shells, sunflowers rising from below in curling rings, small enemies
// bobbing across the field, and ghosts dashing along the line they chose on
// appearing (on LAP 2 firing back as they leave the field).
#include "stages/stage13/stage13.h"

#include "play/player.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_drops.h"
#include "stages/common/stage_single_trig.h"
#include "stages/common/stage_zako_drops.h"
#include "stages/common/stage_zako_steps.h"

#include <cmath>
#include <iterator>

namespace {

void Shot()
{
    gSoundManager.PlayEffect("SHOT", 1.0);
}

// The spawn's first parameter picks the way: 0 for left to right, any other value the other way.
// The script spawns red orbs at x 0 with 0 and blue orbs at x 448 with 1. For small robots it only
// picks red or blue shots.
bool LeftToRight(const Enemy& e)
{
    return e.param[0] == 0;
}

// Orbs and little enemies spawn at x 0 or 448, so this keeps them from firing until they are
// inside x 32 to 416.
bool OverField(const Enemy& e)
{
    return e.x >= 32 && e.x <= 416;
}

// ---- RROBO ------------------------------------------------------------------

void FireReturningFan(Enemy& e)
{
    Shot();
    BulletSpawn shot = Stage13Shot("DANGANW", 9, 3.0, 4.5, 5.0);
    // Starting at 2.8 and losing 0.0125 a frame, the shots stop after 224 frames and then come
    // back, down to the -2.8 limit.
    shot.speed = 2.8;
    shot.speedLimit = -2.8;
    shot.accel = -0.0125;
    // work[0] is the aim fixed when the entry ended. work[1] grows by 8 each volley, so each fan
    // is turned 8 degrees further than the last.
    shot.angle = e.work[0] + e.work[1];
    SpawnShotFan(e.x, e.y, shot, 12, 30);
    e.work[1] = e.work[1] + 8.0;
}

void FireLargeRing(const Enemy& e)
{
    Shot();
    BulletSpawn shot = Stage13Shot("OODAMAR", 0, 15.0, 22.5, 5.0);
    shot.additive = 1;
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    const double aim = AimAtPlayer(e.x, e.y);
    // Both laps give count times step of 360 (30 × 12 and 18 × 20). LAP 2 has faster shots, twice
    // as many and half as far apart.
    if (LapTwo()) {
        shot.speed = 6.0;
        shot.angle = aim - 9.0;
        SpawnShotFan(e.x, e.y, shot, 30, 12);
    } else {
        shot.speed = 4.0;
        shot.angle = aim - 18.0;
        SpawnShotFan(e.x, e.y, shot, 18, 20);
    }
}

// Entry lasts 60 frames; the main state then lasts until its timer passes 500.
constexpr int32_t kLargeEntry = 60;
constexpr int32_t kLargeStay = 500;

// The robots' entry: down at 4 pixels a frame, slowing over the last third
// of `frames`; true in the frame that ends it.
bool ComeDown(Enemy& e, int32_t hp, double playerRadius, double shotRadius, int32_t frames)
{
    SetUpZako(e, hp, playerRadius, shotRadius);
    return RunZakoEntry(e, 4.0, 90.0, frames);
}

void RunLargeRobot(Enemy& e)
{
    // The aim is taken only in the frame the entry ends, so every fan of this robot keeps that one
    // heading plus the turning offset.
    if (e.state == 0) {
        if (ComeDown(e, 125, 16.0, 48.0, kLargeEntry)) {
            e.work[0] = AimAtPlayer(e.x, e.y);
            e.work[1] = 0.0;
        }
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    // t is read before the increment. On lap one the first fan comes at t 60, the first multiple
    // of 30 above 45; with 10 it comes at t 50.
    if (t > 45 && t % ByLap(30, 10) == 0)
        FireReturningFan(e);
    // The ring fires in the frame the timer reaches 501, and the robot dies in that same frame.
    if (++e.stateTimer > kLargeStay) {
        FireLargeRing(e);
        e.dead = 1;
    }
}

// ---- LROBO ------------------------------------------------------------------

void FireComingBack(const Enemy& e)
{
    Shot();
    const bool red = LeftToRight(e);
    BulletSpawn shot = red ? Stage13Shot("DANGANR", 0, 3.0, 4.5, 5.0) : Stage13Shot("DANGANB", 5, 3.0, 4.5, 5.0);
    // Starting at -2.0 and gaining 0.025 a frame, the shots move away from the aim, stop after 80
    // frames, then come back up to 2.0.
    shot.speed = -2.0;
    shot.speedLimit = 2.0;
    shot.accel = 0.025;
    const double aim = AimAtPlayer(e.x, e.y);
    const bool two = LapTwo();
    const int32_t step = two ? 15 : 30;
    // The start offset is half of (count - 1) × step: red 60 = 2 × 30, blue 45 = 1.5 × 30, both
    // halved with the step on LAP 2.
    if (red)
        shot.angle = aim - (two ? 30.0 : 60.0);
    else
        shot.angle = aim - (two ? 22.5 : 45.0);
    SpawnShotFan(e.x, e.y, shot, red ? 5 : 4, step);
}

void FireFarewellBurst(const Enemy& e)
{
    gSoundManager.PlayEffect("BAN", 1.0);
    BulletSpawn shot = Stage13Shot("KOUDANR", 0, 3.5, 5.25, 5.0);
    shot.additive = 1;
    shot.animated = 1;
    shot.speed = LapTwo() ? 6.0 : 4.0;
    shot.angle = RngNextInt(360);
    // 8 × 45 = 360, turned by a random start angle each time.
    SpawnShotFan(e.x, e.y, shot, 8, 45);
}

constexpr int32_t kSmallEntry = 30;
constexpr int32_t kSmallStay = 300;

void RunSmallRobot(Enemy& e)
{
    if (e.state == 0) {
        // The entry's result is unused because FireComingBack aims afresh at every volley.
        ComeDown(e, 10, 8.0, 24.0, kSmallEntry);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    // There is no warm-up here, unlike the large robot, so a volley fires in the first main-state
    // frame, where the timer is 0.
    if (e.stateTimer % ByLap(15, 5) == 0)
        FireComingBack(e);
    // The check is ==, so the burst fires once, as the timer reaches exactly 300.
    if (++e.stateTimer == kSmallStay) {
        FireFarewellBurst(e);
        e.dead = 1;
    }
}

// ---- ONMYOU -----------------------------------------------------------------

void LaunchShell(const Enemy& e)
{
    Shot();
    BulletSpawn shell = Stage13Shot("KOUDANR", 0, 3.5, 5.25, 5.0);
    shell.speed = 3.0;
    // 270 degrees points up the screen: movement adds sin(angle) to y, as RunGhost shows, and sin
    // 270 is -1.
    shell.angle = 270.0;
    shell.additive = 1;
    shell.animated = 1;
    shell.behaviour = "FIREWORKS";
    // The FIREWORKS behaviour gets 100 or 70, chosen by lap, plus a random part from
    // RngNextInt(40).
    shell.param = ByLap(100, 70) + RngNextInt(40);
    SpawnShot(e.x, e.y, shell);
}

void RunOrb(Enemy& e)
{
    if (e.state == 0) {
        // There is no entry: the orb goes straight to its main state and starts crossing from the
        // side it spawned on.
        SetUpZako(e, 4, 8.0, 24.0);
        EnterZakoMainState(e, true);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    if (OverField(e) && e.stateTimer % ByLap(60, 30) == 0)
        LaunchShell(e);
    CrossSideways(e, LeftToRight(e), false, 0, 448);
    ++e.stateTimer;
}

void DropOrb(const Enemy& e)
{
    DropScoreRingAbove(e.x, e.y, 6, 0.0, 60.0);
}

// ---- MIDDLE -----------------------------------------------------------------

void FireCurlingRings(Enemy& e)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    const bool two = LapTwo();
    for (int32_t k = 0; k < 4; ++k) {
        const bool even = k % 2 == 0;
        // Even rings are one colour and curl one way; odd rings are the other colour and curl the
        // other way. At 0.5 a frame, the ±90 cap is reached after 180 frames.
        BulletSpawn shot = even ? Stage13Shot("WAKUDANPU", 7, 3.5, 5.25, 30.0)
                                : Stage13Shot("WAKUDANY", 2, 3.5, 5.25, 30.0);
        // SpawnRing takes no position of its own, so the centre goes in the spawn itself.
        shot.x = e.x;
        shot.y = e.y;
        shot.speed = 2.0;
        shot.angle = e.work[1] + 45.0;
        shot.additive = 1;
        shot.spinSprite = 1;
        shot.spinSpeed = 150;
        shot.turnRate = even ? -0.5 : 0.5;
        shot.maxTurn = even ? -90.0 : 90.0;
        // The radius is 20 + 30k, giving 20, 50, 80 and 110. Lap one has 4 shots 90 apart; LAP 2
        // has 8 shots 45 apart.
        gBulletManager.SpawnRing(shot, two ? 8 : 4, two ? 45 : 90, e.work[1] + 45.0, 20.0 + 30.0 * k);
    }
    // The step back is a quarter of the ring spacing (22.5 of 90, 11.25 of 45), so successive
    // volleys interleave.
    e.work[1] = e.work[1] - (two ? 11.25 : 22.5);
}

// At 3 degrees a frame, one sway lasts 120 frames.
constexpr double kSwayDegreesPerFrame = 3.0;

void RunSunflower(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 60, 16.0, 48.0);
        EnterZakoMainState(e, true);
        // work[0] is the sway's centre x, work[1] the ring angle, and work[2] the last x, used for
        // facing.
        e.work[0] = e.x;
        e.work[1] = 0.0;
        e.work[2] = 0.0;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (t > 120 && t % ByLap(15, 8) == 0)
        FireCurlingRings(e);
    const double s = SingleSin(kSwayDegreesPerFrame * t);
    // x swings up to 96 pixels either side of the spawn x.
    e.x = ToInt32(e.work[0] + 96.0 * s);
    // Facing is 1 when moving right or standing still, and 2 when moving left.
    e.facing = e.x - e.work[2] >= 0.0 ? 1 : 2;
    e.work[2] = e.x;
    // Spawned at y 528 and rising 2 a frame, it dies at y -16 after (528 + 16) / 2 = 272 frames.
    e.y -= 2;
    if (e.y <= -16)
        e.dead = 1;
    ++e.stateTimer;
}

// ---- LITTLE -----------------------------------------------------------------

// Eight fans of four: those that start fast slow down, those that start
// slow speed up, all to the same end speed.
void FireEightFans(Enemy& e)
{
    Shot();
    e.work[0] = RngNextInt(360);
    const bool two = LapTwo();
    for (int32_t i = 0; i < 8; ++i) {
        // s cycles 0, 1, 0, -1. On lap one, s = 1 gives speed 2.0 heading for 1.0, s = -1 gives
        // 1.0 heading for 2.0, and s = 0 holds 1.5 with no acceleration. LAP 2 gives 3 to 1, 1 to
        // 3, and 2.
        const double s = SingleSin(90.0 * i);
        BulletSpawn shot = two ? Stage13Shot("KOMEDANLB", 4, 3.0, 4.5, 5.0)
                               : Stage13Shot("KOMEDANPI", 8, 3.0, 4.5, 5.0);
        shot.additive = 1;
        // Eight fans 11.25 degrees apart, each of four shots 90 apart, spread over the whole
        // circle. work[0] is re-drawn at random in each volley.
        shot.angle = e.work[0] + e.work[1] + 11.25 * i;
        shot.accel = -0.025 * s;
        shot.speed = two ? 2.0 + s : 1.5 + 0.5 * s;
        shot.speedLimit = two ? 2.0 - s : 1.5 - 0.5 * s;
        SpawnShotFan(e.x, e.y, shot, 4, 90);
    }
    e.work[1] = e.work[1] + 3.75;
}

void RunLittle(Enemy& e)
{
    if (e.state == 0) {
        SetUpZako(e, 13, 8.0, 24.0);
        e.work[0] = 0.0;
        e.work[1] = 0.0;
        e.work[2] = 0.0;
        EnterZakoMainState(e, true);
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const int32_t t = e.stateTimer;
    if (OverField(e) && t % ByLap(90, 60) == 0)
        FireEightFans(e);
    // The last bob offset is taken off before the new one is added, so y stays at spawn y - 2 + 32
    // sin(3t) rather than drifting.
    e.y = ToInt32(e.y - e.work[2]);
    e.work[2] = 32.0 * SingleSin(kSwayDegreesPerFrame * t) - 2.0;
    e.y = ToInt32(e.y + e.work[2]);
    CrossSideways(e, LeftToRight(e), true, 0, 448);
    ++e.stateTimer;
}

void DropLittle(const Enemy& e)
{
    // A random start angle for the score ring.
    const int32_t r = RngNextInt(360);
    DropScoreRingAbove(e.x, e.y, 7, r, 51.0);
}

// ---- ONRYOU -----------------------------------------------------------------

void FireRevenge(const Enemy& e)
{
    Shot();
    const double aim = AimAtPlayer(e.x, e.y);
    BulletSpawn shot = Stage13Shot("SYOUDANDB", 6, 3.5, 5.25, 5.0);
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    shot.speed = 2.0;
    shot.angle = aim;
    // 8 × 45 = 360: a full ring aimed at the player.
    SpawnShotFan(e.x, e.y, shot, 8, 45);
    if (!LapTwo())
        return;
    // Only the picture is taken from the second Stage13Shot; the rest of the first shot's settings
    // stay.
    shot.image = Stage13Shot("SYOUDANB", 5, 3.5, 5.25, 5.0).image;
    shot.colour = 5;
    shot.speed = 1.0;
    // On LAP 2 a second ring, half as fast, is turned 22.5 degrees, half the spacing, so its shots
    // fall between the first ring's.
    shot.angle = aim - 22.5;
    SpawnShotFan(e.x, e.y, shot, 8, 45);
}

bool LeftField(const Enemy& e)
{
    // On LAP 2 the ghost counts as gone at the field's own edges, the same x bounds as OverField,
    // so its revenge ring appears on screen. Lap one lets it travel 32 pixels past them.
    if (LapTwo())
        return e.x > 416 || e.x < 32 || e.y > 464 || e.y < 16;
    return e.x > 448 || e.x < 0 || e.y > 496 || e.y < -16;
}

void RunGhost(Enemy& e)
{
    if (e.state == 0) {
        // Hit points and the sound are set only once, when the enemy is not yet initialised.
        if (e.initialised == 0) {
            e.SetHitPoints(4, 0.0, 24.0);
            gSoundManager.PlayEffect("WATER", 1.0);
        }
        EnterZakoMainState(e, true);
        // The heading is fixed here, when the ghost appears, and never changes.
        e.work[0] = AimAtPlayer(e.x, e.y);
        e.work[1] = 0.0;
        e.facing = e.x <= gPlayer.x ? 1 : 2;
        return;
    }
    if (e.state != kZakoMainState)
        return;
    const double theta = e.work[0] * kDegToRad;
    // Speed is read before it grows by 0.05, so frame k moves 0.05k pixels. After 60 frames the
    // ghost moves 3 pixels a frame.
    e.x = ToInt32(e.x + e.work[1] * std::cos(theta));
    e.y = ToInt32(e.y + e.work[1] * std::sin(theta));
    e.work[1] = e.work[1] + 0.05;
    if (!LeftField(e))
        return;
    if (LapTwo())
        FireRevenge(e);
    e.dead = 1;
}

void DropGhost(const Enemy& e)
{
    // A ghost that is shot fires back on both laps; one that flies off fires back only on LAP 2.
    FireRevenge(e);
    DropScoreRingAbove(e.x, e.y, 5, 90.0, 72.0);
}

// Each name must match the enemy kind the script passes to SpawnEnemy, such as "ONRYOU".
constexpr ZakoPattern kPatterns[] = {
    {"RROBO", RunLargeRobot, DropConnectItemPair},
    {"LROBO", RunSmallRobot, DropScoreScatter<7>},
    {"ONMYOU", RunOrb, DropOrb},
    {"MIDDLE", RunSunflower, DropConnectItemPair},
    {"LITTLE", RunLittle, DropLittle},
    {"ONRYOU", RunGhost, DropGhost},
};

}  // namespace

void Stage13UpdateZako(Enemy& e)
{
    RunZakoPattern(e, kPatterns, std::size(kPatterns));
}
