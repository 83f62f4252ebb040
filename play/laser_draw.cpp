// Drawing the lasers: each node's strip stretched over its quad.
#include "play/bullet.h"

#include "platform/kit.h"
#include "services/numeric.h"

#include <cmath>

namespace {

constexpr int32_t kPlainAlpha = 64;
constexpr int32_t kTrans = 1;

// Nodes far outside the field, and quads stretched wider than the field
// (a node that jumped across it), are not drawn.
bool NodeShown(const LaserNode& n)
{
    if (n.inactive != 0)
        return false;
    if (!(-48.0 <= n.x && n.x <= 496.0 && -64.0 <= n.y && n.y <= 544.0))
        return false;
    return std::fabs(n.quad[4] - n.quad[0]) < 384.0 && std::fabs(n.quad[5] - n.quad[1]) < 448.0;
}

// The strip's top edge lies on the rear corners (mirrored: top-left on the
// rear-right corner), its bottom edge on the front corners.
int32_t DrawNode(const LaserNode& n)
{
    const double* q = n.quad;
    return GfxDrawImageQuad(ToInt32(q[2]), ToInt32(q[3]), ToInt32(q[0]), ToInt32(q[1]), ToInt32(q[4]),
                            ToInt32(q[5]), ToInt32(q[6]), ToInt32(q[7]), n.image, kTrans);
}

void DrawLaser(const Laser& laser)
{
    GfxSetBright(laser.red, laser.green, laser.blue);
    if (laser.additive != 0)
        GfxSetBlendMode(KitBlendAdd, laser.alpha);
    else
        GfxSetBlendMode(KitBlendAlpha, kPlainAlpha);
    for (const LaserNode& node : laser.nodes) {
        if (NodeShown(node) && DrawNode(node) == -1)
            break;
    }
    GfxSetBright(254, 254, 254);
    GfxSetBlendMode(KitBlendNone, 0);
}

}  // namespace

void BulletManager::DrawLasers()
{
    for (const Laser& laser : lasers)
        DrawLaser(laser);
}
