// Stage 15's bullet behaviours. The waves fire plain shots only.
#include "stages/stage15.h"

void Stage15UpdateBullet(Bullet& b)
{
    MoveNormalBullet(b);
}
