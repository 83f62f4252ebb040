// Sparks and items left by cancelled and cleared bullets and laser nodes.
#include "play/cancel_drops.h"

#include "play/effect.h"
#include "play/item.h"
#include "services/numeric.h"
#include "services/registries.h"

namespace {

constexpr int32_t kSparkLayer = 0;

}  // namespace

void LeaveCancelSpark(double x, double y, int32_t colour)
{
    gEffectManager.Spawn(ToInt32(x), ToInt32(y), "BULLETEFFECT", gImageRegistry.Get("BULLETEFFECT"),
                         kSparkLayer, colour, 0);
}

void LeaveShotScoreItem(double x, double y)
{
    gItemManager.Spawn(ToInt32(x), ToInt32(y), kDropSpeed, kDropAngle, kDropAccel, kDropPickupRadius,
                       ItemKindShotScore, gImageRegistry.Get("SHOTSCOREITEM"), 0);
}
