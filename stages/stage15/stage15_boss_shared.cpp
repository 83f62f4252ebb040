// Stage 15's boss: the phase table and the steps its phases share.
#include "stages/stage15/stage15_boss_shared.h"

#include "play/boss.h"
#include "play/effect.h"
#include "services/registries.h"
#include "stages/common/stage_common.h"
#include "stages/common/stage_sound.h"

#include <iterator>

namespace Stage15Fight {

namespace {

constexpr int32_t kWarpLayer = 3;
constexpr int32_t kAttackIntroFrames = 90;
constexpr int32_t kCardIntroFrames = 180;
constexpr double kCardBody = 0.0;

constexpr AttackPhase kAttackShape{0, 0, 1};

// phase, k, HP, time, body radius, card bonus, warp.
constexpr BossPhaseRow kPhases[] = {
    {10, {-1, -1}, {800, 1000}, 60, kBossBodyRadius, {0, 0}, {false, 0, 0}},
    {9, {kBoxCard, kBoxCardLapTwo}, {700, 700}, 70, kCardBody, {20000000, 25000000}, {true, 224, 240}},
    {8, {-1, -1}, {1000, 1000}, 60, kBossBodyRadius, {0, 0}, {true, 224, 166}},
    {7, {kWindCard, kWindCardLapTwo}, {1000, 1000}, 70, kCardBody, {22000000, 27000000}, {true, 224, 136}},
    {6, {-1, -1}, {600, 600}, 60, kBossBodyRadius, {0, 0}, {false, 0, 0}},
    {5, {kClosingWallsCard, kClosingWallsCardLapTwo}, {800, 700}, 70, kCardBody, {24000000, 29000000},
     {true, 224, 106}},
    {4, {-1, -1}, {1000, 1000}, 60, kBossBodyRadius, {0, 0}, {true, 224, 166}},
    {3, {kSteeredCard, kSteeredCardLapTwo}, {800, 800}, 70, kCardBody, {26000000, 31000000}, {true, 224, 136}},
    {2, {kBlackHoleCard, kBlackHoleCardLapTwo}, {9999, 9999}, 75, kBossBodyRadius, {40000000, 80000000},
     {true, 224, 240}},
    {1, {kWanderingHitCard, kWanderingHitCardLapTwo}, {3750, 3750}, 200, kBossBodyRadius,
     {50000000, 100000000}, {true, 224, 166}},
    {99, {kOverdriveCard, kOverdriveCard}, {3750, 3750}, 99, kBossBodyRadius, {9999999999ull, 9999999999ull},
     {true, 224, 166}},
};

}  // namespace

const BossPhaseRow* BossPhase(int32_t phase)
{
    // A linear search by phase number; callers must handle nullptr for a phase that is not in the
    // table.
    for (const BossPhaseRow& row : kPhases) {
        if (row.phase == phase)
            return &row;
    }
    return nullptr;
}

int32_t LapValue(const int32_t (&values)[2])
{
    // Column 0 is for the first lap, column 1 for lap two.
    return values[LapTwo() ? 1 : 0];
}

int32_t CardOf(int32_t phase)
{
    const BossPhaseRow* row = BossPhase(phase);
    // Returns -1 for a phase not in the table; attack rows also hold -1 in both columns.
    return row ? LapValue(row->card) : -1;
}

int32_t Portrait()
{
    return gImageRegistry.Get("WENDAROPIC");
}

void WarpFlash(double x, double y, double flashFrames)
{
    gEffectManager.Spawn(x, y, "WARPBOSS", gImageRegistry.Get("WHITE"), kWarpLayer, flashFrames, 0);
}

void Warp(Boss& boss, int32_t x, int32_t y, double flashFrames, bool fromFlash)
{
    PlaySound("LVUN");
    // With fromFlash, the old place flashes before the boss moves; the new place always flashes.
    if (fromFlash)
        WarpFlash(boss.x, boss.y, flashFrames);
    boss.x = x;
    boss.y = y;
    WarpFlash(boss.x, boss.y, flashFrames);
}

void LeaveField(Boss& boss)
{
    WarpFlash(boss.x, boss.y);
    // Only y changes, so the boss keeps its x while it sits far above the field.
    boss.y = -9999;
}

namespace {

void WarpAsTheTableSays(Boss& boss)
{
    const BossPhaseRow* row = BossPhase(boss.phasesLeft);
    // Rows whose warp flag is false leave the boss where it is.
    if (row && row->warp.warps)
        Warp(boss, row->warp.x, row->warp.y);
}

}  // namespace

void StartBossAttack(Boss& boss)
{
    const BossPhaseRow* row = BossPhase(boss.phasesLeft);
    if (!row)
        return;
    AttackPhase phase = kAttackShape;
    phase.hp = LapValue(row->hp);
    phase.time = row->time;
    // Phase 10 starts with no bonus; every other row carries the boss's running bonus.
    const uint64_t bonus = row->phase == 10 ? 0 : static_cast<uint64_t>(boss.bonus);
    StartAttack(&kPairGauge, phase, bonus);
    WarpAsTheTableSays(boss);
}

void DeclareBossCard(Boss& boss, bool gaugeAlways)
{
    const BossPhaseRow* row = BossPhase(boss.phasesLeft);
    if (!row)
        return;
    const int32_t lap = LapTwo() ? 1 : 0;
    const CardPhase card{row->card[lap], row->hp[lap], row->time, row->bonus[lap], row->bodyRadius,
                         kBossShotRadius};
    DeclareSpellCard(card, Portrait(), gaugeAlways);
    WarpAsTheTableSays(boss);
}

bool RunAttackIntro(Boss& boss)
{
    boss.invulnerable = 1;
    // Increments before the check, so starting from 0 it returns true on the 90th call and leaves
    // phaseFrame at 0 for the attack. It also clears chargeStarted.
    ++boss.phaseFrame;
    if (boss.phaseFrame < kAttackIntroFrames)
        return false;
    boss.moving = 0;
    boss.phaseStep = 3;
    boss.chargeStarted = 0;
    boss.phaseFrame = 0;
    return true;
}

bool RunCardIntro(Boss& boss)
{
    boss.invulnerable = 1;
    bool ends = false;
    // Unlike RunAttackIntro, this checks before incrementing, so starting from 0 it hands over on
    // the 181st call, and the attack's first frame sees phaseFrame 1.
    if (boss.phaseFrame >= kCardIntroFrames) {
        boss.moving = 0;
        boss.phaseStep = 3;
        boss.phaseFrame = 0;
        boss.facing = 0;
        ends = true;
    }
    ++boss.phaseFrame;
    return ends;
}

void EndBossCard(const Boss& boss)
{
    // The first argument is 1 only when the phase is 1.
    EndSpell(boss.phasesLeft == 1 ? 1 : 0, CardOf(boss.phasesLeft), 0);
}

}  // namespace Stage15Fight
