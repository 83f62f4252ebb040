// The layers of stage 16's last card and of its OVERDRIVE card: star fans
// from the start, ice fans below 3000 hit points, straight laser fans below
// 2250, turning laser fans below 1500, and everything faster once the boss
// is below 750 hit points or 30 seconds are left. Used by those two cards.
#pragma once

#include "play/stage_hooks.h"

#include <cstdint>

namespace Stage16Fight {

// A fan of growing bullets and the turn of its start angle after each.
struct GrowingFan {
    const char* imageKey;
    int32_t colour;
    uint8_t additive;
    double hitRadius, grazeRadius;
    uint8_t spins;
    int32_t param;
    double speed;
    int32_t count, step;
    double turn;
};

// A fan of lasers from the aim plus an offset.
struct LaserFan {
    int32_t count, step;
    double offset;
};

// One card's layers: each fan's period before and after the desperation
// flag, and the laser fans (a second turning fan with count 0 is left out).
struct LastCardLayers {
    GrowingFan stars;
    int32_t starPeriod, starPeriodDesperate;
    GrowingFan ice;
    int32_t icePeriod, icePeriodDesperate;
    const char* laserImageKey;
    int32_t laserColour;
    int32_t laserPeriod;
    LaserFan straight, turning, turningBack;
};

// One attack frame: the long charge, which sets both fans' start angle to
// startAngle's value, the wings at frame 90 (their param is the boss's
// phase), the layers, the frame count and the bonus check.
void RunLastCardAttack(Boss& boss, const LastCardLayers& layers, double wingsParam, double (*startAngle)(Boss&));

}  // namespace Stage16Fight
