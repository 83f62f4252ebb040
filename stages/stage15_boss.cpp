// Stage 15's boss hook. The fights are not in yet: each ends at once.
#include "stages/stage15_boss.h"

#include "play/boss.h"

void Stage15UpdateBoss(Boss& boss)
{
    boss.present = 0;
    boss.defeated = 1;
}
