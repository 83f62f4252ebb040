// The spell-card history lists of the result screen: per team and lap, the
// regular cards of the team's eight stages in ascending index k.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ResultCard {
    int32_t index;     // k: its cells in Spells.svd (2k attempts, 2k + 1 captures)
    int32_t number;    // N: the number shown with it
    std::string name;
};

// The list of team 0 or 1 (any other value is team 1) on lap 0 (LAP 1) or 1
// (LAP 2; any other value is LAP 2): 36 cards on LAP 1, 37 on LAP 2.
std::vector<ResultCard> ResultCardList(int32_t team, int32_t lap);
