// The phases of stage 1's fights, shared by both laps: each takes the
// values in which the laps differ. Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"

#include <cstdint>

// The intros: to the attacks' place in 90 frames (the attack starts at 0),
// and to the cards' place in 180 (the attack starts at 1).
inline constexpr IntroStep kAttackIntro{true, 224.0, 180.0, 90, true, 90, true};
inline constexpr IntroStep kCardIntro{true, 224.0, 136.0, 180, true, 180, false};

// The midboss's fans of turning shots (LAP 1 phase 2, LAP 2 phase 3).
struct MidbossAttackValues {
    const LifeGauge* gauge;
    int32_t gaugeMode;
    int32_t fanPeriod;
    int32_t firstSortUntil;  // the frame up to which the first sort is fired
    double turnRate;
    int32_t cycleEnd;
    int32_t cycleRestart;
    void (*drop)();
};

// The boss's rings of standing shots (phases 4 and 2).
struct RingAttackValues {
    double speedLimit;
    int32_t wanderFrom;
};

// A turret's place.
struct TurretPlace {
    int32_t x, y;
};

// The lights card: turrets that fire at a marked point (phase 3).
struct LightsCardValues {
    CardPhase card;
    const TurretPlace* turrets;
    int32_t turretCount;
    int32_t fanPeriod;
    bool twinFans;           // two curving fans at once; otherwise one, straight, alternating
};

// The swarm card: bullets strewn over the field that steer to a mark
// (phase 1, the last).
struct SwarmCardValues {
    CardPhase card;
    int32_t swarmPeriod;
    int32_t tries;
    bool secondPoint;        // a passing try places its bullet at a new point
    int32_t fanPeriod;
    int32_t fanCount;
    int32_t fanStep;
};

// The phases.
void MidbossAttack(Boss& boss, const MidbossAttackValues& values);
void MidbossExit(Boss& boss, bool keepsBonus);
void MidbossWiresCard(Boss& boss);
// The first boss phase; its intro shields the boss on every frame only when
// asked (else the dialogue's hold has left it invulnerable).
void BossSingleRingAttack(Boss& boss, const RingAttackValues& values, bool introShields);
void BossDoubleRingAttack(Boss& boss, const RingAttackValues& values);
void BossLightsCard(Boss& boss, const LightsCardValues& values);
void BossSwarmCard(Boss& boss, const SwarmCardValues& values);
void BossOverdriveCard(Boss& boss);


// The radii of the fights' shots: plain ones, and the larger shots that spin.
inline constexpr double kPlainHitRadius = 3.0;
inline constexpr double kPlainGrazeRadius = 4.5;
inline constexpr double kLargeHitRadius = 3.5;
inline constexpr double kLargeGrazeRadius = 5.25;
inline constexpr int32_t kSpinSpeed = 150;


// The player's place noted in vars[slot] and vars[slot + 1] (vars[slot - 1]
// cleared) with a flash there; then the noted point made the mark in
// vars[to] and vars[to + 1], with the closing lights for `lifetime` frames.
void NotePlayer(Boss& boss, int32_t slot);
void MarkNotedPoint(Boss& boss, int32_t to, int32_t from, int32_t lifetime);
// The turrets' mark far off the field: they fall silent.
void LiftMark(Boss& boss);
// The lights cards' cycle: the player noted at f = 300, marked at 390 for
// 180 frames, the mark lifted from 570 on.
void WatchPlayer(Boss& boss, int32_t f);
// The slant at which the boss's standing shots and turrets leave their
// place: -135 degrees, or +135 while vars[2] is set.
double ShotSlant(const Boss& boss);
// A turret of kind "SHOOTER".
void PlaceTurret(const Boss& boss, const TurretPlace& place, int32_t image, int32_t colour);
