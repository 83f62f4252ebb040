// The start of stage 15's last two cards: the phase begins while its clock
// stands, the boss warps in, and only then is the card declared, with the
// boss's second portrait in a cut-in under the first.
#include "stages/stage15_boss_phases6_1.h"

#include "play/boss.h"
#include "play/effect.h"
#include "play/game_status.h"
#include "play/spell_cards.h"
#include "shell/registries.h"

namespace Stage15Late {

namespace {

constexpr int32_t kHeldStep = 0;
constexpr int32_t kDeclaredStep = 1;
constexpr int32_t kHeldFrames = 120;
constexpr int32_t kPracticeHeldFrames = 60;
constexpr int32_t kDeclaredFrames = 180;
constexpr int32_t kSpellGaugeMode = 2;
constexpr int32_t kUpperCutInLayer = 12;

// Each held frame resets the clock to the card's time. The phase starts once, on the first frame,
// with the boss's current bonus; the card's own bonus is applied only at declaration.
void Hold(Boss& boss, const HeldCard& held)
{
    boss.timerFraction = 0.0;
    boss.time = held.card.time;
    if (boss.phaseStarted == 0) {
        SetBossGauge(kSingleGauge);
        boss.BeginPhase(0, held.card.hp, held.card.time, held.card.bodyRadius, held.card.shotRadius,
                        kSpellGaugeMode, static_cast<uint64_t>(boss.bonus));
        if (held.fullWarp)
            WarpTo(boss, 224, held.warpY, 60.0);
        else
            WarpInTo(boss, 224, held.warpY);
    }
    boss.invulnerable = 1;
    // Ends the hold with the frame set to 0. Hold then increments it to 1, so Shield runs in the
    // same call and declares on the hold's last frame.
    if (boss.phaseFrame >= (gGameStatus.practice != 0 ? kPracticeHeldFrames : kHeldFrames)) {
        boss.moving = 0;
        boss.phaseStep = kDeclaredStep;
        boss.phaseFrame = 0;
    }
    ++boss.phaseFrame;
}

void Declare(Boss& boss, const HeldCard& held)
{
    const CardPhase& c = held.card;
    // Begins the phase a second time, now as step 1 with the card's bonus.
    boss.BeginPhase(1, c.hp, c.time, c.bodyRadius, c.shotRadius, kSpellGaugeMode, c.bonus);
    DeclareSpellWithCutIn(SpellCardAt(c.index)->name, c.index, "CUTIN", gImageRegistry.Get("WENDAROPICA"), 0);
    // The second portrait goes on layer 12, above the cut-in made by DeclareSpellWithCutIn.
    gEffectManager.Spawn(0.0, 0.0, "CUTIN", Portrait(), kUpperCutInLayer, 0.0, 0);
    if (held.freezesBonus)
        boss.bonusFrozen = 1;
}

void Shield(Boss& boss, const HeldCard& held)
{
    if (boss.phaseFrame == 1)
        Declare(boss, held);
    boss.invulnerable = 1;
    // Shielded from the declaration until frame 180. Then step 3 begins, and ready sets the
    // attack's start values.
    if (boss.phaseFrame >= kDeclaredFrames) {
        boss.moving = 0;
        boss.phaseStep = 3;
        boss.phaseFrame = 0;
        held.ready(boss);
    }
    ++boss.phaseFrame;
}

}  // namespace

// Returns true through step 0 and step 1, including the frame Shield hands over to step 3; after
// that it returns false.
bool RunHeldCardStart(Boss& boss, const HeldCard& held)
{
    if (boss.phaseStep == kHeldStep)
        Hold(boss, held);
    if (boss.phaseStep != kDeclaredStep)
        return boss.phaseStep == kHeldStep;
    Shield(boss, held);
    return true;
}

}  // namespace Stage15Late
