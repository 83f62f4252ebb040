// The reset of the front end before every entry, with the score copies.
#include "services/front_end.h"

#include "services/numeric.h"
#include "services/save_file.h"

void FrontEnd::LoadScoreTotals()
{
    frameCounter = 0;
    screen = FrontEndScreenLogo;
    decideLock = 0;
    decideLockTimer = 0;
    repeatLock = 0;
    repeatLockTimer = 0;
    editFlag = 0;
    titleTransitionTimer = 0;
    gameStartPending = 0;
    returnPending = 0;
    listTop = 0;
    practiceModeAvailable[0] = 0;
    practiceModeAvailable[1] = 0;

    // Without Score.svd the copies keep their old values.
    if (gSaveFile.Exists(kScoreFile) != 0)
        return;
    ReadScoreCopies();
}

// The 50 Score cells one by one, each added to its team's total (even cells
// team 0, odd cells team 1). Unreadable cells count as -1; a total wraps
// at the 64-bit limits.
void FrontEnd::ReadScoreCopies()
{
    teamTotals[0] = 0;
    teamTotals[1] = 0;
    bothTeamsTotal = 0;
    for (int32_t i = 0; i < kScoreCells; ++i) {
        scores[i] = gSaveFile.ReadInt64(kScoreFile, i);
        teamTotals[i & 1] = WrapAdd(teamTotals[i & 1], scores[i]);
    }
}
