// The phases of stage 9's fight, shared by both laps: each takes the values
// in which the laps differ. Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/bullet.h"
#include "play/stage_hooks.h"
#include "stages/stage09/stage09.h"

#include <cstdint>

// Kept apart from the other stages' fights of the same names.
namespace Stage09Fight {

// ---- The talisman rings between the cards ---------------------------------

// One volley: two rings of talismans turning opposite ways out of a
// shrinking circle round the boss.
struct TalismanVolley {
    int32_t period;       // a volley on frames past 60 that are multiples
    int32_t count;        // talismans per ring, `step` degrees apart
    int32_t step;
    const char* image1;
    int32_t colour1;
    const char* image2;
    int32_t colour2;
    bool paramBySide;     // the second ring's talismans get param 1
    const char* behaviour;
    double speed;
    double speedGrowth;   // added to the speed after every volley
    double speedLimit;
    double turnRate;      // degrees a frame; the second ring turns the other way
    double accel;
};

// A phase between the cards: its values, the gauge of its first frame
// (none: the gauge stays), whether it keeps the bonus on the field, its
// entry (60 frames, or 180 with the revival), and the fire rings.
struct RingPhaseValues {
    AttackPhase phase;
    const LifeGauge* gauge;
    bool keepsBonus;
    bool fliesIn;         // the first phase: in from beyond the left edge
    bool waitsForTalk;    // the phase after the mid-fight dialogue
    bool revives;
    int32_t fireRings;    // 0, 1 (LAP 1) or 2 (LAP 2)
    TalismanVolley volley;
};
void RingPhase(Boss& boss, const RingPhaseValues& values);

// ---- The cards -------------------------------------------------------------

// A card's skeleton: its declaration (the whole-width gauge always, or only
// in practice), its entry (a move to (224, y) in every play or only in
// practice), its attack step, and after its end the boss out of sight; the
// first card also drops an extra life and opens the mid-fight dialogue.
struct CardValues {
    CardPhase card;
    bool gaugeAlways;
    bool movesAlways;
    double moveY;
    bool firstCard;
    void (*attack)(Boss&);
};
void Card(Boss& boss, const CardValues& values);

// The attack steps of the four cards in the middle of the fight; each
// counts its own frames.
void SparkAttack(Boss& boss);
void PhoenixAttack(Boss& boss);
void FrogAttack(Boss& boss);
void WallAttack(Boss& boss);

// The last card: a revival of 241 frames, then the card's own 180-frame
// intro, then the bell.
void BellCard(Boss& boss, const CardPhase& card);

// The OVERDRIVE card (LAP 2, spell practice only).
void FeratOverdrive(Boss& boss);

// ---- Shared by the phases --------------------------------------------------

// The boss's portrait in the cut-ins.
int32_t FeratPortrait();
// The revival: the spell frame and name come back (the effects' param
// given) and power gathers at (x, y).
void SpawnRevivalEffects(double param, double x, double y);
// A shot from the boss's place with the given look.
BulletSpawn BossShot(const Boss& boss, const char* image, int32_t colour, double hitRadius, double grazeRadius,
                     double appearFrames);
// The boss's heading to the player, in degrees.
double AimFromBoss(const Boss& boss);
// The winged object behind the boss for this phase (sound and effect).
void SpawnWingedObject(const Boss& boss);
// The long charge with the given pose; the latch is set too when asked.
void ChargeLong(Boss& boss, int32_t pose, bool latch);
// The red line sweeping down and its hidden wall of 53 fire bullets.
void SpawnRowWall(const char* image, int32_t colour);
// The red line sweeping left and its hidden column of `count` fire bullets.
void SpawnColumnWall(const char* image, int32_t colour, int32_t count);
// One volley of the sword fans: for j = 0 .. fans - 1 (and each of the
// `limits` speed limits), 4 swords a fan at heading(j).
struct SwordVolley {
    const char* image;
    int32_t colour;
    int32_t fans;
    int32_t jStep;
    int32_t limits;
    double limit;       // the first limit; each next is 0.5 more
    double sign;        // +1: var 0 + var 1 + var 2 + j; -1: var 0 - var 1 - var 2 - j
};
void FireSwords(const Boss& boss, const SwordVolley& volley);

}  // namespace Stage09Fight
