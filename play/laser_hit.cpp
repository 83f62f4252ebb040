// The laser's graze and hit test.
#include "play/laser.h"

#include "play/graze.h"
#include "play/player_contact.h"

namespace {

constexpr double kHitBox = 32.0;
constexpr int32_t kGrazePoints = 15;
constexpr int32_t kGrazePeriod = 3;
constexpr int32_t kLastFrame = 199999999;

// With trimEnds the first and last tenth of the nodes (by index, in whole
// numbers) neither graze nor hit, so a laser of fewer than 10 nodes never
// touches the player.
bool InTrimmedRange(int32_t index, int32_t nodeCount)
{
    const int32_t tenth = nodeCount / 10;
    return tenth < index && index < tenth * 9;
}

}  // namespace

void Laser::CheckHit()
{
    if (PlayerTouchable() && collidable != 0) {
        bool grazedNow = false;
        const bool grazeFrame = frame % kGrazePeriod == 0;
        for (const LaserNode& node : nodes) {
            if (node.inactive != 0 || (trimEnds != 0 && !InTrimmedRange(node.index, nodeCount)))
                continue;
            if (!InPlayerBox(node.x, node.y, kHitBox))
                continue;
            const double d2 = PlayerDistanceSquared(node.x, node.y);
            const double grazeReach = node.grazeRadius + gPlayer.grazeRadius;
            if (grazeFrame && !grazedNow && d2 < grazeReach * grazeReach) {
                GrazeAt(node.x, node.y, node.colour, kGrazePoints);
                grazedNow = true;
            }
            // Every touching node sounds, whether or not one already hit.
            const double hitReach = node.hitRadius + gPlayer.hitRadius;
            if (d2 < hitReach * hitReach)
                HitPlayer();
        }
    }
    frame = frame >= kLastFrame ? 0 : frame + 1;
}
