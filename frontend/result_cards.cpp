// The result screen's card lists, read from the table of spell cards: the
// regular cards of the team's stages (odd stages team 0, even team 1) of one
// lap, in ascending k.
#include "frontend/result_cards.h"

#include "play/spell_cards.h"

std::vector<ResultCard> ResultCardList(int32_t team, int32_t lap)
{
    const int32_t stageParity = team != 0 ? 0 : 1;
    const int32_t wanted = lap != 0 ? SpellCardLap2 : SpellCardLap1;
    std::vector<ResultCard> list;
    for (int32_t k = 0; k < kRegularSpellCardCount; ++k) {
        const SpellCard* card = SpellCardAt(k);
        if (card->lap == wanted && card->stage % 2 == stageParity)
            list.push_back({k, card->number, card->name});
    }
    return list;
}
