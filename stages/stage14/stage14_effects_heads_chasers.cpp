// The two heads that chase the player: HEAD1 with a search cone that turns
// half a degree a frame toward the player and fires curling pairs, HEAD4
// with a round aura that fires lasers from either side of itself. Both lay
// a standing trail and lunge in swells.
#include "stages/stage14/stage14_effects_heads.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect_draw.h"
#include "play/player_contact.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage14Heads {

namespace {

constexpr int32_t kWatchFrom = 121;
constexpr int32_t kFaceFrom = 120;

// ---- HEAD1 ---------------------------------------------------------------------
// scratch[2] the cone's heading in degrees, scratch[3] the gauge,
// scratch[4] the cone's range.

// The heading stays within half a turn of the player's direction.
void FollowUp(Effect& e, const Aim& aim)
{
    if (aim.deg > 270 && e.scratch[2] < 90)
        e.scratch[2] += 360;
    if (aim.deg < 90 && e.scratch[2] > 270)
        e.scratch[2] -= 360;
}

void WatchCone(Effect& e, const Aim& aim)
{
    double& heading = e.scratch[2];
    double& gauge = e.scratch[3];
    heading += aim.deg > heading ? 0.5 : -0.5;
    ResetIfSpared(gauge);
    const double range = e.scratch[4];
    if (PlayerDistanceSquared(e.x, e.y) < range * range && heading - 45 < aim.deg && aim.deg < heading + 45)
        Gain(e, gauge, 0.3);
    else
        Lose(e, gauge, 0.1);
}

void DrawCone(const Effect& e)
{
    BeginLight(e, 96);
    DrawPivotedLight(e, "SEARCH", 192, OnLapTwo() ? 1.0 : 0.5, (e.scratch[2] - 90) * kEffectDeg);
    EndLight();
    DrawGaugeNumbers(e.scratch[3]);
}

// Behind the head, 90 degrees wide: each bullet of a pair draws its turn
// rate, then its heading; the first curls one way, the second the other.
void FireCurlingPairs(const Effect& e, const Aim& aim)
{
    const int32_t inCycle = e.frame % 180;
    if (e.frame < kWatchFrom || inCycle < 1 || inCycle >= 60 || e.frame % 4 != 0)
        return;
    gSoundManager.PlayEffect("BELL", 1.0);
    const double base = aim.deg + 180 - 45;
    BulletSpawn s{.x = e.x, .y = e.y, .speed = 3.0, .speedLimit = OnLapTwo() ? -1.5 : -1.0, .appearFrames = 2.0,
                  .accel = -0.05, .image = ImageByKey("SYOUDANDB"), .colour = 6, .hitRadius = 3.5,
                  .grazeRadius = 5.25, .spinSprite = 1, .spinSpeed = 150};
    const int32_t pairs = OnLapTwo() ? 2 : 1;
    for (int32_t i = 0; i < pairs; ++i) {
        s.turnRate = RngNextInt(50) / 100.0 - 0.5;
        s.angle = RngNextInt(90) + base;
        s.maxTurn = -180;
        gBulletManager.Spawn(s);
        s.turnRate = 0.5 - RngNextInt(50) / 100.0;
        s.angle = RngNextInt(90) + base;
        s.maxTurn = 180;
        gBulletManager.Spawn(s);
    }
}

void MoveConeHead(Effect& e, const Aim& aim)
{
    if (e.frame < 60) {
        Rise(e);
        e.scratch[2] = 90.0;
        e.scratch[3] = 0.0;
        e.scratch[4] = OnLapTwo() ? 192.0 : 96.0;
    }
    Chase(e, aim);
    if (SpellRuns()) {
        DropTimeBullet(e, aim);
        FireCurlingPairs(e, aim);
    }
    AbsorbShots(e);
    AdvanceHead(e);
}

// ---- HEAD4 ---------------------------------------------------------------------
// scratch[2] the laser cycle, scratch[3] the gauge, scratch[4] the aura's
// radius.

void WatchAura(Effect& e)
{
    double& gauge = e.scratch[3];
    ResetIfSpared(gauge);
    const double radius = e.scratch[4];
    if (PlayerDistanceSquared(e.x, e.y) < radius * radius)
        Gain(e, gauge, 0.3);
    else
        Lose(e, gauge, 0.1);
}

void DrawAura(const Effect& e)
{
    BeginLight(e, 96);
    GfxDrawCircle(Trunc(e.x), Trunc(e.y), OnLapTwo() ? 96 : 64, GfxColor(255, 255, 255), 1);
    EndLight();
    DrawGaugeNumbers(e.scratch[3]);
}

// On LAP 2 each side fires at the player from where it stands and 30
// degrees outward; on LAP 1 both fire along the head's own aim.
void FireSideLasers(const Effect& e, const Aim& aim)
{
    gSoundManager.PlayEffect("BLASER", 1.0);
    for (const int32_t k : {0, 180}) {
        double x = 0.0;
        double y = 0.0;
        LaserOrigin(e, aim, k, x, y);
        if (!OnLapTwo()) {
            FireLaser(x, y, aim.deg);
            continue;
        }
        const double at = DegreesToPlayerFrom(x, y);
        FireLaser(x, y, at);
        FireLaser(x, y, k == 0 ? at - 30 : at + 30);
    }
}

void RunLaserCycle(Effect& e, const Aim& aim)
{
    if (e.frame < 181)
        return;
    const double step = e.scratch[2];
    if (step == 60) {
        gSoundManager.PlayEffect("CONS", 1.0);
        gEffectManager.Spawn(e.x, e.y, "POWER", 0, 2, 30.0, 0);
    }
    if (step == 120)
        FireSideLasers(e, aim);
    e.scratch[2] += 1;
    if (e.scratch[2] > 360)
        e.scratch[2] = 0.0;
}

void MoveAuraHead(Effect& e, const Aim& aim)
{
    if (e.frame < 60) {
        Rise(e);
        e.scratch[3] = 0.0;
        e.scratch[4] = OnLapTwo() ? 96.0 : 64.0;
    }
    Chase(e, aim);
    if (SpellRuns()) {
        DropTimeBullet(e, aim);
        RunLaserCycle(e, aim);
    }
    AbsorbShots(e);
    AdvanceHead(e);
}

}  // namespace

// The heading's follow-up runs also while paused; the watch, the moves and
// the spawns only when not.
void RunChaserWithCone(Effect& e)
{
    const bool paused = PlayPaused();
    const Aim aim = AimFrom(e);
    FollowUp(e, aim);
    if (e.frame >= kWatchFrom) {
        if (!paused)
            WatchCone(e, aim);
        DrawCone(e);
    }
    if (!paused)
        MoveConeHead(e, aim);
    DrawHead(e, e.frame >= kFaceFrom, e.scratch[2], e.scratch[3]);
    DieWithTheSpell(e);
}

void RunChaserWithAura(Effect& e)
{
    const bool paused = PlayPaused();
    const Aim aim = AimFrom(e);
    if (e.frame >= kWatchFrom) {
        if (!paused)
            WatchAura(e);
        DrawAura(e);
    }
    if (!paused)
        MoveAuraHead(e, aim);
    DrawHead(e, e.frame >= kFaceFrom, aim.deg, e.scratch[3]);
    DieWithTheSpell(e);
}

}  // namespace Stage14Heads
