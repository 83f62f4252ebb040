// The laser card (phase 2): a fan of bouncing rabbit lasers aimed at the
// player, then two windows of spinning fans. On LAP 1 one laser fan turns
// one way, the next cycle's the other; on LAP 2 both fly at once and the
// fans curve, stepping their heading every volley.
//
// The restart test comes after the frame has counted on, the wander test
// before: at f = 390 the boss is still at rest, so the cycle starts again
// at once and the boss never wanders in this card.
#include "stages/stage04/stage04_boss_phases.h"

#include "services/registries.h"
#include "services/rng.h"
#include "services/sound_manager.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_gathered_laser.h"

namespace {

constexpr IntroStep kLaserIntro{true, 224.0, 136.0, 180, true, 180, true};
constexpr int32_t kLaserFrame = 120;
constexpr int32_t kFirstWindow = 180;
constexpr int32_t kSecondWindow = 300;
constexpr int32_t kWindowFrames = 60;
constexpr int32_t kFanPeriod = 5;
constexpr int32_t kCycleEnd = 390;

constexpr ShotSort kWhite{"HLASERW", 9, 1.0};
constexpr ShotSort kYellow{"HLASERY", 2, -1.0};

void FireLasers(const Boss& boss, const LaserCardValues& v, double heading, const ShotSort& sort)
{
    LaserSpawn laser = GatheredLaser(sort.image, sort.colour, 5.0, 2.5, 10.0, "RABBITLASER", 26);
    laser.x = BossX(boss);
    laser.y = BossY(boss);
    laser.speed = 5.0;
    laser.angle = heading;
    laser.turnRate = sort.turnRate;
    laser.param = v.bounces;
    gBulletManager.SpawnLaserFan(laser.x, laser.y, laser.speed, laser.speedLimit, laser.angle, laser.maxTurn,
                                 laser.red, laser.green, laser.blue, laser.turnRate, laser.accel,
                                 laser.uncancellable, laser.image, laser.colour, laser.additive, laser.halfWidth,
                                 laser.hitRadius, laser.grazeRadius, laser.behaviour, laser.param,
                                 laser.collidable, laser.nodeCount, laser.gathered, laser.imageWidth,
                                 laser.imageHeight, 8, 45);
}

void LaserBurst(const Boss& boss, const LaserCardValues& v)
{
    gSoundManager.PlayEffect("BLASER", 1.0);
    const double heading = AimAtPlayer(boss.x, boss.y);
    if (v.twinLasers) {
        FireLasers(boss, v, heading, kWhite);
        FireLasers(boss, v, heading, kYellow);
    } else {
        FireLasers(boss, v, heading, boss.vars[1] == 0.0 ? kWhite : kYellow);
    }
}

// One spinning fan; on LAP 2 the volley count steps the next one's heading.
void FireFan(Boss& boss, const LaserCardValues& v, double heading, double turn, const char* image,
             int32_t colour)
{
    gSoundManager.PlayEffect("SHOT", 1.0);
    gBulletManager.SpawnFan({.x = BossX(boss), .y = BossY(boss), .speed = v.fanSpeed, .angle = heading,
                             .maxTurn = turn < 0.0 ? -v.maxTurn : v.maxTurn, .appearFrames = 10.0,
                             .turnRate = turn, .image = gImageRegistry.Get(image), .colour = colour, .additive = 1,
                             .hitRadius = kSolkaShotHitRadius, .grazeRadius = kSolkaShotGrazeRadius,
                             .spinSprite = 1, .spinSpeed = kSolkaSpinSpeed},
                            v.fanCount, v.fanStep);
    if (v.curveStep != 0.0)
        boss.vars[2] += 1.0;
}

bool InWindow(int32_t f, int32_t from)
{
    return f > from && f < from + kWindowFrames && f % kFanPeriod == 0;
}

void Attack(Boss& boss, const LaserCardValues& v)
{
    if (StartCharge(true))
        boss.facing = 4;
    const int32_t f = boss.phaseFrame;
    const bool curves = v.curveStep != 0.0;
    if (f == kLaserFrame)
        LaserBurst(boss, v);
    if (f == kFirstWindow) {
        boss.vars[0] = RngNextInt(360);
        if (curves)
            boss.vars[2] = 0.0;
    }
    if (InWindow(f, kFirstWindow))
        FireFan(boss, v, boss.vars[0] + v.curveStep * boss.vars[2], v.turnRate, "SHINREILB", 4);
    if (f == kSecondWindow && curves)
        boss.vars[2] = 0.0;
    if (InWindow(f, kSecondWindow))
        FireFan(boss, v, boss.vars[0] + v.secondOffset - v.curveStep * boss.vars[2], -v.turnRate, "SHINREIDB", 6);
    if (f > kCycleEnd)
        boss.WanderNearPlayer(1.5, 30);
    if (++boss.phaseFrame > kCycleEnd && boss.moving == 0) {
        boss.phaseFrame = kLaserFrame;
        if (!v.twinLasers)
            boss.vars[1] = boss.vars[1] == 0.0 ? 1.0 : 0.0;
    }
    boss.CheckBonusLoss();
}

}  // namespace

void LaserCard(Boss& boss, const LaserCardValues& values)
{
    if (boss.phaseStep == 0) {
        if (boss.phaseStarted == 0)
            DeclareSpellCard(values.card, SolkaPortrait(), false);
        if (RunIntro(kLaserIntro)) {
            boss.vars[1] = 0.0;
            if (values.curveStep != 0.0)
                boss.vars[2] = 0.0;
        }
    } else if (boss.phaseStep == 3) {
        Attack(boss, values);
    }
    if (BossPhaseOver())
        EndSpell(0, values.card.index, 0);
}
