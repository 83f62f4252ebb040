// What the phases of stage 11's fights share: the shots and saws, the aim,
// the charge cue, the wander cycle, the intros and the frame of an attack
// phase and of a card.
#include "stages/stage11/stage11_boss_phases.h"

#include "play/boss.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "stages/stage11/stage11.h"
#include "stages/stage11/stage11_boss.h"
#include "stages/common/stage_wander_switch.h"
#include "stages/common/stage_sound.h"

namespace Stage11Fight {

namespace {

// RunWanderCycle passes these two frame counts to FlipWanderSwitch along with vars 3 and 4. Each
// time the switch returns true, the boss wanders toward the player at kWanderSpeed for
// kWanderFrames frames.
constexpr int32_t kWanderOn = 240;
constexpr int32_t kWanderOff = 300;
constexpr double kWanderSpeed = 2.0;
constexpr int32_t kWanderFrames = 60;

}  // namespace

int32_t CardOfLap(int32_t lapOneCard)
{
    // The first-lap card number passes through unchanged on LAP 1. On LAP 2 it is shifted by
    // kStage11LapTwoOffset, so a phase names its card only once.
    return LapTwo() ? lapOneCard + kStage11LapTwoOffset : lapOneCard;
}

BulletSpawn BossShot(const Boss& boss, const char* imageKey, int32_t colour, double appearFrames, double hitRadius,
                     double grazeRadius)
{
    // Stage11::Shot supplies the image, colour, appearance frames and radii. Only the position is
    // added here: the boss's current x and y, which a caller may still override.
    BulletSpawn shot = Stage11::Shot(imageKey, colour, appearFrames, hitRadius, grazeRadius);
    shot.x = boss.x;
    shot.y = boss.y;
    return shot;
}

BulletSpawn SpinningShot(const Boss& boss, const char* imageKey, int32_t colour, double appearFrames,
                         double hitRadius, double grazeRadius)
{
    // This is built on BossShot, so it starts at the boss, with spinSprite set and spin speed 150
    // added.
    BulletSpawn shot = BossShot(boss, imageKey, colour, appearFrames, hitRadius, grazeRadius);
    shot.spinSprite = 1;
    shot.spinSpeed = 150;
    return shot;
}

BulletSpawn Saw(double x, double y)
{
    // The saw is uncancellable and has killOffscreen cleared, so it survives paths that leave the
    // screen. For example, the box saws of PlaceBoxSaws start at y -134.
    BulletSpawn saw = Stage11::Shot("SAW", 9, 60.0, 20.0, 30.0);
    saw.x = x;
    saw.y = y;
    saw.uncancellable = 1;
    saw.spinSprite = 1;
    saw.spinSpeed = 20;
    saw.killOffscreen = 0;
    return saw;
}

double Aim(const Boss& boss)
{
    return AimAtPlayer(boss.x, boss.y);
}

bool ChargeOnce(Boss& boss, const char* sound, bool longCharge, int32_t facing)
{
    // In this file only RunAttackPhase clears the latch, when an intro ends. Attack steps call
    // this every frame, but the sound, charge flag and pose are set once.
    if (boss.chargeStarted != 0)
        return false;
    PlaySound(sound);
    // Only one of the two charge flags is set; the other is left as it was.
    if (longCharge)
        boss.chargeLong = 1;
    else
        boss.chargeShort = 1;
    boss.chargeStarted = 1;
    boss.facing = facing;
    return true;
}

void RunWanderCycle(Boss& boss)
{
    // This needs vars 3 and 4 untouched by the attack's own code. vars[3] counts frames and is
    // advanced after the test.
    if (FlipWanderSwitch(boss.vars[3], boss.vars[4], kWanderOn, kWanderOff))
        boss.WanderNearPlayer(kWanderSpeed, kWanderFrames);
    boss.vars[3] += 1.0;
}

IntroStep CardIntro(double x, double y, int32_t frames)
{
    // The same count is used for both the glide and the intro length. The glide flag is always on.
    return {true, x, y, frames, true, frames, false};
}

IntroStep AttackIntro(double x, double y, int32_t moveFrames, int32_t length)
{
    // With moveFrames 0 the glide flag is off, and the boss only waits out `length` frames in
    // place, as TrackAttack does with 60.
    return {moveFrames > 0, x, y, moveFrames, true, length, true};
}

void RunAttackPhase(Boss& boss, const AttackSteps& steps, uint64_t bonus)
{
    if (boss.phaseStep == 0) {
        // phaseStarted limits StartAttack to the phase's first frame, with kPairGauge and the
        // given bonus.
        if (boss.phaseStarted == 0)
            StartAttack(&kPairGauge, steps.phase, bonus);
        if (RunIntro(steps.intro)) {
            // These are reset just before `start`, so ChargeOnce fires again on the first attack
            // frame and the pose begins from facing 0.
            boss.chargeStarted = 0;
            boss.facing = 0;
            steps.start(boss);
        }
    } else if (boss.phaseStep == kAttackStep) {
        steps.attack(boss);
    }
    // The end test runs on every frame, in the intro as well as the attack.
    if (BossPhaseOver())
        EndPlainPhase();
}

void RunCardPhase(Boss& boss, const CardSteps& steps)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            DeclareSpellCard(steps.card, gImageRegistry.Get(steps.portraitKey), false);
        if (RunIntro(steps.intro))
            steps.start(boss);
    } else if (boss.phaseStep == kAttackStep) {
        steps.attack(boss);
    }
    if (BossPhaseOver()) {
        // EndSpell runs before the optional drop, so items come after the card's end. A null
        // `drop`, as StrayCard passes, skips it.
        EndSpell(steps.lastPhase, steps.card.index, 0);
        if (steps.drop)
            steps.drop();
    }
}

}  // namespace Stage11Fight
