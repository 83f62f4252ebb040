// Segmented lasers: a chain of nodes, each carrying one strip of the laser's
// image. The records live in gBulletManager's laser list.
//
// Strip ownership: the strips are derived from the laser image at spawn and
// belong to the laser's place in the list. They are released exactly once,
// by Discard, when the laser leaves the list (its dead flag, the cancel, the
// clear); moving records inside the list releases nothing. A copy of a laser
// is a view: it shares the strips and never releases them. Discard empties
// the node list, so a laser can never release its strips twice.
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
    // The node the behaviour moves, or nullptr for a laser without nodes
    // (a spawn with a node count of 0 or less makes one).
    LaserNode* Head() { return nodes.empty() ? nullptr : &nodes.front(); }

    // For the behaviours: every node but the head takes over the position,
    // speed, heading and size of the node ahead of it.
    void ShiftNodes();
    // For the behaviours: the nodes' quads from their positions, headings
    // and widths, each joined to the quad of the node ahead.
    void UpdateQuads();

    // The graze and hit test of the pass; counts the laser's frames.
    void CheckHit();
    // Every third node leaves a spark and a small score item.
    void Cancel();
    // The laser leaves the list: its strips are released and its nodes
    // destroyed (during a phase end's clear every third node leaves another
    // spark and item).
    void Discard();
};
