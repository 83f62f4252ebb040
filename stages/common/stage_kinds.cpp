// A stage's bullet behaviours by name.
#include "stages/common/stage_kinds.h"

void RunBulletKind(Bullet& bullet, const BulletKind* kinds, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        if (bullet.behaviour == kinds[i].name) {
            kinds[i].move(bullet);
            return;
        }
    }
}
