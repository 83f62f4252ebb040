/*
 * Checks the spell card table against its own lookups: every index k gives one card whose stage,
 * row, lap, fighter and phasesLeft lead back to k. Regular cards come first, in fight order. The
 * overdrive cards follow, one a stage at k = 145 + stage. Numbers run from 1 with no gaps, row by
 * row, and pair each row's two laps. The record lists and shared names are read from the same
 * table.
 */
#include "play/spell_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// Valid stages are 1..16; row counts outside that range are 0.
constexpr int32_t kStages = 16;
// Bound that 2 * k + 1 must stay under for every card k.
constexpr int32_t kSpellCells = 324;

// Tuples compare field by field, and phasesLeft is negated so that falling phases sort ascending:
// a boss card with 3 phases left (-3) comes before one with 1 left (-1).
std::tuple<int32_t, int32_t, int32_t, int32_t> FightOrder(const SpellCard& card)
{
    return {card.stage, card.lap, card.fighter, -card.phasesLeft};
}

}  // namespace

TEST(SpellCardTable, EveryCardOnceWithItsNumberCellsAndLookups)
{
    std::set<int32_t> numbers;
    for (int32_t k = 0; k < kSpellCardCount; ++k) {
        SCOPED_TRACE(k);
        const SpellCard* card = SpellCardAt(k);
        ASSERT_NE(card, nullptr);
        // insert(...).second is false for a number already seen, so a duplicate number fails here.
        EXPECT_TRUE(numbers.insert(card->number).second);
        EXPECT_EQ(SpellCardNumber(k), card->number);
        EXPECT_GE(card->stage, 1);
        EXPECT_LE(card->stage, kStages);
        EXPECT_LT(2 * k + 1, kSpellCells);
        EXPECT_GE(card->row, 0);
        EXPECT_LT(card->row, SpellCardRowCount(card->stage));
        EXPECT_EQ(SpellCardIndexAtRow(card->stage, card->row, card->lap), k);
        EXPECT_NE(card->name, nullptr);
        EXPECT_STRNE(card->name, "");
        // Index order splits the table: below kRegularSpellCardCount a card can be any lap but
        // overdrive, and from there on every card is an overdrive card.
        if (k < kRegularSpellCardCount) {
            EXPECT_NE(card->lap, SpellCardOverdrive);
            EXPECT_EQ(SpellCardIndex(card->stage, card->lap, card->fighter, card->phasesLeft), k);
        } else {
            EXPECT_EQ(card->lap, SpellCardOverdrive);
            // For stage 1 this gives k 146 and number 147; the numbers follow the k values one
            // higher.
            EXPECT_EQ(k, 145 + card->stage);
            EXPECT_EQ(card->number, 146 + card->stage);
            EXPECT_EQ(card->fighter, SpellCardBoss);
            EXPECT_EQ(card->phasesLeft, kOverdrivePhase);
            EXPECT_EQ(SpellCardIndex(card->stage, 1, SpellCardBoss, kOverdrivePhase), k);
            // An overdrive card is reached only with lap argument 1; lap 0 gives -1.
            EXPECT_EQ(SpellCardIndex(card->stage, 0, SpellCardBoss, kOverdrivePhase), -1);
        }
    }
    ASSERT_EQ(numbers.size(), size_t(kSpellCardCount));
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), kSpellCardCount);

    // One below and one past the table give null and number 0 rather than a card.
    for (int32_t k : {-1, kSpellCardCount}) {
        EXPECT_EQ(SpellCardAt(k), nullptr);
        EXPECT_EQ(SpellCardNumber(k), 0);
    }
    EXPECT_EQ(SpellCardRowCount(0), 0);
    EXPECT_EQ(SpellCardRowCount(kStages + 1), 0);
}

// k: stage by stage, LAP 1 before LAP 2, midboss before boss, falling phasesLeft.
// N: row by row, a row's LAP 1 version just before its LAP 2 version.
TEST(SpellCardTable, IndexFollowsFightOrderAndNumberPairsTheLaps)
{
    // A strict rise also proves that no two regular cards share a fight key.
    for (int32_t k = 1; k < kRegularSpellCardCount; ++k)
        EXPECT_LT(FightOrder(*SpellCardAt(k - 1)), FightOrder(*SpellCardAt(k))) << k;

    // The count carries across stages, so each row's numbers follow the previous row's without
    // gaps.
    int32_t number = 0;
    std::vector<std::pair<int32_t, int32_t>> lapTwoOnlyRows;
    for (int32_t stage = 1; stage <= kStages; ++stage) {
        for (int32_t row = 0; row < SpellCardRowCount(stage); ++row) {
            SCOPED_TRACE(testing::Message() << "stage " << stage << " row " << row);
            const SpellCard* lap1 = SpellCardAt(SpellCardIndexAtRow(stage, row, SpellCardLap1));
            const SpellCard* lap2 = SpellCardAt(SpellCardIndexAtRow(stage, row, SpellCardLap2));
            ASSERT_NE(lap2, nullptr);
            // A row with no LAP 1 card takes one number only, for its LAP 2 card.
            if (lap1 == nullptr) {
                lapTwoOnlyRows.emplace_back(stage, row);
            } else {
                EXPECT_EQ(lap1->number, ++number);
                EXPECT_EQ(lap1->fighter, lap2->fighter);
            }
            EXPECT_EQ(lap2->number, ++number);
            // Rows are compared through their LAP 2 cards, since every row has one.
            if (row > 0) {
                const SpellCard* before = SpellCardAt(SpellCardIndexAtRow(stage, row - 1, SpellCardLap2));
                EXPECT_LT(FightOrder(*before), FightOrder(*lap2));
            }
        }
    }
    // The row walk numbers exactly the regular cards, so the overdrive numbers are the rest above
    // it.
    EXPECT_EQ(number, kRegularSpellCardCount);
    EXPECT_EQ(lapTwoOnlyRows, (std::vector<std::pair<int32_t, int32_t>>{{1, 0}, {2, 2}}));
}

TEST(SpellCardTable, StagesOneAndTwoNumberTheirCardsAsTheFightsDo)
{
    struct Row {
        int32_t k, stage, lap, fighter, phasesLeft, number;
    };
    // Stage 1 shows the pairing: the midboss card k 2 sits in a LAP 2-only row 0 and so gets
    // number 1, while the LAP 1 boss card k 0 gets 2.
    const Row rows[] = {
        {0, 1, SpellCardLap1, SpellCardBoss, 3, 2},    {1, 1, SpellCardLap1, SpellCardBoss, 1, 4},
        {2, 1, SpellCardLap2, SpellCardMidboss, 2, 1}, {3, 1, SpellCardLap2, SpellCardBoss, 3, 3},
        {4, 1, SpellCardLap2, SpellCardBoss, 1, 5},    {5, 2, SpellCardLap1, SpellCardBoss, 3, 6},
        {6, 2, SpellCardLap1, SpellCardBoss, 1, 8},    {7, 2, SpellCardLap2, SpellCardBoss, 4, 7},
        {8, 2, SpellCardLap2, SpellCardBoss, 2, 9},    {9, 2, SpellCardLap2, SpellCardBoss, 1, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.k);
        const SpellCard* card = SpellCardAt(row.k);
        EXPECT_EQ(std::tuple(card->stage, card->lap, card->fighter, card->phasesLeft, card->number),
                  std::tuple(row.stage, row.lap, row.fighter, row.phasesLeft, row.number));
    }
    // Phases that are no spell card.
    EXPECT_EQ(SpellCardIndex(1, 0, SpellCardMidboss, 2), -1);
    // A fighter/phase pair with no card in the table gives -1, as does a stage out of range.
    EXPECT_EQ(SpellCardIndex(1, 0, SpellCardBoss, 4), -1);
    EXPECT_EQ(SpellCardIndex(2, 1, SpellCardBoss, 5), -1);
    EXPECT_EQ(SpellCardIndex(0, 0, SpellCardBoss, 3), -1);
}

TEST(SpellCardTable, PracticeRowsAndOverdriveRows)
{
    // The last row index of each stage; stage 15 has rows 0..8, that is, 9 rows.
    const int32_t lastRow[kStages] = {2, 2, 2, 2, 2, 3, 3, 3, 4, 3, 5, 3, 3, 5, 8, 8};
    const int32_t overdriveRow[kStages] = {1, 1, 2, 0, 1, 1, 2, 1, 3, 2, 5, 1, 1, 4, 8, 8};
    for (int32_t stage = 1; stage <= kStages; ++stage) {
        SCOPED_TRACE(stage);
        EXPECT_EQ(SpellCardRowCount(stage), lastRow[stage - 1] + 1);
        EXPECT_EQ(SpellCardAt(145 + stage)->row, overdriveRow[stage - 1]);
        for (int32_t row = 0; row < SpellCardRowCount(stage); ++row) {
            // Asking for the overdrive lap finds a card only at the stage's overdrive row.
            const int32_t k = SpellCardIndexAtRow(stage, row, SpellCardOverdrive);
            EXPECT_EQ(k, row == overdriveRow[stage - 1] ? 145 + stage : -1);
        }
    }
}

// The records list a team's cards of one lap (stages 1, 3, ... for team 0,
// 2, 4, ... for team 1) in ascending k, ten a page.
TEST(SpellCardTable, RecordListsOfTeamAndLap)
{
    auto list = [](int32_t team, int32_t lap) {
        std::vector<int32_t> numbers;
        for (int32_t k = 0; k < kRegularSpellCardCount; ++k) {
            const SpellCard* card = SpellCardAt(k);
            // (stage - 1) % 2 puts stage 1 in team 0 and stage 2 in team 1.
            if ((card->stage - 1) % 2 == team && card->lap == lap)
                numbers.push_back(card->number);
        }
        return numbers;
    };
    for (int32_t team : {0, 1}) {
        for (int32_t lap : {SpellCardLap1, SpellCardLap2}) {
            const std::vector<int32_t> numbers = list(team, lap);
            // The four lists, 36 + 37 + 36 + 37, together hold 146 cards.
            EXPECT_EQ(numbers.size(), size_t(lap == SpellCardLap1 ? 36 : 37));
            EXPECT_TRUE(std::is_sorted(numbers.begin(), numbers.end()));
        }
    }
    const std::vector<int32_t> team0Lap1 = list(0, SpellCardLap1);
    // The first page of ten.
    EXPECT_EQ(std::vector<int32_t>(team0Lap1.begin(), team0Lap1.begin() + 10),
              (std::vector<int32_t>{2, 4, 11, 13, 15, 23, 25, 27, 37, 39}));
    const std::vector<int32_t> team1Lap2 = list(1, SpellCardLap2);
    // Elements 30 onward are the last page, which holds only seven.
    EXPECT_EQ(std::vector<int32_t>(team1Lap2.begin() + 30, team1Lap2.end()),
              (std::vector<int32_t>{134, 136, 138, 140, 142, 144, 146}));
}

// Every card has a name of its own, but for the few whose LAP 2 version
// shows the LAP 1 name.
TEST(SpellCardTable, OnlyTheSharedCardsShareANameAcrossTheLaps)
{
    const std::set<std::pair<int32_t, int32_t>> sharedRows = {{6, 0}, {6, 1}, {6, 3}, {9, 4}, {15, 4}, {15, 6}};
    std::map<std::string, std::vector<int32_t>> cardsByName;
    for (int32_t k = 0; k < kSpellCardCount; ++k)
        cardsByName[SpellCardAt(k)->name].push_back(k);

    std::set<std::pair<int32_t, int32_t>> rowsSharingAName;
    // cardsByName is filled in ascending k, so cards[0] is the lower index, expected to be the LAP
    // 1 version.
    for (const auto& [name, cards] : cardsByName) {
        if (cards.size() == 1)
            continue;
        SCOPED_TRACE(name);
        // A name may be shared by two cards at most, and only by the two laps of one stage's row.
        ASSERT_EQ(cards.size(), 2u);
        const SpellCard* lap1 = SpellCardAt(cards[0]);
        const SpellCard* lap2 = SpellCardAt(cards[1]);
        EXPECT_EQ(std::tuple(lap1->lap, lap2->lap), std::tuple(SpellCardLap1, SpellCardLap2));
        EXPECT_EQ(std::tuple(lap1->stage, lap1->row), std::tuple(lap2->stage, lap2->row));
        rowsSharingAName.emplace(lap1->stage, lap1->row);
    }
    EXPECT_EQ(rowsSharingAName, sharedRows);
}
