// The phases of stage 3's fight, shared by both laps: each takes the values
// in which the laps differ. Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/bullet.h"
#include "play/stage_hooks.h"

#include <cstdint>

// Holvina's attack (phase 5): fans that turn a little per volley, then a
// double spiral aimed at the player.
struct SpiralAttackValues {
    int32_t fanUntil;   // fans from f = 180 up to this frame
    int32_t fanPeriod;
    int32_t fanCount;
    int32_t fanStep;
    double fanSpeed;
    double fanTurn;     // added to the fans' heading per volley
    int32_t spiralUntil;  // spiral from f = 300 up to this frame
    double spiralSpeed;
    double spiralSlowest;
};

// Holvina's card (phase 4): falling columns, then a fan of straight beams.
struct ColumnsCardValues {
    CardPhase card;
    int32_t columnCount;
    int32_t columnGap;
    int32_t beamCount;
    int32_t beamStep;
    double beamSpeed;
    int32_t beamNodes;
    int32_t beamStripWidth;
};

// Ternia's attack (phase 3): volleys whose interval shrinks until the boss
// wanders and the cycle starts again.
struct VolleyAttackValues {
    int32_t hp;
    double firstInterval;
    double lastInterval;  // no volley once the interval is below this
    double intervalStep;
    int32_t arms;         // arms 360 / arms apart
    int32_t pairs;
    double pairSpeed;
    double pairSlowing;   // per pair
    int32_t ringCount;
    int32_t ringStep;
};

// A window of frames (first < f <= last) in which the bells fall every
// `period` frames.
struct BellWindow {
    int32_t first, last, period;
};

// Ternia's card (phase 2): bells that fall from the top of the field.
struct BellsCardValues {
    CardPhase card;
    BellWindow windows[2];
    int32_t windowCount;
    double speedLimit;
    int32_t cycleEnd;
};

// The pair's card (phase 1, the last): sight lines above the boss and orbs
// that burst.
struct SightsCardValues {
    CardPhase card;
    const char* lineKind;  // "SET" or "SETR"
    int32_t lineRounds;
    int32_t lineTurns;     // 1: param 0 only; 2: param 0, then 1
    int32_t orbs;          // 1 aimed, or 3 spread 60 degrees apart
};

// The phases.
void HolvinaSpiralAttack(Boss& boss, const SpiralAttackValues& values);
void HolvinaColumnsCard(Boss& boss, const ColumnsCardValues& values);
void TerniaVolleyAttack(Boss& boss, const VolleyAttackValues& values);
void TerniaBellsCard(Boss& boss, const BellsCardValues& values);
void SistersSightsCard(Boss& boss, const SightsCardValues& values);
void SistersOverdriveCard(Boss& boss);

// ---- Shared by the phases ----------------------------------------------------

// The sisters' cards come in to their place in 180 frames (the attack
// starts at 1).
inline constexpr IntroStep kSistersCardIntro{true, 224.0, 136.0, 180, true, 180, false};

// The attacks' intro: the boss shielded and its timer held at `seconds` for
// `length` frames (the attack starts at 0). True in the frame it ends.
bool RunHeldIntro(int32_t seconds, int32_t length);

// The pair's intro (phases 1 and 99): the whole-width gauge at `hp`, a fade
// to black and back during which Holvina takes her place above Ternia; the
// declaration step follows in the frame it ends.
struct PairIntroValues {
    int32_t seconds;
    int32_t fadeOutAt;
    int32_t fadeInAt;
    int32_t fadeFrames;
    int32_t length;  // the declaration starts once f reaches it
};
void RunPairIntro(Boss& boss, const PairIntroValues& values);

// The fighters' swap in the black of a fade: boss and player placed, the
// forced movement, sprite and name.
void PlaceForSwap(Boss& boss, double x, double y);
void ChangeFighter(Boss& boss, const char* spriteKey, const char* name);

// A laser of the sight lines: a line above the boss at `heading`.
void SpawnSightLine(const Boss& boss, const char* kind, double heading, int32_t param, const char* image,
                    int32_t colour);
// An orb of kind "BRAST" from the boss.
void SpawnBurstOrb(const Boss& boss, double heading, const char* image, int32_t colour, double hitRadius);

// The stage's bullets: the plain radii, and the larger spinning shots.
inline constexpr double kPlainHitRadius = 3.0;
inline constexpr double kPlainGrazeRadius = 4.5;
inline constexpr double kSpinningHitRadius = 3.5;
inline constexpr double kSpinningGrazeRadius = 5.25;
inline constexpr int32_t kSpinSpeed = 150;
inline constexpr double kOrbHitRadius = 15.0;
inline constexpr double kOverdriveOrbHitRadius = 11.25;
