// The layers of stage 16's last card and of its OVERDRIVE card.
#include "stages/stage16/stage16_boss_phases5_1_last.h"

#include "play/boss.h"
#include "play/bullet.h"
#include "stages/stage16/stage16_boss_shared.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_gathered_laser.h"

namespace Stage16Fight {

namespace {

// vars: 0 the star fans' angle, 1 the ice fans' angle, 2 the sense of the
// next turning lasers, 4 the desperation flag.
constexpr int32_t kStarAngle = 0, kIceAngle = 1, kLaserSense = 2, kDesperate = 4;

// Layers start at frame 121, after the wings at frame 90.
constexpr int32_t kLayersFrom = 121;
constexpr int32_t kIceBelow = 3000;
constexpr int32_t kLasersBelow = 2250;
constexpr int32_t kTurningBelow = 1500;
constexpr int32_t kDesperateBelow = 750;
constexpr int32_t kDesperateSeconds = 30;
constexpr double kLaserTurn = 1.25;
constexpr int32_t kWingsFrame = 90;
constexpr int32_t kWingsLayer = 3;

// Nothing here clears the flag once it is set, so desperation lasts to the card's end.
bool Desperate(const Boss& boss)
{
    return boss.vars[kDesperate] == 1.0;
}

// For example, at 2800 hp ice fans run (below 3000) but lasers do not (not below 2250). Once
// desperate, every layer runs.
bool LayerOn(const Boss& boss, int32_t below)
{
    return Desperate(boss) || boss.hp < below;
}

int32_t Period(const Boss& boss, int32_t calm, int32_t desperate)
{
    return Desperate(boss) ? desperate : calm;
}

// The angle refers to a boss.vars slot, so each fan's turn builds up across volleys.
void FireGrowingFan(const Boss& boss, const GrowingFan& fan, double& angle)
{
    BulletSpawn s = BossShot(boss, fan.imageKey, fan.colour, fan.hitRadius, fan.grazeRadius, 0.0);
    s.additive = fan.additive;
    if (fan.spins) {
        s.spinSprite = 1;
        s.spinSpeed = 2;
    }
    s.scaled = 1;
    s.uncancellable = 1;
    s.killOffscreen = 0;
    s.behaviour = "EXTEND";
    s.param = fan.param;
    s.speed = fan.speed;
    s.angle = angle;
    gBulletManager.SpawnFan(s, fan.count, fan.step);
    angle += fan.turn;
}

void FireLaserFan(const Boss& boss, const LastCardLayers& layers, const LaserFan& fan, double aim, double turn)
{
    LaserSpawn l = GatheredLaser(layers.laserImageKey, layers.laserColour, 0.0, 0.0, 0.0, "EXTEND", 40);
    l.x = boss.x;
    l.y = boss.y;
    l.speed = 4.5;
    l.angle = aim + fan.offset;
    l.turnRate = turn;
    l.uncancellable = 1;
    l.param = 3;
    SpawnLaserFan(l, fan.count, fan.step);
}

void FireLasers(Boss& boss, const LastCardLayers& layers)
{
    PlaySound("BLASER");
    const double aim = Aim(boss);
    // Below 1500 hp, turning fans replace the straight fan. Their sense alternates each volley,
    // and turningBack turns opposite to it.
    if (LayerOn(boss, kTurningBelow)) {
        const double turn = boss.vars[kLaserSense] == 0.0 ? kLaserTurn : -kLaserTurn;
        FireLaserFan(boss, layers, layers.turning, aim, turn);
        if (layers.turningBack.count > 0)
            FireLaserFan(boss, layers, layers.turningBack, aim, -turn);
        boss.vars[kLaserSense] = 1 - boss.vars[kLaserSense];
    } else {
        FireLaserFan(boss, layers, layers.straight, aim, 0.0);
    }
    // Every laser volley also drifts the ice angle by -5, on top of the ice fan's own turn.
    boss.vars[kIceAngle] -= 5;
}

void RunLayers(Boss& boss, const LastCardLayers& layers)
{
    const int32_t f = boss.phaseFrame;
    if (f >= kLayersFrom && f % Period(boss, layers.starPeriod, layers.starPeriodDesperate) == 0) {
        // Each star volley clears the shield, from frame 121 on.
        boss.invulnerable = 0;
        PlaySound("BELL");
        FireGrowingFan(boss, layers.stars, boss.vars[kStarAngle]);
    }
    if (LayerOn(boss, kIceBelow) && f >= kLayersFrom &&
        f % Period(boss, layers.icePeriod, layers.icePeriodDesperate) == 0) {
        PlaySound("SHOT");
        FireGrowingFan(boss, layers.ice, boss.vars[kIceAngle]);
    }
    if (LayerOn(boss, kLasersBelow) && f >= kLayersFrom && f % layers.laserPeriod == 0)
        FireLasers(boss, layers);
    // The flag is checked after this frame's layers, so the faster periods apply from the next
    // frame.
    if (boss.hp < kDesperateBelow || boss.time <= kDesperateSeconds)
        boss.vars[kDesperate] = 1.0;
}

}  // namespace

void RunLastCardAttack(Boss& boss, const LastCardLayers& layers, double wingsParam, double (*startAngle)(Boss&))
{
    // On the frame StartCharge reports true, both fans share startAngle's value.
    if (StartCharge(true)) {
        boss.vars[kStarAngle] = startAngle(boss);
        boss.vars[kIceAngle] = boss.vars[kStarAngle];
    }
    if (boss.phaseFrame == kWingsFrame) {
        PlaySound("BVUN");
        SpawnFightEffect(0.0, 0.0, "OMEGAEFFECT", 0, kWingsLayer, wingsParam);
    }
    RunLayers(boss, layers);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

}  // namespace Stage16Fight
