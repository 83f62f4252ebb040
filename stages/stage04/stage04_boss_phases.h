// The phases of stage 4's fight, shared by both laps: each takes the values
// in which the laps differ. Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/stage_hooks.h"

#include <cstdint>

// The hopping rabbits of the first phase: a low one every lowPeriod frames
// and one in each half of the upper field every highPeriod; on LAP 2 they
// come from both sides.
struct RabbitAttackValues {
    int32_t lowPeriod;
    int32_t highPeriod;
    bool bothSides;
};

// The bouncing moon: its speed limit, heading, look and which moon it is
// (param 0 or 1).
struct MoonValues {
    double speedLimit;
    double heading;
    const char* image;
    int32_t colour;
    int32_t param;
};

// The rabbit rings around a moon: a first ring of firstCount rabbits
// (radius and orbit 48), then `rings` rings of countBase + countStep x i
// rabbits on radius radiusBase + radiusStep x i, each orbiting at
// 112 + 64 i, alternating in look and sense from the even i.
struct RabbitRingValues {
    int32_t firstCount;
    const char* firstImage;
    int32_t firstColour;
    double firstTurn;
    int32_t rings;
    int32_t countBase, countStep;
    double radiusBase, radiusStep;
    const char* evenImage;
    const char* oddImage;
    int32_t colour;
    double evenTurn;   // the odd rings turn the other way
    double scale;      // 0: they circle moon 0; 1: moon 1
};

// The moon card (phase 4).
struct MoonCardValues {
    CardPhase card;
    MoonValues moon;
    RabbitRingValues rings;
};

// The poison fans (phase 3): one fan a volley that alternates sort every
// cycle, or both sorts at once.
struct PoisonAttackValues {
    int32_t hp;
    bool twinFans;
    int32_t bounces;
    bool killOffscreen;
};

// The laser card (phase 2): one laser fan that alternates every cycle, or
// both at once; then two windows of spinning fans, the second one
// turned by secondOffset. With a curveStep the fans step their heading by
// it every volley (the second window the other way) and curve.
struct LaserCardValues {
    CardPhase card;
    bool twinLasers;
    int32_t bounces;
    int32_t fanCount;
    int32_t fanStep;
    double fanSpeed;
    double maxTurn;
    double turnRate;   // the second window turns the other way
    double curveStep;
    double secondOffset;
};

// The orbit card (phase 1, the last): paired rings of MOON shots that start
// on an orbit of firstRadius, 18.75 closer each volley.
struct OrbitCardValues {
    CardPhase card;
    double firstRadius;
    int32_t ringCount;
    double accel;
    bool chargeFaces;  // the long charge also turns the boss to face 4
};

// The phases.
void RabbitAttack(Boss& boss, const RabbitAttackValues& values);
void MoonCard(Boss& boss, const MoonCardValues& values);
void PoisonAttack(Boss& boss, const PoisonAttackValues& values);
void LaserCard(Boss& boss, const LaserCardValues& values);
void OrbitCard(Boss& boss, const OrbitCardValues& values);
void OverdriveCard(Boss& boss);

// Shared by the phases.
inline constexpr double kSolkaShotHitRadius = 14.0;
inline constexpr double kSolkaShotGrazeRadius = 21.0;
inline constexpr int32_t kSolkaSpinSpeed = 150;
inline constexpr int32_t kFadeLayer = 8;
inline constexpr int32_t kFadeFrames = 120;

// One sort of the shots or lasers a fan is made of.
struct ShotSort {
    const char* image;
    int32_t colour;
    double turnRate;
};

// The boss's place as the spawns take it.
inline double BossX(const Boss& boss)
{
    return boss.x;
}
inline double BossY(const Boss& boss)
{
    return boss.y;
}

// The boss's portrait for the cut-ins.
int32_t SolkaPortrait();
// A moon at the boss, then its rabbit rings, all from the boss's place;
// vars[2] is the rings' start and heading.
void SpawnMoonAndRabbits(const Boss& boss, const MoonValues& moon, const RabbitRingValues& rings);
// The moon cards' intro: to (224, 240) in 180 frames, the attack from f = 1
// with a new start for the rings and moon 0's place cleared. True as it ends.
bool RunMoonIntro(Boss& boss);
// In the black of a fade: the boss and the player put at their places.
void PlaceForFade(Boss& boss, double bossY);
// A whole-screen fade effect ("FADEIN" or "FADEOUT") over 120 frames.
void SpawnFade(const char* kind);
