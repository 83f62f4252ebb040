// The later phases of stage 15's boss Wendaro: the stream cross (6), the
// closing walls (5), the second wrap attack (4), the steered streams (3),
// the black holes (2), the wandering hit point (1) and the OVERDRIVE card.
// Each reads the lap itself where the laps differ. Used by the boss hook.
#pragma once

#include "play/boss_fight.h"
#include "play/bullet.h"
#include "play/stage_hooks.h"

#include <cstdint>

// Stage 15's boss cards of these phases by their index k.
inline constexpr int32_t kStage15WallsCard = 115;            // LAP 1, phase 5
inline constexpr int32_t kStage15StreamsCard = 116;          // LAP 1, phase 3
inline constexpr int32_t kStage15HolesCard = 117;            // LAP 1, phase 2
inline constexpr int32_t kStage15PointCard = 118;            // LAP 1, phase 1
inline constexpr int32_t kStage15WallsCardLapTwo = 124;      // LAP 2, phase 5
inline constexpr int32_t kStage15StreamsCardLapTwo = 125;    // LAP 2, phase 3
inline constexpr int32_t kStage15HolesCardLapTwo = 126;      // LAP 2, phase 2
inline constexpr int32_t kStage15PointCardLapTwo = 127;      // LAP 2, phase 1
inline constexpr int32_t kStage15OverdriveCard = 160;        // LAP 2, phase 99

namespace Stage15Late {

void StreamCrossAttack(Boss& boss);       // phase 6
void ClosingWallsCard(Boss& boss);        // phase 5
void SteeredStreamsCard(Boss& boss);      // phase 3
void BlackHoleCard(Boss& boss);           // phase 2
void WanderingPointCard(Boss& boss);      // phase 1
void WanderingPointOverdrive(Boss& boss); // phase 99

// ---- Shared by these phases ----------------------------------------------

void Sound(const char* key);
// A bullet at (x, y) of an image by key, with its colour, radii and
// appearance time; the rest as every spawn of the fight starts.
BulletSpawn Shot(double x, double y, const char* imageKey, int32_t colour, double hitRadius,
                 double grazeRadius, double appearFrames);
// The boss's portrait, the cut-in of its cards.
int32_t Portrait();
// A WARPBOSS flash (param: its length) where the boss stands.
void WarpFlash(const Boss& boss, double param);
// "LVUN", a flash where the boss stands, the jump and a flash where it lands.
void WarpTo(Boss& boss, int32_t x, int32_t y, double param);
// "LVUN", the jump and one flash where it lands.
void WarpInTo(Boss& boss, int32_t x, int32_t y);
// A warp to x 96..352 and y 80..80 + yRange, x drawn first.
void WarpRandomly(Boss& boss, int32_t yRange, double param);
// Every bullet and laser cleared, the bullets turned into items.
void ClearToItems();
// One frame of a card that warps the boss to (224, y) as it is declared:
// the declaration, the 181-frame shielded intro (introEnd sets the attack's
// start values), the attack, and the card's end.
void RunWarpedCard(Boss& boss, const CardPhase& card, int32_t y, void (*introEnd)(Boss&), void (*attack)(Boss&));

}  // namespace Stage15Late

namespace Stage15Late {

// The two-stage start of the last two cards: held (the clock standing at
// the card's time) while the boss warps in, then declared with two cut-ins
// and shielded for 180 frames; `ready` sets the attack's start values.
struct HeldCard {
    CardPhase card;
    bool fullWarp;       // a flash where the boss stood too
    int32_t warpY;
    bool freezesBonus;
    void (*ready)(Boss&);
};
// One frame of the held start (step 0) and, from the frame it ends, of the
// declared one (step 1). True while either runs.
bool RunHeldCardStart(Boss& boss, const HeldCard& held);

}  // namespace Stage15Late

namespace Stage15Late {

// The hit points one stage of the wandering card puts up: their starting
// angles in degrees.
struct PointStage {
    int32_t count;
    int32_t angles[5];
};
// The values of the wandering card's attack (phase 1 on either lap, or the
// OVERDRIVE card): the machine's param, the knife groups' count and step
// and their four images, and the stages 1 to 3 and the last.
struct PointAttack {
    double machineParam;
    int32_t count, step;
    const char* knives[4];
    int32_t colours[4];
    PointStage stages[3];
    int32_t lastStage;
    PointStage last;
};
// One attack frame of the wandering card.
void RunPointAttack(Boss& boss, const PointAttack& attack);

}  // namespace Stage15Late
