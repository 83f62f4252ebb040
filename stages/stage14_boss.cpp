// Stage 14's boss hook. The fights are not in yet: each ends at once.
#include "stages/stage14_boss.h"

#include "play/boss.h"

void Stage14UpdateBoss(Boss& boss)
{
    boss.present = 0;
    boss.defeated = 1;
}
