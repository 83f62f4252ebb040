// Segmented lasers: a chain of nodes, each carrying one strip of the laser's
// image. The records live in gBulletManager's laser list.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t kLaserCap = 5000;

struct LaserNode {
    double x = 0.0;
    double y = 0.0;
    double quad[8] = {};       // corners (x, y): rear-left, rear-right, front-left, front-right
    int32_t index = 0;         // 0 = head
    int32_t image = 0;         // this node's strip, owned by the laser
    int32_t colour = 0;        // colour index for the cancel and graze sparks
    double speed = 0.0;
    double speedLimit = 0.0;   // -1: the node's quad does not join the node ahead
    double angle = 0.0;        // radians
    double maxTurn = 0.0;      // radians
    double turned = 0.0;
    double turnRate = 0.0;     // radians per frame
    double accel = 0.0;
    double halfWidth = 0.0;
    double hitRadius = 0.0;
    double grazeRadius = 0.0;
    uint8_t inactive = 0;      // neither drawn nor tested
};

struct Laser {
    int32_t image = 0;         // the whole laser image the strips are cut from
    double angle = 0.0;        // heading at spawn, radians
    std::string behaviour;     // read by the stage's laser hook
    uint8_t uncancellable = 0;
    uint8_t additive = 0;
    int32_t age = 0;
    int32_t param = 0;
    int32_t red = 0;
    int32_t green = 0;
    int32_t blue = 0;
    double work[10] = {};      // scratch values of the stage behaviours
    uint8_t dead = 0;
    uint8_t collidable = 0;
    uint8_t trimEnds = 0;      // the first and last tenth of the nodes neither graze nor hit
    double origin[2] = {};
    std::vector<LaserNode> nodes;  // head first
    int32_t nodeCount = 0;
    uint8_t gathered = 0;
    int32_t frame = 0;
    int32_t alpha = 0;

    // The stage's laser hook (see stage_hooks.h).
    void UpdateForStage();
    // Releases the strip images of every node; the laser is about to go.
    void ReleaseStrips();
};
