// Stage 10's boss hook. The fights are not in yet: each ends at once.
#include "stages/stage10_boss.h"

#include "play/boss.h"

void Stage10UpdateBoss(Boss& boss)
{
    boss.present = 0;
    boss.defeated = 1;
}
