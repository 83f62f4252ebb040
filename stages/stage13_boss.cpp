// Stage 13's boss hook: the midboss's phases by the phases left; the boss's
// fight ends as soon as its opening dialogue is over.
#include "stages/stage13_boss.h"

#include "play/boss.h"
#include "play/talk.h"
#include "stages/stage13_boss_phases.h"

#include <string_view>

namespace {

using namespace Stage13Fight;

void MidbossFight(Boss& boss)
{
    switch (boss.phasesLeft) {
    case 5: MidbossRings(boss); break;
    case 4: MidbossCrossingFans(boss); break;
    case 3: MidbossStreams(boss); break;
    case 2: MidbossRain(boss); break;
    case 1: MidbossExit(boss); break;
    default: break;
    }
}

void BossFight(Boss& boss)
{
    if (gTalk.active != 0)
        return;
    boss.present = 0;
    boss.defeated = 1;
}

}  // namespace

void Stage13UpdateBoss(Boss& boss)
{
    if (boss.kind == std::string_view("MIDDLE"))
        MidbossFight(boss);
    else if (boss.kind == std::string_view("BOSS"))
        BossFight(boss);
}
