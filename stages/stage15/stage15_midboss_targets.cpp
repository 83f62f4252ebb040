// The midboss's last card: after a wait with the clock standing, nine
// standing mines on a grid, two target marks circling her at the player's
// bearing and a pair of shots sent along them, while she sways across the
// field. Mines that are gone come back on the next round. Her fall leaves
// an Extend and a Bomb.
#include "stages/stage15/stage15_midboss_phases.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/item.h"
#include "services/numeric.h"
#include "services/registries.h"
#include "services/rng.h"
#include "stages/stage15/stage15_midboss.h"
#include "stages/common/stage_card_hold.h"
#include "stages/common/stage_sound.h"

#include <cmath>

namespace Stage15Fight {

namespace {

constexpr int32_t kShownHp = 750;
constexpr int32_t kWaitFrames = 180;
constexpr int32_t kPracticeWaitFrames = 30;
constexpr int32_t kIntroFrames = 180;
constexpr int32_t kLongCastPose = 4;
constexpr int32_t kShortCastPose = 3;
constexpr int32_t kChargeLayer = 2;
constexpr int32_t kMarkLayer = 7;
constexpr int32_t kRoundStart = 180;
constexpr int32_t kRoundEnd = 510;
constexpr double kMarkDistance = 96.0;

// vars[0] the player's bearing, vars[1] its turn (LAP 2), vars[2] the drawn
// heading of the marks, vars[4] the sway, vars[6] 1 from the second round.
constexpr int32_t kBearing = 0, kTurn = 1, kMarks = 2, kSway = 4, kRefill = 6;

constexpr int32_t kGridSize = 9;
constexpr double kGridX[] = {32.0, 224.0, 416.0};
constexpr double kGridY[] = {46.0, 238.0, 430.0};

double GridX(int32_t index)
{
    return kGridX[index / 3];
}

double GridY(int32_t index)
{
    return kGridY[index % 3];
}

int32_t CardIndex()
{
    return LapTwo() ? kStage15TargetCardLapTwo : kStage15TargetCard;
}

CardPhase Card()
{
    return {CardIndex(), 1000, 70, LapTwo() ? 23000000u : 18000000u};
}

void Charge(int32_t index, double frames)
{
    gEffectManager.Spawn(GridX(index), GridY(index), "POWER", 0, kChargeLayer, frames, 0);
}

bool MineGone(int32_t index)
{
    return gBulletManager.FindById(index) == nullptr;
}

void LayMine(const Boss& boss, int32_t index, bool uncancellable)
{
    BulletSpawn s = MidbossShot(boss, "MINE", 0, 22.5, 33.75, 10.0);
    s.x = GridX(index);
    s.y = GridY(index);
    s.uncancellable = uncancellable ? 1 : 0;
    s.behaviour = "MINE2";
    s.param = index;
    gBulletManager.Spawn(s);
}

void HoldClock(Boss& boss)
{
    HoldBeforeCard(boss, 70, kShownHp, gGameStatus.practice != 0 ? kPracticeWaitFrames : kWaitFrames, false);
}

// She flies in (not in spell practice) while the card is declared.
void Declare(Boss& boss)
{
    if (gGameStatus.practice == 0)
        boss.MoveTo(224.0, 166.0, kIntroFrames);
    boss.invulnerable = 1;
    if (DeclareBeforeAttack(boss, Card(), gImageRegistry.Get("PEMBAPIC"), kIntroFrames)) {
        boss.moving = 0;
        boss.vars[kBearing] = AimAtPlayer(boss.x, boss.y);
        boss.vars[kTurn] = 0.0;
    }
}

void SetMarks(Boss& boss)
{
    boss.vars[kMarks] = RngNextInt(360);
    const int32_t mark = gImageRegistry.Get("TARGET");
    for (const double heading : {boss.vars[kMarks], boss.vars[kMarks] + 180.0}) {
        const double a = heading * kDegToRad;
        gEffectManager.Spawn(boss.x + kMarkDistance * std::cos(a), boss.y + kMarkDistance * std::sin(a), "TARGET",
                             mark, kMarkLayer, heading, 0);
    }
    boss.facing = 0;
    if (boss.vars[kRefill] != 1.0)
        return;
    for (int32_t i = 0; i < kGridSize; ++i)
        if (MineGone(i))
            LayMine(boss, i, LapTwo());
}

void FireAlongMarks(const Boss& boss)
{
    PlaySound("SHOT");
    BulletSpawn s = MidbossShot(boss, "DANGANB", 5, 3.0, 4.5, 2.0);
    s.angle = boss.vars[kMarks] + boss.vars[kBearing] + boss.vars[kTurn];
    s.speed = 2.0;
    s.additive = 1;
    gBulletManager.SpawnFan(s, 2, 180);
}

void EndRound(Boss& boss)
{
    boss.phaseFrame = kRoundStart;
    for (int32_t i = 0; i < kGridSize; ++i)
        if (MineGone(i))
            Charge(i, 60.0);
    boss.vars[kRefill] = 1.0;
}

void Sway(Boss& boss)
{
    boss.x = ToInt32(224.0 + 128.0 * std::sin(0.3 * boss.vars[kSway] * kDegToRad));
    boss.vars[kSway] += 1.0;
}

void TargetAttack(Boss& boss)
{
    if (StartCharge(true)) {
        boss.facing = kLongCastPose;
        for (int32_t i = 0; i < kGridSize; ++i)
            Charge(i, 120.0);
    }
    boss.vars[kBearing] = AimAtPlayer(boss.x, boss.y);
    if (LapTwo())
        boss.vars[kTurn] -= 1.0;
    const int32_t f = boss.phaseFrame;
    if (f == 120) {
        PlaySound("BVUN");
        for (int32_t i = 0; i < kGridSize; ++i)
            LayMine(boss, i, !LapTwo());
        boss.facing = 0;
    }
    if (f == 180 || f == 300) {
        PlaySound("CONS");
        boss.chargeShort = 1;
        boss.facing = kShortCastPose;
    }
    if (f == 240)
        SetMarks(boss);
    if (f == 390)
        FireAlongMarks(boss);
    ++boss.phaseFrame;
    if (boss.phaseFrame == kRoundEnd)
        EndRound(boss);
    if (boss.phaseFrame >= kRoundStart)
        Sway(boss);
    boss.CheckBonusLoss();
}

}  // namespace

void MidbossTargetCard(Boss& boss)
{
    if (boss.phaseStep == 0)
        HoldClock(boss);
    // The hold's last frame declares the card.
    if (boss.phaseStep == 1)
        Declare(boss);
    else if (boss.phaseStep == 3)
        TargetAttack(boss);
    if (BossPhaseOver()) {
        EndSpell(1, CardIndex(), 0);
        DropBossItem(320, 180, ItemKindExtend, gImageRegistry.Get("EXTENDITEM"));
        DropBossItem(128, 180, ItemKindBomb, gImageRegistry.Get("BOMBITEM"));
    }
}

}  // namespace Stage15Fight
