// Stage 9's boss hook. The fight is not in yet: it ends at once.
#include "stages/stage09_boss.h"

#include "play/boss.h"

void Stage09UpdateBoss(Boss& boss)
{
    boss.present = 0;
    boss.defeated = 1;
}
