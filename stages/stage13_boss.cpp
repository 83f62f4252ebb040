// Stage 13's boss hook. The fights end as soon as their opening dialogue is
// over.
#include "stages/stage13_boss.h"

#include "play/boss.h"
#include "play/talk.h"

void Stage13UpdateBoss(Boss& boss)
{
    if (gTalk.active != 0)
        return;
    boss.present = 0;
    boss.defeated = 1;
}
