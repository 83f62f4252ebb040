// The hold before a last card and its declaration.
#include "stages/common/stage_card_hold.h"

#include "play/boss.h"

namespace {

constexpr int32_t kDeclareStep = 1;
constexpr int32_t kAttackStep = 3;
constexpr int32_t kDeclareFrame = 1;

}  // namespace

void HoldBeforeCard(Boss& boss, int32_t seconds, int32_t shownHp, int32_t frames, bool moves)
{
    // The timer is pinned every frame, so the card's time shows `seconds` and does not run down
    // during the hold.
    boss.time = seconds;
    boss.timerFraction = 0.0;
    // The gauge and hit points are set only while phaseStarted is 0.
    if (boss.phaseStarted == 0) {
        SetBossGauge(kSingleGauge);
        boss.maxHp = boss.hp = shownHp;
    }
    boss.invulnerable = 1;
    if (moves)
        boss.MoveTo(224.0, 240.0, frames);
    if (boss.phaseFrame >= frames) {
        boss.moving = 0;
        boss.phaseStep = kDeclareStep;
        // phaseFrame is reset to 0 and then stepped to 1 below, so DeclareBeforeAttack's first
        // call already lands on the declaration frame.
        boss.phaseFrame = 0;
    }
    ++boss.phaseFrame;
}

bool DeclareBeforeAttack(Boss& boss, const CardPhase& card, int32_t portrait, int32_t attackFrame)
{
    if (boss.phaseFrame == kDeclareFrame)
        DeclareSpellCard(card, portrait, false);
    const bool attacks = boss.phaseFrame == attackFrame;
    // On attackFrame the boss turns vulnerable, the phase moves to the attack step and the counter
    // restarts.
    if (attacks) {
        boss.phaseStep = kAttackStep;
        boss.phaseFrame = 0;
        boss.invulnerable = 0;
    }
    ++boss.phaseFrame;
    return attacks;
}
