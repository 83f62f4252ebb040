// What the phases of stage 15's boss Wendaro share: its cards, the phase
// table of both laps, the warp (it never glides), the starts of its attack
// phases and cards, their intros and ends.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"
#include "stages/common/stage_sound.h"

#include <cstdint>

namespace Stage15Fight {

// The boss's spell cards by their index k (save cells 2k and 2k + 1).
inline constexpr int32_t kBoxCard = 113;             // LAP 1, phase 9
inline constexpr int32_t kWindCard = 114;            // LAP 1, phase 7
inline constexpr int32_t kClosingWallsCard = 115;    // LAP 1, phase 5
inline constexpr int32_t kSteeredCard = 116;         // LAP 1, phase 3
inline constexpr int32_t kBlackHoleCard = 117;       // LAP 1, phase 2
inline constexpr int32_t kWanderingHitCard = 118;    // LAP 1, phase 1
inline constexpr int32_t kBoxCardLapTwo = 122;       // LAP 2, phase 9
inline constexpr int32_t kWindCardLapTwo = 123;      // LAP 2, phase 7
inline constexpr int32_t kClosingWallsCardLapTwo = 124;
inline constexpr int32_t kSteeredCardLapTwo = 125;
inline constexpr int32_t kBlackHoleCardLapTwo = 126;
inline constexpr int32_t kWanderingHitCardLapTwo = 127;
inline constexpr int32_t kOverdriveCard = 160;       // LAP 2, phase 99

// Where the boss warps to when a phase starts.
struct WarpTarget {
    bool warps;
    int32_t x, y;
};

// One row of the phase table; [0] LAP 1, [1] LAP 2.
struct BossPhaseRow {
    int32_t phase;
    int32_t card[2];      // k, or -1 for an attack phase
    int32_t hp[2];
    int32_t time;
    double bodyRadius;
    uint64_t bonus[2];    // a card's bonus (attack phases keep the running bonus)
    WarpTarget warp;
};

// The row of a phase (10 .. 1, or 99); nullptr for any other value.
const BossPhaseRow* BossPhase(int32_t phase);
// The row's value for the running lap.
int32_t LapValue(const int32_t (&values)[2]);
// The card k of the phase on the running lap, -1 for an attack phase.
int32_t CardOf(int32_t phase);

// A warp: "LVUN", a WARPBOSS where the boss stands (unless fromFlash is
// false), the jump, and a WARPBOSS where it lands.
void Warp(Boss& boss, int32_t x, int32_t y, double flashFrames = 60.0, bool fromFlash = true);
// The boss leaves the field: a WARPBOSS where it stands, and it is put at
// y -9999 (x stays). It is still present: its timer runs.
void LeaveField(Boss& boss);
// The WARPBOSS flash alone at (x, y).
void WarpFlash(double x, double y, double flashFrames = 60.0);

// The first frame of an attack phase: the default gauge, the phase begun
// (bonus 0 in the first phase, else the running bonus), then the warp of
// the table.
void StartBossAttack(Boss& boss);
// The first frame of a card: declared (the whole-width gauge only in spell
// practice, or always when gaugeAlways), then the warp of the table.
void DeclareBossCard(Boss& boss, bool gaugeAlways = false);

// The attack phases' intro: shielded, the frame counted first; after 90
// frames the attack step begins at 0 with the charge latch cleared and
// the shield kept. True in that frame.
bool RunAttackIntro(Boss& boss);
// The cards' intro: shielded; at frame 180 the attack step begins with the
// boss still, the shield kept, then the frame counts (the attack starts at
// 1). True in that frame.
bool RunCardIntro(Boss& boss);

// A card's end: its capture cell and the score ring; the last phase ends
// the fight.
void EndBossCard(const Boss& boss);

// ---- Phases 10 to 7, and the looping lasers of phase 4 -------------------------

// 10: corner fans, curling rings and, below 500 hit points, gears.
void GearPhase(Boss& boss);
// 9: the box whose walls wrap the bullets.
void BoxCard(Boss& boss);
// 8 and 4: lasers that loop round the edges, restarting at 700 and 400.
void LoopingLaserPhase(Boss& boss);
// 7: the inertia wind.
void WindCard(Boss& boss);

// The boss's portrait in the cut-in.
int32_t Portrait();

}  // namespace Stage15Fight
