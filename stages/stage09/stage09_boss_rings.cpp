// The boss's phases between the cards: two rings of talismans spiral out of
// a shrinking circle round her, 13 volleys a burst, each burst turned a
// little further; from the second phase on she grows a ring of fire every
// 300 frames (LAP 2: two rings every 390) that changes the talismans it
// sweeps over. After a card she comes back with a short revival.
#include "stages/stage09/stage09_boss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"

namespace Stage09Fight {
namespace {

constexpr int32_t kShortEntry = 60;
constexpr int32_t kRevivalEntry = 180;
constexpr int32_t kRevivalEffectsFrame = 60;
constexpr double kCentreX = 224.0;
constexpr double kCentreY = 136.0;
constexpr int32_t kVolleysFrom = 60;
constexpr int32_t kBurstVolleys = 12;  // a burst ends once var 5 passes this
constexpr double kBurstTurn = 27.5;
constexpr double kSpiralTurn = 18.3;
constexpr double kCircleShrink = 8.0;
constexpr double kCircleRadius = 100.0;

// The fire-ring cycle: the charge at 180, ring 0 from 240 and (LAP 2) ring
// 1 from 330, each growing 6.5 pixels a frame for 59 frames.
constexpr int32_t kChargeAt = 180;
constexpr int32_t kRingZeroAt = 240;
constexpr int32_t kRingOneAt = 330;
constexpr int32_t kGrowthFrames = 60;
constexpr int32_t kCycleLapOne = 300;
constexpr int32_t kCycleLapTwo = 390;
constexpr double kRingGrowth = 6.5;

// The first frame: the gauge, the phase (keeping the field's bonus where
// asked) and, for the first phase, the boss beyond the left edge.
void StartRingPhase(Boss& boss, const RingPhaseValues& v)
{
    StartAttack(v.gauge, v.phase, v.keepsBonus ? static_cast<uint64_t>(boss.bonus) : 0u);
    if (v.fliesIn) {
        boss.x = -168;
        boss.y = 0;
    }
}

// The volleys' start: the burst's first heading drawn, the rest at 0.
void StartVolleys(Boss& boss)
{
    boss.chargeStarted = 0;
    boss.facing = 0;
    boss.vars[0] = 0.0;
    boss.vars[1] = 0.0;
    boss.vars[2] = RngNextInt(360);
    for (int32_t i = 3; i <= 6; ++i)
        boss.vars[i] = 0.0;
}

// The entry counts before its test: 60 frames, or 180 with the revival.
void RingEntry(Boss& boss, const RingPhaseValues& v)
{
    if (v.fliesIn)
        boss.MoveTo(kCentreX, kCentreY, 60);
    const int32_t length = v.revives ? kRevivalEntry : kShortEntry;
    const int32_t frame = boss.phaseFrame + 1;
    if (v.revives && frame == kRevivalEffectsFrame)
        SpawnRevivalEffects(0.0, kCentreX, kCentreY);
    if (v.revives && frame == length) {
        boss.x = static_cast<int32_t>(kCentreX);
        boss.y = static_cast<int32_t>(kCentreY);
    }
    if (RunIntro({false, 0.0, 0.0, 0, true, length, true}))
        StartVolleys(boss);
}

BulletSpawn Talisman(const Boss& boss, const TalismanVolley& v, const char* image, int32_t colour)
{
    BulletSpawn s = BossShot(boss, image, colour, 3.0, 4.5, 5.0);
    s.behaviour = v.behaviour;
    s.speed = v.speed + boss.vars[1];
    s.speedLimit = v.speedLimit;
    s.accel = v.accel;
    return s;
}

// var 1 the speed gained, var 2 the burst's heading, var 3 the spiral's
// turn, var 4 how far the circle has shrunk, var 5 the volleys of the burst.
void FireVolley(Boss& boss, const TalismanVolley& v)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    const double radius = kCircleRadius - boss.vars[4];
    BulletSpawn first = Talisman(boss, v, v.image1, v.colour1);
    first.angle = boss.vars[2] + boss.vars[3];
    first.turnRate = v.turnRate;
    gBulletManager.SpawnRing(first, v.count, v.step, first.angle, radius);
    BulletSpawn second = Talisman(boss, v, v.image2, v.colour2);
    second.angle = boss.vars[2] - boss.vars[3];
    second.turnRate = -v.turnRate;
    second.param = v.paramBySide ? 1 : 0;
    gBulletManager.SpawnRing(second, v.count, v.step, second.angle, radius);
    boss.vars[3] = boss.vars[3] + kSpiralTurn;
    boss.vars[4] = boss.vars[4] + kCircleShrink;
    boss.vars[5] = boss.vars[5] + 1.0;
    boss.vars[1] = boss.vars[1] + v.speedGrowth;
    if (boss.vars[5] > kBurstVolleys) {
        boss.vars[2] = boss.vars[2] + kBurstTurn;
        boss.vars[1] = 0.0;
        boss.vars[3] = 0.0;
        boss.vars[4] = 0.0;
        boss.vars[5] = 0.0;
    }
}

void LightFireRing(const Boss& boss, double which)
{
    gSoundManager.PlayEffect("BVUN", 1.0);
    gEffectManager.Spawn(boss.x, boss.y, "FIRERING", gImageRegistry.Get("FIRERING"), 8, which, 0);
}

// var 6 counts the cycle, var 0 and var 7 are the rings' radii. On LAP 2
// ring 0 stands at its full size while ring 1 grows, and both go out at
// the end of the cycle.
void RunFireRings(Boss& boss, int32_t rings)
{
    const int32_t c = static_cast<int32_t>(boss.vars[6]);
    if (c == kChargeAt) {
        gSoundManager.PlayEffect("CONS", 1.0);
        boss.chargeShort = 1;
        boss.chargeStarted = 1;
        boss.facing = 3;
    }
    if (c == kRingZeroAt)
        LightFireRing(boss, 0.0);
    if (rings == 2 && c == kRingOneAt)
        LightFireRing(boss, 1.0);
    if (c > kRingZeroAt && c < kRingZeroAt + kGrowthFrames)
        boss.vars[0] = boss.vars[0] + kRingGrowth;
    if (rings == 2 && c > kRingOneAt && c < kRingOneAt + kGrowthFrames)
        boss.vars[7] = boss.vars[7] + kRingGrowth;
    boss.vars[6] = boss.vars[6] + 1.0;
    if (boss.vars[6] == (rings == 2 ? kCycleLapTwo : kCycleLapOne)) {
        boss.vars[6] = 0.0;
        boss.vars[0] = 0.0;
        boss.vars[7] = 0.0;
    }
}

void RingAttackStep(Boss& boss, const RingPhaseValues& v)
{
    const int32_t f = boss.phaseFrame;
    if (f > kVolleysFrom && f % v.volley.period == 0)
        FireVolley(boss, v.volley);
    if (v.fireRings > 0)
        RunFireRings(boss, v.fireRings);
    ++boss.phaseFrame;
}

}  // namespace

void RingPhase(Boss& boss, const RingPhaseValues& v)
{
    if (v.waitsForTalk && HoldForDialogue())
        return;
    if (boss.phaseStarted == 0)
        StartRingPhase(boss, v);
    if (boss.phaseStep == 0)
        RingEntry(boss, v);
    else if (boss.phaseStep == 3)
        RingAttackStep(boss, v);
    if (BossPhaseOver())
        EndPlainPhase();
}

}  // namespace Stage09Fight
