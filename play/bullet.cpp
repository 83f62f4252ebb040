// The bullet manager: lookup, the per-frame passes and the clear.
#include "play/bullet.h"

BulletManager gBulletManager;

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
    bullets.RunPass(
        n, [](Bullet& bullet) { bullet.UpdateForStage(); },
        [](Bullet& bullet) { return bullet.dead != 0; });
}

void BulletManager::UpdateLasers()
{
    const int32_t n = laserCount;
    lasers.RunPass(
        n, [](Laser& laser) { laser.UpdateForStage(); },
        [](Laser& laser) {
            if (laser.dead == 0)
                return false;
            laser.ReleaseStrips();
            return true;
        });
}

void BulletManager::ClearAll()
{
    bullets.Clear();
    lasers.RemoveIf([](Laser& laser) {
        laser.ReleaseStrips();
        return true;
    });
    nextId = 0;
}
