// The orbit card (phase 1, the last): four volleys a cycle of paired rings
// of MOON shots that orbit the field point where the boss stands, each
// ring one way and its twin the other, each volley on an orbit 18.75
// closer. The intro fades to black and back, frees the player's focus and
// clears the player's shots; the card is declared in its own step, while
// the boss still cannot be hurt.
#include "stages/stage04/stage04_boss_phases.h"
#include "stages/common/stage_card_hold.h"

#include "play/player.h"
#include "play/player_shot.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace {

constexpr int32_t kFadeOutFrame = 31;
constexpr int32_t kFadeInFrame = 151;
constexpr int32_t kIntroFrames = 300;
constexpr int32_t kAttackFrame = 120;  // of the declaration step
constexpr int32_t kVolleysFrom = 180;
constexpr int32_t kVolleysEnd = 205;
constexpr int32_t kCycleEnd = 420;
constexpr double kOrbitStep = 18.75;
constexpr double kStartStep = 27.5;

void RestartCycle(Boss& boss)
{
    boss.vars[0] = RngNextInt(360);
    boss.vars[1] = 0.0;
}

void Intro(Boss& boss, const OrbitCardValues& v)
{
    boss.timerFraction = 0.0;
    boss.time = v.card.time;
    if (boss.phaseStarted == 0) {
        SetBossGauge(kSingleGauge);
        boss.hp = boss.maxHp = v.card.hp;
    }
    boss.invulnerable = 1;
    const int32_t f = boss.phaseFrame;
    if (f == kFadeOutFrame)
        SpawnFade("FADEOUT");
    if (f == kFadeInFrame) {
        SpawnFade("FADEIN");
        PlaceForFade(boss, 136.0);
        gPlayer.forceFocus = 0;
        gPlayerShotManager.Clear();
    }
    if (f >= kIntroFrames) {
        boss.moving = 0;
        boss.phaseStep = 1;
        boss.phaseFrame = 0;
    }
    ++boss.phaseFrame;
}

void Declaration(Boss& boss, const OrbitCardValues& v)
{
    if (DeclareBeforeAttack(boss, v.card, SolkaPortrait(), kAttackFrame))
        RestartCycle(boss);
}

void FireRing(const Boss& boss, const OrbitCardValues& v, double radius, double turn, const char* image,
              int32_t colour)
{
    gBulletManager.SpawnRing({.x = BossX(boss), .y = BossY(boss), .angle = boss.vars[0], .appearFrames = 5.0,
                              .turnRate = turn, .accel = v.accel, .image = gImageRegistry.Get(image),
                              .colour = colour, .additive = 1, .hitRadius = kSolkaShotHitRadius,
                              .grazeRadius = kSolkaShotGrazeRadius, .spinSprite = 1, .spinSpeed = kSolkaSpinSpeed,
                              .scale = radius, .behaviour = "MOON", .param = 60, .killOffscreen = 0},
                             v.ringCount, 360 / v.ringCount, boss.vars[0], radius);
}

void Volley(Boss& boss, const OrbitCardValues& v)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const double radius = v.firstRadius - kOrbitStep * boss.vars[1];
    FireRing(boss, v, radius, 0.5, "SHINREIY", 2);
    FireRing(boss, v, radius, -0.5, "SHINREIW", 9);
    boss.vars[1] += 1.0;
    boss.vars[0] += kStartStep;
}

// The boss does not move in this card.
void Attack(Boss& boss, const OrbitCardValues& v)
{
    if (StartCharge(true) && v.chargeFaces)
        boss.facing = 4;
    const int32_t f = boss.phaseFrame;
    if (f == 165)
        boss.facing = 3;
    if (f == kVolleysEnd)
        boss.facing = 0;
    if (f > kVolleysFrom && f < kVolleysEnd && f % 5 == 0)
        Volley(boss, v);
    if (++boss.phaseFrame > kCycleEnd) {
        boss.phaseFrame = kVolleysFrom;
        RestartCycle(boss);
    }
    boss.CheckBonusLoss();
}

}  // namespace

void OrbitCard(Boss& boss, const OrbitCardValues& values)
{
    if (boss.phaseStep == 0)
        Intro(boss, values);
    if (boss.phaseStep == 1)
        Declaration(boss, values);
    else if (boss.phaseStep == 3)
        Attack(boss, values);
    if (BossPhaseOver())
        EndSpell(1, values.card.index, 0);
}
