// The middle of a phase's frame: its intro, then its attack.
#include "stages/common/stage_intro_attack.h"

#include "play/boss.h"
#include "play/boss_fight.h"

void RunIntroThenAttack(Boss& boss, const IntroStep& intro, void (*introEnd)(Boss&), void (*attack)(Boss&))
{
    if (boss.phaseStep == 0) {
        if (RunIntro(intro) && introEnd)
            introEnd(boss);
    } else if (boss.phaseStep == 3) {
        attack(boss);
    }
}
