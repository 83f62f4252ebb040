// The bullet manager: lookup and the per-frame passes.
#include "play/bullet.h"

#include "play/player.h"

#include <type_traits>

// The pass moves records as bytes.
static_assert(std::is_trivially_copyable_v<Bullet>);

BulletManager gBulletManager;

namespace {

// During a bomb of team 0 every pass first cancels what it can.
bool BombCancels()
{
    return gPlayer.team == 0 && gPlayer.bombing != 0;
}

}  // namespace

Bullet* BulletManager::FindById(int32_t id)
{
    for (Bullet& bullet : bullets)
        if (bullet.id == id)
            return &bullet;
    return nullptr;
}

void BulletManager::UpdateBullets()
{
    const int32_t n = bulletCount;
    if (BombCancels())
        CancelAll();
    const BulletSheets sheets = BulletSheets::Lookup();
    // The hit test runs only when the hook left the bullet in the list (a
    // hook may clear the whole field).
    bullets.RunPass(
        n, [](Bullet& bullet) { bullet.UpdateForStage(); },
        [&sheets](Bullet& bullet) {
            bullet.CheckHit(sheets);
            return bullet.dead != 0;
        });
}

void BulletManager::UpdateLasers()
{
    const int32_t n = laserCount;
    if (BombCancels())
        CancelAll();
    lasers.RunPass(
        n, [](Laser& laser) { laser.UpdateForStage(); },
        [](Laser& laser) {
            laser.CheckHit();
            if (laser.dead == 0)
                return false;
            laser.Discard();
            return true;
        });
}
