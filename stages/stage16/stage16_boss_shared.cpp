// What the phases of stage 16's boss share.
#include "stages/stage16/stage16_boss_shared.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/item.h"
#include "play/player.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage16/stage16_boss.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_sound.h"

#include <cmath>

namespace Stage16Fight {

namespace {

constexpr int32_t kAttackGaugeMode = 1;
constexpr int32_t kNoIntParam = 0;
constexpr double kFieldCentreX = 224.0;
constexpr double kFieldCentreY = 240.0;

int32_t Portrait()
{
    return gImageRegistry.Get("NARVPIC");
}

}  // namespace

void SpawnFightEffect(double x, double y, const char* kind, int32_t image, int32_t layer, double param)
{
    gEffectManager.Spawn(x, y, kind, image, layer, param, kNoIntParam);
}

BulletSpawn BossShot(const Boss& boss, const char* imageKey, int32_t colour, double hitRadius,
                     double grazeRadius, double appearFrames)
{
    // Fields not named here keep their default values; callers set speed, angle and behaviour
    // afterwards.
    return {.x = static_cast<double>(boss.x), .y = static_cast<double>(boss.y), .appearFrames = appearFrames,
            .image = gImageRegistry.Get(imageKey), .colour = colour, .hitRadius = hitRadius,
            .grazeRadius = grazeRadius};
}

double Aim(const Boss& boss)
{
    return AimAtPlayer(boss.x, boss.y);
}

void DrawStartAngle(Boss& boss)
{
    boss.vars[0] = RngNextInt(360);
}

void RunAttack(Boss& boss, const AttackPlan& plan)
{
    // Only the first phase waits for dialogue, returning early while it runs.
    if (plan.first && HoldForDialogue())
        return;
    if (boss.phaseStarted == 0) {
        const LifeGauge& gauge = plan.gauge ? *plan.gauge : kPairGauge;
        // A first phase starts with a bonus of 0; later ones carry the boss's current bonus.
        StartAttack(&gauge, {plan.hp, kAttackSeconds, kAttackGaugeMode, kWideBodyRadius, kWideShotRadius},
                    plan.first ? 0 : static_cast<uint64_t>(boss.bonus));
    }
    if (boss.phaseStep == 0) {
        if (RunIntro(plan.intro)) {
            // These run once RunIntro reports the intro done; until then phaseStep stays 0 and no
            // attack runs.
            boss.invulnerable = plan.keepsShield ? 1 : 0;
            boss.chargeStarted = 0;
            boss.facing = 0;
            if (plan.introEnd)
                plan.introEnd(boss);
        }
    } else if (boss.phaseStep == 3) {
        plan.attack(boss);
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

int32_t CardIndex(const CardPlan& plan)
{
    return ByLap(plan.lapOneIndex, plan.lapOneIndex + kStage16LapTwoCards);
}

CardPhase CardValues(const CardPlan& plan)
{
    return {CardIndex(plan), plan.hp, plan.time, static_cast<uint64_t>(ByLap(plan.bonusL1, plan.bonusL2)),
            plan.bodyRadius, plan.shotRadius};
}

void DropCentreItem(int32_t kind, const char* imageKey)
{
    DropBossItem(static_cast<int32_t>(kFieldCentreX), static_cast<int32_t>(kFieldCentreY), kind,
                 gImageRegistry.Get(imageKey));
}

void RunCard(Boss& boss, const CardPlan& plan)
{
    if (boss.phaseStarted == 0)
        DeclareSpellCard(CardValues(plan), Portrait(), plan.gaugeAlways);
    if (boss.phaseStep == 0) {
        IntroStep intro = plan.intro;
        // Here the move depends on practice being exactly 1.
        if (plan.movesOnlyInPractice)
            intro.moves = gGameStatus.practice == 1;
        if (RunIntro(intro)) {
            boss.invulnerable = 1;
            boss.facing = 0;
            if (plan.introEnd)
                plan.introEnd(boss);
        }
    } else if (boss.phaseStep == 3) {
        plan.attack(boss);
    }
    if (!BossPhaseOver())
        return;
    // The card ends first, then an optional item drops at the field's centre, (224, 240).
    EndSpell(plan.lastPhase, CardIndex(plan), 0);
    if (plan.dropImageKey)
        DropCentreItem(plan.dropKind, plan.dropImageKey);
}

void RunWanderCycle(Boss& boss, const WanderCycle& w)
{
    double& counter = boss.vars[4];
    double& flag = boss.vars[5];
    // Both vars[4] and vars[5] are doubles; the counter is converted to an int for the modulo
    // tests.
    const int32_t n = ToInt32(counter);
    if (n % w.periodA == w.atA)
        flag = flag == 0.0 ? 1.0 : 0.0;
    // The second test toggles the flag again and restarts the counter. With periodB 80 and atB 60,
    // n of 60 toggles the flag and resets the counter to 1, which the increment below makes 2.
    if (n % w.periodB == w.atB) {
        flag = flag == 0.0 ? 1.0 : 0.0;
        counter = 1.0;
    }
    if (flag == 1.0)
        boss.WanderNearPlayer(w.speed, w.frames);
    // The increment comes after the tests, so a counter reset to 1 is seen as 2 on the next call.
    counter += 1.0;
}


}  // namespace Stage16Fight
