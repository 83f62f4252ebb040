// The phases of stage 10's two fights, shared by both laps: each takes the
// values in which the laps differ. Used by the boss hook only.
#pragma once

#include "play/boss_fight.h"
#include "play/bullet.h"
#include "play/stage_hooks.h"
#include "stages/stage10/stage10.h"

#include <cstdint>

// Kept apart from the other stages' fights of the same names.
namespace Stage10Fight {

// ---- The robot midboss ----------------------------------------------------

// One ring of a volley: its count and step.
struct Ring {
    int32_t count;
    int32_t step;
};

// The robot's three phases on one lap: the rings of each, the red ring's
// period in phase 2, the bursts' slow period and the toggle's period in
// phase 1, and the swings (amplitude and rate of the driving angle).
struct MidbossValues {
    Ring whirl;
    Ring pair;
    int32_t redPeriod;
    int32_t slowPeriod;
    int32_t togglePeriod;
    double swingRate;       // phases 3 and 2: degrees per driving degree
    double burstSwing;      // phase 1: the swing's amplitude
    double burstSwingRate;  // phase 1: degrees per driving degree
};

void WhirlAttack(Boss& boss, const MidbossValues& values);
void PairAttack(Boss& boss, const MidbossValues& values);
void BurstAttack(Boss& boss, const MidbossValues& values);

// ---- Dalme ------------------------------------------------------------------

// A phase's time and the lap's spell card of it (k).
struct Lap {
    bool two;
    int32_t openingTime;  // phase 7's seconds
    CardPhase rootCard;   // phase 6
    CardPhase ringCard;   // phase 4
    CardPhase latticeCard;  // phase 2
    CardPhase sphereCard;   // phase 1
};

void CurveAttack(Boss& boss, const Lap& lap);   // phase 7
void RootCard(Boss& boss, const Lap& lap);      // phase 6
void SpiralAttack(Boss& boss, const Lap& lap);  // phase 5
void RingCard(Boss& boss, const Lap& lap);      // phase 4, LAP 1
void BorderCard(Boss& boss, const Lap& lap);    // phase 4, LAP 2
void FourColourAttack(Boss& boss, const Lap& lap);  // phase 3
void LatticeCard(Boss& boss, const Lap& lap);   // phase 2
void SphereCard(Boss& boss, const Lap& lap);    // phase 1
void LatticeOverdriveCard(Boss& boss);          // phase 99

// ---- Shared by the boss's phases ---------------------------------------------

// A variable used as a switch: 0 becomes 1, anything else 0.
inline void Toggle(double& v)
{
    v = v == 0.0 ? 1.0 : 0.0;
}

// The heading from the boss to the player, in degrees.
double BossAim(const Boss& boss);
// A curving laser of the given look from (x, y): additive, 20 nodes of
// 16 x 256, half width 5, hit 2.5, graze 10, collidable, cancellable.
LaserSpawn CurvingLaser(double x, double y, const char* image, int32_t colour, const char* kind);
// A standing beam at (x, y): uncancellable, additive, half width 2, not yet
// collidable, cells of 40 x 256.
LaserSpawn Beam(double x, double y, double angle, const char* image, int32_t colour, const char* kind,
                int32_t param, int32_t nodes);
// A fan of pink orbs from the boss.
void PinkOrbFan(const Boss& boss, int32_t count, int32_t step, double angle, double speed, double speedLimit,
                double accel, double maxTurn = 0.0, double turnRate = 0.0);
// A root on layer 7 whose image is given by key; turn in radians.
void Root(double x, double y, const char* image, double turn);
// A card's first frame: the card declared with Dalme's cut-in.
void DeclareDalmeCard(Boss& boss, const CardPhase& card);
// A card's intro: 180 frames shielded while flying to (x, y); true as it
// ends (the attack then starts at frame 1).
bool CardIntro(double x, double y);
// A card's attack frame: the long charge, the pattern, the count, the bonus
// test and the end with the ring of items.
void RunCardAttack(Boss& boss, const CardPhase& card, void (*pattern)(Boss&, int32_t, const Lap&), const Lap& lap,
                   void (*end)(const CardPhase&));
void EndCard(const CardPhase& card);
// From frame `from` the boss wanders near the player; once f has passed
// `after` and the boss stands, f goes back to `to`. True then.
bool CycleAfterWander(Boss& boss, int32_t from, int32_t after, int32_t to);

}  // namespace Stage10Fight
