// Whole-field removals: the cancel (bombs, the guard, the respawn) and the
// clear (stage scripts, phase ends, menus, start of play).
#include "play/bullet.h"

#include "play/boss.h"
#include "play/cancel_drops.h"
#include "play/game_status.h"
#include "play/pause_menu.h"
#include "play/player.h"

namespace {

// Only bullets inside the play field leave something when cancelled.
bool InField(const Bullet& b)
{
    return 32.0 < b.x && b.x < 416.0 && 16.0 < b.y && b.y < 464.0;
}

void CancelBullet(const Bullet& b, bool paused)
{
    if (paused || !InField(b))
        return;
    LeaveCancelSpark(b.x, b.y, b.colour);
    if (gPlayer.dying == 0 && gPlayer.hit == 0)
        LeaveShotScoreItem(b.x, b.y);
}

}  // namespace

void BulletManager::CancelAll()
{
    const bool paused = PlayPaused();
    bullets.RemoveIf([paused](Bullet& bullet) {
        if (bullet.uncancellable != 0)
            return false;
        CancelBullet(bullet, paused);
        return true;
    });
    lasers.RemoveIf([](Laser& laser) {
        if (laser.uncancellable != 0)
            return false;
        laser.Cancel();
        laser.Discard();
        return true;
    });
}

void BulletManager::ClearAll()
{
    // Set only around the clears of stage scripts and phase ends.
    const bool toItems = gBoss.cancelToItems != 0 || gGameStatus.bulletsToItems != 0;
    bullets.RemoveIf([toItems](Bullet& bullet) {
        if (toItems) {
            LeaveCancelSpark(bullet.x, bullet.y, bullet.colour);
            LeaveShotScoreItem(bullet.x, bullet.y);
        }
        return true;
    });
    lasers.RemoveIf([](Laser& laser) {
        laser.Cancel();
        laser.Discard();
        return true;
    });
    nextId = 0;
}
