// Spell practice: the rules its screen, its panel, its start of play and its
// script share.
#pragma once

#include <cstddef>
#include <cstdint>

struct StageState;

// The spell-practice play's script: the play engine runs it in place of the
// stage's script (the spine hands it down at start-up).
void SpellPracticeScript(StageState& stage);

// The stage of a practice choice: 2 x area + 1 + team.
int32_t PracticeStage(int32_t area, int32_t team);
// The row has a LAP 2 version only (stage 1 row 0, stage 2 row 2).
bool PracticeRowLapTwoOnly(int32_t stage, int32_t row);
// The row that also holds the stage's OVERDRIVE card.
int32_t PracticeOverdriveRow(int32_t stage);
// The version k of a row for a game mode; on the rows without a LAP 1 version
// every mode but OVERDRIVE plays the LAP 2 one.
int32_t PracticeCardIndex(int32_t stage, int32_t row, int32_t mode);

// A lap of a card is offered once the card was met in normal play.
bool PracticeLapOffered(const int32_t* spellAttempts, int32_t k);
// OVERDRIVE is offered once no regular card of the stage, on either lap, has
// a practice capture count of 0 (an unreadable count of -1 passes).
bool PracticeOverdriveOffered(const int32_t* practiceCaptures, int32_t stage);

// The entry of a practice table that covers a stage's row: the table lists
// runs of rows by stage and first row, so the last match is the one.
template <class Entry, std::size_t N>
const Entry* PracticeRowEntry(const Entry (&table)[N], int32_t stage, int32_t row)
{
    const Entry* found = nullptr;
    for (const Entry& e : table)
        if (e.stage == stage && e.firstRow <= row)
            found = &e;
    return found;
}
