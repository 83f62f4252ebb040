// Bullets wrapped in an aura.
#include "stages/common/stage_auras.h"

#include "play/effect.h"
#include "services/numeric.h"
#include "services/registries.h"

#include <cmath>

void SpawnBulletAura(const Bullet& b, const char* kind, int32_t layer)
{
    gEffectManager.Spawn(b.x, b.y, kind, gImageRegistry.Get(kind), layer, b.id, b.id);
}

void PutOnAuraRing(Bullet& b)
{
    // work[3] turns 1 after the first call, so the ring is spawned only once for each bullet.
    if (b.work[3] != 0.0)
        return;
    SpawnBulletAura(b, "AURAWAKU", 0);
    b.scaled = 1;
    b.work[3] = 1.0;
}

void PulseAuraScale(Bullet& b)
{
    // At 18 degrees a frame the swell repeats every 20 frames; the angle is cast to float before
    // the sine.
    b.scale = std::sin(static_cast<float>(b.age * 18 * kDegToRad)) * 0.075 + 0.875;
}
