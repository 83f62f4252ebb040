// Stage 11's fights. Until they are written, each fight is over as soon as
// its dialogue has ended, so that the stage plays through to its clear.
#include "stages/stage11_boss.h"

#include "play/talk.h"

void Stage11UpdateBoss(Boss& boss)
{
    if (gTalk.active != 0)
        return;
    boss.present = 0;
    boss.defeated = 1;
}
