// Stage 6's boss hook. The fights are not in yet: each ends at once.
#include "stages/stage06_boss.h"

#include "play/boss.h"

void Stage06UpdateBoss(Boss& boss)
{
    boss.present = 0;
    boss.defeated = 1;
}
