// What the pair's phases share: the sprites, the intros, the cycle of the
// broken partner, the laser fans and the six auras.
#include "stages/stage07/stage07_boss_phases.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/stage07/stage07.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_gathered_laser.h"

#include "services/numeric.h"

#include <cmath>

namespace Stage07 {

namespace {

// Serves both as the last frame of the climb and as the length given to MoveTo.
constexpr int32_t kClimbFrames = 60;
// The callers reset their row counters while f % 200 < 100, so from 201 to 299 they only clear
// them. The first row falls at 300, where 300 % 200 = 100 and 300 % 10 = 0.
constexpr int32_t kRowsFrom = 201;

}  // namespace

int32_t TovinSprite()
{
    return gImageRegistry.Get("ETOVINDOT");
}

int32_t DorwenSprite()
{
    return gImageRegistry.Get("DORWEN");
}

IntroStep SpellIntro(double x, double y, int32_t frames)
{
    return {true, x, y, frames, true, frames, false};
}

IntroStep PlainIntro(double x, double y, int32_t moveFrames, int32_t length)
{
    return {true, x, y, moveFrames, true, length, true};
}

bool WaitAboveField(Boss& boss, int32_t f)
{
    // The shield is set on every call. RunBrokenPartnerCycle clears it again while the partner is
    // down.
    boss.invulnerable = 1;
    if (f < kClimbFrames)
        boss.MoveTo(kAboveFieldX, kAboveFieldY, kClimbFrames);
    else
        boss.moving = 0;
    return f >= kRowsFrom;
}

void RunBrokenPartnerCycle(Boss& boss, int32_t f)
{
    // While the partner is down the boss can be hurt on every frame of the cycle.
    boss.invulnerable = 0;
    if (f > 60 && f <= 120)
        boss.MoveTo(boss.vars[1], boss.vars[2], 60);
    if (f > 120 && f <= 180) {
        boss.moving = 0;
        if (f == 150) {
            gSoundManager.PlayEffect("CONS", 1.0);
            boss.chargeShort = 1;
            boss.facing = 3;
        }
    }
    if (f > 180 && f <= 240)
        boss.vars[3] = 1.0;
    if (f == 241) {
        // Only vars 0 to 3 are cleared. Row speed, sway and var 5 stay with the callers. With var
        // 0 back at 0 and phaseFrame at 0, the callers return to WaitAboveField and the climb
        // restarts.
        for (int32_t i = 0; i < 4; ++i)
            boss.vars[i] = 0.0;
        boss.phaseFrame = 0;
    }
}

void FireLaserFans(double x, double y, double heading, double sense, const LaserFans& fans)
{
    LaserSpawn laser = GatheredLaser("HLASERLB", 4, 5.0, 2.5, 10.0, "TAO", 20);
    laser.x = x;
    laser.y = y;
    laser.speedLimit = fans.speedLimit;
    // With sense 0 the first fan turns at +1 and the second at -1. Any other value swaps the two.
    // The ±9999 limit lets both keep turning.
    const bool first = sense == 0.0;
    laser.angle = heading;
    laser.accel = 0.075;
    laser.turnRate = first ? 1.0 : -1.0;
    laser.maxTurn = first ? 9999.0 : -9999.0;
    SpawnLaserFan(laser, fans.count, fans.step);
    // The second fan accelerates more slowly, at 0.05 against 0.075.
    laser.angle = heading + fans.secondTurn;
    laser.accel = 0.05;
    laser.turnRate = first ? -1.0 : 1.0;
    laser.maxTurn = first ? -9999.0 : 9999.0;
    SpawnLaserFan(laser, fans.count, fans.step);
}

int32_t FireAuraSix(double x, double y, int32_t step)
{
    const int32_t a = RngNextInt(360);
    BulletSpawn aura = Stage07Shot("AURALB", 4, 10.0, 5.0, 7.5);
    aura.speed = 2.5;
    aura.speedLimit = 2.0;
    aura.accel = -0.05;
    aura.spinSprite = 1;
    aura.spinSpeed = 150;
    aura.behaviour = "AULA";
    for (int32_t j = 0; j < 6; ++j) {
        aura.param = RngNextInt(1);
        aura.angle = a + step * j;
        SpawnShot(x, y, aura);
    }
    // In MoveAura, an aura with param 0 turns toward the player once it has rested.
    return a;
}

void CircleCentre(Boss& boss, int32_t f, double degreesPerFrame, double radius, bool facesByLowerHalf)
{
    const double a = degreesPerFrame * f * kDegToRad;
    // Var 0 starts at 0, so the boss spirals out from (224, 240). It reaches radius 90 after 90
    // calls.
    boss.x = ToInt32(224 + boss.vars[0] * std::cos(a));
    boss.y = ToInt32(240 + boss.vars[0] * std::sin(a));
    if (boss.vars[0] < radius)
        boss.vars[0] += 1.0;
    // At y = 240 the two modes disagree: facing is 1 with facesByLowerHalf and 2 without.
    if (facesByLowerHalf)
        boss.facing = boss.y > 240 ? 2 : 1;
    else
        boss.facing = boss.y < 241 ? 2 : 1;
}

}  // namespace Stage07
