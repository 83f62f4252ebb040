// Ostria's fight: the phase by the phases left, her two fan phases, her
// exit, and the frame of an attack phase and of a card.
#include "stages/stage14/stage14_midboss.h"

#include "play/boss.h"
#include "play/game_status.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "stages/stage14/stage14_midboss_phases.h"
#include "stages/common/stage_behaviours.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_sound.h"

#include <cmath>

namespace Stage14Fight {

namespace {

constexpr int32_t kAttackStep = 3;
constexpr int32_t kCastingPose = 3;
constexpr AttackPhase kFanPhase{900, 40, 1, 45.0, 25.0};
constexpr IntroStep kStayIn{false, 0.0, 0.0, 0, true, 60, true};
constexpr IntroStep kMoveIn{true, 224.0, 136.0, 60, true, 60, true};
constexpr ExitStep kExit{{625, 40, 2, 18.5, 25.0}, 60, 320.0, -100.0, 30, 90};

// vars of the fan phases: 0 the aim, 1 the swing of the main fan, 2 its
// sweep, 3 the swing's count, 4 the swing of the small fan, 5 its sweep.
constexpr int32_t kAim = 0, kSwing = 1, kSweep = 2, kCount = 3, kSmallSwing = 4, kSmallSweep = 5;

// One frame of an attack phase: the start, the intro (her aim taken at its
// end), the attack, the end test.
void RunFanPhase(Boss& boss, const IntroStep& intro, uint64_t bonus, void (*attack)(Boss&))
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            StartAttack(&kPairGauge, kFanPhase, bonus);
        if (RunIntro(intro))
            boss.vars[kAim] = MidbossAim(boss);
    } else if (boss.phaseStep == kAttackStep) {
        if (StartCharge(false))
            boss.facing = kCastingPose;
        attack(boss);
        ++boss.phaseFrame;
    }
    if (BossPhaseOver())
        EndPlainPhase();
}

bool FanVolleyDue(int32_t t)
{
    return t > 120 && t % (LapTwo() ? 2 : 5) == 0;
}

BulletSpawn FanShot(const Boss& boss, double angle)
{
    BulletSpawn s = MidbossShot(boss, "SYOUDANDB", 6, 2.0, 3.5, 5.25, 150);
    s.speed = 5.0;
    s.speedLimit = 1.5;
    s.accel = -0.1;
    s.angle = angle;
    return s;
}

// The swing: 60 degrees each way around her aim, 10 degrees of a turn a
// volley.
double Swing(const Boss& boss)
{
    return std::sin(10.0 * boss.vars[kCount] * kDegToRad);
}

void OpeningFanVolley(Boss& boss)
{
    if (!FanVolleyDue(boss.phaseFrame))
        return;
    PlaySound("SHOT");
    double* v = boss.vars;
    const double swing = 60 * Swing(boss);
    v[kSwing] = v[kAim] + swing;
    if (LapTwo()) {
        gBulletManager.SpawnFan(FanShot(boss, v[kSweep] + v[kSwing]), 10, 36);
        if (swing <= 0.0)
            v[kSweep] -= 7.0;
    } else {
        gBulletManager.SpawnFan(FanShot(boss, v[kSweep] + v[kSwing]), 9, 40);
        if (swing >= 0.0)
            v[kSweep] += 7.0;
    }
    v[kCount] += 1.0;
}

void CrossingFanVolley(Boss& boss)
{
    if (!FanVolleyDue(boss.phaseFrame))
        return;
    PlaySound("SHOT");
    double* v = boss.vars;
    const double s = Swing(boss);
    v[kSwing] = v[kAim] + 60 * s;
    v[kSmallSwing] = v[kAim] + 30 * s;
    const bool two = LapTwo();
    gBulletManager.SpawnFan(FanShot(boss, two ? v[kSwing] - v[kSweep] : v[kSweep] + v[kSwing]), 8, 45);
    BulletSpawn small = MidbossShot(boss, "SYOUDANR", 0, 2.0, 3.5, 5.25, 150);
    small.speed = 5.0;
    small.speedLimit = 0.75;
    small.accel = -0.1;
    small.angle = two ? v[kSmallSwing] + v[kSmallSweep] : v[kSmallSwing] - v[kSmallSweep];
    gBulletManager.SpawnFan(small, 3, 120);
    if (two) {
        if (60 * s <= 0.0)
            v[kSweep] += 7.0;
        if (30 * s >= 0.0)
            v[kSmallSweep] += 3.5;
    } else {
        if (60 * s >= 0.0)
            v[kSweep] += 7.0;
        if (30 * s <= 0.0)
            v[kSmallSweep] += 7.0;
    }
    v[kCount] += 1.0;
}

}  // namespace

double MidbossAim(const Boss& boss)
{
    return AimAtPlayer(boss.x, boss.y);
}

BulletSpawn MidbossShot(const Boss& boss, const char* imageKey, int32_t colour, double appearFrames,
                        double hitRadius, double grazeRadius, int32_t spinSpeed)
{
    BulletSpawn s = PlainShot(imageKey, colour, hitRadius, grazeRadius, appearFrames);
    s.x = boss.x;
    s.y = boss.y;
    s.spinSprite = spinSpeed != 0 ? 1 : 0;
    s.spinSpeed = spinSpeed;
    return s;
}

void RunMidbossCard(Boss& boss, const MidbossCard& c)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            DeclareSpellCard(c.card, gImageRegistry.Get("OSTRIAPIC"), false);
        const bool glides = gGameStatus.practice != 0;
        if (RunIntro({glides, 224.0, 136.0, 180, true, 180, true})) {
            boss.invulnerable = 1;  // until her first volley
            if (c.start)
                c.start(boss);
        }
    } else if (boss.phaseStep == kAttackStep) {
        c.attack(boss);
        boss.CheckBonusLoss();
    }
    if (!BossPhaseOver())
        return;
    EndSpell(0, c.card.index, 0);
    if (c.drop)
        c.drop();
}

// She arrives with her dialogue, which places her; her clock starts after it.
void MidbossOpeningFans(Boss& boss)
{
    if (HoldForDialogue())
        return;
    RunFanPhase(boss, kStayIn, 0, OpeningFanVolley);
}

void MidbossCrossingFans(Boss& boss)
{
    RunFanPhase(boss, kMoveIn, static_cast<uint64_t>(boss.bonus), CrossingFanVolley);
}

void MidbossExit(Boss& boss)
{
    RunMidbossExit(kExit, static_cast<uint64_t>(boss.bonus));
}

void MidbossFight(Boss& boss)
{
    switch (boss.phasesLeft) {
    case 5: MidbossOpeningFans(boss); break;
    case 4: MidbossVirusCard(boss); break;
    case 3: MidbossCrossingFans(boss); break;
    case 2: MidbossSkullCard(boss); break;
    case 1: MidbossExit(boss); break;
    default: break;
    }
}

}  // namespace Stage14Fight
