// The start of stage 15's last two cards: the phase begins while its clock
// stands, the boss warps in, and only then is the card declared, with the
// boss's second portrait in a cut-in under the first.
#include "stages/stage15/stage15_boss_phases6_1.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/spell_cards.h"
#include "services/registries.h"
#include "stages/stage15/stage15_boss_shared.h"

namespace Stage15Late {

namespace {

constexpr int32_t kHeldStep = 0;
constexpr int32_t kDeclaredStep = 1;
constexpr int32_t kHeldFrames = 120;
constexpr int32_t kPracticeHeldFrames = 60;
constexpr int32_t kDeclaredFrames = 180;
constexpr int32_t kSpellGaugeMode = 2;
constexpr int32_t kUpperCutInLayer = 12;

// Runs on each frame of step 0 and keeps the clock at the card's full time with no fraction, so no
// time passes. On the first frame it also opens the gauge and phase 0 with the boss's current
// bonus, and warps the boss to the table's spot.
void Hold(Boss& boss, const HeldCard& held, const CardPhase& card)
{
    boss.timerFraction = 0.0;
    boss.time = card.time;
    if (boss.phaseStarted == 0) {
        SetBossGauge(kSingleGauge);
        boss.BeginPhase(0, card.hp, card.time, card.bodyRadius, card.shotRadius, kSpellGaugeMode,
                        static_cast<uint64_t>(boss.bonus));
        const Stage15Fight::WarpTarget to = Stage15Fight::BossPhase(boss.phasesLeft)->warp;
        Stage15Fight::Warp(boss, to.x, to.y, 60.0, held.fullWarp);
    }
    boss.invulnerable = 1;
    // After 120 frames, or 60 in practice, it moves to step 1 at frame 0. The increment below
    // turns that into 1, so Shield declares the card on this same frame.
    if (boss.phaseFrame >= (gGameStatus.practice != 0 ? kPracticeHeldFrames : kHeldFrames)) {
        boss.moving = 0;
        boss.phaseStep = kDeclaredStep;
        boss.phaseFrame = 0;
    }
    ++boss.phaseFrame;
}

void Declare(Boss& boss, const HeldCard& held, const CardPhase& c)
{
    // Phase 1 opens with the card's own bonus, and a second CUTIN effect on layer 12 shows the
    // other portrait.
    boss.BeginPhase(1, c.hp, c.time, c.bodyRadius, c.shotRadius, kSpellGaugeMode, c.bonus);
    DeclareSpellWithCutIn(SpellCardAt(c.index)->name, c.index, "CUTIN", gImageRegistry.Get("WENDAROPICA"), 0);
    gEffectManager.Spawn(0.0, 0.0, "CUTIN", Stage15Fight::Portrait(), kUpperCutInLayer, 0.0, 0);
    if (held.freezesBonus)
        boss.bonusFrozen = 1;
}

void Shield(Boss& boss, const HeldCard& held, const CardPhase& card)
{
    if (boss.phaseFrame == 1)
        Declare(boss, held, card);
    boss.invulnerable = 1;
    // After 180 declared frames the attack step begins, and held.ready runs once.
    if (boss.phaseFrame >= kDeclaredFrames) {
        boss.moving = 0;
        boss.phaseStep = 3;
        boss.phaseFrame = 0;
        held.ready(boss);
    }
    ++boss.phaseFrame;
}

}  // namespace

// Returns true while it handles the frame, in steps 0 and 1. Callers attack only when it returns
// false and the step is 3.
bool RunHeldCardStart(Boss& boss, const HeldCard& held)
{
    if (boss.phaseStep != kHeldStep && boss.phaseStep != kDeclaredStep)
        return false;
    const CardPhase card = TableCard(boss);
    if (boss.phaseStep == kHeldStep)
        Hold(boss, held, card);
    if (boss.phaseStep != kDeclaredStep)
        return true;
    Shield(boss, held, card);
    return true;
}

}  // namespace Stage15Late
