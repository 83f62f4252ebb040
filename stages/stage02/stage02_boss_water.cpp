// The water-storage cards: water pours in from the top corners and gathers
// over a line that rises as it fills; once enough has poured in, a rise
// floods the field and the water runs out through the sides before it pours
// again. LAP 1 adds rings every 120 frames, LAP 2 fans of braking shots.
// The water bullets keep the line and the counts in vars[0..3].
#include "stages/stage02/stage02_boss_phases.h"

#include "play/boss.h"
#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"

namespace Stage02Fight {

namespace {

constexpr double kDryLine = 464.0;
constexpr double kFloodCount = 1200.0;
constexpr double kRiseCount = 120.0;
constexpr double kWaterPerFrame = 4.0;
constexpr int32_t kPourFrom = 120;
constexpr int32_t kRingPeriod = 120;
constexpr double kFirstDelay = 20.0;

// vars: 0 the line, 1 bullets at the line, 2 the water count, 3 the flood,
// 5 and 6 the last rings' angles (LAP 1) or 5 the braking delay (LAP 2).
enum WaterSlot { kLine = 0, kReached = 1, kCount = 2, kFlood = 3, kDelay = 5, kRingA = 5, kRingB = 6 };

void PourWater(Boss& boss, const WaterValues& v)
{
    gSoundManager.PlayEffect("WATER", 1.0);
    constexpr double kSides[] = {96.0, 352.0, 96.0, 352.0};
    constexpr double kTurns[] = {0.0, 0.0, -1.0, -1.0};
    for (int32_t i = 0; i < 4; ++i) {
        BulletSpawn drop = FightShot("KOUDANB");
        drop.speedLimit = 15.0;
        drop.angle = v.waterAngle + RngNextInt(v.waterSpread);
        drop.maxTurn = kTurns[i];
        drop.accel = 0.098;
        drop.uncancellable = 1;
        drop.additive = 1;
        drop.animated = 1;
        drop.behaviour = "WATER";
        SpawnShot(kSides[i], 0.0, drop);
    }
    boss.vars[kCount] += kWaterPerFrame;
}

void RingPair(Boss& boss)
{
    const int32_t a = RngNextInt(360);
    const int32_t b = RngNextInt(180);
    boss.vars[kRingA] = a;
    boss.vars[kRingB] = b;
    BulletSpawn ring = FightShot("MIZUDANPU");
    ring.x = boss.x;
    ring.y = boss.y;
    ring.speedLimit = 2.0;
    ring.appearFrames = 10.0;
    ring.accel = 0.025;
    ring.additive = 1;
    ring.angle = (a + 180.0) + b;
    gBulletManager.SpawnRing(ring, 10, 36, a, 96.0);
    ring.angle = static_cast<double>(a) + b;
    gBulletManager.SpawnRing(ring, 10, 36, a, 96.0);
}

void BossFan(const Boss& boss, BulletSpawn shot, int32_t count, int32_t step)
{
    shot.angle = RngNextInt(360);
    shot.appearFrames = 10.0;
    shot.additive = 1;
    SpawnShotFan(boss.x, boss.y, shot, count, step);
}

// Fast shots that brake once they are older than the delay.
void BrakingFan(const Boss& boss)
{
    BulletSpawn shot = FightShot("MIZUDANLB");
    shot.speed = 8.0;
    shot.speedLimit = 1.0;
    shot.turnRate = boss.vars[kDelay];
    shot.accel = -0.25;
    shot.behaviour = "WSHOT";
    BossFan(boss, shot, 10, 36);
}

void SlowFan(const Boss& boss)
{
    BulletSpawn shot = FightShot("MIZUDANPU");
    shot.speed = 1.5;
    BossFan(boss, shot, 12, 30);
}

// Every 20 frames while dry, braking sooner each time down to 9; every 10
// in a flood, braking later again.
void BrakingFans(Boss& boss, int32_t f)
{
    if (boss.vars[kFlood] == 0.0) {
        if (f % 20 == 0) {
            BrakingFan(boss);
            if (boss.vars[kDelay] >= 10)
                boss.vars[kDelay] -= 1;
        }
    } else if (f % 10 == 0) {
        BrakingFan(boss);
        if (boss.vars[kDelay] <= 20)
            boss.vars[kDelay] += 0.1;
    }
    if (f % 22 == 0)
        SlowFan(boss);
}

// A flood can only begin at a rise.
void RiseAndFlood(Boss& boss, const WaterValues& v)
{
    if (boss.vars[kReached] > kRiseCount) {
        boss.vars[kLine] -= v.rise;
        boss.vars[kReached] = 0.0;
        if (boss.vars[kCount] >= kFloodCount)
            boss.vars[kFlood] = 1.0;
    }
    if (boss.vars[kFlood] == 1.0 && boss.vars[kCount] == 0.0) {
        boss.vars[kFlood] = 0.0;
        boss.vars[kLine] = kDryLine;
        if (v.brakingFans)
            boss.vars[kDelay] = kFirstDelay;
    }
}

void WaterStorage(Boss& boss, const WaterValues& v)
{
    CardCharge(boss);
    const int32_t f = boss.phaseFrame;
    if (f >= kPourFrom && boss.vars[kFlood] == 0.0)
        PourWater(boss, v);
    if (v.rings && f >= kPourFrom && f % kRingPeriod == 0)
        RingPair(boss);
    if (v.brakingFans && f >= kPourFrom)
        BrakingFans(boss, f);
    RiseAndFlood(boss, v);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace

void BossWaterCard(Boss& boss, const WaterValues& values)
{
    if (boss.phaseStarted == 0)
        DeclareSpellCard(values.card, gImageRegistry.Get("QESTAPIC"), false);
    if (boss.phaseStep == 0) {
        if (RunIntro(CardIntro(224.0, 136.0))) {
            boss.vars[kLine] = kDryLine;
            boss.vars[kReached] = boss.vars[kCount] = boss.vars[kFlood] = 0.0;
            if (values.brakingFans)
                boss.vars[kDelay] = kFirstDelay;
        }
    } else if (boss.phaseStep == 3) {
        WaterStorage(boss, values);
    }
    if (BossPhaseOver())
        EndSpell(0, values.card.index, 0);
}

}  // namespace Stage02Fight
