// The flying heads of stage 14's boss cards: what the four kinds share. Each
// head watches the player with a light; while the player stands in it a
// detection gauge fills, and a full gauge ends the play at once.
#pragma once

#include "play/effect.h"

#include <cstdint>

namespace Stage14Heads {

inline constexpr double kGaugeFull = 100.0;

bool OnLapTwo();
// While the boss's spell card runs; every head dies in the first run after.
bool SpellRuns();
void DieWithTheSpell(Effect& e);

// The direction from the head to the player, in radians 0..2 pi, and in
// degrees.
struct Aim {
    double rad;
    double deg;
};
Aim AimFrom(const Effect& e);
// The angle at the player from a point, in degrees (not wrapped).
double DegreesToPlayerFrom(double x, double y);

// The gauge is emptied while the player is hit, dying, bombing or
// invincible.
void ResetIfSpared(double& gauge);
// A gain up to the full gauge, which ends the play; scratch[5] marks the
// player as seen.
void Gain(Effect& e, double& gauge, double gain);
// A loss down to 0; the player is no longer seen.
void Lose(Effect& e, double& gauge, double loss);
void Drain(double& gauge, double loss);

// The gauge in numbers above the player: "gauge / 100".
void DrawGaugeNumbers(double gauge);
// The light's blend and colour (red while the player is seen), and the
// resets after it.
void BeginLight(const Effect& e, int32_t alpha);
void EndLight();
// A light image pivoted at the head about (pivotX, 0).
void DrawPivotedLight(const Effect& e, const char* key, int32_t pivotX, double scale, double angle);

// Every player shot but the bomb's light within 30 pixels is stopped.
void AbsorbShots(const Effect& e);
// The frame counts, and every 15th frame the next cell.
void AdvanceHead(Effect& e);
// The head's cell, facing d degrees (row 0 before the head faces at all),
// then the red field when the gauge is full.
void DrawHead(const Effect& e, bool facing, double d, double gauge);
// Rises one pixel a frame in the frames 0..59.
void Rise(Effect& e);

// The standing trail of the chasing heads, from frame 121 every third.
void DropTimeBullet(const Effect& e, const Aim& aim);
// The chasing heads lunge at the player in swells of 180 frames, resting 60.
void Chase(Effect& e, const Aim& aim);
// A straight laser from (x, y) heading `deg` degrees.
void FireLaser(double x, double y, double deg);
// The two laser origins 10 pixels to either side of the head, across the
// line to the player: k 0 and 180.
void LaserOrigin(const Effect& e, const Aim& aim, int32_t k, double& x, double& y);

// The orbiting heads (HEAD2, HEAD3): the entry with the shared gauge
// emptied, and the fly-out along the param angle from frame 120.
void EnterAndFlyOut(Effect& e);

void RunChaserWithCone(Effect& e);    // HEAD1
void RunRayHead(Effect& e);           // HEAD2
void RunSweepingHead(Effect& e);      // HEAD3
void RunChaserWithAura(Effect& e);    // HEAD4

}  // namespace Stage14Heads
