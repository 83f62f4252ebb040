// Solka's fight: rings of jumping shots, then (the first card) weaving
// rabbits in fans, then (the last card, after a pause with her gauge full)
// walls of hopping rabbits from the sides.
#include "stages/stage11/stage11_boss_phases.h"

#include "play/boss.h"
#include "play/game_status.h"
#include "play/item.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage11/stage11.h"
#include "stages/stage11/stage11_boss.h"
#include "stages/common/stage_wander_switch.h"

namespace Stage11Fight {

namespace {

// ---- Phase 3: the rings -----------------------------------------------------------

constexpr int32_t kRingsFrom = 120;
constexpr int32_t kRingsCycleEnd = 240;
constexpr double kRingRadius = 45.0;

void StartRings(Boss& boss)
{
    const double aim = Aim(boss);
    boss.vars[0] = aim;
    boss.vars[1] = aim + 60.0;
}

// A ring of jumping shots round the boss, turning by turnRate degrees a
// jump; LAP 2 adds the ring turning the other way.
void FireWarpRing(const Boss& boss, const char* kind, const char* image, int32_t colour, int32_t count,
                  double heading, double turnRate)
{
    PlaySound("SHOT");
    BulletSpawn shot = BossShot(boss, image, colour, 5.0, 5.0, 7.5);
    shot.angle = heading;
    shot.behaviour = kind;
    const int32_t step = 360 / count;
    for (const double turn : {turnRate, -turnRate}) {
        shot.turnRate = turn;
        gBulletManager.SpawnRing(shot, count, step, heading, kRingRadius);
        if (!LapTwo())
            break;
    }
}

void RingsStep(Boss& boss)
{
    ChargeOnce(boss, "CONS", false, boss.facing);
    const int32_t p = boss.phaseFrame;
    if (p > kRingsFrom && p <= 210 && p % 5 == 0)
        FireWarpRing(boss, "WARPL", "DAENPI", 8, 5, boss.vars[0], 6.0);
    if (((p > kRingsFrom && p <= 150) || (p > 180 && p <= 210)) && p % 5 == 0)
        FireWarpRing(boss, "WARPS", "DAENG", 3, 10, boss.vars[1], -4.0);
    if (p == 151 || p == 211)
        boss.vars[1] += 12.0;
    if (++boss.phaseFrame > kRingsCycleEnd) {
        boss.phaseFrame = kRingsFrom;
        boss.vars[0] += 82.5;
    }
}

// ---- Phase 2: the weaving rabbits ------------------------------------------------

constexpr int32_t kStrayFrom = 120;

void StartStrays(Boss& boss)
{
    boss.vars[0] = RngNextInt(360);
    boss.vars[1] = LapTwo() ? 225.0 : 330.0;
}

void FireStrayFans(Boss& boss)
{
    PlaySound("BELL");
    BulletSpawn rabbit = BossShot(boss, "USAGIW", 9, 0.0, 5.0, 7.5);
    rabbit.animated = 1;
    rabbit.behaviour = "STRAY";
    rabbit.speed = 2.0;
    rabbit.angle = boss.vars[0];
    gBulletManager.SpawnFan(rabbit, 5, 72);
    rabbit = BossShot(boss, "USAGIY", 2, 0.0, 5.0, 7.5);
    rabbit.animated = 1;
    rabbit.behaviour = "STRAY";
    rabbit.speed = 4.0;
    rabbit.angle = boss.vars[0] + 36.0;
    rabbit.param = 1;
    gBulletManager.SpawnFan(rabbit, 5, 72);
    boss.vars[0] += 27.5;
}

// The cycle shortens after each round down to its shortest (LAP 1 240
// frames, LAP 2 180).
void StraysStep(Boss& boss)
{
    ChargeOnce(boss, "CONS", true, 3);
    const bool two = LapTwo();
    const int32_t p = boss.phaseFrame;
    if (p >= kStrayFrom && p < (two ? 165 : 210) && p % (two ? 15 : 30) == 0)
        FireStrayFans(boss);
    if (++boss.phaseFrame > boss.vars[1]) {
        if (boss.vars[1] > (two ? 180.0 : 240.0))
            boss.vars[1] -= two ? 15.0 : 30.0;
        boss.phaseFrame = kStrayFrom;
    }
    boss.CheckBonusLoss();
}

// ---- Phase 1: the hopping rabbits -----------------------------------------------

constexpr int32_t kPauseHp = 750;
constexpr int32_t kCardSeconds = 70;
constexpr int32_t kDeclareStep = 1;

// Before her last card she stands with her gauge full and her clock
// stopped: 180 frames, 30 in spell practice.
void Pause(Boss& boss)
{
    boss.time = kCardSeconds;
    boss.timerFraction = 0.0;
    SetBossGauge(kSingleGauge);
    boss.hp = kPauseHp;
    boss.maxHp = kPauseHp;
    boss.invulnerable = 1;
    if (boss.phaseFrame == (gGameStatus.practice != 0 ? 30 : 180)) {
        boss.moving = 0;
        boss.phaseStep = kDeclareStep;
        boss.phaseFrame = 0;
    }
    ++boss.phaseFrame;
}

CardPhase HopperCardPhase()
{
    return {CardOfLap(kStage11MidbossLastCard), 800, kCardSeconds, 8200000};
}

void StartHoppers(Boss& boss)
{
    boss.vars[0] = 0.0;
    boss.vars[1] = 1.0;
    boss.vars[2] = 0.0;
    if (LapTwo())
        boss.vars[3] = 0.0;
}

void Declare(Boss& boss)
{
    if (boss.phaseStarted == 0)
        DeclareSpellCard(HopperCardPhase(), gImageRegistry.Get("SOLKAPIC"), false);
    const bool glides = gGameStatus.practice == 0;
    if (RunIntro({glides, 224.0, 136.0, 180, true, 180, false}))
        StartHoppers(boss);
}

void Hopper(const Boss& boss, double x, double y, double heading, const char* image, int32_t colour)
{
    BulletSpawn rabbit = BossShot(boss, image, colour, 0.0, 5.0, 7.5);
    rabbit.animated = 1;
    rabbit.speed = 0.5;
    rabbit.angle = heading;
    rabbit.behaviour = "JUMP";
    rabbit.param = 1;
    SpawnShot(x, y, rabbit);
}

// LAP 1: eight rabbits down the left edge; LAP 2: six from each side,
// each side at its own drawn offset.
void FireHopperWall(Boss& boss)
{
    if (!LapTwo()) {
        boss.vars[0] = RngNextInt(64);
        for (int32_t j = 0; j < 8; ++j)
            Hopper(boss, 0.0, boss.vars[0] + 48 + 64 * j, 0.0, "USAGIW2", 9);
        return;
    }
    boss.vars[0] = RngNextInt(80);
    boss.vars[3] = RngNextInt(80);
    for (int32_t j = 0; j < 6; ++j) {
        Hopper(boss, 0.0, boss.vars[0] + 48 + 80 * j, 0.0, "USAGIW2", 9);
        Hopper(boss, 448.0, boss.vars[3] + 48 + 80 * j, 180.0, "USAGIY", 2);
    }
}

// 30 frames of wandering in every 149, the first from the 120th.
void HopperMovement(Boss& boss)
{
    if (FlipWanderSwitch(boss.vars[1], boss.vars[2], 120, 150))
        boss.WanderNearPlayer(3.0, 30);
    boss.vars[1] += 1.0;
}

void HoppersStep(Boss& boss)
{
    ChargeOnce(boss, "CONB", true, 4);
    const int32_t p = boss.phaseFrame;
    if (p > 120 && p % 30 == 0)
        FireHopperWall(boss);
    HopperMovement(boss);
    ++boss.phaseFrame;
    boss.CheckBonusLoss();
}

// Her last card leaves an extra life and a bomb after the score ring.
void DropExtendAndBomb()
{
    DropBossItem(320, 180, ItemKindExtend, gImageRegistry.Get("EXTENDITEM"));
    DropBossItem(128, 180, ItemKindBomb, gImageRegistry.Get("BOMBITEM"));
}

}  // namespace

// The dialogue leaves her where she stands: the intro only waits.
void RingsAttack(Boss& boss)
{
    if (HoldForDialogue())
        return;
    const AttackPhase phase{LapTwo() ? 1000 : 700, 40, kPlainGaugeMode, 45.0, 25.0};
    RunAttackPhase(boss, {phase, AttackIntro(0.0, 0.0, 0, 30), StartRings, RingsStep}, 0);
}

void StrayCard(Boss& boss)
{
    const bool two = LapTwo();
    const CardPhase card{CardOfLap(kStage11MidbossFirstCard), 800, 70, two ? 10000000u : 8000000u};
    RunCardPhase(boss, {card, "SOLKAPIC", CardIntro(224.0, 136.0, 180), StartStrays, StraysStep, 0, nullptr});
}

void HopperCard(Boss& boss)
{
    if (boss.phaseStep == 0)
        Pause(boss);
    // The pause's last frame declares the card.
    if (boss.phaseStep == kDeclareStep)
        Declare(boss);
    else if (boss.phaseStep == kAttackStep)
        HoppersStep(boss);
    if (BossPhaseOver()) {
        EndSpell(1, HopperCardPhase().index, 0);
        DropExtendAndBomb();
    }
}

}  // namespace Stage11Fight
