// Holvina's attack (phase 5): after the dialogue she takes the stage in the
// black of its fade, then fires fans that turn a little per volley, one way
// a cycle and back the next, and a growing double spiral of aimed shots.
#include "stages/stage03/stage03_boss.h"
#include "stages/stage03/stage03_boss_phases.h"

#include "play/fighter_names.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"

#include <cmath>

namespace {

constexpr AttackPhase kSpiralPhase{450, 40, 1};
constexpr int32_t kSeconds = 40;
constexpr int32_t kSwapFrame = 120;
constexpr int32_t kIntroFrames = 240;
constexpr int32_t kFansFrom = 180;
constexpr int32_t kPoseFrame = 270;
constexpr int32_t kSpiralFrom = 300;
constexpr int32_t kWanderFrom = 390;
constexpr int32_t kRestartFrom = 425;
constexpr int32_t kWanderFrames = 45;

void StartSpiralCycle(Boss& boss)
{
    boss.vars[0] = 0.0;
    boss.vars[1] = RngNextInt(360);
    boss.vars[3] = 0.0;
}

void Fan(Boss& boss, const SpiralAttackValues& v)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    SpawnShotFan(boss.x, boss.y,
                 {.speed = v.fanSpeed, .angle = boss.vars[1] + boss.vars[0], .appearFrames = 10.0,
                  .image = gImageRegistry.Get("WAKUDANB"), .colour = 5, .hitRadius = kSpinningHitRadius,
                  .grazeRadius = kSpinningGrazeRadius, .spinSprite = 1, .spinSpeed = kSpinSpeed},
                 v.fanCount, v.fanStep);
    boss.vars[0] += boss.vars[2] == 0.0 ? v.fanTurn : -v.fanTurn;
}

// Two aimed shots from the ends of the spiral, whose arms turn 8 degrees
// and grow 1.5 pixels a frame; the second end is dimmer.
void SpiralEnds(Boss& boss, const SpiralAttackValues& v)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const int32_t image = gImageRegistry.Get("KOMEDANR");
    for (const int32_t offset : {0, 180}) {
        const double a = (8 * boss.vars[3] + offset) * kDegToRad;
        const double r = 1.5 * boss.vars[3] + 10;
        boss.vars[4] = boss.x + r * std::cos(a);
        boss.vars[5] = boss.y + r * std::sin(a);
        const int32_t bright = offset == 0 ? 255 : 192;
        SpawnShot(boss.vars[4], boss.vars[5],
                  {.speed = v.spiralSpeed, .speedLimit = v.spiralSlowest,
                   .angle = AimAtPlayer(boss.vars[4], boss.vars[5]), .red = bright, .green = bright,
                   .blue = bright, .appearFrames = 5.0, .accel = -0.25, .image = image, .colour = 0,
                   .hitRadius = kPlainHitRadius, .grazeRadius = kPlainGrazeRadius});
    }
    boss.vars[3] += 1;
}

void SpiralVolleys(Boss& boss, const SpiralAttackValues& v)
{
    StartCharge(false);
    const int32_t f = boss.phaseFrame;
    if (f >= kFansFrom && f < v.fanUntil && f % v.fanPeriod == 0)
        Fan(boss, v);
    if (f == kPoseFrame)
        boss.facing = 3;
    if (f >= kSpiralFrom && f < v.spiralUntil)
        SpiralEnds(boss, v);
    ++boss.phaseFrame;
    if (boss.phaseFrame >= kWanderFrom)
        boss.WanderNearPlayer(1.5, kWanderFrames);
    if (boss.phaseFrame >= kRestartFrom && boss.moving == 0) {
        boss.phaseFrame = kFansFrom;
        StartSpiralCycle(boss);
        boss.vars[2] = boss.vars[2] == 0.0 ? 1.0 : 0.0;
    }
}

}  // namespace

// The dialogue's hold keeps the boss invulnerable; the intro holds the
// timer and puts Holvina alone in the centre while the screen is black.
void HolvinaSpiralAttack(Boss& boss, const SpiralAttackValues& values)
{
    if (HoldForDialogue())
        return;
    if (boss.phaseStarted == 0)
        StartAttack(&kPairGauge, kSpiralPhase, 0);
    if (boss.phaseStep == 0) {
        if (RunHeldIntro(kSeconds, kIntroFrames)) {
            boss.chargeStarted = 0;
            StartSpiralCycle(boss);
            boss.vars[2] = 0.0;
        } else if (boss.phaseFrame == kSwapFrame) {
            PlaceForSwap(boss, 224.0, 136.0);
            gPlayer.forceFast = 1;
            ChangeFighter(boss, "HOLVINADOT", FighterName(Fighter::Holvina));
        }
    } else if (boss.phaseStep == 3) {
        SpiralVolleys(boss, values);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}
