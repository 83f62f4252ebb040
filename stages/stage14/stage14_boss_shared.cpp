// What stage 14's boss phases share: the attack phase's start and charge,
// the neck guides, the stop-and-go fans, the cards with their heads, and
// the pair's wandering.
#include "stages/stage14/stage14_boss_phases.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/sound_manager.h"
#include "stages/stage14/stage14_partner.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_wander_switch.h"

#include <cmath>

namespace Stage14Fight {

namespace {

constexpr int32_t kHeadLayer = 7;
constexpr int32_t kCardIntroFrames = 180;

int32_t Image(const char* key)
{
    return gImageRegistry.Get(key);
}

}  // namespace

// t 0 passes too. With periods 90 and 60, t 180 passes on both laps, but t 270 passes only on lap
// one.
bool EveryByLap(int32_t t, int32_t lapOne, int32_t lapTwo)
{
    return t % (LapTwo() ? lapTwo : lapOne) == 0;
}

void StartBossAttack(int32_t hp, int32_t time, bool keepsBonus)
{
    // Every attack phase uses kPairGauge. With keepsBonus false the bonus handed on is 0;
    // otherwise it is gBoss.bonus as it stands at the call.
    StartAttack(&kPairGauge, {hp, time, 1}, keepsBonus ? static_cast<uint64_t>(gBoss.bonus) : 0);
}

void ChargeAndCast(Boss& boss)
{
    // Called on every frame of an attack; the casting pose is set only on a frame where
    // StartCharge returns true.
    if (StartCharge(false))
        boss.facing = 3;
}

void SpawnNeckGuide(const NeckGuide& g)
{
    // image -1 and collidable 0 leave the guide itself unseen and unable to hit; only the TIME
    // trail it drops can touch the player.
    gBulletManager.Spawn({.x = g.x, .y = g.y, .speed = g.speed, .speedLimit = g.speedLimit, .angle = g.heading,
                          .uncancellable = 1, .image = -1, .colour = g.colour, .behaviour = g.behaviour,
                          .param = g.param, .collidable = 0});
}

void SpawnNeckGuideAround(const Boss& boss, const char* behaviour, double ry, int32_t colour)
{
    const double a = boss.vars[0] * kDegToRad;
    // For vars[0] = 90 and ry 15, the guide starts at (x, y + 15) heading 90 degrees; vars[0]
    // serves both as the place on the ellipse and as the heading.
    SpawnNeckGuide({.behaviour = behaviour, .x = boss.x + 30 * std::cos(a), .y = boss.y + ry * std::sin(a),
                    .heading = boss.vars[0], .colour = colour, .param = ToInt32(boss.vars[3])});
}

void FireStopAndGoFans(const Boss& boss, int32_t fans, double speedLimit, double from, int32_t count, int32_t step)
{
    BulletSpawn s{.x = static_cast<double>(boss.x), .y = static_cast<double>(boss.y), .speedLimit = speedLimit,
                  .angle = from, .appearFrames = 10.0, .image = Image("TYUUDANPU"), .colour = 7, .hitRadius = 5.0,
                  .grazeRadius = 7.5, .spinSprite = 1, .spinSpeed = 150, .behaviour = "STOPANDGO"};
    // Fan i loses 0.05(i + 1) a frame from speed i + 1, so every fan stops after about 20 frames,
    // having covered roughly 10(i + 1) units. The fans thus halt together as rings 10, 20, 30 and
    // so on out, and restart together 60 frames later.
    for (int32_t i = 0; i < fans; ++i) {
        s.speed = i + 1;
        s.accel = -0.05 - 0.05 * i;
        gBulletManager.SpawnFan(s, count, step);
    }
}

void LaunchHeads(const Boss& boss, const char* kind, int32_t count, double stepDeg)
{
    gSoundManager.PlayEffect("BVUN", 1.0);
    for (int32_t i = 0; i < count; ++i)
        gEffectManager.Spawn(boss.x, boss.y - 30, kind, Image("HULVETHDOT"), kHeadLayer, i * stepDeg * kDegToRad, 0);
    // The sprite swap stays until PutHeadBack restores the other sprite at the card's end.
    gBoss.spriteHandle = Image("HULVETNHDOT");
}

void PutHeadBack()
{
    gBoss.spriteHandle = Image("HULVETDOT");
}

void EndCard(int32_t card)
{
    EndSpell(0, card, 0);
    PutHeadBack();
}

void RunHeadCard(Boss& boss, const HeadCard& c)
{
    const bool two = LapTwo();
    // The lap decides both the card index and the bonus; hp and time are the same on both laps.
    const CardPhase card{two ? c.lapTwo : c.lapOne, c.hp, c.time, two ? c.bonusTwo : c.bonusOne};
    if (boss.phaseStarted == 0) {
        if (!c.pair) {
            DeclareSpellCard(card, Image("HULVETPIC"), false);
        } else {
            // Only in spell practice does a pair card switch to the single gauge and spawn its
            // partner at the boss.
            if (gGameStatus.practice != 0) {
                SetBossGauge(kSingleGauge);
                Stage14::SpawnPartner(boss.x, boss.y, c.partner);
            }
            DeclarePairCard(card, Image("OSTRIAPIC"), Image("HULVETPIC"));
        }
    }
    if (boss.phaseStep == 0) {
        // RunIntro's true result raises the shield only for cards with shieldedIntoAttack; their
        // attacks lift it at t 300.
        if (RunIntro({true, c.x, c.y, kCardIntroFrames, true, kCardIntroFrames, true}) && c.shieldedIntoAttack)
            boss.invulnerable = 1;
    } else if (boss.phaseStep == 3) {
        c.attack(boss);
        boss.CheckBonusLoss();
    }
    if (BossPhaseOver())
        c.end(card.index);
}

void ToggleWandering(Boss& boss)
{
    // vars[1] and vars[2] are the counters FlipWanderSwitch works on; the callers add 1 to vars[1]
    // on each frame.
    if (FlipWanderSwitch(boss.vars[1], boss.vars[2], 180, 210))
        boss.Wander(1.5, 30);
}

}  // namespace Stage14Fight
