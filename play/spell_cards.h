// The table of all 162 spell cards. A card's index k places its history in
// Spells.svd and SpellsSP.svd (cell 2k attempts, cell 2k + 1 captures); its
// number N is the one shown with it in the practice list and the records,
// where the LAP 1 and LAP 2 versions of a card stand next to each other.
#pragma once

#include <cstdint>

inline constexpr int32_t kSpellCardCount = 162;
// Regular cards are k 0..145; the OVERDRIVE card of stage s is k 145 + s.
inline constexpr int32_t kRegularSpellCardCount = 146;
// The phase that holds a stage's OVERDRIVE card (LAP 2 boss, spell practice only).
inline constexpr int32_t kOverdrivePhase = 99;

// The version of a card; the values are the spell practice's game modes.
enum SpellCardLap : int32_t {
    SpellCardLap1 = 0,
    SpellCardLap2 = 1,
    SpellCardOverdrive = 2,
};

// Who declares the card: the fight of Boss::kind "MIDDLE" or "BOSS".
enum SpellCardFighter : int32_t {
    SpellCardMidboss = 0,
    SpellCardBoss = 1,
};

struct SpellCard {
    int32_t number;       // N, 1..162
    int32_t stage;        // 1..16
    int32_t lap;          // SpellCardLap
    int32_t fighter;      // SpellCardFighter
    int32_t phasesLeft;   // the Boss::phasesLeft of the card's phase
    int32_t row;          // its row in the stage's practice list
    const char* name;     // shown by SPELLNAME and in the lists (static text)
};

// Card k, or nullptr when k is not 0..161.
const SpellCard* SpellCardAt(int32_t k);
// The number N of card k; 0 when k is not 0..161.
int32_t SpellCardNumber(int32_t k);
// The k of the card that a fight declares in phase phasesLeft of the fighter,
// on the stage and lap (lapTwo as StageState::lapTwo; phase 99 of the LAP 2
// boss is the OVERDRIVE card); -1 when that phase is no spell card.
int32_t SpellCardIndex(int32_t stage, int32_t lapTwo, int32_t fighter, int32_t phasesLeft);

// The practice list: a stage's rows, one per card of its fights in fight
// order, each with a LAP 1 and a LAP 2 version (two rows have LAP 2 only);
// one row also holds the OVERDRIVE card. 0 rows outside stages 1..16.
int32_t SpellCardRowCount(int32_t stage);
// The k of the version of a row for a game mode (SpellCardLap), or -1 when
// the row has no such version.
int32_t SpellCardIndexAtRow(int32_t stage, int32_t row, int32_t mode);
