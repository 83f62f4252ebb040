// The shared steps of the behaviour hooks.
#include "stages/stage_behaviours.h"

#include "shell/registries.h"
#include "stages/stage_common.h"

namespace {

// Holds the shared pieces the stages' hooks build on: routing a bullet to its kind by behaviour
// name, building a plain shot, and putting a small enemy into main state 3.
constexpr int32_t kZakoMainState = 3;

}  // namespace

void RunBulletKind(Bullet& bullet, const BulletKind* kinds, size_t count)
{
    if (MoveNormalBullet(bullet))
        return;
    for (size_t i = 0; i < count; ++i) {
        // "NORMAL" bullets are handled before this loop. The first matching row wins, and a name
        // with no row leaves the bullet as it is.
        if (bullet.behaviour == kinds[i].name) {
            kinds[i].move(bullet);
            return;
        }
    }
}

BulletSpawn PlainShot(const char* imageKey, int32_t colour, double hitRadius, double grazeRadius,
                      double appearFrames)
{
    BulletSpawn s;
    s.image = gImageRegistry.Get(imageKey);
    s.colour = colour;
    s.hitRadius = hitRadius;
    s.grazeRadius = grazeRadius;
    s.appearFrames = appearFrames;
    return s;
}

void EnterZakoMainState(Enemy& enemy)
{
    enemy.moving = 0;
    enemy.state = kZakoMainState;
    enemy.stateTimer = 0;
}
