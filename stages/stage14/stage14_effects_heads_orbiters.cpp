// The two heads that circle the field's centre and fill one gauge in the
// boss's vars[0] together: HEAD2 with a searching ray aimed once a cycle,
// lasers and stop-and-go fans, HEAD3 with a sweeping cone.
#include "stages/stage14/stage14_effects_heads.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect_draw.h"
#include "play/player_contact.h"
#include "play/stage_state.h"
#include "services/rng.h"
#include "services/sound_manager.h"

#include <cmath>

namespace Stage14Heads {

namespace {

constexpr double kCentreX = 224.0;
constexpr double kCentreY = 240.0;
constexpr int32_t kOrbitFrom = 210;
constexpr int32_t kWatchFrom = 240;

double& SharedGauge()
{
    return gBoss.vars[0];
}

double DistanceFromCentre(const Effect& e)
{
    return Distance(e.x - kCentreX, e.y - kCentreY);
}

void OrbitCentre(Effect& e)
{
    e.x = std::cos(e.param) * e.scratch[0] + kCentreX;
    e.y = std::sin(e.param) * e.scratch[0] + kCentreY;
}

// ---- HEAD2 ---------------------------------------------------------------------
// scratch[0] orbit radius, scratch[1] cycle step 0..359, scratch[2] the
// ray's direction, scratch[3] speed, scratch[6] the fans on; param the
// orbit angle in radians.

bool RayShown(const Effect& e)
{
    return e.scratch[1] >= 240 && e.scratch[1] < 360;
}

// Points 16 pixels apart along the ray until one leaves the field (missed)
// or lies within 25 pixels of the player (seen); only while the player
// stands within 45 degrees of the ray.
void MarchRay(Effect& e, const Aim& aim)
{
    double& gauge = SharedGauge();
    const double r = e.scratch[2] + 90;
    if (!(r - 45 < aim.deg && aim.deg < r + 45))
        return;
    const double c = std::cos(r * kEffectDeg);
    const double s = std::sin(r * kEffectDeg);
    for (int32_t k = 0;; ++k) {
        const double x = e.x + c * (16.0 * k);
        const double y = e.y + s * (16.0 * k);
        if (x > 448 || x < 0 || y > 496 || y < -16) {
            e.scratch[5] = 0.0;
            return;
        }
        ResetIfSpared(gauge);
        if (PlayerDistanceSquared(x, y) < 625.0) {
            Gain(e, gauge, OnLapTwo() ? 0.075 : 0.15);
            return;
        }
    }
}

void FireTwinLasers(Effect& e, const Aim& aim)
{
    gSoundManager.PlayEffect("BLASER", 1.0);
    e.scratch[5] = 0.0;
    for (const int32_t k : {0, 180}) {
        double x = 0.0;
        double y = 0.0;
        LaserOrigin(e, aim, k, x, y);
        FireLaser(x, y, aim.deg);
    }
}

void SlowOrbit(Effect& e)
{
    if (e.scratch[1] == 120)
        gSoundManager.PlayEffect("LVUN", 1.0);
    e.scratch[3] = e.scratch[3] > 0 ? e.scratch[3] - 0.05 : 0.0;
    OrbitCentre(e);
    e.param += e.scratch[3] * kEffectDeg;
}

void FireStopAndGoFan(const Effect& e, const Aim& aim)
{
    gSoundManager.PlayEffect("BELL", 1.0);
    gBulletManager.SpawnFan({.x = e.x, .y = e.y, .speed = 4.0, .speedLimit = 1.0, .angle = aim.deg - 22.5,
                             .appearFrames = 10.0, .accel = -0.2, .image = ImageByKey("UROKODANB"), .colour = 5,
                             .hitRadius = 3.0, .grazeRadius = 4.5, .behaviour = "STOPANDGO"},
                            8, 45);
}

void RunRayCycle(Effect& e, const Aim& aim)
{
    const double step = e.scratch[1];
    if (step == 60)
        FireTwinLasers(e, aim);
    if (step >= 120 && step < 180)
        SlowOrbit(e);
    if (RayShown(e)) {
        if (step == 240) {
            gSoundManager.PlayEffect("BVUN", 1.0);
            e.scratch[2] = aim.deg - 90;
        }
        MarchRay(e, aim);
    }
    if (e.scratch[5] == 0)
        Drain(SharedGauge(), OnLapTwo() ? 0.005 : 0.01);
    if (SpellRuns() && e.scratch[6] == 1 && Trunc(step) % (OnLapTwo() ? 45 : 90) == 0)
        FireStopAndGoFan(e, aim);
    e.scratch[1] += 1;
    if (e.scratch[1] == 360) {
        e.scratch[1] = 0.0;
        e.scratch[3] = 3.0;
        e.scratch[6] = 1.0;
    }
}

void MoveRayHead(Effect& e, const Aim& aim)
{
    EnterAndFlyOut(e);
    if (e.frame == kOrbitFrom) {
        e.scratch[0] = DistanceFromCentre(e);
        e.scratch[3] = 3.0;
    }
    if (e.frame >= kWatchFrom)
        RunRayCycle(e, aim);
    AbsorbShots(e);
    AdvanceHead(e);
}

int32_t RayAlpha(double step)
{
    if (step < 255)
        return Trunc((step - 240) * 6.4);
    if (step < 345)
        return 128;
    return Trunc(96 - (step - 345) * 6.4);
}

void DrawRay(const Effect& e)
{
    BeginLight(e, RayAlpha(e.scratch[1]));
    DrawPivotedLight(e, "SEARCH2", 16, 1.0, e.scratch[2] * kEffectDeg);
    EndLight();
}

// ---- HEAD3 ---------------------------------------------------------------------
// scratch[0] orbit radius, scratch[1] sweep sense (0 or 1), scratch[2] the
// cone's heading in radians, scratch[3] speed, scratch[4] range; param the
// orbit angle.

// The cone's half width is 45 degrees; the sweep turns a degree a frame, on
// LAP 2 one and a half, and the orbit half a degree.
constexpr double kConeHalf = kEighthTurn;
constexpr double kSweepStep = kEffectDeg;
constexpr double kSweepStepLapTwo = 1.5 * kEffectDeg;
constexpr double kOrbitStep = 0.5 * kEffectDeg;

// The orbit's radius as it stands, then the cone's heading and its sense,
// drawn in that order, and the range.
void StartSweep(Effect& e)
{
    e.scratch[0] = DistanceFromCentre(e);
    e.scratch[2] = RngNextInt(360) * kEffectDeg;
    e.scratch[1] = RngNextInt(1);
    e.scratch[4] = gStageState.overdrive != 0 ? 96.0 : OnLapTwo() ? 192.0 : 96.0;
}

void Sweep(Effect& e, const Aim& aim)
{
    const bool two = OnLapTwo();
    if (e.frame == kWatchFrom)
        gSoundManager.PlayEffect("BVUN", 1.0);
    OrbitCentre(e);
    e.param += two ? kOrbitStep : -kOrbitStep;
    double& heading = e.scratch[2];
    if (heading < 0)
        heading += kFullTurn;
    else if (heading > kFullTurn)
        heading -= kFullTurn;
    const double k = two ? kSweepStepLapTwo : kSweepStep;
    heading += e.scratch[1] == 0 ? k : -k;
    double& gauge = SharedGauge();
    ResetIfSpared(gauge);
    const double range = e.scratch[4];
    if (PlayerDistanceSquared(e.x, e.y) < range * range && heading - kConeHalf < aim.rad &&
        aim.rad < heading + kConeHalf)
        Gain(e, gauge, 0.4);
    else
        Lose(e, gauge, two ? 0.0125 : 0.016);
}

void MoveSweepingHead(Effect& e, const Aim& aim)
{
    EnterAndFlyOut(e);
    if (e.frame == kOrbitFrom)
        StartSweep(e);
    if (e.frame >= kWatchFrom)
        Sweep(e, aim);
    AbsorbShots(e);
    AdvanceHead(e);
}

double SweepScale()
{
    if (gStageState.overdrive != 0)
        return 0.5;
    return OnLapTwo() ? 1.0 : 0.5;
}

void DrawSweep(const Effect& e)
{
    BeginLight(e, 96);
    DrawPivotedLight(e, "SEARCH", 192, SweepScale(), e.scratch[2] - kQuarterTurn);
    EndLight();
    DrawGaugeNumbers(SharedGauge());
}

}  // namespace

void RunRayHead(Effect& e)
{
    const Aim aim = AimFrom(e);
    if (!PlayPaused())
        MoveRayHead(e, aim);
    if (RayShown(e))
        DrawRay(e);
    DrawGaugeNumbers(SharedGauge());
    double d = RayShown(e) ? e.scratch[2] + 90 : aim.deg;
    if (d < 0)
        d += 360;
    DrawHead(e, e.frame >= kOrbitFrom, d, SharedGauge());
    DieWithTheSpell(e);
}

void RunSweepingHead(Effect& e)
{
    const Aim aim = AimFrom(e);
    if (!PlayPaused())
        MoveSweepingHead(e, aim);
    if (e.frame >= kWatchFrom + 1)
        DrawSweep(e);
    DrawHead(e, e.frame >= kOrbitFrom, e.scratch[2] * kRadToDeg, SharedGauge());
    DieWithTheSpell(e);
}

}  // namespace Stage14Heads
