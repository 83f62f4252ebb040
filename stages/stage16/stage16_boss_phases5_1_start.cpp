// The two-step start of stage 16's last three cards.
#include "stages/stage16/stage16_boss_phases5_1.h"

#include "play/boss.h"
#include "play/game_status.h"
#include "play/spell_cards.h"
#include "services/registries.h"

namespace Stage16Fight {

namespace {

constexpr int32_t kHoldStep = 0;
constexpr int32_t kDeclareStep = 1;
constexpr int32_t kAttackStep = 3;
constexpr int32_t kDeclareFrame = 1;
constexpr int32_t kDeclareFrames = 180;
constexpr int32_t kSpellGaugeMode = 2;
constexpr int32_t kLeaveFrames = 180;

bool Practice()
{
    return gGameStatus.practice != 0;
}

void HoldBeforeDeclaring(Boss& boss, const TwoStageStart& s, const CardPhase& card)
{
    // Both fields are reset every hold frame, so the clock stays at the card's seconds.
    boss.timerFraction = 0.0;
    boss.time = card.time;
    // BeginPhase runs only on the step's first frame, with the held hp and the bonus the boss
    // already has.
    if (boss.phaseStarted == 0) {
        SetBossGauge(kSingleGauge);
        boss.BeginPhase(0, s.heldHp, card.time, card.bodyRadius, card.shotRadius, kSpellGaugeMode,
                        static_cast<uint64_t>(boss.bonus));
    }
    boss.invulnerable = 1;
    if (s.holdMoves && (!s.holdMovesOnlyInPractice || Practice()))
        boss.MoveTo(s.holdX, s.holdY, s.holdMoveFrames);
    // When the hold ends, phaseFrame becomes 0 and is then bumped to 1. RunTwoStageStart's second
    // check then runs DeclareThenAttack in the same call, which sees frame 1 and declares at once.
    if (boss.phaseFrame >= (Practice() ? s.practiceHoldFrames : s.holdFrames)) {
        boss.moving = 0;
        boss.phaseStep = kDeclareStep;
        boss.phaseFrame = 0;
    }
    ++boss.phaseFrame;
}

// The gauge stays as the first step set it.
bool DeclareThenAttack(Boss& boss, const TwoStageStart& s, const CardPhase& card)
{
    if (boss.phaseFrame == kDeclareFrame) {
        boss.BeginPhase(1, card.hp, card.time, card.bodyRadius, card.shotRadius, kSpellGaugeMode, card.bonus);
        DeclareSpell(SpellCardAt(card.index)->name, card.index, gImageRegistry.Get("NARVPIC"));
        if (s.freezesBonus)
            boss.bonusFrozen = 1;
    }
    boss.invulnerable = 1;
    if (s.leaves)
        boss.MoveTo(s.leaveX, s.leaveY, kLeaveFrames);
    // At frame 180, phaseFrame resets to 0 and is incremented, so CorridorAttack and the others
    // first run at frame 1.
    const bool attacks = boss.phaseFrame >= kDeclareFrames;
    if (attacks) {
        boss.moving = 0;
        boss.phaseStep = kAttackStep;
        if (s.liftsShield)
            boss.invulnerable = 0;
        boss.phaseFrame = 0;
    }
    ++boss.phaseFrame;
    return attacks;
}

}  // namespace

bool RunTwoStageStart(Boss& boss, const TwoStageStart& start, const CardPhase& card)
{
    // The two tests are not chained by else, so a step change in the hold flows into the declare
    // step in the same call.
    if (boss.phaseStep == kHoldStep)
        HoldBeforeDeclaring(boss, start, card);
    if (boss.phaseStep == kDeclareStep)
        return DeclareThenAttack(boss, start, card);
    return false;
}

}  // namespace Stage16Fight
