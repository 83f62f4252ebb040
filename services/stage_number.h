// Stage numbers: 2 x area + 1 + team, 1..16; odd stages belong to team 0.
#pragma once

#include <cstdint>

inline constexpr int32_t kStageCount = 16;

// The stage of an area (0..7) for a team (0 or 1).
inline int32_t StageNumber(int32_t area, int32_t team)
{
    return 2 * area + 1 + team;
}

inline bool ValidStage(int32_t stage)
{
    return stage >= 1 && stage <= kStageCount;
}

// The stage's cell in Score.svd and Flags.svd: stage - 1 on LAP 1, stage + 17
// on LAP 2.
inline int32_t StageScoreCell(int32_t stage, bool lapTwo)
{
    return lapTwo ? stage + 17 : stage - 1;
}
