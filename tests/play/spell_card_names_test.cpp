// Every spell card carries its own name in the one table that the practice
// screen, the result screen and the boss's declaration read.
#include "play/spell_cards.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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

TEST(SpellCardNames, EveryCardHasItsOwnName)
{
    for (int32_t k = 0; k < kSpellCardCount; ++k) {
        const SpellCard* card = SpellCardAt(k);
        ASSERT_NE(card, nullptr) << k;
        ASSERT_NE(card->name, nullptr) << k;
        const std::string name = card->name;
        EXPECT_FALSE(IsPlaceholder(name)) << "card " << k << " still has the placeholder " << name;
    }
}
