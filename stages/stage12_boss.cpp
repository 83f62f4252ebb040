// Stage 12's boss hook. The fights end as soon as their opening dialogue is
// over (the midboss has none, so it leaves at once).
#include "stages/stage12_boss.h"

#include "play/boss.h"
#include "play/talk.h"

void Stage12UpdateBoss(Boss& boss)
{
    if (gTalk.active != 0)
        return;
    boss.present = 0;
    boss.defeated = 1;
}
