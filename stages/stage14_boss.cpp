// Stage 14's boss hook. Only the midboss's fight is in: the boss's ends at once.
#include "stages/stage14_boss.h"

#include "play/boss.h"
#include "stages/stage14_midboss.h"

#include <string_view>

void Stage14UpdateBoss(Boss& boss)
{
    if (boss.kind == std::string_view("MIDDLE")) {
        Stage14Fight::MidbossFight(boss);
        return;
    }
    boss.present = 0;
    boss.defeated = 1;
}
