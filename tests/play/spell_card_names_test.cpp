// Every spell card carries its own name in the one table that the practice
// screen, the result screen and the boss's declaration read.
#include "play/spell_cards.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The cards whose names are still placeholders ("Stage 14 Card 6 (LAP 2)"):
// the fights of these stages are being written. A k leaves this table as
// its name lands; the test fails both on a placeholder outside the table and
// on a named card still in it.
const std::set<int32_t> kNamesStillToCome = {
    // Stage 14: the boss's cards.
    100, 101, 102, 103, 106, 107, 108, 109,
    // Stage 15: the boss's cards.
    113, 114, 115, 116, 117, 118, 122, 123, 124, 125, 126, 127,
    // The OVERDRIVE cards of stages 14 and 15.
    159, 160,
};

// A placeholder is plain ASCII or begins "Stage " (the generated
// "Stage s Card r", "Stage s Overdrive"); our names are Japanese.
bool IsPlaceholder(const std::string& name)
{
    if (name.rfind("Stage ", 0) == 0)
        return true;
    for (unsigned char c : name)
        if (c >= 0x80)
            return false;
    return true;
}

}  // namespace

TEST(SpellCardNames, EveryCardHasItsOwnNameBeyondTheCardsStillToCome)
{
    for (int32_t k = 0; k < kSpellCardCount; ++k) {
        const SpellCard* card = SpellCardAt(k);
        ASSERT_NE(card, nullptr) << k;
        ASSERT_NE(card->name, nullptr) << k;
        const std::string name = card->name;
        if (kNamesStillToCome.count(k) != 0)
            EXPECT_TRUE(IsPlaceholder(name)) << "card " << k << " is named now (" << name
                                             << "): take it out of kNamesStillToCome";
        else
            EXPECT_FALSE(IsPlaceholder(name)) << "card " << k << " still has the placeholder " << name;
    }
}
