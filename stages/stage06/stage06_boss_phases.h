// The phases of stage 6's two fights, shared by both laps: each takes the
// values in which the laps differ. Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/bullet.h"
#include "play/stage_hooks.h"
#include "stages/stage06/stage06.h"

#include <cstdint>

// Kept apart from the other stages' fights of the same names.
namespace Stage06Fight {

// ---- The midboss --------------------------------------------------------

// The warping rings (phase 3): the body radius, the frames she stands
// before the attack, and the rings of each volley (LAP 2 both styles).
struct WarpAttackValues {
    double bodyRadius;
    int32_t introFrames;
    int32_t ringCount;
    int32_t ringStep;
    bool bothStyles;
};

// The rabbit cage (phase 2): the card, the rabbits' period, acceleration
// and turn.
struct CageCardValues {
    CardPhase card;
    int32_t rabbitPeriod;
    double rabbitAccel;
    double rabbitTurn;
};

void WarpAttack(Boss& boss, const WarpAttackValues& values);
void CageCard(Boss& boss, const CageCardValues& values);
void MidbossExit(Boss& boss);

// ---- The boss -----------------------------------------------------------

// One look of a star ring and of the returning ring that goes with it.
struct StarStyle {
    int32_t starPeriod;
    int32_t starCount;
    int32_t starStep;
    const char* starImage;
    int32_t starColour;
    int32_t starParam;
    int32_t starSpin;
    int32_t returnPeriod;
    int32_t returnCount;
    int32_t returnStep;
    const char* returnImage;
    int32_t returnColour;
    int32_t returnParam;
};

// The bouncing stars (phase 6): the volley period, the stars' bounces and
// the returning ring.
struct BounceAttackValues {
    int32_t period;
    int32_t bounces;
    int32_t returnCount;
    int32_t returnStep;
    int32_t returnParam;
};

// The bursting stars (phase 4): the window's end, the cycle's end, the
// turn of the star rings a frame, and the styles taken in turn.
struct BurstAttackValues {
    int32_t windowEnd;
    int32_t cycleEnd;
    double starTurn;
    const StarStyle* styles;
    int32_t styleCount;
};

// The wrapping stars (phase 2).
struct WrapAttackValues {
    int32_t period;
    int32_t starCount;
    int32_t starStep;
    int32_t wraps;
    int32_t returnCount;
    int32_t returnStep;
    double returnTurn;  // added to the returning ring's heading
};

// The watching balls (phase 5): the card and the aimed fans.
struct BallCardValues {
    CardPhase card;
    int32_t fanPeriod;
    int32_t fanCount;
    int32_t fanStep;
};

// The spirals (phase 3): the card, the volley period, whether every
// volley is a mirrored pair, and the fans above and from 700 HP down.
struct SpiralCardValues {
    CardPhase card;
    int32_t period;
    bool alwaysPaired;
    int32_t count, step;
    int32_t lowCount, lowStep;
};

// The ceiling and the wall (phase 1, the last).
struct WallCardValues {
    CardPhase card;
    int32_t volleyPeriod;
    int32_t rounds;
    int32_t wallPeriod;
    const char* laserKind;
    int32_t lasers;
    int32_t laserNodes;
};

void BounceAttack(Boss& boss, const BounceAttackValues& values);
void BallCard(Boss& boss, const BallCardValues& values);
void BurstAttack(Boss& boss, const BurstAttackValues& values);
void SpiralCard(Boss& boss, const SpiralCardValues& values);
void WrapAttack(Boss& boss, const WrapAttackValues& values);
void WallCard(Boss& boss, const WallCardValues& values);
void OverdriveBallCard(Boss& boss);

// ---- Shared by the phases -------------------------------------------------

// A shot of the given look from the boss's place.
BulletSpawn BossShot(const Boss& boss, const char* image, int32_t colour, double hitRadius, double grazeRadius,
                     double appearFrames);
// The boss's portrait for the cut-ins.
int32_t LusaviPortrait();
// A boss card's intro: 180 frames shielded, flying to (224, 136) when it
// moves; the attack then starts at frame 1. True as it ends.
bool RunCardIntro(bool moves);
// The glow of power down both sides of the field.
void SpawnSideGlows();

}  // namespace Stage06Fight
