// The practice list's facts and the rules that offer its game modes.
#include "frontend/spell_practice.h"

#include "play/spell_cards.h"

int32_t PracticeStage(int32_t area, int32_t team)
{
    // Each area holds two stages, one per team. For example, area 0 with team 0 gives stage 1, and
    // area 7 with team 1 gives stage 16.
    return 2 * area + 1 + team;
}

bool PracticeRowLapTwoOnly(int32_t stage, int32_t row)
{
    // A row is LAP 2 only when it has no LAP 1 card.
    return SpellCardIndexAtRow(stage, row, SpellCardLap1) < 0;
}

int32_t PracticeOverdriveRow(int32_t stage)
{
    // The OVERDRIVE cards follow the regular ones, one per stage from stage 1. The row is -1 when
    // no card is found.
    const SpellCard* card = SpellCardAt(kRegularSpellCardCount - 1 + stage);
    return card ? card->row : -1;
}

int32_t PracticeCardIndex(int32_t stage, int32_t row, int32_t mode)
{
    // Asking for LAP 1 on a LAP 2 only row falls through to that row's LAP 2 card.
    if (mode == SpellCardLap1 && PracticeRowLapTwoOnly(stage, row))
        mode = SpellCardLap2;
    return SpellCardIndexAtRow(stage, row, mode);
}

bool PracticeLapOffered(const int32_t* spellAttempts, int32_t k)
{
    // An index that is negative or out of range is never offered.
    return k >= 0 && k < kSpellCardCount && spellAttempts[k] > 0;
}

bool PracticeOverdriveOffered(const int32_t* practiceCaptures, int32_t stage)
{
    // With no regular card on the stage, `any` stays false and OVERDRIVE is not offered.
    bool any = false;
    for (int32_t k = 0; k < kRegularSpellCardCount; ++k) {
        if (SpellCardAt(k)->stage != stage)
            continue;
        any = true;
        if (practiceCaptures[k] == 0)
            return false;
    }
    return any;
}
