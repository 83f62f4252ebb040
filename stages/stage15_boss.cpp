// Stage 15's boss hook. The midboss fights; the boss's fight is not in yet:
// it ends at once.
#include "stages/stage15_boss.h"

#include "play/boss.h"
#include "stages/stage15_midboss.h"

#include <string_view>

void Stage15UpdateBoss(Boss& boss)
{
    if (boss.kind == std::string_view("MIDDLE")) {
        Stage15Fight::RunMidboss(boss);
        return;
    }
    boss.present = 0;
    boss.defeated = 1;
}
