// Lasers: the node chain the behaviours move, and the end of a laser.
#include "play/laser.h"

#include "play/boss.h"
#include "play/cancel_drops.h"
#include "play/player.h"
#include "platform/kit.h"

#include <cmath>

namespace {

// Written out as the quads have always used them: ten-digit doubles, not the
// single-precision turns of services/numeric.h.
constexpr double kPi = 3.141592654;
constexpr double kHalfPi = 1.570796327;
constexpr double kThreeHalfPi = 4.712388981;
constexpr double kHalfLength = 3.5;

bool EveryThird(const LaserNode& node)
{
    return node.index % 3 == 0;
}

// The cosine and sine of an angle, taken once for the corners that share it.
struct Turn {
    double c;
    double s;
};

Turn TurnOf(double angle)
{
    return {std::cos(angle), std::sin(angle)};
}

// x, y of a corner: from the centre along `along` by kHalfLength, then
// across by the node's half width at `across`.
void Corner(const LaserNode& n, const Turn& along, const Turn& across, double* out)
{
    out[0] = n.x + kHalfLength * along.c + n.halfWidth * across.c;
    out[1] = n.y + kHalfLength * along.s + n.halfWidth * across.s;
}

}  // namespace

void Laser::ShiftNodes()
{
    for (size_t i = nodes.size(); i-- > 1;) {
        LaserNode& node = nodes[i];
        const LaserNode& ahead = nodes[i - 1];
        node.x = ahead.x;
        node.y = ahead.y;
        node.speed = ahead.speed;
        node.angle = ahead.angle;
        node.halfWidth = ahead.halfWidth;
        node.hitRadius = ahead.hitRadius;
        node.grazeRadius = ahead.grazeRadius;
    }
}

void Laser::UpdateQuads()
{
    const LaserNode* ahead = nullptr;
    for (LaserNode& node : nodes) {
        const double a = node.angle;
        const Turn fore = TurnOf(a);
        const Turn right = TurnOf(a + kThreeHalfPi);
        const Turn left = TurnOf(a + kHalfPi);
        if (!ahead || node.speedLimit == -1.0) {
            const Turn back = TurnOf(a + kPi);
            Corner(node, back, right, &node.quad[0]);
            Corner(node, back, left, &node.quad[2]);
        } else {
            node.quad[0] = ahead->quad[4];
            node.quad[1] = ahead->quad[5];
            node.quad[2] = ahead->quad[6];
            node.quad[3] = ahead->quad[7];
        }
        Corner(node, fore, right, &node.quad[4]);
        Corner(node, fore, left, &node.quad[6]);
        ahead = &node;
    }
}

void Laser::Cancel()
{
    for (const LaserNode& node : nodes) {
        if (!EveryThird(node))
            continue;
        LeaveCancelSpark(node.x, node.y, node.colour);
        if (gPlayer.dying == 0)
            LeaveShotScoreItem(node.x, node.y);
    }
}

void Laser::Discard()
{
    for (LaserNode& node : nodes) {
        GfxDeleteHandle(node.image, 0);
        node.image = 0;
    }
    // Set only around a phase end's clear.
    if (gBoss.cancelToItems != 0) {
        for (const LaserNode& node : nodes) {
            if (!EveryThird(node))
                continue;
            LeaveCancelSpark(node.x, node.y, node.colour);
            LeaveShotScoreItem(node.x, node.y);
        }
    }
    nodes.clear();
}
