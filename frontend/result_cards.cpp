// The result screen's card lists, built from each stage's practice rows. A
// row holds a LAP 1 and a LAP 2 version of one card slot of the stage's
// fights; two rows exist on LAP 2 only. k counts a stage's LAP 1 versions in
// row order, then its LAP 2 versions; N walks the rows of the stages in
// order, a row's LAP 1 version before its LAP 2 version.
#include "frontend/result_cards.h"

#include "shell/stage_number.h"

#include <cstdio>

namespace {

struct StageRows {
    int32_t rows;
    int32_t lapTwoOnlyRow;  // -1: every row has both versions
};

constexpr StageRows kStageRows[kStageCount] = {
    {3, 0}, {3, 2}, {3, -1}, {3, -1}, {3, -1}, {4, -1}, {4, -1}, {4, -1},
    {5, -1}, {4, -1}, {6, -1}, {4, -1}, {4, -1}, {6, -1}, {9, -1}, {9, -1},
};

// The card names are stand-ins of our own until the cards are named.
std::string CardName(int32_t stage, int32_t row, int32_t lap)
{
    char name[48];
    std::snprintf(name, sizeof name, "Stage %d Card %d (LAP %d)", stage, row + 1, lap + 1);
    return name;
}

// Appends the stage's cards of one lap; k and N are the counts of the
// cards of all earlier stages.
void AppendStage(int32_t stage, int32_t lap, int32_t firstIndex, std::vector<ResultCard>& out)
{
    const StageRows& s = kStageRows[stage - 1];
    const int32_t lapOneCards = s.rows - (s.lapTwoOnlyRow >= 0 ? 1 : 0);
    int32_t lapOneSeen = 0;
    int32_t number = firstIndex + 1;
    for (int32_t row = 0; row < s.rows; ++row) {
        const bool hasLapOne = row != s.lapTwoOnlyRow;
        if (hasLapOne && lap == 0)
            out.push_back({firstIndex + lapOneSeen, number, CardName(stage, row, 0)});
        if (lap == 1)
            out.push_back({firstIndex + lapOneCards + row, number + (hasLapOne ? 1 : 0),
                           CardName(stage, row, 1)});
        lapOneSeen += hasLapOne ? 1 : 0;
        number += hasLapOne ? 2 : 1;
    }
}

}  // namespace

std::vector<ResultCard> ResultCardList(int32_t team, int32_t lap)
{
    const int32_t firstStage = team != 0 ? 2 : 1;
    const int32_t lapIndex = lap != 0 ? 1 : 0;
    std::vector<ResultCard> list;
    int32_t firstIndex = 0;
    for (int32_t stage = 1; stage <= kStageCount; ++stage) {
        if ((stage - firstStage) % 2 == 0)
            AppendStage(stage, lapIndex, firstIndex, list);
        const StageRows& s = kStageRows[stage - 1];
        firstIndex += 2 * s.rows - (s.lapTwoOnlyRow >= 0 ? 1 : 0);
    }
    return list;
}
