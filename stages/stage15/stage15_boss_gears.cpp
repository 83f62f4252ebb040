// Stage 15's boss, phase 10: fans closing in from the top corners, five
// curling rings, the boss leaving the field and coming back elsewhere, and
// below 500 hit points gears falling from the top.
#include "stages/stage15/stage15_boss_shared.h"

#include "play/boss.h"
#include "services/numeric.h"
#include "services/rng.h"
#include "stages/common/stage_behaviours.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_phase_ends.h"

namespace Stage15Fight {

namespace {

// vars: 0 the gear's wait, 1 the rings' angle, 2 the corner fans' spread,
// 3 the rings' sense, 4 the frames waited for the gear.
constexpr int32_t kGearWait = 0, kRingAngle = 1, kSpread = 2, kSense = 3, kGearCount = 4;
constexpr int32_t kGearsBelowHp = 500;
constexpr int32_t kLoopStart = 60;

double Spread()
{
    return LapTwo() ? 15.0 : 30.0;
}

void DrawGearWait(Boss& boss)
{
    boss.vars[kGearWait] = RngNextInt(30) + (LapTwo() ? 30 : 60);
}

void StartLoop(Boss& boss)
{
    boss.vars[kRingAngle] = 0.0;
    boss.vars[kSpread] = Spread();
}

BulletSpawn Shot(const char* image, int32_t colour)
{
    BulletSpawn s = PlainShot(image, colour, 3.5, 5.25, 10.0);
    s.spinSprite = 1;
    s.spinSpeed = 150;
    return s;
}

// Two bullets from each top corner straddling the aim, closing in on it
// volley by volley.
void FireCornerFans(Boss& boss)
{
    boss.invulnerable = 0;
    PlaySound("SHOT");
    const bool two = LapTwo();
    BulletSpawn left = two ? Shot("SYOUDANB", 5) : Shot("SYOUDANO", 1);
    BulletSpawn right = two ? Shot("SYOUDANO", 1) : Shot("SYOUDANB", 5);
    const double spread = boss.vars[kSpread];
    const int32_t step = ToInt32(2.0 * spread);
    for (BulletSpawn* s : {&left, &right}) {
        s->x = s == &left ? 32.0 : 416.0;
        s->y = 16.0;
        s->speed = 3.5;
        s->angle = AimAtPlayer(s->x, s->y) - spread;
        gBulletManager.SpawnFan(*s, 2, step);
    }
    boss.vars[kSpread] = spread - (two ? 1.4 : 2.8);
}

// Five rings, the first straight, the others curling ever more strongly,
// one way in one loop and the other way in the next.
void FireCurlingRings(Boss& boss)
{
    PlaySound("SHOT");
    boss.vars[kRingAngle] = RngNextInt(360);
    const bool two = LapTwo();
    const double s = boss.vars[kSense] == 0.0 ? 1.0 : -1.0;
    BulletSpawn ring = two ? Shot("SYOUDANB", 5) : Shot("SYOUDANO", 1);
    ring.x = boss.x;
    ring.y = boss.y;
    ring.angle = boss.vars[kRingAngle];
    ring.speed = two ? 2.5 : 2.0;
    ring.maxTurn = 120.0 * -s;
    for (int32_t i = 0; i < 5; ++i) {
        ring.turnRate = -0.5 * i * s;
        gBulletManager.SpawnRing(ring, two ? 30 : 20, two ? 12 : 18, boss.vars[kRingAngle], 43.0);
    }
}

void DropGear(Boss& boss)
{
    BulletSpawn gear = LapTwo() ? PlainShot("GEARB", 5, 30.0, 45.0, 0.0) : PlainShot("GEARR", 1, 30.0, 45.0, 0.0);
    gear.param = RngNextInt(1);
    gear.x = RngNextInt(320) + 64;
    gear.y = -16.0;
    gear.angle = 90.0;
    gear.speed = 2.0;
    gear.scaled = 1;
    gear.scale = 0.5;
    gear.animated = 1;
    gear.behaviour = "GEAR";
    gBulletManager.Spawn(gear);
    DrawGearWait(boss);
    boss.vars[kGearCount] = 0.0;
}

// After the frame's count: away at 300, back at a drawn place at 360, the
// loop again from 60 at 420.
void MoveAfterCount(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (f == 300) {
        PlaySound("LVUN");
        LeaveField(boss);
    } else if (f == 360) {
        PlaySound("LVUN");
        boss.x = RngNextInt(256) + 96;
        boss.y = RngNextInt(75) + 80;
        WarpFlash(boss.x, boss.y);
    } else if (f == 420) {
        boss.phaseFrame = kLoopStart;
        StartLoop(boss);
        boss.vars[kSense] = 1.0 - boss.vars[kSense];
    }
}

void Attack(Boss& boss)
{
    const int32_t f = boss.phaseFrame;
    if (f == 60) {
        PlaySound("CONS");
        boss.chargeShort = 1;
        boss.facing = 3;
    }
    if (120 <= f && f < 270 && f % 15 == 0)
        FireCornerFans(boss);
    if (f == 195)
        FireCurlingRings(boss);
    if (boss.hp <= kGearsBelowHp) {
        boss.vars[kGearCount] += 1.0;
        if (boss.vars[kGearCount] == boss.vars[kGearWait])
            DropGear(boss);
    }
    ++boss.phaseFrame;
    MoveAfterCount(boss);
}

}  // namespace

void GearPhase(Boss& boss)
{
    if (HoldForDialogue())
        return;
    if (boss.phaseStarted == 0)
        StartBossAttack(boss);
    if (boss.phaseStep == 0) {
        if (RunAttackIntro(boss)) {
            DrawGearWait(boss);
            StartLoop(boss);
        }
    } else if (boss.phaseStep == 3) {
        Attack(boss);
    }
    if (PhaseOverWithoutFraction(boss))
        EndPlainPhase();
}

}  // namespace Stage15Fight
