// Drawing the player shots: bilinear filtering for the whole list, each shot
// additive or half-transparent, turned along its heading.
#include "platform/kit.h"
#include "play/player_shot.h"
#include "services/numeric.h"
#include "services/registries.h"

namespace {

constexpr int32_t kTrans = 1;
constexpr int32_t kAlpha = 192;

}  // namespace

// The "TOVINS" sprite points along the heading; the others point up.
void PlayerShotManager::Draw()
{
    if (shots.Empty())
        return;
    const int32_t tovin = gImageRegistry.Get("TOVINS");
    GfxSetFilterMode(KitFilterBilinear);
    for (const PlayerShot& s : shots) {
        if (s.additive != 0)
            GfxSetBlendMode(KitBlendAdd, 255);
        else
            GfxSetBlendMode(KitBlendAlpha, kAlpha);
        const double angle = s.image == tovin ? s.angle : s.angle + kQuarterTurn;
        GfxDrawImageRotated(ToInt32(s.x), ToInt32(s.y), 1.0, angle, s.image, kTrans, 0);
        GfxSetBlendMode(KitBlendNone, 0);
    }
    GfxSetFilterMode(KitFilterNearest);
}
